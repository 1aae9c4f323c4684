// Making room for a moved member: the free members beside it up to the next
// member held in place are re-spaced within their range; moving a stick to a
// start point; and a stick's panel and row from the members around it.
#include "common/gbl.h"
#include "engine/CPPGUTES.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBUTILS.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace vb_grsup {

namespace {

// The current stick level for the call: the level asked, -1 the frame's
// maximum stick level; put back however the call ends.
class StickLevelFor {
public:
    explicit StickLevelFor(std::int32_t level) : m_saved(frame_state::CurrentStickLevel)
    {
        frame_state::CurrentStickLevel = level == -1 ? frame_state::MaxStickLevel : level;
    }
    ~StickLevelFor() { frame_state::CurrentStickLevel = m_saved; }
    StickLevelFor(const StickLevelFor&) = delete;
    StickLevelFor& operator=(const StickLevelFor&) = delete;

private:
    std::int32_t m_saved;
};

bool roomOfAnInch(std::int64_t a, std::int64_t b)
{
    return std::llabs(a - b) >= gbl::ModelUnitsPerInch;
}

}   // namespace

namespace {

using FreeSearch = void (*)(std::int32_t, std::string&, std::int32_t&, std::int32_t);

// The common course of the four re-spacings: flag 0 unless the search runs
// (entered) and finds no free member (1), or the move fits against the
// search's limit and the free members are stacked (1).
void respace(std::int32_t stick, std::int32_t& flag, std::int32_t level, bool entered, FreeSearch search,
             const std::function<bool(std::int32_t)>& fits,
             const std::function<void(std::int32_t, std::string&)>& stack)
{
    flag = 0;
    const StickLevelFor keep(level);
    if (!entered) return;
    std::string list;
    std::int32_t limit = 0;
    search(stick, list, limit, level);
    if (list.empty()) {
        flag = 1;
    } else if (fits(limit)) {
        stack(limit, list);
        flag = 1;
    }
}

}   // namespace

void reposition_free_verticals_left(std::int32_t stick, std::int32_t x, std::int32_t /*y*/, std::int32_t& flag,
                                    std::int32_t level)
{
    using namespace frame_state;
    respace(
        stick, flag, level, x <= FrameMaxX, VBUTILS::find_all_verticals_left_of,
        [&](std::int32_t limit) { return x >= 0 && x >= limit && roomOfAnInch(limit, StickOutlineX(stick, 98)); },
        [&](std::int32_t limit, std::string& list) { VBFRMSUP::STACK_STICKS_LEFT(limit, x, list); });
}

void reposition_free_verticals_right(std::int32_t stick, std::int32_t x, std::int32_t /*y*/, std::int32_t& flag,
                                     std::int32_t level)
{
    using namespace frame_state;
    respace(
        stick, flag, level, x >= MaximumFramingWidth, VBUTILS::find_all_verticals_right_of,
        [&](std::int32_t limit) {
            return x <= FrameMaxX && x <= limit && roomOfAnInch(limit, StickOutlineX(stick, 99));
        },
        [&](std::int32_t limit, std::string& list) { VBFRMSUP::STACK_STICKS_right(x, limit, list); });
}

void reposition_free_horizontals_above(std::int32_t stick, std::int32_t /*x*/, std::int32_t y, std::int32_t& flag,
                                       std::int32_t level)
{
    using namespace frame_state;
    respace(
        stick, flag, level,
        y >= 0 && static_cast<std::int64_t>(y) <= static_cast<std::int64_t>(FrameMaxY) + MaximumFramingWidth,
        VBUTILS::find_all_horizontals_above,
        [&](std::int32_t limit) {
            return y <= FrameMaxY && y <= limit && roomOfAnInch(limit, StickOutlineY(stick, 1));
        },
        [&](std::int32_t limit, std::string& list) { VBFRMSUP::STACK_STICKS_above(y, limit, list); });
}

void reposition_free_horizontals_below(std::int32_t stick, std::int32_t /*x*/, std::int32_t y, std::int32_t& flag,
                                       std::int32_t level)
{
    using namespace frame_state;
    respace(
        stick, flag, level, y <= FrameMaxY, VBUTILS::find_all_horizontals_below,
        [&](std::int32_t limit) { return y >= limit && roomOfAnInch(limit, StickOutlineY(stick, 1)); },
        [&](std::int32_t limit, std::string& list) { VBFRMSUP::STACK_STICKS_below(limit, y, list); });
}

void reposition_verticals(std::int32_t stick, std::int32_t currentX, std::int32_t targetX)
{
    std::int32_t flag = 0;
    if (currentX < targetX)
        reposition_free_verticals_right(stick, targetX, 0, flag, -1);
    else
        reposition_free_verticals_left(stick, targetX, 0, flag, -1);
}

