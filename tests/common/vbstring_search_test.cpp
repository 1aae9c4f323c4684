#include "common/VBSTRING_search.h"

#include <gtest/gtest.h>

namespace {

const std::string U = "\xFA";   // chr(250)
const std::string Y = "\xFF";   // chr(255)

struct FindCase {
    const char* what;
    std::string text;
    std::int32_t start, span;
    std::string key;
    std::int32_t step, n, expected;
};

TEST(VbstringFind, NthEqualItem)
{
    const FindCase cases[] = {
        {"second hit, step 1", "ABCABC", -1, -1, "BC", 1, 2, 5},
        {"step 3 from 2 reads 2 and 5", "ABCABC", 2, -1, "BC", 3, 2, 5},
        {"step 3 from 1 reads AB twice", "ABCABC", 1, -1, "BC", 3, 1, 0},
        {"backwards in span 4", "x\xFFy\xFFz", 1, 4, Y, -1, 1, 4},
        {"backwards in span 3", "x\xFFy\xFFz", 1, 3, Y, -1, 1, 2},
        {"n = 0", "ABCABC", 1, -1, "BC", 1, 0, 0},
        {"negative n", "ABCABC", 1, -1, "BC", 1, -2, 0},
        {"empty key", "ABCABC", 1, -1, "", 1, 1, 0},
        {"empty text", "", 1, -1, "BC", 1, 1, 0},
        {"key at fixed offset of 8-wide rows", "row1KEY1row2KEY2", 5, -1, "KEY2", 8, 1, 13},
        {"start below 1 is 1", "ABCABC", -7, -1, "AB", 1, 1, 1},
        {"item past the text end", "ABCAB", 4, 10, "ABC", 1, 1, 0},
        {"key longer than text", "AB", 1, -1, "ABC", 1, 1, 0},
        {"packed pair list", "\x01\x02\x01\x05\x01\x09", -1, -1, "\x01\x05", 2, 1, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VBSTRING::FIND_NTH(c.text, c.start, c.span, c.key, c.step, c.n), c.expected) << c.what;
}

TEST(VbstringFind, NthDifferentItem)
{
    const FindCase cases[] = {
        {"last non-marker", "AB\xFA\xFA\xFA", -1, -1, U, -1, 1, 2},
        {"all markers", "\xFA\xFA\xFA", -1, -1, U, -1, 1, 0},
        {"span 0", "AB\xFA\xFA\xFA", -1, 0, U, -1, 1, 0},
        {"span below -1", "AB\xFA\xFA\xFA", -1, -2, U, -1, 1, 0},
        {"step 2 first", "AABB", 1, -1, "AA", 2, 1, 3},
        {"step 2 second", "AABB", 1, -1, "AA", 2, 2, 0},
        {"n = 0", "AABB", 1, -1, "AA", 2, 0, 0},
        {"negative n counts as 1", "AABB", 1, -1, "AA", 2, -3, 3},
        {"item past the window is skipped", "ABC", 2, 5, "BC", 1, 1, 0},
        {"empty key", "ABC", 1, -1, "", 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VBSTRING::FIND_NE(c.text, c.start, c.span, c.key, c.step, c.n), c.expected) << c.what;
}

TEST(VbstringFind, OrderedMembersCompareByCode)
{
    // First marker character above chr(249) in a section.
    std::string section = "AB" "\xF9" "C" "\xFB" "D" "\xFA";
    EXPECT_EQ(VBSTRING::FIND_GT(section, 1, static_cast<std::int32_t>(section.size()), "\xF9", 1, 1), 5);
    EXPECT_EQ(VBSTRING::FIND_GT(section, 1, -1, "\xF9", 1, 2), 7);
    EXPECT_EQ(VBSTRING::FIND_GE(section, 1, -1, "\xF9", 1, 1), 3);
    EXPECT_EQ(VBSTRING::FIND_LE("zz\x01" "a", 1, -1, "a", 1, 1), 3);
    EXPECT_EQ(VBSTRING::FIND_GT("abc", 1, -1, "z", 1, 1), 0);

    // Two-character packed numbers: the extremes among the qualifying ones.
    std::string list = std::string("\x01\x05" "\x03\x01" "\x00\x07" "\x03\x01" "\x02\x00", 10);
    const std::string zero("\x00\x00", 2);
    EXPECT_EQ(VBSTRING::FIND_MAX_GT(list, -1, -1, zero, 2, 1), 3);    // first of the equal maxima
    EXPECT_EQ(VBSTRING::FIND_MIN_GT(list, -1, -1, zero, 2, 1), 5);
    EXPECT_EQ(VBSTRING::FIND_MAX_LT(list, -1, -1, "\x02\x00", 2, 1), 1);
    EXPECT_EQ(VBSTRING::FIND_MIN_GE(list, -1, -1, "\x02\x00", 2, 1), 9);
    EXPECT_EQ(VBSTRING::FIND_MAX_LE(list, -1, -1, "\x02\x00", 2, 1), 9);
    EXPECT_EQ(VBSTRING::FIND_MAX_GT(list, -1, -1, "\x09\x09", 2, 1), 0);
    EXPECT_EQ(VBSTRING::FIND_MAX_GT("", -1, -1, zero, 2, 1), 0);
    // A step of 0 never loops.
    EXPECT_EQ(VBSTRING::FIND_GT("abc", 1, -1, "a", 0, 1), 0);
}

TEST(VbstringCompare, LengthThenCodes)
{
    struct { std::string a, b; std::int32_t expected; } cases[] = {
        {"B", "AA", -1}, {"AB", "AA", 1}, {"", "", 0}, {"\xF9", "z", 1},
        {"AA", "AA", 0}, {std::string("\x00", 1), "", 1}, {"\x80", "\x7F", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VBSTRING::COMPARE_PACKED(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(VBSTRING::COMPARE_PACKED(c.b, c.a), -c.expected);
    }
}

TEST(VbstringInstr, ForwardWithoutWindowWritesStartBack)
{
    struct { std::int32_t start; std::string find; std::int32_t expected, startAfter; } cases[] = {
        {0, "BC", 2, 1}, {3, "BC", 5, 3}, {7, "BC", 0, 7}, {-4, "", 0, -4},
    };
    for (const auto& c : cases) {
        std::int32_t start = c.start, ws = -1, wl = -1;
        EXPECT_EQ(VBSTRING::INSTR_WINDOW("ABCABC", c.find, start, ws, wl), c.expected) << c.start;
        EXPECT_EQ(start, c.startAfter);
        EXPECT_EQ(ws, -1);
        EXPECT_EQ(wl, -1);
    }
}

TEST(VbstringInstr, ForwardInWindowCountsFromTheWindow)
{
    std::int32_t start = 1, ws = 4, wl = -1;
    EXPECT_EQ(VBSTRING::INSTR_WINDOW("ABCABC", "C", start, ws, wl), 3);
    EXPECT_EQ(wl, 3);

    start = 1; ws = -1; wl = 2;
    EXPECT_EQ(VBSTRING::INSTR_WINDOW("ABCABC", "C", start, ws, wl), 0);
    EXPECT_EQ(ws, 1);
    EXPECT_EQ(wl, 2);

    // A window past the end of the text holds nothing.
    start = 1; ws = 20; wl = -1;
    EXPECT_EQ(VBSTRING::INSTR_WINDOW("ABCABC", "C", start, ws, wl), 0);
}

TEST(VbstringInstr, Backward)
{
    struct { std::int32_t start, ws, wl, expected; } cases[] = {
        {-1, -1, -1, 5}, {5, -1, -1, 2}, {9, -1, -1, 0}, {-1, 1, 4, 2}, {3, -1, -1, 2}, {2, -1, -1, 0},
    };
    for (const auto& c : cases) {
        std::int32_t start = c.start, ws = c.ws, wl = c.wl;
        EXPECT_EQ(VBSTRING::INSTR_REV_WINDOW("ABCABC", "BC", start, ws, wl), c.expected)
            << c.start << "," << c.ws << "," << c.wl;
    }
    // The last marker before position 6.
    std::int32_t start = -1, ws = 1, wl = 5;
    EXPECT_EQ(VBSTRING::INSTR_REV_WINDOW("a\xFF" "b\xFF" "cc\xFF", Y, start, ws, wl), 4);
}

TEST(VbstringEdit, ReplaceRange)
{
    struct { std::string text; std::int32_t start, count; std::string insertion, expected; } cases[] = {
        {"ABCDEF", 3, 2, "xyz", "ABxyzEF"},
        {"ABCDEF", 1, 2, "xyz", "xyzCDE"},      // from position 1 the text never grows
        {"", 1, 0, "Q", ""},
        {"ABC", 9, 1, "Q", "ABCQ"},              // appended without padding
        {"ABCDEF", 5, 9, "Q", "ABCDQ"},
        {"ABCDEF", 0, 3, "", "CDEF"},
        {"ABCDEF", -5, 1, "Q", "QABCDE"},
        {"ABCDEF", 2, 0, "", "ABCDEF"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        VBSTRING::REPLACE_RANGE(t, c.start, c.count, c.insertion);
        EXPECT_EQ(t, c.expected) << c.text << " " << c.start << " " << c.count;
    }
}

TEST(VbstringEdit, SwapRangesKeepsLengths)
{
    std::string a = "ABCDEF", b = "xyz";
    VBSTRING::SWAP_RANGES(a, 2, 3, b, 1, 0);
    EXPECT_EQ(a, "AxyDEF");
    EXPECT_EQ(b, "BCz");

    // Equal ranges of one text exchange fully.
    std::string t = "ABCDEF";
    std::string u = t;
    VBSTRING::SWAP_RANGES(t, 1, 2, u, 5, 6);
    EXPECT_EQ(t, "EFCDEF");
    EXPECT_EQ(u, "ABCDAB");

    // A range reaching past the end writes only what fits.
    std::string p = "AB", q = "WXYZ";
    VBSTRING::SWAP_RANGES(p, 2, 9, q, 1, 4);
    EXPECT_EQ(p, "AW");
    EXPECT_EQ(q, "BXYZ");
}

TEST(VbstringSmall, PartsCodesRepeatAndSubtract)
{
    EXPECT_EQ(VBSTRING::RIGHT_PART("AB", 5), "AB");
    EXPECT_EQ(VBSTRING::RIGHT_PART("ABC", 2), "BC");
    EXPECT_EQ(VBSTRING::RIGHT_PART("ABC", -1), "");
    EXPECT_EQ(VBSTRING::LEFT_PART("ABC", 0), "");
    EXPECT_EQ(VBSTRING::LEFT_PART("ABC", 2), "AB");
    EXPECT_EQ(VBSTRING::LEFT_PART("ABC", 9), "ABC");
    EXPECT_EQ(VBSTRING::FIRST_CODE(""), -1);
    EXPECT_EQ(VBSTRING::FIRST_CODE(U), 250);

    EXPECT_EQ(VBSTRING::REPEAT_TEXT("ab", 3), "ababab");
    EXPECT_EQ(VBSTRING::REPEAT_TEXT("-", 0), "");
    EXPECT_EQ(VBSTRING::REPEAT_TEXT("-", 4), "----");
    EXPECT_EQ(VBSTRING::REPEAT_TEXT("", 5), "");

    EXPECT_EQ(VBSTRING::STRING_SUBTRACT("A B  C", " "), "ABC");
    EXPECT_EQ(VBSTRING::STRING_SUBTRACT("", " "), "");
    const std::string marked = std::string("P\xFA" "A\x00R\xFF" "T", 7);
    EXPECT_EQ(VBSTRING::STRING_SUBTRACT(marked, VBSTRING::CODES_TO_TEXT({250, 255, 0})), "PART");

    EXPECT_EQ(VBSTRING::CODES_TO_TEXT({0, 65, 255}), std::string("\x00" "A\xFF", 3));
    EXPECT_THROW(VBSTRING::CODES_TO_TEXT({256}), vb::Error);
    vb::Array<std::int32_t> codes(1, 3);
    codes(1) = 72; codes(2) = 250; codes(3) = 0;
    EXPECT_EQ(VBSTRING::CODE_ARRAY_TO_TEXT(codes), std::string("H\xFA\x00", 3));
}

}  // namespace
