#include "platform/vb/vb.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace vb {

// ---- errors --------------------------------------------------------------------

std::string errorText(int number)
{
    switch (number) {
    case 3:
        return "Return without GoSub";
    case 5:
        return "Invalid procedure call or argument";
    case 6:
        return "Overflow";
    case 7:
        return "Out of memory";
    case 9:
        return "Subscript out of range";
    case 10:
        return "This array is fixed or temporarily locked";
    case 11:
        return "Division by zero";
    case 13:
        return "Type mismatch";
    case 14:
        return "Out of string space";
    case 16:
        return "Expression too complex";
    case 17:
        return "Can't perform requested operation";
    case 18:
        return "User interrupt occurred";
    case 20:
        return "Resume without error";
    case 28:
        return "Out of stack space";
    case 35:
        return "Sub or Function not defined";
    case 48:
        return "Error in loading DLL";
    case 49:
        return "Bad DLL calling convention";
    case 51:
        return "Internal error";
    case 52:
        return "Bad file name or number";
    case 53:
        return "File not found";
    case 54:
        return "Bad file mode";
    case 55:
        return "File already open";
    case 57:
        return "Device I/O error";
    case 58:
        return "File already exists";
    case 61:
        return "Disk full";
    case 62:
        return "Input past end of file";
    case 63:
        return "Bad record number";
    case 67:
        return "Too many files";
    case 68:
        return "Device unavailable";
    case 70:
        return "Permission denied";
    case 71:
        return "Disk not ready";
    case 74:
        return "Can't rename with different drive";
    case 75:
        return "Path/File access error";
    case 76:
        return "Path not found";
    case 91:
        return "Object variable or With block variable not set";
    case 92:
        return "For loop not initialized";
    case 93:
        return "Invalid pattern string";
    case 94:
        return "Invalid use of Null";
    case 380:
        return "Invalid property value";
    case 424:
        return "Object required";
    case 429:
        return "ActiveX component can't create object";
    case 438:
        return "Object doesn't support this property or method";
    default:
        return "Application-defined or object-defined error";
    }
}

static std::string describe(int number, std::string description)
{
    return description.empty() ? errorText(number) : description;
}

Error::Error(int number, std::string description, std::string source)
    : std::runtime_error(describe(number, description)),
      m_number(number),
      m_description(describe(number, std::move(description))),
      m_source(std::move(source))
{
}

void raise(int number, std::string description, std::string source)
{
    throw Error(number, std::move(description), std::move(source));
}

// ---- Windows-1252 ----------------------------------------------------------------

namespace {
// Unicode of bytes 0x80..0x9F; the five undefined bytes map to the C1 control
// of the same value so that every byte round-trips.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F) return kHigh[c - 0x80];
    return c;
}

int fromUnicode(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[static_cast<std::size_t>(i)] == u) return 0x80 + i;
    return -1;
}
}   // namespace

QString toQString(std::string_view s)
{
    QString out;
    out.reserve(static_cast<qsizetype>(s.size()));
    for (unsigned char c : s) out.append(QChar(toUnicode(c)));
    return out;
}

