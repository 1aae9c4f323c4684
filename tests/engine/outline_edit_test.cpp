// Editing stick outlines (end-run points, points and arc splits on a stick,
// points in loose lists) with the joints of butting sticks kept on their
// points; mapping points across a stick and walking along one.
#include "small_frame.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VBGEOUTE;
using enginetest::EngineTest;
using enginetest::SmallFrameTest;
using testsupport::errorOf;

using enginetest::outlineOf;
using enginetest::Pts;

// Stores an outline with the given end counts as stick k (orientation o).
void storeOutline(std::int32_t k, const Pts& pts, std::int32_t nl, std::int32_t nr, std::int32_t orient)
{
    using namespace frame_state;
    LongList x(0, 100), y(0, 100), z(0, 100);
    std::int32_t i = 1;
    for (const auto& [px, py] : pts) {
        x(i) = px;
        y(i) = py;
        ++i;
    }
    StickAttributeTable(k, STK_NL) = nl;
    StickAttributeTable(k, STK_NR) = nr;
    StickAttributeTable(k, STK_ORIENT) = orient;
    VBFRMPRT::RESET_VEC(k, x, y, z, static_cast<std::int32_t>(pts.size()));
}

class EndRuns : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        build();
    }
    // Stick 1, a horizontal; stick 2 butts into it with its left end.
    static void build()
    {
        emptyFrame();
        add({1, false, 100000, 0, 400000, 500000});
        add({2, true, 200000, 0, 0, 480000});
        VBFACEMM::stick_index_(2, frame_state::STK_LEFT_BUTT_1, 1);
    }
    static std::int32_t joint() { return frame_state::StickAttributeTable(2, frame_state::STK_LEFT_BUTT_1_PT); }
};

TEST_F(EndRuns, InsertStickPointTable)
{
    using namespace frame_state;
    struct Case {
        const char* what;
        std::int32_t index;
        std::int32_t nl, nr, n;
        std::int32_t jointBefore, jointAfter;
        Pts outline;
    };
    const Case cases[] = {
        {"right end at its first corner",
         2,
         2,
         3,
         5,
         3,
         4,
         {{100000, 500000}, {9, 9}, {400000, 500000}, {400000, 480000}, {100000, 480000}}},
        {"right end at its second corner",
         3,
         2,
         3,
         5,
         2,
         2,
         {{100000, 500000}, {400000, 500000}, {9, 9}, {400000, 480000}, {100000, 480000}}},
        // The left end grows by the slot after the last point, as it stands.
        {"left end",
         5,
         3,
         2,
         5,
         4,
         4,
         {{100000, 500000}, {400000, 500000}, {400000, 480000}, {100000, 480000}, {100000, 500000}}},
        {"a side index changes nothing",
         1,
         2,
         2,
         4,
         3,
         3,
         {{100000, 500000}, {400000, 500000}, {400000, 480000}, {100000, 480000}}},
    };
    for (const Case& c : cases) {
        build();
        VBFACEMM::stick_index_(2, STK_LEFT_BUTT_1_PT, c.jointBefore);
        INSERT_STICK_POINT(9, 9, c.index, 1);
        EXPECT_EQ(StickAttributeTable(1, STK_NL), c.nl) << c.what;
        EXPECT_EQ(StickAttributeTable(1, STK_NR), c.nr) << c.what;
        EXPECT_EQ(StickOutlineX(1, 100), c.n) << c.what;
        EXPECT_EQ(outlineOf(1), c.outline) << c.what;
        EXPECT_EQ(joint(), c.jointAfter) << c.what;
    }
}

