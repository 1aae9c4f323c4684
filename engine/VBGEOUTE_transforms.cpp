// Point-list transforms, the stick extents refresh and the moves of sticks.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace VBGEOUTE {

namespace {

using vb::toLong;

// A whole-number result as VB's Long arithmetic gives it: error 6 beyond 32 bits.
std::int64_t absOf(std::int32_t v)
{
    return v < 0 ? -static_cast<std::int64_t>(v) : v;
}

}   // namespace

void TRANSLATE_POINTS(std::int32_t dx, std::int32_t dy, LongList& vx, LongList& vy, std::int32_t n)
{
    std::int64_t m = absOf(vx(1));
    for (std::int32_t i = 1; i <= n; ++i) m = std::min(m, absOf(vx(i)));
    std::int64_t ddx = dx;
    if (ddx + m < 0) ddx = 1 - m;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int64_t s = vx(i) < 0 ? -1 : 1;
        std::int64_t x = (absOf(vx(i)) + ddx) * s;
        if (x == 0) x = s;
        vx(i) = toLong(x);
        vy(i) = toLong(static_cast<std::int64_t>(vy(i)) + dy);
    }
    VBGEOUT1::WRAP_POINT_LIST(vx, vy, n);
}

void ROTATE_POINTS(std::int32_t cx, std::int32_t cy, double angle, LongList& vx, LongList& vy, std::int32_t n)
{
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<signed char> marks(static_cast<std::size_t>(std::max<std::int32_t>(n, 0) + 1));
    for (std::int32_t i = 0; i <= n; ++i) {
        const double ax = static_cast<double>(absOf(vx(i)));
        const double oy = vy(i);
        marks[static_cast<std::size_t>(i)] = vx(i) < 0 ? -1 : 1;
        vx(i) = vb::CLng((ax - cx) * c - (oy - cy) * s + cx);
        vy(i) = vb::CLng((oy - cy) * c + (ax - cx) * s + cy);
    }
    if (n >= 1) {
        std::int32_t mx = vx(1), my = vy(1);
        for (std::int32_t i = 1; i <= n; ++i) {
            mx = std::min(mx, vx(i));
            my = std::min(my, vy(i));
        }
        if (mx < 1)
            for (std::int32_t i = 1; i <= n; ++i) vx(i) = toLong(static_cast<std::int64_t>(vx(i)) + 1 - mx);
        if (my < 0)
            for (std::int32_t i = 1; i <= n; ++i) vy(i) = toLong(static_cast<std::int64_t>(vy(i)) - my);
    }
    for (std::int32_t i = 0; i <= n; ++i)
        vx(i) = toLong(static_cast<std::int64_t>(vx(i)) * marks[static_cast<std::size_t>(i)]);
    VBGEOUT1::WRAP_POINT_LIST(vx, vy, n);
}

void OFFSET_REAL_POINTS(double dx, double dy, vb::Array<double>& vx, vb::Array<double>& vy, std::int32_t n)
{
    for (std::int32_t i = 0; i <= n; ++i) {
        const double s = vx(i) >= 0 ? 1.0 : -1.0;
        vx(i) = (std::fabs(vx(i)) + dx) * s;
        if (vx(i) == 0) vx(i) = s;
    }
    for (long i = vy.LBound(); i <= vy.UBound(); ++i) vy(i) += dy;
    vx(n + 1) = vx(1);
    vy(n + 1) = vy(1);
    vx(n + 2) = vx(2);
    vy(n + 2) = vy(2);
    vx(0) = vx(n);
    vy(0) = vy(n);
}

