#include "common/INTVEC.h"

#include "common/gbl.h"
#include "platform/optlib/optlib.h"

#include <cstdlib>
#include <limits>

namespace INTVEC {

namespace {

// The record the optimiser library's dimension routine is handed; kept for
// the record's owner, nothing reads it.
std::array<unsigned char, 128> g_IntVecDimRecord{};
IntVector g_swap1, g_swap2;
std::string g_scratch;
std::int32_t g_scratchLength = 0;

std::int32_t checked(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        vb::raise(vb::ErrOverflow);
    return static_cast<std::int32_t>(v);
}

}   // namespace

std::int32_t applyOperator(std::int32_t a, const std::string& op, std::int32_t b)
{
    if (op == "+") return checked(static_cast<std::int64_t>(a) + b);
    if (op == "-") return checked(static_cast<std::int64_t>(a) - b);
    if (op == "*") return checked(static_cast<std::int64_t>(a) * b);
    vb::raise(vb::ErrInvalidCall);
}

void COPY_IVEC(IntVector& destination, const IntVector& source)
{
    optlib::C_SET_INT_DIM(source, g_IntVecDimRecord, 0);
    destination = source;
}

void IVEC_AS(IntVector& destination, const IntVector& source, const R16& ranges)
{
    optlib::C_IVEC_AS(destination, source, ranges);
}

IntVector IVEC_ABS(const IntVector& a, const R8& range)
{
    return optlib::C_IVEC_ABS(a, range);
}

std::int32_t MIN_IVEC(const IntVector& a, const R8& range)
{
    return optlib::C_MIN_IVEC(a, gbl::FoundIndex, range);
}

std::int32_t MAX_IVEC(const IntVector& a, const R8& range)
{
    return optlib::C_MAX_IVEC(a, gbl::FoundIndex, range);
}

std::int32_t SUM_IVEC(const IntVector& a, const R8& range)
{
    return optlib::C_SUM_IVEC(a, range);
}

void IVEC_AS_CONST(IntVector& a, std::int32_t constant, const R8& range)
{
    optlib::C_IVEC_AS_CONST(a, constant, range);
}

IntVector IVEC_OP(const IntVector& first, const std::string& op, const IntVector& second, const R16& ranges)
{
    return optlib::C_IVEC_OP(first, op, second, ranges);
}

void SWAP_IVEC_ENTRIES(IntVector& first, IntVector& second, std::int32_t i1, std::int32_t i2)
{
    // The exchange goes through two scratch lists of 61 slots, so both
    // indices must lie within 0..60 as well as within the arrays.
    g_swap1.ReDim(0, 60);
    g_swap2.ReDim(0, 60);
    struct Shrink {
        ~Shrink()
        {
            g_swap1.ReDim(0, 1);
            g_swap2.ReDim(0, 1);
        }
    } shrink;
    g_swap1(i1) = first(i1);
    g_swap2(i2) = second(i2);
    first(i1) = g_swap2(i2);
    second(i2) = g_swap1(i1);
}

std::int32_t MIN_POSITIVE_IVEC(const IntVector& a, std::int32_t count, std::int32_t start, std::int32_t& position)
{
    position = 0;
    std::int32_t r = start > 0 ? a(start) : a(0);
    if (r <= 0) return r;
    for (std::int32_t i = 1;; ++i) {
        std::int32_t v = a(i);
        if (v != 0 && v < r) {
            if (v > 0) {
                r = v;
                position = i;
            } else if (i < count) {
                v = 1;   // a negative element before the count is stepped over
            }
        }
        if (!((i + 1 <= count || count <= 0) && v > 0)) break;
    }
    return r;
}

std::int32_t MIN_NONZERO_IVEC(const IntVector& a, std::int32_t& endPosition)
{
    std::int32_t r = a(0);
    if (r <= 0) {
        endPosition = 1;
        return r;
    }
    std::int32_t i = 1;
    for (;; ++i) {
        std::int32_t v = a(i);
        if (v != 0 && v < r) r = v;
        if (r < 0) {
            endPosition = i + 1;
            return r;
        }
        if (v <= 0) break;
    }
    endPosition = i + 1;
    return r;
}

void prologue_INTVEC()
{
    g_scratch.assign(11, '\0');
    g_scratchLength = 11;
}

}   // namespace INTVEC
