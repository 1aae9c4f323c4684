// The door model: what frame generation needs of it so far.
#pragma once

#include <cstdint>

namespace VBDOORS {

// Prepares an empty frame for generation: empties the stick records and the
// frame's joint, butt, opening and fixed-size lists; a frame narrower
// (lower) than the largest framing width times its panels (rows) gets one
// panel (row), written back; sizes the stick tables for the sticks the grid
// needs (never fewer than they hold); a rectangular frame has 4 perimeter
// points; FrameMaxX = x offset + width (less the right-jamb channel
// allowance unless noReceptors), FrameMaxY = y offset + height; writes a
// first property string; sizes the per-panel tables and gives every panel
// the row count.  Width, height, shape and offsets are not changed.
void INITIALIZE_frame(std::int32_t& panels, std::int32_t& rows, std::int32_t width, std::int32_t height,
                      std::int32_t shape, std::int32_t noReceptors, std::int32_t yOffset, std::int32_t xOffset);

}   // namespace VBDOORS
