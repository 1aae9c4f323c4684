// modDbsUtils: the trimmed field reader.
#include "common/modDbsUtils_fields.h"

#include "platform/vb/vb.h"

namespace modDbsUtils {

namespace {

std::string trimBlanks(std::string_view s)
{
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}   // namespace

std::string GetTrimmedField(const std::string& text, std::int32_t& n, const std::string& delimiter)
{
    if (n > 20000) vb::raise(vb::ErrSubscript, "GetTrimmedField: field number above 20,000");
    if (n <= 0) n = 1;
    if (delimiter.empty()) return {};
    // The text with its trailing blanks removed and one blank appended.
    std::string extended = text;
    const std::size_t end = extended.find_last_not_of(' ');
    extended.erase(end == std::string::npos ? 0 : end + 1);
    extended.push_back(' ');
    // Occurrences left to right, each search one character after the previous hit.
    std::size_t previous = std::string::npos, current = std::string::npos;
    std::int32_t found = 0;
    std::size_t from = 0;
    while (found < n) {
        const std::size_t p = extended.find(delimiter, from);
        if (p == std::string::npos) break;
        previous = current;
        current = p;
        ++found;
        from = p + 1;
    }
    if (found < n) return trimBlanks(text);
    if (n == 1) return trimBlanks(std::string_view(extended).substr(0, current));
    return trimBlanks(std::string_view(extended).substr(previous + 1, current - previous - 1));
}

}   // namespace modDbsUtils