void REVERSE_POINT_ORDER(LongList& vx, LongList& vy, std::int32_t n, std::int32_t nl, std::int32_t nr)
{
    auto shiftMarks = [&]() {
        for (std::int32_t k = 3; k <= n; ++k)
            if (vx(k) < 0) {
                vx(k - 2) = toLong(-absOf(vx(k - 2)));
                vx(k) = toLong(absOf(vx(k)));
            }
    };
    if (nl <= 0 || nr <= 0) {
        for (std::int32_t e = 1; e <= n / 2; ++e) {
            std::swap(vx(e), vx(n + 1 - e));
            std::swap(vy(e), vy(n + 1 - e));
        }
        shiftMarks();
        return;
    }
    const std::int32_t j = n - nl + 2;
    const std::int32_t ns = (j - nr + 2) / 2;
    for (std::int32_t i = 1; i <= ns; ++i) {
        std::swap(vx(i), vx(j + 1 - i));
        std::swap(vy(i), vy(j + 1 - i));
    }
    shiftMarks();
    VBGEOUT1::WRAP_POINT_LIST(vx, vy, n);
    REVERSE_OUTLINE_WITH_ENDS(vx, vy, n, nl, nr);
}

void REVERSE_OUTLINE_WITH_ENDS(LongList& vx, LongList& vy, std::int32_t n, std::int32_t nl, std::int32_t nr)
{
    if (nl == 0 || nr == 0) {
        REVERSE_POINT_ORDER(vx, vy, n, 0, 0);
        return;
    }
    const std::int32_t ns = (n - nl - nr + 4) / 2;
    const std::int32_t k = ns + nr - 1;
    for (std::int32_t j = 1; j <= k; ++j) {
        vx(n + j) = vx(j);
        vy(n + j) = vy(j);
    }
    for (std::int32_t g = 1; g <= n; ++g) {
        vx(g) = vx(k - 1 + g);
        vy(g) = std::max<std::int32_t>(1, vy(k - 1 + g));
    }
    VBGEOUT1::WRAP_POINT_LIST(vx, vy, n);
}

namespace {

// Moves the packed point whose x starts at px and y at py (0-based) of a
// record: a marked x moves as a magnitude and keeps its mark.  The record is
// padded with chr(0) to hold both numbers.
void movePackedPoint(std::string& rec, std::size_t px, std::size_t py, std::int32_t dx, std::int32_t dy)
{
    if (rec.size() < py + 4) rec.resize(py + 4, '\0');
    std::int32_t x = 0, y = 0;
    VBGENIN::DECODE_SIGNED_4(x, std::string_view(rec).substr(px, 4));
    VBGENIN::DECODE_SIGNED_4(y, std::string_view(rec).substr(py, 4));
    x = x < 0 ? toLong(-(absOf(x) + dx)) : toLong(static_cast<std::int64_t>(x) + dx);
    y = toLong(static_cast<std::int64_t>(y) + dy);
    std::string t;
    VBGENIN::ENCODE_SIGNED_4(x, t);
    rec.replace(px, 4, t.substr(0, 4));
    VBGENIN::ENCODE_SIGNED_4(y, t);
    rec.replace(py, 4, t.substr(0, 4));
}

}   // namespace

void TRANSLATE_POINT_LISTS(std::string& list, std::int32_t dx, std::int32_t dy)
{
    if (std::abs(static_cast<long>(dx)) < 10 && std::abs(static_cast<long>(dy)) < 10) return;
    const std::string end(1, static_cast<char>(255));
    const std::int32_t records = VBGENIN::COUNT_CHARACTER(list, 255);
    for (std::int32_t r = 1; r <= records; ++r) {
        std::string rec = VBGENIN::FIELD_OF(list, r, end);
        const std::int32_t k = rec.size() >= 4 ? static_cast<unsigned char>(rec[3]) : 0;
        for (std::int32_t h = 1; h <= k; ++h)
            movePackedPoint(rec, static_cast<std::size_t>(8 * h - 4), static_cast<std::size_t>(8 * h), dx, dy);
        VBGENIN::SET_FIELD(rec, list, r, end);
    }
}

