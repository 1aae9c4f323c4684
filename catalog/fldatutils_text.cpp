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

double strictValue(std::string_view text)
{
    std::string t = vb::Trim(text);
    if (t.empty()) vb::raise(vb::ErrTypeMismatch);
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else if ((c == 'E' || c == 'e') && digits) {
            std::size_t j = i + 1;
            if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
            if (j >= t.size()) vb::raise(vb::ErrTypeMismatch);
            for (; j < t.size(); ++j)
                if (t[j] < '0' || t[j] > '9') vb::raise(vb::ErrTypeMismatch);
            break;
        } else vb::raise(vb::ErrTypeMismatch);
    }
    if (!digits) vb::raise(vb::ErrTypeMismatch);
    return vb::Val(t);
}

namespace {

// Recursive reader of length texts.
class LengthReader {
public:
    explicit LengthReader(std::string t) : m_t(std::move(t)) {}
    double read()
    {
        double v = expr();
        return v;
    }

private:
    std::string m_t;
    std::size_t m_i = 0;

    char peek()
    {
        while (m_i < m_t.size() && m_t[m_i] == ' ') ++m_i;
        return m_i < m_t.size() ? m_t[m_i] : '\0';
    }
    static bool digit(char c) { return (c >= '0' && c <= '9') || c == '.'; }
    double number()
    {
        std::string n;
        while (m_i < m_t.size() && (digit(m_t[m_i]) || m_t[m_i] == ',')) {
            if (m_t[m_i] != ',') n += m_t[m_i];
            ++m_i;
        }
        return vb::Val(n);
    }
    // A number, or a mixed number "6 1/2".
    double mixed()
    {
        double v = number();
        std::size_t save = m_i;
        if (m_i < m_t.size() && m_t[m_i] == ' ') {
            char c = peek();
            if (digit(c)) {
                std::size_t start = m_i;
                double num = number();
                if (peek() == '/') {
                    ++m_i;
                    if (digit(peek())) {
                        double den = number();
                        if (den != 0) return v + num / den;
                        return v + num;
                    }
                }
                m_i = start;
                return v + mixedRest();
            }
        }
        m_i = save;
        return v;
    }
    double mixedRest() { return mixed(); }
    double factor()
    {
        char c = peek();
        if (c == '-') {
            ++m_i;
            return -factor();
        }
        if (c == '+') {
            ++m_i;
            return factor();
        }
        if (c == '(') {
            ++m_i;
            double v = expr();
            if (peek() == ')') ++m_i;
            return v;
        }
        if (digit(c)) return mixed();
        return 0;
    }
    double term()
    {
        double v = factor();
        for (;;) {
            char c = peek();
            if (c == '*') {
                ++m_i;
                v *= factor();
            } else if (c == '/') {
                ++m_i;
                double d = factor();
                if (d != 0) v /= d;
            } else if (c == '\'') {
                ++m_i;   // feet, then the inches that follow
                v *= 12;
                if (digit(peek())) v += term();
            } else if (c == '"') {
                ++m_i;
            } else {
                return v;
            }
        }
    }
    double expr()
    {
        double v = term();
        for (;;) {
            char c = peek();
            if (c == '+') {
                ++m_i;
                v += term();
            } else if (c == '-') {
                ++m_i;
                v -= term();
            } else {
                return v;
            }
        }
    }
};

}  // namespace

double dimensionValue(std::string_view text)
{
    std::string t;
    for (char c : text)
        if (static_cast<unsigned char>(c) != 255) t += c;
    t = vb::UCase(t);
    const std::pair<const char*, const char*> words[] = {
        {"FEET", "'"}, {"FOOT", "'"}, {"FT", "'"}, {"INCHES", "\""}, {"INCH", "\""}};
    for (auto [w, mark] : words) {
        std::size_t at;
        while ((at = t.find(w)) != std::string::npos) {
            std::size_t from = at;
            while (from > 0 && t[from - 1] == ' ') --from;
            t.replace(from, at + std::string(w).size() - from, mark);
        }
    }
    // Only the first of "W X H" / "W BY H" counts; letters end the text.
    std::size_t stop = t.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (stop != std::string::npos) t.resize(stop);
    return LengthReader(vb::Trim(t)).read();
}

std::string numberText(double v) { return vb::CStr(v); }

}  // namespace FLDATUTILS::text
