// Stick intersection: cutting a stick in two, the nearest point of a stick.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>

namespace VBSHPSTI {

// Cuts the stick at (x, y) along the cutting direction: the stick keeps the
// left piece, the right piece becomes stick StickCount + 1 (the count grows
// by one) and is returned in newStick.  The outline, the end butts and the
// mitres of the right end go with the right piece; sticks that butted into
// the part now on the right butt into the right piece.  No cut (newStick 0)
// when the cutting line does not cross both long sides between the ends, for
// stick 0 and deleted sticks, and for sticks with more than two points a side
// (curved sides are not cut here).
void CUT_CURVED_STICK(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t stick, double vx, double vy,
                      double vz, std::int32_t& newStick);

// The point of the outline (npts points) nearest (|x|, y) in (ox, oy): the
// nearest point on its segments and arcs, or, when none projects, the
// nearest outline point (ClosestPointIndex then names it).  singleSide 1
// treats the outline as open (no segment from the last point back to the
// first).
void move_to_closest_point_on_stick(std::int32_t x, std::int32_t y, const vb::Array<std::int32_t>& xs,
                                    const vb::Array<std::int32_t>& ys, const vb::Array<std::int32_t>& zs,
                                    std::int32_t npts, std::int32_t& ox, std::int32_t& oy, std::int32_t singleSide);

// Moves (x, y) onto the nearest point of the stick's outline; the outline
// segment reached is the result (0 for a stick without points).
std::int32_t move_to_closest_point_on_the_stick(std::int32_t stick, std::int32_t& x, std::int32_t& y);

// The sticks that the two corner points of the stick's end (1 right, 2 left)
// touch (the nearest live stick within 30 units of each corner, 0 for none)
// become the end's butt sticks 1 and 2, with the segment met as their point.
void GENERATE_CURRENT_BUTT_DATA(std::int32_t stick, std::int32_t end);

}   // namespace VBSHPSTI
