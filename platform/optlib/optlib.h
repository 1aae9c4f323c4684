// The text and integer-array routines of the cutting optimiser's library.
// The system calls them through thin wrappers in common/ (record strings,
// text search, packed numbers, integer vectors); they are written here in
// one place so that the hot scans run in one pass over the text.
//
// Conventions: texts are byte strings, positions count from 1, 0 means
// "none".  Arrays are vb::Array with their own bounds; an index outside the
// bounds raises error 9, elements written before it stay written.
#pragma once

#include "platform/vb/array.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace optlib {

// ---- start-up ---------------------------------------------------------------

// Hands the library its work buffer.  Returns 0; nothing reads the result.
std::int32_t C_SETUP_BUF(void* buffer);

// ---- texts ------------------------------------------------------------------

// The characters of the codes before the first -1, in order (chr(0) included).
// A code above 255 raises error 5.
std::string C_CHRSEQ(std::int16_t c1, std::int16_t c2 = -1, std::int16_t c3 = -1, std::int16_t c4 = -1,
                     std::int16_t c5 = -1, std::int16_t c6 = -1, std::int16_t c7 = -1, std::int16_t c8 = -1,
                     std::int16_t c9 = -1, std::int16_t c10 = -1, std::int16_t c11 = -1, std::int16_t c12 = -1,
                     std::int16_t c13 = -1, std::int16_t c14 = -1, std::int16_t c15 = -1, std::int16_t c16 = -1,
                     std::int16_t c17 = -1, std::int16_t c18 = -1, std::int16_t c19 = -1, std::int16_t c20 = -1);

// The list with field n replaced by value.  When the list holds fewer than n
// delimiters, delimiters are inserted one at a time right after the last
// delimiter (at the start when there is none) until it holds n; then the
// characters of field n -- from just after delimiter n-1 up to and including
// all but the last character of delimiter n -- are replaced by value.
// Delimiters are counted at every position (overlapping occurrences count).
// n below 1 counts as 1; an empty delimiter returns the list unchanged.
std::string C_INSERT(std::string_view value, std::string_view list, std::int32_t n, std::string_view delimiter);
// The same edit made on the caller's text in place.
void insertFieldInPlace(std::string& list, std::string_view value, std::int32_t n, std::string_view delimiter);

// The text without every character that occurs in set.
std::string C_STRING_SUBTRACT(std::string_view text, std::string_view set);

// ---- item searches ----------------------------------------------------------
// The window is start .. start + span - 1, cut at the end of the text; a start
// below 1 counts as 1, a span below 1 means to the end of the text.  Items are
// the runs of key-length characters at start, start + step, ... (a negative
// step visits the last position at which a whole item fits, then each step
// back down to start).  Items compare with the key by codes from the left.
// n = 0 gives 0, a negative n counts as 1; an empty key or text, or a step of
// 0, gives 0.  The position of the n-th qualifying item is returned, 0 when
// there is none.

std::int32_t C_FIND_EQ(std::string_view text, std::string_view key, std::int32_t start, std::int32_t span,
                       std::int32_t step, std::int32_t n);
std::int32_t C_FIND_GT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                       std::int32_t step, std::int32_t n);
std::int32_t C_FIND_GE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                       std::int32_t step, std::int32_t n);
std::int32_t C_FIND_LE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                       std::int32_t step, std::int32_t n);
// The n-th item that differs from the key, by the same window, item and step
// rules (the library has no routine of its own for it; VBSTRING.FIND_NE uses it).
std::int32_t findNthDifferent(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                              std::int32_t step, std::int32_t n);
// The largest / smallest qualifying item; of equal extremes the first one
// visited wins.  n is not used beyond n = 0 giving 0.
std::int32_t C_FIND_MAX_GT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n);
std::int32_t C_FIND_MIN_GT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n);
std::int32_t C_FIND_MAX_LT(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n);
std::int32_t C_FIND_MIN_GE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n);
std::int32_t C_FIND_MAX_LE(std::string_view text, std::int32_t start, std::int32_t span, std::string_view key,
                           std::int32_t step, std::int32_t n);

// Position (from 1) of the n-th occurrence of the byte c in text, counting
// from the left; 0 when there are fewer than n (n >= 1).  One pass.
std::size_t nthByte(std::string_view text, unsigned char c, std::size_t n);
// Number of bytes equal to c in text.
std::size_t countByte(std::string_view text, unsigned char c);

// ---- integer arrays -----------------------------------------------------------

// Range lists: (first, last) pairs per dimension, a last of -1 meaning the
// dimension's upper bound.  One array: the pairs of dimensions 1 to 4.  Two
// arrays: the first array's pairs (one per dimension it has), then at once
// the second array's pairs; the rest is ignored.
using Ranges8 = std::array<std::int32_t, 8>;
using Ranges16 = std::array<std::int32_t, 16>;
constexpr Ranges8 kWhole8{0, -1, 0, -1, 0, -1, 0, -1};
constexpr Ranges16 kWhole16{0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1};

using IntArray = vb::Array<std::int32_t>;
using RealArray = vb::Array<double>;

// Upper bound of a dimension; 0 when the array has no such dimension.
template <class T>
std::int32_t C_IIM(const vb::Array<T>& array, std::int32_t dimension)
{
    if (!array.dimensioned() || dimension < 1 || dimension > array.dimensions()) return 0;
    return static_cast<std::int32_t>(array.UBound(dimension));
}

// The 128-byte dimension record of an integer array: the dimension count and
// each dimension's bounds, little-endian.  Returns 0.
std::int32_t C_SET_INT_DIM(const IntArray& array, std::array<unsigned char, 128>& record, std::int32_t flags);

// Assignment between two ranges: the destination range walked in row order
// (dimension 1 outermost, the last fastest), the source advancing over its own
// range and starting again when exhausted.
void C_IVEC_AS(IntArray& destination, const IntArray& source, const Ranges16& ranges);
// A new zero-based array of the range holding the absolute values.
IntArray C_IVEC_ABS(const IntArray& array, const Ranges8& ranges);
// Smallest / largest element of the range; foundIndex = its position in row
// order + 1 (the first of equal extremes).  An empty range gives 0 and a
// foundIndex of 0.
std::int32_t C_MIN_IVEC(const IntArray& array, std::int32_t& foundIndex, const Ranges8& ranges);
std::int32_t C_MAX_IVEC(const IntArray& array, std::int32_t& foundIndex, const Ranges8& ranges);
// Sum of the range; error 6 when it leaves the 32-bit range.
std::int32_t C_SUM_IVEC(const IntArray& array, const Ranges8& ranges);
void C_IVEC_AS_CONST(IntArray& array, std::int32_t constant, const Ranges8& ranges);
// Element-wise "+", "-" or "*" (any other operator raises error 5, a result
// outside 32 bits error 6), as a new zero-based array of the first range.
IntArray C_IVEC_OP(const IntArray& first, std::string_view op, const IntArray& second, const Ranges16& ranges);
IntArray C_IVEC_OP_CONST(const IntArray& array, std::string_view op, std::int32_t constant, const Ranges8& ranges);
void C_IVEC_AS_OP_CONST(IntArray& array, std::string_view op, std::int32_t constant, const Ranges8& ranges);

// Sum of every element of a double array (any dimensions); 0 for none.
double C_SUM_RVEC(const RealArray& array);

}   // namespace optlib