TEST_F(EndRuns, JointsMoveOnlyFromTheInsertionOn)
{
    using namespace frame_state;
    struct Case {
        std::int32_t index, jointAfter;
    };
    // Stick 1 with a right end of 4 points (n = 6); stick 2's joint at 5, its
    // second joint on another stick untouched.
    for (const Case& c : {Case{4, 6}, Case{5, 6}, Case{7, 5}}) {
        build();
        storeOutline(1,
                     {{100000, 500000},
                      {400000, 500000},
                      {410000, 495000},
                      {410000, 485000},
                      {400000, 480000},
                      {100000, 480000}},
                     2, 4, 0);
        add({3, true, 300000, 0, 0, 480000});
        VBFACEMM::stick_index_(2, STK_LEFT_BUTT_1_PT, 5);
        VBFACEMM::stick_index_(2, STK_LEFT_BUTT_2, 3);
        VBFACEMM::stick_index_(2, STK_LEFT_BUTT_2_PT, 5);
        INSERT_STICK_POINT(405000, 497000, c.index, 1);
        EXPECT_EQ(StickOutlineX(1, 100), 7) << c.index;
        EXPECT_EQ(joint(), c.jointAfter) << c.index;
        EXPECT_EQ(StickAttributeTable(2, STK_LEFT_BUTT_2_PT), 5) << c.index;
    }
}

TEST_F(EndRuns, DeleteStickPointTable)
{
    using namespace frame_state;
    struct Case {
        const char* what;
        std::int32_t index;
        std::int32_t nl, nr, n;
        std::int32_t jointAfter;
    };
    // Stick 1 with three points at each end (n = 6); the joint sits at 5.
    const Pts start = {{100000, 500000}, {400000, 500000}, {410000, 490000},
                       {400000, 480000}, {100000, 480000}, {90000, 490000}};
    const Case cases[] = {
        {"the right end's middle", 3, 3, 2, 5, 4},
        {"the left end's last point", 6, 2, 3, 5, 5},
        {"a corner of the right end is not inside it", 2, 3, 3, 6, 5},
    };
    for (const Case& c : cases) {
        build();
        storeOutline(1, start, 3, 3, 0);
        VBFACEMM::stick_index_(2, STK_LEFT_BUTT_1_PT, 5);
        DELETE_STICK_POINT(c.index, 1);
        EXPECT_EQ(StickAttributeTable(1, STK_NL), c.nl) << c.what;
        EXPECT_EQ(StickAttributeTable(1, STK_NR), c.nr) << c.what;
        EXPECT_EQ(StickOutlineX(1, 100), c.n) << c.what;
        EXPECT_EQ(joint(), c.jointAfter) << c.what;
    }
    // An end of two points keeps them.
    build();
    DELETE_STICK_POINT(4, 1);
    EXPECT_EQ(StickOutlineX(1, 100), 4);
    EXPECT_EQ(StickAttributeTable(1, STK_NL), 2);
}

class PointOnStick : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        build();
    }
    static void build()
    {
        emptyFrame();
        add({1, false, 100000, 0, 400000, 500000});
        add({2, true, 200000, 0, 0, 480000});
        VBFACEMM::stick_index_(2, frame_state::STK_LEFT_BUTT_1, 1);
    }
};

TEST_F(PointOnStick, StraightSideGetsAPointAndItsPartner)
{
    using namespace frame_state;
    VBFACEMM::stick_index_(2, STK_LEFT_BUTT_1_PT, 3);
    INSERT_POINT_ON_STICK(1, 250000, 500100);
    EXPECT_EQ(outlineOf(1), (Pts{{100000, 500000},
                                 {250000, 500000},
                                 {400000, 500000},
                                 {400000, 480000},
                                 {250000, 480000},
                                 {100000, 480000}}));
    EXPECT_EQ(VBFRMPRT::nspts_(1), 3);
    // Old point 3 is point 4 now; the joint follows it.
    EXPECT_EQ(StickAttributeTable(2, STK_LEFT_BUTT_1_PT), 4);
    EXPECT_EQ(StickOutlineY(1, 99), 500000);   // extents refreshed
}