void TRANSLATE_SEGMENT_LIST(std::string& list, std::int32_t dx, std::int32_t dy)
{
    const std::string end(1, static_cast<char>(255));
    const std::int32_t records = VBGENIN::COUNT_CHARACTER(list, 255);
    for (std::int32_t r = 1; r <= records; ++r) {
        std::string rec = VBGENIN::FIELD_OF(list, r, end);
        for (std::int32_t c = 1; c <= 2; ++c)
            movePackedPoint(rec, static_cast<std::size_t>(8 * c - 5), static_cast<std::size_t>(8 * c - 1), dx, dy);
        VBGENIN::SET_FIELD(rec, list, r, end);
    }
}

void UPDATE_STICK_EXTENTS(std::int32_t stick)
{
    using namespace frame_state;
    if (stick > 0) {
        if (StickOutlineX(stick, 100) < 4) StickOutlineX(stick, 100) = 4;
        if (VBFRMPRT::nr_(stick) == 2) {
            const std::int32_t ns = VBFRMPRT::nspts_(stick);
            StickOutlineX(stick, ns) = toLong(absOf(StickOutlineX(stick, ns)));
        }
    }
    VBGEOUT1::COMPUTE_STICK_EXTENTS(stick);
    if (stick == 0) {
        FrameHeight = std::max(FrameHeight, StickOutlineY(0, 99));
        FrameWidth = toLong(static_cast<std::int64_t>(StickOutlineX(0, 99)) - StickOutlineX(0, 98) + 1);
        vb_gr::encode_frame_prop();
    }
}

void MOVE_STICK_BY(std::int32_t stick, std::int32_t dx, std::int32_t dy, std::int32_t mode)
{
    using namespace frame_state;
    if (std::abs(static_cast<long>(dx)) < 10 && std::abs(static_cast<long>(dy)) < 10) return;
    std::int32_t n = VBFRMPRT::NPTS_(stick);
    std::int32_t nl = VBFRMPRT::nl_(stick);
    std::int32_t nr = VBFRMPRT::nr_(stick);
    LongList vx, vy, vz;
    VBFRMPRT::SET_VEC(stick, vx, vy, vz);
    TRANSLATE_POINTS(dx, dy, vx, vy, n);
    if (mode > 0) {
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto sign = [](std::int32_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
            const bool inside = sign(vx(i)) == sign(StickOutlineX(stick, i)) &&
                                absOf(vx(i)) <= static_cast<std::int64_t>(FrameWidth) + 10 && vy(i) >= 0 &&
                                static_cast<std::int64_t>(vy(i)) <= static_cast<std::int64_t>(FrameHeight) + 10;
            if (!inside) {
                TRIM_STICK_TO_PERIMETER(vx, vy, vz, n, nl, nr);
                break;
            }
        }
        if (n == 0) return;
    }
    VBFACEMM::stick_index_(stick, STK_NPTS, n);
    VBFRMPRT::RESET_VEC(stick, vx, vy, vz, 0);
    VBFACEMM::stick_index_(stick, STK_NL, nl);
    VBFACEMM::stick_index_(stick, STK_NR, nr);
    UPDATE_STICK_EXTENTS(stick);
}

