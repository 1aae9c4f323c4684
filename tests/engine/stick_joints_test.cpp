#include "record_bytes.h"
#include "small_frame.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace frame_state;
using VBFACEMM::CornerPoint;

std::string packed2(std::int32_t v)
{
    return enginetest::packedDigits(v, 2);
}

// ---- meeting point of two sticks ----------------------------------------------------------------

// A horizontal (stick 1) from x 1000 to 101000, its top at 50000 and its
// bottom at 30000, and a vertical (stick 2) whose left side stands at x from
// y 1000 up to `top`.
class JointPoint : public enginetest::SmallFrameTest {
protected:
    static void layOut(std::int32_t verticalX, std::int32_t top)
    {
        add({1, false, 1000, 0, 101000, 50000});
        add({2, true, verticalX, 1000, 0, top});
    }
};

TEST_F(JointPoint, SharedCornersRecordedButtsAndCornersOnTopOfEachOther)
{
    constexpr std::int32_t kMiss = 999999999;
    struct Butt {
        std::int32_t stick, column, value;
    };
    struct Case {
        const char* what;
        std::int32_t top, verticalX;
        std::vector<Butt> butts;
        std::int32_t wp1;
        std::int32_t x, y;
    };
    const Case cases[] = {
        // The horizontal names the vertical at both ends: the corners at the
        // ends nearest the middle of the two given points, 60 apart, meet
        // half way.
        {"mutual butt, corners 60 apart",
         50060,
         101000,
         {{1, STK_LEFT_BUTT_1, 2}, {1, STK_RIGHT_BUTT_1, 2}},
         0,
         101000,
         50030},
        {"mutual butt named in the second columns",
         50060,
         101000,
         {{1, STK_LEFT_BUTTS, 2}, {1, STK_RIGHT_BUTT_2, 2}},
         0,
         101000,
         50030},
        // Too far apart to be one corner: the recorded butt answers, the left
        // end before the right one.
        {"mutual butt, corners 200 apart",
         50200,
         101000,
         {{1, STK_LEFT_BUTT_1, 2}, {1, STK_RIGHT_BUTT_1, 2}},
         0,
         1000,
         50000},
        {"first stick's right end butts on side 1", 50060, 101000, {{1, STK_RIGHT_BUTT_1, 2}}, 0, 101000, 50000},
        {"second stick's right end butts", 50060, 101000, {{2, STK_RIGHT_BUTT_1, 1}}, 0, 101000, 50060},
        {"butt on side 2 with the working point on side 2",
         50500,
         101000,
         {{1, STK_RIGHT_BUTT_2, 2}},
         3,
         101000,
         30000},
        // A side-2 butt does not count for a working point on side 1: the
        // corners 15 apart count as one place.
        {"side-2 butt, working point on side 1", 50015, 101000, {{1, STK_RIGHT_BUTT_2, 2}}, 0, 101000, 50000},
        {"corners 15 apart", 50015, 101000, {}, 0, 101000, 50000},
        {"corners 20 apart", 50020, 101020, {}, 0, 101000, 50000},
        // Else the outlines' runs from the working points cross.
        {"corners 25 apart", 50025, 101000, {}, 0, 101000, 50000},
        {"a vertical through the horizontal", 80000, 50000, {}, 0, 50000, 50000},
        // Far apart, no butts and runs that do not cross.
        {"outlines that do not meet", 50025, 200000, {}, 0, kMiss, kMiss},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFrame();
        layOut(c.verticalX, c.top);
        for (const Butt& b : c.butts) StickAttributeTable(b.stick, b.column) = b.value;
        std::int32_t x = 0, y = 0;
        VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, c.wp1, 2, 0, 90000, 50000, c.verticalX, 40000, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(JointPoint, WorkingPointsAreTakenFromTheGivenPointsWhenNotGiven)
{
    layOut(101000, 50500);
    StickAttributeTable(1, STK_RIGHT_BUTT_2) = 2;
    std::int32_t x = 0, y = 0;
    // A given point under the horizontal puts its working point on side 2,
    // where the side-2 butt is recorded.
    VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 0, 2, 0, 90000, 30000, 101000, 40000, x, y);
    EXPECT_EQ(x, 101000);
    EXPECT_EQ(y, 30000);
    // A point above it: side 1, where the side-2 butt does not count; the
    // top side meets the vertical's left side.
    VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 0, 2, 0, 90000, 50000, 101000, 40000, x, y);
    EXPECT_EQ(x, 101000);
    EXPECT_EQ(y, 50000);
    // A vertical through the horizontal's middle: the side the given point
    // lies on is the side whose crossing is found.
    emptyFrame();
    layOut(50000, 80000);
    VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 0, 2, 0, 90000, 30000, 50000, 40000, x, y);
    EXPECT_EQ(x, 50000);
    EXPECT_EQ(y, 30000);
}

