// Stick outline point editing: points added to and taken from the end runs of
// a stick, a new point (or an arc split) on a stick's outline, and points
// inserted into loose point lists.  Every change of a stick's point count
// keeps the joints of the sticks butting into it on the same points.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace VBGEOUTE {

namespace {

using vb::toLong;

using namespace frame_state;

double absX(std::int32_t v)
{
    return std::fabs(static_cast<double>(v));
}

// Renumbers the joints of the sticks whose ends butt into `stick`: every
// joint point index v on it becomes renumber(v).  The butt lists name the
// sticks; each entry found is checked against its butt columns.
template <class F>
void renumberJoints(std::int32_t stick, F renumber)
{
    std::string id;
    VBGENIN::ENCODE_2(stick, id);
    const std::string key = id.substr(2, 2);
    const struct {
        const std::string* list;
        std::int32_t butt1, pt1, butt2, pt2;
    } ends[] = {
        {&LeftEndButtList, STK_LEFT_BUTT_1, STK_LEFT_BUTT_1_PT, STK_LEFT_BUTT_2, STK_LEFT_BUTT_2_PT},
        {&RightEndButtList, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2, STK_RIGHT_BUTT_2_PT},
    };
    for (const auto& e : ends) {
        std::int32_t from = 1;
        for (std::int32_t pos; (pos = VBSTRING::FIND_NTH(*e.list, from, 0, key, 3, 1)) > 0;) {
            const std::int32_t k = pos / 6 + 1;
            if (k > StickCapacity()) break;
            for (auto [butt, pt] : {std::pair{e.butt1, e.pt1}, std::pair{e.butt2, e.pt2}}) {
                if (StickAttributeTable(k, butt) != stick) continue;
                const std::int32_t v = StickAttributeTable(k, pt);
                const std::int32_t nv = renumber(v);
                if (nv != v) VBFACEMM::stick_index_(k, pt, nv);
            }
            from = 6 * k + 1;
        }
    }
}

// Point k of the circle (cx, cy, r) in the direction of u, rounded.
void onCircle(double cx, double cy, double r, double ux, double uy, std::int32_t& x, std::int32_t& y)
{
    UNIT_VECTOR(ux, uy);
    x = vb::CLng(cx + r * ux);
    y = vb::CLng(cy + r * uy);
}

}   // namespace

void INSERT_STICK_POINT(std::int32_t x, std::int32_t y, std::int32_t index, std::int32_t stick)
{
    const std::int32_t n = VBFRMPRT::NPTS_(stick);
    std::int32_t nr = VBFRMPRT::nr_(stick), nl = VBFRMPRT::nl_(stick);
    const std::int32_t ns = VBFRMPRT::nspts_(stick);
    // Only end runs take a point: a side point would need its partner across
    // the stick, which no caller asks for.
    if (index >= ns && index <= ns + nr - 1) {
        nr += 1;
        for (std::int32_t i = n; i >= index; --i) {
            StickOutlineX(stick, i + 1) = StickOutlineX(stick, i);
            StickOutlineY(stick, i + 1) = StickOutlineY(stick, i);
        }
        StickOutlineX(stick, index) = x;
        StickOutlineY(stick, index) = y;
    } else if (index > 2 * ns + nr - 2) {
        nl += 1;
    } else {
        return;
    }
    VBFACEMM::stick_index_(stick, STK_NPTS, n + 1);
    renumberJoints(stick, [index](std::int32_t v) { return v >= index ? v + 1 : v; });
    StickAttributeTable(stick, STK_NL) = nl;
    StickAttributeTable(stick, STK_NR) = nr;
    UPDATE_STICK_EXTENTS(stick);
}

void DELETE_STICK_POINT(std::int32_t index, std::int32_t stick)
{
    const std::int32_t n = VBFRMPRT::NPTS_(stick);
    std::int32_t nr = VBFRMPRT::nr_(stick), nl = VBFRMPRT::nl_(stick);
    const std::int32_t ns = VBFRMPRT::nspts_(stick);
    if (index > ns && index < ns + nr - 1) {
        if (--nr < 2) return;
    } else if (index > 2 * ns + nr - 2) {
        if (--nl < 2) return;
    } else {
        return;
    }
    for (std::int32_t i = index + 1; i <= n; ++i) {
        StickOutlineX(stick, i - 1) = StickOutlineX(stick, i);
        StickOutlineY(stick, i - 1) = StickOutlineY(stick, i);
    }
    VBFACEMM::stick_index_(stick, STK_NPTS, n - 1);
    renumberJoints(stick, [index](std::int32_t v) { return v >= index ? v - 1 : v; });
    VBFACEMM::stick_index_(stick, STK_NL, nl);
    VBFACEMM::stick_index_(stick, STK_NR, nr);
    UPDATE_STICK_EXTENTS(stick);
}

