// Rays cast against point lists and sticks.
#include "common/gbl.h"
#include "engine/CPPGUTES.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace VBGEOUT1 {

namespace {

constexpr std::int32_t kNoHit = 999999999;

struct Crossing {
    std::int32_t x = -1, y = 0;
    double d2 = -1;
};

struct Counter {
    bool any = false;
    double lx = 0, ly = 0;
    // Counts a crossing that lies more than 100 units from the last counted
    // one; an arc's second crossing always counts, a first one only when it
    // does not continue along the ray from the last.
    void count(const Crossing& c, bool second, double vx, double vy)
    {
        if (c.x < 0) return;
        if (any && std::fabs(c.x - lx) <= 100 && std::fabs(c.y - ly) <= 100) return;
        bool add = second || !any;
        if (!second && any) {
            double ux = c.x - lx, uy = c.y - ly;
            VBGEOUTE::UNIT_VECTOR(ux, uy);
            add = std::fabs(ux * vx + uy * vy) < 0.99999;
        }
        if (add) ++RayCrossingCount;
        any = true;
        lx = c.x;
        ly = c.y;
    }
};

double absx(const vb::Array<std::int32_t>& X, std::int32_t i)
{
    return std::fabs(static_cast<double>(X(i)));
}

}   // namespace

void INTERSECT_RAY_WITH_POINT_LIST(std::int32_t x, std::int32_t y, double vx, double vy, std::int32_t /*first*/,
                                   std::int32_t /*last*/, std::int32_t& k, std::int32_t& hx, std::int32_t& hy,
                                   double& d, std::int32_t wide, std::int32_t through, std::int32_t /*hint*/,
                                   vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                   const vb::Array<std::int32_t>& /*Z*/, std::int32_t n, std::int32_t nl,
                                   std::int32_t nr, std::int32_t stick)
{
    double pieceLimit = wide ? 1.001 : 1.0001, rayLimit = 1.0001;
    RayCrossingCount = 0;
    Counter counter;
    const bool axis = (std::fabs(vx) == 1 && vy == 0) || (vx == 0 && std::fabs(vy) == 1);
    if (!axis) {
        if (std::fabs(vy) * 10000 < std::fabs(vx)) {
            vx = vx < 0 ? -1 : 1;
            vy = 0;
        } else if (std::fabs(vx) * 10000 < std::fabs(vy)) {
            vy = vy < 0 ? -1 : 1;
            vx = 0;
        } else if (std::fabs(vx * vx + vy * vy - 1) > 0.00001) {
            const double l = vb::Sqr(vx * vx + vy * vy);
            vx /= l;
            vy /= l;
        }
    }
    if (n < 1) {
        d = -1;
        return;
    }
    WRAP_POINT_LIST(X, Y, n);
    const std::int32_t s = (nl > 0 && nr > 0) ? (n - (nl - 2) - (nr - 2)) / 2 : n;
    const double reach = VBFRMPRT::FarReach;
    const std::int32_t fx = vb::CLng(x + reach * vx), fy = vb::CLng(y + reach * vy);
    const double minLength = 10.0 * gbl::ModelUnitsPerInch;
    std::int32_t startHint = k < 0 ? -k : 0;
    std::int32_t start = startHint > 0 ? std::max<std::int32_t>(1, startHint - 1) : 1;
    // A miss leaves a start hint as the point the scan started from.
    if (k < 0) k = start;
    for (int retry = 0; retry <= 20; ++retry) {
        d = -1;
        std::int32_t examined = 0;
        std::int32_t i = start;
        for (std::int32_t visit = 0; visit < n; ++visit) {
            Crossing a, b;
            bool arc = X(i) < 0 && i + 2 <= n + 2;
            double cx = -1, cy = -1, cr = -1;
            std::int32_t step = 1;
            if (arc) {
                step = 2;
                ++examined;
                double arcD = -1;
                SegmentCircle[0] = SegmentCircle[1] = SegmentCircle[2] = -1;
                SEGMENT_CIRCLE_INTERSECTION(X(i), Y(i), X(i + 1), Y(i + 1), X(i + 2), Y(i + 2), x, y, vx, vy, a.x, a.y,
                                            b.x, b.y, arcD, 1, through);
                cx = SegmentCircle[0];
                cy = SegmentCircle[1];
                cr = SegmentCircle[2];
                if (arcD < 0 || (a.x < 0 && b.x < 0)) {
                    a.x = b.x = -1;
                } else {
                    for (Crossing* c : {&a, &b}) {
                        if (c->x < 0) continue;
                        const double ddx = c->x - static_cast<double>(x), ddy = c->y - static_cast<double>(y);
                        if (!through && ddx * vx + ddy * vy < 0) {
                            c->x = -1;
                            continue;
                        }
                        c->d2 = ddx * ddx + ddy * ddy;
                    }
                    counter.count(b, true, vx, vy);
                    counter.count(a, false, vx, vy);
                    if (a.x >= 0 && b.x >= 0) {
                        if (!(a.d2 < b.d2) && a.y >= 0) a = b;
                        b.x = -1;
                    }
                    if (a.x < 0 && b.x >= 0) a = b;
                    b.x = -1;
                }
            } else {
                const std::int32_t j = i + 1;
                double ux = absx(X, j) - absx(X, i), uy = static_cast<double>(Y(j)) - Y(i);
                if (VBGEOUTE::BOTH_SMALL_(ux, uy) == 0) {
                    const double l = std::sqrt(ux * ux + uy * uy);
                    ux /= l;
                    uy /= l;
                    if (std::fabs(ux * vx + uy * vy) <= 0.999999) {
                        const double lp = std::fmax(minLength, l);
                        std::int32_t ix = 0, iy = 0;
                        double t1 = 0, t2 = 0;
                        VBGEOUTE::LINE_INTERSECTION(static_cast<std::int32_t>(absx(X, i)), Y(i),
                                                    static_cast<std::int32_t>(absx(X, j)), Y(j), x, y, fx, fy, ix, iy,
                                                    t1, t2);
                        const bool skipEarly = (t2 < -0.00001 && !through) || (t1 > 1 && (t1 - 1) * lp > 100) ||
                                               (t1 < 0 && t1 * lp < -100);
                        if (!skipEarly) ++examined;
                        if (!skipEarly && !(t1 < 1 - pieceLimit || t1 > pieceLimit) &&
                            !(t2 < 1 - rayLimit && !through)) {
                            a.x = ix;
                            a.y = iy;
                            const double ddx = ix - static_cast<double>(x), ddy = iy - static_cast<double>(y);
                            a.d2 = ddx * ddx + ddy * ddy;
                            if (!(t1 >= 0 && t1 <= 1 && (t2 >= 0 || through))) a.d2 *= 1.001;
                            counter.count(a, false, vx, vy);
                        }
                    }
                }
            }
            if (a.x >= 0) {
                bool tangent = false;
                if (arc) {
                    double tx = a.y - cy, ty = cx - a.x;
                    VBGEOUTE::UNIT_VECTOR(tx, ty);
                    tangent = std::fabs(tx * vx + ty * vy) > 0.999999;
                }
                if (tangent) {
                    if (!counter.any || std::fabs(a.x - counter.lx) > 100 || std::fabs(a.y - counter.ly) > 100) {
                        --RayCrossingCount;
                        counter.any = true;
                        counter.lx = a.x;
                        counter.ly = a.y;
                    }
                } else if (d < 0 || (a.d2 >= 0 && a.d2 < d)) {
                    RayHitCircle[0] = arc ? cx : -1;
                    RayHitCircle[1] = arc ? cy : -1;
                    RayHitCircle[2] = arc ? cr : -1;
                    hx = a.x;
                    hy = a.y;
                    k = i;
                    d = a.d2;
                    const std::int32_t at = arc ? i + 1 : i;
                    if (at >= s && at <= s + nr - 2) d *= 1.001;
                }
            }
            if (startHint > 0 && RayCrossingCount > 0 && examined > 3) break;
            i += step;
            if (i > n) i -= n;
            if (step == 2) ++visit;
        }
        if (hx != kNoHit || !(stick <= 0 || wide) || retry == 20) break;
        pieceLimit += 0.0005;
        rayLimit += 0.0005;
        if (k > 0) start = k;
    }
    if (d <= -1) return;
    d = std::sqrt(std::fabs(d));
    if (X(k) < 0) {
        const std::int32_t seg = VBGEOUTE::CLOSEST_SEGMENT_(hx, hy, X, Y, n, -1);
        k = seg;
        const std::int32_t before = seg > 1 ? seg - 1 : n;
        if (X(seg) >= 0 && X(before) >= 0) RayHitCircle[0] = RayHitCircle[1] = RayHitCircle[2] = -1;
    }
}

