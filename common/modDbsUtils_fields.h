// The trimmed field reader of modDbsUtils.
#pragma once

#include <cstdint>
#include <string>

namespace modDbsUtils {

// Field n of the text with a blank appended (so a blank-separated last word
// counts as terminated), leading and trailing blanks removed; the whole text,
// trimmed, when it holds fewer than n delimiters.  An n of 0 or below becomes
// 1 in the caller's variable; n is at most 20,000 (error 9 above).
std::string GetTrimmedField(const std::string& text, std::int32_t& n, const std::string& delimiter);

}   // namespace modDbsUtils
