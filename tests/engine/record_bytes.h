// Little-endian numbers read back from the bytes of a stored record or file,
// and packed numbers as records hold them.
#pragma once

#include "common/VBGENIN.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace enginetest {

inline std::int32_t longAt(const std::string& b, std::size_t off)
{
    std::int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

inline std::int16_t integerAt(const std::string& b, std::size_t off)
{
    std::int16_t v;
    std::memcpy(&v, b.data() + off, 2);
    return v;
}

// A number as the packed characters that records hold: 2 digits (a stick
// id) or 4 (an address).
inline std::string packedDigits(std::int32_t value, int digits)
{
    std::string t;
    if (digits == 2) {
        VBGENIN::ENCODE_2(value, t);
        return t.substr(2, 2);
    }
    VBGENIN::ENCODE_4(value, t);
    return t.substr(0, 4);
}

}   // namespace enginetest
