#include "engine/VBFRMUTL.h"

#include "common/VBGENIN.h"
#include "engine/VBGEOUT1.h"

namespace VBFRMUTL {

namespace {
std::string entry(VBGEOUT1::NamedFunction f, int type)
{
    std::string t;
    VBGENIN::ENCODE_3(VBGEOUT1::FunctionCode(f), t);
    return t.substr(0, 3) + static_cast<char>(type) + static_cast<char>(255);
}
}  // namespace

void VBFRMUTL_POST_PROLOGUE()
{
    using namespace VBGEOUT1;
    VerticalFunctionCodes.clear();
    for (NamedFunction f : {LEFT_JAMB, RIGHT_JAMB, MALE_VERTICAL, FEMALE_VERTICAL, CORNER_POST, MALE_CORNER_POST,
                            FEMALE_CORNER_POST, VERTICAL_EXPANSION_MULL, MALE_EXPAN_MULL, FEMALE_EXPAN_MULL,
                            MALE_VERTICAL_COUPLING_MULL, FEMALE_VERTICAL_COUPLING_MULL, INTERIOR_VERTICAL,
                            LEFT_JAMB_CHANNEL, RIGHT_JAMB_CHANNEL, VERTICAL_MUNTIN})
        VerticalFunctionCodes += entry(f, 0);
    HorizontalFunctionCodes.clear();
    for (NamedFunction f : {HEAD, SILL, HEAD_CHANNEL, SILL_CHANNEL, MALE_HORIZONTAL, FEMALE_HORIZONTAL,
                            INTERIOR_HORIZONTAL, HORIZONTAL_MUNTIN})
        HorizontalFunctionCodes += entry(f, 0);
    for (NamedFunction f : {HEADER, THRESHOLD}) HorizontalFunctionCodes += entry(f, 100);
}

void prologue_VBFRMUTL()
{
    VerticalFunctionCodes.clear();
    HorizontalFunctionCodes.clear();
}

}  // namespace VBFRMUTL
