// Record strings and word lists: the four field readers and their different
// edge rules, the field writer, item and word numbers, counts.
#include "common/Module1_text.h"
#include "common/VBGENIN.h"
#include "common/modDbsUtils_fields.h"
#include "platform/optlib/optlib.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string ch(int c)
{
    return std::string(1, static_cast<char>(c));
}
const std::string U = ch(250), V = ch(251), Y = ch(255), NUL = ch(0);

TEST(FieldOf, ReadsTerminatedFieldsOnly)
{
    struct Case {
        std::string list;
        int n;
        std::string delim, expected;
    };
    const std::vector<Case> cases = {
        {"A" + U + "B" + U + "C" + U, 2, U, "B"},
        {"A" + U + "B" + U + "C", 3, U, ""},   // C is an unterminated tail
        {"A" + U + "B" + U, -4, U, "A"},       // negative n reads field 1
        {"A" + U + "B" + U, 0, U, ""},
        {"", 1, U, ""},
        {"A" + U, 1, "", ""},
        {U + U + "X" + U, 2, U, ""},   // an empty field
        {U + U + "X" + U, 3, U, "X"},
        {"a" + V + "b" + V + Y + "c" + V + "d" + V + Y, 2, V + Y, "c" + V + "d" + V},   // the row keeps its chr(251)
        {"a" + V + "b" + V + Y + "c" + V + "d" + V + Y, 1, V + Y, "a" + V + "b" + V},
        {"FEET\\FOOT\\FT\\", 3, "\\", "FT"},
        {"AAAA", 1, "AA", "A"},   // overlapping delimiters count at every position
        {"xAAAy", 2, "AA", ""},   // overlapping: field 2 ends before it starts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VBGENIN::FIELD_OF(c.list, c.n, c.delim), c.expected) << c.list << " n=" << c.n;
        std::string into = "old";
        VBGENIN::FIELD_OF_INTO(c.list, c.n, c.delim, into);
        EXPECT_EQ(into, c.expected);
    }
}

TEST(FieldOrAll, GivesTheWholeListWhereFieldOfGivesNothing)
{
    const std::string list = "A" + U + "B" + U;
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL(list, 5, U), list);
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL(list, 0, U), list);
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL(list, 2, U), "B");
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL(list, -1, U), "A");
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL(list, 1, ""), list);
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL("", 1, U), "");
    EXPECT_EQ(VBGENIN::FIELD_OR_ALL("A" + U + "tail", 2, U), "A" + U + "tail");
}

TEST(FieldCursor, ReadsEveryFieldAsFieldOfDoes)
{
    std::mt19937 rng(7);
    const std::vector<std::string> delimiters = {U, V + Y, "AA"};
    for (const auto& delim : delimiters) {
        std::string list;
        for (int i = 0; i < 200; ++i) {
            const int len = static_cast<int>(rng() % 4);
            for (int k = 0; k < len; ++k) list += "AB"[rng() % 2];
            if (rng() % 5 != 0) list += delim;
        }
        VBGENIN::FieldCursor cursor(list, delim);
        for (int n = 1; n <= 260; ++n) ASSERT_EQ(cursor.field(n), VBGENIN::FIELD_OF(list, n, delim)) << n;
        // Going back and reading one field twice.
        EXPECT_EQ(cursor.field(3), VBGENIN::FIELD_OF(list, 3, delim));
        EXPECT_EQ(cursor.field(3), VBGENIN::FIELD_OF(list, 3, delim));
        EXPECT_EQ(cursor.field(4), VBGENIN::FIELD_OF(list, 4, delim));
        EXPECT_EQ(cursor.field(0), "");
        EXPECT_EQ(cursor.field(-2), VBGENIN::FIELD_OF(list, 1, delim));
    }
}

TEST(SetField, ReplacesAddsAndLeavesAloneAsSpecified)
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
        {"LONGER", "A" + U + "B" + U + "C" + U, 2, U, "A" + U + "LONGER" + U + "C" + U},
        {"X", "A" + U + "B" + U, 0, U, "A" + U + "B" + U},   // n = 0: nothing
        {"X", "A" + U, 1, "", "A" + U},                      // empty delimiter: nothing
        {"", "", 3, U, ""},                                  // both empty: nothing
        {"r" + V, "a" + V + Y + "b" + V + Y, 2, V + Y, "a" + V + Y + "r" + V + Y},
    };
    for (const auto& c : cases) {
        std::string list = c.list;
        VBGENIN::SET_FIELD(c.value, list, c.n, c.delim);
        EXPECT_EQ(list, c.expected) << "n=" << c.n;
    }
}

