// Questions asked before the frame changes: whether a stick may move to a
// point without crossing a member held in place, and how far the frame's
// width or height may change in one step.
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <algorithm>
#include <string>

namespace vb_grsup {

using namespace detail;

namespace {

// What the record of stick k says about its control stick and fixed flag.
struct Hold {
    std::int32_t control = 0;   // the control stick, 0 none
    bool any = false;           // control characters or fixed flag set
};

Hold holdOf(std::int32_t k)
{
    using namespace frame_state;
    const std::string r = recordOf(k);
    Hold h;
    h.any = r[RecControl] != '\0' || r[RecControl + 1] != '\0' || r[RecFixed] != '\0';
    h.control = unpack2(r, RecControl);
    return h;
}

bool fixedFlagSet(std::int32_t k)
{
    return k >= 1 && recordOf(k)[frame_state::RecFixed] != '\0';
}

bool overlaps(std::int32_t lo1, std::int32_t hi1, std::int32_t lo2, std::int32_t hi2)
{
    return hi1 >= lo2 && hi2 >= lo1;
}

}   // namespace

std::int16_t valid_move(std::int32_t x, std::int32_t y, std::int32_t stick)
{
    using namespace frame_state;
    const auto& A = StickAttributeTable;
    const std::int32_t orient = A(stick, STK_ORIENT);
    const std::int32_t panel = A(stick, STK_PANEL);
    if (orient == OrientVertical) {
        for (std::int32_t k = 1; k <= StickCount(); ++k) {
            if (k == stick || !isLive(k)) continue;
            const Hold h = holdOf(k);
            if (!h.any || RecordChar(k, RecOrientation) != OrientVertical) continue;
            if (h.control != 0 && !fixedFlagSet(h.control)) continue;
            if (!overlaps(StickOutlineY(k, 98), StickOutlineY(k, 99), StickOutlineY(stick, 98),
                          StickOutlineY(stick, 99)))
                continue;
            const std::int32_t kp = A(k, STK_PANEL), fx = A(k, STK_FIXED_X);
            if (kp == 0 || panel == 0 || fx == 0) continue;
            if ((fx < x && panel < kp) || (x < fx && kp < panel)) return 0;
        }
    } else if (orient == OrientHorizontal) {
        const std::int32_t row = A(stick, STK_ROW);
        for (std::int32_t k = 1; k <= StickCount(); ++k) {
            if (k == stick || !isLive(k)) continue;
            const Hold h = holdOf(k);
            if (!h.any || RecordChar(k, RecOrientation) != OrientHorizontal) continue;
            if (RecordChar(k, RecPanel) != panel) continue;
            if (h.control == 0 || !fixedFlagSet(h.control)) continue;
            if (!overlaps(StickOutlineX(k, 98), StickOutlineX(k, 99), StickOutlineX(stick, 98),
                          StickOutlineX(stick, 99)))
                continue;
            const std::int32_t kp = A(k, STK_PANEL), fy = A(k, STK_FIXED_Y), kr = A(k, STK_ROW);
            if (kp == 0 || panel == 0 || fy == 0 || kp != panel) continue;
            if ((y < fy && kr < row) || (fy >= 1 && fy < y && row < kr)) return 0;
        }
    }
    return 1;
}

std::int32_t MAX_DELTAX(std::int32_t right)
{
    using namespace frame_state;
    std::int32_t limit = std::max(FrameMaxX, vb::CLng(static_cast<double>(FrameWidth) - RightJambChannelAllowance));
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        if (!isLive(k) || StickAttributeTable(k, STK_LEVEL) > 239) continue;
        if (VBFRMPRT::is_horizontal(k) != 0 || fixed_(k, 1, 0) != 0) continue;
        limit = std::min(limit, MAXIMUM_HORIZONTAL_MOVEMENT(k, std::to_string(right)));
    }
    return limit;
}

std::int32_t MAX_DELTAY(std::int32_t up)
{
    using namespace frame_state;
    std::int32_t limit = std::max(FrameMaxY, FrameHeight);
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        if (!isLive(k) || StickAttributeTable(k, STK_LEVEL) > 239) continue;
        if (VBFRMPRT::is_vertical(k) != 0 || fixed_(k, 0, 0) != 0) continue;
        limit = std::min(limit, MAXIMUM_VERTICAL_MOVEMENT(k, std::to_string(up)));
    }
    return limit;
}

}   // namespace vb_grsup
