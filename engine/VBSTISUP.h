// Arcs, cuts and stops of sticks: the quick containment test.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBSTISUP {

// 0 when (x, y) lies outside the bounding box of points first..n (absolute
// x); 1 inside the box when those points hold no arc start and the frame is
// rectangular; -1 otherwise (a full test is needed).
void simple_check_within(std::int32_t x, std::int32_t y, std::int32_t z, const vb::Array<std::int32_t>& xs,
                         const vb::Array<std::int32_t>& ys, const vb::Array<std::int32_t>& zs, std::int32_t n,
                         std::int32_t first, std::int32_t& result);

// The live vertical sticks up to the level whose bounding boxes overlap the
// stick's.
std::int32_t count_verticals(std::int32_t stick, std::int32_t highestLevel);
// 1 when 0 or less, 2 for 1..100, 3 for 101..199, 4 for 200 and above.
std::int32_t DOOR_FUNCTION_FLAG(std::int32_t doorGroupOrId);

// The index map of part-table kind J (1..12): one character per column of a
// catalog group table after its function and item columns, its code the
// property field the column fills (0: none).  Map 11 is empty; 10 and 12 are
// map 1.  Any other J leaves map_ as it was.
void get_map(std::int32_t J, std::string& map_);

// Joins each stick of the side-1 list (3-character entries: 2-character id,
// end) with a stick of the side-2 list that runs in line with it across the
// deleted stick (same orientation, across it, same part, same band): the
// second is deleted, the first re-inserted through the gap, and both entries
// blanked (three chr(255)).
void MATCH_UP_STICKS(std::string& side1, std::string& side2, std::int32_t stick);

}   // namespace VBSTISUP