TEST_F(PointOnStick, PointsNearAnOutlinePointMoveItTable)
{
    using namespace frame_state;
    struct Case {
        const char* what;
        std::int32_t x, y;
        std::int32_t n, x1;
    };
    const Case cases[] = {
        {"29 units away, marked: point 1 becomes an arc start", -100029, 500000, 4, -100000},
        {"29 units away, unmarked: point 1 stays", 100029, 500000, 4, 100000},
        {"130 units away: a new point", 100130, 500000, 6, 100000},
    };
    for (const Case& c : cases) {
        build();
        INSERT_POINT_ON_STICK(1, c.x, c.y);
        EXPECT_EQ(StickOutlineX(1, 100), c.n) << c.what;
        EXPECT_EQ(StickOutlineX(1, 1), c.x1) << c.what;
    }
}

TEST_F(PointOnStick, PerimeterGetsOnePointAndArcsAreSplit)
{
    using namespace frame_state;
    // The perimeter: an arc over the top, centre (400000, 500000), radius 300000.
    storeOutline(0, {{100000, 0}, {-100000, 500000}, {400000, 800000}, {700000, 500000}, {700000, 0}}, 0, 0, 0);
    INSERT_POINT_ON_STICK(0, 612132, 712132);
    const Pts got = outlineOf(0);
    ASSERT_EQ(got.size(), 7u);
    const Pts want = {{100000, 0},      {-100000, 500000}, {285195, 777164}, {-612132, 712132},
                      {677164, 614805}, {700000, 500000},  {700000, 0}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 2) << i;
        EXPECT_NEAR(got[i].second, want[i].second, 2) << i;
    }
    // A straight perimeter edge takes one point and no partner.
    storeOutline(0, {{1000, 0}, {1000, 960000}, {1200000, 960000}, {1200000, 0}}, 0, 0, 0);
    INSERT_POINT_ON_STICK(0, 600000, 960000);
    EXPECT_EQ(outlineOf(0), (Pts{{1000, 0}, {1000, 960000}, {600000, 960000}, {1200000, 960000}, {1200000, 0}}));
}

TEST_F(PointOnStick, ArcSideOfAStickIsSplitOnBothSides)
{
    using namespace frame_state;
    // Side 1 an arc over the top (radius 100000), side 2 its inside at 90000.
    storeOutline(
        1,
        {{-100000, 100000}, {200000, 200000}, {300000, 100000}, {-290000, 100000}, {200000, 190000}, {110000, 100000}},
        2, 2, 3);
    partWidth(1, 10000);
    INSERT_POINT_ON_STICK(1, 270711, 170711);
    const Pts got = outlineOf(1);
    ASSERT_EQ(got.size(), 10u);
    auto radius = [](std::pair<std::int32_t, std::int32_t> p) {
        return std::hypot(std::fabs(static_cast<double>(p.first)) - 200000.0, p.second - 100000.0);
    };
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(radius(got[i]), 100000, 2) << i;
    for (std::size_t i = 5; i < 10; ++i) EXPECT_NEAR(radius(got[i]), 90000, 2) << i;
    // Arc starts: the old start, the new point, and their partners.
    EXPECT_LT(got[0].first, 0);
    EXPECT_LT(got[2].first, 0);
    EXPECT_LT(got[5].first, 0);
    EXPECT_LT(got[7].first, 0);
    EXPECT_NEAR(got[2].first, -270711, 2);
    EXPECT_NEAR(got[7].first, -263640, 2);
}

