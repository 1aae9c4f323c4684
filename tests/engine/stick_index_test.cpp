#include "engine_fixture.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <string>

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

}   // namespace
