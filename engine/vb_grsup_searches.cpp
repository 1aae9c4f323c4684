// The clear height and width of the opening at a point, and the members met
// above and below a stick, found by ray searches among the frame's sticks.
#include "common/gbl.h"
#include "engine/CPPGUTES.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <cstdlib>
#include <string>

namespace vb_grsup {

using namespace detail;

namespace {

constexpr std::int32_t kNothingMet = 999999999;

struct Hit {
    std::int32_t stick = -1;   // 0 the frame's perimeter, -1 nothing
    std::int32_t workingPoint = 0;
    std::int32_t x = kNothingMet, y = kNothingMet;
};

Hit search(std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t level, std::int32_t ignoreBoundary,
           std::int32_t leaveOut = 0)
{
    Hit h;
    double distance = -1;
    std::int32_t nspts = 0, nl = 0, nr = 0, part = 0;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, dx, dy, h.stick, h.workingPoint, distance, nspts, nl, nr, part, h.x, h.y,
                                        leaveOut, ignoreBoundary, level, -1);
    if (h.stick < 0) h.x = h.y = kNothingMet;
    return h;
}

// The first vertical of the panel at most at the level, 0 when none.
std::int32_t verticalOfPanel(std::int32_t panel, std::int32_t level)
{
    using namespace frame_state;
    for (std::int32_t k = 1; k <= StickCount(); ++k)
        if (RecordChar(k, RecOrientation) == OrientVertical && RecordChar(k, RecPanel) == panel &&
            RecordChar(k, RecLevel) <= level)
            return k;
    return 0;
}

}   // namespace

std::int32_t PANEL_WIDTH(std::int32_t x, std::int32_t y, std::int32_t panel, std::int32_t level)
{
    using namespace frame_state;
    const std::int32_t lev = level == -1 ? FrameLevel : level;
    if (panel > 0) {
        if (panel <= FixedPanelWidths.UBound() && FixedPanelWidths(panel) > 100) return FixedPanelWidths(panel);
        const std::int32_t right = verticalOfPanel(panel, FrameLevel), left = verticalOfPanel(panel - 1, lev);
        if (right > 0 && left > 0)
            return vb::CLng(static_cast<double>(VBFRMPRT::left_side_of_stick(right, y, -100)) -
                            VBFRMPRT::right_side_of_stick(left, y, -100));
    }
    // The member met to the right, then from its face the member met to the
    // left (the one just met left out of that search).
    const Hit toRight = search(x, y, 1, 0, lev, 0);
    const Hit toLeft = search(toRight.x, y, -1, 0, lev, 0, toRight.stick);
    return vb::CLng(static_cast<double>(toRight.x) - toLeft.x);
}

std::int32_t ROW_HEIGHT(std::int32_t x, std::int32_t y, std::int32_t row, std::int32_t panel, std::int32_t level)
{
    using namespace frame_state;
    if (row > 0 && panel > 0) VBFRMUTL::FIND_MIDDLE_OF_ROW(row, panel, x, y);
    const std::int32_t lev = level == -1 ? FrameLevel : MaxStickLevel;
    StickAbove = 0;
    if (level == -1 && x > StickOutlineX(0, 98) && panel <= 0) VBFRMPRT::ID_PAN(panel, x);
    if (level == -1 && row > 0 && panel > 0) {
        // The frame-level horizontal of that row and panel above it.
        for (std::int32_t l = 0; l <= FrameLevel && StickAbove == 0; ++l) {
            const std::string key =
                std::string{static_cast<char>(row), static_cast<char>(panel), static_cast<char>(252),
                            static_cast<char>(l), static_cast<char>(OrientHorizontal)};
            const std::size_t at = StickRecordString.find(key);
            if (at == std::string::npos) continue;
            StickAbove = static_cast<std::int32_t>(at / static_cast<std::size_t>(StickRecordWidth)) + 1;
            y = VBFRMPRT::BOTTOM_SIDE_OF_STICK(StickAbove, x, -100);
        }
    }
    if (StickAbove == 0) {
        const Hit up = search(x, y, 0, 1, lev, 0);
        StickAbove = up.stick;
        StickAboveWorkingPoint = up.workingPoint;
        if (up.stick < 0) return 0;
        y = up.y;
    }
    const Hit down = search(x, vb::CLng(static_cast<double>(y) - gbl::ModelUnitsPerInch), 0, -1, lev, 0);
    StickBelow = down.stick;
    StickBelowWorkingPoint = down.workingPoint;
    if (down.stick < 0) return 0;
    return vb::CLng(static_cast<double>(y) - down.y);
}

std::int32_t top_(std::int32_t stick)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stick);
    const std::int32_t end = StickOutlineY(stick, 1) >= StickOutlineY(stick, ns) ? 1 : ns;
    const Hit h = search(vb::CLng(absX(StickOutlineX(stick, end))),
                         vb::CLng(static_cast<double>(FrameMaxY) + 100.0 * gbl::ModelUnitsPerInch), 0, -1, 239, 1);
    StickAbove = h.stick;
    StickAboveWorkingPoint = h.workingPoint;
    return h.y > 999999998 ? FrameMaxY : h.y;
}

std::int32_t bottom_(std::int32_t stick)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stick);
    const std::int32_t end = StickOutlineY(stick, 1) <= StickOutlineY(stick, ns) ? 1 : ns;
    const Hit h =
        search(vb::CLng(absX(StickOutlineX(stick, end))), vb::CLng(-100.0 * gbl::ModelUnitsPerInch), 0, 1, 239, 1);
    StickBelow = h.stick;
    StickBelowWorkingPoint = h.workingPoint;
    return h.y > 999999998 ? 0 : h.y;
}

}   // namespace vb_grsup
