// Where an interior member is to be inserted between the sticks its ends
// butt into.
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

}   // namespace vb_grsup
