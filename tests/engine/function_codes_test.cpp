#include "engine_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enginetest::EngineTest;
using enginetest::setRecords;
using enginetest::stickRecord;

class FunctionCodes : public EngineTest {};

TEST_F(FunctionCodes, NamesComposeToTheirCodesAndReadBackAsPhrases)
{
    struct Case {
        const char* name;
        int list;
        std::int32_t code;
        int doorGroup;        // for the phrase
        const char* phrase;   // nullptr: not checked
    };
    const Case cases[] = {
        {"LEFT_JAMB", 1, 135675, 0, "LEFT JAMB"},
        {"HEAD_CHANNEL", 1, 810001, 0, "CHANNEL HEAD"},
        {"HEAD CHANNEL", 1, 810001, 0, "CHANNEL HEAD"},
        {"FEMALE VERTICAL", 1, 405225, 0, "FEMALE VERTICAL"},
        {"MALE VERTICAL", 1, 405450, 0, "MALE VERTICAL"},
        {"INTERIOR_HORIZONTAL", 1, 541800, 0, "INT HORIZONTAL"},
        {"DOOR_JAMB_COMPANION", 1, 135010, 0, nullptr},
        {"{TERMINATING JAMB} LEFT LOCK", 2, 1942875, 1, "LOCK LEFT {TERMINATING JAMB}"},
        {"DOOR HEADER", 0, 3105000, 1, "HEAD"},
        {"FEMALE CORNER POST", 0, 1755225, 0, nullptr},
        {"TOP RAIL {DOOR STOP}", 2, 2609550, 0, nullptr},
        {"VERTICAL_MUNTIN", 1, 405015, 0, "INTERIOR VERTICAL"},
        {"PRESSURE PLATE", 1, 13500, 0, "PP"},
        {"MISC", 1, 0, 0, ""},
        {"MISC", 2, 0, 0, ""},
        {"MISC", 3, 0, 0, ""},
        {"WIN_HEAD", 3, 675000, 0, "SILL"},   // a window code spelled with the frame words
        {"", 1, 0, 0, ""},
        {"left-jamb", 0, 135675, 0, "LEFT JAMB"},   // separators and case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VBFRMPRT::PART_FUNCTION_(c.name, c.list), c.code);
        if (c.phrase) {
            EXPECT_EQ(VBFRMPRT::STICK_FUNCTION_(c.code, c.doorGroup), c.phrase);
        }
    }
    // A list type beyond 3 codes nothing.
    EXPECT_EQ(VBFRMPRT::PART_FUNCTION_("LEFT_JAMB", 4), 0);
}

