// Shape support: the snapshot of a stick's butts and end points.
#pragma once

#include <cstdint>

namespace VBSHPSUP {

// Writes the stick's snapshot into its StickOutlineX row: the six butt
// attributes in slots 86..91, point 1 in 93/94 and the last point of side 1
// in 95/96.
void update_stick(std::int32_t stick);

}   // namespace VBSHPSUP
