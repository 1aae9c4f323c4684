// A member attached to a dominant stick, following it as its relative stick;
// and where an interior member is to be inserted between the sticks its ends
// butt into: a horizontal's x, a vertical's y.
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"
#include "platform/seam.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vb_grsup {

using namespace detail;

namespace {

// The door group of a door id: the code of its DoorIdTable character.
std::int32_t doorGroupOf(std::int32_t doorId)
{
    using frame_state::DoorIdTable;
    return doorId >= 0 && static_cast<std::size_t>(doorId) < DoorIdTable.size()
               ? static_cast<unsigned char>(DoorIdTable[static_cast<std::size_t>(doorId)])
               : 0;
}

std::int32_t framingWidth(std::int32_t o4)
{
    std::int32_t none = 0;
    return VBFRMPRT::FR_WID(o4, none);
}

// A member is never below the stick it hangs on.
std::int32_t attachLevel(std::int32_t level, std::int32_t dominant)
{
    return std::max(std::abs(level), frame_state::StickAttributeTable(dominant, frame_state::STK_LEVEL));
}

void ATTACH_VERTICAL_STICK(std::int32_t s, std::int32_t function, std::int32_t offset, std::int32_t d, std::int32_t x,
                           std::int32_t y, std::int32_t level, std::int32_t doorId, std::int32_t /*side*/,
                           std::int32_t panel, std::int32_t row)
{
    using namespace frame_state;
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel, level);
    VBFACEMM::ensure_stick_room(s);
    StickOutlineX(s, 0) = VBFRMPRT::PART_NO_(function, doorGroupOf(doorId));
    MemberAttachedFlag = 1;
    const std::int32_t fw = framingWidth(StickOutlineX(s, 0));
    StickOutlineX(s, 1) = StickOutlineX(s, 2) = x;
    if (d != 0) {
        VBFACEMM::stick_index_(s, STK_CONTROL, d);
        StickOutlineX(s, 1) = vb::CLng(offset + absX(StickOutlineX(d, 1)));
        StickOutlineX(s, 2) = vb::CLng(offset + absX(StickOutlineX(d, 2)));
    }
    StickOutlineY(s, 1) = y;
    StickOutlineY(s, 2) = vb::CLng(static_cast<double>(y) + gbl::ModelUnitsPerInch);
    StickOutlineX(s, 3) = vb::CLng(static_cast<double>(StickOutlineX(s, 2)) + fw);
    StickOutlineX(s, 4) = vb::CLng(static_cast<double>(StickOutlineX(s, 1)) + fw);
    StickOutlineY(s, 3) = StickOutlineY(s, 2);
    StickOutlineY(s, 4) = StickOutlineY(s, 1);
    VBFACEMM::stick_index_(s, STK_PANEL, panel);
    VBFACEMM::stick_index_(s, STK_ROW, row);
    const std::int32_t m =
        static_cast<std::int32_t>((static_cast<std::int64_t>(StickOutlineY(s, 1)) + StickOutlineY(s, 2)) / 2);
    vb_gr::INSERT_VERTICAL_STICK(s, StickOutlineX(s, 1), m, 0, m, function, doorId);
    VBFACEMM::stick_index_(s, STK_LEVEL, level);
    VBFACEMM::stick_index_(s, STK_REL_X, offset);
    VBFACEMM::stick_index_(s, STK_REL_Y, 0);
}

