// Boundary search of keyed sections.
#include "common/VBDABASU.h"

#include <algorithm>

namespace VBDABASU {

std::int32_t FIND_VALUE_END(std::int32_t start, std::string_view marker, std::int32_t defaultEnd,
                            std::string_view record)
{
    const auto length = static_cast<std::int32_t>(record.size());
    const int c = marker.empty() ? 0 : static_cast<unsigned char>(marker[0]);
    if (c < 1) return length + 1;
    // The end characters: codes c-1 down to 250 (only c-1 when c <= 250).
    const int low = c <= 250 ? c - 1 : 250;
    const int high = c - 1;
    std::int32_t result = defaultEnd;
    // One pass: the first end character after start decides.
    const std::size_t from = start < 0 ? 0 : static_cast<std::size_t>(start);
    for (std::size_t i = from; i < record.size(); ++i) {
        const int k = static_cast<unsigned char>(record[i]);
        if (k >= low && k <= high) {
            result = std::min(result, static_cast<std::int32_t>(i + 1));
            break;
        }
    }
    return result == 0 ? length + 1 : result;
}

}   // namespace VBDABASU
