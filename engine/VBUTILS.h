// Frame geometry utilities: whether two sticks share an end corner.
#pragma once

#include <cstdint>
#include <string>

namespace VBUTILS {

// 1 when one of the four corner points of stick 1 (outline points 1, nspts,
// nspts + nr - 1 and n - nl + 2) lies less than 60 units from one of stick 2's
// in x and in y (x as absolute values); else 0.
std::int32_t HAS_MATCHING_ENDS(std::int32_t stick1, std::int32_t stick2);

// The free members beside the stick (live, at most at the level, -1 the
// frame's maximum stick level, overlapping it across the search): verticals
// left or right of it, horizontals below or above it, nearest first, as
// 2-character packed ids, up to the first one held in place on that axis.
// The limit is that member's facing side, else the frame's edge.
void find_all_verticals_left_of(std::int32_t stick, std::string& list, std::int32_t& xmin, std::int32_t level);
void find_all_verticals_right_of(std::int32_t stick, std::string& list, std::int32_t& xmax, std::int32_t level);
void find_all_horizontals_below(std::int32_t stick, std::string& list, std::int32_t& ymin, std::int32_t level);
void find_all_horizontals_above(std::int32_t stick, std::string& list, std::int32_t& ymax, std::int32_t level);

}   // namespace VBUTILS
