#include "catalog/partdata/FLDATUTILS.h"

#include "support/markers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::C;

struct FormatCase {
    double value;
    const char* type;
    bool flag;
    const char* expected;
};

TEST(FormatNumber, FormatsByType)
{
    const FormatCase cases[] = {
        {12.5, "DOLLARS", false, "12.50"},
        {0.005, "DOLLARS", false, ".0050"},
        {-3, "DOLLARS", false, "-3.0000"},
        {0.009, "DOLLARS", false, ".01"},
        {0, "DOLLARS", false, ".0000"},
        {1234567.891, "DOLLARS", false, "1234567.89"},   // no thousands separators
        {2.675, "DOLLARS", false, "2.68"},               // rounds as the amount reads
        {0.999, "DOLLARS", false, "1.00"},
        {1, "METRIC", false, "25.40"},
        {0.5, "2-DECIMALS", false, ".50"},
        {0, "2-DECIMALS", false, ".00"},
        {3.25, "1-DECIMALS", false, "3.3"},
        {-1.0625, "3-DECIMALS", false, "-1.063"},
        {9.99995, "4-DECIMALS", false, "10.0000"},
        {0.123456, "5-DECIMALS", false, ".12346"},
        {0.25, "6-DECIMALS", false, ".250000"},
        {0.25, "6-DECIMALS", true, "0.250000"},
        {7, "ROUND", false, "7"},
        {7.2, "ROUND", false, "8"},
        {0.3, "ROUND", false, "1"},
        {-0.3, "ROUND", false, ""},
        {-7.2, "ROUND", false, "-7"},
        {12.5, "FEET", false, ""},
        {12.5, "dollars", false, ""},
    };
    for (const auto& c : cases) {
        std::string type = c.type;
        EXPECT_EQ(FLDATUTILS::FORMAT_NUMBER(c.value, type, c.flag), c.expected) << c.value << " " << c.type;
        EXPECT_EQ(type, c.type);
    }
}

TEST(FormatNumber, EmptyTypeFormatsAsDollarsAndWritesItBack)
{
    std::string type;
    EXPECT_EQ(FLDATUTILS::FORMAT_NUMBER(12.5, type, false), "12.50");
    EXPECT_EQ(type, "DOLLARS");
}

TEST(Vbupcase, KeepsRecordDelimiters)
{
    std::string rec = "alu" + C(250) + "mill fin" + C(250) + "x" + C(251) + C(252) + C(253) + C(254) + C(255);
    std::string expected = "ALU" + C(250) + "MILL FIN" + C(250) + "X" + C(251) + C(252) + C(253) + C(254) + C(255);
    EXPECT_EQ(FLDATUTILS::VBUPCASE(rec), expected);
    EXPECT_EQ(rec, expected);
}

TEST(Vbupcase, UpperCaseDelimiterLookalikesBecomeDelimiters)
{
    std::string s = C(218) + C(222) + C(159) + C(0xe9);   // Ú Þ Ÿ é
    EXPECT_EQ(FLDATUTILS::VBUPCASE(s), C(250) + C(254) + C(255) + C(0xc9));
}

}   // namespace

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/modDbsUtils_prompt.h"
#include "platform/seam.h"
#include "platform/vb/vb.h"

namespace {

TEST(IncrementModifiedName, NextNumberAfterTwoCharacters)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"DOOR MODIFIED: 3", "DOOR MODIFIED: 4"},
        {"DOOR MODIFIED-3", "DOOR MODIFIED-31"},   // the two characters after the word are kept
        {"MODIFIED: 9 X", "MODIFIED: 10"},
        {"DOOR MODIFIED", "DOOR MODIFIED1"},
        {"DOOR A", "DOOR A"},
        {"modified-1", "modified-1"},
    };
    for (const auto& c : cases) {
        std::string name = c.before;
        FLDATUTILS::INCREMENT_MODIFIED_NAME(name);
        EXPECT_EQ(name, c.after) << c.before;
    }
    std::string full = "X MODIFIED- 32767";
    EXPECT_THROW(FLDATUTILS::INCREMENT_MODIFIED_NAME(full), vb::Error);
}

TEST(CountStockLengths, SumsFieldFiveOfEachItem)
{
    const std::string F = C(250), R = C(255);
    std::int16_t count = 99;
    FLDATUTILS::COUNT_STOCK_LENGTHS("", count);
    EXPECT_EQ(count, 0);
    std::string list = "A" + F + "1" + F + "x" + F + "y" + F + "3" + F + R + "B" + F + "2" + F + F + F + "2" + F + R +
                       "C" + F + "3" + F + F + F + "none" + F + R;
    FLDATUTILS::COUNT_STOCK_LENGTHS(list, count);
    EXPECT_EQ(count, 5);
    std::string big = "A" + F + F + F + F + "30000" + F + R + "B" + F + F + F + F + "30000" + F + R;
    EXPECT_THROW(FLDATUTILS::COUNT_STOCK_LENGTHS(big, count), vb::Error);
}

TEST(Calculator, ReadsTheAnswerAsALength)
{
    const seam::Guard<modDbsUtils::Services> restore(modDbsUtils::services());
    auto& s = modDbsUtils::services();
    std::string caption, spec;
    std::int32_t left = 0, top = 0;
    std::string answer = "5'6" + C(250) + C(255);
    s.quickScreenPrompt = [&](const std::string& c, const std::string& p, std::int16_t l, std::int16_t t,
                              std::int16_t) {
        caption = c;
        spec = p;
        left = l;
        top = t;
        return answer;
    };
    double v = -1;
    FLDATUTILS::CALL_CALCULATOR(v);
    EXPECT_EQ(caption, "CALCULATOR MODE");
    EXPECT_EQ(spec, "Enter Formula For Calculation " + C(250) + "TEXT" + C(250) + C(250) + C(255));
    EXPECT_EQ(left, 4000);
    EXPECT_EQ(top, 500);
    EXPECT_DOUBLE_EQ(v, 66);

    answer.clear();   // cancelled
    FLDATUTILS::CALL_CALCULATOR(v);
    EXPECT_DOUBLE_EQ(v, 0);
}

}   // namespace
