// Small text and number services of the part-data component.
#include "catalog/partdata/FLDATUTILS.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_text.h"
#include "common/VBGENIN.h"
#include "common/modDbsUtils_prompt.h"
#include "platform/vb/vb.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace FLDATUTILS {

namespace {

// Pattern formatter for the patterns this component uses: an integer part of
// "#" (no leading zero) or "0" (a zero is printed), and a number of decimals.
std::string formatPattern(double value, bool leadingZero, int decimals)
{
    return vb::formatFixed(value, leadingZero, decimals);
}

}   // namespace

std::string FORMAT_NUMBER(double RC9, std::string& FORMAT_TYPE, bool VURAZIDA_FLAG)
{
    if (FORMAT_TYPE.empty()) FORMAT_TYPE = "DOLLARS";
    const std::string& t = FORMAT_TYPE;
    if (t == "METRIC") return formatPattern(RC9 * 25.4, false, 2);
    if (t == "DOLLARS") return RC9 >= 0.009 ? formatPattern(RC9, false, 2) : formatPattern(RC9, false, 4);
    if (t == "1-DECIMALS") return formatPattern(RC9, false, 1);
    if (t == "2-DECIMALS") return formatPattern(RC9, false, 2);
    if (t == "3-DECIMALS") return formatPattern(RC9, false, 3);
    if (t == "4-DECIMALS") return formatPattern(RC9, false, 4);
    if (t == "5-DECIMALS") return formatPattern(RC9, false, 5);
    if (t == "6-DECIMALS") return formatPattern(RC9, VURAZIDA_FLAG, 6);
    if (t == "ROUND") {
        std::string plain = vb::CStr(RC9);
        if (plain.find('.') == std::string::npos) return plain;
        return formatPattern(RC9 + 0.5, false, 0);
    }
    return {};
}

std::string VBUPCASE(std::string& TEMPSTR)
{
    TEMPSTR = VBGENIN::UPPER_CASE_KEEP_MARKS(TEMPSTR);
    return TEMPSTR;
}

}   // namespace FLDATUTILS

// ---- names, calculator, stock counts ---------------------------------------------

namespace FLDATUTILS {

void INCREMENT_MODIFIED_NAME(std::string& name)
{
    long p = vb::InStr(name, "MODIFIED");
    if (p == 0) return;
    std::int16_t n = vb::CInt(vb::Val(vb::Mid(name, p + 10)));
    name = vb::Left(name, p + 9) + vb::CStr(vb::CInt(static_cast<double>(n) + 1));
}

void CALL_CALCULATOR(double& value)
{
    const std::string F = text::chr(250);
    std::string spec = "Enter Formula For Calculation " + F + "TEXT" + F + F + text::chr(255);
    std::string answer;
    answer = modDbsUtils::QuickScreenPrompt("CALCULATOR MODE", spec, 4000, 500, 0);
    value = text::dimensionValue(text::fieldOf(answer, 1, F));
}

void COUNT_STOCK_LENGTHS(const std::string& TEMPDATA, std::int16_t& STOCK_COUNT)
{
    STOCK_COUNT = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = TEMPDATA.find(static_cast<char>(255), start)) != std::string::npos; start = end + 1) {
        std::string item = TEMPDATA.substr(start, end - start);
        STOCK_COUNT = vb::CInt(STOCK_COUNT + text::value(text::fieldOf(item, 5, text::chr(250))));
    }
}

}   // namespace FLDATUTILS
