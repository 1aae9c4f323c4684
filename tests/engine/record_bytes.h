// Little-endian numbers read back from the bytes of a stored record or file.
#pragma once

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

}   // namespace enginetest
