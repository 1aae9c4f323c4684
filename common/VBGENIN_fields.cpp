// Record-string fields, item and word numbers, counts and the name part.
#include "common/VBGENIN.h"

#include "platform/optlib/optlib.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstring>

namespace VBGENIN {

namespace {

// Positions (0-based) of the (n-1)-th and n-th delimiter, counting an
// occurrence at every position; false when the list holds fewer than n.
// One pass over the list up to the n-th delimiter.
bool locateField(std::string_view list, std::size_t n, std::string_view delimiter, std::int64_t& prev, std::int64_t& at)
{
    prev = -1;
    at = -1;
    if (delimiter.size() == 1) {
        const auto c = static_cast<unsigned char>(delimiter[0]);
        std::size_t from = 0;
        if (n >= 2) {
            const std::size_t p = optlib::nthByte(list, c, n - 1);
            if (p == 0) return false;
            prev = static_cast<std::int64_t>(p - 1);
            from = p;
        }
        const void* hit = std::memchr(list.data() + from, static_cast<int>(c), list.size() - from);
        if (hit == nullptr) return false;
        at = static_cast<const char*>(hit) - list.data();
        return true;
    }
    std::size_t count = 0;
    for (std::size_t p = list.find(delimiter); p != std::string_view::npos; p = list.find(delimiter, p + 1)) {
        if (++count == n) {
            at = static_cast<std::int64_t>(p);
            return true;
        }
        prev = static_cast<std::int64_t>(p);
    }
    return false;
}

// The text of field n once its delimiters are known.
std::string fieldText(std::string_view list, std::size_t n, std::size_t delimiterLength, std::int64_t prev,
                      std::int64_t at)
{
    const std::size_t first = n == 1 ? 0 : static_cast<std::size_t>(prev) + delimiterLength;
    const std::size_t end = static_cast<std::size_t>(at) + delimiterLength - 1;
    return std::string(list.substr(first, end - first));
}

}   // namespace

std::string FIELD_OF(std::string_view list, std::int32_t n, std::string_view delimiter)
{
    if (list.empty() || n == 0 || delimiter.empty()) return {};
    const std::size_t k = n < 0 ? 1 : static_cast<std::size_t>(n);
    std::int64_t prev = -1, at = -1;
    if (!locateField(list, k, delimiter, prev, at)) return {};
    return fieldText(list, k, delimiter.size(), prev, at);
}

void FIELD_OF_INTO(std::string_view list, std::int32_t n, std::string_view delimiter, std::string& field)
{
    field = FIELD_OF(list, n, delimiter);
}

std::string FIELD_OR_ALL(std::string_view list, std::int32_t n, std::string_view delimiter)
{
    if (n == 0 || list.empty() || delimiter.empty()) return std::string(list);
    const std::size_t k = n < 0 ? 1 : static_cast<std::size_t>(n);
    std::int64_t prev = -1, at = -1;
    if (!locateField(list, k, delimiter, prev, at)) return std::string(list);
    return fieldText(list, k, delimiter.size(), prev, at);
}

void SET_FIELD(std::string_view value, std::string& list, std::int32_t n, std::string_view delimiter)
{
    if (n == 0 || delimiter.empty() || (list.empty() && value.empty())) return;
    // The value or the delimiter may be a view into the list itself.
    const char* b = list.data();
    const char* e = b + list.size();
    auto inside = [&](std::string_view v) { return !v.empty() && v.data() >= b && v.data() < e; };
    if (inside(value) || inside(delimiter)) {
        const std::string v(value), d(delimiter);
        optlib::insertFieldInPlace(list, v, n, d);
        return;
    }
    // Below 100,000 characters the library routine does the edit; above it the
    // same steps run here.  Both are the one in-place edit.
    optlib::insertFieldInPlace(list, value, n, delimiter);
}

// ---- field cursor ---------------------------------------------------------------

FieldCursor::FieldCursor(std::string_view list, std::string_view delimiter) : m_list(list), m_delimiter(delimiter) {}

bool FieldCursor::advance()
{
    const std::size_t from = static_cast<std::size_t>(m_last + 1);
    if (from > m_list.size()) return false;
    std::size_t p;
    if (m_delimiter.size() == 1) {
        const void* hit =
            std::memchr(m_list.data() + from, static_cast<unsigned char>(m_delimiter[0]), m_list.size() - from);
        if (hit == nullptr) return false;
        p = static_cast<std::size_t>(static_cast<const char*>(hit) - m_list.data());
    } else {
        p = m_list.find(m_delimiter, from);
        if (p == std::string_view::npos) return false;
    }
    m_prev = m_last;
    m_last = static_cast<std::int64_t>(p);
    ++m_count;
    return true;
}

std::string FieldCursor::field(std::int32_t n)
{
    if (m_list.empty() || n == 0 || m_delimiter.empty()) return {};
    if (n < 0) n = 1;
    if (m_count > n) {   // going back: start again
        m_count = 0;
        m_last = m_prev = -1;
    }
    while (m_count < n) {
        if (!advance()) return {};
    }
    return fieldText(m_list, static_cast<std::size_t>(n), m_delimiter.size(), m_prev, m_last);
}

// ---- numbers of items and words -------------------------------------------------

std::int32_t ITEM_NUMBER_AT(std::string_view text, std::int32_t position, std::string_view delimiters)
{
    if (position <= 0) return 1;
    bool inSet[256] = {};
    for (char c : delimiters) inSet[static_cast<unsigned char>(c)] = true;
    const std::size_t prefix = std::min<std::size_t>(static_cast<std::size_t>(position), text.size());
    std::int64_t others = 0;   // characters of the prefix not in the set
    for (std::size_t i = 0; i < prefix; ++i) others += inSet[static_cast<unsigned char>(text[i])] ? 0 : 1;
    return static_cast<std::int32_t>(1 + static_cast<std::int64_t>(position) - others);
}

std::int32_t ITEM_NUMBER_OF(std::string_view list, std::string_view key, std::string_view suffix)
{
    if (key.empty() || list.empty()) return 0;
    const char delimiter = list.back();
    std::string sequence;
    sequence.reserve(1 + key.size() + suffix.size());
    sequence.push_back(delimiter);
    sequence.append(key);
    sequence.append(suffix);
    const std::size_t p = list.find(sequence);
    if (p != std::string_view::npos) {
        // Delimiters among the first p + 1 characters (the one at p included).
        const auto count = std::count(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(p) + 1, delimiter);
        return static_cast<std::int32_t>(std::max<std::ptrdiff_t>(0, 1 + count));
    }
    std::string head(key);
    head.append(suffix);
    const std::size_t width = key.size() + 1;
    if (list.substr(0, width) == std::string_view(head).substr(0, width)) return -1;
    return 0;
}

std::int32_t WORD_INDEX(std::string_view word, std::string_view list)
{
    std::string entry(word);
    entry.push_back('\\');
    if (list.substr(0, entry.size()) == entry) return 1;
    const std::string enclosed = "\\" + entry;
    const std::size_t p = list.find(enclosed);
    if (p == std::string_view::npos) return 0;
    const auto before = std::count(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(p), '\\');
    return static_cast<std::int32_t>(2 + before);
}

std::int32_t COUNT_CHARACTER(std::string_view text, std::int32_t code)
{
    if (code < 0 || code > 255 || text.empty()) return 0;
    return static_cast<std::int32_t>(optlib::countByte(text, static_cast<unsigned char>(code)));
}

std::int32_t COUNT_SUBSTRING(std::string_view text, std::string_view find)
{
    if (find.empty()) return 0;
    if (find.size() == 1) return COUNT_CHARACTER(text, static_cast<unsigned char>(find[0]));
    std::int32_t count = 0;
    for (std::size_t p = text.find(find); p != std::string_view::npos; p = text.find(find, p + 1)) ++count;
    return count;
}

std::string NAME_PART(std::string_view text)
{
    const char stops[] = {static_cast<char>(247), '\0', '[', '\\'};
    const std::size_t p = text.find_first_of(std::string_view(stops, sizeof stops));
    std::string name(text.substr(0, p));
    if (name.find("NO RECORDS") != std::string::npos) return "NULL";
    return name;
}

std::string UPPER_CASE_KEEP_MARKS(std::string_view text)
{
    std::string s = vb::UCase(text);
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 218 && u <= 222)
            c = static_cast<char>(u + 32);
        else if (u == 159)
            c = static_cast<char>(255);
    }
    return s;
}

}   // namespace VBGENIN