std::string toCharset(std::string_view cp1252, const std::string& charset)
{
    const QByteArray utf8 = toQString(cp1252).toUtf8();
    std::string upper;
    for (char c : charset) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    // The C / POSIX locale names plain ASCII without meaning it: today's
    // terminals read UTF-8 there, as they do for the UTF-8 locales.
    if (upper.empty() || upper == "UTF-8" || upper == "UTF8" || upper == "ANSI_X3.4-1968" || upper == "ASCII" ||
        upper == "US-ASCII")
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    iconv_t cd = iconv_open((charset + "//TRANSLIT").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    std::string out;
    char* in = const_cast<char*>(utf8.constData());
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    std::array<char, 256> buffer{};
    // Each round converts some input, or skips one character it cannot: bounded by the input.
    for (std::size_t round = 0; round <= 2 * static_cast<std::size_t>(utf8.size()) + 1; ++round) {
        char* o = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t rc = iconv(cd, inLeft ? &in : nullptr, &inLeft, &o, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        if (rc != static_cast<std::size_t>(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        if (errno == E2BIG) continue;
        // A character the set cannot show: one '?' in its place.
        out.push_back('?');
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        if (inLeft == 0) break;
    }
    iconv_close(cd);
    return out;
}

std::string toTerminal(std::string_view cp1252)
{
    const char* charset = nl_langinfo(CODESET);
    return toCharset(cp1252, charset ? std::string(charset) : std::string());
}

std::string fromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A character outside the basic plane is one character: one '?'.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.push_back('?');
            ++i;
            continue;
        }
        int b = fromUnicode(ch.unicode());
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

unsigned char upperChar(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A:
        return 0x8A;   // š
    case 0x9C:
        return 0x8C;   // œ
    case 0x9E:
        return 0x8E;   // ž
    case 0xFF:
        return 0x9F;   // ÿ
    default:
        return c;
    }
}

unsigned char lowerChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

std::string UCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(upperChar(static_cast<unsigned char>(c)));
    return out;
}

std::string LCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = static_cast<char>(lowerChar(static_cast<unsigned char>(c)));
    return out;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = upperChar(static_cast<unsigned char>(a[i]));
        unsigned char y = upperChar(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

// ---- numbers -------------------------------------------------------------------------

namespace {
// Independent of the floating-point rounding mode a library may have set.
double roundHalfEven(double v)
{
    if (!std::isfinite(v)) raise(ErrOverflow);
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}
}   // namespace

std::int16_t CInt(double v)
{
    double r = roundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) raise(ErrOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v)
{
    double r = roundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) raise(ErrOverflow);
    return static_cast<std::int32_t>(r);
}

double Sqr(double v)
{
    if (std::isnan(v) || v < 0.0) raise(ErrInvalidCall);
    return std::sqrt(v);
}

double Divide(double numerator, double denominator)
{
    if (denominator == 0.0) raise(ErrDivisionByZero);
    const double r = numerator / denominator;
    if (!std::isfinite(r)) raise(ErrOverflow);
    return r;
}

double ArcSin(double v)
{
    if (std::isnan(v) || v < -1.0 || v > 1.0) raise(ErrInvalidCall);
    return std::asin(v);
}

double ArcCos(double v)
{
    if (std::isnan(v) || v < -1.0 || v > 1.0) raise(ErrInvalidCall);
    return std::acos(v);
}

std::uint8_t CByte(double v)
{
    double r = roundHalfEven(v);
    if (r < 0.0 || r > 255.0) raise(ErrOverflow);
    return static_cast<std::uint8_t>(r);
}

std::int32_t toLong(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        raise(ErrOverflow);
    return static_cast<std::int32_t>(v);
}

std::int64_t CLngLng(double v)
{
    const double r = roundHalfEven(v);
    // 2^63 is exact as a double; every double below it converts.
    if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) raise(ErrOverflow);
    return static_cast<std::int64_t>(r);
}

bool wholeNumber(double v, std::int64_t& out)
{
    if (!std::isfinite(v) || std::floor(v) != v) return false;
    if (v < -9223372036854775808.0 || v >= 9223372036854775808.0) return false;
    out = static_cast<std::int64_t>(v);
    return true;
}