void ATTACH_HORIZONTAL_STICK(std::int32_t s, std::int32_t function, std::int32_t offset, std::int32_t d, std::int32_t x,
                             std::int32_t y, std::int32_t level, std::int32_t doorId)
{
    using namespace frame_state;
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel, level);
    VBFACEMM::ensure_stick_room(s);
    StickOutlineX(s, 0) = VBFRMPRT::PART_NO_(function, doorGroupOf(doorId));
    for (long i = 1; i <= 4; ++i) StickOutlineX(s, i) = x;
    MemberAttachedFlag = 1;
    StickOutlineY(s, 1) = StickOutlineY(s, 2) = y;
    if (d != 0) {
        VBFACEMM::stick_index_(s, STK_CONTROL, d);
        StickOutlineY(s, 1) = vb::CLng(static_cast<double>(StickOutlineY(d, 1)) + offset);
        StickOutlineY(s, 2) = vb::CLng(static_cast<double>(StickOutlineY(d, 2)) + offset);
    }
    const std::int32_t fw = framingWidth(StickOutlineX(s, 0));
    StickOutlineY(s, 3) = vb::CLng(static_cast<double>(StickOutlineY(s, 2)) - fw);
    StickOutlineY(s, 4) = StickOutlineY(s, 3);
    VBFACEMM::stick_index_(s, STK_PANEL, VBFRMPRT::PANEL_ID(x, y));
    VBFACEMM::stick_index_(s, STK_ROW, VBFRMPRT::ROW_ID(x, y, 0));
    vb_gr::INSERT_HORIZONTAL_STICK(s, x, StickOutlineY(s, 1), 0, x, function, doorId, 0, 1);
    VBFACEMM::stick_index_(s, STK_REL_Y, offset);
    VBFACEMM::stick_index_(s, STK_REL_X, 0);
    VBFACEMM::stick_index_(s, STK_LEVEL, level);
}

}   // namespace

void ATTACH_TO_LEFT_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t y1,
                                  std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t /*position*/)
{
    const std::int32_t lev = attachLevel(level, dominant);
    const std::int32_t fwm = framingWidth(VBFRMPRT::PART_NO_(function, doorGroupOf(doorId)));
    const std::int32_t offset = vb::CLng(-(static_cast<double>(gap) + fwm));
    const std::int32_t x = vb::CLng(static_cast<double>(VBFRMPRT::left_side_of_stick(dominant, y1, -100)) + offset);
    const std::int32_t px = vb::CLng(static_cast<double>(x) - 1000);
    ATTACH_VERTICAL_STICK(stick, function, offset, dominant, x, y1, lev, doorId, 1, VBFRMPRT::PANEL_ID(px, y1),
                          VBFRMPRT::ROW_ID(px, y1, 0));
}

void ATTACH_TO_RIGHT_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t y1,
                                   std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t /*position*/)
{
    const std::int32_t lev = attachLevel(level, dominant);
    const std::int32_t fwd = framingWidth(frame_state::StickOutlineX(dominant, 0));
    const std::int32_t offset = vb::CLng(static_cast<double>(gap) + fwd);
    const std::int32_t x = vb::CLng(static_cast<double>(VBFRMPRT::left_side_of_stick(dominant, y1, -100)) + offset);
    const std::int32_t px = vb::CLng(static_cast<double>(x) + 1000);
    ATTACH_VERTICAL_STICK(stick, function, offset, dominant, x, y1, lev, doorId, 2, VBFRMPRT::PANEL_ID(px, y1),
                          VBFRMPRT::ROW_ID(px, y1, 0));
}

void ATTACH_TO_BOTTOM_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1,
                                    std::int32_t gap, std::int32_t level, std::int32_t doorId,
                                    std::int32_t /*position*/)
{
    const std::int32_t lev = attachLevel(level, dominant);
    const std::int32_t fwd = framingWidth(frame_state::StickOutlineX(dominant, 0));
    const std::int32_t offset = vb::CLng(-(static_cast<double>(gap) + fwd));
    const std::int32_t y = vb::CLng(static_cast<double>(VBFRMPRT::BOTTOM_SIDE_OF_STICK(dominant, x1, -100)) - gap);
    ATTACH_HORIZONTAL_STICK(stick, function, offset, dominant, x1, y, lev, doorId);
}

void ATTACH_TO_TOP_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1,
                                 std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t /*position*/)
{
    const std::int32_t lev = attachLevel(level, dominant);
    const std::int32_t fwm = framingWidth(VBFRMPRT::PART_NO_(function, doorGroupOf(doorId)));
    const std::int32_t offset = vb::CLng(static_cast<double>(gap) + fwm);
    const std::int32_t y = vb::CLng(static_cast<double>(VBFRMPRT::TOP_SIDE_of_stick(dominant, x1, -100)) + offset);
    ATTACH_HORIZONTAL_STICK(stick, function, offset, dominant, x1, y, lev, doorId);
}

