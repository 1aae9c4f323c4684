// Part generators and quantity codes: the glazed openings of the frame and
// the relation upkeep that the frame support's dominance decision calls.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBFRQUEN {

// Writes stick k's 20-character record (chr(253), function, door group of
// the door, row, panel, chr(252), level, orientation, chr(251), control,
// fixed flag, frame id 1, position, chr(0) chr(0), door id, inserted flag
// chr(0)), lengthening the string with chr(0) and ending it with chr(253).
void SET_FEATURES(std::int32_t stick, std::int32_t level, std::int32_t orient, std::int32_t function,
                  std::int32_t doorId, std::int32_t position);
// Gives the stick a part and part function: function -1 the phantom
// function keeping the part (STK_ATTR_24 250), -2 a single-line phantom
// (item 9999, STK_ATTR_24 251), 0 its own function again; an item address of
// 0 takes the part list's part of the function, else the stick keeps its
// part.  The record's function and door group follow.
void replace_THE_stick(std::int32_t stick, std::int32_t newO4, std::int32_t newFunction, std::int32_t doorId);
// Clears the stick's butts (through the attribute access), then every
// attribute and points 1-99 of its outline.
void zero_stick(std::int32_t stick);

// Finds the glazed openings of the current frame and rewrites
// GlazedOpeningList, OpeningCircuitList and OpeningList: one opening per row
// of each panel (panels and rows as IDENTIFY_PANELS_AND_ROWS left them), its
// daylight bounded by the nearest stick faces met from its middle.  Openings
// under 1,000 units wide or high are skipped.  Sets GlazedOpeningCount and
// LeastOpeningWidth/Height (which start from the frame width and height); an
// opening whose reference key stands in PreviousOpeningCircuitList keeps the
// glazing symbol and item recorded there.  The width argument, the opening
// list and the flag are accepted as the callers pass them (every opening is
// computed).
void compute_LINEAR_glazing(std::int32_t width, const std::string& openings, std::int32_t flag);

// When the relative stick already follows a third stick c (neither 0 nor the
// dominant stick): if no other stick follows c, that older link is reversed
// (c becomes relative to the relative stick at the negated offsets, the
// relative stick's own link is cleared) and the result is 0; if further
// sticks follow c nothing changes and the result is 1.  Otherwise 0.
std::int32_t redundant_assignment(std::int32_t dominant, std::int32_t relative);

// Opening ID's outlines, centre and block size (GENERATE_GLAZING_DIMENSIONS)
// with the glazing perimeter of its glass outline (arcs in two whole
// pieces) and its area.
void COMPUTE_GLAZING_PERIMETER_SIZE(std::int32_t ID, std::int32_t& BLK_WIDTH, std::int32_t& BLK_HEIGHT,
                                    std::int32_t& GLAZING_PERIM, double& Area, vb::Array<std::int32_t>& X,
                                    vb::Array<std::int32_t>& Y, vb::Array<std::int32_t>& Z, std::int32_t& N,
                                    vb::Array<std::int32_t>& XDLO, vb::Array<std::int32_t>& YDLO,
                                    vb::Array<std::int32_t>& ZDLO, std::int32_t& NDLO, std::int32_t& CLX,
                                    std::int32_t& CLY);

// Every record of a frame modification list ("ADDITIONS" or "DELETIONS")
// moves by (dx, dy, dz), its point string with it; row and panel are set
// only when one of them is above 0 and the record holds no chr(251).
void translate_mods(std::string& list, std::int32_t dx, std::int32_t dy, std::int32_t dz, std::int32_t row,
                    std::int32_t panel, const std::string& kind);

// False when the stick's STK_LEVEL or the level character of its record is
// above 249 (a deleted stick), or the stick is not in the tables.
bool VALID_STICK_(std::int32_t stick);

}   // namespace VBFRQUEN