void INSERT_POINT_ON_STICK(std::int32_t stick, std::int32_t x, std::int32_t y)
{
    const std::int32_t s = stick;
    std::int32_t n = StickOutlineX(s, 100);
    const std::int32_t nl = VBFRMPRT::nl_(s);
    static LongList VX, VY, VZ;
    VBFRMPRT::SET_VEC(s, VX, VY, VZ);
    if (n < 2) vb::raise(vb::ErrInvalidCall);

    std::int32_t px = 0, py = 0;
    VBSHPSTI::move_to_closest_point_on_stick(x, y, VX, VY, VZ, n, px, py, 0);
    std::int32_t f = SIGN_OF_(x) * px, g = py;
    std::int32_t seg = CLOSEST_SEGMENT_(f, g, VX, VY, n, -1);

    // Near an existing point: that point takes the new place (and the mark).
    for (std::int32_t c : {seg, seg + 1}) {
        if (std::fabs(absX(f) - absX(StickOutlineX(s, c))) < 30 &&
            std::fabs(static_cast<double>(g) - StickOutlineY(s, c)) < 30) {
            StickOutlineX(s, c) = f;
            StickOutlineY(s, c) = g;
            return;
        }
    }
    if (StickOutlineX(s, seg) < 0 && std::fabs(absX(f) - absX(StickOutlineX(s, seg))) < 200 &&
        std::fabs(static_cast<double>(g) - StickOutlineY(s, seg)) < 200) {
        f = StickOutlineX(s, seg + 1);
        g = StickOutlineY(s, seg + 1);
    }

    std::int32_t opp = 2 * n;
    double dx = 0, dy = 0;
    std::int32_t fw = 0;
    if (s > 0) {
        OUTLINE_DIRECTION_AT(-3123, f, g, VX, VY, n, dx, dy, -1);
        std::int32_t over = 0;
        fw = VBFRMPRT::FR_WID(StickOutlineX(s, 0), over);
        opp = OPPOSITE_POINT_INDEX_(seg, n, nl);
        if (opp < seg) {
            std::swap(seg, opp);
            f = vb::CLng(f + fw * dy);
            g = vb::CLng(g - fw * dx);
            dx = -dx;
            dy = -dy;
        }
    }

    const std::int32_t arc = StickOutlineX(s, seg) < 0 ? 1 : (seg > 1 && StickOutlineX(s, seg - 1) < 0 ? 2 : 0);
    const std::int32_t step = arc == 0 ? 1 : 2;
    const std::int32_t k = seg + 1 - arc;
    double cx = 0, cy = 0, r = 0;
    if (arc > 0)
        CIRCLE_THROUGH_POINTS(absX(StickOutlineX(s, k)), StickOutlineY(s, k), StickOutlineX(s, k + 1),
                              StickOutlineY(s, k + 1), absX(StickOutlineX(s, k + 2)), StickOutlineY(s, k + 2), cx, cy,
                              r);

    // The points copied in order, with room after point seg and before opp.
    // Points live in slots 1..85 of a row (the snapshot and extents follow).
    const std::int32_t grow = s > 0 ? 2 * step : step;
    if (n + grow + 2 > 85) vb::raise(vb::ErrSubscript);
    std::int32_t w = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (s > 0 && i == opp) w += step;
        ++w;
        VX(w) = StickOutlineX(s, i);
        VY(w) = StickOutlineY(s, i);
        if (i == seg) w += step;
    }
    if (arc == 0) {
        VX(seg + 1) = f;
        VY(seg + 1) = g;
        if (s > 0) {
            // The partner across the stick, in the room left before old point opp.
            VX(opp + 1) = vb::CLng(f + fw * dy);
            VY(opp + 1) = vb::CLng(g - fw * dx);
        }
    } else {
        const double ax0 = absX(StickOutlineX(s, k)) - cx, ay0 = StickOutlineY(s, k) - cy;
        const double ax2 = absX(StickOutlineX(s, k + 2)) - cx, ay2 = StickOutlineY(s, k + 2) - cy;
        double ux0 = ax0, uy0 = ay0, uxP = absX(f) - cx, uyP = g - cy, ux2 = ax2, uy2 = ay2;
        UNIT_VECTOR(ux0, uy0);
        UNIT_VECTOR(uxP, uyP);
        UNIT_VECTOR(ux2, uy2);
        // The arc k..k+2 becomes two: k, middle, P (a new arc start),
        // middle, end; the old middle point is overwritten.
        std::int32_t m1x = 0, m1y = 0, m2x = 0, m2y = 0;
        onCircle(cx, cy, r, ux0 + uxP, uy0 + uyP, m1x, m1y);
        onCircle(cx, cy, r, uxP + ux2, uyP + uy2, m2x, m2y);
        const std::int32_t pxv = static_cast<std::int32_t>(absX(f));
        VX(k + 1) = m1x;
        VY(k + 1) = m1y;
        VX(k + 2) = -(pxv == 0 ? 1 : pxv);
        VY(k + 2) = g;
        VX(k + 3) = m2x;
        VY(k + 3) = m2y;
        if (s > 0) {
            // The opposite arc is split the same way about the same centre,
            // its three new points placed around its middle point: from its
            // start, which now stands at opp + arc - 1.
            const double r2 = std::hypot(absX(StickOutlineX(s, opp)) - cx, StickOutlineY(s, opp) - cy);
            const std::int32_t t = opp + arc;
            const double pts[3][2] = {{uxP + ux2, uyP + uy2}, {uxP, uyP}, {ux0 + uxP, uy0 + uyP}};
            for (int j = 0; j < 3; ++j) {
                std::int32_t ox = 0, oy = 0;
                onCircle(cx, cy, r2, pts[j][0], pts[j][1], ox, oy);
                VX(t + j) = j == 1 ? -(ox == 0 ? 1 : std::abs(ox)) : ox;
                VY(t + j) = oy;
            }
        }
    }
    const std::int32_t added = arc == 0 ? (s > 0 ? 2 : 1) : (s > 0 ? 4 : 2);
    n = toLong(static_cast<std::int64_t>(n) + added);
    // Depths stay in their slots: the points move, z does not.
    for (std::int32_t i = 1; i <= n; ++i) VZ(i) = StickOutlineZ(s, i);
    VBFRMPRT::RESET_VEC(s, VX, VY, VZ, n);
    if (s <= 0) return;

    // The joints of sticks butting into this one follow their points.
    const std::int32_t segCmp = arc == 0 ? seg + 1 : seg, oppCmp = arc == 0 ? opp + 1 : opp;
    for (std::int32_t kk = 1; kk <= StickCount() && kk <= StickCapacity(); ++kk) {
        if (StickAttributeTable(kk, STK_LEVEL) > 249) continue;
        const std::int32_t cols[4][2] = {{STK_LEFT_BUTT_1, STK_LEFT_BUTT_1_PT},
                                         {STK_LEFT_BUTT_2, STK_LEFT_BUTT_2_PT},
                                         {STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_1_PT},
                                         {STK_RIGHT_BUTT_2, STK_RIGHT_BUTT_2_PT}};
        for (const auto& c : cols) {
            if (StickAttributeTable(kk, c[0]) != s) continue;
            std::int32_t v = StickAttributeTable(kk, c[1]);
            const std::int32_t old = v;
            if (v > segCmp) v += step;
            if (v > oppCmp) v += step;
            if (v != old) VBFACEMM::stick_index_(kk, c[1], v);
        }
    }
}

