// Moving a stick to a start point.
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <cstdlib>

namespace vb_grsup {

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
