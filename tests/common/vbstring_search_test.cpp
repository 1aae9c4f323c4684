#include "common/VBSTRING_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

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
    std::string section =
        "AB"
        "\xF9"
        "C"
        "\xFB"
        "D"
        "\xFA";
    EXPECT_EQ(VBSTRING::FIND_GT(section, 1, static_cast<std::int32_t>(section.size()), "\xF9", 1, 1), 5);
    EXPECT_EQ(VBSTRING::FIND_GT(section, 1, -1, "\xF9", 1, 2), 7);
    EXPECT_EQ(VBSTRING::FIND_GE(section, 1, -1, "\xF9", 1, 1), 3);
    EXPECT_EQ(VBSTRING::FIND_LE("zz\x01"
                                "a",
                                1, -1, "a", 1, 1),
              3);
    EXPECT_EQ(VBSTRING::FIND_GT("abc", 1, -1, "z", 1, 1), 0);

    // Two-character packed numbers: the extremes among the qualifying ones.
    std::string list = std::string(
        "\x01\x05"
        "\x03\x01"
        "\x00\x07"
        "\x03\x01"
        "\x02\x00",
        10);
    const std::string zero("\x00\x00", 2);
    EXPECT_EQ(VBSTRING::FIND_MAX_GT(list, -1, -1, zero, 2, 1), 3);   // first of the equal maxima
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
    struct {
        std::string a, b;
        std::int32_t expected;
    } cases[] = {
        {"B", "AA", -1},     {"AB", "AA", 1}, {"", "", 0},
        {"\xF9", "z", 1},    {"AA", "AA", 0}, {std::string("\x00", 1), "", 1},
        {"\x80", "\x7F", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VBSTRING::COMPARE_PACKED(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(VBSTRING::COMPARE_PACKED(c.b, c.a), -c.expected);
    }
}

TEST(VbstringInstr, ForwardWithoutWindowWritesStartBack)
{
    struct {
        std::int32_t start;
        std::string find;
        std::int32_t expected, startAfter;
    } cases[] = {
        {0, "BC", 2, 1},
        {3, "BC", 5, 3},
        {7, "BC", 0, 7},
        {-4, "", 0, -4},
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

    start = 1;
    ws = -1;
    wl = 2;
    EXPECT_EQ(VBSTRING::INSTR_WINDOW("ABCABC", "C", start, ws, wl), 0);
    EXPECT_EQ(ws, 1);
    EXPECT_EQ(wl, 2);

    // A window past the end of the text holds nothing.
    start = 1;
    ws = 20;
    wl = -1;
    EXPECT_EQ(VBSTRING::INSTR_WINDOW("ABCABC", "C", start, ws, wl), 0);
}

TEST(VbstringInstr, Backward)
{
    struct {
        std::int32_t start, ws, wl, expected;
    } cases[] = {
        {-1, -1, -1, 5}, {5, -1, -1, 2}, {9, -1, -1, 0}, {-1, 1, 4, 2}, {3, -1, -1, 2}, {2, -1, -1, 0},
    };
    for (const auto& c : cases) {
        std::int32_t start = c.start, ws = c.ws, wl = c.wl;
        EXPECT_EQ(VBSTRING::INSTR_REV_WINDOW("ABCABC", "BC", start, ws, wl), c.expected)
            << c.start << "," << c.ws << "," << c.wl;
    }
    // The last marker before position 6.
    std::int32_t start = -1, ws = 1, wl = 5;
    EXPECT_EQ(VBSTRING::INSTR_REV_WINDOW("a\xFF"
                                         "b\xFF"
                                         "cc\xFF",
                                         Y, start, ws, wl),
              4);
}

TEST(VbstringEdit, ReplaceRange)
{
    struct {
        std::string text;
        std::int32_t start, count;
        std::string insertion, expected;
    } cases[] = {
        {"ABCDEF", 3, 2, "xyz", "ABxyzEF"},
        {"ABCDEF", 1, 2, "xyz", "xyzCDE"},   // from position 1 the text never grows
        {"", 1, 0, "Q", ""},
        {"ABC", 9, 1, "Q", "ABCQ"},   // appended without padding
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
    const std::string marked = std::string(
        "P\xFA"
        "A\x00R\xFF"
        "T",
        7);
    EXPECT_EQ(VBSTRING::STRING_SUBTRACT(marked, VBSTRING::CODES_TO_TEXT({250, 255, 0})), "PART");

    EXPECT_EQ(VBSTRING::CODES_TO_TEXT({0, 65, 255}), std::string("\x00"
                                                                 "A\xFF",
                                                                 3));
    EXPECT_THROW(VBSTRING::CODES_TO_TEXT({256}), vb::Error);
    vb::Array<std::int32_t> codes(1, 3);
    codes(1) = 72;
    codes(2) = 250;
    codes(3) = 0;
    EXPECT_EQ(VBSTRING::CODE_ARRAY_TO_TEXT(codes), std::string("H\xFA\x00", 3));
}

// The item rules written out plainly: the window, the positions visited by the
// step (from the last whole item backwards for a negative step), items that
// run past the window skipped, comparison by code.  Every member must agree
// with them, whichever fast path it takes for its step and key length.
enum class Counts { Equal, Different, Greater, GreaterOrEqual, Less, LessOrEqual };
enum class Pick { Nth, Largest, Smallest };

int compareItems(const std::string& a, const std::string& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

std::int32_t plainItemSearch(Counts counts, Pick pick, const std::string& text, std::int32_t start, std::int32_t span,
                             const std::string& key, std::int32_t step, std::int32_t n)
{
    if (key.empty() || text.empty() || n < 1) return 0;
    const std::int64_t length = static_cast<std::int64_t>(text.size()), k = static_cast<std::int64_t>(key.size());
    const std::int64_t s = start < 1 ? 1 : start;
    const std::int64_t e = span < 1 ? length : std::min<std::int64_t>(length, s + span - 1);
    if (e - s + 1 < k) return 0;
    std::vector<std::int64_t> positions;
    if (step > 0)
        for (std::int64_t p = s; p <= e; p += step) positions.push_back(p);
    else
        for (std::int64_t p = e - k + 1; p >= s; p += step) positions.push_back(p);
    std::int32_t count = 0, best = 0;
    std::string bestItem;
    for (const std::int64_t p : positions) {
        if (p + k - 1 > e) continue;
        const std::string item = text.substr(static_cast<std::size_t>(p - 1), key.size());
        const int c = compareItems(item, key);
        const bool qualifies = counts == Counts::Equal            ? c == 0
                               : counts == Counts::Different      ? c != 0
                               : counts == Counts::Greater        ? c > 0
                               : counts == Counts::GreaterOrEqual ? c >= 0
                               : counts == Counts::Less           ? c < 0
                                                                  : c <= 0;
        if (!qualifies) continue;
        if (pick == Pick::Nth) {
            if (++count == n) return static_cast<std::int32_t>(p);
            continue;
        }
        const int against = best == 0 ? 0 : compareItems(item, bestItem);
        if (best == 0 || (pick == Pick::Largest ? against > 0 : against < 0)) {
            best = static_cast<std::int32_t>(p);
            bestItem = item;
        }
    }
    return best;
}

TEST(VbstringFind, EveryMemberFollowsTheItemRulesForAnyStepAndWindow)
{
    using Member = std::function<std::int32_t(const std::string&, std::int32_t, std::int32_t, const std::string&,
                                              std::int32_t, std::int32_t)>;
    struct Row {
        const char* name;
        Member member;
        Counts counts;
        Pick pick;
    };
    const Row rows[] = {
        {"FIND_NTH", VBSTRING::FIND_NTH, Counts::Equal, Pick::Nth},
        {"FIND_NE", VBSTRING::FIND_NE, Counts::Different, Pick::Nth},
        {"FIND_GT", VBSTRING::FIND_GT, Counts::Greater, Pick::Nth},
        {"FIND_GE", VBSTRING::FIND_GE, Counts::GreaterOrEqual, Pick::Nth},
        {"FIND_LE", VBSTRING::FIND_LE, Counts::LessOrEqual, Pick::Nth},
        {"FIND_MAX_GT", VBSTRING::FIND_MAX_GT, Counts::Greater, Pick::Largest},
        {"FIND_MIN_GT", VBSTRING::FIND_MIN_GT, Counts::Greater, Pick::Smallest},
        {"FIND_MAX_LT", VBSTRING::FIND_MAX_LT, Counts::Less, Pick::Largest},
        {"FIND_MIN_GE", VBSTRING::FIND_MIN_GE, Counts::GreaterOrEqual, Pick::Smallest},
        {"FIND_MAX_LE", VBSTRING::FIND_MAX_LE, Counts::LessOrEqual, Pick::Largest},
    };
    // Characters that matter: chr(0), letters, and the markers above them.
    const char alphabet[] = {'\0', 'A', 'B', '\xFA', '\xFF'};
    std::mt19937 rng(31);
    auto randomText = [&](std::size_t maxLength, std::size_t minLength) {
        std::string t;
        const std::size_t length = minLength + rng() % (maxLength - minLength + 1);
        for (std::size_t i = 0; i < length; ++i) t.push_back(alphabet[rng() % sizeof alphabet]);
        return t;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(12, 0);
        const std::string key = randomText(3, 1);
        const auto start = static_cast<std::int32_t>(rng() % 9) - 1;
        const auto span = static_cast<std::int32_t>(rng() % 10) - 1;
        auto step = static_cast<std::int32_t>(rng() % 9) - 4;
        if (step == 0) step = 1;
        const auto n = static_cast<std::int32_t>(1 + rng() % 3);
        for (const Row& row : rows) {
            if (row.name == std::string("FIND_NE") && span == 0) continue;   // FIND_NE reads only -1 as "to the end"
            const std::int32_t use = row.pick == Pick::Nth ? n : 1;
            const std::int32_t got = row.member(text, start, span, key, step, use);
            const std::int32_t want = plainItemSearch(row.counts, row.pick, text, start, span, key, step, use);
            bool same = got == want;
            // Of equal extreme items any one may be returned.
            if (!same && row.pick != Pick::Nth && got > 0 && want > 0)
                same = text.compare(static_cast<std::size_t>(got - 1), key.size(), text,
                                    static_cast<std::size_t>(want - 1), key.size()) == 0;
            ASSERT_TRUE(same) << row.name << " text=" << testing::PrintToString(text)
                              << " key=" << testing::PrintToString(key) << " start=" << start << " span=" << span
                              << " step=" << step << " n=" << use << ": got " << got << ", the rules give " << want;
        }
    }
}

}   // namespace
