// Length text written by the unit state.
#include "common/VBDATBAS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "platform/vb/vb.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Sets the unit state for one test and puts the defaults back.
class UnitState : public ::testing::Test {
protected:
    void TearDown() override
    {
        gbl::MetricMode = 0;
        gbl::MetricFactor = 1.0;
        gbl::FractionPrecision = 0.0;
        gbl::DecimalInchMode = 0;
        VBDATBAS::SET_UNIT_FACTORS();
    }
};

struct Case {
    double value;
    std::string text;
};

TEST_F(UnitState, FractionsCutToSixteenths)
{
    gbl::FractionPrecision = 0;
    const std::vector<Case> cases = {
        {0, "0.0"},       {0.02, "0.0"},      {0.03, "0.0"},       {-0.01, "0.0"},
        {0.0625, "1/16"}, {0.09, "1/16"},     {0.25, "1/4"},       {12, "12"},
        {12.5, "12 1/2"}, {12.49, "12 7/16"}, {12.4999, "12 1/2"}, {-3.1875, "-3 3/16"},
        {-12, "-12"},     {0.99, "15/16"},    {0.9999, "1"},       {120.75, "120 3/4"},
    };
    for (const auto& c : cases) EXPECT_EQ(VBDATBAS::FRACTION_TEXT(c.value), c.text) << c.value;
}

TEST_F(UnitState, FractionsCutToThirtySeconds)
{
    gbl::FractionPrecision = 1.0;
    const std::vector<Case> cases = {
        {0.03, "1/32"}, {12.34, "12 5/16"}, {12.35, "12 11/32"}, {0.02, "0.0"}, {-1.03125, "-1 1/32"}, {5.5, "5 1/2"},
    };
    for (const auto& c : cases) EXPECT_EQ(VBDATBAS::FRACTION_TEXT(c.value), c.text) << c.value;
}

TEST_F(UnitState, FractionTextOfANonFiniteValueIsAnOverflow)
{
    for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        try {
            VBDATBAS::FRACTION_TEXT(v);
            FAIL() << v;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrOverflow);
        }
    }
    EXPECT_EQ(VBDATBAS::FRACTION_TEXT(1e20), "100000000000000000000");
}

// Lengths whose sixteenths overflow a double: error 6, never a conversion of
// infinity or NaN to an integer; in thirty-seconds they stay whole numbers.
TEST_F(UnitState, LengthsBeyondTheSixteenthsOfTheLargestDoubleOverflow)
{
    const double huge = std::numeric_limits<double>::max() / 8;
    for (double v : {huge, -huge, std::numeric_limits<double>::max(), -1.9e307}) {
        EXPECT_EQ(testsupport::errorOf([&] { VBDATBAS::FRACTION_TEXT(v); }), vb::ErrOverflow) << v;
        EXPECT_EQ(testsupport::errorOf([&] { VBDATBAS::FORMAT_LENGTH(v, 0, 1); }), vb::ErrOverflow) << v;
    }
    gbl::DecimalInchMode = 1;
    EXPECT_EQ(testsupport::errorOf([] { VBDATBAS::FORMAT_LENGTH(-1.9e307, 0, 1); }), vb::ErrOverflow);
    gbl::DecimalInchMode = 0;
    EXPECT_EQ(VBDATBAS::FRACTION_TEXT(std::numeric_limits<double>::max() / 17).substr(0, 6), "105746");
    gbl::FractionPrecision = 1.0;
    EXPECT_EQ(VBDATBAS::FRACTION_TEXT(-1.9e307).substr(0, 4), "-190");
}

TEST_F(UnitState, FractionTextReadsBackAsTheCutLength)
{
    for (double v = -40.0; v <= 40.0; v += 0.0371) {
        const std::string text = VBDATBAS::FRACTION_TEXT(v);
        double back = 0;
        VBGENIN::DIMENSION_VALUE(text, back);
        const double cut = (v < 0 ? -1 : 1) * std::floor((std::fabs(v) + 0.0015) * 16) / 16;
        EXPECT_DOUBLE_EQ(back, std::fabs(cut) <= 0.03 ? 0.0 : cut) << v << " -> " << text;
    }
}

TEST_F(UnitState, ModelUnitFactorsFollowTheMetricModeAtTheTimeTheyAreSet)
{
    gbl::MetricMode = 1;
    VBDATBAS::SET_UNIT_FACTORS();
    EXPECT_EQ(gbl::ModelUnitsPerInch, 10000);
    EXPECT_DOUBLE_EQ(gbl::ModelUnitsPerDisplayUnit, 393.7007874015748);
    gbl::MetricMode = 0;
    EXPECT_DOUBLE_EQ(gbl::ModelUnitsPerDisplayUnit, 393.7007874015748);   // until set again
    VBDATBAS::SET_UNIT_FACTORS();
    EXPECT_DOUBLE_EQ(gbl::ModelUnitsPerDisplayUnit, 10000.0);
}

}   // namespace
