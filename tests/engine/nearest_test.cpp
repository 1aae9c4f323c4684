#include "engine_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using namespace VBGEOUTE;
using enginetest::EngineTest;

using Pts = std::initializer_list<std::pair<std::int32_t, std::int32_t>>;

void load(Pts pts, LongList& x, LongList& y)
{
    x.ReDim(0, 100);
    y.ReDim(0, 100);
    std::int32_t i = 1;
    for (const auto& [px, py] : pts) {
        x(i) = px;
        y(i) = py;
        ++i;
    }
}

// Writes a stick's outline (two-point ends) into the frame's tables.
void storeStick(std::int32_t stk, Pts pts)
{
    using namespace frame_state;
    LongList x, y, z(0, 100);
    load(pts, x, y);
    const auto n = static_cast<std::int32_t>(pts.size());
    StickAttributeTable(stk, STK_NL) = 2;
    StickAttributeTable(stk, STK_NR) = 2;
    StickOutlineX(stk, 100) = n;
    for (std::int32_t i = 1; i <= n; ++i) {
        StickOutlineX(stk, i) = x(i);
        StickOutlineY(stk, i) = y(i);
    }
    UPDATE_STICK_EXTENTS(stk);
}

// The square 0..10,000 and the upper half disc of radius 10,000 about
// (30,000, 10,000): an arc from (20,000, 10,000) over (30,000, 20,000) to
// (40,000, 10,000), closed along its diameter.
const Pts kSquare = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
const Pts kHalfDisc = {{-20000, 10000}, {30000, 20000}, {40000, 10000}, {30000, 10000}};

class Nearest : public EngineTest {};

