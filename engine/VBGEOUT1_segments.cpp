// Segments (or the lines through them) against point lists: up to two
// crossings, the nearer first.
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace VBGEOUT1 {

void SETTLE_CROSSING_PAIR(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2)
{
    if (x1 < 0) {
        x1 = x2;
        y1 = y2;
        x2 = -1;
    }
    if (x2 >= 0 && x1 > 0 && x2 > 0 && (y1 < 0 || y2 < 0)) {
        y1 = std::max(y1, y2);
        if (y1 == y2) {
            x1 = x2;
            x2 = -1;
        }
    }
}

void INTERSECT_SEGMENT_WITH_OUTLINE(std::int32_t k, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                    vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                    const vb::Array<std::int32_t>& /*Z*/, std::int32_t n, std::int32_t& xa,
                                    std::int32_t& ya, std::int32_t& xb, std::int32_t& yb, std::int32_t within,
                                    std::int32_t settle)
{
    xa = ya = xb = yb = -1;
    if (n < 1) return;
    WRAP_POINT_LIST(X, Y, n);
    std::int32_t first = 1, last = n;
    if (k > 0) {
        first = (k > 1 && X(k - 1) < 0) ? k - 1 : k;
        last = k;
    }
    double best = -1;
    auto ax = [&](std::int32_t i) { return std::abs(X(i)); };
    for (std::int32_t i = first; i <= last;) {
        std::int32_t Ax = -1, Ay = -1, Bx = -1, By = -1;
        const std::int32_t j = i;
        std::int32_t next = i + 1;
        bool candidate = false;
        if (X(j) < 0) {
            double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
            VBGEOUTE::UNIT_VECTOR(dx, dy);
            double arcDistance = 0;
            SEGMENT_CIRCLE_INTERSECTION(ax(j), Y(j), ax(j + 1), Y(j + 1), ax(j + 2), Y(j + 2), x1, y1, dx, dy, Ax, Ay,
                                        Bx, By, arcDistance, 1, 0);
            if (settle) SETTLE_CROSSING_PAIR(Ax, Ay, Bx, By);
            if (Ax < 0) {
                Ax = Bx;
                Ay = By;
                Bx = -1;
            }
            next = j + 2;
            if (!(arcDistance < 0 || (Ax < 0 && Bx < 0))) {
                for (auto [px, py] : {std::pair<std::int32_t*, std::int32_t*>{&Ax, &Ay}, {&Bx, &By}}) {
                    if (*px < 0) continue;
                    if (!VBGEOUTE::POINT_ON_ARC_(*px, *py, ax(j), Y(j), ax(j + 1), Y(j + 1), ax(j + 2), Y(j + 2), 0))
                        *px = -std::max(1, std::abs(*px));
                }
                if (Ax >= 0 && Bx >= 0 &&
                    VBGEOUTE::POINT_DISTANCE_(x1, y1, Ax, Ay) > VBGEOUTE::POINT_DISTANCE_(x1, y1, Bx, By)) {
                    std::swap(Ax, Bx);
                    std::swap(Ay, By);
                    if (first != last) Bx = -1;
                }
                candidate = true;
            }
        } else {
            double t1 = 0, t2 = 0;
            VBGEOUTE::LINE_INTERSECTION(x1, y1, x2, y2, ax(i), Y(i), ax(i + 1), Y(i + 1), Ax, Ay, t1, t2);
            Bx = -1;
            candidate = t2 >= -0.0001 && t2 <= 1.0001 && (!within || (t1 >= -0.0001 && t1 <= 1.0001));
        }
        if (candidate) {
            const double ddx = static_cast<double>(Ax) - x1, ddy = static_cast<double>(Ay) - y1;
            const double d2 = ddx * ddx + ddy * ddy;
            if (best == -1 || d2 < best) {
                best = d2;
                xa = Ax;
                ya = Ay;
                xb = Bx;
                yb = By;
            }
        }
        i = next;
    }
    if (settle) SETTLE_CROSSING_PAIR(xa, ya, xb, yb);
}

}   // namespace VBGEOUT1
