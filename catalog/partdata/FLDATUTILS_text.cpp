#include "catalog/partdata/FLDATUTILS_text.h"

#include "catalog/partdata/FLDATUTILS.h"
#include "common/Module1_text.h"
#include "common/Module1_utils.h"
#include "common/VBGENIN.h"
#include "platform/vb/vb.h"

// The part data reads record strings through the shared text helpers; these
// wrappers take their arguments by value where the helpers write back.
namespace FLDATUTILS::text {

std::string chr(int code)
{
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
}

std::string fieldOf(std::string_view list, long n, std::string_view delim)
{
    return VBGENIN::FIELD_OF(list, static_cast<std::int32_t>(n), delim);
}

std::string delimitedField(std::string_view text, long n, std::string_view delim)
{
    std::string t(text);
    std::int32_t k = static_cast<std::int32_t>(n);
    return Module1::GetDelimitedField(t, k, std::string(delim));
}

void setField(const std::string& value, std::string& list, long n, std::string_view delim)
{
    VBGENIN::SET_FIELD(value, list, static_cast<std::int32_t>(n), delim);
}

long countCharacter(std::string_view text, int code)
{
    return VBGENIN::COUNT_CHARACTER(text, code);
}

long countSubstring(std::string_view text, std::string_view find)
{
    return find.empty() ? 0 : VBGENIN::COUNT_SUBSTRING(text, find);
}

long wordIndex(std::string_view word, std::string_view list)
{
    return VBGENIN::WORD_INDEX(word, list);
}

std::string cleanItemName(std::string_view name)
{
    std::string s(name);
    return Module1::CleanItemName(s);
}

std::string packed2(long value)
{
    std::string t;
    VBGENIN::ENCODE_2(static_cast<std::int32_t>(value), t);
    return t.substr(2, 2);
}

long unpacked2(std::string_view text)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_2(v, text);
    return v;
}

NamedSection namedSection(std::string_view name, std::string_view record)
{
    NamedSection out;
    std::string section, marker;
    std::int16_t level = 0, count = 0;
    Module1::GetNamedSection(std::string(name), std::string(record), section, level, count, marker);
    out.text = section;
    out.rows = count;
    out.marker = marker.empty() ? 0 : static_cast<unsigned char>(marker[0]);
    return out;
}

std::string upperKeepMarks(std::string_view text)
{
    std::string s(text);
    return VBUPCASE(s);
}

double value(std::string_view text)
{
    return VBGENIN::SAFE_VALUE(text);
}

double strictValue(std::string_view text)
{
    std::string t = vb::Trim(text);
    if (t.empty()) vb::raise(vb::ErrTypeMismatch);
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else if ((c == 'E' || c == 'e') && digits) {
            std::size_t j = i + 1;
            if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
            if (j >= t.size()) vb::raise(vb::ErrTypeMismatch);
            for (; j < t.size(); ++j)
                if (t[j] < '0' || t[j] > '9') vb::raise(vb::ErrTypeMismatch);
            break;
        } else
            vb::raise(vb::ErrTypeMismatch);
    }
    if (!digits) vb::raise(vb::ErrTypeMismatch);
    return vb::Val(t);
}

double dimensionValue(std::string_view text)
{
    double v = 0;
    VBGENIN::DIMENSION_VALUE(text, v);
    return v;
}

std::string numberText(double v)
{
    return vb::CStr(v);
}

}   // namespace FLDATUTILS::text
