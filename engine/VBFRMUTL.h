// Frame-to-parts conversion: the code lists of the vertical and horizontal
// member functions.
#pragma once

#include <cstdint>
#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBFRMUTL {

// 5-character entries: 3-character function code, chr(0) (frame member) or
// chr(100) (door member), chr(255).
inline std::string VerticalFunctionCodes;
inline std::string HorizontalFunctionCodes;

// Builds both lists from the named codes.
void VBFRMUTL_POST_PROLOGUE();
// The rectangular glass block of a glazing outline of `count` points: the
// box of the outline (absolute x).  The trim is accepted for the shaped-glass
// rules that block a shape to a rectangle.
void BLOCK_THE_GLAZING(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t count,
                       std::int32_t trim, std::int32_t& width, std::int32_t& height);

// Empties both lists.
void prologue_VBFRMUTL();
// True when both butts of each end of the stick are the frame outline or a
// perimeter member.
bool butted_to_perimeter_on_both_ends(std::int32_t stick);

// With a name, that frame becomes the current frame; then the frame property
// string is encoded from the frame state and the whole state stored as a
// version of the frame: counter -1 the next one, 0 version 0 alone (earlier
// versions dropped), n > 0 version n.  The reconfigured flag goes with it.
void PUT_FRAME(std::int32_t versionCounter, std::int32_t reconfiguredFlag, const std::string& frameName);

// Moves the stick by (dx, dy) unless both are under 30 units (flag 1: moved
// or nothing to move; 0: refused).  A relative stick (positive number) moves
// its control stick first, on the axes it is relative in, and is refused when
// that stick is fixed on such an axis or a chain of control sticks comes back
// to a stick already moving; a negative number moves the stick alone.  A
// fixed x or y is restored instead (a fixed y within 30 units ends the move);
// no outline x falls below 1 and arc marks are kept.
void REPOSITION_STICK(std::int32_t stick, std::int32_t dx, std::int32_t dy, std::int32_t& flag);

// A point in the middle of the opening at the row and panel (numbers below 1
// count as 1): across between the panel's members at a height 5" above the
// frame's bottom (row 1), 5" below its top (the panel's top row) or at
// mid-height, and up and down between the members met there; (0, 0) when the
// panel has no members at that height.
void FIND_MIDDLE_OF_ROW(std::int32_t row, std::int32_t panel, std::int32_t& x, std::int32_t& y,
                        std::int32_t skipCircuits = 0);

}   // namespace VBFRMUTL
