// Shaped sticks: the length and framing width of a stick from its outline,
// the record of a shaped stick, and the two-point linear map.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBSHPSTK {

// The length of the stick whose outline the vectors hold (n points, nspts a
// side), measured along side 1 from point 1 to point nspts, arcs (a negative
// x marks an arc's first point) along the arc.
void COMPUTE_LENGTH(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t n,
                    std::int32_t nspts, std::int32_t nl, std::int32_t nr, double& length);

// The framing width of a stick measured from its outline (n points, nl and nr
// at the ends): across x when side 1 starts vertical, across y when it starts
// horizontal, otherwise along the perpendicular to side 1 at its start (an
// arc start) or at the middle of its first segment, between the two long
// sides.
void MEASURE_FRAMING_WIDTH(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
                           const vb::Array<std::int32_t>& z, std::int32_t n, std::int32_t nl, std::int32_t nr,
                           std::int32_t& width);

// The linear map (x, y) -> (tx1 x + ty1 y, tx2 x + ty2 y) through the origin
// that takes (|x1|, y1) to (nx1, ny1) and (|x2|, y2) to (nx2, ny2); ty1 = 0
// and ty2 = 1 when the two points lie on one line through the origin.
void GENERATE_TRANSFORM(double nx1, double ny1, double nx2, double ny2, double x1, double y1, double x2, double y2,
                        double& tx1, double& ty1, double& tx2, double& ty2);

// The record of shaped stick `stick` from the point string through
// SHAPED_STICK_DIRECTORY; "" when the stick has none.
void FETCH_STICK(const std::string& points, std::string& record, std::int32_t stick);

// Exchanges the stick's attributes that depend on its ends (end counts,
// butts with their points, fixed lengths, extensions, end points, splices)
// when endsExchanged is set, and those that depend on its sides (butts 1 and
// 2 of each end with their points, perimeter side and side code) when
// sidesExchanged is set.
void RESET_DEPENDENT_VALUES(std::int32_t stick, std::int32_t endsExchanged, std::int32_t sidesExchanged);

}   // namespace VBSHPSTK