void INSERT_POLYGON_POINT(std::int32_t index, LongList& x, LongList& y, std::int32_t& n, std::int32_t px,
                          std::int32_t py)
{
    for (std::int32_t i = n + 1; i >= index; --i) {
        x(i + 1) = x(i);
        y(i + 1) = y(i);
    }
    n += 1;
    x(index) = px;
    y(index) = py;
    VBGEOUT1::WRAP_POINT_LIST(x, y, n);
}

void INSERT_ARC_POINT(std::int32_t index, LongList& x, LongList& y, std::int32_t px, std::int32_t py, double radius,
                      double cx, double cy, std::int32_t clockwise)
{
    const double ax = absX(x(index)), ay = y(index);
    for (long i = x.UBound(); i >= index + 2; --i) {
        x(i) = x(i - 1);
        y(i) = y(i - 1);
    }
    const double qx = absX(px), qy = py;
    const double ux = qx - cx, uy = qy - cy;
    const double tx = clockwise != 0 ? -uy : uy, ty = clockwise != 0 ? ux : -ux;
    const double chx = ax - qx, chy = ay - qy;
    double dx, dy;
    if (3.6 * radius * radius >= chx * chx + chy * chy) {
        const double mx = vb::CLng((ax + qx) / 2), my = vb::CLng((ay + qy) / 2);
        dx = mx - cx;
        dy = my - cy;
        if (std::fabs(dx) < 200 && std::fabs(dy) < 200) {
            dx = -(ay - cy);
            dy = ax - cx;
            if (clockwise != 0) {
                dx = -dx;
                dy = -dy;
            }
        }
    } else {
        dx = tx;
        dy = ty;
    }
    UNIT_VECTOR(dx, dy);
    x(index + 1) = vb::CLng(std::fabs(radius * dx + cx));
    y(index + 1) = vb::CLng(radius * dy + cy);
}

}   // namespace VBGEOUTE
