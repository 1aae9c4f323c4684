// Part generators and quantity codes: the relation upkeep that the frame
// support's dominance decision calls.
#pragma once

#include <cstdint>

namespace VBFRQUEN {

// When the relative stick already follows a third stick c (neither 0 nor the
// dominant stick): if no other stick follows c, that older link is reversed
// (c becomes relative to the relative stick at the negated offsets, the
// relative stick's own link is cleared) and the result is 0; if further
// sticks follow c nothing changes and the result is 1.  Otherwise 0.
std::int32_t redundant_assignment(std::int32_t dominant, std::int32_t relative);

}   // namespace VBFRQUEN
