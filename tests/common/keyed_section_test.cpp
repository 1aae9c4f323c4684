// Keyed sections: finding, reading and replacing named sub-tables.
#include "common/Module1_text.h"
#include "common/VBDABASU.h"
#include "common/VBDATBAS.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string ch(int c)
{
    return std::string(1, static_cast<char>(c));
}
const std::string M249 = ch(249), U = ch(250), V = ch(251), W = ch(252), Y = ch(255);

struct Keyed {
    std::string marker = "unset", value = "unset";
    std::int32_t count = -1;
};

Keyed get(const std::string& key, const std::string& record)
{
    Keyed k;
    VBDATBAS::GET_KEYED_VALUE(key, k.marker, record, k.value, k.count);
    return k;
}

TEST(FindValueEnd, FirstShallowerDelimiterAfterStart)
{
    const std::string record = "ab" + V + "c" + U + "d" + M249 + "e";
    const auto len1 = static_cast<std::int32_t>(record.size()) + 1;
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(0, V, len1, record), 5);      // chr(250) at 5
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(0, U, len1, record), 7);      // chr(249) at 7
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(0, W, len1, record), 3);      // chr(251) or chr(250)
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(7, U, len1, record), len1);   // nothing after: the default end
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(0, "", 3, record), len1);     // empty marker
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(0, ch(0), 3, record), len1);
    EXPECT_EQ(VBDABASU::FIND_VALUE_END(0, V, 0, "xyz"), 4);   // a result of 0 becomes length + 1
}

TEST(GetKeyedValue, SkipsANameInsideALongerOneAndNormalisesRows)
{
    // "XKEY\" inside a longer name first, then "KEY\" after a field delimiter.
    const std::string record = "XKEY\\" + V + "B" + V + Y + U + "KEY\\" + V + "A" + V + Y + U + "rest" + U;
    const Keyed k = get("KEY", record);
    EXPECT_EQ(k.marker, V);
    EXPECT_EQ(k.value, "A" + V + Y);
    EXPECT_EQ(k.count, 1);

    // The other two operations take the first occurrence.
    std::string edited = record;
    VBDATBAS::SET_KEYED_VALUE("KEY", edited, "\\" + V + "Z" + V + Y + U);
    EXPECT_EQ(edited, "XKEY\\" + V + "Z" + V + Y + U + "KEY\\" + V + "A" + V + Y + U + "rest" + U);
    std::string section, marker;
    std::int16_t level = -1, count = -1;
    Module1::GetNamedSection("KEY", record, section, level, count, marker);
    EXPECT_EQ(section, "\\" + V + "B" + V + Y + U);
}

TEST(GetKeyedValue, RowEndsAreNormalised)
{
    struct Case {
        std::string rows, value;
        int count;
    };
    const std::vector<Case> cases = {
        {"A", "A" + V + Y, 1},       // ends in a letter
        {"A" + V, "A" + V + Y, 1},   // ends in the marker
        {"A" + Y, "A" + V + Y, 1},   // ends in a letter and chr(255)
        {"A" + V + Y + "B" + V + Y, "A" + V + Y + "B" + V + Y, 2},
        {std::string(3, '\0'), std::string(3, '\0'), 0},   // only chr(0): unchanged
        {"", "", 0},
    };
    for (const auto& c : cases) {
        const Keyed k = get("T", U + "T\\" + V + c.rows + U);
        EXPECT_EQ(k.value, c.value);
        EXPECT_EQ(k.count, c.count);
    }
}

TEST(GetKeyedValue, SectionEndsByLevel)
{
    // Level 0: ends at chr(249) or the end of the record; a chr(250) inside does not end it.
    Keyed k = get("T", "T\\" + U + "A" + U + "B" + U + Y + M249 + "Z");
    EXPECT_EQ(k.value, "A" + U + "B" + U + Y);
    k = get("T", "T\\" + U + "A" + U + Y);
    EXPECT_EQ(k.value, "A" + U + Y);
    // Level 2: ends at the first chr(251) or chr(250).
    k = get("T", "T\\" + W + "A" + W + Y + U + "x" + V);
    EXPECT_EQ(k.value, "A" + W + Y);
    k = get("T", "T\\" + W + "A" + W + Y + V + "x" + U);
    EXPECT_EQ(k.value, "A" + W + Y);
    // A marker of chr(255): level 5, rows end with two chr(255).
    k = get("T", "T\\" + Y + "A" + Y + Y + V);
    EXPECT_EQ(k.marker, Y);
    EXPECT_EQ(k.value, "A" + Y + Y);
    EXPECT_EQ(k.count, 1);
}

TEST(GetKeyedValue, AbsentNameAndMissingMarker)
{
    const Keyed k = get("NONE", "T\\" + V + "A" + V + Y + U);
    EXPECT_EQ(k.marker, "");
    EXPECT_EQ(k.value, "");
    EXPECT_EQ(k.count, 0);
    try {
        get("T", "T\\plain text");
        FAIL() << "expected an invalid-argument error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrInvalidCall);
    }
    std::string record = "T\\plain";
    EXPECT_THROW(VBDATBAS::SET_KEYED_VALUE("T", record, "x"), vb::Error);
    EXPECT_EQ(record, "T\\plain");
}

TEST(NamedSection, ReadsWholeAndWritesBackUnchanged)
{
    const std::string record = "HEAD" + U + "T\\" + V + "A" + V + Y + U + "further" + U;
    std::string section, marker = "keep";
    std::int16_t level = -1, count = -1;
    Module1::GetNamedSection("T", record, section, level, count, marker);
    EXPECT_EQ(section, "\\" + V + "A" + V + Y + U);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(marker, V);
    std::string written = record;
    VBDATBAS::SET_KEYED_VALUE("T", written, section);
    EXPECT_EQ(written, record);
}

TEST(NamedSection, WithoutClosingPairOrMarker)
{
    std::string section, marker = "keep";
    std::int16_t level = -1, count = -1;
    Module1::GetNamedSection("T", "T\\" + V + "A" + V + Y + "B" + V + Y + "  ", section, level, count, marker);
    EXPECT_EQ(section, "\\" + V + "A" + V + Y + "B" + V + Y);   // to the end, trailing blanks removed
    EXPECT_EQ(count, 2);
    marker = "keep";
    Module1::GetNamedSection("T", "xT\\no marker", section, level, count, marker);
    EXPECT_EQ(section, "\\no marker");
    EXPECT_EQ(level, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(marker, "keep");
    Module1::GetNamedSection("Q", "T\\" + V, section, level, count, marker);
    EXPECT_EQ(section, "");
}

TEST(SetKeyedValue, MarkerAtTheEndAndAbsentName)
{
    std::string record = "A" + U + "T\\" + V;
    VBDATBAS::SET_KEYED_VALUE("T", record, "\\" + V + "new" + V + Y);
    EXPECT_EQ(record, "A" + U + "T\\" + V + "new" + V + Y);
    record = "A" + U;
    VBDATBAS::SET_KEYED_VALUE("T", record, "x");
    EXPECT_EQ(record, "A" + U);
}

}   // namespace
