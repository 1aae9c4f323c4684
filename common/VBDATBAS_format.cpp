// Length text by the unit state: millimetres, decimal inches or fractions.
#include "common/Module1_text.h"
#include "common/VBDATBAS.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "platform/vb/vb.h"

namespace VBDATBAS {

std::string FORMAT_LENGTH(double value, const std::int32_t& decimals, const std::int16_t& inchesFlag)
{
    if (inchesFlag == 0 && gbl::MetricMode == 1) {
        return vb::formatFixed(value * 25.4, false, 2);
    }
    if (gbl::DecimalInchMode == 1) {
        // Cut to the same grid as the fraction form first (0 for "0.0").
        double cut = 0.0;
        VBGENIN::DIMENSION_VALUE(FRACTION_TEXT(value), cut);
        // One to six decimals; none asked for gives five, more than six an empty text.
        const std::int32_t places = decimals > 0 ? decimals : 5;
        if (places > 6) return {};
        return vb::formatFixed(cut, false, static_cast<int>(places));
    }
    return FRACTION_TEXT(value);
}

}   // namespace VBDATBAS

namespace Module1 {

std::string FormatDimension(const double& value, const std::int16_t& inchesFlag)
{
    return VBDATBAS::FORMAT_LENGTH(value, 0, inchesFlag);
}

}   // namespace Module1
