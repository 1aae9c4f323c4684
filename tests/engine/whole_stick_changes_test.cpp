#include "grid_queries.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace frame_state;

class WholeStickChanges : public enginetest::GridQueryTest {};

TEST_F(WholeStickChanges, TranslateKeepsFixedPositionsInStep)
{
    StickAttributeTable(2, STK_FIXED_X) = 393334;
    StickAttributeTable(2, STK_RIGHT_END_X) = 3000;
    StickAttributeTable(2, STK_LEFT_END_Y) = 5000;
    VBFRMPRT::STK_TRANSLATE(2, 19, -19);   // under 20 units both ways: nothing
    EXPECT_EQ(StickOutlineX(2, 1), 393334);
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_END_X), 3000);
    VBFRMPRT::STK_TRANSLATE(2, 20, 0);
    EXPECT_EQ(StickOutlineX(2, 1), 393354);
    EXPECT_EQ(StickOutlineX(2, 98), 393354);
    EXPECT_EQ(StickOutlineX(2, 99), 413354);
    EXPECT_EQ(StickAttributeTable(2, STK_FIXED_X), 393354);
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_END_X), 3020);
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_END_X), 0);
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_END_Y), 5000);
    VBFRMPRT::STK_TRANSLATE(2, 0, 25);
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_END_Y), 5025);
    EXPECT_EQ(StickOutlineY(2, 98), 26);
    EXPECT_EQ(StickAttributeTable(2, STK_FIXED_X), 393354);
}

TEST_F(WholeStickChanges, FloatingFreesTheStick)
{
    // Stick 9 relative to mullion 2, with an extension and a fixed length.
    for (const auto& [column, value] : {std::pair{STK_CONTROL, 2},
                                        {STK_REL_X, 1000},
                                        {STK_REL_Y, 2000},
                                        {STK_LEFT_EXTEND, 300},
                                        {STK_FIXED_LENGTH, 5000},
                                        {STK_FIXED_Y, 480001},
                                        {STK_LEFT_END_X, 7}})
        StickAttributeTable(9, column) = value;
    SetRecordChar(9, RecControl + 1, 2);
    SetRecordChar(9, RecFixed, 1);
    SetRecordChar(9, RecChained, 4);
    std::int32_t keepRelative = 1;
    VBFRMPRT::FLOAT_STICK(9, keepRelative);
    EXPECT_EQ(StickAttributeTable(9, STK_CONTROL), 2);
    EXPECT_EQ(StickAttributeTable(9, STK_REL_X), 1000);
    EXPECT_EQ(StickAttributeTable(9, STK_REL_Y), 2000);
    EXPECT_EQ(RecordChar(9, RecControl + 1), 0);   // the record's link is cleared all the same
    EXPECT_EQ(RecordChar(9, RecFixed), 0);
    EXPECT_EQ(RecordChar(9, RecChained), 0);
    EXPECT_EQ(StickAttributeTable(9, STK_LEFT_EXTEND), 0);
    EXPECT_EQ(StickAttributeTable(9, STK_FIXED_LENGTH), 0);
    EXPECT_EQ(StickAttributeTable(9, STK_FIXED_Y), 0);
    EXPECT_EQ(StickAttributeTable(9, STK_LEFT_END_X), 0);
    EXPECT_EQ(ReinsertAllFlag, 1);
    EXPECT_EQ(StickRecordString.size(), 13u * 20 + 1);

    std::int32_t all = 0;
    VBFRMPRT::FLOAT_STICK(9, all);
    EXPECT_EQ(StickAttributeTable(9, STK_CONTROL), 0);
    EXPECT_EQ(StickAttributeTable(9, STK_REL_X), 0);
    EXPECT_EQ(StickAttributeTable(9, STK_REL_Y), 0);

    // A perimeter stick keeps its fixed position.
    StickAttributeTable(1, STK_PERIM_SIDE) = 1;
    StickAttributeTable(1, STK_FIXED_X) = 1;
    VBFRMPRT::FLOAT_STICK(1, all);
    EXPECT_EQ(StickAttributeTable(1, STK_FIXED_X), 1);
    EXPECT_EQ(RecordChar(1, RecFixed), 1);
}