TEST_F(FunctionCodes, CodesSplitIntoTheirComponents)
{
    std::int32_t p, al, a, bl, b;
    VBFRMPRT::EXPLODE_FUNCTION_NO(405015, p, al, a, bl, b);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(al, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(bl, 0);
    EXPECT_EQ(b, 3);
    VBFRMPRT::EXPLODE_FUNCTION_NO(1942875, p, al, a, bl, b);
    EXPECT_EQ(b, 14);
    EXPECT_EQ(a, 15);
    EXPECT_EQ(bl, 10);
    EXPECT_EQ(al + p, 0);
}

TEST_F(FunctionCodes, StartUpLooksUpTheNamedCodesAndColumns)
{
    using namespace VBGEOUT1;
    EXPECT_EQ(FunctionCode(LEFT_JAMB), 135675);
    EXPECT_EQ(FunctionCode(FEMALE_CORNER_POST), VBFRMPRT::PART_FUNCTION_("FEMALE CORNER POST", 1));
    EXPECT_EQ(FunctionCode(MALE_CORNER_POST), VBFRMPRT::PART_FUNCTION_("MALE CORNER POST", 1));
    EXPECT_NE(FunctionCode(HEADER), FunctionCode(HEAD));   // door header and frame head differ
    EXPECT_EQ(DoorGapCodes.size(), 21u);
    ASSERT_EQ(RoundCornerClearColumns.size(), 33u);
    const std::size_t p37 = RoundCornerClearColumns.find(static_cast<char>(37));
    EXPECT_EQ(RoundCornerClearColumns[p37 + 1], 38);
    EXPECT_EQ(RoundCornerClearColumns[p37 + 2], 39);
    EXPECT_EQ(frame_state::STK_FIXED_LENGTH, 43);
    EXPECT_EQ(frame_state::StickAttributeCount, 43);
    EXPECT_EQ(frame_state::StickAttributeTable.UBound(2), 43);
    EXPECT_EQ(frame_state::StickLevelOffset, 7);
    EXPECT_EQ(VBFRMPRT::FarReach, 1000000.0);
    EXPECT_EQ(VBFRMPRT::ButtAttributeColumns, std::string("\x10\x13\x27\x11\x14\x28"));
    // Each code is registered once, under the first name that gave it.
    const std::string& names = VBFRMPRT::PartFunctionNames(1);
    EXPECT_EQ(names.substr(0, 10), "LEFT JAMB\\");
    EXPECT_EQ(VBFRMPRT::PartFunctionCodes(1).size() % 3, 0u);
}

TEST_F(FunctionCodes, ExtrusionFunctionsArePositionsInTheCatalogFunctionList)
{
    VBGEOUT1::CatalogFunctionList = "EXTRUSION\\GLAZING\\STOP\\ADAPTER\\";
    VBGEOUT1::SET_PART_FUNCTION_CODES();
    EXPECT_EQ(VBGEOUT1::ExtrusionFunctionCodes, std::string("\x01\x04\x00\x03", 4));   // FLASHING missing
}

TEST_F(FunctionCodes, GrammarEntriesExpandOutermostGroupFirst)
{
    std::string list;
    VBGEOUT1::EXPAND_GRAMMAR_LIST("MULL,VERTICAL,HORIZONTAL,EXPANSION,-MALE-FEMALE-\\", list);
    EXPECT_EQ(list,
              "MALE VERTICAL MULL\\MALE HORIZONTAL MULL\\MALE EXPANSION MULL\\FEMALE VERTICAL MULL\\"
              "FEMALE HORIZONTAL MULL\\FEMALE EXPANSION MULL\\");
    for (const char* g : {"", "HEAD,", "HEAD,\\", "NOCOMMA\\"}) {
        VBGEOUT1::EXPAND_GRAMMAR_LIST(g, list);
        EXPECT_EQ(list, "") << g;
    }
}

TEST_F(FunctionCodes, KeywordListsSplitIntoWordsAndCodes)
{
    std::string list = "VERT:3\\:12\\JAMB\\";
    std::string codes;
    VBFRMPRT::SPLIT_KEYWORD_LIST(list, codes);
    EXPECT_EQ(list, "VERT\\\\JAMB\\");
    EXPECT_EQ(codes, std::string("\x03\x0c\x00", 3));
    EXPECT_EQ(VBFRMPRT::TRANS_(66, "ABC", "ONE\\TWO\\THREE\\"), "TWO");
    EXPECT_EQ(VBFRMPRT::TRANS_(68, "ABC", "ONE\\TWO\\THREE\\"), "");
}

class StickRecords : public EngineTest {};

TEST_F(StickRecords, PositionCodesBySideLetter)
{
    EXPECT_EQ(VBFRMPRT::SET_POSITION("L", -1), 2);
    EXPECT_EQ(VBFRMPRT::SET_POSITION("B", 7), 3);
    EXPECT_EQ(VBFRMPRT::SET_POSITION("F", 0), 0);
    EXPECT_EQ(VBFRMPRT::SET_POSITION("l", -1), 0);
    EXPECT_EQ(VBFRMPRT::SET_POSITION("T", 1), 1);
    EXPECT_EQ(VBFRMPRT::SET_POSITION("F", -1), 6);
}

TEST_F(StickRecords, StickByFunctionSkipsDeletedSticksAndOtherDoors)
{
    using namespace frame_state;
    const std::int32_t jamb = VBGEOUT1::FunctionCode(VBGEOUT1::LEFT_JAMB);
    DoorGroupByDoor = std::string(50, '\0');
    DoorGroupByDoor[2] = 1;   // door 2 in door group 1
    DoorGroupByDoor[3] = 1;   // door 3 too
    setRecords(
        {stickRecord(jamb, 0, 250), stickRecord(jamb, 1, 3, 1, 3), stickRecord(jamb, 1, 3, 1, 2), stickRecord(jamb)});
    std::int32_t k1 = 0;
    EXPECT_EQ(VBFRMPRT::STICK_ID_OF(jamb, 2, k1), 3);
    EXPECT_EQ(k1, 41);
    k1 = 0;
    EXPECT_EQ(VBFRMPRT::STICK_ID_OF(jamb, 0, k1), 4);   // stick 1 is deleted
    k1 = 0;
    EXPECT_EQ(VBFRMPRT::STICK_ID_OF(VBGEOUT1::FunctionCode(VBGEOUT1::HEAD), 0, k1), 0);
    EXPECT_EQ(k1, 0);
}

TEST_F(StickRecords, AccessorsReadTheRecordCharacters)
{
    using namespace frame_state;
    const std::int32_t head = VBGEOUT1::FunctionCode(VBGEOUT1::HEAD);
    setRecords({stickRecord(head, 0, 5, 0), stickRecord(head, 2, 7, 1, 4), stickRecord(head, 0, 245),
                stickRecord(head, 0, 250, 0, 0, 0)});
    EXPECT_EQ(VBFRMPRT::stick_level_(2), 7);
    EXPECT_EQ(VBFRMPRT::DOOR_PART_(2), 2);
    EXPECT_EQ(VBFRMPRT::stick_level_(9), -1);   // beyond the records
    EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(1), head);
    EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_AS_TEXT_(1), "HEAD");
    EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(0), 0);
    FrameLevel = 1;
    EXPECT_EQ(VBFRMPRT::door_component_(2), 1);
    FrameLevel = 7;
    EXPECT_EQ(VBFRMPRT::door_component_(2), 0);   // at the frame level
    EXPECT_EQ(VBFRMPRT::type_of_infill_part_(5, 0), 100);
    EXPECT_EQ(VBFRMPRT::type_of_infill_part_(0, 0), 0);
    EXPECT_EQ(VBFRMPRT::type_of_infill_part_(0, 2), 100);
    EXPECT_EQ(VBFRMPRT::stick_limit(), 60);          // stick 3 is the last in use
    EXPECT_EQ(VBFRMPRT::maximum_stick_level(), 7);   // 245 and 250 are ignored
    EXPECT_EQ(FramePropertyString[4], 7);
}