void reposition_horizontals(std::int32_t stick, std::int32_t currentY, std::int32_t targetY)
{
    std::int32_t flag = 0;
    if (currentY < targetY) {
        std::int32_t override = 0;
        const std::int32_t fw = VBFRMPRT::FR_WID(frame_state::StickOutlineX(stick, 0), override);
        reposition_free_horizontals_above(stick, 0, vb::CLng(static_cast<double>(targetY) + fw), flag, -1);
    } else {
        reposition_free_horizontals_below(stick, 0, targetY, flag, -1);
    }
}

namespace {

// The member met by a ray on behalf of stick k, the frame boundary ignored,
// at the frame level; -1 when none.
std::int32_t memberMet(std::int32_t k, std::int64_t x, std::int64_t y, double dx, double dy)
{
    std::int32_t met = -1, wp = 0, nspts = 0, nl = 0, nr = 0, part = 0, hx = 0, hy = 0;
    double distance = -1;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(vb::CLng(static_cast<double>(x)), vb::CLng(static_cast<double>(y)), dx, dy, met,
                                        wp, distance, nspts, nl, nr, part, hx, hy, k, 1, frame_state::FrameLevel, -1);
    return met;
}

bool isOfOrientation(std::int32_t k, std::int32_t orientation)
{
    return k > 0 && frame_state::StickAttributeTable(k, frame_state::STK_ORIENT) == orientation;
}

}   // namespace

void assign_row_and_panel_to(std::int32_t k)
{
    using namespace frame_state;
    const auto& A = StickAttributeTable;
    const std::int64_t inch = gbl::ModelUnitsPerInch;
    std::int32_t override = 0;
    const std::int64_t f = VBFRMPRT::FR_WID(StickOutlineX(k, 0), override);
    const std::int32_t ns = VBFRMPRT::nspts_(k);
    const bool horizontal = A(k, STK_ORIENT) == OrientHorizontal, vertical = A(k, STK_ORIENT) == OrientVertical;
    const std::int64_t xs = std::llabs(static_cast<std::int64_t>(StickOutlineX(k, 1))) + MaximumFramingWidth + 100;
    std::int64_t yb = StickOutlineY(k, 1) - f - 100;
    const std::int64_t yt = StickOutlineY(k, ns) - f;

    // A stick neither horizontal nor vertical keeps its panel.
    std::int32_t panel = A(k, STK_PANEL);
    if (horizontal) {
        panel = 1;
        if (yb < 0) yb = StickOutlineY(k, 1) + 100;
        const std::int32_t h = memberMet(k, xs, yb, -1, 0);
        if (isOfOrientation(h, OrientVertical)) panel = A(h, STK_PANEL) + 1;
    } else if (vertical) {
        const std::int32_t h = memberMet(k, xs - inch, (yt + yb) / 2, -1, 0);
        panel = h > 0 ? A(h, STK_PANEL) + 1 : 0;
    }

    std::int64_t x = static_cast<std::int64_t>(StickOutlineX(k, 98)) + MaximumFramingWidth + 100;
    std::int64_t y = StickOutlineY(k, 99);
    if (vertical) {
        x = static_cast<std::int64_t>(StickOutlineX(k, 98)) - 100;
        if (x < 0) x = static_cast<std::int64_t>(StickOutlineX(k, 99)) + 100;
        y = StickOutlineY(k, 98);
    }
    std::int32_t row = 0;
    for (;;) {
        const std::int32_t up = memberMet(k, x, y, 0, 1);
        if (isOfOrientation(up, OrientHorizontal)) {
            row = A(up, STK_ROW);
            if (horizontal && A(k, STK_LEVEL) <= FrameLevel) row = std::max(row - 1, 0);
            break;
        }
        const std::int32_t down = memberMet(k, x, StickOutlineY(k, 98), 0, -1);
        if (isOfOrientation(down, OrientHorizontal)) {
            row = A(down, STK_ROW) + 1;
            if (vertical) row = std::max(A(down, STK_ROW), 0);
            break;
        }
        x += inch;
        if (x >= StickOutlineX(k, 99)) {
            row = vertical ? 0 : 1;
            break;
        }
    }
    VBFACEMM::stick_index_(k, STK_ROW, row);
    VBFACEMM::stick_index_(k, STK_PANEL, panel);
}

void SHIFT_STICK_TO_position(std::int32_t x, std::int32_t y, std::int32_t stick)
{
    using namespace frame_state;
    const std::int32_t s = stick < 0 ? -stick : stick;
    const std::int64_t dx = x == -1 ? 0 : x - std::llabs(static_cast<std::int64_t>(StickOutlineX(s, 1)));
    const std::int64_t dy = y == -1 ? 0 : static_cast<std::int64_t>(y) - StickOutlineY(s, 1);
    std::int32_t flag = 0;
    VBFRMUTL::REPOSITION_STICK(stick, vb::CLng(static_cast<double>(dx)), vb::CLng(static_cast<double>(dy)), flag);
}

}   // namespace vb_grsup
