#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_private.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/gbl.h"
#include "platform/vb/vb.h"

#include "support/markers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testsupport::C;
const std::string F = C(250);

// A door record of 'count' chr(250)-ended fields, the given ones filled.
std::string record(const std::map<int, std::string>& fields, int count = 42)
{
    std::string r;
    for (int i = 1; i <= count; ++i) {
        auto it = fields.find(i);
        r += (it == fields.end() ? std::string() : it->second) + F;
    }
    return r;
}

std::string entry(int panel, int row, const std::string& rec)
{
    return C(panel) + C(row) + C(static_cast<int>(rec.size() / 250)) + C(static_cast<int>(rec.size() % 250)) + rec;
}

class DoorData : public ::testing::Test {
protected:
    void SetUp() override
    {
        gbl::EditionCode = "BRENTAX";
        FLDATUTILS::resetDoorGroupPositions();
        FLDATUTILS::FLDATUTILS_PROLOGUE();
        FLDATUTILS::services().CurrentDoorData = [this] { return &doorData; };
    }
    void TearDown() override
    {
        FLDATUTILS::resetDoorGroupPositions();
        FLDATUTILS::services() = FLDATUTILS::Services{};
    }
    std::string doorData;   // the current frame's door data, as the frame engine holds it
};

TEST_F(DoorData, CleanOutRemovesEveryEntryOfThePanel)
{
    std::string a = record({{1, "A"}}), b = record({{1, "B"}}), c = record({{1, "C"}});
    std::string doors = entry(3, 1, a) + entry(1, 1, b) + entry(3, 2, c);
    std::string fab = entry(3, 1, "X" + F) + entry(1, 1, "Y" + F);
    FLDATUTILS::CLEAN_OUT_DOOR_DATA(3, 0, doors, fab);
    EXPECT_EQ(doors, entry(1, 1, b));
    EXPECT_EQ(fab, entry(1, 1, "Y" + F));
}

TEST_F(DoorData, CleanOutLeavesShortTextsAlone)
{
    std::string doors = "123456789";
    std::string fab = entry(3, 1, "X" + F);
    FLDATUTILS::CLEAN_OUT_DOOR_DATA(3, 0, doors, fab);
    EXPECT_EQ(doors, "123456789");
    EXPECT_EQ(fab, entry(3, 1, "X" + F));
}

TEST_F(DoorData, ChangeColourRewritesLengthAndMovesDoorToEnd)
{
    std::string first = record({{1, "D1"}, {41, "5"}, {42, "7"}});
    std::string second = record({{1, "D2"}});
    std::string third = record({{1, "D3"}});
    std::string doors = entry(1, 1, first) + entry(2, 1, second) + entry(4, 1, third);
    FLDATUTILS::CHANGE_OUT_DOOR_COLOR(1, 0, 8, 12, doors);

    std::string changed = record({{1, "D1"}, {41, "12"}, {42, "8"}});
    EXPECT_EQ(changed.size(), first.size() + 1);
    EXPECT_EQ(doors, entry(2, 1, second) + entry(4, 1, third) + entry(1, 1, changed));
    EXPECT_EQ(FLDATUTILS::FIND_DOORS_IN_FRAME(doors), "2\\4\\1\\");
}

TEST_F(DoorData, ChangeColourAddsMissingColourFields)
{
    std::string shortRec = record({{1, "D1"}}, 3);
    std::string doors = entry(2, 1, shortRec);
    FLDATUTILS::CHANGE_OUT_DOOR_COLOR(2, 0, 9, 3, doors);
    std::string rec = doors.substr(4);
    EXPECT_EQ(rec, record({{1, "D1"}, {41, "3"}, {42, "9"}}));
    EXPECT_EQ(doors.substr(0, 4), entry(2, 1, rec).substr(0, 4));
}

TEST_F(DoorData, ReadingADoorOfAPanel)
{
    std::string a = record({{1, "A"}}), b = record({{1, "B"}}), c = record({{1, "C"}});
    std::string doors = entry(3, 1, a) + entry(1, 1, b) + entry(3, 2, c);

    std::string d = doors;
    FLDATUTILS::GET_GLOBAL_DOOR_DATA(3, 0, d);
    EXPECT_EQ(d, a);
    d = doors;
    FLDATUTILS::GET_GLOBAL_DOOR_DATA(7, 0, d);
    EXPECT_EQ(d, "");

    std::string out = "kept";
    FLDATUTILS::RECALL_DOOR_DATA_BY_PANEL(1, doors, out);
    EXPECT_EQ(out, b);
    FLDATUTILS::RECALL_DOOR_DATA_BY_PANEL(0, doors, out);   // no door has panel 0: the last one
    EXPECT_EQ(out, c);
    out = "kept";
    FLDATUTILS::RECALL_DOOR_DATA_BY_PANEL(1, "short", out);
    EXPECT_EQ(out, "kept");

    EXPECT_EQ(FLDATUTILS::FIND_DOORS_IN_FRAME(doors), "3\\1\\3\\");
    EXPECT_EQ(FLDATUTILS::FIND_DOORS_IN_FRAME("123456789"), "");
}

TEST_F(DoorData, EmptyOrDamagedTextsRaiseInsteadOfReadingPastTheEnd)
{
    std::string empty;
    EXPECT_THROW(FLDATUTILS::GET_GLOBAL_DOOR_DATA(1, 0, empty), vb::Error);
    EXPECT_THROW(FLDATUTILS::CHANGE_OUT_DOOR_COLOR(1, 0, 1, 1, empty), vb::Error);
    // A length that claims more than the text holds.
    std::string damaged = C(1) + C(1) + C(0) + C(200) + "ABCDEFGHIJ";
    EXPECT_THROW(FLDATUTILS::FIND_DOORS_IN_FRAME(damaged), vb::Error);
    std::string out;
    EXPECT_THROW(FLDATUTILS::RECALL_DOOR_DATA_BY_PANEL(1, damaged, out), vb::Error);
}