double Val(std::string_view s)
{
    // Blanks, tabs, carriage returns and line feeds are skipped anywhere, as
    // VB's Val does ("1 615 198" is 1615198).
    std::string t;
    t.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t.push_back(c);
    if (t.size() >= 2 && t[0] == '&') {
        const char k = static_cast<char>(upperChar(static_cast<unsigned char>(t[1])));
        const int base = k == 'H' ? 16 : (k == 'O' ? 8 : 0);
        if (base == 0) return 0.0;
        std::uint64_t acc = 0;
        for (std::size_t j = 2; j < t.size(); ++j) {
            const char c = static_cast<char>(upperChar(static_cast<unsigned char>(t[j])));
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = 10 + (c - 'A');
            else
                break;
            if (d >= base) break;
            acc = acc * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
            // More than 32 bits does not fit the Long a hex or octal literal becomes.
            if (acc > 0xFFFFFFFFULL) raise(ErrOverflow);
        }
        // Up to 16 bits the literal is a signed 16-bit value ("&HFFFF" is -1),
        // above that a signed 32-bit value ("&HFFFFFFFF" is -1).
        std::int64_t v = static_cast<std::int64_t>(acc);
        if (acc <= 0xFFFF) {
            if (v > 0x7FFF) v -= 0x10000;
        } else if (v > 0x7FFFFFFFLL) {
            v -= 0x100000000LL;
        }
        return static_cast<double>(v);
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // The value is 0.D x 10^scale, D the significant digits.  Reading it in
    // that form keeps every digit of a long mantissa and lets the scale say
    // whether a number that does not fit is too large (overflow) or too
    // small (zero), however many digits or zeros it is written with.
    std::string sig;
    long long scale = 0;
    bool digits = false, dot = false, leading = true;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (leading && c == '0') {
                if (dot) --scale;
                continue;
            }
            leading = false;
            sig.push_back(c);
            if (!dot) ++scale;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) expNegative = t[j++] == '-';
        long long ex = 0;
        bool exDigits = false;
        for (; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j) {
            exDigits = true;
            // Far beyond any double either way; held there so it cannot wrap.
            if (ex < 100000000) ex = ex * 10 + (t[j] - '0');
        }
        if (exDigits) scale += expNegative ? -ex : ex;
    }
    while (!sig.empty() && sig.back() == '0') sig.pop_back();
    if (sig.empty()) return negative ? -0.0 : 0.0;
    // 10^(scale-1) <= value < 10^scale.
    if (scale > 310) raise(ErrOverflow);
    if (scale < -330) return negative ? -0.0 : 0.0;
    const std::string num = "0." + sig + "e" + std::to_string(scale);
    // from_chars ignores the C locale, which a Qt application sets from the
    // environment (a German locale would read "1.5" as 1).
    double v = 0.0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (scale > 0) raise(ErrOverflow);
        v = 0.0;   // underflow is zero, as in VB
    }
    if (!std::isfinite(v)) raise(ErrOverflow);
    return negative ? -v : v;
}

bool parseNumber(std::string_view text, double& out)
{
    const std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) return false;
    const std::size_t e = text.find_last_not_of(" \t");
    std::string_view t = text.substr(b, e - b + 1);
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars ignores the locale; it also takes "inf"/"nan" and hex, which
    // are not numbers here.
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.front())) || t.front() == '.')) return false;
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    out = negative ? -v : v;
    return true;
}

Digits15 digits15(double v)
{
    if (!std::isfinite(v)) raise(ErrOverflow);
    char buf[64];
    // to_chars, unlike printf, never takes a decimal comma from the locale.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    // buf: [-]d.dddddddddddddde[+-]xx
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    Digits15 out;
    const std::size_t epos = s.find('e');
    out.negative = s[0] == '-';
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), out.exponent);
    for (std::size_t k = out.negative ? 1 : 0; k < epos; ++k)
        if (s[k] != '.') out.digits.push_back(s[k]);
    return out;
}

namespace {
// The significant digits without trailing zeros, laid out without an
// exponent.
std::string positional(const Digits15& d, bool leadingZero)
{
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The result is appended piece by piece: GCC 12 mistakes "." + std::string&& for an
    // overlapping copy (-Wrestrict) once inlined at -O3.
    std::string out = d.negative ? "-" : "";
    if (d.exponent >= 0) {
        std::size_t intLen = static_cast<std::size_t>(d.exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out.append(digits, 0, intLen);
            out += '.';
            out.append(digits, intLen);
        }
        return out;
    }
    if (leadingZero) out += "0";
    out += '.';
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += digits;
    return out;
}

// VB's display form of a double: up to 15 significant digits, no trailing
// zeros, exponent form ("1E+15", "1.5E-05") outside 1E-04 .. 1E+15.
std::string displayForm(double v, bool leadingZero)
{
    if (v == 0.0) return "0";
    const Digits15 d = digits15(v);
    if (d.exponent < 15 && d.exponent >= -4) return positional(d, leadingZero);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = d.negative ? "-" : "";
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    const int ae = std::abs(d.exponent);
    out += d.exponent < 0 ? "E-" : "E+";
    if (ae < 10) out += '0';
    out += std::to_string(ae);
    return out;
}
}   // namespace

std::string plainNumber(double v)
{
    if (v == 0.0) return "0";
    return positional(digits15(v), false);
}

