#include "engine/VBFRMUTL.h"

#include "common/VBGENIN.h"
#include "engine/VBGEOUT1.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace VBFRMUTL {

namespace {
std::string entry(VBGEOUT1::NamedFunction f, int type)
{
    std::string t;
    VBGENIN::ENCODE_3(VBGEOUT1::FunctionCode(f), t);
    return t.substr(0, 3) + static_cast<char>(type) + static_cast<char>(255);
}
}   // namespace

void VBFRMUTL_POST_PROLOGUE()
{
    using namespace VBGEOUT1;
    VerticalFunctionCodes.clear();
    for (NamedFunction f :
         {LEFT_JAMB, RIGHT_JAMB, MALE_VERTICAL, FEMALE_VERTICAL, CORNER_POST, MALE_CORNER_POST, FEMALE_CORNER_POST,
          VERTICAL_EXPANSION_MULL, MALE_EXPAN_MULL, FEMALE_EXPAN_MULL, MALE_VERTICAL_COUPLING_MULL,
          FEMALE_VERTICAL_COUPLING_MULL, INTERIOR_VERTICAL, LEFT_JAMB_CHANNEL, RIGHT_JAMB_CHANNEL, VERTICAL_MUNTIN})
        VerticalFunctionCodes += entry(f, 0);
    HorizontalFunctionCodes.clear();
    for (NamedFunction f : {HEAD, SILL, HEAD_CHANNEL, SILL_CHANNEL, MALE_HORIZONTAL, FEMALE_HORIZONTAL,
                            INTERIOR_HORIZONTAL, HORIZONTAL_MUNTIN})
        HorizontalFunctionCodes += entry(f, 0);
    for (NamedFunction f : {HEADER, THRESHOLD}) HorizontalFunctionCodes += entry(f, 100);
}

void BLOCK_THE_GLAZING(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t count,
                       std::int32_t /*trim*/, std::int32_t& width, std::int32_t& height)
{
    width = height = 0;
    if (count < 1) return;
    std::int64_t x0 = std::llabs(static_cast<std::int64_t>(x(1))), x1 = x0, y0 = y(1), y1 = y0;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::int64_t ax = std::llabs(static_cast<std::int64_t>(x(i)));
        x0 = std::min(x0, ax);
        x1 = std::max(x1, ax);
        y0 = std::min<std::int64_t>(y0, y(i));
        y1 = std::max<std::int64_t>(y1, y(i));
    }
    width = static_cast<std::int32_t>(x1 - x0);
    height = vb::CLng(static_cast<double>(y1 - y0));
}

void prologue_VBFRMUTL()
{
    VerticalFunctionCodes.clear();
    HorizontalFunctionCodes.clear();
}

}   // namespace VBFRMUTL
