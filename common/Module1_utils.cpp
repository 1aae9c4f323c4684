#include "common/Module1_utils.h"

#include "common/VBSTRING_search.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace Module1 {

void AppendText(std::string& variable, const std::string& addition)
{
    variable += addition;
}

std::string GetNthField(std::string& text, std::int32_t& n, const std::string& delimiter)
{
    text = vb::RTrim(text);
    if (n < 1) n = 1;
    if (delimiter.empty()) return {};
    const char d = delimiter[0];
    std::size_t from = 0;   // start of the field being read
    for (std::int32_t i = 1;; ++i) {
        std::size_t hit = text.find(d, from);
        if (hit == std::string::npos) return {};
        if (i == n) return vb::RTrim(std::string_view(text).substr(from, hit - from));
        from = hit + 1;
    }
}

std::int32_t CountOccurrences(std::string& text, const std::string& find)
{
    text = vb::RTrim(text);
    if (find.empty()) return 0;
    std::int32_t count = 0;
    for (std::size_t p = text.find(find); p != std::string::npos; p = text.find(find, p + 1)) ++count;
    return count;
}

std::int32_t FindAligned(const std::string& text, const std::string& find, std::int32_t start, std::int32_t limit,
                         std::int32_t width)
{
    if (find.empty() || text.empty()) return 0;
    if (width == -1) {
        std::size_t p = text.rfind(find);
        return p == std::string::npos ? 0 : static_cast<std::int32_t>(p + 1);
    }
    if (start < 1) start = 1;
    if (width == 0 || width == 1) {
        std::size_t p = text.find(find, static_cast<std::size_t>(start - 1));
        return p == std::string::npos ? 0 : static_cast<std::int32_t>(p + 1);
    }
    if (width >= 2) {
        for (std::size_t from = static_cast<std::size_t>(start - 1);;) {
            std::size_t p = text.find(find, from);
            if (p == std::string::npos) return 0;
            std::int64_t pos = static_cast<std::int64_t>(p) + 1;
            if (limit > 0 && pos > limit) return 0;
            if (pos % width == 0) return static_cast<std::int32_t>(pos);
            from = p + 1;
        }
    }
    // Backward: occurrences beginning at or before start, stepping back past
    // those whose position is not a multiple of the width.
    const std::int64_t w = -static_cast<std::int64_t>(width);
    std::int64_t last = std::min<std::int64_t>(start, static_cast<std::int64_t>(text.size())) - 1;
    while (last >= 0) {
        std::size_t p = text.rfind(find, static_cast<std::size_t>(last));
        if (p == std::string::npos) return 0;
        std::int64_t pos = static_cast<std::int64_t>(p) + 1;
        if (limit > 0 && pos > limit) return 0;
        if (pos % w == 0) return static_cast<std::int32_t>(pos);
        last = static_cast<std::int64_t>(p) - 1;
    }
    return 0;
}

std::string CleanItemName(std::string& text)
{
    std::string s = VBSTRING::STRING_SUBTRACT(text, VBSTRING::CODES_TO_TEXT({250, 251, 252, 253, 254, 255}));
    std::size_t slash = s.find('\\');
    if (slash != std::string::npos) {
        s.erase(slash);
        std::size_t bracket = s.find('[');
        if (bracket != std::string::npos) s.erase(bracket);
    }
    if (s.size() > 3 && s.compare(s.size() - 3, 3, "-NC") == 0) s.erase(s.size() - 3);
    text = s;
    return s;
}

void DumpCharCodes(const std::string&, std::int32_t, std::int32_t) {}

void PrintInChunks(const std::string&, std::int32_t, std::int32_t) {}

}   // namespace Module1