void INTERSECT_RAY_WITH_STICK(std::int32_t stick, std::int32_t x, std::int32_t y, double vx, double vy,
                              std::int32_t first, std::int32_t last, std::int32_t& k, std::int32_t& hx,
                              std::int32_t& hy, double& d, std::int32_t wide, std::int32_t through, std::int32_t hint)
{
    using namespace frame_state;
    hx = kNoHit;
    d = -1;
    if (vx == 0 && vy == 0) return;
    RayCrossingCount = 0;
    const std::int32_t s = stick < 0 ? -stick : stick;
    const std::int32_t n = StickOutlineX(s, 100);
    RayHitCircle[0] = RayHitCircle[1] = RayHitCircle[2] = -1;
    VBGEOUTE::UNIT_VECTOR(vx, vy);
    hy = kNoHit;
    if (hint > 0) wide = 1;
    if (n == 0) return;
    if (FrameShapeCode == 0 && stick > 0 && StickAttributeTable(s, STK_ORIENT) < 2 && through == 0) {
        std::int32_t cx = -1, cy = -1;
        if (CPPGUTES::in_the_way(s, x, y, vx, vy, cx, cy, d, k, 1, 0) == 0) return;
        if (d > -1) {
            hx = cx;
            hy = cy;
            return;
        }
    }
    static thread_local VBGEOUTE::LongList wx, wy, wz;
    VBFRMPRT::SET_VEC(s, wx, wy, wz);
    std::int32_t nl = 0, nr = 0;
    if (s > 0) {
        nl = VBFRMPRT::nl_(s);
        nr = VBFRMPRT::nr_(s);
    }
    INTERSECT_RAY_WITH_POINT_LIST(x, y, vx, vy, first, last, k, hx, hy, d, wide, through, hint, wx, wy, wz, n, nl, nr,
                                  s);
}

}   // namespace VBGEOUT1
