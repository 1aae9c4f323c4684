// Moving a stick to a new position and setting a panel's daylight width.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/seam.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vb_gr {

namespace {

using namespace frame_state;

std::int32_t framingWidthOf(std::int32_t stick)
{
    std::int32_t none = 0;
    return VBFRMPRT::FR_WID(StickOutlineX(stick, 0), none);
}

// The live frame-level vertical of a panel boundary (STK_PANEL p: the stick
// on the right of panel p).
std::int32_t verticalOfPanel(std::int32_t p)
{
    for (std::int32_t k = 1; k <= StickCount(); ++k)
        if (StickAttributeTable(k, STK_LEVEL) <= FrameLevel && StickAttributeTable(k, STK_ORIENT) == OrientVertical &&
            StickAttributeTable(k, STK_PANEL) == p)
            return k;
    return 0;
}

void showMessage(const char* text)
{
    std::string prompt = text;
    VBGENIN::SHOW_MESSAGE(prompt);
}

}   // namespace

void move_a_stick(std::int32_t xMouse, std::int32_t yMouse, std::int32_t& stick, std::int32_t xOffset,
                  std::int32_t yOffset, std::int32_t& moveToX, std::int32_t& moveToY, std::int32_t /*reconfigure*/,
                  const std::string& frameName)
{
    seam::Guard<std::int32_t> keepX(FrameXOffset, xOffset), keepY(FrameYOffset, yOffset);
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel);
    bool stored = false;
    if (!frameName.empty()) {
        CurrentFrameName = frameName;
        stored = true;
        GET_FRAME(-1, "");
    }
    if (stick < 1 || stick > StickCount()) stick = VBFRMPRT::VB_WITHIN_ANY_STICK(xMouse, yMouse, 0, 0);
    if (stick < 1 || StickAttributeTable(stick, STK_LEVEL) > 249) {
        stick = 0;
        return;
    }
    GlazedOpeningCount = 0;
    const std::int32_t k = stick, fw = framingWidthOf(k);
    const bool vertical = StickAttributeTable(k, STK_ORIENT) == OrientVertical;
    const bool horizontal = StickAttributeTable(k, STK_ORIENT) == OrientHorizontal;
    // Targets of the moved direction are centre lines; the reference point
    // is a vertical's left face and a horizontal's top face.
    std::int32_t dx = 0, dy = 0;
    if (moveToX >= 1) dx = (vertical ? moveToX - fw / 2 : moveToX) - std::abs(StickOutlineX(k, 1));
    if (moveToY >= 1) dy = (horizontal ? moveToY + fw / 2 : moveToY) - StickOutlineY(k, 1);
    if (std::abs(dx) < 10 && std::abs(dy) < 10) return;
    const std::int32_t nx = std::abs(StickOutlineX(k, 1)) + dx, ny = StickOutlineY(k, 1) + dy;
    // The moved faces stay inside the frame outline.
    const bool inside = (dx == 0 || (nx >= StickOutlineX(0, 98) && nx + (vertical ? fw : 0) <= StickOutlineX(0, 99))) &&
                        (dy == 0 || (ny - (horizontal ? fw : 0) >= StickOutlineY(0, 98) && ny <= StickOutlineY(0, 99)));
    const bool refused = (std::abs(dx) < 30 && std::abs(dy) < 30) || !inside || vb_grsup::valid_move(nx, ny, k) == 0;
    if (refused) {
        showMessage("OUT OF RANGE");
    } else {
        VBGEOUTE::MOVE_STICK_BY(k, dx, dy, 1);
        vb_grsup::fix_stick(k, dx != 0 ? -2 : -1, dy != 0 ? -2 : -1);
    }
    reconfig_frame("", 2, 0, 0, 1, 0, 1);
    if (stored && !refused) VBFRMUTL::PUT_FRAME(-1, 1, "");
}

