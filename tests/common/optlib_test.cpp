// The optimiser library's text and integer-array routines.
#include "platform/optlib/optlib.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using optlib::IntArray;

std::string ch(int c)
{
    return std::string(1, static_cast<char>(c));
}
const std::string U = ch(250), V = ch(251), Y = ch(255);

// Field insertion written out literally, step by step, as a reference: find
// the (n-1)-th and n-th delimiter by scanning every position; while the n-th
// is missing insert one delimiter after the last one and search again.
std::string referenceInsert(const std::string& value, const std::string& list, int n, const std::string& delim)
{
    std::string s = list;
    const std::size_t L = delim.size();
    auto nth = [&](int k) -> std::size_t {
        int count = 0;
        for (std::size_t p = 0; p + L <= s.size(); ++p)
            if (s.compare(p, L, delim) == 0 && ++count == k) return p + 1;
        return 0;
    };
    auto lastOne = [&]() -> std::size_t {
        std::size_t last = 0;
        for (std::size_t p = 0; p + L <= s.size(); ++p)
            if (s.compare(p, L, delim) == 0) last = p + 1;
        return last;
    };
    std::size_t e = 0, d = 0;
    for (;;) {
        e = n == 1 ? 0 : nth(n - 1);
        d = nth(n);
        if (d != 0) break;
        const std::size_t last = lastOne();
        s.insert(last == 0 ? 0 : last - 1 + L, delim);
    }
    const std::size_t first = n == 1 ? 1 : e + L;
    s.erase(first - 1, d + L - 2 - first + 1);
    s.insert(first - 1, value);
    return s;
}

TEST(OptlibInsert, MatchesTheStepsOnExamples)
{
    struct Case {
        std::string value, list;
        int n;
        std::string delim, expected;
    };
    const std::vector<Case> cases = {
        {"X", "A" + U + "B" + U, 4, U, "A" + U + "B" + U + U + "X" + U},
        {"X", "", 1, U, "X" + U},
        {"", "A" + U + "B" + U, 1, U, U + "B" + U},
        {"Q", "A" + U + "B" + U + "C" + U, 2, U, "A" + U + "Q" + U + "C" + U},
        // An unterminated tail stays behind the inserted delimiters.
        {"X", "A" + U + "B", 3, U, "A" + U + U + "X" + U + "B"},
        // Two-character row delimiter: the field keeps the delimiter's first character.
        {"c" + V, "a" + V + Y + "b" + V + Y, 2, V + Y, "a" + V + Y + "c" + V + Y},
        {"z" + V, "", 2, V + Y, V + Y + "z" + V + Y},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(optlib::C_INSERT(c.value, c.list, c.n, c.delim), c.expected) << c.list << " n=" << c.n;
        EXPECT_EQ(referenceInsert(c.value, c.list, c.n, c.delim), c.expected) << "reference, n=" << c.n;
    }
}

TEST(OptlibInsert, AgreesWithTheStepsForRandomListsAndDelimiters)
{
    std::mt19937 rng(12345);
    const std::vector<std::string> delimiters = {U, "\\", V + Y, "aa", "aba", "ab"};
    const std::string alphabet = "ab" + U + V + Y + "\\";
    for (int round = 0; round < 8000; ++round) {
        const std::string& delim = delimiters[rng() % delimiters.size()];
        std::string list, value;
        const int len = static_cast<int>(rng() % 24);
        for (int i = 0; i < len; ++i) list += alphabet[rng() % alphabet.size()];
        const int vlen = static_cast<int>(rng() % 4);
        for (int i = 0; i < vlen; ++i) value += alphabet[rng() % alphabet.size()];
        const int n = 1 + static_cast<int>(rng() % (round % 2 == 0 ? 9 : 40));
        ASSERT_EQ(optlib::C_INSERT(value, list, n, delim), referenceInsert(value, list, n, delim))
            << "list=" << list << " value=" << value << " n=" << n << " delim=" << delim;
    }
}

