#include "engine_fixture.h"
#include "record_bytes.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using enginetest::EngineTest;
using enginetest::setRecords;
using enginetest::stickRecord;
using namespace frame_state;
using VBFACEMM::stick_index_;

// A frame of eight rectangular sticks 1,000 units wide at x = 10,000 * k.
class StickIndex : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        std::vector<std::string> records;
        for (int k = 1; k <= 8; ++k) records.push_back(stickRecord(135675, 0, 1, 1));
        setRecords(records);
        FrameWidth = 200000;
        FrameHeight = 200000;
        for (int k = 1; k <= 8; ++k) {
            const std::int32_t x = 10000 * k;
            const std::int32_t px[] = {x, x, x + 1000, x + 1000}, py[] = {100, 50000, 50000, 100};
            for (int i = 0; i < 4; ++i) {
                StickOutlineX(k, i + 1) = px[i];
                StickOutlineY(k, i + 1) = py[i];
            }
            StickOutlineX(k, 100) = 4;
            StickAttributeTable(k, STK_NPTS) = 4;
            StickAttributeTable(k, STK_NL) = 2;
            StickAttributeTable(k, STK_NR) = 2;
        }
    }
};

TEST_F(StickIndex, MirrorsRecordColumns)
{
    stick_index_(2, STK_PANEL, 3);
    stick_index_(2, STK_ROW, 4);
    stick_index_(2, STK_LEVEL, 9);
    EXPECT_EQ(RecordChar(2, RecPanel), 3);
    EXPECT_EQ(RecordChar(2, RecRow), 4);
    EXPECT_EQ(RecordChar(2, RecLevel), 9);
    EXPECT_EQ(MaxStickLevel, 9);
    stick_index_(2, STK_NPTS, 6);
    EXPECT_EQ(StickOutlineX(2, 100), 6);
    stick_index_(0, STK_PANEL, 7);   // stick 0: nothing
    EXPECT_EQ(StickAttributeTable(0, STK_PANEL), 0);
    EXPECT_EQ(testsupport::errorOf([] { stick_index_(2, 44, 1); }), 9);
    EXPECT_EQ(testsupport::errorOf([] { stick_index_(5000, STK_PANEL, 1); }), 9);
}

TEST_F(StickIndex, OrientationOfATwoPointSideIsRecordedAsSloped)
{
    FrameShapeCode = 0;
    stick_index_(3, STK_ORIENT, 3);
    EXPECT_EQ(StickAttributeTable(3, STK_ORIENT), 3);
    EXPECT_EQ(RecordChar(3, RecOrientation), 2);
    EXPECT_GE(FrameShapeCode, 1);
}

TEST_F(StickIndex, SameValueChangesNothing)
{
    const std::string before = StickRecordString;
    LeftEndButtList.clear();
    stick_index_(7, STK_PANEL, 0);
    EXPECT_EQ(StickRecordString, before);
    EXPECT_EQ(LeftEndButtList, "");
}

TEST_F(StickIndex, ButtColumnsFillTheButtLists)
{
    LeftEndButtList.clear();
    stick_index_(7, STK_LEFT_BUTT_1, 3);
    ASSERT_EQ(LeftEndButtList.size(), 42u);
    EXPECT_EQ(LeftEndButtList[36], 0);
    EXPECT_EQ(LeftEndButtList[37], 3);
    EXPECT_EQ(LeftEndButtList[38], 0);   // side unknown until the point is written
    stick_index_(7, STK_LEFT_BUTT_1_PT, 3);
    EXPECT_EQ(LeftEndButtList[38], 2);        // point 3 lies past side 1 of stick 3
    stick_index_(7, STK_LEFT_BUTT_1_PT, 6);   // 6 - 4 = 2: side 1; the table keeps 6
    EXPECT_EQ(LeftEndButtList[38], 1);
    EXPECT_EQ(StickAttributeTable(7, STK_LEFT_BUTT_1_PT), 6);
    stick_index_(7, STK_LEFT_BUTT_1, 4);   // a new butt clears its point
    EXPECT_EQ(StickAttributeTable(7, STK_LEFT_BUTT_1_PT), 0);
}

