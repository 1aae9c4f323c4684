#include "common/VBSTRING_search.h"

#include "platform/optlib/optlib.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace VBSTRING {

namespace {

// Work texts of the module; filled at start-up, never read for results.
std::array<std::string, 4> g_workTexts;

}   // namespace

std::int32_t FIND_EQ(const std::string& text, const std::string& key, std::int32_t start, std::int32_t span,
                     std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_EQ(text, key, start, span, step, n);
}

std::int32_t FIND_NTH(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                      std::int32_t step, std::int32_t n)
{
    if (key.empty() || text.empty() || n < 1) return 0;
    if (start < 1) start = 1;
    if (span < 1) span = static_cast<std::int32_t>(text.size());
    return FIND_EQ(text, key, start, span, step, n);
}

std::int32_t FIND_NE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n)
{
    // Only -1 means "to the end" here; other spans below 1 give nothing.
    if (span == 0 || span < -1) return 0;
    return optlib::findNthDifferent(text, start, span, key, step, n);
}

std::int32_t FIND_GT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_GT(text, start, span, key, step, n);
}

std::int32_t FIND_GE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_GE(text, start, span, key, step, n);
}

std::int32_t FIND_LE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                     std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_LE(text, start, span, key, step, n);
}

std::int32_t FIND_MAX_GT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_MAX_GT(text, start, span, key, step, n);
}

std::int32_t FIND_MIN_GT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_MIN_GT(text, start, span, key, step, n);
}

std::int32_t FIND_MAX_LT(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_MAX_LT(text, start, span, key, step, n);
}

std::int32_t FIND_MIN_GE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_MIN_GE(text, start, span, key, step, n);
}

std::int32_t FIND_MAX_LE(const std::string& text, std::int32_t start, std::int32_t span, const std::string& key,
                         std::int32_t step, std::int32_t n)
{
    return optlib::C_FIND_MAX_LE(text, start, span, key, step, n);
}

std::int32_t COMPARE_PACKED(const std::string& a, const std::string& b)
{
    if (a.size() > b.size()) return 1;
    if (a.size() < b.size()) return -1;
    int c = a.empty() ? 0 : std::memcmp(a.data(), b.data(), a.size());
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

namespace {

// Position of the first occurrence of find at or after start (start >= 1).
std::int32_t firstFrom(const std::string& text, const std::string& find, std::int64_t start)
{
    if (start > static_cast<std::int64_t>(text.size())) return 0;
    std::size_t p = text.find(find, static_cast<std::size_t>(start - 1));
    return p == std::string::npos ? 0 : static_cast<std::int32_t>(p + 1);
}

// Position of the last occurrence lying wholly in the first `limit` characters
// (-1: the whole text).
std::int32_t lastWithin(const std::string& text, const std::string& find, std::int32_t limit)
{
    if (limit == -1) limit = static_cast<std::int32_t>(text.size());
    if (limit < 1 || static_cast<std::size_t>(limit) > text.size()) return 0;
    if (find.size() > static_cast<std::size_t>(limit)) return 0;
    std::size_t p = text.rfind(find, static_cast<std::size_t>(limit) - find.size());
    return p == std::string::npos ? 0 : static_cast<std::int32_t>(p + 1);
}

// The window text (windowStart, windowLength), cut at the end of the text.
std::string windowText(const std::string& text, std::int32_t windowStart, std::int32_t windowLength)
{
    std::int64_t ws = windowStart < 1 ? 1 : windowStart;
    if (windowLength < 1 || ws > static_cast<std::int64_t>(text.size())) return {};
    return text.substr(static_cast<std::size_t>(ws - 1), static_cast<std::size_t>(windowLength));
}

// Resolves the window arguments shared by both searches; true when a window is used.
bool resolveWindow(const std::string& text, std::int32_t& windowStart, std::int32_t& windowLength)
{
    if (windowStart == -1 && windowLength > 0) windowStart = 1;
    if (windowStart == -1) return false;
    if (windowLength == -1)
        windowLength = static_cast<std::int32_t>(static_cast<std::int64_t>(text.size()) - windowStart + 1);
    return true;
}

}   // namespace

std::int32_t INSTR_WINDOW(const std::string& text, const std::string& find, std::int32_t& start,
                          std::int32_t& windowStart, std::int32_t& windowLength)
{
    if (find.empty()) return 0;
    if (!resolveWindow(text, windowStart, windowLength)) {
        if (start < 1) start = 1;
        return firstFrom(text, find, start);
    }
    return firstFrom(windowText(text, windowStart, windowLength), find, start < 1 ? 1 : start);
}

std::int32_t INSTR_REV_WINDOW(const std::string& text, const std::string& find, std::int32_t& start,
                              std::int32_t& windowStart, std::int32_t& windowLength)
{
    if (find.empty()) return 0;
    if (!resolveWindow(text, windowStart, windowLength)) return lastWithin(text, find, start);
    return lastWithin(windowText(text, windowStart, windowLength), find, start);
}

std::string REPEAT_TEXT(const std::string& text, std::int32_t count)
{
    if (count < 1 || text.empty()) return {};
    if (text.size() == 1) return std::string(static_cast<std::size_t>(count), text[0]);
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) out += text;
    return out;
}

