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

// Cuts the open line X, Y (NPTS points) at the point of it nearest (x1, Y1):
// the piece before the cut point into XL, YL (LNPTS points), the piece after
// it into XR, YR (RNPTS points), both holding the cut point.  An arc is cut
// into two arcs on its circle.  A cut within 29 units of an end point leaves
// the whole line on one side and nothing on the other.  Z, ZL and ZR are not
// used.
void cut_line(std::int32_t x1, std::int32_t Y1, const vb::Array<std::int32_t>& X, const vb::Array<std::int32_t>& Y,
              const vb::Array<std::int32_t>& Z, std::int32_t NPTS, vb::Array<std::int32_t>& XL,
              vb::Array<std::int32_t>& YL, vb::Array<std::int32_t>& ZL, std::int32_t& LNPTS,
              vb::Array<std::int32_t>& XR, vb::Array<std::int32_t>& YR, vb::Array<std::int32_t>& ZR,
              std::int32_t& RNPTS);

// Replaces the line of points OR_X, OR_Y (OR_NPTS points; arcs as three
// points, the first with negative x) by its piece between (BV_X1, BV_Y1) and
// (BV_X2, BV_Y2), running along (BV_PX, BV_PY) or, when that is (0, 0), from
// the first point to the second.  Count 0 when the two points lie within 49
// units of each other in x and y.  MOVE_TO_CLOSE_POINT 1 first moves the two
// points onto the line.  Only lines are cut here: with a framing width, a
// stick or end counts the list is left as it is.
void GENERATE_a_STICK_SEGMENT(vb::Array<std::int32_t>& OR_X, vb::Array<std::int32_t>& OR_Y, std::int32_t& OR_NPTS,
                              std::int32_t BV_X1, std::int32_t BV_Y1, std::int32_t BV_X2, std::int32_t BV_Y2,
                              double BV_PX, double BV_PY, double PZ, std::int32_t BV_FWD, std::int32_t BV_SIDE,
                              std::int32_t STK_ID, std::int32_t NO_STK, std::int32_t BV_NL, std::int32_t BV_NR,
                              std::int32_t& MOVE_TO_CLOSE_POINT);

// The sticks that the two corner points of the stick's end (1 right, 2 left)
// touch (the nearest live stick within 30 units of each corner, 0 for none)
// become the end's butt sticks 1 and 2, with the segment met as their point.
void GENERATE_CURRENT_BUTT_DATA(std::int32_t stick, std::int32_t end);

}   // namespace VBSHPSTI
