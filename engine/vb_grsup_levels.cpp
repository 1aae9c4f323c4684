// Frame support: the level a new stick gets under the frame's design style.
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <initializer_list>
#include <string>

namespace vb_grsup {

std::int32_t THE_LEVEL_OF(const std::string& function, std::int32_t /*panel*/, std::int32_t /*row*/,
                          std::int32_t doorId)
{
    using frame_state::DesignStyle;
    if (doorId > 0 &&
        (function.find("TERMINATING JAMB") != std::string::npos ||
         function.find("SIDELITE JAMB") != std::string::npos || function.find("INTERIOR JAMB") != std::string::npos))
        return 0;
    auto among = [&function](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (function == n) return true;
        return false;
    };
    std::int32_t level = 0;
    switch (DesignStyle) {
    case 1:
        frame_state::MaxStickLevel = 0;
        return 0;
    case 2:
        level = among({"HEAD", "SILL"}) ? 0 : 1;
        break;
    case 3:
        level = among({"HEAD", "LEFT_JAMB", "RIGHT_JAMB", "SILL"}) ? 0 : 1;
        break;
    case 4:
        level = among({"HEAD", "SILL", "INTERIOR_HORIZONTAL"}) ? 0 : 1;
        break;
    case 5:
        level = among({"HEAD"}) ? 0 : 1;
        break;
    default:
        return 0;
    }
    frame_state::MaxStickLevel = 1;
    return level;
}

}   // namespace vb_grsup
