// Cutting a point list along a line into its two pieces.
#include "engine/VBFRMSUP.h"

#include "engine/VBGEOUT1.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace VBFRMSUP {

namespace {

// Keeps the part of the list on one side of the line (side +1 left, -1
// right), the crossings included.
void keepSide(double x1, double y1, double dx, double dy, double side, const vb::Array<std::int32_t>& x,
              const vb::Array<std::int32_t>& y, const vb::Array<std::int32_t>& z, std::int32_t n,
              vb::Array<std::int32_t>& ox, vb::Array<std::int32_t>& oy, vb::Array<std::int32_t>& oz, std::int32_t& on,
              std::int32_t& onl, std::int32_t& onr)
{
    auto px = [&](std::int32_t k) { return std::fabs(static_cast<double>(x(k))); };
    auto cross = [&](std::int32_t k) { return side * (dx * (static_cast<double>(y(k)) - y1) - dy * (px(k) - x1)); };
    std::int32_t m = 0;
    auto add = [&](double ax, double ay, std::int32_t az) {
        if (m >= 92) return;
        const std::int32_t ix = vb::CLng(ax), iy = vb::CLng(ay);
        if (m > 0 && std::abs(ox(m) - ix) <= 1 && std::abs(oy(m) - iy) <= 1) return;
        ++m;
        ox(m) = std::max(1, ix);
        oy(m) = iy;
        oz(m) = az;
    };
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t j = k < n ? k + 1 : 1;
        const double ck = cross(k), cj = cross(j);
        if (ck >= 0) add(px(k), y(k), z(k));
        if ((ck > 0 && cj < 0) || (ck < 0 && cj > 0)) {
            const double t = ck / (ck - cj);
            add(px(k) + t * (px(j) - px(k)), y(k) + t * (static_cast<double>(y(j)) - y(k)), z(k));
        }
    }
    if (m > 1 && ox(m) == ox(1) && oy(m) == oy(1)) --m;
    on = onl = onr = 0;
    if (m < 3) return;
    std::int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    xmin = xmax = ox(1);
    ymin = ymax = oy(1);
    VBGEOUT1::RANGE_OF_VALUES(ox, oy, oz, 1, m, xmin, xmax, ymin, ymax, zmin, zmax, 1);
    ox(98) = xmin;
    ox(99) = xmax;
    oy(98) = ymin;
    oy(99) = ymax;
    if (xmax - xmin < 30 || ymax - ymin < 30) return;
    VBGEOUT1::WRAP_POINT_LIST(ox, oy, m);
    on = m;
    onl = onr = 2;
}

}   // namespace

void cut_a_stick_at(std::int32_t x1, std::int32_t y1, std::int32_t /*z1*/, std::int32_t x2, std::int32_t y2,
                    std::int32_t /*z2*/, const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
                    const vb::Array<std::int32_t>& z, std::int32_t n, std::int32_t /*nl*/, std::int32_t /*nr*/,
                    vb::Array<std::int32_t>& lx, vb::Array<std::int32_t>& ly, vb::Array<std::int32_t>& lz,
                    std::int32_t& ln, std::int32_t& lnl, std::int32_t& lnr, vb::Array<std::int32_t>& rx,
                    vb::Array<std::int32_t>& ry, vb::Array<std::int32_t>& rz, std::int32_t& rn, std::int32_t& rnl,
                    std::int32_t& rnr)
{
    ln = lnl = lnr = rn = rnl = rnr = 0;
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    if (n < 3 || (dx == 0 && dy == 0)) return;
    keepSide(std::fabs(static_cast<double>(x1)), y1, dx, dy, 1, x, y, z, n, lx, ly, lz, ln, lnl, lnr);
    keepSide(std::fabs(static_cast<double>(x1)), y1, dx, dy, -1, x, y, z, n, rx, ry, rz, rn, rnl, rnr);
}

}   // namespace VBFRMSUP
