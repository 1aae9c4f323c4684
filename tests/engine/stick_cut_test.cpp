// Cutting, chopping and trimming sticks of small generated frames, the butt
// upkeep after a cut and the compaction of deleted stick slots.
#include "support_frame_fixture.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;
using enginetest::SupportFrameTest;

using StickCut = SupportFrameTest;

// Style 2, 2 by 2: 1 sill and 2 head run the full width; 3 left jamb, 4
// mullion (590001..610001), 5 right jamb butt into both; 6 and 7 horizontals.
TEST_F(StickCut, ChopToALengthFromEitherEnd)
{
    struct Case {
        const char* name;
        bool fromLeft;   // keep the length from the left end (chop off the right)
        std::int32_t length;
        std::int32_t left, right;                                // head's ends after the chop
        std::int32_t leftJambButt, mullionButt, rightJambButt;   // their top butts
        std::int32_t leftFixedLength, rightFixedLength;
    };
    const Case cases[] = {
        {"keep 70 inches from the left", true, 700000, 1, 700001, 2, 2, 0, 700000, 0},
        {"keep 70 inches up to the right", false, 700000, 500001, 1200001, 0, 2, 2, 0, 700000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(2, 2, 2);
        VBFACEMM::stick_index_(2, STK_RIGHT_END_X, 1200001);
        VBFACEMM::stick_index_(2, STK_LEFT_END_X, 2);
        if (c.fromLeft)
            vb_grsup::CHOP_OFF_RIGHT_END_OF_STICK(2, c.length);
        else
            vb_grsup::CHOP_OFF_LEFT_END_OF_STICK(2, c.length);
        EXPECT_EQ(StickCount(), 8);
        EXPECT_EQ(a(8, STK_LEVEL), 250);   // the piece thrown away keeps its slot
        EXPECT_EQ(StickOutlineX(2, 98), c.left);
        EXPECT_EQ(StickOutlineX(2, 99), c.right);
        EXPECT_EQ(x1(2), c.left);
        EXPECT_EQ(y1(2), 960001);
        EXPECT_EQ(a(2, STK_LENGTH), c.length);
        EXPECT_EQ(a(2, STK_LEFT_FIXED_LEN), c.leftFixedLength);
        EXPECT_EQ(a(2, STK_RIGHT_FIXED_LEN), c.rightFixedLength);
        EXPECT_EQ(a(2, c.fromLeft ? STK_RIGHT_END_X : STK_LEFT_END_X), 0);
        EXPECT_EQ(a(2, STK_LEVEL), 0);
        EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(2), VBGEOUT1::FunctionCode(VBGEOUT1::HEAD));
        EXPECT_EQ(a(3, STK_RIGHT_BUTT_1), c.leftJambButt);
        EXPECT_EQ(a(3, STK_RIGHT_BUTT_2), c.leftJambButt);
        EXPECT_EQ(a(4, STK_RIGHT_BUTT_1), c.mullionButt);
        EXPECT_EQ(a(5, STK_RIGHT_BUTT_1), c.rightJambButt);
        EXPECT_EQ(a(5, STK_RIGHT_BUTT_2), c.rightJambButt);
        // Nothing names the deleted piece.
        for (std::int32_t k = 1; k <= 7; ++k)
            for (std::int32_t col : {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2})
                EXPECT_NE(a(k, col), 8) << "stick " << k;
    }
}

