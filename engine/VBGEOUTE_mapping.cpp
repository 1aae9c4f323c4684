// Point mapping across a stick (a point of one long side carried by the
// framing width to the other) and walking a distance along one side of a
// stick, through straight segments and arcs.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace VBGEOUTE {

namespace {

struct Vec {
    double x = 0, y = 0;
};

double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}

Vec unit(Vec v)
{
    UNIT_VECTOR(v.x, v.y);
    return v;
}

double sgn(double v)
{
    return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0);
}

// The depth pair holds the mapped point's depth and its result's while a
// mapping runs, and gets its former values back however the call ends.
class DepthPair {
public:
    DepthPair(std::int32_t point, std::int32_t result) : m_point(DEPTH_OF_POINT), m_result(DEPTH_OF_RESULT)
    {
        DEPTH_OF_POINT = point;
        DEPTH_OF_RESULT = result;
    }
    ~DepthPair()
    {
        DEPTH_OF_POINT = m_point;
        DEPTH_OF_RESULT = m_result;
    }
    DepthPair(const DepthPair&) = delete;
    DepthPair& operator=(const DepthPair&) = delete;

private:
    std::int32_t m_point, m_result;
};

// The stick's outline, loaded once per walk.
struct Outline {
    LongList x, y, z;
    Vec at(std::int32_t k) const { return {std::fabs(static_cast<double>(x(k))), static_cast<double>(y(k))}; }
    bool arcStart(std::int32_t k) const { return x(k) < 0; }
};

void roundTo(Vec p, std::int32_t& ox, std::int32_t& oy)
{
    ox = vb::CLng(p.x);
    oy = vb::CLng(p.y);
}

std::int32_t distanceBetween(Vec a, Vec b)
{
    return POINT_DISTANCE_(vb::CLng(a.x), vb::CLng(a.y), vb::CLng(b.x), vb::CLng(b.y));
}

// F turned toward V along a circle of radius R by the length L.
Vec TURN_ALONG_ARC(double R, double L, Vec F, Vec V)
{
    const double a = std::atan(vb::Divide(L, R));
    const double h = 2 * R * std::sin(a / 2);
    F = unit(F);
    const double side = F.y * V.x - F.x * V.y >= 0 ? 1.0 : -1.0;
    return unit({R * F.x + side * h * F.y, R * F.y - side * h * F.x});
}

// The end of a walk that stops on an arc stretch from F toward T of length Ls.
void endOnArc(Vec c, double R, Vec F, Vec T, double Ls, double d, std::int32_t& ox, std::int32_t& oy)
{
    const double t = Ls == 0 ? 0.0 : d / Ls;
    const Vec V{(1 - t) * F.x + t * T.x, (1 - t) * F.y + t * T.y};
    const Vec Fp = TURN_ALONG_ARC(R, d, F, V);
    roundTo({c.x + R * Fp.x, c.y + R * Fp.y}, ox, oy);
}

struct Walk {
    const Outline& o;
    std::int32_t side, ns, n, nl, nr;
    Vec C;
    double d;
    std::int32_t s;
    std::int32_t ox = 0, oy = 0;
    bool onSide(std::int32_t k, std::int32_t E) const { return side == 2 ? k < E : k < ns; }

    void circleAt(std::int32_t k, Vec& c, double& R) const
    {
        const Vec p1 = o.at(k), p3 = o.at(k + 2);
        CIRCLE_THROUGH_POINTS(p1.x, p1.y, o.x(k + 1), o.y(k + 1), p3.x, p3.y, c.x, c.y, R);
    }
    void result(std::int32_t k) { roundTo(o.at(k), ox, oy); }

    // Forward along the arc s, s + 1, s + 2: true when the walk ended.
    bool arcForward(std::int32_t E)
    {
        Vec c;
        double R = 0;
        circleAt(s, c, R);
        const Vec A = unit({o.at(s + 1).x - c.x, o.at(s + 1).y - c.y});
        const Vec B = unit({o.at(s + 2).x - c.x, o.at(s + 2).y - c.y});
        Vec F = unit({C.x - c.x, C.y - c.y});
        if (sgn(B.y * A.x - B.x * A.y) == sgn(A.y * F.x - A.x * F.y)) {
            const double len1 = VBGEOUT1::ARC_COSINE_(dot(A, F)) * R;
            if (len1 >= d) {
                endOnArc(c, R, F, A, len1, d, ox, oy);
                return true;
            }
            d -= len1;
            F = A;
        }
        const double len2 = VBGEOUT1::ARC_COSINE_(dot(B, F)) * R;
        if (len2 >= d) {
            endOnArc(c, R, F, B, len2, d, ox, oy);
            return true;
        }
        C = o.at(s + 2);
        d -= len2;
        s += 2;
        if (onSide(s, E)) return false;
        result(s);
        return true;
    }

