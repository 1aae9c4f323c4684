#include "engine/VBSTISUP.h"

#include "engine/frame_state.h"

#include <algorithm>
#include <cmath>

namespace VBSTISUP {

void simple_check_within(std::int32_t x, std::int32_t y, std::int32_t /*z*/, const vb::Array<std::int32_t>& xs,
                         const vb::Array<std::int32_t>& ys, const vb::Array<std::int32_t>& /*zs*/, std::int32_t n,
                         std::int32_t first, std::int32_t& result)
{
    if (n < first) {
        result = 0;
        return;
    }
    double x0 = std::fabs(static_cast<double>(xs(first))), x1 = x0, y0 = ys(first), y1 = y0;
    bool arcs = false;
    for (std::int32_t i = first; i <= n; ++i) {
        const double ax = std::fabs(static_cast<double>(xs(i)));
        x0 = std::min(x0, ax);
        x1 = std::max(x1, ax);
        y0 = std::min<double>(y0, ys(i));
        y1 = std::max<double>(y1, ys(i));
        if (xs(i) < 0) arcs = true;
    }
    if (x < x0 || x > x1 || y < y0 || y > y1)
        result = 0;
    else if (!arcs && frame_state::FrameShapeCode == 0)
        result = 1;
    else
        result = -1;
}

std::int32_t count_verticals(std::int32_t stick, std::int32_t highestLevel)
{
    using namespace frame_state;
    if (stick < 0 || stick > StickCapacity()) return 0;
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        if (k == stick || StickAttributeTable(k, STK_LEVEL) > highestLevel || RecordChar(k, RecInUse) <= 0) continue;
        if (RecordChar(k, RecOrientation) != 1) continue;
        if (StickOutlineX(k, 99) < StickOutlineX(stick, 98) || StickOutlineX(k, 98) > StickOutlineX(stick, 99))
            continue;
        if (StickOutlineY(k, 99) < StickOutlineY(stick, 98) || StickOutlineY(k, 98) > StickOutlineY(stick, 99))
            continue;
        ++count;
    }
    return count;
}

std::int32_t DOOR_FUNCTION_FLAG(std::int32_t v)
{
    if (v <= 0) return 1;
    if (v <= 100) return 2;
    if (v <= 199) return 3;
    return 4;
}

}   // namespace VBSTISUP
