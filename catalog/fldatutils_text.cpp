#include "catalog/fldatutils_text.h"

#include "catalog/FLDATUTILS.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS::text {

namespace {

// Position (0-based) of the k-th occurrence (k >= 1), scanning one character
// at a time; npos when there are fewer.
std::size_t findNth(std::string_view s, std::string_view d, long k)
{
    std::size_t pos = 0;
    for (long i = 0; i < k; ++i) {
        std::size_t hit = s.find(d, pos);
        if (hit == std::string_view::npos) return hit;
        if (i + 1 == k) return hit;
        pos = hit + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::string chr(int code) { return std::string(1, static_cast<char>(static_cast<unsigned char>(code))); }

std::string fieldOf(std::string_view list, long n, std::string_view delim)
{
    if (list.empty() || n == 0 || delim.empty()) return {};
    if (n < 0) n = 1;
    std::size_t end = findNth(list, delim, n);
    if (end == std::string_view::npos) return {};
    std::size_t start = 0;
    if (n > 1) start = findNth(list, delim, n - 1) + delim.size();
    std::size_t stop = end + delim.size() - 1;   // keeps all but the last delimiter character
    if (stop < start) return {};
    return std::string(list.substr(start, stop - start));
}

std::string delimitedField(std::string_view text, long n, std::string_view delim)
{
    if (text.empty() || delim.empty()) return {};
    if (countSubstring(text, delim) < n) return {};
    std::string t = vb::RTrim(text);
    if (n < 1) n = 1;
    if (n == 1) {
        std::size_t hit = t.find(delim);
        if (hit == std::string::npos) return {};
        return vb::RTrim(std::string_view(t).substr(0, hit));
    }
    std::size_t end = findNth(t, delim, n);
    if (end == std::string::npos) return {};
    std::size_t start = findNth(t, delim, n - 1) + delim.size();
    std::size_t stop = end + delim.size() - 1;
    if (stop < start) return {};
    return vb::RTrim(std::string_view(t).substr(start, stop - start));
}

void setField(const std::string& value, std::string& list, long n, std::string_view delim)
{
    if (n <= 0 || delim.empty() || (list.empty() && value.empty())) return;
    std::size_t d = findNth(list, delim, n);
    while (d == std::string::npos) {
        // One more delimiter right after the last one (at the start when none).
        std::size_t last = list.rfind(delim);
        std::size_t at = last == std::string::npos ? 0 : last + delim.size();
        list.insert(at, delim);
        d = findNth(list, delim, n);
    }
    std::size_t s = n == 1 ? 0 : findNth(list, delim, n - 1) + delim.size();
    std::size_t stop = d + delim.size() - 1;   // old field plus all but the last delimiter character
    list.replace(s, stop - s, value);
}

long countCharacter(std::string_view text, int code)
{
    if (code < 0 || text.empty()) return 0;
    long n = 0;
    for (char c : text)
        if (static_cast<unsigned char>(c) == code) ++n;
    return n;
}

long countSubstring(std::string_view text, std::string_view find)
{
    if (find.empty()) return 0;
    long n = 0;
    std::size_t pos = 0;
    while ((pos = text.find(find, pos)) != std::string_view::npos) {
        ++n;
        ++pos;
    }
    return n;
}

long wordIndex(std::string_view word, std::string_view list)
{
    std::string first = std::string(word) + "\\";
    if (list.substr(0, first.size()) == first) return 1;
    std::string inner = "\\" + first;
    std::size_t hit = list.find(inner);
    if (hit == std::string_view::npos) return 0;
    return 2 + countCharacter(list.substr(0, hit), '\\');
}

std::string cleanItemName(std::string_view name)
{
    std::string s;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 250) s += c;
    std::size_t b = s.find('\\');
    if (b != std::string::npos) s.resize(b);
    b = s.find('[');
    if (b != std::string::npos) s.resize(b);
    if (s.size() > 3 && s.compare(s.size() - 3, 3, "-NC") == 0) s.resize(s.size() - 3);
    return s;
}

std::string packed2(long value)
{
    if (value < 0 || value > 62749) vb::raise(vb::ErrInvalidCall);
    return chr(static_cast<int>(value / 250)) + chr(static_cast<int>(value % 250));
}

long unpacked2(std::string_view text)
{
    if (text.empty()) return 0;
    long hi = static_cast<unsigned char>(text[0]);
    long lo = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    return 250 * hi + lo;
}

NamedSection namedSection(std::string_view name, std::string_view record)
{
    NamedSection out;
    std::string key = std::string(name) + "\\";
    std::size_t at = record.find(key);
    if (at == std::string_view::npos) return out;
    std::size_t slash = at + name.size();
    std::size_t m = slash + 1;
    while (m < record.size() && static_cast<unsigned char>(record[m]) < 250) ++m;
    if (m >= record.size()) {
        out.text = "\\";
        return out;
    }
    out.marker = static_cast<unsigned char>(record[m]);
    std::string end = chr(255) + chr(out.marker - 1);
    std::size_t e = record.find(end, slash);
    if (e == std::string_view::npos) out.text = "\\";
    else out.text = std::string(record.substr(slash, e + 1 - slash));
    out.rows = countSubstring(out.text, chr(out.marker) + chr(255));
    return out;
}

std::string upperKeepMarks(std::string_view text)
{
    std::string s(text);
    return VBUPCASE(s);
}

double value(std::string_view text) { return vb::Val(text); }

}  // namespace FLDATUTILS::text