std::string STRING_SUBTRACT(const std::string& text, const std::string& set)
{
    return optlib::C_STRING_SUBTRACT(text, set);
}

std::string CODES_TO_TEXT(std::initializer_list<int> codes)
{
    std::string out;
    out.reserve(codes.size());
    for (int c : codes) out += vb::Chr(c);
    return out;
}

std::string LEFT_PART(const std::string& text, std::int32_t n)
{
    if (n < 1) return {};
    return text.substr(0, static_cast<std::size_t>(n));
}

std::string RIGHT_PART(const std::string& text, std::int32_t n)
{
    if (n < 1) return {};
    if (static_cast<std::size_t>(n) >= text.size()) return text;
    return text.substr(text.size() - static_cast<std::size_t>(n));
}

std::int32_t FIRST_CODE(const std::string& text)
{
    return text.empty() ? -1 : static_cast<unsigned char>(text[0]);
}

namespace {

// Overwrites text from position start (>= 1) with at most rangeLength
// characters of replacement; never changes the text's length.
void overwrite(std::string& text, std::int64_t start, std::int64_t rangeLength, const std::string& replacement)
{
    std::int64_t room = static_cast<std::int64_t>(text.size()) - start + 1;
    std::int64_t n = std::min({rangeLength, static_cast<std::int64_t>(replacement.size()), room});
    if (n <= 0) return;
    text.replace(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(n), replacement, 0,
                 static_cast<std::size_t>(n));
}

std::string rangeText(const std::string& text, std::int64_t start, std::int64_t length)
{
    if (length <= 0 || start > static_cast<std::int64_t>(text.size())) return {};
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

}   // namespace

void SWAP_RANGES(std::string& text1, std::int32_t start1, std::int32_t end1, std::string& text2, std::int32_t start2,
                 std::int32_t end2)
{
    std::int64_t s1 = start1 < 1 ? 1 : start1;
    std::int64_t e1 = end1 < s1 ? static_cast<std::int64_t>(text1.size()) : end1;
    std::int64_t s2 = start2 < 1 ? 1 : start2;
    std::int64_t e2 = end2 < s2 ? static_cast<std::int64_t>(text2.size()) : end2;
    const std::string kept = rangeText(text1, s1, e1 - s1 + 1);
    const std::string second = rangeText(text2, s2, e2 - s2 + 1);
    overwrite(text1, s1, e1 - s1 + 1, second);
    overwrite(text2, s2, e2 - s2 + 1, kept);
}

void REPLACE_RANGE(std::string& text, std::int32_t start, std::int32_t count, const std::string& insertion)
{
    const std::int64_t L = static_cast<std::int64_t>(text.size());
    std::int64_t m = static_cast<std::int64_t>(start) + count;
    if (m < 1) m = 1;
    const std::string tail = m <= L ? text.substr(static_cast<std::size_t>(m - 1)) : std::string();
    if (start >= 2) {
        std::string head = text.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(start - 1, L)));
        text = head + insertion + tail;
    } else {
        // From the first position the text never grows.
        std::string joined = insertion + tail;
        joined.resize(std::min<std::size_t>(joined.size(), static_cast<std::size_t>(L)));
        text = joined;
    }
}

void prologue_VBSTRING()
{
    static const std::size_t lengths[] = {11, 64, 128, 256};
    for (std::size_t i = 0; i < g_workTexts.size(); ++i) g_workTexts[i].assign(lengths[i], '\0');
}

}   // namespace VBSTRING
