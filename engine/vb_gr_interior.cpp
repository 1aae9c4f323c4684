// Putting one interior vertical or horizontal into the opening at a point.
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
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

// The frame's door in the opening (panel, row): its 40-character entry's
// start, or npos.
std::size_t doorEntryOf(std::int32_t panel, std::int32_t row)
{
    for (std::size_t p = 0; p + 40 <= DoorLocationList.size(); p += 40)
        if (static_cast<unsigned char>(DoorLocationList[p]) == panel &&
            static_cast<unsigned char>(DoorLocationList[p + 1]) == row)
            return p;
    return std::string::npos;
}

}   // namespace

bool insert_sticks(const std::string& frameName, std::int32_t xMouse, std::int32_t yMouse, std::int32_t row,
                   std::int32_t panel, std::int32_t verticals, std::int32_t horizontals, std::int32_t& verticalPart,
                   std::int32_t& horizontalPart, std::int32_t doorId, std::int32_t& newStick,
                   std::int32_t raiseLevelForDoorGrid, std::int32_t startLevel)
{
    using namespace VBGEOUT1;
    seam::Guard<std::string> keepName(BuilderFrameName, frameName);
    // Patterns of several members come from the grid-pattern generator,
    // which this builder does not have yet.
    if (verticals + horizontals >= 2) return false;
    FrameFreshlyGenerated = 0;
    std::int32_t L = FrameLevel + 1;
    GET_FRAME(-1, "");
    if (startLevel != -1) L = startLevel;
    if (panel < 1 || row < 1) {
        row = VBFRMPRT::ROW_ID(xMouse, yMouse, 0);
        panel = VBFRMPRT::count_of_verticals_to_left(xMouse, yMouse, FrameLevel, 0);
    }
    // Without a point the middle of the opening is needed, which the opening
    // finder does not give yet.
    if (xMouse < 1 || yMouse < 1) return false;
    std::int32_t px = xMouse, py = yMouse;
    if (VBGEOUTE::POINT_WITHIN_FRAME_(px, py, 1, 60) == 0) return false;
    std::int32_t K = std::max(L, vb_grsup::maximum_stick_level_(row, panel) + 1);
    const std::size_t door = doorEntryOf(panel, row);
    if (door != std::string::npos) {
        doorId = static_cast<unsigned char>(DoorLocationList[door + 2]);
        K = std::max<std::int32_t>(K, static_cast<unsigned char>(DoorLocationList[door + 5]));
    }
    CurrentStickLevel = std::max(K, FrameLevel + 1);
    const std::int32_t V = FunctionCode(INTERIOR_VERTICAL), H = FunctionCode(INTERIOR_HORIZONTAL);
    if (verticals > 0 && verticalPart == 0) verticalPart = VBFRMPRT::PART_NO_(V, 0);
    if (horizontals > 0 && horizontalPart == 0) horizontalPart = VBFRMPRT::PART_NO_(H, 0);
    if (VBFRMPRT::VB_WITHIN_ANY_STICK(xMouse, yMouse, 0, 0) > 0) return false;

    const std::int32_t S = StickCount() + 1;
    newStick = S;
    CurrentStickLevel = std::max(CurrentStickLevel, FrameLevel + 1);
    MaxStickLevel = std::max(MaxStickLevel, CurrentStickLevel);
    if (raiseLevelForDoorGrid > 0) ++CurrentStickLevel;
    const bool vertical = verticals == 1;
    const std::int32_t unit = gbl::ModelUnitsPerInch;
    std::int32_t none = 0;
    VBFACEMM::ensure_stick_room(S);
    if (vertical) {
        INITIALIZE_STICK(S, OrientVertical, V, CurrentStickLevel, 0, 0, 0, 0);
        const std::int32_t F = VBFRMPRT::FR_WID(verticalPart, none);
        if (xMouse < F / 2) {
            VBFACEMM::stick_index_(S, STK_LEVEL, 250);
            return false;
        }
        const std::int32_t left = xMouse - F / 2;
        const std::int32_t xs[] = {left, left, left + F, left + F};
        const std::int32_t ys[] = {yMouse - unit, yMouse + unit, yMouse + unit, yMouse - unit};
        for (long i = 0; i < 4; ++i) {
            StickOutlineX(S, i + 1) = xs[i];
            StickOutlineY(S, i + 1) = ys[i];
        }
        if (RememberedVerticalFinish == 0) RememberedVerticalFinish = StickOutlineY(1, 0);
        StickOutlineX(S, 0) = verticalPart;
        StickOutlineY(S, 0) = RememberedVerticalFinish;
    } else {
        const std::int32_t F = VBFRMPRT::FR_WID(horizontalPart, none);
        StickOutlineX(S, 0) = horizontalPart;
        const std::int32_t top = yMouse + F / 2;
        const std::int32_t xs[] = {xMouse - unit, xMouse + unit, xMouse + unit, xMouse - unit};
        const std::int32_t ys[] = {top, top, top - F, top - F};
        for (long i = 0; i < 4; ++i) {
            StickOutlineX(S, i + 1) = xs[i];
            StickOutlineY(S, i + 1) = ys[i];
        }
        if (RememberedHorizontalFinish == 0) RememberedHorizontalFinish = StickOutlineY(1, 0);
        StickOutlineY(S, 0) = RememberedHorizontalFinish;
        INITIALIZE_STICK(S, OrientHorizontal, H, CurrentStickLevel, 0, 0, 0, 0);
    }
    VBFACEMM::stick_index_(S, STK_NPTS, 4);
    VBFACEMM::stick_index_(S, STK_NL, 2);
    VBFACEMM::stick_index_(S, STK_NR, 2);
    VBFACEMM::stick_index_(S, STK_PANEL, panel);
    VBFACEMM::stick_index_(S, STK_ROW, row);
    VBFACEMM::stick_index_(S, STK_ORIENT, vertical ? OrientVertical : OrientHorizontal);
    if (StickOutlineY(S, 0) == BackMemberFinishId) StickOutlineY(S, 0) = RememberedHorizontalFinish;
    VBGEOUTE::UPDATE_STICK_EXTENTS(S);
    insert_a_stick(std::abs(StickOutlineX(S, 1)), StickOutlineY(S, 1), vertical ? 0.0 : 1.0, vertical ? 1.0 : 0.0, S, 1,
                   vertical ? 0 : -1, vertical ? V : H, doorId, -1, 0, 0, "");
    GlazedOpeningList.clear();
    OpeningCircuitList.clear();
    OpeningList.clear();
    GlazedOpeningCount = 0;
    VBFRMUTL::PUT_FRAME(-1, 0, "");
    return true;
}

