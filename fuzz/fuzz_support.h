// Shared helpers of the fuzz targets: the input as text, a check that stops
// the run (libFuzzer then keeps the input as a finding), and a scratch folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "platform/vb/vb.h"

#include <unistd.h>

namespace fuzzsupport {

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
    std::abort();
}

inline std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A double from the first eight bytes (0 when there are fewer).
inline double doubleAt(const std::uint8_t* data, std::size_t size)
{
    double d = 0;
    if (size >= sizeof d) std::memcpy(&d, data, sizeof d);
    return d;
}

// A new folder for the run's files, in memory where the system offers it;
// removed by the system's clean-up of /dev/shm or /tmp, not by the run (a
// finding may need it).
inline std::string scratchFolder(const char* name)
{
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/eq-fuzz-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

}   // namespace fuzzsupport

#define FUZZ_CHECK(condition) ((condition) ? (void)0 : fuzzsupport::fail(#condition, __FILE__, __LINE__))

namespace fuzzsupport {

// Runs f; true when it raised error 6 (overflow), the one error a number
// conversion may give; any other vb::Error is a finding.
inline bool overflows(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        FUZZ_CHECK(e.number() == vb::ErrOverflow);
        return true;
    }
    return false;
}

}   // namespace fuzzsupport
