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

// The x of the stick's side at height y: the nearest crossing of a level ray
// from beyond the stick (from the left for the left side); the box edge when
// the stick is straight or the ray meets nothing.
std::int32_t sideAt(std::int32_t stick, std::int32_t y, bool left)
{
    if (stick < 0 || stick > StickCapacity()) return 0;
    const std::int32_t xmin = StickOutlineX(stick, 98), xmax = StickOutlineX(stick, 99);
    const std::int32_t edge = left ? xmin : xmax;
    if (stick == 0 || StickAttributeTable(stick, STK_ORIENT) < 2) return edge;
    if (y < 0) y = (StickOutlineY(stick, 98) + StickOutlineY(stick, 99)) / 2;
    std::int32_t k = 0, hx = 0, hy = 0;
    double d = -1;
    const std::int32_t from = left ? std::max(1, xmin - 10000) : xmax + 10000;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(-stick, from, y, left ? 1.0 : -1.0, 0, 0, 0, k, hx, hy, d, 0, 0, 0);
    return hx == 999999999 ? edge : hx;
}

}   // namespace

std::int32_t left_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t /*x*/)
{
    return sideAt(stick, y, true);
}

std::int32_t right_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t /*x*/)
{
    return sideAt(stick, y, false);
}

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