void set_dlo(const std::string& frameName, std::int32_t xMouse, std::int32_t yMouse, std::int32_t& panel,
             std::int32_t& row, std::int32_t widthDlo, std::int32_t heightDlo, std::int32_t& errFlag,
             std::int32_t noRecall)
{
    seam::Guard<std::int32_t> keepDlo(DloBeingSet, 1);
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel);
    const bool named = !frameName.empty();
    if (named) CurrentFrameName = VBGENIN::UPPER_CASE_KEEP_MARKS(frameName);
    std::int32_t startVersion = -1;
    if (named || noRecall == 0) {
        GET_FRAME(-1, "");
        encode_frame_prop();
        startVersion = vb_grsup::TEMP_STORE_FRAME(-1, 1, CurrentFrameName);
    }
    const auto fail = [&] {
        errFlag = 1;
        // Back to the version stored on entry, as the newest version.
        if (startVersion >= 0 && GET_FRAME(startVersion, "")) VBFRMUTL::PUT_FRAME(-1, 1, "");
    };
    if ((FrameRows < row) || (FramePanels < panel)) return fail();

    // The opening: its two verticals.
    std::int32_t left = 0, right = 0;
    if (panel > 0 && row > 0) {
        left = verticalOfPanel(panel - 1);
        right = verticalOfPanel(panel);
    } else {
        const std::int32_t level = FrameLevel;
        left = VBFRMPRT::vertical_TO_THE_LEFT(xMouse, yMouse, level, 0);
        right = VBFRMPRT::VERTICAL_TO_THE_RIGHT(xMouse, yMouse, level, 0);
        panel = left > 0 ? StickAttributeTable(left, STK_PANEL) + 1 : 0;
        row = VBFRMPRT::ROW_ID(xMouse, yMouse, 0);
    }
    if (left < 1 || right < 1) return fail();

    if (widthDlo >= 100) {
        std::int64_t needed =
            static_cast<std::int64_t>(widthDlo) + static_cast<std::int64_t>(FramePanels + 1) * MaximumFramingWidth;
        if (PanelDloWidths.dimensioned())
            for (long p = PanelDloWidths.LBound(); p <= PanelDloWidths.UBound(); ++p)
                if (p != panel) needed += PanelDloWidths(p);
        const std::int64_t available =
            static_cast<std::int64_t>(FrameWidth) - LeftJambChannelAllowance - RightJambChannelAllowance;
        const std::int32_t present = StickOutlineX(right, 98) - StickOutlineX(left, 99);
        if (widthDlo == 100) widthDlo = present;
        const std::int32_t m = widthDlo - present;
        // The width comes from the neighbouring panel on the right, else from
        // the one on the left; neither may close up.
        const bool moveRight = StickAttributeTable(right, STK_PERIM_SIDE) == 0;
        const std::int32_t mover = moveRight ? right : left;
        const bool moverFree =
            StickAttributeTable(mover, STK_PERIM_SIDE) == 0 && vb_grsup::fixed_(mover, 1, 0) != mover;
        std::int32_t room = 0;
        if (moverFree) {
            const std::int32_t beyond = verticalOfPanel(moveRight ? panel + 1 : panel - 2);
            room = beyond > 0 ? (moveRight ? StickOutlineX(beyond, 98) - StickOutlineX(mover, 99)
                                           : StickOutlineX(mover, 98) - StickOutlineX(beyond, 99))
                              : 0;
        }
        if (needed > available || (std::abs(m) >= 100 && (!moverFree || room - m < MaximumFramingWidth))) {
            if (noRecall == 0) showMessage("WILL NOT FIT HORIZONTALLY. PLEASE RESET DIMENSIONS TO MAKE ROOM");
            panel = -1;
            return fail();
        }
        if (std::abs(m) >= 100) {
            VBGEOUTE::MOVE_STICK_BY(mover, moveRight ? m : -m, 0, 1);
            VBFACEMM::stick_index_(mover, STK_FIXED_X, std::max(1, std::abs(StickOutlineX(mover, 1))));
            reconfig_frame(CurrentFrameName, 1, 0, 0, 1, panel, 0);
        }
        // The relative vertical follows the other at the daylight width.
        const std::int32_t dominant = moveRight ? left : right;
        const std::int32_t w = moveRight ? widthDlo + framingWidthOf(left) : -(widthDlo + framingWidthOf(left));
        VBFACEMM::stick_index_(mover, STK_CONTROL, dominant);
        VBFACEMM::stick_index_(mover, STK_REL_X, w);
        if (StickAttributeTable(left, STK_LEVEL) <= FrameLevel && StickAttributeTable(right, STK_LEVEL) <= FrameLevel) {
            if (!PanelDloWidths.dimensioned() || PanelDloWidths.UBound() < panel) PanelDloWidths.ReDimPreserve(panel);
            PanelDloWidths(panel) = widthDlo;
            std::string width, id;
            VBGENIN::ENCODE_4(widthDlo, width);
            VBGENIN::ENCODE_2(left, id);
            if (FixedDloWidthList.empty()) FixedDloWidthList = std::string(1, static_cast<char>(253));
            FixedDloWidthList += width + id.substr(2, 2) + static_cast<char>(253);
        }
    }
    (void)heightDlo;
    reconfig_frame(CurrentFrameName, 1, 0, 0, 0, panel, 1);
}

}   // namespace vb_gr

