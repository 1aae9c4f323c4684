// Lengths read from text, the lenient number reader and the number writer.
#include "common/VBGENIN.h"
#include "common/gbl.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

namespace {

double dimension(const std::string& text, double before = -999.0)
{
    double value = before;
    VBGENIN::DIMENSION_VALUE(text, value);
    return value;
}

TEST(DimensionValue, FeetInchesFractionsAndExpressions)
{
    const std::string inch = "\"";
    struct Case {
        std::string text;
        double inches;
    };
    const std::vector<Case> cases = {
        {"5'6", 66},
        {"5' 6 1/2" + inch, 66.5},
        {"5 FT 6 INCHES", 66},
        {"5FT", 60},
        {"5'", 60},
        {"5 FEET 2 INCH", 62},
        {"2 FOOT", 24},
        {"1/2", 0.5},
        {"6 1/2", 6.5},
        {"-6 1/2", -6.5},
        {"-5", -5},
        {"-1/2", -0.5},
        {"-5+3", -2},
        {"1+2+3+4", 10},
        {"2*(3-5)", -4},
        {"3*-5", -15},
        {"10/0", 10},
        {"(1+2)*(3+4)", 21},
        {"((2+1)*2)", 6},
        {"36 X 48", 36},
        {"36X48", 36},
        {"3'6" + inch + " BY 4'", 42},
        {"1,234", 1234},
        {"1,234.5", 1234.5},
        {"1,000+5", 1000},   // the comma ends the evaluation walk
        {"1'-6", 6},         // 12 + (-6): the apostrophe becomes "*12+"
        {"1'-6" + inch, 6},
        {"ABC", 0},
        {"", 0},
        {"5 IN", 5},
        {"  12   1/4  ", 12.25},
        {"12" + std::string(1, '\xFF') + "1/4", 30.25},   // chr(255) removed: "121/4"
        {"5 .5", 5.5},
        {"7.", 7},
        {".75", 0.75},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(dimension(c.text), c.inches) << "'" << c.text << "'";
}

TEST(DimensionValue, ParenthesisedPartsThatAreEmptyUnclosedOrZeroCountAsZero)
{
    // The value is always set (never left at what the caller held).
    EXPECT_DOUBLE_EQ(dimension("2+()", 77), 2);
    EXPECT_DOUBLE_EQ(dimension("5*(3-3)+1", 77), 1);
    EXPECT_DOUBLE_EQ(dimension("4+(3", 77), 4);
    EXPECT_DOUBLE_EQ(dimension("(0)", 77), 0);
}

TEST(DimensionValue, InputStatusBecomesFourOnlyFromLowValues)
{
    struct Case {
        std::int32_t before, after;
    };
    for (const auto& c : std::vector<Case>{{0, 4}, {1, 4}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 9}, {-1, 4}}) {
        gbl::InputStatus = c.before;
        dimension("12");
        EXPECT_EQ(gbl::InputStatus, c.after) << c.before;
    }
    gbl::InputStatus = 0;
}

TEST(SafeValue, LenientLeadingNumber)
{
    struct Case {
        std::string text;
        double value;
    };
    const std::vector<Case> cases = {
        {" 1,234.5abc", 1234.5},
        {"-", 0},
        {"1.2.3", 1.2},
        {std::string(400, '9'), 0},   // too large for a double
        {"", 0},
        {std::string("1\0002", 3), 12},   // chr(0) removed
        {"\t-\n3.5", -3.5},               // tab and line feed passed over
        {"+4", 4},
        {"--4", 0},
        {"1E5", 1},   // only the digits before an exponent letter
        {"&H10", 0},
        {"12+6", 12},
        {"1 000", 1000},
        {"5*3", 5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(VBGENIN::SAFE_VALUE(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumberText, FifteenDigitsNoLeadingZeroNoExponent)
{
    struct Case {
        double value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.5, ".5"},
        {-0.5, "-.5"},
        {3, "3"},
        {0, "0"},
        {-0.0, "0"},
        {12.3125, "12.3125"},
        {1.0 / 3.0, ".333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {0.00001, ".00001"},
        {-1234.5, "-1234.5"},
        {1e15, "1000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(VBGENIN::NUMBER_TEXT(c.value), c.text) << c.value;
    EXPECT_THROW(VBGENIN::NUMBER_TEXT(std::numeric_limits<double>::infinity()), vb::Error);
}

TEST(NumberText, IndependentOfTheProcessLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(VBGENIN::NUMBER_TEXT(12.5), "12.5");
    EXPECT_DOUBLE_EQ(VBGENIN::SAFE_VALUE("12.5"), 12.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(PrepareExpression, RewritesIntoArithmetic)
{
    struct Case {
        std::string in, out;
        int plain;
    };
    const std::vector<Case> cases = {
        {"5'6", "5*12+6", 0},  {"5'", "5*12", 0},       {"6 1/2", "6+1/2", 0}, {"-6 1/2", "-(6)-1/2", 0},
        {"-5+3", "-(5)+3", 0}, {"-5*12", "-(5*12)", 0}, {"5 .5", "5.5", 1},    {"12", "12", 1},
        {"", " ", 0},          {"'5", "'5", 1},         {"1++2", "1+2", 0},
    };
    for (const auto& c : cases) {
        std::string t = c.in;
        std::int32_t position = 0;
        EXPECT_EQ(VBGENIN::PREPARE_EXPRESSION(t, position), c.plain) << c.in;
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(EvaluateFlat, OperatorsLeftToRightWithPrecedence)
{
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT("+1+2*3"), 7);
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT("+8/2/2"), 2);
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT("+2*-3-1"), -7);
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT("+5/0"), 5);
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT(std::string("+3\0\0", 4)), 3);
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT("+1e300*1e300"), 1);   // the letter ends the walk
    const std::string huge = "+" + std::string(300, '9') + "*" + std::string(300, '9');
    EXPECT_DOUBLE_EQ(VBGENIN::EVALUATE_FLAT(huge), 0);   // beyond a double: 0
}

}   // namespace
