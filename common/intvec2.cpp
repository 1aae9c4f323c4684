#include "common/intvec2.h"

#include "platform/optlib/optlib.h"

namespace intvec2 {

namespace {
std::string g_scratch;
std::int32_t g_scratchLength = 0;
}   // namespace

INTVEC::IntVector IVEC_OP_CONST(const INTVEC::IntVector& a, const std::string& op, std::int32_t constant,
                                const INTVEC::R8& range)
{
    return optlib::C_IVEC_OP_CONST(a, op, constant, range);
}

void IVEC_AS_OP_CONST(INTVEC::IntVector& a, const std::string& op, std::int32_t constant, const INTVEC::R8& range)
{
    optlib::C_IVEC_AS_OP_CONST(a, op, constant, range);
}

void prologue_intvec2()
{
    g_scratch.assign(11, '\0');
    g_scratchLength = 11;
}

}   // namespace intvec2
