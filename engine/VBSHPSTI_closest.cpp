// The nearest point of a stick's outline to a given point.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace VBSHPSTI {

void move_to_closest_point_on_stick(std::int32_t x, std::int32_t y, const vb::Array<std::int32_t>& xs,
                                    const vb::Array<std::int32_t>& ys, const vb::Array<std::int32_t>& /*zs*/,
                                    std::int32_t npts, std::int32_t& ox, std::int32_t& oy, std::int32_t singleSide)
{
    const double px = std::fabs(static_cast<double>(x));
    double d2 = 0;
    VBGEOUTE::CLOSEST_POINT_ON_OUTLINE(vb::CLng(px), y, xs, ys, npts, d2, 1, singleSide);
    if (d2 > -1) {
        ox = VBGEOUTE::ClosestPointX;
        oy = VBGEOUTE::ClosestPointY;
        return;
    }
    // Nothing projected: the nearest outline point, the first of equals.
    double best = -1;
    for (std::int32_t i = 1; i <= npts; ++i) {
        const double dx = px - std::fabs(static_cast<double>(xs(i))), dy = static_cast<double>(y) - ys(i);
        const double d = dx * dx + dy * dy;
        if (best < 0 || d < best) {
            best = d;
            ox = vb::CLng(std::fabs(static_cast<double>(xs(i))));
            oy = ys(i);
            VBGEOUTE::ClosestPointIndex = i;
        }
    }
}

std::int32_t move_to_closest_point_on_the_stick(std::int32_t stick, std::int32_t& x, std::int32_t& y)
{
    const std::int32_t n = frame_state::StickOutlineX(stick, 100);
    if (n < 1) return 0;
    vb::Array<std::int32_t> xs, ys, zs;
    VBFRMPRT::SET_VEC(stick, xs, ys, zs);
    std::int32_t ox = x, oy = y;
    // The projection names the segment reached; the fallback only the point.
    VBGEOUTE::ClosestSegment = 0;
    VBGEOUTE::ClosestPointIndex = 0;
    move_to_closest_point_on_stick(x, y, xs, ys, zs, n, ox, oy, 0);
    x = ox;
    y = oy;
    return VBGEOUTE::ClosestSegment > 0 ? VBGEOUTE::ClosestSegment : VBGEOUTE::ClosestPointIndex;
}

}   // namespace VBSHPSTI
