// Packed numbers: the storage forms read back by other subsystems.
#include "common/Module1_text.h"
#include "common/VBGENIN.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string codes(std::initializer_list<int> list)
{
    std::string s;
    for (int c : list) s.push_back(static_cast<char>(c));
    return s;
}

using testsupport::errorOf;

TEST(PackedNumbers, EncodersGiveTheDigitCodes)
{
    struct Case {
        int form;
        std::int32_t value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {4, 5, codes({0, 0, 0, 5})},      {4, 62500, codes({0, 1, 0, 0})},
        {4, -300, codes({0, 0, 1, 50})},  {4, 2147483647, codes({137, 109, 184, 147})},
        {3, 15625001, codes({0, 0, 1})},  {3, -62751, codes({1, 1, 1})},
        {2, 1000, codes({0, 0, 4, 0})},   {2, 62749, codes({0, 0, 250, 249})},
        {2, -249, codes({0, 0, 0, 249})}, {-4, -300, codes({100, 0, 1, 50})},
        {-4, 300, codes({0, 0, 1, 50})},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        switch (c.form) {
        case 4:
            VBGENIN::ENCODE_4(c.value, text);
            break;
        case 3:
            VBGENIN::ENCODE_3(c.value, text);
            break;
        case 2:
            VBGENIN::ENCODE_2(c.value, text);
            break;
        default:
            VBGENIN::ENCODE_SIGNED_4(c.value, text);
            break;
        }
        EXPECT_EQ(text, c.expected) << "form " << c.form << " value " << c.value;
    }
}

TEST(PackedNumbers, DecodersReadTheDigitCodes)
{
    std::int32_t v = -1;
    VBGENIN::DECODE_4(v, codes({137, 0, 0, 0}));
    EXPECT_EQ(v, 2125000000);   // the leading digit capped at 136
    VBGENIN::DECODE_4(v, codes({1, 2, 3, 4}));
    EXPECT_EQ(v, 15750754);
    VBGENIN::DECODE_4(v, codes({1, 2, 3, 4, 99}));   // only the first four count
    EXPECT_EQ(v, 15750754);
    VBGENIN::DECODE_3(v, codes({0, 0, 1}));
    EXPECT_EQ(v, 1);
    VBGENIN::DECODE_2(v, codes({4, 0}));
    EXPECT_EQ(v, 1000);
    VBGENIN::DECODE_SIGNED_4(v, codes({100, 0, 1, 50}));
    EXPECT_EQ(v, -300);
    VBGENIN::DECODE_SIGNED_4(v, codes({150, 0, 0, 1}));
    EXPECT_EQ(v, -781250001);
    for (auto decode : {VBGENIN::DECODE_4, VBGENIN::DECODE_3, VBGENIN::DECODE_2, VBGENIN::DECODE_SIGNED_4}) {
        v = 77;
        decode(v, "");
        EXPECT_EQ(v, 0);
    }
}

TEST(PackedNumbers, RoundTripsAndOrder)
{
    for (std::int32_t value : {0, 1, 249, 250, 62499, 62500, 15624999, 15625000, 1562499999, 2140624999}) {
        std::string text;
        std::int32_t back = -1;
        VBGENIN::ENCODE_4(value, text);
        VBGENIN::DECODE_4(back, text);
        EXPECT_EQ(back, value);
        VBGENIN::ENCODE_SIGNED_4(-value, text);
        VBGENIN::DECODE_SIGNED_4(back, text);
        EXPECT_EQ(back, -value);
    }
    // Larger values come back as 2,125,000,000 + their part below 15,625,000.
    std::string text;
    std::int32_t back = 0;
    VBGENIN::ENCODE_4(2147483647, text);
    VBGENIN::DECODE_4(back, text);
    EXPECT_EQ(back, 2125000000 + 2147483647 % 15625000);
    // Packed numbers compare like their values.
    std::string a, b;
    VBGENIN::ENCODE_4(249, a);
    VBGENIN::ENCODE_4(250, b);
    EXPECT_LT(a, b);
}

TEST(PackedNumbers, LimitsRaiseOverflowAndShortTextsInvalidCall)
{
    std::string text;
    std::int32_t v = 0;
    EXPECT_EQ(errorOf([&] { VBGENIN::ENCODE_2(62750, text); }), vb::ErrOverflow);
    EXPECT_EQ(errorOf([&] { VBGENIN::ENCODE_2(-62750, text); }), vb::ErrOverflow);
    EXPECT_EQ(errorOf([&] { VBGENIN::ENCODE_4(INT32_MIN, text); }), vb::ErrOverflow);
    EXPECT_EQ(errorOf([&] { VBGENIN::DECODE_4(v, "ab"); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([&] { VBGENIN::DECODE_3(v, "ab"); }), vb::ErrInvalidCall);
    EXPECT_EQ(errorOf([&] { VBGENIN::DECODE_2(v, "a"); }), vb::ErrInvalidCall);
}

TEST(PackedNumbers, ArraysInText)
{
    vb::Array<std::int32_t> a(1, 3);
    a(1) = 1;
    a(2) = -2;
    a(3) = 3;
    std::string text;
    VBGENIN::PACK_LONG_ARRAY(a, text, 1, 3, 1);
    ASSERT_EQ(text.size(), 24u);
    EXPECT_EQ(text.substr(12), std::string(12, '\0'));
    vb::Array<std::int32_t> b(1, 3);
    VBGENIN::UNPACK_LONG_ARRAY(b, text, 1, 3, 1, 0);
    EXPECT_EQ(b.raw(), a.raw());

    // Writing into a text long enough keeps its length and the characters around.
    std::string wide(20, 'z');
    VBGENIN::PACK_LONG_ARRAY(a, wide, 2, 3, 5);
    EXPECT_EQ(wide.size(), 20u);
    EXPECT_EQ(wide.substr(0, 4), "zzzz");
    EXPECT_EQ(wide.substr(12), std::string(8, 'z'));
    vb::Array<std::int32_t> c(2, 3);
    VBGENIN::UNPACK_LONG_ARRAY(c, wide, 2, 3, 5);
    EXPECT_EQ(c(2), -2);
    EXPECT_EQ(c(3), 3);

    // A text too short for every element leaves the array as it was.
    vb::Array<std::int32_t> d(1, 3);
    d(1) = 9;
    VBGENIN::UNPACK_LONG_ARRAY(d, text.substr(0, 11), 1, 3, 1);
    EXPECT_EQ(d(1), 9);
    VBGENIN::UNPACK_LONG_ARRAY(d, text.substr(0, 12), 1, 3, 2);   // the start leaves too few
    EXPECT_EQ(d(1), 9);
}

TEST(PackedNumbers, TwoCharacterKeyWritesBackTheAbsoluteValue)
{
    std::int32_t value = -600;
    std::string key;
    Module1::EncodeTwoCharKey(value, key);
    EXPECT_EQ(value, 600);
    EXPECT_EQ(key, codes({0, 0, 2, 100}));
    value = 62750;
    EXPECT_EQ(errorOf([&] { Module1::EncodeTwoCharKey(value, key); }), vb::ErrOverflow);
}

}   // namespace