void ATTACH_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1, std::int32_t y1,
                  double vx, double vy, std::int32_t level, std::int32_t doorId, std::int32_t /*position*/)
{
    using namespace frame_state;
    auto& A = StickAttributeTable;
    const std::int32_t s = stick;
    VBFACEMM::ensure_stick_room(s);
    const std::int32_t lev = attachLevel(level, dominant);
    VBFACEMM::stick_index_(s, STK_REL_X, vb::CLng(static_cast<double>(x1) - absX(StickOutlineX(dominant, 1))));
    VBFACEMM::stick_index_(s, STK_REL_Y, vb::CLng(static_cast<double>(y1) - StickOutlineY(dominant, 1)));
    VBFACEMM::stick_index_(s, STK_PANEL, A(dominant, STK_PANEL));
    VBFACEMM::stick_index_(s, STK_ROW, A(dominant, STK_ROW));
    VBFACEMM::stick_index_(s, STK_LEFT_FIXED_LEN, -1);
    StickOutlineX(s, 0) = VBFRMPRT::PART_NO_(function, doorGroupOf(doorId));
    MemberAttachedFlag = 1;
    VBFACEMM::stick_index_(s, STK_CONTROL, dominant);
    std::int32_t orientation = 2;
    if (vx == 0) orientation = OrientVertical;
    if (vy == 0) orientation = OrientHorizontal;
    if (StickRecordString.size() < static_cast<std::size_t>(s) * static_cast<std::size_t>(StickRecordWidth))
        vb_gr::INITIALIZE_STICK(s, orientation, function, lev, doorId, 0, 0, 0);
    const double dx = absX(StickOutlineX(s, 1)) - absX(StickOutlineX(s, 2));
    const double dy = static_cast<double>(StickOutlineY(s, 1)) - StickOutlineY(s, 2);
    const std::int32_t length = nearest(std::sqrt(dx * dx + dy * dy));
    VBFACEMM::stick_index_(s, STK_LENGTH, length);
    VBFACEMM::stick_index_(s, STK_LEFT_FIXED_LEN, -length);
    VBGEOUTE::UPDATE_STICK_EXTENTS(s);
    VBFRMPRT::position_relative_stick(dominant, s);
    SetRecordChar(s, RecInUse, 1);
    VBFACEMM::stick_index_(s, STK_LEVEL, lev);
}

std::int32_t xinsert_pt(std::int32_t stick, std::int32_t /*y*/)
{
    using namespace frame_state;
    const auto& A = StickAttributeTable;
    std::int32_t l = A(stick, STK_LEFT_BUTT_1), r = A(stick, STK_RIGHT_BUTT_1);
    if (A(l, STK_LEVEL) >= 250 || A(r, STK_LEVEL) >= 250) l = r = 0;
    const std::int32_t y = StickOutlineY(stick, 1);
    std::int64_t xl = l != 0 ? VBFRMPRT::right_side_of_stick(l, y, -100) : 0;
    std::int64_t xr = r != 0 ? VBFRMPRT::left_side_of_stick(r, y, -100) : FrameMaxX;
    if (l == 0 && r == 0 &&
        std::llabs(static_cast<std::int64_t>(StickOutlineX(0, 98))) <
            std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, 2)))) {
        xl = std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, 1)));
        xr = std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, 2)));
    }
    return static_cast<std::int32_t>((xl + xr) / 2);
}

std::int32_t yinsert_pt(std::int32_t stick)
{
    using namespace frame_state;
    const auto& A = StickAttributeTable;
    std::int32_t b = A(stick, STK_LEFT_BUTT_1), t = A(stick, STK_RIGHT_BUTT_1);
    if (A(b, STK_LEVEL) >= 250 || A(t, STK_LEVEL) >= 250) b = t = 0;
    const std::int32_t x = vb::CLng(absX(StickOutlineX(stick, 1)));
    std::int64_t yb = b != 0 ? VBFRMPRT::TOP_SIDE_of_stick(b, x, -100) : 0;
    std::int64_t yt = t != 0 ? VBFRMPRT::BOTTOM_SIDE_OF_STICK(t, x, -100) : FrameMaxY;
    if (b == 0 && t == 0 && StickOutlineY(0, 98) < StickOutlineY(stick, 2)) {
        yb = StickOutlineY(stick, 1);
        yt = StickOutlineY(stick, 2);
    }
    return static_cast<std::int32_t>((yb + yt) / 2);
}

}   // namespace vb_grsup
