// Making room for a moved member: the free members beside it up to the next
// member held in place are re-spaced within their range; and moving a stick
// to a start point.
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBUTILS.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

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