void TRIM_STICK_TO_PERIMETER(LongList& vx, LongList& vy, LongList& vz, std::int32_t& npts, std::int32_t& nl,
                             std::int32_t& nr)
{
    using namespace frame_state;
    const std::int32_t W = FrameWidth, H = FrameHeight;
    std::int32_t ns = (npts - nl - nr + 4) / 2;
    // Stick and perimeter are moved up and right by the frame's size for the
    // trim, so that nothing reaches the axes.
    TRANSLATE_POINTS(W, H, vx, vy, npts);
    static LongList px, py, pz, lx, ly, lz, rx, ry, rz;
    for (LongList* l : {&lx, &ly, &lz, &rx, &ry, &rz})
        if (!l->dimensioned()) l->ReDim(0, 100);
    VBFRMPRT::SET_VEC(0, px, py, pz);
    const std::int32_t np = StickOutlineX(0, 100);
    TRANSLATE_POINTS(W, H, px, py, np);
    const std::int32_t limitX = toLong(static_cast<std::int64_t>(FrameMaxX) + W);
    const std::int32_t limitY = toLong(static_cast<std::int64_t>(FrameMaxY) + H);
    for (std::int32_t t = 1; t <= np; ++t) {
        const std::int32_t qx0 = toLong(absOf(px(t))), qy0 = py(t);
        double dx = 0, dy = 0;
        OUTLINE_DIRECTION_AT(t, qx0, qy0, px, py, np, dx, dy, -1);
        std::int32_t k = 0, hx = 0, hy = 0;
        double u = -1;
        VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(qx0, qy0, dx, dy, limitX, limitY, k, hx, hy, u, 0, 0, 0, vx, vy, vz,
                                                npts, nl, nr, -1);
        if (u < 0) continue;
        // The stick's own direction where it is met.
        double sx = 0, sy = 0;
        const std::int32_t corners[4] = {1, ns, ns + nr - 1, npts - nl + 2};
        bool atCorner = false;
        for (int c = 0; c < 4 && !atCorner; ++c) {
            const std::int32_t kc = corners[c];
            if (std::fabs(static_cast<double>(absOf(vx(kc))) - hx) < 30 &&
                std::fabs(static_cast<double>(vy(kc)) - hy) < 30) {
                OUTLINE_DIRECTION_AT(c % 2 == 0 ? -kc : kc, hx, hy, vx, vy, npts, sx, sy, -1);
                atCorner = true;
            }
        }
        if (!atCorner) OUTLINE_DIRECTION_AT(-3123, hx, hy, vx, vy, npts, sx, sy, -1);
        if (std::fabs(sx * dx + sy * dy) > 0.99) continue;   // running along the perimeter
        std::int32_t ln = 0, lnl = 0, lnr = 0, rn = 0, rnl = 0, rnr = 0;
        VBFRMSUP::cut_a_stick_at(hx, hy, 0, vb::CLng(hx + VBFRMPRT::FarReach * dx),
                                 vb::CLng(hy + VBFRMPRT::FarReach * dy), 0, vx, vy, vz, npts, nl, nr, lx, ly, lz, ln,
                                 lnl, lnr, rx, ry, rz, rn, rnl, rnr);
        if (ln == 0 && rn == 0) {
            npts = 0;
            return;
        }
        bool left = ln > 0;
        bool leftTested = false;
        if (ln > 0 && rn > 0) {
            leftTested = true;
            for (std::int32_t i = 1; i <= ln && left; ++i)
                if (absOf(lx(i)) < static_cast<std::int64_t>(W) - 1000 ||
                    static_cast<std::int64_t>(lx(i)) > 2 * static_cast<std::int64_t>(W) + 1000)
                    left = false;
        }
        const LongList& kx = left ? lx : rx;
        const LongList& ky = left ? ly : ry;
        npts = left ? ln : rn;
        nl = left ? lnl : rnl;
        nr = left ? lnr : rnr;
        for (long i = vx.LBound(); i <= vx.UBound() && i <= kx.UBound(); ++i) {
            vx(i) = kx(i);
            vy(i) = ky(i);
        }
        ns = (npts - nl - nr + 4) / 2;
        if (left && leftTested) {
            if (nr == 2) vx(ns) = toLong(absOf(vx(ns)));
            if (nl == 2) vx(npts) = toLong(absOf(vx(npts)));
        }
    }
    TRANSLATE_POINTS(-W, -H, vx, vy, npts);
}

