#include "common/intvec2.h"

namespace intvec2 {

namespace {
std::string g_scratch;
std::int32_t g_scratchLength = 0;

vecrange::Range rangeOf(const INTVEC::IntVector& a, const INTVEC::R8& range)
{
    return vecrange::makeRange(range.data(), a.dimensions(), vecrange::upperBounds(a));
}
}  // namespace

INTVEC::IntVector IVEC_OP_CONST(const INTVEC::IntVector& a, const std::string& op, std::int32_t constant,
                                const INTVEC::R8& range)
{
    const auto r = rangeOf(a, range);
    INTVEC::IntVector out = vecrange::resultFor<std::int32_t>(r);
    vecrange::forEach(r, [&](const std::array<long, 4>& at) {
        vecrange::element(out, r.dims, vecrange::relative(r, at)) =
            INTVEC::applyOperator(vecrange::element(a, r.dims, at), op, constant);
    });
    return out;
}

void IVEC_AS_OP_CONST(INTVEC::IntVector& a, const std::string& op, std::int32_t constant, const INTVEC::R8& range)
{
    const auto r = rangeOf(a, range);
    vecrange::forEach(r, [&](const std::array<long, 4>& at) {
        auto& e = vecrange::element(a, r.dims, at);
        e = INTVEC::applyOperator(e, op, constant);
    });
}

void prologue_intvec2()
{
    g_scratch.assign(11, '\0');
    g_scratchLength = 11;
}

}  // namespace intvec2
