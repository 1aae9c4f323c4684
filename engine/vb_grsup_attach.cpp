// A member attached to a dominant stick, following it as its relative stick;
// and where an interior member is to be inserted between the sticks its ends
// butt into: a horizontal's x, a vertical's y.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vb_grsup {

using namespace detail;

void ATTACH_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1, std::int32_t y1,
                  double vx, double vy, std::int32_t level, std::int32_t doorId, std::int32_t /*position*/)
{
    using namespace frame_state;
    auto& A = StickAttributeTable;
    const std::int32_t s = stick;
    VBFACEMM::ensure_stick_room(s);
    const std::int32_t lev = std::max(std::abs(level), A(dominant, STK_LEVEL));
    VBFACEMM::stick_index_(s, STK_REL_X, vb::CLng(static_cast<double>(x1) - absX(StickOutlineX(dominant, 1))));
    VBFACEMM::stick_index_(s, STK_REL_Y, vb::CLng(static_cast<double>(y1) - StickOutlineY(dominant, 1)));
    VBFACEMM::stick_index_(s, STK_PANEL, A(dominant, STK_PANEL));
    VBFACEMM::stick_index_(s, STK_ROW, A(dominant, STK_ROW));
    VBFACEMM::stick_index_(s, STK_LEFT_FIXED_LEN, -1);
    const std::int32_t group = doorId >= 0 && static_cast<std::size_t>(doorId) < DoorIdTable.size()
                                   ? static_cast<unsigned char>(DoorIdTable[static_cast<std::size_t>(doorId)])
                                   : 0;
    StickOutlineX(s, 0) = VBFRMPRT::PART_NO_(function, group);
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