TEST(OptlibInsert, LongListsKeepEveryOtherField)
{
    std::string list;
    for (int i = 1; i <= 10000; ++i) list += std::to_string(i) + U;
    const std::string out = optlib::C_INSERT("NEW", list, 5000, U);
    EXPECT_EQ(out.size(), list.size() - 4 + 3);
    EXPECT_EQ(out, referenceInsert("NEW", list, 5000, U));
}

TEST(OptlibInsert, EmptyDelimiterAndLowNLeaveDefinedResults)
{
    EXPECT_EQ(optlib::C_INSERT("X", "A" + U, 1, ""), "A" + U);
    EXPECT_EQ(optlib::C_INSERT("X", "A" + U + "B" + U, -3, U), "X" + U + "B" + U);
}

TEST(OptlibText, CodeSequenceStopsAtTheFirstMinusOne)
{
    EXPECT_EQ(optlib::C_CHRSEQ(0, 0, 1, 50), std::string("\0\0\x01\x32", 4));
    EXPECT_EQ(optlib::C_CHRSEQ(65, -1, 66), "A");
    EXPECT_EQ(optlib::C_CHRSEQ(-1), "");
    EXPECT_THROW(optlib::C_CHRSEQ(256), vb::Error);
}

TEST(OptlibText, StringSubtractRemovesEveryCharacterOfTheSet)
{
    EXPECT_EQ(optlib::C_STRING_SUBTRACT("A B  C", " "), "ABC");
    EXPECT_EQ(optlib::C_STRING_SUBTRACT("", " "), "");
    EXPECT_EQ(optlib::C_STRING_SUBTRACT("P" + U + "A" + Y + std::string(1, '\0') + "Q", U + Y + ch(0)), "PAQ");
}

TEST(OptlibText, NthByteCountsAcrossBlocks)
{
    std::string s(1000, 'x');
    for (int i = 0; i < 1000; i += 7) s[static_cast<std::size_t>(i)] = 'D';
    std::size_t expectedCount = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == 'D') {
            ++expectedCount;
            ASSERT_EQ(optlib::nthByte(s, 'D', expectedCount), i + 1);
        }
    }
    EXPECT_EQ(optlib::countByte(s, 'D'), expectedCount);
    EXPECT_EQ(optlib::nthByte(s, 'D', expectedCount + 1), 0u);
    EXPECT_EQ(optlib::nthByte(s, 'D', 0), 0u);
}