TEST_F(StickIndex, ExplicitButtsRecordFixedButts)
{
    stick_index_(2, STK_LEFT_BUTTS, 5);
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_BUTT_1), 5);
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_BUTT_2), 5);
    EXPECT_EQ(FixedButtList, std::string("\0\x05\0\x02", 4));
    stick_index_(2, STK_LEFT_BUTTS, 5);   // again: found, unchanged
    EXPECT_EQ(FixedButtList.size(), 4u);
    EXPECT_EQ(VBFACEMM::special_stick(2), 1);
    EXPECT_EQ(CleanFlagString[1], 1);
    StickAttributeTable(6, STK_LEVEL) = 251;
    stick_index_(3, STK_LEFT_BUTTS, 6);   // level 251 is kept on the left
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_BUTT_1), 6);
    stick_index_(4, STK_RIGHT_BUTTS, 6);   // and dropped on the right
    EXPECT_EQ(StickAttributeTable(4, STK_RIGHT_BUTT_1), 0);
}

TEST_F(StickIndex, RelativeAndControlColumnsStayInStep)
{
    stick_index_(2, STK_CONTROL, 5);
    stick_index_(2, STK_REL_X, 100);
    stick_index_(2, STK_REL_Y, 200);
    EXPECT_EQ(VBFRMPRT::stick_relative_(2), 5);
    stick_index_(2, STK_REL_X, 0);   // REL_Y still set: the control stick stays
    EXPECT_EQ(StickAttributeTable(2, STK_CONTROL), 5);
    stick_index_(2, STK_REL_Y, 0);
    EXPECT_EQ(StickAttributeTable(2, STK_CONTROL), 0);
    EXPECT_EQ(VBFRMPRT::stick_relative_(2), 0);
    stick_index_(2, STK_CONTROL, 5);
    stick_index_(2, STK_REL_X, 70);
    stick_index_(2, STK_CONTROL, 0);   // clears the offsets directly
    EXPECT_EQ(StickAttributeTable(2, STK_REL_X), 0);
}

TEST_F(StickIndex, FixedXMovesTheStickByItsFirstPoint)
{
    StickOutlineX(3, 1) = -30000;   // an arc mark: the coordinate is 30,000
    stick_index_(3, STK_FIXED_X, 35000);
    EXPECT_EQ(RecordChar(3, RecFixed), 1);
    EXPECT_EQ(StickOutlineX(3, 1), -35000);
    EXPECT_EQ(StickOutlineX(3, 3), 36000);
    stick_index_(3, STK_FIXED_Y, 700);
    stick_index_(3, STK_FIXED_X, 0);
    EXPECT_EQ(RecordChar(3, RecFixed), 1);   // y still fixed
    stick_index_(3, STK_FIXED_Y, 0);
    EXPECT_EQ(RecordChar(3, RecFixed), 0);
}

TEST_F(StickIndex, DeletionRemovesEveryReference)
{
    stick_index_(2, STK_LEFT_BUTTS, 5);
    stick_index_(3, STK_RIGHT_BUTT_1, 5);
    MitreJointList = std::string("\0\x05\x01\0\x04\x02", 6);
    stick_index_(4, STK_CONTROL, 5);
    stick_index_(4, STK_REL_X, 10);
    stick_index_(5, STK_LEVEL, 250);
    EXPECT_EQ(RecordChar(5, RecInUse), 0);
    EXPECT_EQ(MitreJointList, "");
    EXPECT_EQ(FixedButtList, "");
    EXPECT_EQ(StickAttributeTable(3, STK_RIGHT_BUTT_1), 0);
    EXPECT_EQ(RightEndButtList.substr(12, 6), std::string(6, '\0'));
    EXPECT_EQ(StickAttributeTable(4, STK_CONTROL), 0);
    EXPECT_EQ(VBFRMPRT::stick_relative_(4), 0);
}

TEST_F(StickIndex, CleanFlagsCountTheSetColumns)
{
    CleanFlagString.clear();
    stick_index_(2, STK_FIXED_LENGTH, 0);   // same value: nothing
    EXPECT_EQ(CleanFlagString, "");
    stick_index_(2, STK_FIXED_LENGTH, 5);
    stick_index_(2, STK_LEFT_EXTEND, 5);
    EXPECT_EQ(CleanFlagString[1], 2);
    stick_index_(2, STK_REL_Z, 5);   // not a clean column
    EXPECT_EQ(CleanFlagString[1], 2);
}

TEST_F(StickIndex, TablesGrowByHundredsKeepingTheirValues)
{
    StickAttributeTable(100, STK_PANEL) = 3;
    StickOutlineY(100, 99) = 77;
    VBFACEMM::ensure_stick_room(501);
    EXPECT_GE(StickCapacity(), 501);
    EXPECT_EQ(StickCapacity() % 100, 0);
    EXPECT_EQ(StickAttributeTable(100, STK_PANEL), 3);
    EXPECT_EQ(StickOutlineY(100, 99), 77);
    EXPECT_EQ(StickAttributeTable.UBound(2), 43);
    stick_index_(501, STK_PANEL, 2);
    EXPECT_EQ(RecordChar(501, RecPanel), 2);
}