void MOVE_PERIMETER_POINTS(std::int32_t stk, std::int32_t first, std::int32_t last, const LongList& wx,
                           const LongList& wy, const LongList& /*wz*/, std::int32_t count)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stk);
    std::int32_t j0 = 1, jE = ns;
    if (first > ns) {
        j0 = ns + VBFRMPRT::nr_(stk) - 1;
        jE = VBFRMPRT::NPTS_(stk) - VBFRMPRT::nl_(stk) + 2;
    }
    std::int32_t over = 0;
    const std::int32_t fw = VBFRMPRT::FR_WID(StickOutlineX(stk, 0), over);
    static LongList vx, vy, vz;
    VBFRMPRT::SET_VEC(stk, vx, vy, vz);
    struct Map {
        double tx1 = 1, ty1 = 0, tx2 = 0, ty2 = 1;
    };
    auto ax = [](const LongList& l, std::int32_t i) { return static_cast<double>(absOf(l(i))); };
    // The map through the origin taking old point a to (ax, ay) and old point
    // b to (bx, by).
    auto mapOf = [&](std::int32_t a, double nax, double nay, std::int32_t b, double nbx, double nby) {
        Map m;
        VBSHPSTK::GENERATE_TRANSFORM(nax, nay, nbx, nby, vx(a), vy(a), vx(b), vy(b), m.tx1, m.ty1, m.tx2, m.ty2);
        return m;
    };
    auto apply = [&](const Map& m, std::int32_t i) {
        const double x = ax(vx, i), y = vy(i);
        StickOutlineX(stk, i) = SIGN_OF_(StickOutlineX(stk, i)) * vb::CLng(std::max(1.0, m.tx1 * x + m.ty1 * y));
        StickOutlineY(stk, i) = vb::CLng(std::max(1.0, m.tx2 * x + m.ty2 * y));
    };
    if (first != j0) {
        const Map m1 = mapOf(j0, ax(vx, j0), vy(j0), first, ax(wx, 1), wy(1));
        for (std::int32_t i = j0; i <= first - 1; ++i) apply(m1, i);
    }
    for (std::int32_t m = 1; m <= count - 1; ++m) {
        const std::int32_t k = first + m - 1;
        const Map mk = mapOf(k, ax(wx, m), wy(m), k + 1, ax(wx, m + 1), wy(m + 1));
        apply(mk, k);
        apply(mk, k + 1);
    }
    {
        Map m3;
        VBSHPSTK::GENERATE_TRANSFORM(ax(wx, count), wy(count), static_cast<double>(absOf(StickOutlineX(stk, jE))),
                                     StickOutlineY(stk, jE), vx(last), vy(last), StickOutlineX(stk, jE),
                                     StickOutlineY(stk, jE), m3.tx1, m3.ty1, m3.tx2, m3.ty2);
        for (std::int32_t i = first + count; i <= jE; ++i) apply(m3, i);
    }
    VBFACEMM::stick_index_(stk, STK_NR, 2);
    VBFACEMM::stick_index_(stk, STK_NL, 2);
    const std::int32_t n2 = 2 * VBFRMPRT::nspts_(stk);
    VBFACEMM::stick_index_(stk, STK_NPTS, n2);
    VBFRMPRT::SET_VEC(stk, vx, vy, vz);
    // The other side at the framing width to the right of the run.
    const std::int32_t count2 = VBFRMPRT::NPTS_(stk);
    for (std::int32_t k = j0; k <= jE; ++k) {
        double dx = 0, dy = 0;
        OUTLINE_DIRECTION_AT(k == j0 ? -k : k, 0, 0, vx, vy, count2, dx, dy, -1);
        const std::int32_t o = n2 - k + 1;
        StickOutlineX(stk, o) = vb::CLng(static_cast<double>(absOf(StickOutlineX(stk, k))) + fw * dy);
        StickOutlineY(stk, o) = vb::CLng(std::max(1.0, StickOutlineY(stk, k) - fw * dx));
    }
    for (std::int32_t k = j0; k <= jE - 2; ++k)
        if (StickOutlineX(stk, k) < 0) StickOutlineX(stk, n2 - k - 1) = -toLong(absOf(StickOutlineX(stk, n2 - k - 1)));
    UPDATE_STICK_EXTENTS(stk);
}

