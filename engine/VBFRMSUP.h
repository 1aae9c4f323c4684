// Frame sizing and stick positioning: cutting a point list along a line.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>

namespace VBFRMSUP {

// Cuts the closed point list (x, y, z, n points) along the line through
// (x1, y1) and (x2, y2) into the piece left of the line (looking from point 1
// to point 2) and the piece right of it.  Each piece keeps the list's points
// on its side and the crossings of the line, arc marks dropped (arcs are cut
// as their chords); slots 98 and 99 of its x and y lists hold its smallest
// and largest |x| and y.  A piece that does not exist, or is narrower than 30
// units in x or in y, has 0 points; a piece that exists has two-point ends.
void cut_a_stick_at(std::int32_t x1, std::int32_t y1, std::int32_t z1, std::int32_t x2, std::int32_t y2,
                    std::int32_t z2, const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
                    const vb::Array<std::int32_t>& z, std::int32_t n, std::int32_t nl, std::int32_t nr,
                    vb::Array<std::int32_t>& lx, vb::Array<std::int32_t>& ly, vb::Array<std::int32_t>& lz,
                    std::int32_t& ln, std::int32_t& lnl, std::int32_t& lnr, vb::Array<std::int32_t>& rx,
                    vb::Array<std::int32_t>& ry, vb::Array<std::int32_t>& rz, std::int32_t& rn, std::int32_t& rnl,
                    std::int32_t& rnr);

}   // namespace VBFRMSUP