std::string exactNumber(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string formatFixed(double v, bool leadingZero, int decimals)
{
    Digits15 d = digits15(std::fabs(v));
    const bool negative = v < 0;
    const std::string& digits = d.digits;
    // Integer-and-fraction digits with the point after position (exponent + 1).
    const int pointPos = d.exponent + 1;
    std::string whole;   // digits before the point
    std::string frac;    // all digits after the point
    if (pointPos <= 0) {
        frac = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        whole = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(pointPos));
        frac = digits.substr(static_cast<std::size_t>(pointPos));
    }
    const bool roundUp = static_cast<int>(frac.size()) > decimals && frac[static_cast<std::size_t>(decimals)] >= '5';
    if (static_cast<int>(frac.size()) < decimals)
        frac += std::string(static_cast<std::size_t>(decimals) - frac.size(), '0');
    frac.resize(static_cast<std::size_t>(decimals));
    std::string all = whole + frac;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    const std::size_t wholeLen = all.size() - static_cast<std::size_t>(decimals);
    whole = all.substr(0, wholeLen);
    frac = all.substr(wholeLen);
    const std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
    if (whole.empty() && leadingZero) whole = "0";
    const bool nonZero = all.find_first_not_of('0') != std::string::npos;
    std::string out;
    if (negative && nonZero) out += '-';
    out += whole;
    if (decimals > 0) {
        out += '.';
        out += frac;
    }
    return out;
}

std::string Str(double v)
{
    std::string s = displayForm(v, false);
    if (v >= 0.0) s.insert(s.begin(), ' ');
    return s;
}

std::string CStr(double v)
{
    return displayForm(v, true);
}

// ---- strings -------------------------------------------------------------------------------

std::string Mid(std::string_view s, long start, long length)
{
    if (start < 1 || length < -1) raise(ErrInvalidCall);
    if (static_cast<std::size_t>(start) > s.size()) return {};
    std::size_t from = static_cast<std::size_t>(start - 1);
    if (length < 0) return std::string(s.substr(from));
    return std::string(s.substr(from, static_cast<std::size_t>(length)));
}

std::string Left(std::string_view s, long n)
{
    if (n < 0) raise(ErrInvalidCall);
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, long n)
{
    if (n < 0) raise(ErrInvalidCall);
    if (static_cast<std::size_t>(n) >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - static_cast<std::size_t>(n)));
}

long InStr(long start, std::string_view s, std::string_view find)
{
    if (start < 1) raise(ErrInvalidCall);
    // An empty text finds nothing; an empty search finds itself at start, up
    // to one past the end ("abc" from 4 gives 4, from 5 gives 0).
    if (s.empty()) return 0;
    if (find.empty()) return static_cast<std::size_t>(start) <= s.size() + 1 ? start : 0;
    if (static_cast<std::size_t>(start) > s.size()) return 0;
    std::size_t p = s.find(find, static_cast<std::size_t>(start - 1));
    return p == std::string_view::npos ? 0 : static_cast<long>(p + 1);
}

long InStr(std::string_view s, std::string_view find)
{
    return InStr(1, s, find);
}

long InStrRev(std::string_view s, std::string_view find, long start)
{
    if (start == 0 || start < -1) raise(ErrInvalidCall);
    std::size_t limit = start == -1 ? s.size() : static_cast<std::size_t>(start);
    if (limit > s.size()) return 0;
    if (find.empty()) return static_cast<long>(limit);
    if (find.size() > limit) return 0;
    std::size_t p = s.substr(0, limit).rfind(find);
    return p == std::string_view::npos ? 0 : static_cast<long>(p + 1);
}

std::string LTrim(std::string_view s)
{
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s)
{
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s)
{
    return LTrim(RTrim(s));
}

std::string Chr(int code)
{
    if (code < 0 || code > 255) raise(ErrInvalidCall);
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

int Asc(std::string_view s)
{
    if (s.empty()) raise(ErrInvalidCall);
    return static_cast<unsigned char>(s[0]);
}

std::string Space(long n)
{
    if (n < 0) raise(ErrInvalidCall);
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(long n, char c)
{
    if (n < 0) raise(ErrInvalidCall);
    return std::string(static_cast<std::size_t>(n), c);
}

namespace {
double dayNumberOf(const QDateTime& t)
{
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    const double day = static_cast<double>(t.date().toJulianDay() - epoch);
    return day + t.time().msecsSinceStartOfDay() / 86400000.0;
}
}   // namespace

double Now()
{
    return dayNumberOf(QDateTime::currentDateTime());
}

double Date()
{
    return std::floor(Now());
}

bool FileDateTime(const std::string& path, double& out)
{
    const QFileInfo info(QString::fromLocal8Bit(path.c_str()));
    if (!info.exists()) return false;
    const QDateTime t = info.lastModified();
    if (!t.isValid()) return false;
    out = dayNumberOf(t);
    return true;
}

}   // namespace vb
