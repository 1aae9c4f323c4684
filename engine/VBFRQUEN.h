// Part generators and quantity codes: the glazed openings of the frame.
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

}   // namespace VBFRQUEN
