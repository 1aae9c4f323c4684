// Packed numbers: integers as fixed-width base-250 digit texts.
#include "common/VBGENIN.h"

#include "platform/optlib/optlib.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace VBGENIN {

namespace {

std::int32_t absolute(std::int32_t value)
{
    // The smallest 32-bit value has no absolute value in 32 bits.
    if (value == std::numeric_limits<std::int32_t>::min()) vb::raise(vb::ErrOverflow);
    return value < 0 ? -value : value;
}

struct Digits {
    std::int16_t d1, d2, d3, d4;
};

Digits split(std::int32_t v)
{
    const std::int32_t r = v % PACK_BASE_3;
    return Digits{static_cast<std::int16_t>(v / PACK_BASE_3), static_cast<std::int16_t>(r / PACK_BASE_2),
                  static_cast<std::int16_t>((r % PACK_BASE_2) / PACK_BASE_1),
                  static_cast<std::int16_t>((r % PACK_BASE_2) % PACK_BASE_1)};
}

inline std::int32_t code(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

void needs(std::string_view text, std::size_t width)
{
    if (text.size() < width) vb::raise(vb::ErrInvalidCall, "packed number shorter than its form");
}

}   // namespace

void ENCODE_4(std::int32_t value, std::string& text)
{
    const Digits d = split(absolute(value));
    text = optlib::C_CHRSEQ(d.d1, d.d2, d.d3, d.d4);
}

void ENCODE_3(std::int32_t value, std::string& text)
{
    const Digits d = split(absolute(value) % PACK_BASE_3);
    text = optlib::C_CHRSEQ(d.d2, d.d3, d.d4);
}

void ENCODE_2(std::int32_t value, std::string& text)
{
    const std::int32_t v = absolute(value);
    const std::int32_t q = v / PACK_BASE_1;
    // The high digit may reach 250 (values up to 62,749); beyond that the
    // form cannot hold the value.
    if (q > 250) vb::raise(vb::ErrOverflow, "ENCODE_2: value beyond the two-character form");
    text = optlib::C_CHRSEQ(0, 0, static_cast<std::int16_t>(q), static_cast<std::int16_t>(v - PACK_BASE_1 * q));
}

void ENCODE_SIGNED_4(std::int32_t value, std::string& text)
{
    ENCODE_4(value, text);
    if (value < 0) text[0] = static_cast<char>(static_cast<unsigned char>(text[0]) + 100);
}

void DECODE_4(std::int32_t& value, std::string_view text)
{
    if (text.empty()) {
        value = 0;
        return;
    }
    needs(text, 4);
    const std::int32_t d1 = code(text, 0) > 136 ? 136 : code(text, 0);
    value = d1 * PACK_BASE_3 + code(text, 1) * PACK_BASE_2 + code(text, 2) * PACK_BASE_1 + code(text, 3);
}

void DECODE_3(std::int32_t& value, std::string_view text)
{
    if (text.empty()) {
        value = 0;
        return;
    }
    needs(text, 3);
    value = code(text, 0) * PACK_BASE_2 + code(text, 1) * PACK_BASE_1 + code(text, 2);
}

void DECODE_2(std::int32_t& value, std::string_view text)
{
    if (text.empty()) {
        value = 0;
        return;
    }
    needs(text, 2);
    value = code(text, 0) * PACK_BASE_1 + code(text, 1);
}

void DECODE_SIGNED_4(std::int32_t& value, std::string_view text)
{
    if (!text.empty() && code(text, 0) >= 100) {
        std::string copy(text);
        copy[0] = static_cast<char>(code(text, 0) - 100);
        DECODE_4(value, copy);
        value = -value;
        return;
    }
    DECODE_4(value, text);
}

void PACK_LONG_ARRAY(const vb::Array<std::int32_t>& array, std::string& text, std::int32_t first, std::int32_t last,
                     std::int32_t p)
{
    if (p < 1) vb::raise(vb::ErrInvalidCall, "PACK_LONG_ARRAY: position below 1");
    const std::int64_t span = 4 * (static_cast<std::int64_t>(last) - first);
    if (static_cast<std::int64_t>(text.size()) < std::max<std::int64_t>(1, p) + span && span + 16 > 0)
        text.append(static_cast<std::size_t>(span + 16), '\0');
    std::string packed;
    for (std::int64_t i = first; i <= last; ++i) {
        ENCODE_SIGNED_4(array(static_cast<long>(i)), packed);
        // Each number overwrites the four characters at its place; the text
        // keeps its length (characters beyond its end are not written).
        const std::int64_t at = (i - first) * 4 + p - 1;
        for (std::int64_t k = 0; k < 4; ++k) {
            if (at + k < static_cast<std::int64_t>(text.size()))
                text[static_cast<std::size_t>(at + k)] = packed[static_cast<std::size_t>(k)];
        }
    }
}

void UNPACK_LONG_ARRAY(vb::Array<std::int32_t>& array, std::string_view text, std::int32_t first, std::int32_t last,
                       std::int32_t p, std::int32_t /*spare*/)
{
    const std::int64_t count = static_cast<std::int64_t>(last) - first + 1;
    if (count < 1) return;
    if (static_cast<std::int64_t>(text.size()) < 4 * count) return;
    // A start that leaves too few characters for every element cannot hold
    // the array either: the array is left as it was.
    if (p < 1 || static_cast<std::int64_t>(p) - 1 + 4 * count > static_cast<std::int64_t>(text.size())) return;
    std::int32_t v = 0;
    for (std::int64_t i = first; i <= last; ++i) {
        const auto at = static_cast<std::size_t>((i - first) * 4 + p - 1);
        DECODE_SIGNED_4(v, text.substr(at, 4));
        array(static_cast<long>(i)) = v;
    }
}

}   // namespace VBGENIN
