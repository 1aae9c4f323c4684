// Part generators and quantity codes: the glazed openings of the frame and
// the relation upkeep that the frame support's dominance decision calls.
#pragma once

#include <cstdint>
#include <string>

namespace VBFRQUEN {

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

// False when the stick's STK_LEVEL or the level character of its record is
// above 249 (a deleted stick), or the stick is not in the tables.
bool VALID_STICK_(std::int32_t stick);

}   // namespace VBFRQUEN
