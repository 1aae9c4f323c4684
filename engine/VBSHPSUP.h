// Shape support: the snapshot of a stick's butts and end points, and the
// tidying of a freshly generated stick outline.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>

namespace VBSHPSUP {

// Writes the stick's snapshot into its StickOutlineX row: the six butt
// attributes in slots 86..91, point 1 in 93/94 and the last point of side 1
// in 95/96.
void update_stick(std::int32_t stick);

// Tidies a generated stick outline of npts points, nspts a side, in place: a
// point below y = 0 moves (keeping its arc mark) to where its side crosses
// y = 1; unless the outline is down to 4 points with 2 a side or 6 with 3 a
// side, a point within 49 units (x and y) of the next one on its side goes
// together with its partner across the stick, repeatedly; an arc mark on the
// last point of side 1 or of the outline, where no arc of the side can
// start, is dropped.  The counts are taken by value: the count left is
// written to slot 100 of x (when the list reaches it) and the list closed.
void trim_data(vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, vb::Array<std::int32_t>& z, std::int32_t npts,
               std::int32_t nspts);

// The y of the frame's top (bottom) edge above (below) x: a rectangular
// frame's stored top (bottom) wherever x lies; for a shaped frame a ray onto
// the frame outline, 999999999 when it misses.
std::int32_t TOP_OF_FRAME_(std::int32_t x1);
std::int32_t BOTTOM_OF_FRAME_(std::int32_t x1);

// The live stick whose outline lies closest to (x, y), the first of equals;
// 0 when the frame has none.
void find_the_closest_stick(std::int32_t x, std::int32_t y, std::int32_t& stick);

// Mirrors every insert record of INSERT_LIST about the frame's vertical centre
// line, x0 being the sum of the frame's smallest and largest x: the centre x
// of kinds 2, 3, 4 and above 10 becomes x0 - x, and the direction x of kinds
// 2, 3 and 4 changes sign.  Records of other kinds, or without a "\" from
// character 12 on, stay.
void REFLECT_INSERTS_ABOUT(std::int32_t x0);

}   // namespace VBSHPSUP