TEST_F(StickRecords, ContainmentFollowsMullionsAndDoors)
{
    using namespace VBGEOUT1;
    using namespace frame_state;
    setRecords({stickRecord(FunctionCode(INTERIOR_VERTICAL), 0, 1, 1), stickRecord(FunctionCode(HEAD), 1, 2, 0, 3),
                stickRecord(FunctionCode(SILL), 0, 1, 0)});
    StickAttributeTable(3, STK_ORIENT) = 0;
    EXPECT_EQ(VBFRMPRT::stick_contains(1, FunctionCode(MALE_VERTICAL), 0, 0, -1, 0, 0), 1);
    EXPECT_EQ(VBFRMPRT::stick_contains(1, FunctionCode(FEMALE_VERTICAL), 0, 0, -1, 0, 0), 1);
    EXPECT_EQ(VBFRMPRT::stick_contains(1, FunctionCode(INTERIOR_VERTICAL), 0, 0, -1, 0, 0), 1);
    EXPECT_EQ(VBFRMPRT::stick_contains(1, FunctionCode(HEAD), 0, 0, -1, 0, 0), 0);
    EXPECT_EQ(VBFRMPRT::stick_contains(2, FunctionCode(HEAD), 0, 0, -1, 0, 0), 0);   // a door stick, door id 0
    EXPECT_EQ(VBFRMPRT::stick_contains(3, FunctionCode(LEFT_JAMB), 0, 0, 1, 0, 0), 0);
    EXPECT_EQ(VBFRMPRT::stick_contains(3, FunctionCode(SILL), 0, 0, 1, 0, 0), 1);
}