TEST(SetField, ReadsBackWhatItWroteAndKeepsTheOtherFields)
{
    std::string list;
    for (int n = 1; n <= 50; ++n) VBGENIN::SET_FIELD(std::to_string(n * 7), list, n, U);
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(VBGENIN::FIELD_OF(list, n, U), std::to_string(n * 7));
    VBGENIN::SET_FIELD("x", list, 25, U);
    EXPECT_EQ(VBGENIN::FIELD_OF(list, 24, U), "168");
    EXPECT_EQ(VBGENIN::FIELD_OF(list, 25, U), "x");
    EXPECT_EQ(VBGENIN::FIELD_OF(list, 26, U), "182");
}

TEST(SetField, ListsAboveTheLibraryLimitFollowTheSameSteps)
{
    // Above 100,000 characters the field is set by the steps themselves; the
    // result must be the library's for the same input.
    std::string list;
    while (list.size() <= 120000) list += "FIELD" + U;
    list += "tail";
    for (int n : {1, 2, 5000, 20000, 20010, 30000}) {
        std::string copy = list;
        VBGENIN::SET_FIELD("V", copy, n, U);
        EXPECT_EQ(copy, optlib::C_INSERT("V", list, n, U)) << n;
    }
}

TEST(SetField, ValueTakenFromTheListItself)
{
    std::string list = "A" + U + "B" + U;
    const std::string_view first(list.data(), 1);
    VBGENIN::SET_FIELD(first, list, 2, U);
    EXPECT_EQ(list, "A" + U + "A" + U);
}

TEST(GetDelimitedField, TrimsWritesBackAndCountsBeforeTrimming)
{
    std::string text = "A" + U + "B" + U + "  ";
    std::int32_t n = 2;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, U), "B");
    EXPECT_EQ(text, "A" + U + "B" + U);

    text = "A" + U + "B" + U;
    n = 0;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, U), "A");
    EXPECT_EQ(n, 1);

    text = "A" + U + "B";
    n = 2;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, U), "");
    EXPECT_EQ(n, 2);

    // The count sees three blanks, but after trimming field 3 has no terminator.
    text = "A B C ";
    n = 3;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, " "), "");
    text = "A B C ";
    n = 2;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, " "), "B");

    // Fields keep no trailing blanks.
    text = "AB  " + U + "C " + U;
    n = 2;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, U), "C");
    n = 1;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, U), "AB");

    // An early return writes nothing back.
    text = "A" + U + "  ";
    n = 2;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, U), "");
    EXPECT_EQ(text, "A" + U + "  ");

    n = 70000;
    EXPECT_THROW(Module1::GetDelimitedField(text, n, U), vb::Error);
}

TEST(GetDelimitedField, MultiCharacterDelimiters)
{
    std::string text = "a" + V + "b" + V + Y + "c" + V + Y;
    std::int32_t n = 1;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, V + Y), "a" + V + "b");   // field 1 excludes the whole delimiter
    n = 2;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, V + Y), "c" + V);   // field n >= 2 keeps its first L-1
    std::string empty;
    n = 1;
    EXPECT_EQ(Module1::GetDelimitedField(empty, n, U), "");
    n = 1;
    EXPECT_EQ(Module1::GetDelimitedField(text, n, ""), "");
}

TEST(GetTrimmedField, AppendedBlankAndWholeTextFallback)
{
    struct Case {
        std::string text;
        int n;
        std::string delim, expected;
        int nAfter;
    };
    const std::vector<Case> cases = {
        {"A B", 2, " ", "B", 2},
        {" A" + U + "B" + U + "C ", 5, U, "A" + U + "B" + U + "C", 5},
        {" A " + U, 1, U, "A", 1},
        {"X" + U + " Y " + U, 0, U, "X", 1},
        {"X" + U + " Y " + U, -3, U, "X", 1},
        {"X" + U + " Y " + U, 2, U, "Y", 2},
        {"ONE TWO   ", 2, " ", "TWO", 2},
    };
    for (const auto& c : cases) {
        std::int32_t n = c.n;
        const std::string before = c.text;
        EXPECT_EQ(modDbsUtils::GetTrimmedField(c.text, n, c.delim), c.expected) << c.text;
        EXPECT_EQ(n, c.nAfter);
        EXPECT_EQ(c.text, before);
    }
    std::int32_t big = 20001;
    EXPECT_THROW(modDbsUtils::GetTrimmedField("A", big, " "), vb::Error);
}

