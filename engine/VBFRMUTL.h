// Frame-to-parts conversion: the code lists of the vertical and horizontal
// member functions.
#pragma once

#include <cstdint>
#include <string>

namespace VBFRMUTL {

// 5-character entries: 3-character function code, chr(0) (frame member) or
// chr(100) (door member), chr(255).
inline std::string VerticalFunctionCodes;
inline std::string HorizontalFunctionCodes;

// Builds both lists from the named codes.
void VBFRMUTL_POST_PROLOGUE();
// Empties both lists.
void prologue_VBFRMUTL();

// With a name, that frame becomes the current frame; then the frame property
// string is encoded from the frame state and the whole state stored as the
// frame's newest version.
void PUT_FRAME(std::int32_t versionCounter, std::int32_t reconfiguredFlag, const std::string& frameName);

}  // namespace VBFRMUTL