TEST_F(DoorData, StandardDoorTest)
{
    // BRENTAX positions: standard-or-custom 6, transom 10, group type 15,
    // frame type 17, frame item 19.
    struct Case {
        const char* what;
        std::string doors;
        int panel, row;
        const char* function;
        bool expected;
    };
    std::string standard = record({{6, "STANDARD"}, {17, "ZR 7700 FRAME"}, {19, "NULL"}, {15, "DOOR"}});
    std::string standardFramed = record({{6, "STANDARD"}, {17, "NARROW"}, {19, "FR-1"}});
    std::string standardZr = record({{6, "STANDARD"}, {17, "ZR 7700"}, {19, "FR-1"}, {15, "LEAF"}});
    std::string custom = record({{6, "CUSTOM"}, {19, "FR-2"}, {10, "True"}});
    std::string customNull = record({{6, "CUSTOM"}, {19, "NULL"}});
    std::string customNoTransom = record({{6, "CUSTOM"}, {19, "FR-2"}, {10, "False"}});
    const Case cases[] = {
        {"no doors", "", 1, 1, "", false},
        {"standard, exterior stick", entry(2, 1, standard), 2, 1, "EXT", true},
        {"standard, group DOOR", entry(2, 1, standard), 2, 1, "INT", true},
        {"standard with a frame", entry(2, 1, standardFramed), 2, 1, "INT", true},
        {"standard ZR 7700 leaf", entry(2, 1, standardZr), 2, 1, "INT", false},
        {"panel without a door", entry(2, 1, custom), 3, 1, "INT", false},
        {"custom with a frame, last", entry(2, 1, custom), 2, 1, "INT", true},
        {"custom without a frame, last", entry(2, 1, customNull), 2, 1, "INT", false},
        {"custom, no transom, upper row", entry(2, 1, customNoTransom), 2, 2, "INT", false},
        {"custom, no transom, row below 1", entry(2, 1, customNoTransom), 2, 0, "INT", true},
        {"custom then another panel", entry(2, 1, custom) + entry(3, 1, customNull), 2, 1, "INT", true},
        {"custom without frame then another", entry(2, 1, customNull) + entry(3, 1, custom), 2, 1, "INT", false},
    };
    for (const auto& c : cases) {
        doorData = c.doors;
        EXPECT_EQ(FLDATUTILS::IS_DOOR_STANDARD(c.panel, c.row, c.function), c.expected) << c.what;
    }
}

TEST_F(DoorData, StandardDoorTestWithoutPositionsReadsNoFields)
{
    // An edition without door-group positions: the positioned fields are empty,
    // so field 1 (the door's name) is never taken for them.
    FLDATUTILS::resetDoorGroupPositions();
    doorData = entry(2, 1, record({{1, "STANDARD"}, {6, "x"}}));
    EXPECT_FALSE(FLDATUTILS::IS_DOOR_STANDARD(2, 1, "EXT"));
    doorData = entry(2, 1, record({{1, "STANDARD"}, {6, "STANDARD"}}));
    EXPECT_FALSE(FLDATUTILS::IS_DOOR_STANDARD(2, 1, "EXT"));   // no frame item field
}

TEST_F(DoorData, AddUpDoorLabour)
{
    const std::string S = C(251), R = C(255);
    std::string sub = "a" + S + "b" + S + "c" + S + "1.5" + S + "2" + S + R + "d" + S + S + S + "4" + S + "x" + S + R;
    std::string door;
    FLDATUTILS::ADD_UP_DOOR_LABOR(door, sub);
    EXPECT_EQ(door, S + S + S + "1.5" + S + "2" + S + R + S + S + S + "4" + S + "0" + S + R);
    FLDATUTILS::ADD_UP_DOOR_LABOR(door, sub);
    EXPECT_EQ(door, S + S + S + "3" + S + "4" + S + R + S + S + S + "8" + S + "0" + S + R);
}

TEST(FaceColours, EntriesOfOneStickOnly)
{
    const std::string R = C(255);
    std::string list;   // the current frame's face modifications, as the frame engine holds them
    FLDATUTILS::services().FaceModificationList = [&list] { return &list; };
    list = "MOVE\\1\\" + R + "NEW COLOR\\4\\112\\9\\" + R + "NEW COLOR\\4\\12\\5\\" + R;
    std::int32_t colour = 77;
    FLDATUTILS::CHECK_FOR_NEW_FACE_COLOR(12, colour);
    EXPECT_EQ(colour, 5);
    FLDATUTILS::CHECK_FOR_NEW_FACE_COLOR(112, colour);
    EXPECT_EQ(colour, 9);
    colour = 77;
    FLDATUTILS::CHECK_FOR_NEW_FACE_COLOR(2, colour);
    EXPECT_EQ(colour, 77);

    FLDATUTILS::CLEAN_FACE_MODIFICATIONS(2);
    FLDATUTILS::CLEAN_FACE_MODIFICATIONS(12);
    EXPECT_EQ(list, "MOVE\\1\\" + R + "NEW COLOR\\4\\112\\9\\" + R);
    FLDATUTILS::CLEAN_FACE_MODIFICATIONS(112);
    EXPECT_EQ(list, "MOVE\\1\\" + R);

    list = "NEW COLOR\\4\\3\\8\\";   // unterminated last command
    FLDATUTILS::CLEAN_FACE_MODIFICATIONS(3);
    EXPECT_EQ(list, "");
    FLDATUTILS::services() = FLDATUTILS::Services{};
}

}   // namespace
