// Length text by the unit state: millimetres, decimal inches, fractions.
#include "common/Module1_text.h"
#include "common/VBDATBAS.h"
#include "common/gbl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LengthText : public ::testing::Test {
protected:
    void TearDown() override
    {
        gbl::MetricMode = 0;
        gbl::MetricFactor = 1.0;
        gbl::FractionPrecision = 0.0;
        gbl::DecimalInchMode = 0;
        gbl::InputStatus = 0;
    }
    static std::string format(double value, std::int32_t decimals, std::int16_t inches)
    {
        return VBDATBAS::FORMAT_LENGTH(value, decimals, inches);
    }
};

TEST_F(LengthText, MetricUnlessInchesAreForced)
{
    gbl::MetricMode = 1;
    gbl::MetricFactor = 25.4;
    EXPECT_EQ(format(12.34, 0, 0), "313.44");
    EXPECT_EQ(format(12.5, 0, -1), "12 1/2");
    EXPECT_EQ(Module1::FormatDimension(12.34, 0), "313.44");
    const double v = 3.1875;
    const std::int16_t flag = 1;
    EXPECT_EQ(Module1::FormatDimension(v, flag), "3 3/16");
}

TEST_F(LengthText, DecimalInchesAreCutToTheFractionGridFirst)
{
    gbl::DecimalInchMode = 1;
    EXPECT_EQ(format(12.34, 0, 0), "12.31250");   // 12.3125 with five decimals
    EXPECT_EQ(format(12.34, 2, 0), "12.31");
    EXPECT_EQ(format(12.34, 3, 0), "12.313");
    EXPECT_EQ(format(0.5, 0, 0), ".50000");
    EXPECT_EQ(format(0.02, 0, 0), ".00000");   // "0.0" reads as 0
    EXPECT_EQ(format(12.34, 7, 0), "");        // no format of that name
    gbl::FractionPrecision = 1.0;
    EXPECT_EQ(format(12.35, 5, 0), "12.34375");   // thirty-seconds: 12 11/32
}

TEST_F(LengthText, FractionsOtherwise)
{
    EXPECT_EQ(format(12.49, 0, 0), "12 7/16");
    EXPECT_EQ(Module1::FormatDimension(-3.1875, 0), "-3 3/16");
    EXPECT_EQ(Module1::FormatDimension(0.01, 0), "0.0");
}

}   // namespace