TEST(ItemNumbers, ItemAtAPosition)
{
    const std::string text = "AB" + U + "CD" + U + "E";
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(text, 0, U), 1);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(text, 2, U), 1);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(text, 3, U), 2);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(text, 7, U), 3);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(text, 10, U), 6);        // each position past the end adds one
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(text, 4, U + "C"), 3);   // a set of delimiters
    std::string big;
    for (int i = 0; i < 30000; ++i) big += "ab" + U;
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_AT(big, 60000, U), 20001);
}

TEST(ItemNumbers, ItemOfAKeyAndWordIndex)
{
    const std::string list = "A" + Y + "B" + Y + "C" + Y;
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_OF(list, "C", Y), 3);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_OF(list, "B", Y), 2);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_OF(list, "A", Y), -1);   // the first item is reported as -1
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_OF(list, "D", Y), 0);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_OF(list, "", Y), 0);
    EXPECT_EQ(VBGENIN::ITEM_NUMBER_OF("", "A", Y), 0);

    const std::string words = "FEET\\FOOT\\FT\\INCHES\\INCH\\";
    EXPECT_EQ(VBGENIN::WORD_INDEX("FT", words), 3);
    EXPECT_EQ(VBGENIN::WORD_INDEX("FEET", words), 1);
    EXPECT_EQ(VBGENIN::WORD_INDEX("INCH", words), 5);
    EXPECT_EQ(VBGENIN::WORD_INDEX("F", words), 0);
    EXPECT_EQ(VBGENIN::WORD_INDEX("ft", words), 0);
}

TEST(Counts, CharactersAndSubstrings)
{
    EXPECT_EQ(VBGENIN::COUNT_SUBSTRING("AAA", "AA"), 2);
    EXPECT_EQ(VBGENIN::COUNT_SUBSTRING("A" + U + "B" + U, U), 2);
    EXPECT_EQ(VBGENIN::COUNT_SUBSTRING("ABC", ""), 0);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER("A" + U + "B" + U, 250), 2);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER("A" + NUL + NUL, 0), 2);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER("AB", -1), 0);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER("", 65), 0);
    EXPECT_EQ(VBGENIN::COUNT_CHARACTER("AB", 300), 0);
}

TEST(NamePart, CutsAtTheFirstStopCharacter)
{
    EXPECT_EQ(VBGENIN::NAME_PART("DOOR[2]\\X"), "DOOR");
    EXPECT_EQ(VBGENIN::NAME_PART("FRAME\\A[1]"), "FRAME");
    EXPECT_EQ(VBGENIN::NAME_PART("AB" + ch(247) + "C"), "AB");
    EXPECT_EQ(VBGENIN::NAME_PART("AB" + NUL + "C"), "AB");
    EXPECT_EQ(VBGENIN::NAME_PART("PLAIN"), "PLAIN");
    EXPECT_EQ(VBGENIN::NAME_PART("NO RECORDS FOUND"), "NULL");
    EXPECT_EQ(VBGENIN::NAME_PART("X[NO RECORDS]"), "X");
}

TEST(UpperCaseKeepMarks, MarkersSurviveUpperCasing)
{
    const std::string record = "abc" + U + "d" + ch(252) + "e" + ch(254) + Y + ch(0xE9);   // é
    EXPECT_EQ(VBGENIN::UPPER_CASE_KEEP_MARKS(record), "ABC" + U + "D" + ch(252) + "E" + ch(254) + Y + ch(0xC9));
    EXPECT_EQ(VBGENIN::UPPER_CASE_KEEP_MARKS(ch(218) + ch(159)), U + Y);   // restoration also hits these codes
    EXPECT_EQ(VBGENIN::UPPER_CASE_KEEP_MARKS(ch(249)), ch(217));
}

}   // namespace