TEST_F(WholeStickChanges, ExtensionsAndFixedLengths)
{
    VBFRMPRT::EXTEND_THE_STICK(5, -30000);   // a horizontal's left end may not pass x = 0
    EXPECT_EQ(StickAttributeTable(5, STK_LEFT_EXTEND), 0);
    VBFRMPRT::EXTEND_THE_STICK(5, -20000);
    EXPECT_EQ(StickAttributeTable(5, STK_LEFT_EXTEND), 20000);
    VBFRMPRT::EXTEND_THE_STICK(2, -30000);   // a vertical's may
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_EXTEND), 30000);
    VBFRMPRT::EXTEND_THE_STICK(2, 4000);
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_EXTEND), 4000);
    StickAttributeTable(2, STK_LEFT_FIXED_LEN) = 100;
    StickAttributeTable(2, STK_RIGHT_FIXED_LEN) = 200;
    VBFRMPRT::FIX_THE_STICK_LENGTH(2, 500000);
    for (const std::int32_t c : {STK_LEFT_EXTEND, STK_RIGHT_EXTEND, STK_LEFT_FIXED_LEN, STK_RIGHT_FIXED_LEN})
        EXPECT_EQ(StickAttributeTable(2, c), 0) << "column " << c;
    EXPECT_EQ(StickAttributeTable(2, STK_FIXED_LENGTH), 500000);
    VBFRMPRT::EXTEND_THE_STICK(2, 4000);   // refused with a fixed length
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_EXTEND), 0);
}

TEST_F(WholeStickChanges, CopyIntoANewSlot)
{
    std::int32_t copy = 0;
    VBFRMPRT::copy_stick(6, copy);
    EXPECT_EQ(copy, 14);
    EXPECT_EQ(StickRecordString.size(), 14u * 20 + 1);
    EXPECT_EQ(StickRecordString.substr(13 * 20, 20), StickRecordString.substr(5 * 20, 20));
    EXPECT_EQ(StickRecordString.back(), static_cast<char>(253));
    for (long slot : {0L, 1L, 3L, 98L, 99L, 100L}) EXPECT_EQ(StickOutlineX(14, slot), StickOutlineX(6, slot));
    EXPECT_EQ(StickAttributeTable(14, STK_ROW), 1);
    // Into an existing slot: only that record changes.
    std::int32_t target = 13;
    VBFRMPRT::copy_stick(5, target);
    EXPECT_EQ(StickRecordString.substr(12 * 20, 20), StickRecordString.substr(4 * 20, 20));
    EXPECT_EQ(StickRecordString.size(), 14u * 20 + 1);
    EXPECT_EQ(StickOutlineY(13, 99), 20001);
}

TEST_F(WholeStickChanges, RelativeStickFollowsItsControl)
{
    struct Case {
        const char* what;
        std::int32_t relX, expectedX;
    };
    // Mullion 3 (x 786667) relative to mullion 2 (x 393334).
    const Case cases[] = {
        {"99 units off: stays", 393234, 786667},
        {"100 units off: moves the full difference", 393233, 786567},
        {"to a new place", 300000, 693334},
        {"target beyond the frame: stays", 900000, 786667},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StickOutlineX(3, 1) = 786667;
        StickOutlineX(3, 2) = 786667;
        StickOutlineX(3, 3) = 806667;
        StickOutlineX(3, 4) = 806667;
        VBGEOUTE::UPDATE_STICK_EXTENTS(3);
        StickAttributeTable(3, STK_CONTROL) = 2;
        StickAttributeTable(3, STK_REL_X) = c.relX;
        VBFRMPRT::position_relative_stick(2, 3);
        EXPECT_EQ(StickOutlineX(3, 1), c.expectedX);
        EXPECT_EQ(StickOutlineX(3, 98), c.expectedX);
        EXPECT_EQ(StickOutlineY(3, 1), 1);   // no y offset: y stays
    }
}

