// seeds: modefields
// Dimension and fraction texts.  The first byte chooses the unit state
// (sixteenths or thirty-seconds, fractions or decimal inches, inches or
// millimetres); the rest is a length text, and its first eight bytes are also
// a length as a double.  A length text reads as a finite length; a length
// writes as a text or raises error 6; a fraction text reads back as the
// length cut to its grid.
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "fuzz/fuzz_support.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using fuzzsupport::overflows;

void writeLength(double length)
{
    std::string text;
    if (overflows([&] { text = VBDATBAS::FRACTION_TEXT(length); })) {
        FUZZ_CHECK(!std::isfinite(length) || std::fabs(length) > 1e300);
        return;
    }
    // The reader works to 15 significant digits, as VB's texts do: below a
    // billion inches a thirty-second needs no more, and the text reads back
    // as the cut length.
    if (std::fabs(length) < 1e9) {
        double back = 0;
        VBGENIN::DIMENSION_VALUE(text, back);
        const double grid = gbl::FractionPrecision == 0 ? 16 : 32;
        const double cut = std::floor((std::fabs(length) + 0.0015) * grid) / grid;
        const double expected = cut <= 0.03 ? 0.0 : (length < 0 ? -cut : cut);
        if (back != expected)
            std::fprintf(stderr, "length %.17g written \"%s\" read back %.17g, expected %.17g\n", length, text.c_str(),
                         back, expected);
        FUZZ_CHECK(back == expected);
    }
    overflows([&] { VBDATBAS::FORMAT_LENGTH(length, 0, 0); });
    overflows([&] { VBDATBAS::FORMAT_LENGTH(length, 3, 1); });
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    gbl::FractionPrecision = (mode & 1) ? 1.0 : 0.0;
    gbl::DecimalInchMode = (mode & 2) ? 1 : 0;
    gbl::MetricMode = (mode & 4) ? 1 : 0;
    VBDATBAS::SET_UNIT_FACTORS();
    const std::string_view text = fuzzsupport::text(data + 1, size - 1);

    double value = 0;
    VBGENIN::DIMENSION_VALUE(text, value);
    FUZZ_CHECK(std::isfinite(value));
    std::string prepared(text);
    std::int32_t position = 0;
    VBGENIN::PREPARE_EXPRESSION(prepared, position);

    writeLength(value);
    writeLength(VBGENIN::SAFE_VALUE(text));
    writeLength(fuzzsupport::doubleAt(data + 1, size - 1));
    return 0;
}
