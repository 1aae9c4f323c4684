// Where an interior member is to be inserted between the sticks its ends
// butt into: a horizontal's x, a vertical's y.
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <cstdlib>

namespace vb_grsup {

using namespace detail;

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
