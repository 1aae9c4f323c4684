// Frame geometry utilities: whether two sticks share an end corner.
#pragma once

#include <cstdint>

namespace VBUTILS {

// 1 when one of the four corner points of stick 1 (outline points 1, nspts,
// nspts + nr - 1 and n - nl + 2) lies less than 60 units from one of stick 2's
// in x and in y (x as absolute values); else 0.
std::int32_t HAS_MATCHING_ENDS(std::int32_t stick1, std::int32_t stick2);

}   // namespace VBUTILS