TEST_F(StickRecords, CombinationSticksLookUpEachPart)
{
    using namespace frame_state;

    auto put = [&](std::int32_t code, std::int32_t o4) {
        std::string e(8, '\0');
        e[0] = static_cast<char>(code / 62500);
        e[1] = static_cast<char>((code % 62500) / 250);
        e[2] = static_cast<char>(code % 250);
        e[4] = static_cast<char>(o4 / 15625000);
        e[5] = static_cast<char>((o4 % 15625000) / 62500);
        e[6] = static_cast<char>((o4 % 62500) / 250);
        e[7] = static_cast<char>(o4 % 250);
        PartListOfFrame += e;
    };
    put(405450, 1234);
    put(405225, 5);
    StickOutlineX(1, 0) = 12340005;
    std::int32_t g = -1;
    EXPECT_EQ(VBFRMPRT::LEFT_STICK_FUNCTION(1, g), 405450);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(VBFRMPRT::RIGHT_STICK_FUNCTION(1, g), 405225);
    StickOutlineX(1, 0) = 10000;
    EXPECT_EQ(VBFRMPRT::LEFT_STICK_FUNCTION(1, g), 0);   // part 10000 is not listed
    std::string f;
    f += static_cast<char>(405450 / 62500);
    f += static_cast<char>((405450 % 62500) / 250);
    f += static_cast<char>(405450 % 250);
    EXPECT_TRUE(VBFRMPRT::PART_LISTED_(1234, f, 0));
    EXPECT_TRUE(VBFRMPRT::PART_LISTED_(1234, f, 150));
    EXPECT_FALSE(VBFRMPRT::PART_LISTED_(5, f, 0));
}

TEST_F(StickRecords, ResetsClearTheirLayersOnly)
{
    using namespace frame_state;
    PartListOfFrame = "x";
    MaximumFramingWidth = 9;
    MitreJointList = "m";
    CornerList = "c";
    INSERT_LIST = "i";
    VBGEOUT1::CLEAR_STICK_WORK_DATA(0);
    EXPECT_EQ(MitreJointList, "m");
    EXPECT_EQ(INSERT_LIST, "i");
    EXPECT_EQ(CornerList, "");
    EXPECT_EQ(FramePropertyString, std::string(10, '\0'));
    VBGEOUT1::CLEAR_FRAME_WORK_DATA(1);
    EXPECT_EQ(PartListOfFrame, "x");
    EXPECT_EQ(MaximumFramingWidth, 9);
    EXPECT_EQ(MitreJointList, "");
    VBGEOUT1::CLEAR_FRAME_WORK_DATA(0);
    EXPECT_EQ(PartListOfFrame, "");
    EXPECT_EQ(FrameAssemblyList, std::string(1, static_cast<char>(254)));
    EXPECT_EQ(DoorGroupByDoor, std::string(50, '\0'));
}

TEST_F(StickRecords, PerimeterStringsOfRectangularFramesLoseTheirSegments)
{
    using namespace frame_state;
    for (std::int32_t shape : {0, 2}) {
        SCOPED_TRACE(shape);
        FrameShapeCode = shape;
        PerimeterPointCount = 5;
        PerimeterCodeString = "SSMSS";
        PerimeterShapeString = "d";
        PerimeterPointString = "p";
        VBGEOUT1::CLEAR_PERIMETER_STRINGS();
        EXPECT_EQ(PerimeterPointCount, shape == 0 ? 0 : 5);
        EXPECT_EQ(PerimeterCodeString, shape == 0 ? "" : "SSMSS");
        EXPECT_EQ(PerimeterShapeString, "");
        EXPECT_EQ(PerimeterPointString, "");
    }
}

}   // namespace