TEST(OptlibFind, EqualItemsInAWindowWithAStep)
{
    struct Case {
        std::string text, key;
        int start, span, step, n, expected;
    };
    const std::vector<Case> cases = {
        {"ABCABC", "BC", 1, -1, 1, 2, 5},
        {"ABCABC", "BC", 2, -1, 3, 2, 5},
        {"ABCABC", "BC", 1, -1, 3, 1, 0},
        {"x" + Y + "y" + Y + "z", Y, 1, 4, -1, 1, 4},
        {"x" + Y + "y" + Y + "z", Y, 1, 3, -1, 1, 2},
        {"x" + Y + "y" + Y + "z", Y, 1, -1, -1, 2, 2},
        {"AAAA", "AA", 1, -1, 1, 3, 3},   // overlapping items count
        {"AAAA", "AA", 1, -1, -1, 1, 3},
        {"ABC", "BC", 2, 5, 1, 1, 2},    // window cut at the end
        {"ABCD", "CD", 1, 3, 1, 1, 0},   // item runs past the window
        {"12345678"
         "ABCDKEY1",
         "KEY1", 5, -1, 8, 1, 13},
        {"ABC", "", 1, -1, 1, 1, 0},
        {"", "A", 1, -1, 1, 1, 0},
        {"ABAB", "A", 0, -1, 2, 2, 3},    // start below 1 counts as 1
        {"ABAB", "B", 1, -1, 1, -2, 2},   // negative n counts as 1
        {"ABAB", "B", 1, -1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(optlib::C_FIND_EQ(c.text, c.key, c.start, c.span, c.step, c.n), c.expected)
            << c.text << " key=" << c.key << " start=" << c.start << " span=" << c.span << " step=" << c.step
            << " n=" << c.n;
    }
}

TEST(OptlibFind, OrderedItemSearches)
{
    const std::string list = std::string("\x00\x05\x00\x02\x00\x09\x00\x07", 8);   // 2-character numbers 5, 2, 9, 7
    const std::string zero("\0\0", 2);
    EXPECT_EQ(optlib::C_FIND_MAX_GT(list, -1, -1, zero, 2, 1), 5);
    EXPECT_EQ(optlib::C_FIND_MIN_GT(list, -1, -1, zero, 2, 1), 3);
    const std::string six("\x00\x06", 2);
    EXPECT_EQ(optlib::C_FIND_MAX_LT(list, -1, -1, six, 2, 1), 1);
    EXPECT_EQ(optlib::C_FIND_MIN_GE(list, -1, -1, six, 2, 1), 7);
    EXPECT_EQ(optlib::C_FIND_MAX_LE(list, -1, -1, six, 2, 1), 1);
    EXPECT_EQ(optlib::C_FIND_GT(list, -1, -1, six, 2, 1), 5);
    EXPECT_EQ(optlib::C_FIND_GT(list, -1, -1, six, 2, 2), 7);
    EXPECT_EQ(optlib::C_FIND_GE(list, -1, -1, std::string("\x00\x07", 2), 2, 2), 7);
    EXPECT_EQ(optlib::C_FIND_LE(list, -1, -1, std::string("\x00\x05", 2), 2, 2), 3);
    EXPECT_EQ(optlib::C_FIND_LE(list, -1, -1, std::string("\x00\x05", 2), -2, 1), 3);
    // Equal extremes: the first visited wins.
    EXPECT_EQ(optlib::C_FIND_MAX_GT(std::string("\x00\x09\x00\x09", 4), -1, -1, zero, 2, 1), 1);
    // First marker above chr(249), and a longer key than the window.
    EXPECT_EQ(optlib::C_FIND_GT("AB" + V + "C", 1, 4, ch(249), 1, 1), 3);
    EXPECT_EQ(optlib::C_FIND_GT("AB", 1, -1, ch(249), 1, 1), 0);
    EXPECT_EQ(optlib::C_FIND_GT("AB", 1, -1, "ABC", 1, 1), 0);
}

IntArray list(std::initializer_list<std::int32_t> values, long lower = 0)
{
    IntArray a(lower, lower + static_cast<long>(values.size()) - 1);
    long i = lower;
    for (auto v : values) a(i++) = v;
    return a;
}

std::vector<std::int32_t> elements(const IntArray& a)
{
    return a.raw();
}

TEST(OptlibVectors, AssignmentRepeatsAShorterSourceAndCutsALongerOne)
{
    IntArray dst(0, 6);
    const IntArray src = list({1, 2, 3});
    optlib::C_IVEC_AS(dst, src, {0, 6, 0, -1});
    EXPECT_EQ(elements(dst), (std::vector<std::int32_t>{1, 2, 3, 1, 2, 3, 1}));
    IntArray small(1, 3);
    optlib::C_IVEC_AS(small, list({7, 8, 9, 10, 11}), {1, -1, 0, -1});
    EXPECT_EQ(elements(small), (std::vector<std::int32_t>{7, 8, 9}));
}

TEST(OptlibVectors, AssignmentBetweenDimensionsWalksRowOrder)
{
    IntArray grid;
    grid.ReDim({vb::Bounds{0, 2}, vb::Bounds{0, 1}});
    optlib::C_IVEC_AS(grid, list({1, 2, 3, 4, 5, 6}), {0, -1, 0, -1, 0, -1});
    EXPECT_EQ(grid(0, 0), 1);
    EXPECT_EQ(grid(0, 1), 2);
    EXPECT_EQ(grid(1, 0), 3);
    EXPECT_EQ(grid(2, 1), 6);
    IntArray flat(0, 5);
    optlib::C_IVEC_AS(flat, grid, {0, -1, 0, -1, 0, -1});
    EXPECT_EQ(elements(flat), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(OptlibVectors, MinimumAndMaximumSetThePositionPlusOne)
{
    const IntArray a = list({5, 2, 9, 2});
    std::int32_t found = 0;
    EXPECT_EQ(optlib::C_MIN_IVEC(a, found, optlib::kWhole8), 2);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(optlib::C_MAX_IVEC(a, found, optlib::kWhole8), 9);
    EXPECT_EQ(found, 3);
    EXPECT_EQ(optlib::C_MIN_IVEC(a, found, {2, 3}), 2);
    EXPECT_EQ(found, 2);   // position within the range
    EXPECT_EQ(optlib::C_MAX_IVEC(a, found, {3, 2}), 0);
    EXPECT_EQ(found, 0);
}

TEST(OptlibVectors, ArithmeticSumsAndFills)
{
    IntArray a = list({-3, 4, -5}, 1);
    const IntArray abs = optlib::C_IVEC_ABS(a, {1, -1});
    EXPECT_EQ(abs.LBound(), 0);
    EXPECT_EQ(elements(abs), (std::vector<std::int32_t>{3, 4, 5}));
    EXPECT_EQ(optlib::C_SUM_IVEC(a, {1, -1}), -4);
    EXPECT_EQ(elements(optlib::C_IVEC_OP_CONST(a, "-", 1, {2, 3})), (std::vector<std::int32_t>{3, -6}));
    EXPECT_EQ(elements(optlib::C_IVEC_OP(a, "*", list({2, 3, 4}), {1, -1, 0, -1})),
              (std::vector<std::int32_t>{-6, 12, -20}));
    optlib::C_IVEC_AS_OP_CONST(a, "+", 10, {1, 2});
    EXPECT_EQ(elements(a), (std::vector<std::int32_t>{7, 14, -5}));
    optlib::C_IVEC_AS_CONST(a, 0, {2, -1});
    EXPECT_EQ(elements(a), (std::vector<std::int32_t>{7, 0, 0}));
    EXPECT_THROW(optlib::C_IVEC_OP_CONST(a, "/", 2, {1, -1}), vb::Error);
    IntArray big = list({2147483647, 1});
    try {
        optlib::C_SUM_IVEC(big, optlib::kWhole8);
        FAIL() << "sum beyond 32 bits must overflow";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrOverflow);
    }
}

TEST(OptlibVectors, RangesOutsideTheArrayRaiseSubscriptAfterWritingTheFirstElements)
{
    IntArray a(0, 2);
    try {
        optlib::C_IVEC_AS_CONST(a, 7, {1, 4});
        FAIL() << "expected a subscript error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrSubscript);
    }
    EXPECT_EQ(elements(a), (std::vector<std::int32_t>{0, 7, 7}));
}

TEST(OptlibVectors, UpperBoundsAndSums)
{
    IntArray a;
    EXPECT_EQ(optlib::C_IIM(a, 1), 0);
    a.ReDim({vb::Bounds{0, 5}, vb::Bounds{1, 3}});
    EXPECT_EQ(optlib::C_IIM(a, 1), 5);
    EXPECT_EQ(optlib::C_IIM(a, 2), 3);
    EXPECT_EQ(optlib::C_IIM(a, 3), 0);
    std::array<unsigned char, 128> record{};
    EXPECT_EQ(optlib::C_SET_INT_DIM(a, record, 0), 0);
    EXPECT_EQ(record[0], 2);
    optlib::RealArray r(0, 2);
    r(0) = 1.5;
    r(1) = 2.25;
    r(2) = -0.75;
    EXPECT_DOUBLE_EQ(optlib::C_SUM_RVEC(r), 3.0);
    EXPECT_DOUBLE_EQ(optlib::C_SUM_RVEC(optlib::RealArray()), 0.0);
}

}   // namespace
