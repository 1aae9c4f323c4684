// Members of the part-data component that only the component itself uses.
#pragma once

#include <cstdint>

namespace FLDATUTILS {

// Field of the door hardware list (a chr(251) list) in a door-group record.
extern std::int32_t DOOR_HDW_FLD;

// Puts every door-group position back to 0, as at the component's creation
// (start-up sets them once; tests switch editions).
void resetDoorGroupPositions();

}   // namespace FLDATUTILS