void SWAP_OUTLINE_SIDES(std::int32_t stk)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stk), n = VBFRMPRT::NPTS_(stk), nr = VBFRMPRT::nr_(stk),
                       nl = VBFRMPRT::nl_(stk);
    const std::int32_t J = 2 * ns + nr - 2;
    // The running order read backwards from old point J: new point g is old
    // point J + 1 - g (cyclically); marks move to each arc's new first point.
    std::vector<std::int32_t> ox(static_cast<std::size_t>(n) + 1), oy(static_cast<std::size_t>(n) + 1);
    std::vector<bool> mark(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        ox[static_cast<std::size_t>(i)] = toLong(absOf(StickOutlineX(stk, i)));
        oy[static_cast<std::size_t>(i)] = StickOutlineY(stk, i);
        mark[static_cast<std::size_t>(i)] = StickOutlineX(stk, i) < 0;
    }
    auto wrap = [n](std::int64_t i) { return static_cast<std::size_t>(((i - 1) % n + n) % n + 1); };
    std::vector<bool> newMark(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i)
        if (mark[static_cast<std::size_t>(i)]) {
            const std::size_t endOld = wrap(i + 2);   // the arc's last point, its first in the new order
            newMark[wrap(static_cast<std::int64_t>(J) + 1 - static_cast<std::int64_t>(endOld))] = true;
        }
    for (std::int32_t g = 1; g <= n; ++g) {
        const std::size_t old = wrap(static_cast<std::int64_t>(J) + 1 - g);
        const std::int32_t x = ox[old];
        StickOutlineX(stk, g) = newMark[static_cast<std::size_t>(g)] ? -std::max(1, x) : x;
        StickOutlineY(stk, g) = std::max<std::int32_t>(1, oy[old]);
    }
    (void)nl;
}

void SWAP_STICK_SIDES(std::int32_t stk)
{
    using namespace frame_state;
    auto exchange = [stk](std::int32_t a, std::int32_t b) {
        const std::int32_t t = StickAttributeTable(stk, a);
        VBFACEMM::stick_index_(stk, a, StickAttributeTable(stk, b));
        VBFACEMM::stick_index_(stk, b, t);
    };
    exchange(STK_LEFT_BUTT_1, STK_LEFT_BUTT_2);
    exchange(STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2);
    exchange(STK_LEFT_BUTT_1_PT, STK_LEFT_BUTT_2_PT);
    exchange(STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT);
    for (std::int32_t col : {STK_PERIM_SIDE, STK_SIDE_CODE}) {
        const std::int32_t v = StickAttributeTable(stk, col);
        VBFACEMM::stick_index_(stk, col, v == 1 ? 2 : v == 2 ? 1 : v);
    }
    std::string me;
    VBGENIN::ENCODE_2(stk, me);
    me = me.substr(2, 2);
    const std::pair<std::string*, std::pair<std::int32_t, std::int32_t>> lists[2] = {
        {&LeftEndButtList, {STK_LEFT_BUTT_1_PT, STK_LEFT_BUTT_2_PT}},
        {&RightEndButtList, {STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT}}};
    for (const auto& [list, cols] : lists) {
        std::int32_t from = 1;
        // Each hit moves the search on to the next entry, so the walk ends.
        for (std::int32_t pos; (pos = VBSTRING::FIND_NTH(*list, from, 0, me, 3, 1)) > 0;) {
            const std::int32_t w = pos / 6 + 1;
            const std::int32_t n = VBFRMPRT::NPTS_(stk), nl = VBFRMPRT::nl_(stk);
            for (std::int32_t col : {cols.first, cols.second}) {
                const std::int32_t v = StickAttributeTable(w, col);
                if (v > 0) VBFACEMM::stick_index_(w, col, toLong(static_cast<std::int64_t>(n) - v - nl + 2));
            }
            from = 6 * w + 1;
        }
    }
}

void REVERSE_STICK(std::int32_t stick)
{
    LongList vx, vy, vz;
    VBFRMPRT::SET_VEC(stick, vx, vy, vz);
    const std::int32_t nl = VBFRMPRT::nl_(stick), nr = VBFRMPRT::nr_(stick);
    const std::int32_t n = frame_state::StickOutlineX(stick, 100);
    REVERSE_OUTLINE_WITH_ENDS(vx, vy, n, nl, nr);
    VBFRMPRT::RESET_VEC(stick, vx, vy, vz, 0);
}

}   // namespace VBGEOUTE
