// Shaped sticks: the length of a stick along its outline.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>

namespace VBSHPSTK {

// The length of the stick whose outline the vectors hold (n points, nspts a
// side), measured along side 1 from point 1 to point nspts, arcs (a negative
// x marks an arc's first point) along the arc.
void COMPUTE_LENGTH(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t n,
                    std::int32_t nspts, std::int32_t nl, std::int32_t nr, double& length);

}   // namespace VBSHPSTK
