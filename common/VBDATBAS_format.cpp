// Length text by the unit state: millimetres, decimal inches or fractions.
#include "common/Module1_text.h"
#include "common/VBDATBAS.h"

#include "catalog/partdata/FLDATUTILS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"

namespace VBDATBAS {

std::string FORMAT_LENGTH(double value, const std::int32_t& decimals, const std::int16_t& inchesFlag) {
    if (inchesFlag == 0 && gbl::MetricMode == 1) {
        std::string format = "METRIC";
        return FLDATUTILS::FORMAT_NUMBER(value, format, false);
    }
    if (gbl::DecimalInchMode == 1) {
        // Cut to the same grid as the fraction form first (0 for "0.0").
        double cut = 0.0;
        VBGENIN::DIMENSION_VALUE(FRACTION_TEXT(value), cut);
        std::string format = decimals > 0 ? std::to_string(decimals) + "-DECIMALS" : "5-DECIMALS";
        return FLDATUTILS::FORMAT_NUMBER(cut, format, false);
    }
    return FRACTION_TEXT(value);
}

}  // namespace VBDATBAS

namespace Module1 {

std::string FormatDimension(const double& value, const std::int16_t& inchesFlag) {
    return VBDATBAS::FORMAT_LENGTH(value, 0, inchesFlag);
}

}  // namespace Module1
