// Integer-vector arithmetic with a constant, and the shape probe of the vector modules.
#pragma once

#include "common/INTVEC.h"
#include "common/NEW_UTILS.h"

namespace intvec2 {

INTVEC::IntVector IVEC_OP_CONST(const INTVEC::IntVector& a, const std::string& op, std::int32_t constant,
                                const INTVEC::R8& range);
void IVEC_AS_OP_CONST(INTVEC::IntVector& a, const std::string& op, std::int32_t constant, const INTVEC::R8& range);

// The shape of an array: bounds(0..4) with the upper bound of dimension k at
// index k, and the number of dimensions (as NEW_UTILS.ARRAY_UBOUND counts them).
template <class T>
void VEC_DIMS(const vb::Array<T>& a, vb::Array<std::int32_t>& bounds, std::int32_t& count)
{
    bounds.ReDim(0, 4);
    count = NEW_UTILS::ARRAY_UBOUND(a, 0);
    if (count >= 1 && count <= 4)
        for (std::int16_t k = 1; k <= count; ++k) bounds(k) = NEW_UTILS::ARRAY_UBOUND(a, k);
}

void prologue_intvec2();

}   // namespace intvec2