// Against the frame perimeter (stick 0) a stick always counts as butting:
// its corner at the end nearest the given points meets the perimeter's
// working point when they lie within 100 units.
TEST_F(JointPoint, ACornerMeetsThePerimetersWorkingPoint)
{
    const std::int32_t corners[4][2] = {{1000, 1000}, {1000, 100000}, {200000, 100000}, {200000, 1000}};
    for (std::int32_t i = 0; i < 4; ++i) {
        StickOutlineX(0, i + 1) = corners[i][0];
        StickOutlineY(0, i + 1) = corners[i][1];
    }
    StickOutlineX(0, 100) = 4;
    struct Case {
        const char* what;
        std::int32_t sillLeft;
        std::int32_t x, y;
    };
    const Case cases[] = {
        {"corner on the perimeter corner", 1000, 1000, 1000},
        {"corner 80 units in", 1080, 1040, 1000},
        // Too far in for one corner: an end with no butt recorded names stick
        // 0, so the sill's own corner on its working side answers.
        {"corner 150 units in", 1150, 1150, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        add({1, false, c.sillLeft, 0, 101000, 21000});
        std::int32_t x = 0, y = 0;
        VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 0, 0, 0, 2000, 1000, 1000, 1050, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(JointPoint, StickOutsideTheTablesIsASubscriptError)
{
    layOut(101000, 50060);
    std::int32_t x = 0, y = 0;
    EXPECT_EQ(testsupport::errorOf([&] { VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 0, 9000, 0, 0, 0, 0, 0, x, y); }), 9);
    // A working point beyond the outline slots.
    EXPECT_EQ(testsupport::errorOf([&] { VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 200, 2, 0, 0, 0, 0, 0, x, y); }), 9);
}

TEST_F(JointPoint, AStickWithoutPointsGivesAnAnswerOrAVbError)
{
    layOut(101000, 50060);
    StickOutlineX(2, 100) = 0;
    std::int32_t x = 0, y = 0;
    const int error = testsupport::errorOf(
        [&] { VBGEOUT1::JOINT_POINT_OF_TWO_STICKS(1, 0, 2, 0, 90000, 50000, 101000, 40000, x, y); });
    EXPECT_TRUE(error == 0 || error == 5 || error == 9) << error;
}

// ---- corner records -----------------------------------------------------------------------------

// A corner record of the three sticks and the points in stored order L1, R1,
// R2, L2.
std::string cornerRecord(std::int32_t p1, std::int32_t t, std::int32_t p2, const std::vector<CornerPoint>& stored)
{
    std::string r(1, static_cast<char>(251));
    r += packed2(p1) + packed2(t) + packed2(p2) + static_cast<char>(252);
    for (const CornerPoint& p : stored) {
        for (std::int32_t v : {p.x, p.y, p.z}) {
            std::string t4;
            VBGENIN::ENCODE_SIGNED_4(v, t4);
            r += t4;
        }
    }
    return r;
}

bool same(const CornerPoint& a, const CornerPoint& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

class CornerRecords : public enginetest::SmallFrameTest {};

TEST_F(CornerRecords, DecodeReadsTheSticksAndThePointsInStoredOrder)
{
    const std::string record = cornerRecord(7, 300, 0, {{1, -2, 3}, {4, 5, 6}, {-700000, 8, 9}, {10, 11, -12}});
    ASSERT_EQ(record.size(), 56u);
    std::int32_t p1 = -1, t = -1, p2 = -1;
    CornerPoint L1, L2, R1, R2;
    VBFACEMM::decode_stick_corner(record + static_cast<char>(255), 0, p1, t, p2, L1, L2, R1, R2);
    EXPECT_EQ(p1, 7);
    EXPECT_EQ(t, 300);
    EXPECT_EQ(p2, 0);
    EXPECT_TRUE(same(L1, {1, -2, 3}));
    EXPECT_TRUE(same(R1, {4, 5, 6}));
    EXPECT_TRUE(same(R2, {-700000, 8, 9}));
    EXPECT_TRUE(same(L2, {10, 11, -12}));
    VBFACEMM::decode_stick_corner("", 0, p1, t, p2, L1, L2, R1, R2);
    EXPECT_EQ(p1 + t + p2, 0);
    EXPECT_TRUE(same(L1, {}) && same(L2, {}) && same(R1, {}) && same(R2, {}));
}

TEST_F(CornerRecords, PointsAreTurnedToFollowTheStick)
{
    add({1, false, 1000, 0, 101000, 50000});   // horizontal
    add({2, true, 1000, 0, 0, 50000});         // vertical
    // The corner square (0,0) (1000,0) (1000,1000) (0,1000).
    struct Case {
        const char* what;
        std::int32_t stick;
        CornerPoint storedL1, storedR1, storedR2, storedL2;
        CornerPoint L1, R1, R2, L2;
    };
    const Case cases[] = {
        {"one turn for a horizontal",
         1,
         {0, 1000, 0},
         {0, 0, 0},
         {1000, 0, 0},
         {1000, 1000, 0},
         {0, 0, 0},
         {1000, 0, 0},
         {1000, 1000, 0},
         {0, 1000, 0}},
        {"two turns for a vertical",
         2,
         {0, 1000, 0},
         {0, 0, 0},
         {1000, 0, 0},
         {1000, 1000, 0},
         {1000, 0, 0},
         {1000, 1000, 0},
         {0, 1000, 0},
         {0, 0, 0}},
        // L1 and L2 stored the wrong way round are paired first.
        {"L1 and L2 exchanged",
         1,
         {1000, 1000, 7},
         {0, 0, 0},
         {1000, 0, 0},
         {0, 1000, 0},
         {0, 0, 0},
         {1000, 0, 0},
         {1000, 1000, 7},
         {0, 1000, 0}},
        {"already following",
         1,
         {0, 0, 0},
         {1000, 0, 0},
         {1000, 1000, 0},
         {0, 1000, 0},
         {0, 0, 0},
         {1000, 0, 0},
         {1000, 1000, 0},
         {0, 1000, 0}},
        // Points on top of each other are left as they are.
        {"a point-sized corner",
         2,
         {5, 5, 0},
         {10, 0, 0},
         {0, 10, 0},
         {15, 15, 0},
         {5, 5, 0},
         {10, 0, 0},
         {0, 10, 0},
         {15, 15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string record = cornerRecord(1, 2, 0, {c.storedL1, c.storedR1, c.storedR2, c.storedL2});
        std::int32_t p1 = 0, t = 0, p2 = 0;
        CornerPoint L1, L2, R1, R2;
        VBFACEMM::decode_stick_corner(record, c.stick, p1, t, p2, L1, L2, R1, R2);
        EXPECT_TRUE(same(L1, c.L1)) << L1.x << "," << L1.y;
        EXPECT_TRUE(same(R1, c.R1)) << R1.x << "," << R1.y;
        EXPECT_TRUE(same(R2, c.R2)) << R2.x << "," << R2.y;
        EXPECT_TRUE(same(L2, c.L2)) << L2.x << "," << L2.y;
        EXPECT_EQ(p1, 1);
        EXPECT_EQ(t, 2);
    }
}

TEST_F(CornerRecords, SpliceOfTwoSticksIsFoundInACornerNumberList)
{
    const CornerPoint o{};
    CornerList.clear();
    // Corner k: the sticks of the table's entry k (1-based).
    const std::int32_t sticks[9][3] = {{3, 4, 0}, {0, 3, 4}, {1, 2, 3}, {4, 3, 0}, {3, 9, 0},
                                       {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {3, 4, 0}};
    for (const auto& s : sticks) CornerList += cornerRecord(s[0], s[1], s[2], {o, o, o, o}) + static_cast<char>(255);
    struct Case {
        const char* what;
        std::string corners;
        std::int32_t k, offset;
        std::int32_t left, right;
        std::int32_t corner, kAfter;
    };
    const Case cases[] = {
        {"the second of corners 5 and 9", packed2(5) + packed2(9), 1, 0, 3, 4, 9, 3},
        {"left end to right end through the terminating slot", packed2(3) + packed2(2), 1, 0, 3, 4, 2, 3},
        {"a stick butting into the other is no splice", packed2(4) + packed2(3), 1, 0, 3, 4, 0, 5},
        {"the offset skips the first", packed2(1) + packed2(9), 1, 2, 3, 4, 9, 3},
        {"a corner number without a record", packed2(20), 1, 0, 3, 4, 0, 3},
        {"an empty list", "", 1, 0, 3, 4, 0, 1},
        {"a start past the end", packed2(1), 3, 0, 3, 4, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::int32_t k = c.k, corner = -1;
        VBFACEMM::find_splice(k, c.left, c.right, c.corners, corner, c.offset);
        EXPECT_EQ(corner, c.corner);
        EXPECT_EQ(k, c.kAfter);
    }
}

}   // namespace
