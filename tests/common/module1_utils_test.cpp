#include "common/Module1_utils.h"
#include "common/NEW_UTILS.h"
#include "platform/seam.h"

#include <gtest/gtest.h>

namespace {

const std::string U = "\xFA";

TEST(Module1Text, GetNthFieldTrimsAndRaisesN)
{
    struct {
        std::string text;
        std::int32_t n;
        std::string expected;
        std::int32_t nAfter;
    } cases[] = {
        {"A\xFA"
         "B\xFA"
         "C\xFA  ",
         2, "B", 2},
        {"A\xFA"
         "B\xFA"
         "C\xFA  ",
         0, "A", 1},
        {"A\xFA"
         "B\xFA"
         "C\xFA  ",
         -3, "A", 1},
        {"A\xFA"
         "B\xFA"
         "C\xFA  ",
         3, "C", 3},
        {"A\xFA"
         "B\xFA"
         "C\xFA  ",
         4, "", 4},
        {"A\xFA"
         "B\xFA"
         "C\xFA  ",
         5, "", 5},
        {"AB", 1, "", 1},
        {"", 1, "", 1},
        {"X  \xFA"
         "Y",
         1, "X", 1},   // the field itself loses trailing blanks
        {"FRAME.TMP=\xFA"
         "12\xFA\xFF",
         2, "12", 2},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        std::int32_t n = c.n;
        EXPECT_EQ(Module1::GetNthField(t, n, U), c.expected) << c.text << " n=" << c.n;
        EXPECT_EQ(n, c.nAfter);
        EXPECT_EQ(t, vb::RTrim(c.text));
    }
}

TEST(Module1Text, AppendAndCount)
{
    std::string v = "ab";
    Module1::AppendText(v, std::string("\x00"
                                       "c",
                                       2));
    EXPECT_EQ(v, std::string("ab\x00"
                             "c",
                             4));

    std::string t = "AAA ";
    EXPECT_EQ(Module1::CountOccurrences(t, "AA"), 2);   // overlapping hits count
    EXPECT_EQ(t, "AAA");
    std::string u = "AAA";
    EXPECT_EQ(Module1::CountOccurrences(u, "x"), 0);
    EXPECT_EQ(Module1::CountOccurrences(u, ""), 0);
}

TEST(Module1Text, FindAligned)
{
    const std::string t =
        "a\xFF"
        "b\xFF"
        "c";
    struct {
        std::int32_t start, limit, width, expected;
    } cases[] = {
        {1, 0, -1, 4}, {99, 0, -1, 4}, {-5, 0, -1, 4}, {3, 0, 1, 4},
        {1, 0, 0, 2},  {5, 0, 0, 0},   {1, 0, 4, 4},   {1, 3, 4, 0},   // aligned forward, limit
        {5, 0, -4, 4}, {3, 0, -4, 0},                                  // aligned backward
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::FindAligned(t, "\xFF", c.start, c.limit, c.width), c.expected)
            << c.start << " " << c.limit << " " << c.width;
}

TEST(Module1Text, CleanItemName)
{
    struct {
        std::string in, out;
    } cases[] = {
        {"PART\xFA[2]\\X-NC", "PART"},
        {"ABC-NC", "ABC"},
        {"-NC", "-NC"},
        {"AB[1]", "AB[1]"},
        {"AB[1]x\\Y", "AB"},
        {"\xFB\xFC"
         "DOOR\xFF",
         "DOOR"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string v = c.in;
        EXPECT_EQ(Module1::CleanItemName(v), c.out) << c.in;
        EXPECT_EQ(v, c.out);
    }
}

TEST(NewUtilsArrays, UpperBoundsAndDimensionCount)
{
    vb::Array<std::int32_t> a;
    a.ReDim({{0, 5}, {1, 3}});
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(a, 1), 5);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(a, 2), 3);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(a, 3), 0);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(a, 0), 2);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND_LONG(a, -4), 2);
    EXPECT_EQ(NEW_UTILS::DIMENSION_SIZE(a, 2), 3);
    EXPECT_LT(NEW_UTILS::DIMENSION_SIZE(a, 3), 1);

    vb::Array<double> b;
    b.ReDim({{0, 5}, {0, 0}});
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(b, 0), 1);

    vb::Array<double> never;
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(never, 0), 0);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(never, 1), 0);
    EXPECT_LT(NEW_UTILS::DIMENSION_SIZE(never, 1), 1);

    vb::Array<std::int32_t> big(0, 40000);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(big, 1), 0);
    EXPECT_EQ(NEW_UTILS::ARRAY_UBOUND(big, 0), 0);
    EXPECT_THROW(NEW_UTILS::DIMENSION_SIZE(big, 1), vb::Error);
}

vb::Array<double> listOf(std::initializer_list<double> v)
{
    vb::Array<double> a;
    if (v.size() == 0) return a;
    a.ReDim(0, static_cast<long>(v.size()) - 1);
    long i = 0;
    for (double x : v) a(i++) = x;
    return a;
}

TEST(NewUtilsArrays, Extremes)
{
    EXPECT_EQ(NEW_UTILS::MAX_OF_ARRAY(listOf({-5, -2})), 0);
    EXPECT_EQ(NEW_UTILS::MAX_OF_ARRAY(listOf({3, 7, 7})), 7);
    EXPECT_EQ(NEW_UTILS::MAX_OF_ARRAY(listOf({})), 0);
    EXPECT_EQ(NEW_UTILS::MIN_OF_ARRAY(listOf({-5, -2})), -5);
    EXPECT_EQ(NEW_UTILS::MIN_OF_ARRAY(listOf({4, 9})), 4);
    EXPECT_EQ(NEW_UTILS::MIN_OF_ARRAY(listOf({})), 0);
    EXPECT_EQ(NEW_UTILS::CHARACTERS_OF({250, 255}), "\xFA\xFF");
    EXPECT_EQ(NEW_UTILS::REPEAT_TEXT("ab", 2), "abab");
}

TEST(NewUtilsStick, AngleOfTheFirstSide)
{
    struct {
        NEW_UTILS::StickEnds e;
        double expected;
    } cases[] = {
        {{0, 0, 10000, 10000, 0}, 45},    {{0, 0, 10000, -10000, 0}, -45},
        {{5, 100, 5, 0, 1}, -90},         {{5, 0, 5, 100, 1}, 90},
        {{0, 0, 30000, 10000, 2}, 18.43}, {{0, 0, 10000, 0, 1}, -90},   // a vertical code decides whatever the points
        {{10000, 0, 0, 10000, 0}, -45},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NEW_UTILS::stickAngleOf(c.e), c.expected);

    const seam::Guard<NEW_UTILS::Services> restore(NEW_UTILS::services(), {});
    EXPECT_THROW(NEW_UTILS::STICK_ANGLE(1), vb::Error);
    NEW_UTILS::services().stickEnds = [](std::int32_t s) {
        if (s != 3) vb::raise(vb::ErrSubscript);
        return NEW_UTILS::StickEnds{0, 0, 30000, 10000, 2};
    };
    EXPECT_DOUBLE_EQ(NEW_UTILS::STICK_ANGLE(3), 18.43);
    EXPECT_THROW(NEW_UTILS::STICK_ANGLE(4), vb::Error);
}

}   // namespace
