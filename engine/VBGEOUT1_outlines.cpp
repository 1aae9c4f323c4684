// Outline upkeep of the geometry output helpers: closing point lists, ranges
// and the extents of a stick.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace VBGEOUT1 {

namespace {
std::int32_t absLong(std::int32_t v)
{
    if (v == INT32_MIN) vb::raise(vb::ErrOverflow);
    return v < 0 ? -v : v;
}
}   // namespace

void WRAP_POINT_LIST(vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, std::int32_t n)
{
    x(0) = x(n);
    y(0) = y(n);
    x(n + 1) = x(1);
    y(n + 1) = y(1);
    x(n + 2) = x(2);
    y(n + 2) = y(2);
}

void RANGE_OF_VALUES(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
                     const vb::Array<std::int32_t>& z, std::int32_t first, std::int32_t last, std::int32_t& xmin,
                     std::int32_t& xmax, std::int32_t& ymin, std::int32_t& ymax, std::int32_t& zmin, std::int32_t& zmax,
                     std::int32_t /*flag*/)
{
    xmin = ymin = zmin = INT32_MAX;
    xmax = ymax = zmax = INT32_MIN;
    for (std::int32_t i = first; i <= last; ++i) {
        const std::int32_t ax = absLong(x(i));
        xmin = std::min(xmin, ax);
        xmax = std::max(xmax, ax);
        ymin = std::min(ymin, y(i));
        ymax = std::max(ymax, y(i));
        zmin = std::min(zmin, z(i));
        zmax = std::max(zmax, z(i));
    }
}

void COMPUTE_STICK_EXTENTS(std::int32_t p)
{
    using namespace frame_state;
    auto& X = StickOutlineX;
    auto& Y = StickOutlineY;
    auto& Z = StickOutlineZ;
    const std::int32_t n = X(p, 100);
    if (n < 1) return;
    if (p > 0 && X(p, n) < 0) X(p, n) = absLong(X(p, n));
    std::int32_t xmin = absLong(X(p, 1)), xmax = xmin, ymin = Y(p, 1), ymax = ymin, zmin = Z(p, 1), zmax = zmin;
    if (X(p, n + 1) != X(p, 1)) {
        X(p, n + 1) = X(p, 1);
        Y(p, n + 1) = Y(p, 1);
    }
    auto widen = [&](std::int32_t x, std::int32_t y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (std::int32_t i = 1; i <= n; ++i) {
        if (X(p, i) == 0) X(p, i) = 1;
        if (X(p, i) < 0) {
            const std::int32_t x1 = absLong(X(p, i)), x2 = absLong(X(p, i + 1)), x3 = absLong(X(p, i + 2));
            widen(x1, Y(p, i));
            widen(x2, Y(p, i + 1));
            widen(x3, Y(p, i + 2));
            double cx = 0, cy = 0, r = 0;
            VBGEOUTE::CIRCLE_THROUGH_POINTS(x1, Y(p, i), x2, Y(p, i + 1), x3, Y(p, i + 2), cx, cy, r);
            if (std::fabs(cx + r) > 999999990.0 || cy > 999999990.0) return;   // no circle: nothing stored
            const double pts[4][2] = {{cx, cy + r}, {cx + r, cy}, {cx, cy - r}, {cx - r, cy}};
            for (const auto& q : pts) {
                const std::int32_t qx = vb::CLng(q[0]), qy = vb::CLng(q[1]);
                if (VBGEOUTE::POINT_ON_ARC_(qx, qy, x1, Y(p, i), x2, Y(p, i + 1), x3, Y(p, i + 2), 0) != 0)
                    widen(qx, qy);
            }
            ++i;   // the arc's middle point
        }
        widen(absLong(X(p, i)), Y(p, i));
        zmin = std::min(zmin, Z(p, i));
        zmax = std::max(zmax, Z(p, i));
    }
    // The snapshot in slots 86..96 survives the refresh; only the extents are
    // rewritten.
    for (std::int32_t s = 97; s <= 99; ++s) X(p, s) = Y(p, s) = 0;
    X(p, 98) = xmin;
    X(p, 99) = xmax;
    Y(p, 98) = ymin;
    if (p == 0 && DesignStyle == 2 && FramePanels == 1 && FrameRows == 1) ymax = std::max(ymax, FrameHeight);
    Y(p, 99) = ymax;
    Z(p, 98) = zmin;
    Z(p, 99) = zmax;
    X(p, 97) = static_cast<std::int32_t>((static_cast<std::int64_t>(xmin) + xmax) / 2);
    Y(p, 97) = static_cast<std::int32_t>((static_cast<std::int64_t>(ymin) + ymax) / 2);
    X(p, n + 1) = X(p, 1);
    Y(p, n + 1) = Y(p, 1);
    X(p, n + 2) = X(p, 2);
    Y(p, n + 2) = Y(p, 2);
    for (std::int32_t s = n + 3; s <= n + 4; ++s) X(p, s) = Y(p, s) = Z(p, s) = 0;
    if (FrameShapeCode != 0 && p > 0 && VBFRMPRT::nspts_(p) == 2) {
        const std::int64_t ddx = std::llabs(static_cast<std::int64_t>(absLong(X(p, 1))) - absLong(X(p, 2)));
        const std::int64_t ddy = std::llabs(static_cast<std::int64_t>(Y(p, 1)) - Y(p, 2));
        if (ddx >= 40 && ddy < 30)
            VBFACEMM::stick_index_(p, STK_ORIENT, 0);
        else if (ddx <= 39)
            VBFACEMM::stick_index_(p, STK_ORIENT, 1);
    }
}

}   // namespace VBGEOUT1
