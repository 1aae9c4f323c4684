// Range operations on arrays of 32-bit integers: copy, assignment between
// ranges, fill, absolute values, arithmetic, sum, minimum and maximum (with
// gbl::FoundIndex), exchange of two elements and zero-terminated list scans.
#pragma once

#include "common/vecrange.h"

#include <cstdint>
#include <string>

namespace INTVEC {

using IntVector = vb::Array<std::int32_t>;
using vecrange::R16;
using vecrange::R8;

void COPY_IVEC(IntVector& destination, const IntVector& source);
void IVEC_AS(IntVector& destination, const IntVector& source, const R16& ranges);
IntVector IVEC_ABS(const IntVector& a, const R8& range);
std::int32_t MIN_IVEC(const IntVector& a, const R8& range);
std::int32_t MAX_IVEC(const IntVector& a, const R8& range);
std::int32_t SUM_IVEC(const IntVector& a, const R8& range);
void IVEC_AS_CONST(IntVector& a, std::int32_t constant, const R8& range);
// "+", "-" or "*" element by element; the result has the first range's shape.
IntVector IVEC_OP(const IntVector& first, const std::string& op, const IntVector& second, const R16& ranges);
// Exchanges first(i1) and second(i2); both indices within 0..60.
void SWAP_IVEC_ENTRIES(IntVector& first, IntVector& second, std::int32_t i1, std::int32_t i2);
// Smallest positive element of a zero-terminated list (see the notes in the source).
std::int32_t MIN_POSITIVE_IVEC(const IntVector& a, std::int32_t count, std::int32_t start, std::int32_t& position);
// Smallest non-zero element of a list ended by its first element that is not positive.
std::int32_t MIN_NONZERO_IVEC(const IntVector& a, std::int32_t& endPosition);

void prologue_INTVEC();

// 32-bit arithmetic of the operator texts; error 6 on overflow, 5 for another text.
std::int32_t applyOperator(std::int32_t a, const std::string& op, std::int32_t b);

}   // namespace INTVEC
