// Giving a stick another part and part function.
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <string>

namespace VBFRQUEN {

void replace_THE_stick(std::int32_t stick, std::int32_t newO4, std::int32_t newFunction, std::int32_t doorId)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return;
    const std::int32_t group = doorId > 0 && static_cast<std::size_t>(doorId) < DoorGroupByDoor.size()
                                   ? static_cast<unsigned char>(DoorGroupByDoor[static_cast<std::size_t>(doorId)])
                                   : 0;
    std::int32_t function = newFunction;
    std::int32_t o4 = newO4;
    if (newFunction == -1 || newFunction == -2) {
        function = VBGEOUT1::FunctionCode(doorId > 0 ? VBGEOUT1::DOOR_PHANTOM_JAMB : VBGEOUT1::PHANTOM_JAMB);
        StickAttributeTable(stick, STK_ATTR_24) = newFunction == -1 ? 250 : 251;
        if (newFunction == -2) o4 = 9999;
    } else if (newFunction == 0) {
        function = VBFRMPRT::FUNCTION_OF_STICK_(stick);
    }
    if (o4 <= 0 && function > 0) o4 = VBFRMPRT::PART_NO_(function, group);
    // A function the frame has no part for keeps the stick's present part.
    if (o4 > 0) StickOutlineX(stick, 0) = o4;
    if (function > 0) vb_grsup::update_function(function, stick, group);
}

}   // namespace VBFRQUEN