// The reconfiguration's shortcuts for sticks whose neighbours have not moved
// need the snapshot comparison and the vertical cleaning, which this builder
// does not have yet: both single-stick insertions always insert in full.
void INSERT_HORIZONTAL_STICK(std::int32_t stick, std::int32_t /*x1*/, std::int32_t y1, std::int32_t /*length*/,
                             std::int32_t targetX, std::int32_t partFunction, std::int32_t doorId,
                             std::int32_t /*panelChanged*/, std::int32_t /*verticalsMoved*/)
{
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel);
    VBFACEMM::ensure_stick_room(stick);
    if (StickAttributeTable(stick, STK_FIXED_Y) != 0) y1 = StickAttributeTable(stick, STK_FIXED_Y);
    if (targetX < 0) targetX = vb_grsup::xinsert_pt(stick, y1);
    insert_a_stick(targetX, y1, 1.0, 0.0, stick, 1, OrientHorizontal, partFunction, doorId, -1, 0, 0, "");
}

void INSERT_VERTICAL_STICK(std::int32_t stick, std::int32_t x1, std::int32_t y1, std::int32_t /*length*/,
                           std::int32_t targetY, std::int32_t partFunction, std::int32_t doorId)
{
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel);
    VBFACEMM::ensure_stick_room(stick);
    const auto& A = StickAttributeTable;
    // A new stick is set up by the core insertion as a vertical.
    std::int32_t orientation = OrientVertical;
    if (stick > StickCount()) {
        NewStickFlag = 1;
    } else {
        orientation = A(stick, STK_ORIENT);
        if (orientation > 1) {
            double vx = 0, vy = 0;
            VBGEOUTE::STICK_DIRECTION_AT(stick, -3123, x1, y1, vx, vy);
            insert_a_stick(x1, y1, vx, vy, stick, 1, orientation, partFunction, doorId, -1, 0, 0, "");
            return;
        }
        if (orientation == OrientHorizontal) {
            const double dx = std::abs(StickOutlineX(stick, 2)) - std::abs(StickOutlineX(stick, 1));
            insert_a_stick(x1, y1, dx < 0 ? -1.0 : 1.0, 0.0, stick, 1, orientation, partFunction, doorId, -1, 0, 0, "");
            return;
        }
    }
    if (A(stick, STK_FIXED_X) != 0) x1 = A(stick, STK_FIXED_X);
    if (A(stick, STK_LEVEL) > 0) CurrentStickLevel = A(stick, STK_LEVEL);
    y1 = targetY >= 0 ? targetY : vb_grsup::yinsert_pt(stick);
    const std::int64_t bottom = VBSHPSUP::BOTTOM_OF_FRAME_(x1), top = VBSHPSUP::TOP_OF_FRAME_(x1);
    if (y1 < bottom + gbl::ModelUnitsPerInch || y1 > top - gbl::ModelUnitsPerInch)
        y1 = static_cast<std::int32_t>((top + bottom) / 2);
    insert_a_stick(x1, y1, 0.0, 1.0, stick, 1, orientation, partFunction, doorId, -1, 0, 0, "");
}

}   // namespace vb_gr
