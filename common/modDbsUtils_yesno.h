// The yes/no question window of modDbsUtils, as the general module uses it.
#pragma once

#include <cstdint>
#include <string>

namespace modDbsUtils {

// Asks the prompt under the caption in a window placed at left/top with the
// given size (twips); true when the user chose yes.  Until the window of its
// own is built, the question goes through the message-box seam (which does
// not place the box).
bool YesNoPrompt(std::string& prompt, std::string& caption, std::int16_t& left, std::int16_t& top, std::int16_t& width,
                 std::int16_t& height);

}   // namespace modDbsUtils
