// The boundary search of keyed sections.
#pragma once

#include <cstdint>
#include <string_view>

namespace VBDABASU {

// End position (from 1) of the value that begins after position start: the
// first character after start whose code lies from 250 to code(marker) - 1
// (only chr(249) for the marker chr(250)), or defaultEnd when none comes
// first; the record's length + 1 for an empty marker or chr(0).
std::int32_t FIND_VALUE_END(std::int32_t start, std::string_view marker, std::int32_t defaultEnd,
                            std::string_view record);

}   // namespace VBDABASU
