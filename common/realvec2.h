// Comparison and arithmetic of every element of a real-vector range with a constant.
#pragma once

#include "common/realvec.h"

namespace realvec2 {

// "=", "<>", "<", ">", "<=", ">=" give 1 or 0 (one to four dimensions);
// "+", "-", "*", "/", "DIV" give whole numbers (one and two dimensions).
realvec::RealVector RVEC_OP_CONST(const realvec::RealVector& a, const std::string& op, double constant,
                                  const realvec::R8& range);

void prologue_realvec2();

}   // namespace realvec2
