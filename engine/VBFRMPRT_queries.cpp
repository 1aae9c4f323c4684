// Stick queries of the current frame: the sides of a stick at a height, the
// verticals left of a point and the row at a point.
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

#include <algorithm>
#include <cstdlib>

namespace VBFRMPRT {

namespace {

using namespace frame_state;

bool live(std::int32_t k)
{
    return k >= 1 && k <= StickCapacity() && StickAttributeTable(k, STK_LEVEL) < 250 && RecordChar(k, RecInUse) > 0;
}

}   // namespace

std::int32_t count_of_verticals_to_left(std::int32_t x, std::int32_t y, std::int32_t highestLevel,
                                        std::int32_t lowestLevel)
{
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        if (!live(k) || RecordChar(k, RecOrientation) != 1) continue;
        const std::int32_t level = StickAttributeTable(k, STK_LEVEL);
        if (level > highestLevel || level < lowestLevel) continue;
        if (StickOutlineX(k, 99) > x) continue;
        if (StickOutlineY(k, 98) > y || StickOutlineY(k, 99) < y) continue;
        ++count;
    }
    return count;
}

std::int32_t ROW_ID(std::int32_t x, std::int32_t y, std::int32_t oldRow)
{
    // The rows below a point are the frame-level horizontals under it whose x
    // extent covers it; a point beside every horizontal keeps its old row.
    std::int32_t below = 0;
    bool covered = false;
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        if (!live(k) || StickAttributeTable(k, STK_LEVEL) > FrameLevel || !is_horizontal(k)) continue;
        if (StickOutlineX(k, 98) > x || StickOutlineX(k, 99) < x) continue;
        covered = true;
        if (StickOutlineY(k, 99) <= y) ++below;
    }
    return covered ? below : oldRow;
}

}   // namespace VBFRMPRT