TEST_F(PointOnStick, LooseListsTakePoints)
{
    LongList x(0, 100), y(0, 100);
    const Pts square = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    for (std::size_t i = 0; i < square.size(); ++i) {
        x(static_cast<long>(i) + 1) = square[i].first;
        y(static_cast<long>(i) + 1) = square[i].second;
    }
    std::int32_t n = 4;
    INSERT_POLYGON_POINT(1, x, y, n, -500, -500);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(x(1), -500);
    EXPECT_EQ(x(2), 0);
    EXPECT_EQ(y(5), 0);
    EXPECT_EQ(x(0), 1000);   // slot 0 holds point 5
    EXPECT_EQ(x(6), -500);

    struct Case {
        const char* what;
        std::int32_t ax, ay, px, py, clockwise;
        std::int32_t mx, my;
    };
    const Case cases[] = {
        {"half circle, clockwise: a quarter turn up", 40000, 0, 60000, 0, 1, 50000, 10000},
        {"half circle, counter-clockwise: down", 40000, 0, 60000, 0, 0, 50000, -10000},
        {"a quarter: the middle of the short arc", 60000, 0, 50000, 10000, 0, 57071, 7071},
        {"a marked end counts as its size", -60000, 0, -50000, 10000, 0, 57071, 7071},
    };
    for (const Case& c : cases) {
        LongList ax(0, 10), ay(0, 10);
        ax(1) = c.ax;
        ay(1) = c.ay;
        ax(2) = 111;
        ay(2) = 222;
        INSERT_ARC_POINT(1, ax, ay, c.px, c.py, 10000, 50000, 0, c.clockwise);
        EXPECT_EQ(ax(2), c.mx) << c.what;
        EXPECT_EQ(ay(2), c.my) << c.what;
        EXPECT_EQ(ax(3), 111) << c.what << ": the next point moved up";
    }
}

class Mapping : public SmallFrameTest {};

TEST_F(Mapping, MapPointToOutlineTable)
{
    // Side 1 from (0, 50000) to (100000, 50000), 20000 wide.
    const Pts o = {{0, 50000}, {100000, 50000}, {100000, 30000}, {0, 30000}};
    struct Case {
        const char* what;
        std::int32_t x, y, fw;
        std::int32_t ox, oy;
    };
    const Case cases[] = {
        {"a side point", 40000, 50000, 20000, 40000, 30000},
        {"the first corner", 0, 50000, 20000, 0, 30000},
        {"near the right corner: side 1 arriving", 99980, 50010, 20000, 99980, 30010},
        {"the width measured", 40000, 50000, 0, 40000, 30000},
        {"beyond the right end, nearer side 2", 110000, 35000, 20000, 110000, 15000},
        {"beyond the right end, nearer side 1", 110000, 45000, 20000, 110000, 65000},
        {"a side-2 point maps up", 40000, 30000, 20000, 40000, 50000},
    };
    for (const Case& c : cases) {
        LongList x(0, 100), y(0, 100), z(0, 100);
        for (std::size_t i = 0; i < o.size(); ++i) {
            x(static_cast<long>(i) + 1) = o[i].first;
            y(static_cast<long>(i) + 1) = o[i].second;
        }
        std::int32_t ox = 0, oy = 0, oz = 3;
        MAP_POINT_TO_OUTLINE(c.x, c.y, 9, ox, oy, oz, x, y, z, 4, 2, 2, c.fw);
        EXPECT_EQ(ox, c.ox) << c.what;
        EXPECT_EQ(oy, c.oy) << c.what;
        EXPECT_EQ(oz, 3) << c.what;
        EXPECT_EQ(DEPTH_OF_POINT, 0) << c.what;
        EXPECT_EQ(DEPTH_OF_RESULT, 0) << c.what;
    }
    add({1, false, 0, 0, 100000, 50000});
    std::int32_t ox = 0, oy = 0, oz = 0;
    MAP_POINT_TO_STICK(1, 40000, 50000, 0, ox, oy, oz);
    EXPECT_EQ(ox, 40000);
    EXPECT_EQ(oy, 30000);
}