TEST_F(WholeStickChanges, InsertionPointKeptClearOfTheButtedSticks)
{
    // Mullion 2 butts into the sill (top 20001) and the head (bottom 940001).
    StickAttributeTable(2, STK_LEFT_BUTT_1) = 5;
    StickAttributeTable(2, STK_RIGHT_BUTT_2) = 7;
    // Horizontal 6 butts into the jamb (right face 20001) and mullion 2 (left face 393334).
    StickAttributeTable(6, STK_LEFT_BUTTS) = 1;
    StickAttributeTable(6, STK_RIGHT_BUTT_1) = 2;
    struct Case {
        const char* what;
        std::int32_t stick, x, y, expectedX, expectedY;
    };
    const Case cases[] = {
        {"vertical just above the sill", 2, 0, 20050, 0, 20101},
        {"vertical just below the head", 2, 0, 940000, 0, 939901},
        {"vertical clear of both", 2, 0, 500000, 0, 500000},
        {"horizontal near the jamb", 6, 20050, 0, 20101, 0},
        {"horizontal near the mullion", 6, 393300, 0, 393234, 0},
        {"a stick butting into nothing", 3, 5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::int32_t x = c.x, y = c.y;
        VBFRMPRT::check_stick_position_for_insertion(c.stick, x, y);
        EXPECT_EQ(x, c.expectedX);
        EXPECT_EQ(y, c.expectedY);
    }
    // A fixed height, a butt into a sloped stick or a stepped stick decide otherwise.
    std::int32_t x = 0, y = 20050;
    StickAttributeTable(2, STK_FIXED_Y) = 1;
    VBFRMPRT::check_stick_position_for_insertion(2, x, y);
    EXPECT_EQ(y, 20050);
    StickAttributeTable(2, STK_FIXED_Y) = 0;
    std::string entry, value;
    VBGENIN::ENCODE_2(2, entry);
    VBGENIN::ENCODE_SIGNED_4(123456, value);
    SteppedStickList = entry.substr(2, 2) + value.substr(0, 4);
    VBFRMPRT::check_stick_position_for_insertion(2, x, y);
    EXPECT_EQ(y, 123456);
    SteppedStickList.clear();
    StickAttributeTable(5, STK_ORIENT) = 2;
    y = 20050;
    VBFRMPRT::check_stick_position_for_insertion(2, x, y);
    EXPECT_EQ(y, 20050);
}

TEST_F(WholeStickChanges, PositionedAtAPoint)
{
    // Mullion 2: a vertical from (393334, y0) with its right end at the top.
    std::int32_t savedX[101], savedY[101];
    for (std::int32_t i = 0; i <= 100; ++i) savedX[i] = StickOutlineX(2, i), savedY[i] = StickOutlineY(2, i);
    const std::int32_t y0 = StickOutlineY(2, 1), ns = VBFRMPRT::nspts_(2), nr = VBFRMPRT::nr_(2);
    const std::int32_t height = StickOutlineY(2, ns) - y0;
    struct Case {
        const char* what;
        std::int32_t fixedX, leftFixedLength, rightFixedLength, orientation;
        double dx, dy;
        std::int32_t expectedX1, expectedY1, expectedRightY;
    };
    const Case cases[] = {
        {"plain: the first point goes to the point", 0, 0, 0, 1, 0, 1, 500000, 30001, 30001 + height},
        {"a fixed x keeps its place", 400000, 0, 0, 1, 0, 1, 400000, 30001, 30001 + height},
        {"a left fixed length goes to the point whole", 400000, 1, 0, 1, 0, 1, 500000, 30001, 30001 + height},
        {"a right fixed length sets the right end", 0, 0, 600000, 1, 0, 1, 500000, 30001, 630001},
        {"the same along the direction", 0, 0, 600000, 2, 0, 1, 500000, 30001, 630001},
        {"no direction given: the outline's", 0, 0, 600000, 2, 0, 0, 500000, 30001, 630001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::int32_t i = 0; i <= 100; ++i) StickOutlineX(2, i) = savedX[i], StickOutlineY(2, i) = savedY[i];
        StickAttributeTable(2, STK_FIXED_X) = c.fixedX;
        StickAttributeTable(2, STK_LEFT_FIXED_LEN) = c.leftFixedLength;
        StickAttributeTable(2, STK_RIGHT_FIXED_LEN) = c.rightFixedLength;
        VBFRMPRT::position_stick(2, 500000, 30001, c.dx, c.dy, c.orientation);
        EXPECT_EQ(StickOutlineX(2, 1), c.expectedX1);
        EXPECT_EQ(StickOutlineY(2, 1), c.expectedY1);
        EXPECT_EQ(StickOutlineY(2, ns), c.expectedRightY);
        EXPECT_EQ(StickOutlineY(2, ns + nr - 1), c.expectedRightY);
        EXPECT_EQ(StickOutlineY(2, 98), 30001);
    }
    StickAttributeTable(2, STK_FIXED_X) = 0;
    StickAttributeTable(2, STK_LEFT_FIXED_LEN) = 0;
    StickAttributeTable(2, STK_RIGHT_FIXED_LEN) = 0;
    // A relative stick goes to its offsets from its control stick instead.
    StickAttributeTable(3, STK_CONTROL) = 2;
    StickAttributeTable(3, STK_REL_X) = 300000;
    VBFRMPRT::position_stick(3, 5, 5, 0, 1, 1);
    EXPECT_EQ(StickOutlineX(3, 1), std::abs(StickOutlineX(2, 1)) + 300000);
}

}   // namespace
