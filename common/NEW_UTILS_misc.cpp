#include "common/NEW_UTILS.h"

#include <cmath>

namespace NEW_UTILS {

namespace {
}

Services& services()
{
    static Services s;
    return s;
}

double stickAngleOf(const StickEnds& e)
{
    if (e.orientation == 1 || e.x1 == e.xm) return e.y1 < e.ym ? 90.0 : -90.0;
    const double slope = (static_cast<double>(e.ym) - e.y1) / (static_cast<double>(e.xm) - e.x1);
    // The angle is kept to the pi the frame property texts were always written with.
    const double degrees = std::atan(slope) * 180.0 / 3.1415926535898;
    return std::nearbyint(degrees * 100.0) / 100.0;
}

double STICK_ANGLE(std::int32_t stick)
{
    if (!services().stickEnds) vb::raise(vb::ErrSubscript);
    return stickAngleOf(services().stickEnds(stick));
}

}   // namespace NEW_UTILS
