// Small text and number services of the part-data component.
#include "catalog/partdata/FLDATUTILS.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_text.h"
#include "platform/vb/vb.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace FLDATUTILS {

namespace {

// Pattern formatter for the patterns this component uses: an integer part of
// "#" (no leading zero) or "0" (a zero is printed), and a number of decimals.
// The value is rounded from its 15-significant-digit decimal form, half away
// from zero, so that amounts like 2.675 round as they read.
std::string formatPattern(double value, bool leadingZero, int decimals)
{
    if (!std::isfinite(value)) vb::raise(vb::ErrOverflow);
    bool negative = value < 0;
    double a = std::fabs(value);
    // Decimal digits and exponent of the 15-digit form.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    std::size_t e = sci.find('e');
    std::string mant = sci.substr(0, e);
    int exp10 = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    // digits d0 d1 ... d14 stand for d0.d1d2... x 10^exp10.
    // Integer-and-fraction digits with the point after position (exp10 + 1).
    int pointPos = exp10 + 1;
    std::string whole;   // digits before the point
    std::string frac;    // all digits after the point
    if (pointPos <= 0) {
        whole = "";
        frac = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        whole = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(pointPos));
        frac = digits.substr(static_cast<std::size_t>(pointPos));
    }
    bool roundUp = static_cast<int>(frac.size()) > decimals && frac[static_cast<std::size_t>(decimals)] >= '5';
    if (static_cast<int>(frac.size()) < decimals) frac += std::string(static_cast<std::size_t>(decimals) - frac.size(), '0');
    frac.resize(static_cast<std::size_t>(decimals));
    std::string all = whole + frac;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<std::size_t>(i)] == '9') {
                all[static_cast<std::size_t>(i)] = '0';
            } else {
                ++all[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
    }
    std::size_t wholeLen = all.size() - static_cast<std::size_t>(decimals);
    whole = all.substr(0, wholeLen);
    frac = all.substr(wholeLen);
    std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
    if (whole.empty() && leadingZero) whole = "0";
    bool nonZero = all.find_first_not_of('0') != std::string::npos;
    std::string out;
    if (negative && nonZero) out += '-';
    out += whole;
    if (decimals > 0) {
        out += '.';
        out += frac;
    }
    return out;
}

}  // namespace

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
    std::string s = vb::UCase(TEMPSTR);
    for (char& c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 218 && u <= 222) c = static_cast<char>(u + 32);
        else if (u == 159) c = static_cast<char>(255);
    }
    TEMPSTR = s;
    return s;
}

}  // namespace FLDATUTILS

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
    if (services().QuickScreenPrompt) answer = services().QuickScreenPrompt("CALCULATOR MODE", spec, 4000, 500, 0);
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

}  // namespace FLDATUTILS
