// seeds: fields
// Number readers: Val, the strict whole-text reader, the lenient leading
// number and the database values, and the integer conversions of what they
// read.  A number either reads as a finite double or raises error 6; every
// conversion to an integer gives the value or error 6; a number written by
// CStr or Str reads back to itself.
#include "common/VBGENIN.h"
#include "fuzz/fuzz_support.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <functional>

namespace {

using fuzzsupport::overflows;

void conversions(double v)
{
    std::int64_t whole = 0;
    const bool isWhole = vb::wholeNumber(v, whole);
    FUZZ_CHECK(!isWhole || static_cast<double>(whole) == v);
    const double r = std::nearbyint(v);
    const bool fitsInt = r >= -32768 && r <= 32767, fitsLong = r >= -2147483648.0 && r <= 2147483647.0;
    FUZZ_CHECK(overflows([&] { vb::CInt(v); }) == !fitsInt);
    FUZZ_CHECK(overflows([&] { vb::CLng(v); }) == !fitsLong);
    FUZZ_CHECK(overflows([&] { vb::CByte(v); }) == !(r >= 0 && r <= 255));
    overflows([&] { vb::CLngLng(v); });
}

// CStr and Str keep 15 significant digits: read back, the number is itself
// to that precision (the largest doubles round past the largest and overflow).
void writtenAndReadBack(double v)
{
    for (const std::string& written : {vb::CStr(v), vb::Str(v)}) {
        double back = 0;
        if (overflows([&] { back = vb::Val(written); })) {
            FUZZ_CHECK(std::fabs(v) > 1.797693134862315e308);
            continue;
        }
        FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * 1e-14 + 5e-324);
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzsupport::text(data, size);
    double v = 0;
    if (!overflows([&] { v = vb::Val(text); })) {
        FUZZ_CHECK(std::isfinite(v));
        conversions(v);
        writtenAndReadBack(v);
        if (std::fabs(v) <= 1.797693134862315e308) FUZZ_CHECK(vb::Val(vb::CStr(v) + "junk") == vb::Val(vb::CStr(v)));
    }
    // A text the strict reader takes is a finite number, and Val reads it alike.
    double strict = 0;
    if (vb::parseNumber(text, strict)) {
        FUZZ_CHECK(std::isfinite(strict));
        conversions(strict);
        FUZZ_CHECK(vb::Val(text) == strict);
    }
    const double lenient = VBGENIN::SAFE_VALUE(text);
    FUZZ_CHECK(std::isfinite(lenient));
    const double again = VBGENIN::SAFE_VALUE(VBGENIN::NUMBER_TEXT(lenient));
    FUZZ_CHECK(std::fabs(again - lenient) <= std::fabs(lenient) * 1e-14 + 5e-324 ||
               (again == 0 && std::fabs(lenient) > 1.797693134862315e308));
    const dao::Value value{std::string(text)};
    double d = 0;
    if (!overflows([&] { d = value.toDouble(); })) {
        FUZZ_CHECK(std::isfinite(d));
        overflows([&] { value.toInt64(); });
    }
    return 0;
}