namespace vb_gr {

void set_relative_stick_location(std::int32_t dominant, std::int32_t relative, std::int32_t xOffset,
                                 std::int32_t yOffset, const std::string& frameName, std::int32_t /*storeData*/)
{
    using namespace frame_state;
    // Stick 0 is the frame outline: it neither leads nor follows.
    if (dominant < 1 || relative < 1 || dominant == relative) return;
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel);
    bool stored = false;
    if (!frameName.empty()) {
        CurrentFrameName = frameName;
        stored = true;
        GET_FRAME(-1, "");
    }
    if (dominant > StickCount() || relative > StickCount()) return;
    const auto given = [](std::int32_t v) { return v > 0 || v < -1; };
    if (given(xOffset) && yOffset == 0) yOffset = -1;
    if (given(yOffset) && xOffset == 0) xOffset = -1;
    if (StickAttributeTable(relative, STK_CONTROL) != dominant) {
        const std::int32_t ar = vb_grsup::fixed_(relative, 0, 0), ad = vb_grsup::fixed_(dominant, 0, 0);
        if (ar != 0 && ar != relative && ar != ad) {
            if (ad != 0 && ad != dominant) return;
            std::swap(dominant, relative);
            if (xOffset != -1) xOffset = -xOffset;
            if (yOffset != -1) yOffset = -yOffset;
        }
        if (xOffset == -1 && yOffset != -1) {
            const std::int32_t a = vb_grsup::fixed_(relative, 0, 1);
            if (a != 0 && a != dominant && a != relative) return;
        }
        if (yOffset == -1 && xOffset != -1) {
            const std::int32_t a = vb_grsup::fixed_(relative, 1, 0);
            if (a != 0 && a != dominant && a != relative) return;
        }
    }
    const std::int32_t tx = xOffset != -1 ? std::abs(StickOutlineX(dominant, 1)) + xOffset : -1;
    const std::int32_t ty = yOffset != -1 ? StickOutlineY(dominant, 1) + yOffset : -1;
    if (yOffset != -1 && (ty < 0 || ty > StickOutlineY(0, 99) + 10)) return;
    if (xOffset != -1 && (tx < 0 || tx > StickOutlineX(0, 99) + 20)) return;
    const std::int32_t dx = tx != -1 ? tx - std::abs(StickOutlineX(relative, 1)) : 0;
    const std::int32_t dy = ty != -1 ? ty - StickOutlineY(relative, 1) : 0;
    if (dx != 0 || dy != 0) VBGEOUTE::MOVE_STICK_BY(relative, dx, dy, 0);
    VBFACEMM::stick_index_(relative, STK_CONTROL, dominant);
    if (xOffset != -1) VBFACEMM::stick_index_(relative, STK_REL_X, xOffset);
    if (yOffset != -1) VBFACEMM::stick_index_(relative, STK_REL_Y, yOffset);
    // The sticks butting into the moved stick are put back against it by the
    // rebuild.
    if (stored) {
        reconfig_frame(CurrentFrameName, 1, 0, 0, 1, 0, 1);
        VBFRMUTL::PUT_FRAME(-1, 1, "");
    }
}

}   // namespace vb_gr
