// Length text in inch fractions, and the model-unit factors.
#include "common/VBDATBAS.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace VBDATBAS {

std::string FRACTION_TEXT(double value)
{
    if (!std::isfinite(value)) vb::raise(vb::ErrOverflow, "FRACTION_TEXT: not a finite length", "VBDATBAS");
    const bool negative = value < 0;
    // 0.0015 guards against representation error: lengths are cut down to the
    // sixteenth or thirty-second below, not rounded to the nearest.
    double x = std::fabs(value) + 0.0015;
    if (gbl::FractionPrecision == 0) {
        // A length beyond a sixteenth of the largest double overflows here, as
        // the arithmetic did in VB, instead of turning into infinity.
        const double sixteenths = x * 16;
        if (!std::isfinite(sixteenths)) vb::raise(vb::ErrOverflow, "FRACTION_TEXT: length out of range", "VBDATBAS");
        x = std::floor(sixteenths) / 16;
    }
    const double whole = std::floor(x);
    const std::int32_t c = vb::CLng(std::floor((x - whole) * 32));
    if (x <= 0.03) return "0.0";
    std::string text;
    if (c == 0) {
        text = VBGENIN::NUMBER_TEXT(whole);
    } else {
        std::int32_t d = 1;
        while ((c / d) % 2 == 0 && d < c) d *= 2;
        text = whole > 0 ? VBGENIN::NUMBER_TEXT(whole) + " " : std::string();
        text += std::to_string(c / d) + "/" + std::to_string(32 / d);
    }
    return negative ? "-" + text : text;
}

void SET_UNIT_FACTORS()
{
    gbl::ModelUnitsPerInch = 10000;
    gbl::ModelUnitsPerDisplayUnit = gbl::MetricMode == 1 ? 10000.0 / 25.4 : 10000.0;
}

}   // namespace VBDATBAS