    void forward()
    {
        const std::int32_t E = side == 2 ? n - nl + 2 : ns;
        for (std::int32_t guard = 0; guard <= n + 2; ++guard) {
            if (o.arcStart(s)) {
                if (arcForward(E)) return;
                continue;
            }
            if (s > 1 && o.arcStart(s - 1)) {
                s -= 1;
                if (arcForward(E)) return;
                continue;
            }
            if (s == E) {
                result(E);
                return;
            }
            const Vec next = o.at(s + 1);
            const Vec u = unit({next.x - o.at(s).x, next.y - o.at(s).y});
            roundTo({C.x + d * u.x, C.y + d * u.y}, ox, oy);
            const double len = distanceBetween(C, next);
            if (len >= d) return;
            d -= len;
            s += 1;
            if (!onSide(s, E)) {
                result(E);
                return;
            }
            C = o.at(s);
        }
    }

    // Back along the arc s, s + 1, s + 2: true when the walk ended.
    bool arcBack(std::int32_t E)
    {
        Vec c;
        double R = 0;
        circleAt(s, c, R);
        const Vec A = unit({o.at(s + 1).x - c.x, o.at(s + 1).y - c.y});
        const Vec B = unit({o.at(s).x - c.x, o.at(s).y - c.y});
        Vec F = unit({C.x - c.x, C.y - c.y});
        if (sgn(B.y * A.x - B.x * A.y) == sgn(A.y * F.x - A.x * F.y)) {
            const double len1 = VBGEOUT1::ARC_COSINE_(dot(A, F)) * R;
            if (len1 >= d) {
                endOnArc(c, R, F, A, len1, d, ox, oy);
                return true;
            }
            d -= len1;
            F = A;
        }
        const double len2 = VBGEOUT1::ARC_COSINE_(dot(B, F)) * R;
        if (len2 > d) {
            endOnArc(c, R, F, B, len2, d, ox, oy);
            return true;
        }
        C = o.at(s);
        d -= len2;
        if (side != 2 && s <= 1) {
            result(1);
            return true;
        }
        if (side == 2 && s <= E) {
            result(E);
            return true;
        }
        s -= 1;
        return false;
    }

    void back()
    {
        const std::int32_t E = side == 2 ? ns + nr - 1 : 1;
        if (o.arcStart(s) && arcBack(E)) return;
        for (std::int32_t guard = 0; guard <= n + 2; ++guard) {
            if (s != 1 && s != ns + nr - 1 && s > 1 && o.arcStart(s - 1)) {
                s -= 1;
                if (arcBack(E)) return;
                continue;
            }
            const Vec here = o.at(s);
            const Vec u = unit({o.at(s + 1).x - here.x, o.at(s + 1).y - here.y});
            roundTo({C.x - d * u.x, C.y - d * u.y}, ox, oy);
            const double len = distanceBetween(C, here);
            if (len >= d) return;
            d -= len;
            if (!((side != 2 && s > 1) || (side == 2 && s > E))) {
                result(s > 1 ? s : 1);
                return;
            }
            C = here;
            s -= 1;
        }
    }
};

}   // namespace

void MAP_POINT_TO_OUTLINE(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& ox, std::int32_t& oy,
                          std::int32_t& oz, LongList& vx, LongList& vy, const LongList& vz, std::int32_t npts,
                          std::int32_t nl, std::int32_t nr, std::int32_t fw)
{
    const DepthPair depth(z, oz);
    const std::int32_t ns = (npts - nl - nr + 4) / 2;
    if (fw == 0) VBSHPSTK::MEASURE_FRAMING_WIDTH(vx, vy, vz, npts, nl, nr, fw);
    const Vec P{static_cast<double>(x), static_cast<double>(y)};
    auto at = [&](std::int32_t k) { return Vec{std::fabs(static_cast<double>(vx(k))), static_cast<double>(vy(k))}; };

    std::int32_t index = 0;
    bool corner = false;
    for (std::int32_t k : {1, ns, ns + nr - 1, npts - nl + 2}) {
        const Vec c = at(k);
        if (std::fabs(c.x - P.x) < 30 && std::fabs(c.y - P.y) < 30) {
            index = k;
            corner = true;
            break;
        }
    }
    if (!corner) {
        Vec D1;
        OUTLINE_DIRECTION_AT(-1, x, y, vx, vy, npts, D1.x, D1.y, -1);
        const std::int32_t L = npts - nl + 2;
        Vec A{P.x - at(1).x, P.y - at(1).y}, B{P.x - at(L).x, P.y - at(L).y};
        if (dot({A.x + B.x, A.y + B.y}, D1) < 0) {
            // Before the left end along side 1's starting direction.
            const double t1 = -vb::Divide(dot(A, A), dot(A, D1) + 0.00001);
            const double t2 = -vb::Divide(dot(B, B), dot(B, D1) + 0.00001);
            index = t1 < t2 ? 1 : L;
        } else {
            Vec D2;
            OUTLINE_DIRECTION_AT(ns, x, y, vx, vy, npts, D2.x, D2.y, -1);
            const std::int32_t R = nr + ns - 1;
            A = {P.x - at(ns).x, P.y - at(ns).y};
            B = {P.x - at(R).x, P.y - at(R).y};
            if (dot({A.x + B.x, A.y + B.y}, D2) <= 0) {
                index = -3123;
            } else {
                const double t1 = vb::Divide(dot(A, A), dot(A, D2));
                const double t2 = vb::Divide(dot(B, B), dot(B, D2));
                index = t1 > t2 ? ns : R;
            }
        }
    }
    if (index == 1)
        index = -1;
    else if (index == nr + ns - 1)
        index = -index;
    Vec D;
    OUTLINE_DIRECTION_AT(index, x, y, vx, vy, npts, D.x, D.y, -1);
    ox = vb::CLng(P.x + fw * D.y);
    oy = vb::CLng(P.y - fw * D.x);
}

