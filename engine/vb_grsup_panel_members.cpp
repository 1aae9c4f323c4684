// Which member of a panel a ray from the panel's own members meets.
#include "engine/CPPGUTES.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup_stick_helpers.h"
#include "platform/vb/vb.h"

namespace vb_grsup::detail {

namespace {

// The stick a ray from (x, y) along (vx, vy) meets at the current stick
// level, searching for stick `forStick` (left out of the search).
std::int32_t memberMet(std::int32_t x, std::int32_t y, double vx, double vy, std::int32_t forStick)
{
    std::int32_t stick = -1, wp = 0, nspts = 0, nl = 0, nr = 0, part = 0, hx = 0, hy = 0;
    double distance = -1;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, vx, vy, stick, wp, distance, nspts, nl, nr, part, hx, hy, forStick, 0,
                                        frame_state::CurrentStickLevel, -1);
    return stick;
}

std::int32_t middle(std::int32_t lo, std::int32_t hi)
{
    return vb::CLng((absX(lo) + absX(hi)) / 2.0);
}

}   // namespace

void FIND_PANEL_STICK_FROM_HORIZONTALS(std::int32_t panel, std::int32_t /*unused*/, std::int32_t y, double vx,
                                       double vy, std::int32_t& stick)
{
    using namespace frame_state;
    const std::int32_t entry = stick;
    for (std::int32_t h = 1; h <= StickCount(); ++h) {
        if (!isLive(h) || StickAttributeTable(h, STK_ORIENT) != OrientHorizontal ||
            StickAttributeTable(h, STK_PANEL) != panel)
            continue;
        stick = memberMet(middle(StickOutlineX(h, 98), StickOutlineX(h, 99)), y, vx, vy, -stick);
        if (stick > 0 && StickAttributeTable(stick, STK_PANEL) == panel) return;
    }
    stick = entry;
}

void FIND_PANEL_STICK_FROM_VERTICALS(std::int32_t panel, std::int32_t row, std::int32_t x, std::int32_t /*unused*/,
                                     double vx, double vy, std::int32_t& stick)
{
    using namespace frame_state;
    const std::int32_t entry = stick;
    for (std::int32_t w = 1; w <= StickCount(); ++w) {
        if (!isLive(w) || StickAttributeTable(w, STK_ORIENT) != OrientVertical) continue;
        const std::int32_t wPanel = StickAttributeTable(w, STK_PANEL);
        if (wPanel != panel && wPanel != panel - 1) continue;
        stick = memberMet(x, middle(StickOutlineY(w, 98), StickOutlineY(w, 99)), vx, vy, -stick);
        if (stick > 0 && wPanel == panel &&
            (StickAttributeTable(stick, STK_ROW) == row || StickAttributeTable(stick, STK_ROW) == 0))
            return;
    }
    stick = entry;
}

}   // namespace vb_grsup::detail
