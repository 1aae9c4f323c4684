// Files by name (numbered work files in the data folder and the registry of
// the names they were opened under), array bounds and extremes, a wait that
// keeps the windows alive and the angle of a stick of the current frame.
#pragma once

#include "common/NEW_UTILS_services.h"

#include "common/VBSTRING_search.h"
#include "platform/vb/array.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>

namespace NEW_UTILS {

// ---- files by name ---------------------------------------------------------------
// Opens name (in folder, else in the data folder) for byte access and records
// it in the registry, or gives back in fileNumber the number it is registered
// under.  A fileNumber below 1 asks for the lowest free number 1..255.  A file
// that exists but cannot be written is opened for reading only.
void OPEN_FILE_BY_NAME(const std::string& name, std::int32_t& fileNumber, const std::string& folder);
std::string FILE_NAME_OF(std::int32_t fileNumber);
void CLOSE_FILE_NUMBER(std::int32_t fileNumber);
void KILL_FILE_BY_NAME(const std::string& name);
std::int32_t FILE_LENGTH(std::int32_t fileNumber);
std::int32_t FILE_POSITION(std::int32_t fileNumber);
void SET_FILE_LENGTH(std::int32_t fileNumber, std::int32_t length);
void LIST_OPEN_FILES();

// The registry text: name "=" chr(250) number chr(250) chr(255) per opening.
const std::string& OpenFileRegistry();

// The open numbered files, shared with the readers and writers of work files.
// Positions count from 1; "last" is the position of the last byte read or written.
struct OpenFile {
    std::fstream stream;
    std::string path;
    std::int64_t last = 0;
    bool readOnly = false;   // opened for reading only: writes fail with error 75
};
// The open file under a number; error 52 when the number is not open.
OpenFile& openFile(std::int32_t fileNumber);
bool isOpen(std::int32_t fileNumber);
// Closes a number without touching the registry (a plain close); nothing for
// a number that is not open.
void closeFile(std::int32_t fileNumber);
// Closes every open file and empties the registry (program end, tests).
void closeAllFiles();

// ---- array bounds ------------------------------------------------------------------
namespace detail {
template <class T>
std::int16_t upperBound16(const vb::Array<T>& a, long dim)
{
    if (!a.dimensioned() || dim < 1 || dim > a.dimensions()) return 0;
    long u = a.UBound(static_cast<int>(dim));
    if (u < std::numeric_limits<std::int16_t>::min() || u > std::numeric_limits<std::int16_t>::max()) return 0;
    return static_cast<std::int16_t>(u);
}
}   // namespace detail

// Dimension above 0: its upper bound (0 when absent or beyond 16 bits).
// Dimension 0 or below: the number of leading dimensions whose upper bound is at least 1.
template <class T>
std::int16_t ARRAY_UBOUND(const vb::Array<T>& a, std::int16_t dimension)
{
    if (dimension > 0) return detail::upperBound16(a, dimension);
    std::int16_t count = 0;
    for (long i = 1; i <= 99 && i <= a.dimensions(); ++i) {
        if (detail::upperBound16(a, i) < 1) break;
        ++count;
    }
    return count;
}

template <class T>
std::int16_t ARRAY_UBOUND_LONG(const vb::Array<T>& a, std::int32_t dimension)
{
    if (dimension > 0) return detail::upperBound16(a, dimension);
    return ARRAY_UBOUND(a, 0);
}

// The upper bound of a dimension, below 1 when the array has no such dimension;
// error 6 when it does not fit in 16 bits.
template <class T>
std::int16_t DIMENSION_SIZE(const vb::Array<T>& a, std::int32_t dimension)
{
    if (!a.dimensioned() || dimension < 1 || dimension > a.dimensions()) return 0;
    return vb::CInt(static_cast<double>(a.UBound(dimension)));
}

// ---- texts -----------------------------------------------------------------------------
inline std::string CHARACTERS_OF(std::initializer_list<int> codes)
{
    return VBSTRING::CODES_TO_TEXT(codes);
}
inline std::string REPEAT_TEXT(const std::string& text, std::int32_t count)
{
    return VBSTRING::REPEAT_TEXT(text, count);
}

// ---- extremes ---------------------------------------------------------------------------
// The largest element, starting from 0 (0 when nothing is above 0).
template <class T>
T MAX_OF_ARRAY(const vb::Array<T>& values)
{
    T r{};
    for (const T& v : values.raw())
        if (v >= r) r = v;
    return r;
}

// The smallest element, starting from the first (0 for an empty array).
template <class T>
T MIN_OF_ARRAY(const vb::Array<T>& values)
{
    if (values.raw().empty()) return T{};
    T r = values.raw().front();
    for (const T& v : values.raw())
        if (v <= r) r = v;
    return r;
}

// A walk over dimension 1 with no effect.
template <class T, class U>
void WALK_ARRAY(const vb::Array<T>&, const U&)
{
}

// ---- wait ----------------------------------------------------------------------------------
// Waits the given seconds, letting pending window events run meanwhile.
void DELAY(double seconds);

// ---- stick angle ---------------------------------------------------------------------------
// The stick's end points come from services().stickEnds (NEW_UTILS_services.h).
// The angle of the stick's first side in degrees, -90..90, two decimals.
double STICK_ANGLE(std::int32_t stick);
double stickAngleOf(const StickEnds& ends);

}   // namespace NEW_UTILS