TEST_F(Nearest, ClosestPointOnOutlineTable)
{
    struct Case {
        const char* what;
        Pts outline;
        std::int32_t x, y, keep, mode;
        double dist2;
        std::int32_t cx, cy, segment, index;
    };
    const Case cases[] = {
        {"foot on a side", kSquare, 5000, 40, 1, -1, 1600, 5000, 0, 1, 1},
        {"foot nearer the segment's end point", kSquare, 7000, 40, 0, -1, 1600, 7000, 0, 1, 2},
        {"foot within 30 units ends the scan", kSquare, 5000, 20, 0, -1, 400, 5000, 0, 1, 1},
        {"a point within 90 units wins over a nearer side", kSquare, 9950, 20, 0, -1, 2900, 10000, 0, 2, 2},
        {"no foot and keep 0: only the point scan's point", kSquare, -5000, -5000, 0, -1, -1, 0, 0, 1, 1},
        {"no foot and keep 1: the point scan's distance", kSquare, -5000, -5000, 1, -1, 5e7, 0, 0, 1, 1},
        {"closing segment of a closed outline", kSquare, -40, 5000, 0, 0, 1600, 0, 5000, 4, 4},
        {"an open outline has no closing segment", kSquare, -40, 5000, 0, 1, 100801600, 10000, 5000, 2, 2},
        {"second half of an arc", kHalfDisc, 37200, 17100, 0, -1, 12515.8, 37120, 17021, 2, 2},
        {"first half of an arc", kHalfDisc, 22800, 17100, 0, -1, 12515.8, 22880, 17021, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongList x, y;
        load(c.outline, x, y);
        double d2 = 0;
        CLOSEST_POINT_ON_OUTLINE(c.x, c.y, x, y, static_cast<std::int32_t>(c.outline.size()), d2, c.keep, c.mode);
        EXPECT_NEAR(d2, c.dist2, 1.0);
        EXPECT_EQ(ClosestPointX, c.cx);
        EXPECT_EQ(ClosestPointY, c.cy);
        EXPECT_EQ(ClosestSegment, c.segment);
        EXPECT_EQ(ClosestPointIndex, c.index);
    }
}

TEST_F(Nearest, ShortSegmentsAreNeverChosenByProjection)
{
    // The 40-by-40 step between points 2 and 3 lies nearest, but a segment
    // shorter than 50 units on both axes has no foot.
    LongList x, y;
    load({{0, 0}, {10000, 0}, {10040, 40}, {10040, 10000}, {0, 10000}}, x, y);
    double d2 = 0;
    CLOSEST_POINT_ON_OUTLINE(10120, -80, x, y, 5, d2, 0, -1);
    EXPECT_EQ(d2, -1.0);
    CLOSEST_POINT_ON_OUTLINE(10120, -80, x, y, 5, d2, 1, -1);
    EXPECT_EQ(d2, 20800.0);
    EXPECT_EQ(ClosestSegment, 2);
}

TEST_F(Nearest, EmptyOutlinesFindNothing)
{
    LongList x, y;
    load({}, x, y);
    double d2 = 5;
    CLOSEST_POINT_ON_OUTLINE(1, 1, x, y, 0, d2, 1, -1);
    EXPECT_EQ(d2, -1.0);
    EXPECT_EQ(ClosestPointX, -1);
    EXPECT_EQ(ClosestPointY, -1);
}

TEST_F(Nearest, ArcPointsSetTheCurrentArc)
{
    LongList x, y;
    load(kHalfDisc, x, y);
    double d2 = 0;
    CLOSEST_POINT_ON_OUTLINE(37200, 17100, x, y, 4, d2, 1, -1);
    EXPECT_NEAR(CurrentArc.ArcCentreX, 30000, 1e-6);
    EXPECT_NEAR(CurrentArc.ArcCentreY, 10000, 1e-6);
    EXPECT_NEAR(CurrentArc.ArcRadius, 10000, 1e-6);
}

TEST_F(Nearest, SegmentsDistancesAndCornersOfSticks)
{
    using namespace frame_state;
    // A horizontal stick 20,000 wide: side 1 along y = 50,000.
    storeStick(3, {{1, 50000}, {100000, 50000}, {100000, 30000}, {1, 30000}});
    LongList vx, vy;
    EXPECT_EQ(CLOSEST_SEGMENT_(50000, 29000, vx, vy, 0, 3), 3);
    EXPECT_EQ(vx(2), 100000);                                       // the stick's outline was loaded
    EXPECT_EQ(CLOSEST_SEGMENT_(-50000, 51000, vx, vy, 4, -1), 1);   // |x| is used
    EXPECT_EQ(CLOSEST_SEGMENT_OF_STICK_(3, 100500, 40000), 2);
    EXPECT_EQ(DISTANCE_TO_STICK_(50000, 56000, 3), 6000);
    EXPECT_EQ(DISTANCE_TO_STICK_(103000, 54000, 3), 5000);

    // A stick without points: twice the frame's width plus height.
    FrameWidth = 1000;
    FrameHeight = 500;
    StickOutlineX(4, 100) = 0;
    EXPECT_EQ(DISTANCE_TO_STICK_(7, 7, 4), 3000);

    // Corners in the order 1, ns, ns + nr - 1, 2ns + nr - 2, within 30 units.
    storeStick(5, {{0, 40}, {40, 40}, {40, 0}, {0, 0}});
    struct Case {
        std::int32_t x, y, corner;
    };
    for (const Case& c : {Case{20, 20, 1}, Case{65, 20, 2}, Case{65, 10, 3}, Case{5, -25, 4}, Case{200, 200, 77}}) {
        std::int32_t corner = 77;
        CORNER_OF_STICK_AT(5, c.x, c.y, corner);
        EXPECT_EQ(corner, c.corner) << c.x << "," << c.y;
    }
}

class ArcSpans : public EngineTest {};

TEST_F(ArcSpans, PointWithinArcTable)
{
    LongList x, y;
    load(kHalfDisc, x, y);
    struct Case {
        const char* what;
        std::int32_t index, px, py;
        std::int16_t result;
        std::int32_t indexAfter;
    };
    const Case cases[] = {
        {"first half", 1, 22929, 17071, 1, 1},
        {"second half steps to the middle point", 1, 37071, 17071, 1, 2},
        {"the start point itself", 1, 20050, 10050, 1, 1},
        {"below the arc", 1, 30000, 1, 0, 1},
        {"below -100 is refused at once", 1, 30000, -101, 0, 1},
        {"from the middle point only its first span counts", 2, 37071, 17071, 1, 2},
        {"from the middle point the first half is outside", 2, 22929, 17071, 0, 2},
    };
    const Arc before = [] {
        Arc a;
        a.ArcCentreX = 7;
        a.ArcRadius = 9;
        a.ArcStartDirX = 3;
        return a;
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentArc = before;
        std::int32_t index = c.index;
        EXPECT_EQ(POINT_WITHIN_ARC_AT_(index, x, y, 4, c.px, c.py, 30000, 10000, 1), c.result);
        EXPECT_EQ(index, c.indexAfter);
        EXPECT_EQ(CurrentArc.ArcCentreX, 7);
        EXPECT_EQ(CurrentArc.ArcRadius, 9);
        EXPECT_EQ(CurrentArc.ArcStartDirX, 3);
    }
    // Sense -1 sets the arc up from the work outline.
    for (std::int32_t i = 1; i <= 4; ++i) {
        OutlineWorkX(i) = x(i);
        OutlineWorkY(i) = y(i);
    }
    std::int32_t index = 1;
    EXPECT_EQ(POINT_WITHIN_ARC_AT_(index, x, y, 4, 37071, 17071, 0, 0, -1), 1);
    EXPECT_EQ(index, 2);
}

TEST_F(ArcSpans, CircleArcIntersectionTable)
{
    LongList x, y;
    load(kHalfDisc, x, y);
    struct Case {
        const char* what;
        std::int32_t index;
        double px, py, pr;
        std::int32_t x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"touching from outside", 1, 30000, 25000, 5000, 30000, 20000, -1000, -1000},
        {"touching within 10 units", 1, 30000, 25008, 5000, 30000, 20000, -1000, -1000},
        {"touching outside the span", 1, 30000, -5000, 5000, -1000, -1000, -1000, -1000},
        {"touching, not filtered", -1, 30000, -5000, 5000, 30000, 0, -1000, -1000},
        {"the arc's own circle", 1, 30050, 10040, 10030, 20000, 10000, 40000, 10000},
        {"a circle through the start point", 1, 20000, 0, 10000, 20000, 10000, -1000, -1000},
        {"two crossings on the arc", 1, 30000, 20000, 5000, 25159, 18750, 34841, 18750},
        {"two crossings off the span keep their y", 1, 30000, 0, 5000, -1000, 1250, -1000, 1250},
        {"a negative index does not filter", -1, 30000, 0, 5000, 34841, 1250, 25159, 1250},
        {"too far apart", 1, 30000, 40000, 5000, -1000, -1000, -1000, -1000},
        {"left of the box", 1, 70000, 10000, 15000, -1000, -1000, -1000, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentArc.ArcCentreX = 1;
        CurrentArc.ArcCentreY = 2;
        CurrentArc.ArcRadius = 3;
        CurrentArc.ArcClockwise = 0;
        std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        CIRCLE_ARC_INTERSECTIONS(x, y, 4, c.index, c.px, c.py, c.pr, x1, y1, x2, y2);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(x2, c.x2);
        EXPECT_EQ(y2, c.y2);
        EXPECT_EQ(CurrentArc.ArcCentreX, 1);
        EXPECT_EQ(CurrentArc.ArcRadius, 3);
        EXPECT_EQ(CurrentArc.ArcClockwise, 0);
        EXPECT_NEAR(IntersectedArcCentreX, 30000, 1e-6);
        EXPECT_NEAR(IntersectedArcRadius, 10000, 1e-6);
        EXPECT_EQ(IntersectedArcClockwise, 1);
    }
}

class OutlineWalks : public EngineTest {};

TEST_F(OutlineWalks, LengthAlongOutlineTable)
{
    struct Case {
        const char* what;
        Pts outline;
        std::int32_t x1, y1, x2, y2;
        double length;
    };
    const double pi = 3.1415926535898;
    const Case cases[] = {
        {"points 29 units apart", kSquare, 5000, 0, 5029, 29, 0},
        {"along two sides", kSquare, 2000, 0, 10000, 5000, 13000},
        {"the same walked from the other end", kSquare, 10000, 5000, 2000, 0, 13000},
        {"within one segment", kSquare, 2000, 0, 7000, 0, 5000},
        {"across a half circle", kHalfDisc, 20000, 10000, 40000, 10000, pi * 10000},
        {"a quarter circle", kHalfDisc, 20000, 10000, 30000, 20000, pi / 2 * 10000},
        {"a whole arc and a straight piece", kHalfDisc, 20000, 10000, 35000, 10000, pi * 10000 + 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongList x, y;
        load(c.outline, x, y);
        double length = -1;
        std::int32_t segment = 0;
        LENGTH_ALONG_OUTLINE(c.x1, c.y1, segment, x, y, static_cast<std::int32_t>(c.outline.size()), c.x2, c.y2,
                             length);
        EXPECT_NEAR(length, c.length, 0.01);
    }
}

TEST_F(OutlineWalks, PointWithinRectangularFrame)
{
    using namespace frame_state;
    storeStick(0, {{0, 0}, {100000, 0}, {100000, 80000}, {0, 80000}});
    FrameShapeCode = 0;
    struct Case {
        std::int32_t x, y, mode, result;
    };
    for (const Case& c :
         {Case{29, 40000, 0, 0}, Case{30, 40000, 0, 1}, Case{50000, 79970, 0, 1}, Case{50000, 79971, 0, 0},
          Case{-20, 40000, 1, 1}, Case{-31, 40000, 1, 0}, Case{50000, 80031, 1, 0}}) {
        std::int32_t x = c.x, y = c.y;
        EXPECT_EQ(POINT_WITHIN_FRAME_(x, y, c.mode, 0), c.result) << c.x << "," << c.y << " mode " << c.mode;
    }
}

TEST_F(OutlineWalks, PointWithinShapedFrame)
{
    using namespace frame_state;
    // A triangular frame.
    storeStick(0, {{1, 1}, {100000, 1}, {50000, 80000}});
    FrameShapeCode = 1;
    FrameMaxX = 100000;
    FrameMaxY = 80000;
    std::int32_t x = 50000, y = 20000;
    EXPECT_EQ(POINT_WITHIN_FRAME_(x, y, 0, 0), 1);
    EXPECT_EQ(x, 50000);
    // Within 30 units of the outline counts as inside.
    x = 50000;
    y = -25;
    EXPECT_EQ(POINT_WITHIN_FRAME_(x, y, 0, 0), 1);
    // Mode 1 accepts a point within the tolerance of the outline.
    x = 20000;
    y = 50000;
    EXPECT_EQ(POINT_WITHIN_FRAME_(x, y, 1, 20000), 1);
}

}   // namespace