void MAP_POINT_TO_STICK(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& ox,
                        std::int32_t& oy, std::int32_t& oz)
{
    static LongList wx, wy, wz;
    VBFRMPRT::SET_VEC(stick, wx, wy, wz);
    std::int32_t over = 0;
    const std::int32_t fw = VBFRMPRT::FR_WID(frame_state::StickOutlineX(stick, 0), over);
    MAP_POINT_TO_OUTLINE(x, y, z, ox, oy, oz, wx, wy, wz, VBFRMPRT::NPTS_(stick), VBFRMPRT::nl_(stick),
                         VBFRMPRT::nr_(stick), fw);
}

void LOCATE_END_ON_STICK(std::int32_t stick, double d, std::int32_t dir, std::int32_t x, std::int32_t y,
                         std::int32_t& side, std::int32_t& s, std::int32_t& ox, std::int32_t& oy, std::int32_t mode)
{
    using namespace frame_state;
    static Outline o;
    VBFRMPRT::SET_VEC(stick, o.x, o.y, o.z);
    const std::int32_t ns = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick), nl = VBFRMPRT::nl_(stick);
    const std::int32_t n = VBFRMPRT::NPTS_(stick);
    std::int32_t cx = 0, cy = 0;
    VBSHPSTI::move_to_closest_point_on_stick(x, y, o.x, o.y, o.z, StickOutlineX(stick, 100), cx, cy, 0);
    s = ClosestSegment;
    if (s < 1) s = 1;
    if (side < 1) side = s > ns + nr - 2 ? 2 : 1;

    if (mode != 0 && (side == 1 || side == 2)) {
        // Keep the end short of the side's end corner in the direction of travel.
        const std::int32_t corner = side == 1 ? (dir == 1 ? ns : 1) : (dir == 1 ? n - nl + 2 : ns + nr - 1);
        std::int32_t seg = s;
        double along = 0;
        LENGTH_ALONG_OUTLINE(cx, cy, seg, o.x, o.y, n, static_cast<std::int32_t>(o.at(corner).x), o.y(corner), along);
        const double len = vb::CLng(along);
        if (len < d) d = len - 100;
    }

    const std::int32_t orient = StickAttributeTable(stick, STK_ORIENT);
    double flip = side == 2 ? -1.0 : 1.0;
    if (dir == -1) flip = -flip;
    if (orient == 0) {
        const double u = sgn(static_cast<double>(StickOutlineX(stick, 2)) - StickOutlineX(stick, 1)) * flip;
        ox = vb::CLng(cx + u * d);
        oy = cy;
        return;
    }
    if (orient == 1) {
        const double u = sgn(static_cast<double>(StickOutlineY(stick, 2)) - StickOutlineY(stick, 1)) * flip;
        oy = vb::CLng(cy + u * d);
        ox = cx;
        return;
    }
    if (orient == 2) {
        double ux = (std::fabs(static_cast<double>(StickOutlineX(stick, 2))) -
                     std::fabs(static_cast<double>(StickOutlineX(stick, 1)))) *
                    flip;
        double uy = (static_cast<double>(StickOutlineY(stick, 2)) - StickOutlineY(stick, 1)) * flip;
        UNIT_VECTOR(ux, uy);
        ox = vb::CLng(cx + ux * d);
        oy = vb::CLng(cy + uy * d);
        return;
    }
    if (dir != 1 && dir != -1) return;
    Walk w{o, side, ns, n, nl, nr, {static_cast<double>(cx), static_cast<double>(cy)}, d, s};
    w.ox = ox;
    w.oy = oy;
    if (dir == 1)
        w.forward();
    else
        w.back();
    s = w.s;
    ox = w.ox;
    oy = w.oy;
}

}   // namespace VBGEOUTE
