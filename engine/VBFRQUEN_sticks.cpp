// Part generators' stick test: whether a stick of the current frame is live.
#include "engine/VBFRQUEN.h"
#include "engine/frame_state.h"

namespace VBFRQUEN {

bool VALID_STICK_(std::int32_t stick)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return false;
    if (StickAttributeTable(stick, STK_LEVEL) > 249) return false;
    return RecordChar(stick, RecLevel) <= 249;
}

}   // namespace VBFRQUEN