TEST_F(StickCut, CutKeepsTheLeftPieceAndMakesANewRightPiece)
{
    // Style 1: 4 is the first panel's sill, 20001..590001, between jamb 1 and mullion 2.
    makeGrid(2, 2, 1);
    const std::string sillRecord = StickRecordString.substr(3 * 20, 20);
    std::int32_t left = -1, right = -1;
    vb_grsup::vb_CUT_STICK_AT(4, 300001, 10001, 0, left, right, 0, 1, 0);
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 10);
    EXPECT_EQ(StickCount(), 10);
    EXPECT_EQ(StickRecordString.substr(9 * 20, 20), sillRecord);
    EXPECT_EQ(static_cast<unsigned char>(StickRecordString.back()), 253);
    const std::int32_t leftXs[] = {20001, 300001, 300001, 20001}, rightXs[] = {300001, 590001, 590001, 300001};
    for (long i = 1; i <= 4; ++i) {
        EXPECT_EQ(StickOutlineX(4, i), leftXs[i - 1]);
        EXPECT_EQ(StickOutlineX(10, i), rightXs[i - 1]);
        EXPECT_EQ(StickOutlineY(10, i), StickOutlineY(4, i));
    }
    EXPECT_EQ(StickOutlineX(10, 0), StickOutlineX(4, 0));
    EXPECT_EQ(a(4, STK_LENGTH), 280000);
    EXPECT_EQ(a(10, STK_LENGTH), 290000);
    // Left piece: left end into the jamb, right end free; right piece the other way round.
    EXPECT_EQ(a(4, STK_LEFT_BUTT_1), 1);
    EXPECT_EQ(a(4, STK_RIGHT_BUTT_1), 0);
    EXPECT_EQ(a(10, STK_LEFT_BUTT_1), 0);
    EXPECT_EQ(a(10, STK_RIGHT_BUTT_1), 2);
    EXPECT_EQ(a(10, STK_RIGHT_BUTT_2), 2);
    EXPECT_EQ(a(10, STK_PANEL), 1);
    EXPECT_EQ(a(10, STK_ORIENT), 0);
    EXPECT_EQ(RightEndButtList.substr(9 * 6, 2), RightEndButtList.substr(3 * 6, 0) + std::string("\0\x02", 2));
}

