// The binary forms of the optimiser's job and stored pattern files
// (little-endian Integers, Longs and Doubles, counted and length-prefixed
// texts), built and read in memory, shared by their readers and writers.
#pragma once

#include "common/NEW_UTILS.h"
#include "common/VBREWRDA.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace optimise::jobfile {

inline constexpr std::int32_t kIntegerMax = std::numeric_limits<std::int16_t>::max();
inline constexpr char kFieldEnd = static_cast<char>(255);

inline std::string chr(std::int32_t v)
{
    return std::string(1, static_cast<char>(static_cast<unsigned char>(v)));
}

// The job file's forms, little-endian, built in memory.
struct JobBytes {
    std::string b;
    void integer(std::int32_t v) { put(static_cast<std::uint32_t>(v), 2); }
    void longValue(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void real(double v)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) b += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    void counted(const std::string& t)
    {
        b += chr(2) + chr(static_cast<std::int32_t>(t.size() / 256)) + chr(static_cast<std::int32_t>(t.size() % 256));
        b += t;
    }
    void sized(const std::string& t)
    {
        integer(static_cast<std::int32_t>(t.size()));
        b += t;
    }
    void patchLong(std::size_t at, std::int32_t v)
    {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    void put(std::uint32_t v, int width)
    {
        for (int i = 0; i < width; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
};

// Reads those forms; bytes past the end of the file read as 0 (a short or
// foreign file decodes to whatever its bytes give, never beyond them).
struct JobReader {
    const std::string& b;
    std::int64_t at = 0;
    unsigned byte(std::int64_t i) const
    {
        return i >= 0 && i < static_cast<std::int64_t>(b.size()) ? static_cast<unsigned char>(b[i]) : 0u;
    }
    std::uint64_t raw(int width)
    {
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(byte(at + i)) << (8 * i);
        at += width;
        return v;
    }
    std::int32_t integer() { return static_cast<std::int16_t>(raw(2)); }
    std::int32_t longValue() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw(4))); }
    double real()
    {
        const std::uint64_t bits = raw(8);
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::string chars(std::int64_t n)
    {
        std::string t;
        n = std::clamp<std::int64_t>(n, 0, std::max<std::int64_t>(0, static_cast<std::int64_t>(b.size()) - at));
        if (n > 0 && at >= 0) t = b.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n));
        at += n;
        return t;
    }
    std::string counted()
    {
        const unsigned kind = byte(at);
        if (kind == 3) {
            const unsigned n = byte(at + 1);
            at += 2;
            return chars(n);
        }
        const std::int64_t n = byte(at + 1) * 256 + byte(at + 2);
        at += 3;
        return chars(n);
    }
    std::string sized() { return chars(integer()); }
};

inline std::string readAll(std::int32_t file)
{
    std::string text(static_cast<std::size_t>(std::max(0, NEW_UTILS::FILE_LENGTH(file))), '\0');
    if (!text.empty()) VBREWRDA::GET_TEXT(file, 0, text);
    return text;
}

// A job file is named by a bare name: it stays in the data folder.
inline bool bareName(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

}   // namespace optimise::jobfile
