// Frame-to-parts conversion: the code lists of the vertical and horizontal
// member functions.
#pragma once

#include <cstdint>
#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBFRMUTL {

// 5-character entries: 3-character function code, chr(0) (frame member) or
// chr(100) (door member), chr(255).
inline std::string VerticalFunctionCodes;
inline std::string HorizontalFunctionCodes;

// Builds both lists from the named codes.
void VBFRMUTL_POST_PROLOGUE();
// The rectangular glass block of a glazing outline of `count` points: the
// box of the outline (absolute x).  The trim is accepted for the shaped-glass
// rules that block a shape to a rectangle.
void BLOCK_THE_GLAZING(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t count,
                       std::int32_t trim, std::int32_t& width, std::int32_t& height);

// Empties both lists.
void prologue_VBFRMUTL();

// With a name, that frame becomes the current frame; then the frame property
// string is encoded from the frame state and the whole state stored as a
// version of the frame: counter -1 the next one, 0 version 0 alone (earlier
// versions dropped), n > 0 version n.  The reconfigured flag goes with it.
void PUT_FRAME(std::int32_t versionCounter, std::int32_t reconfiguredFlag, const std::string& frameName);

}   // namespace VBFRMUTL
