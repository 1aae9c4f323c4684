// Frame sizing and stick positioning: cutting a point list along a line, the
// reset of a stick's piece after a cut or copy, and the even re-spacing of
// free members.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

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

// Gives newStick the attributes and butt-list entries of the stick for the
// piece kind (position 1: newStick has a new right end and keeps the left
// one; 3: a new left end; 2: both ends new), its panel and row; clears the
// butts, splice, extension and fixed length of each new end and STK_LENGTH;
// clears each fixed location more than 100 units outside the new end points
// (ixl..ixr, iyl..iyr).  With stick = newStick it resets one stick after it
// was cut back.
void SET_STICK_INDEXS(std::int32_t stick, std::int32_t newStick, std::int32_t panel, std::int32_t row, std::int32_t ixl,
                      std::int32_t iyl, std::int32_t ixr, std::int32_t iyr, std::int32_t position);

// Re-spacing of listed free members (2-character packed ids) inside a range
// (STK_TRANSLATE): when the outermost one overruns the end of the range
// (comes within one inch of it) they are placed at one pitch, (range - their
// framing widths) / (n + 1).  The verticals of STACK_STICKS_LEFT are stacked
// from the left of xmin..xmax (at least one inch apart, starting no lower
// than one inch + MaxComboFaceWidth), those of STACK_STICKS_right from the
// right; the horizontals of STACK_STICKS_below from the bottom of ymin..ymax,
// those of STACK_STICKS_above from the top.
void STACK_STICKS_LEFT(std::int32_t xmin, std::int32_t xmax, std::string& list);
void STACK_STICKS_right(std::int32_t xmin, std::int32_t xmax, const std::string& list);
void STACK_STICKS_above(std::int32_t ymin, std::int32_t ymax, const std::string& list);
void STACK_STICKS_below(std::int32_t ymin, std::int32_t ymax, const std::string& list);

// Appends the property part of one catalog group row (fields ended by
// chr(250): function, item, then the columns) to TABLE_, after the entry key
// that the caller wrote: the columns go to the property fields that map_
// names (VBSTISUP::get_map), as decimal text; for kinds 1, 10 and 12 the
// catalog-function and unit words become their numbers in the word lists.
// Finish, location, pockets, joint rule and penetration above 100 are taken
// as model units and divided by ModelUnitsPerInch; words and zeros are not
// stored.  The record ends after its last non-empty field (a record without
// values is chr(250)), then chr(255).
void store_table_information(const std::string& C_, std::int32_t J, std::string& TABLE_, const std::string& map_);

}   // namespace VBFRMSUP
