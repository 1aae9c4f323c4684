// The free members beside a stick: the verticals left or right of it, the
// horizontals above or below it, that lie beside it up to the next member
// held in place, nearest first, and the limit that member (or the frame's
// edge) sets.
#include "common/VBGENIN.h"
#include "engine/VBUTILS.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace VBUTILS {

namespace {

enum class Side { Left, Right, Below, Above };

void findFree(std::int32_t stick, std::string& list, std::int32_t& limit, std::int32_t level, Side side)
{
    using namespace frame_state;
    const auto& X = StickOutlineX;
    const auto& Y = StickOutlineY;
    const bool vertical = side == Side::Left || side == Side::Right;
    const std::int32_t lev = level < 0 ? MaxStickLevel : level;
    struct Near {
        std::int64_t distance;
        std::int32_t stick;
    };
    std::vector<Near> beside;
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        const std::int32_t kl = StickAttributeTable(k, STK_LEVEL);
        if (k == stick || kl > 249 || kl > lev) continue;
        if (StickAttributeTable(k, STK_ORIENT) != (vertical ? OrientVertical : OrientHorizontal)) continue;
        // Beside the stick: overlapping it across the direction of the search.
        if (vertical ? (Y(k, 99) < Y(stick, 98) || Y(stick, 99) < Y(k, 98))
                     : (X(k, 99) < X(stick, 98) || X(stick, 99) < X(k, 98)))
            continue;
        std::int64_t d = 0;
        switch (side) {
        case Side::Left:
            d = static_cast<std::int64_t>(X(stick, 98)) - X(k, 99);
            break;
        case Side::Right:
            d = static_cast<std::int64_t>(X(k, 98)) - X(stick, 99);
            break;
        case Side::Below:
            d = static_cast<std::int64_t>(Y(stick, 98)) - Y(k, 99);
            break;
        case Side::Above:
            d = static_cast<std::int64_t>(Y(k, 98)) - Y(stick, 99);
            break;
        }
        if (d >= 0) beside.push_back({d, k});
    }
    std::stable_sort(beside.begin(), beside.end(),
                     [](const Near& a, const Near& b) { return a.distance < b.distance; });
    list.clear();
    switch (side) {
    case Side::Left:
        limit = static_cast<std::int32_t>(std::llabs(static_cast<std::int64_t>(X(0, 98))));
        break;
    case Side::Right:
        limit = FrameMaxX;
        break;
    case Side::Below:
        limit = Y(0, 98);
        break;
    case Side::Above:
        limit = FrameMaxY;
        break;
    }
    for (const Near& n : beside) {
        const std::int32_t k = n.stick;
        if (vb_grsup::fixed_(k, vertical ? 1 : 0, vertical ? 0 : 1) != 0) {
            switch (side) {
            case Side::Left:
                limit = X(k, 99);
                break;
            case Side::Right:
                limit = X(k, 98);
                break;
            case Side::Below:
                limit = Y(k, 99);
                break;
            case Side::Above:
                limit = Y(k, 98);
                break;
            }
            return;
        }
        std::string id;
        VBGENIN::ENCODE_2(k, id);
        list += id.substr(2, 2);
    }
}

}   // namespace

void find_all_verticals_left_of(std::int32_t stick, std::string& list, std::int32_t& xmin, std::int32_t level)
{
    findFree(stick, list, xmin, level, Side::Left);
}

void find_all_verticals_right_of(std::int32_t stick, std::string& list, std::int32_t& xmax, std::int32_t level)
{
    findFree(stick, list, xmax, level, Side::Right);
}

void find_all_horizontals_below(std::int32_t stick, std::string& list, std::int32_t& ymin, std::int32_t level)
{
    findFree(stick, list, ymin, level, Side::Below);
}

void find_all_horizontals_above(std::int32_t stick, std::string& list, std::int32_t& ymax, std::int32_t level)
{
    findFree(stick, list, ymax, level, Side::Above);
}

}   // namespace VBUTILS