TEST_F(StickCut, NoCutChangesNothing)
{
    struct Case {
        const char* name;
        std::int32_t stick, x, y;
        double vx, vy;
        bool fromRight;   // chop on the right (else on the left)
    };
    const Case cases[] = {
        {"point beyond the right end", 2, 1300000, 950001, 0, 1, true},
        {"point at the right end", 2, 1200001, 950001, 0, 1, false},
        {"cut along the stick", 2, 600001, 950001, 1, 0, true},
        {"no direction", 2, 600001, 950001, 0, 0, false},
        {"the frame outline", 0, 600001, 950001, 0, 1, true},
        {"the frame outline on the left", 0, 600001, 950001, 0, 1, false},
        {"a stick beyond the frame", 12, 600001, 950001, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(2, 2, 2);
        const Snapshot before = snapshot();
        if (c.fromRight)
            vb_grsup::CHOP_OFF_STICK_ON_RIGHT(c.x, c.y, 0, c.vx, c.vy, 0, c.stick);
        else
            vb_grsup::CHOP_OFF_STICK_ON_LEFT(c.x, c.y, 0, c.vx, c.vy, 0, c.stick);
        EXPECT_TRUE(snapshot() == before);
        std::int32_t left = -1, right = -1;
        vb_grsup::vb_CUT_STICK_AT(c.stick, c.x, c.y, 0, left, right, c.vx, c.vy, 0);
        EXPECT_EQ(left, c.stick);
        EXPECT_EQ(right, 0);
        EXPECT_TRUE(snapshot() == before);
    }
    // A deleted stick is not cut.
    makeGrid(2, 2, 2);
    VBFACEMM::stick_index_(2, STK_LEVEL, 250);
    const Snapshot before = snapshot();
    vb_grsup::CHOP_OFF_STICK_ON_RIGHT(600001, 950001, 0, 0, 1, 0, 2);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(StickCut, TrimMovesBothEndsByHalfTheAmount)
{
    struct Case {
        std::int32_t amount, each;
    };
    const Case cases[] = {{5, 2}, {-5, -2}, {20000, 10000}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        makeGrid(2, 2, 2);
        // Head 2 runs 1..1200001 at the top; mark its first point as an arc point.
        StickOutlineX(2, 1) = -1;
        vb_grsup::TRIM_HORIZONTAL_STICK(2, c.amount);
        EXPECT_EQ(StickOutlineX(2, 1), -(1 + c.each));
        EXPECT_EQ(StickOutlineX(2, 2), 1200001 - c.each);
        EXPECT_EQ(StickOutlineX(2, 3), 1200001 - c.each);
        EXPECT_EQ(StickOutlineX(2, 4), 1 + c.each);
        EXPECT_EQ(StickOutlineY(2, 1), 960001);
        EXPECT_EQ(StickOutlineX(2, 99), 1200001);   // extents are left for the caller
        // Jamb 3 runs from y 20001 up to 940001.
        vb_grsup::TRIM_VERTICAL_STICK(3, c.amount);
        EXPECT_EQ(StickOutlineY(3, 1), 20001 + c.each);
        EXPECT_EQ(StickOutlineY(3, 2), 940001 - c.each);
        EXPECT_EQ(StickOutlineY(3, 3), 940001 - c.each);
        EXPECT_EQ(StickOutlineY(3, 4), 20001 + c.each);
        EXPECT_EQ(StickOutlineX(3, 1), 1);
    }
}

TEST_F(StickCut, MovingAnEndOfAnOutlineCopy)
{
    makeGrid(2, 2, 2);
    struct Case {
        const char* name;
        bool left;
        std::int32_t c;
        std::int32_t cornerX, acrossX;   // the moved corner on side 1 and across the stick
    };
    // Head 2: side 1 along y 960001 from x 1 to 1200001, side 2 at y 940001.
    const Case cases[] = {
        {"left end, no move: the corner is rebuilt", true, 0, 1, 1},
        {"left end one inch shorter", true, 10000, 10001, 10001},
        {"left end one inch longer", true, -10000, -9999, -9999},
        {"right end one inch shorter", false, 10000, 1190001, 1190001},
        {"right end one inch longer", false, -10000, 1210001, 1210001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VBGEOUTE::LongList x, y, z;
        std::int32_t n = 0;
        if (c.c == 0) {
            // A copy whose left corner across the stick is out of place is rebuilt.
            VBFRMPRT::SET_VEC(2, x, y, z);
            y(4) = 123;
            n = 4;
        }
        if (c.left)
            vb_grsup::CHOP_OR_ADD_STICK_LEFT(2, n, x, y, z, c.c);
        else
            vb_grsup::CHOP_OR_ADD_STICK_RIGHT(2, n, x, y, z, c.c);
        EXPECT_EQ(n, 4);
        const long corner = c.left ? 1 : 2, across = c.left ? 4 : 3;
        EXPECT_EQ(x(corner), c.cornerX);
        EXPECT_EQ(y(corner), 960001);
        EXPECT_EQ(x(across), c.acrossX);
        EXPECT_EQ(y(across), 940001);
        // The stick itself is not changed.
        EXPECT_EQ(StickOutlineX(2, 1), 1);
        EXPECT_EQ(StickOutlineX(2, 2), 1200001);
    }
}

TEST_F(StickCut, ButtsFollowTheKeptPieceOrAreCleared)
{
    // Style 2: the mullion 4 and the right jamb 5 butt into head 2 at the top.
    struct Case {
        const char* name;
        std::int32_t headLeft, headRight;   // the head's extent when the butts are checked
        std::int32_t mullion, rightJamb;    // their top butts afterwards
    };
    const Case cases[] = {
        {"both still meet the head", 1, 1200001, 9, 9},
        {"the right jamb no longer meets it", 1, 700001, 9, 0},
        {"neither meets it", 1, 500001, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGrid(2, 2, 2);
        for (long i : {2L, 3L}) StickOutlineX(2, i) = c.headRight;
        VBGEOUTE::UPDATE_STICK_EXTENTS(2);
        VBFACEMM::ensure_stick_room(9);
        vb_grsup::TRANSFER_BUTTS_AFTER_CUT(9, 2);
        EXPECT_EQ(a(4, STK_RIGHT_BUTT_1), c.mullion);
        EXPECT_EQ(a(4, STK_RIGHT_BUTT_2), c.mullion);
        EXPECT_EQ(a(5, STK_RIGHT_BUTT_1), c.rightJamb);
        EXPECT_EQ(a(5, STK_RIGHT_BUTT_2), c.rightJamb);
        if (c.rightJamb == 0) {
            EXPECT_EQ(a(5, STK_RIGHT_BUTTS), 0);
        }
        EXPECT_EQ(a(3, STK_LEFT_BUTT_1), 1);   // butts into other sticks are left alone
    }
    // A deleted stick is never re-pointed.
    makeGrid(2, 2, 2);
    StickAttributeTable(5, STK_LEVEL) = 250;
    VBFACEMM::ensure_stick_room(9);
    vb_grsup::TRANSFER_BUTTS_AFTER_CUT(9, 2);
    EXPECT_EQ(a(5, STK_RIGHT_BUTT_1), 2);
}

TEST_F(StickCut, CompactionWithoutDeletedSticksChangesNothing)
{
    makeGrid(2, 2, 1);
    const Snapshot before = snapshot();
    vb_grsup::CLEAN_UP_DELETED_STICKS();
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(StickCut, CompactionMovesTheLastSticksIntoFreeSlots)
{
    // Style 1, 2 by 2: 7 is the second panel's sill, 9 its head (the last stick).
    makeGrid(2, 2, 1);
    VBFACEMM::stick_index_(5, STK_CONTROL, 9);
    VBFACEMM::stick_index_(6, STK_RIGHT_BUTT_1, 9);
    const std::string headRecord = StickRecordString.substr(8 * 20, 20);
    const std::int32_t headX = StickOutlineX(9, 1), headY = StickOutlineY(9, 1);
    VBFACEMM::stick_index_(7, STK_LEVEL, 250);
    vb_grsup::CLEAN_UP_DELETED_STICKS();
    EXPECT_EQ(StickCount(), 8);
    EXPECT_EQ(StickRecordString.size(), 8u * 20 + 1);
    EXPECT_EQ(StickRecordString.substr(6 * 20, 20), headRecord);
    EXPECT_EQ(StickOutlineX(7, 1), headX);
    EXPECT_EQ(StickOutlineY(7, 1), headY);
    EXPECT_EQ(a(7, STK_LEVEL), 0);
    EXPECT_EQ(a(5, STK_CONTROL), 7);
    EXPECT_EQ(RecordChar(5, RecControl + 1), 7);
    EXPECT_EQ(a(6, STK_RIGHT_BUTT_1), 7);
    EXPECT_EQ(a(7, STK_LEFT_BUTT_1), 2);   // the moved head keeps its own butts
    EXPECT_EQ(a(7, STK_RIGHT_BUTT_1), 3);
    EXPECT_EQ(StickOutlineX(9, 1), 0);
    // Deleted sticks at the end are dropped; a frame of deleted sticks only ends empty.
    VBFACEMM::stick_index_(8, STK_LEVEL, 250);
    VBFACEMM::stick_index_(2, STK_LEVEL, 250);
    vb_grsup::CLEAN_UP_DELETED_STICKS();
    EXPECT_EQ(StickCount(), 6);
    for (std::int32_t k = 1; k <= 6; ++k) EXPECT_LE(a(k, STK_LEVEL), 249) << "stick " << k;
    for (std::int32_t k = 1; k <= 6; ++k) VBFACEMM::stick_index_(k, STK_LEVEL, 250);
    vb_grsup::CLEAN_UP_DELETED_STICKS();
    EXPECT_EQ(StickCount(), 0);
}

}   // namespace