TEST_F(Mapping, LocateEndOnStraightSticksTable)
{
    add({1, false, 100000, 0, 400000, 500000});
    add({2, true, 600000, 100000, 0, 400000});
    struct Case {
        const char* what;
        std::int32_t stick;
        double d;
        std::int32_t dir, x, y, side, mode;
        std::int32_t ox, oy, sideOut;
    };
    const Case cases[] = {
        {"forward past the end", 1, 30000, 1, 390000, 500000, 1, 0, 420000, 500000, 1},
        {"forward, kept short of the corner", 1, 30000, 1, 390000, 500000, 1, 1, 399900, 500000, 1},
        {"back along side 1", 1, 30000, -1, 390000, 500000, 1, 0, 360000, 500000, 1},
        {"side 2 runs the other way", 1, 30000, 1, 390000, 480000, 2, 0, 360000, 480000, 2},
        {"the side chosen from the point", 1, 30000, 1, 390000, 480000, 0, 0, 360000, 480000, 2},
        {"a vertical walks in y", 2, 50000, 1, 600000, 200000, 1, 0, 600000, 250000, 1},
    };
    for (const Case& c : cases) {
        std::int32_t side = c.side, s = 0, ox = 0, oy = 0;
        LOCATE_END_ON_STICK(c.stick, c.d, c.dir, c.x, c.y, side, s, ox, oy, c.mode);
        EXPECT_EQ(ox, c.ox) << c.what;
        EXPECT_EQ(oy, c.oy) << c.what;
        EXPECT_EQ(side, c.sideOut) << c.what;
    }
}

TEST_F(Mapping, LocateEndWalksShapedSticks)
{
    using namespace frame_state;
    // A bent shaped stick: side 1 (100000, 100000) - (200000, 100000) -
    // (300000, 200000), 10000 wide.
    LongList x(0, 100), y(0, 100), z(0, 100);
    x(1) = 100000;
    y(1) = 100000;
    x(2) = 200000;
    y(2) = 100000;
    x(3) = 300000;
    y(3) = 200000;
    std::int32_t npts = 0;
    GENERATE_STICK_OUTLINE(x, y, z, npts, 10000, 0, 3, 2, 2, 0, 1);
    ASSERT_EQ(npts, 6);
    StickAttributeTable(1, STK_NL) = 2;
    StickAttributeTable(1, STK_NR) = 2;
    StickAttributeTable(1, STK_ORIENT) = 3;
    VBFRMPRT::RESET_VEC(1, x, y, z, npts);
    struct Case {
        const char* what;
        double d;
        std::int32_t dir, x, y, side;
        std::int32_t ox, oy;
    };
    const Case cases[] = {
        {"round the bend", 100000, 1, 150000, 100000, 1, 235355, 135355},
        {"past the end: the corner", 500000, 1, 150000, 100000, 1, 300000, 200000},
        {"back past the start: point 1", 500000, -1, 150000, 100000, 1, 100000, 100000},
        {"side 2 back to its first corner", 500000, -1, 150000, 90000, 2, x(4) < 0 ? -x(4) : x(4), y(4)},
    };
    for (const Case& c : cases) {
        std::int32_t side = c.side, s = 0, ox = 0, oy = 0;
        LOCATE_END_ON_STICK(1, c.d, c.dir, c.x, c.y, side, s, ox, oy, 0);
        EXPECT_NEAR(ox, c.ox, 1) << c.what;
        EXPECT_NEAR(oy, c.oy, 1) << c.what;
    }
    // An arc side: the walk stays on the circle.
    storeOutline(
        1,
        {{-100000, 100000}, {200000, 200000}, {300000, 100000}, {-290000, 100000}, {200000, 190000}, {110000, 100000}},
        2, 2, 3);
    std::int32_t side = 1, s = 0, ox = 0, oy = 0;
    LOCATE_END_ON_STICK(1, 78540, 1, 100000, 100000, side, s, ox, oy, 0);
    EXPECT_NEAR(std::hypot(ox - 200000.0, oy - 100000.0), 100000, 2);
    EXPECT_GT(ox, 100000);
    EXPECT_LT(ox, 200000);
    LOCATE_END_ON_STICK(1, 1000000, 1, 100000, 100000, side, s, ox, oy, 0);
    EXPECT_EQ(ox, 300000);
    EXPECT_EQ(oy, 100000);
}

}   // namespace
