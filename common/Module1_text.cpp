// Module1: the counted field reader and the machine-file key.
#include "common/Module1_text.h"

#include "common/VBGENIN.h"
#include "platform/optlib/optlib.h"
#include "platform/vb/vb.h"

#include <limits>

namespace Module1 {

namespace {

// Trailing blanks removed (blanks only, as the language's RTrim).
void trimRight(std::string& s)
{
    const std::size_t end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
}

}   // namespace

std::string GetDelimitedField(std::string& text, std::int32_t& n, const std::string& delimiter)
{
    if (delimiter.empty() || text.empty()) return {};
    if (n > std::numeric_limits<std::int16_t>::max() || n < std::numeric_limits<std::int16_t>::min())
        vb::raise(vb::ErrOverflow, "GetDelimitedField: field number beyond 16 bits");
    if (VBGENIN::COUNT_SUBSTRING(text, delimiter) < n) return {};
    trimRight(text);
    if (n < 1) n = 1;
    const auto L = static_cast<std::int64_t>(delimiter.size());
    std::string field;
    if (n == 1) {
        const std::size_t p = text.find(delimiter);
        if (p == std::string::npos) return {};
        field = text.substr(0, p);
    } else {
        // A running end position v: each pass searches from v + 1; a failed
        // search leaves v at L - 1 (so the next pass starts near the start).
        std::int64_t v = 0, a = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            a = v;
            const std::size_t from = static_cast<std::size_t>(v);   // 0-based start of the search at v + 1
            const std::size_t p = from <= text.size() ? text.find(delimiter, from) : std::string::npos;
            v = (p == std::string::npos ? 0 : static_cast<std::int64_t>(p) + 1) + L - 1;
        }
        if (v == 0) return {};
        const std::int64_t length = v - 1 - a;
        if (length <= 0 || a >= static_cast<std::int64_t>(text.size())) return {};
        field = text.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(length));
    }
    trimRight(field);
    return field;
}

void EncodeTwoCharKey(std::int32_t& value, std::string& key)
{
    if (value == std::numeric_limits<std::int32_t>::min()) vb::raise(vb::ErrOverflow);
    if (value < 0) value = -value;
    const std::int32_t q = value / 250;
    // The key's high digit holds at most 250: larger values would end the
    // program; the caller's error handler gets an overflow instead.
    if (q > 250) vb::raise(vb::ErrOverflow, "EncodeTwoCharKey: value beyond the two-character key");
    key = optlib::C_CHRSEQ(0, 0, static_cast<std::int16_t>(q), static_cast<std::int16_t>(value - 250 * q));
}

}   // namespace Module1