// ---- classification, item addresses and start-up ------------------------------------------

std::string columns(std::initializer_list<std::int32_t> cs)
{
    std::string t;
    for (std::int32_t c : cs) t += static_cast<char>(c);
    return t;
}

TEST_F(StickIndex, ColumnListsHoldTheirSixteenColumnsAfterTheStartUp)
{
    EXPECT_EQ(VBFACEMM::SpecialColumnList,
              columns({STK_REL_Y, STK_REL_X, STK_FIXED_X, STK_ATTR_14, STK_SPLICE_GAP, STK_ATTR_32, STK_LEFT_END_X,
                       STK_RIGHT_END_X, STK_LEFT_SPLICE, STK_RIGHT_SPLICE, STK_LEFT_BUTTS, STK_RIGHT_BUTTS,
                       STK_LEFT_FIXED_LEN, STK_RIGHT_FIXED_LEN, STK_LEFT_EXTEND, STK_RIGHT_EXTEND}));
    EXPECT_EQ(VBFACEMM::CleanColumnList,
              columns({STK_ATTR_14, STK_SPLICE_GAP, STK_LEFT_EXTEND, STK_RIGHT_EXTEND, STK_CONTROL, STK_RIGHT_FIXED_LEN,
                       STK_LEFT_FIXED_LEN, STK_LEFT_END_X, STK_LEFT_END_Y, STK_RIGHT_END_X, STK_RIGHT_END_Y,
                       STK_LEFT_SPLICE, STK_RIGHT_SPLICE, STK_FIXED_LENGTH, STK_RIGHT_BUTTS, STK_LEFT_BUTTS}));
    EXPECT_EQ(VBFACEMM::FullTurn, 6.2831853071796);
}

TEST_F(StickIndex, SpecialAndCleanSticksByTheirColumns)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> set;
        bool secondHalfOfAFixedButt;
        std::int32_t special, unclean;
    };
    const Case cases[] = {
        {"nothing set", {}, false, 0, 0},
        {"a relative offset", {STK_REL_X}, false, 1, 0},
        {"the control stick", {STK_CONTROL}, false, 0, 1},
        {"a fixed overall length", {STK_FIXED_LENGTH}, false, 0, 1},
        {"the merged value", {STK_ATTR_32}, false, 1, 0},
        {"a fixed left end y", {STK_LEFT_END_Y}, false, 0, 1},
        {"a fixed left end x", {STK_LEFT_END_X}, false, 1, 1},
        {"three clean columns", {STK_ATTR_14, STK_SPLICE_GAP, STK_LEFT_EXTEND}, false, 1, 3},
        {"named second in a fixed butt", {}, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::int32_t col = 1; col <= 43; ++col) StickAttributeTable(7, col) = 0;
        for (std::int32_t col : c.set) StickAttributeTable(7, col) = 9;
        FixedButtList = c.secondHalfOfAFixedButt ? std::string("\0\x03\0\x07", 4) : std::string("\0\x03\0\x04", 4);
        if (c.secondHalfOfAFixedButt) StickAttributeTable(3, STK_LEFT_BUTTS) = 7;
        CleanFlagString = "\x05";
        VBFACEMM::set_clean(7);
        EXPECT_EQ(VBFACEMM::special_stick(7), c.special);
        ASSERT_EQ(CleanFlagString.size(), 8u);   // the stick count, then up to the stick
        EXPECT_EQ(CleanFlagString[6], static_cast<char>(c.unclean));
        EXPECT_EQ(CleanFlagString[0], 5);
        EXPECT_EQ(CleanFlagString[1], 0);
    }
}

TEST_F(StickIndex, NewItemAddressesAreFreeAndNeverTheOneGiven)
{
    struct Case {
        std::int32_t address;
        std::vector<std::int32_t> used;
        std::int32_t result;
    };
    const Case cases[] = {
        {9299, {}, 9300},           {9300, {}, 9299}, {100, {101, 102}, 103}, {100, {}, 101}, {101, {100, 102}, 103},
        {9301, {9300, 9299}, 9298}, {0, {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        PartListOfFrame.clear();
        for (std::int32_t a : c.used)
            PartListOfFrame += std::string("\x01\x02\x03\x04") + enginetest::packedDigits(a, 4);
        std::int32_t address = c.address;
        VBFACEMM::GET_NEW_O4(address);
        EXPECT_EQ(address, c.result);
    }
}

}   // namespace
