// Range operations on arrays of doubles: copy, assignment between ranges of
// one to four dimensions, fill, absolute values, minimum and maximum (with
// gbl::FoundIndex) and the smallest element of a list.
#pragma once

#include "common/vecrange.h"

#include <cstdint>
#include <string>

namespace realvec {

using RealVector = vb::Array<double>;
using vecrange::R16;
using vecrange::R8;

void COPY_RVEC(RealVector& destination, const RealVector& source);
void RVEC_AS(RealVector& destination, const RealVector& source, const R16& ranges);
void RVEC_AS_CONST(RealVector& a, double constant, const R8& range);
RealVector RVEC_ABS(const RealVector& a, const R8& range);
double MIN_RVEC(const RealVector& a, const R8& range);
double MAX_RVEC(const RealVector& a, const R8& range);
std::int32_t MIN_RVEC_LONG(const RealVector& a, const R8& range);
std::int32_t MAX_RVEC_LONG(const RealVector& a, const R8& range);
// Smallest element of a list ended by its first element that is not positive;
// gbl::FoundIndex gets its index.
double MIN_POSITIVE_RVEC(const RealVector& a);
// Smallest of the elements 0..count.
double MIN_OF_RVEC(const RealVector& a, std::int32_t count);

void prologue_realvec();

// The shape of an array as the vector modules see it: the dimension count of
// NEW_UTILS.ARRAY_UBOUND and its 16-bit upper bounds; dims 0 when unusable.
struct Shape {
    int dims = 0;
    std::array<long, 4> upper{};
};
Shape probe(const RealVector& a);

}   // namespace realvec
