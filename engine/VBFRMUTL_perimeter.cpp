// Whether a stick's two ends rest on the frame's perimeter.
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"

namespace VBFRMUTL {

bool butted_to_perimeter_on_both_ends(std::int32_t stick)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return false;
    auto onPerimeter = [](std::int32_t k) {
        if (k == 0) return true;
        if (k < 0 || k > StickCapacity()) return false;
        return StickAttributeTable(k, STK_PERIM_SIDE) != 0;
    };
    for (std::int32_t column : {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2})
        if (!onPerimeter(StickAttributeTable(stick, column))) return false;
    return true;
}

}   // namespace VBFRMUTL
