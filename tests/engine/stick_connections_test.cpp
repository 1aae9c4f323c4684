#include "demo_frame_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace frame_state;
using namespace VBGEOUT1;
using LongList = vb::Array<std::int32_t>;
using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

void load(LongList& x, LongList& y, const Points& pts)
{
    x.ReDim(0, 102);
    y.ReDim(0, 102);
    std::int32_t i = 1;
    for (const auto& [px, py] : pts) {
        x(i) = px;
        y(i) = py;
        ++i;
    }
    WRAP_POINT_LIST(x, y, static_cast<std::int32_t>(pts.size()));
}

// ---- crossings of segments ----------------------------------------------------------------------

TEST(SettleCrossingPair, ExamplesOfTheRule)
{
    struct Case {
        std::int32_t in[4], out[4];
    };
    const Case cases[] = {
        {{-1, 0, 500, 700}, {500, 700, -1, 700}},
        {{400, -20, 500, 700}, {500, 700, -1, 700}},
        {{400, 700, 500, -20}, {400, 700, 500, -20}},
        {{400, 700, 500, 800}, {400, 700, 500, 800}},
        {{-1, 0, -1, 0}, {-1, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        std::int32_t x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        SETTLE_CROSSING_PAIR(x1, y1, x2, y2);
        EXPECT_EQ((std::vector{x1, y1, x2, y2}), (std::vector{c.out[0], c.out[1], c.out[2], c.out[3]}))
            << c.in[0] << "," << c.in[1] << "," << c.in[2] << "," << c.in[3];
    }
}

class SegmentWithOutline : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        FrameWidth = 1200000;   // arcs are told from straight pieces by the frame's size
    }
};

TEST_F(SegmentWithOutline, StraightPiecesWithinTheSegmentOrAlongItsLine)
{
    // The square 10000..20000 by 10000..20000.
    LongList x, y, z(0, 102);
    load(x, y, {{10000, 10000}, {10000, 20000}, {20000, 20000}, {20000, 10000}});
    struct Case {
        const char* what;
        std::int32_t k, x1, y1, x2, y2, within;
        std::int32_t xa, ya;
    };
    const Case cases[] = {
        {"line reaching the left side", 0, 5000, 15000, 12000, 15000, 1, 10000, 15000},
        {"segment short of the square", 0, 5000, 15000, 8000, 15000, 1, -1, -1},
        {"its line reaches the square", 0, 5000, 15000, 8000, 15000, 0, 10000, 15000},
        {"only the piece of point 3", 3, 5000, 15000, 8000, 15000, 0, 20000, 15000},
        {"a piece the line does not cross", 2, 5000, 15000, 8000, 15000, 0, -1, -1},
        {"upwards from inside, the nearer side", 0, 15000, 16000, 15000, 17000, 0, 15000, 20000},
        {"equally near sides: the first piece", 0, 15000, 15000, 15000, 16000, 0, 15000, 20000},
    };
    for (const Case& c : cases) {
        std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
        INTERSECT_SEGMENT_WITH_OUTLINE(c.k, c.x1, c.y1, c.x2, c.y2, x, y, z, 4, xa, ya, xb, yb, c.within, 0);
        EXPECT_EQ(xa, c.xa) << c.what;
        if (c.xa >= 0) {
            EXPECT_EQ(ya, c.ya) << c.what;
        }
        EXPECT_EQ(xb, -1) << c.what;
    }
}

TEST_F(SegmentWithOutline, ArcPiecesCrossAheadOfTheFirstPoint)
{
    // A half disc: the arc from (10000, 20000) over (20000, 30000) to
    // (30000, 20000), closed by the straight piece back.
    LongList x, y, z(0, 102);
    load(x, y, {{-10000, 20000}, {20000, 30000}, {30000, 20000}});
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    INTERSECT_SEGMENT_WITH_OUTLINE(0, 20000, 25000, 20000, 26000, x, y, z, 3, xa, ya, xb, yb, 1, 0);
    EXPECT_EQ(xa, 20000);
    EXPECT_EQ(ya, 30000);
    // Only the arc's piece (point 1): the base line is not examined.
    INTERSECT_SEGMENT_WITH_OUTLINE(1, 20000, 25000, 20000, 26000, x, y, z, 3, xa, ya, xb, yb, 0, 0);
    EXPECT_EQ(xa, 20000);
    EXPECT_EQ(ya, 30000);
    // Downwards the arc lies behind the segment's first point; the base line
    // is crossed.
    INTERSECT_SEGMENT_WITH_OUTLINE(0, 20000, 25000, 20000, 24000, x, y, z, 3, xa, ya, xb, yb, 0, 0);
    EXPECT_EQ(xa, 20000);
    EXPECT_EQ(ya, 20000);
    INTERSECT_SEGMENT_WITH_OUTLINE(1, 20000, 25000, 20000, 24000, x, y, z, 3, xa, ya, xb, yb, 0, 0);
    EXPECT_LT(xa, 0);
    // The list stays wrapped with its arc mark.
    EXPECT_EQ(x(1), -10000);
    EXPECT_EQ(x(4), -10000);
}

// ---- polylines as packed text ---------------------------------------------------------------------

std::string packedLine(const Points& pts)
{
    std::string t;
    for (const auto& [px, py] : pts) {
        std::string a, b;
        VBGENIN::ENCODE_SIGNED_4(px, a);
        VBGENIN::ENCODE_SIGNED_4(py, b);
        t += a.substr(0, 4) + b.substr(0, 4);
    }
    return t;
}

TEST(SimplifyStringLine, KeepsRunEndsAndArcPoints)
{
    const Points five = {{100, 0}, {200, 0}, {300, 50}, {400, 0}, {500, 0}};
    const Points six = {{100, 0}, {200, 0}, {-300, 0}, {400, 100}, {500, 0}, {600, 0}};
    struct Case {
        const char* what;
        Points in, out;
    };
    const Case cases[] = {
        {"two points", {{100, 0}, {200, 0}}, {{100, 0}, {200, 0}}},
        {"five plain points", five, {{100, 0}, {500, 0}}},
        {"an arc from point 3", six, {{100, 0}, {-300, 0}, {400, 100}, {500, 0}, {600, 0}}},
        {"two arcs in a row",
         {{100, 0}, {-200, 0}, {300, 50}, {-400, 0}, {500, 50}, {600, 0}, {700, 0}, {800, 0}},
         {{100, 0}, {-200, 0}, {300, 50}, {-400, 0}, {500, 50}, {600, 0}, {800, 0}}},
    };
    for (const Case& c : cases) {
        std::string line = packedLine(c.in);
        SIMPLIFY_STRING_LINE(line);
        EXPECT_EQ(line, packedLine(c.out)) << c.what;
    }
}

// ---- turning point lists ------------------------------------------------------------------------

class RotatePointList : public enginetest::EngineTest {};

TEST_F(RotatePointList, TinyAndWholeTurnsLeaveTheListAlone)
{
    for (double theta : {0.00005, 6.2831853071796, -4 * 3.1415926535898}) {
        LongList x, y;
        load(x, y, {{110000, 100000}, {120000, 100000}, {120000, 110000}, {110000, 110000}});
        x(0) = 7;   // not re-wrapped either
        std::int32_t nl = 2, nr = 2;
        ROTATE_POINT_LIST(100000, 100000, theta, x, y, 4, nl, nr, 0, 0);
        EXPECT_EQ(x(0), 7) << theta;
        EXPECT_EQ(x(2), 120000) << theta;
        EXPECT_EQ(y(3), 110000) << theta;
    }
}

TEST_F(RotatePointList, QuarterStepsRoundedAndArcMarksKept)
{
    struct Case {
        double theta;
        std::int32_t x1, y1, x3, y3;
    };
    const Case cases[] = {
        {1.5707963267949, 100000, 110000, 90000, 120000},
        {3.1415926535898, 90000, 100000, 80000, 90000},
        {3 * 1.5707963267949, 100000, 90000, 110000, 80000},   // as a quarter turn back
        {-1.5707963267949, 100000, 90000, 110000, 80000},
    };
    for (const Case& c : cases) {
        LongList x, y;
        load(x, y,
             {{110000, 100000},
              {115000, 100000},
              {120000, 110000},
              {115000, 110000},
              {-112000, 110000},
              {111000, 108000},
              {110000, 105000}});
        std::int32_t nl = 2, nr = 2;
        ROTATE_POINT_LIST(100000, 100000, c.theta, x, y, 7, nl, nr, 0, 0);
        EXPECT_EQ(x(1), c.x1) << c.theta;
        EXPECT_EQ(y(1), c.y1) << c.theta;
        EXPECT_EQ(x(3), c.x3) << c.theta;
        EXPECT_EQ(y(3), c.y3) << c.theta;
        EXPECT_LT(x(5), 0) << c.theta;   // the arc mark stays on point 5
        EXPECT_GT(x(4), 0) << c.theta;
        EXPECT_EQ(x(8), x(1)) << c.theta;   // wrapped
        EXPECT_EQ(nl, 2);
    }
}

TEST_F(RotatePointList, ListsInsideTheBoundsAreNotCut)
{
    FrameWidth = 1200000;
    FrameHeight = 960000;
    LongList x, y;
    load(x, y, {{110000, 100000}, {120000, 100000}, {120000, 110000}, {110000, 110000}});
    std::int32_t nl = 2, nr = 2;
    ROTATE_POINT_LIST(100000, 100000, 0.5, x, y, 4, nl, nr, 1000, 1000);
    for (std::int32_t k = 1; k <= 4; ++k) {
        EXPECT_GT(x(k), 1000);
        EXPECT_GT(y(k), 1000);
    }
    EXPECT_EQ(x(5), x(1));
}

// A bar 200000 long and 20000 deep (its top at `top`) turned by 30 degrees
// about the middle of one end, so that the other end falls below the bottom
// bound: the part beyond is cut away along the bound.
TEST_F(RotatePointList, WhatFallsBeyondABoundIsCutAway)
{
    FrameWidth = 1200000;
    FrameHeight = 960000;
    struct Case {
        const char* what;
        std::int32_t top, cx, cy;
        double theta;
        std::int32_t xmin, ymin;
        Points out;
    };
    const double turn = 0.5235987755983;
    const Case cases[] = {
        {"below the bottom",
         50000,
         100000,
         40000,
         -turn,
         0,
         0,
         {{105000, 48660}, {189282, 0}, {149282, 0}, {95000, 31340}}},
        // The left cut looks up from just below 0 and finds nothing below
        // it; the bottom cut then takes away what lies left and below.
        {"left and below",
         50000,
         300000,
         40000,
         turn,
         150000,
         0,
         {{210718, 0}, {295000, 48660}, {305000, 31340}, {250718, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongList x, y;
        load(x, y, {{100000, c.top}, {300000, c.top}, {300000, c.top - 20000}, {100000, c.top - 20000}});
        std::int32_t nl = 2, nr = 2;
        ROTATE_POINT_LIST(c.cx, c.cy, c.theta, x, y, 4, nl, nr, c.xmin, c.ymin);
        Points got;
        for (std::int32_t k = 1; k <= 4; ++k) got.emplace_back(x(k), y(k));
        EXPECT_EQ(got, c.out);
        EXPECT_EQ(nl, 2);
        EXPECT_EQ(nr, 2);
        EXPECT_EQ(x(5), x(1));
        EXPECT_EQ(y(0), y(4));
    }
}

TEST(CutAStickAt, PiecesEitherSideOfTheLine)
{
    LongList x, y, z(0, 102);
    load(x, y, {{10000, 10000}, {10000, 20000}, {30000, 20000}, {30000, 10000}});
    LongList lx(0, 100), ly(0, 100), lz(0, 100), rx(0, 100), ry(0, 100), rz(0, 100);
    std::int32_t ln = 0, lnl = 0, lnr = 0, rn = 0, rnl = 0, rnr = 0;
    // Upwards at x = 15000: the left piece is the part left of it.
    VBFRMSUP::cut_a_stick_at(15000, 0, 0, 15000, 20000, 0, x, y, z, 4, 2, 2, lx, ly, lz, ln, lnl, lnr, rx, ry, rz, rn,
                             rnl, rnr);
    EXPECT_EQ(ln, 4);
    EXPECT_EQ(lx(98), 10000);
    EXPECT_EQ(lx(99), 15000);
    EXPECT_EQ(rn, 4);
    EXPECT_EQ(rx(98), 15000);
    EXPECT_EQ(rx(99), 30000);
    EXPECT_EQ(lnl, 2);
    // A line 20 units inside the right side leaves a right piece too narrow to count.
    VBFRMSUP::cut_a_stick_at(29980, 0, 0, 29980, 20000, 0, x, y, z, 4, 2, 2, lx, ly, lz, ln, lnl, lnr, rx, ry, rz, rn,
                             rnl, rnr);
    EXPECT_EQ(rn, 0);
    EXPECT_EQ(rnl, 0);
    EXPECT_EQ(ln, 4);
    // A line missing the list: one piece only.
    VBFRMSUP::cut_a_stick_at(50000, 0, 0, 50000, 20000, 0, x, y, z, 4, 2, 2, lx, ly, lz, ln, lnl, lnr, rx, ry, rz, rn,
                             rnl, rnr);
    EXPECT_EQ(ln, 4);
    EXPECT_EQ(rn, 0);
}

// ---- joined outlines ------------------------------------------------------------------------------

class JoinedOutline : public enginetest::EngineTest {
protected:
    // Stick k as a straight horizontal from x0 to x1 (top at 20000, 2" deep),
    // with an end of nr points at the right.
    static void horizontal(std::int32_t k, std::int32_t x0, std::int32_t x1, std::int32_t nr)
    {
        std::int32_t i = 1;
        auto put = [&](std::int32_t x, std::int32_t y) {
            StickOutlineX(k, i) = x;
            StickOutlineY(k, i) = y;
            ++i;
        };
        put(x0, 20000);
        put(x1, 20000);
        if (nr == 3) put(x1 + 5000, 10000);
        put(x1, 1);
        put(x0, 1);
        StickOutlineX(k, 100) = i - 1;
        StickAttributeTable(k, STK_NL) = 2;
        StickAttributeTable(k, STK_NR) = nr;
    }
};

// Joins stick 1 (100000..200000) to stick 2 (200000..300000, a right end of
// nr points) from sides of 3 points and compares the outline.
void expectJoin(std::int32_t nr, const Points& want)
{
    JoinWork& j = JoinState();
    j.s1 = 1;
    j.s2 = 2;
    j.nr = nr;
    j.sp2 = 2;
    j.nl = 2;
    // Side 1 along the top, side 2 back along the bottom.
    const Points side = {{100000, 20000}, {200000, 20000}, {300000, 20000}, {300000, 1}, {200000, 1}, {100000, 1}};
    for (std::size_t i = 0; i < side.size(); ++i) {
        j.WX(static_cast<long>(i + 1)) = side[i].first;
        j.WY(static_cast<long>(i + 1)) = side[i].second;
    }
    ASSEMBLE_JOINED_OUTLINE(3);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(j.WX(static_cast<long>(i + 1)), want[i].first) << "nr " << nr << " point " << i + 1;
        EXPECT_EQ(j.WY(static_cast<long>(i + 1)), want[i].second) << "nr " << nr << " point " << i + 1;
    }
}

TEST_F(JoinedOutline, TwoPointEndsFollowTheSides)
{
    horizontal(1, 100000, 200000, 2);
    horizontal(2, 200000, 300000, 2);
    // nl + 2a + nr - 4 = 6 points: side 1, the second stick's right end,
    // side 2 and the first stick's left end (its last point).
    expectJoin(2, {{100000, 20000}, {200000, 20000}, {300000, 20000}, {300000, 1}, {200000, 1}, {100000, 1}});
}

TEST_F(JoinedOutline, ALongerRightEndMovesSideTwoUp)
{
    horizontal(1, 100000, 200000, 2);
    horizontal(2, 200000, 300000, 3);
    // 2 + 6 + 3 - 4 = 7 points; the nose of the right end at point 4.
    expectJoin(
        3, {{100000, 20000}, {200000, 20000}, {300000, 20000}, {305000, 10000}, {300000, 1}, {200000, 1}, {100000, 1}});
}

// ---- connections of a grid frame ------------------------------------------------------------------

class GridConnections : public enginetest::GridFrameTest {
protected:
    void SetUp() override
    {
        GridFrameTest::SetUp();
        // Style 1, 2 by 2: jambs 1 and 3, mullion 2; the horizontals 4..6 of
        // the left panel butt into the mullion with their right ends, 7..9 of
        // the right panel with their left ends.
        GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 1);
    }
};

TEST_F(GridConnections, UpdatingAPlainStickChangesNothing)
{
    const std::string records = StickRecordString, left = LeftEndButtList, right = RightEndButtList;
    StickAttributeTable(5, STK_RIGHT_BUTT_1_PT) = 77;   // not re-pointed: nothing is cleaned
    UPDATE_STICK_OUTLINE(2);
    EXPECT_EQ(StickOutlineX(2, 100), 4);
    EXPECT_EQ(StickAttributeTable(5, STK_RIGHT_BUTT_1_PT), 77);
    EXPECT_EQ(StickRecordString, records);
    EXPECT_EQ(LeftEndButtList, left);
    EXPECT_EQ(RightEndButtList, right);
}

TEST_F(GridConnections, UpdatingACleanedStickRePointsTheButtsIntoIt)
{
    // The mullion with a point halfway up each face.
    const std::int32_t pts[6][2] = {{590001, 1},      {590001, 480001}, {590001, 960001},
                                    {610001, 960001}, {610001, 480001}, {610001, 1}};
    for (int i = 0; i < 6; ++i) {
        StickOutlineX(2, i + 1) = pts[i][0];
        StickOutlineY(2, i + 1) = pts[i][1];
    }
    for (int i = 0; i < 2; ++i) {
        StickOutlineX(2, 7 + i) = pts[i][0];
        StickOutlineY(2, 7 + i) = pts[i][1];
    }
    StickOutlineX(2, 100) = 6;
    StickAttributeTable(2, STK_NPTS) = 6;
    for (std::int32_t h : {4, 5, 6}) {
        StickAttributeTable(h, STK_RIGHT_BUTT_1_PT) = 5;
        StickAttributeTable(h, STK_RIGHT_BUTT_2_PT) = 5;
    }
    for (std::int32_t h : {7, 8, 9}) StickAttributeTable(h, STK_LEFT_BUTT_1_PT) = 1;
    UPDATE_STICK_OUTLINE(2);
    EXPECT_EQ(StickOutlineX(2, 100), 4);
    EXPECT_EQ(StickAttributeTable(2, STK_NPTS), 4);
    EXPECT_EQ(StickAttributeTable(2, STK_NL), 2);
    EXPECT_EQ(StickOutlineY(2, 2), 960001);
    // Right ends of the left panel's horizontals meet the mullion's side 1
    // (segment 1), left ends of the right panel's its side 2 (segment 3).
    // A corner on one of the mullion's outline points (within 90 units)
    // takes that point's segment: the heads' corners are its top corners,
    // points 2 and 3 (the head's lower corner meets side 1).
    const std::pair<std::int32_t, std::int32_t> leftPanel[] = {{4, 1}, {5, 1}, {6, 2}};
    for (const auto& [h, segment] : leftPanel) {
        EXPECT_EQ(StickAttributeTable(h, STK_RIGHT_BUTT_1_PT), segment) << h;
        EXPECT_EQ(StickAttributeTable(h, STK_RIGHT_BUTT_2_PT), 1) << h;
    }
    const std::pair<std::int32_t, std::int32_t> rightPanel[] = {{7, 3}, {8, 3}, {9, 3}};
    for (const auto& [h, segment] : rightPanel) EXPECT_EQ(StickAttributeTable(h, STK_LEFT_BUTT_1_PT), segment) << h;
}

TEST_F(GridConnections, TransferMovesEveryButtToTheNewStick)
{
    // Stick 10: a copy of the mullion, its outline starting at the top.
    StickRecordString.insert(StickRecordString.size() - 1, StickRecordString.substr(20, 20));
    for (std::int32_t s = 0; s <= 100; ++s) {
        StickOutlineX(10, s) = StickOutlineX(2, s);
        StickOutlineY(10, s) = StickOutlineY(2, s);
    }
    const std::int32_t pts[4][2] = {{610001, 960001}, {610001, 1}, {590001, 1}, {590001, 960001}};
    for (int i = 0; i < 4; ++i) {
        StickOutlineX(10, i + 1) = pts[i][0];
        StickOutlineY(10, i + 1) = pts[i][1];
    }
    StickAttributeTable(10, STK_NL) = 2;
    StickAttributeTable(10, STK_NR) = 2;
    TRANSFER_STICK_CONNECTIONS(2, 10);
    for (std::int32_t h : {4, 5, 6}) {
        EXPECT_EQ(StickAttributeTable(h, STK_RIGHT_BUTT_1), 10) << h;
        EXPECT_EQ(StickAttributeTable(h, STK_RIGHT_BUTT_2), 10) << h;
        EXPECT_EQ(RightEndButtList.substr(static_cast<std::size_t>(h - 1) * 6, 2), std::string("\0\x0a", 2)) << h;
    }
    for (std::int32_t h : {7, 8, 9}) {
        EXPECT_EQ(StickAttributeTable(h, STK_LEFT_BUTT_1), 10) << h;
        EXPECT_EQ(StickAttributeTable(h, STK_LEFT_BUTT_2), 10) << h;
    }
    // The point attributes are found again with (new, new): the left face of
    // the copy is its segment 3, the right face its segment 1; the head's
    // corner lies on the copy's point 4.
    TRANSFER_STICK_CONNECTIONS(10, 10);
    for (std::int32_t h : {4, 5}) EXPECT_EQ(StickAttributeTable(h, STK_RIGHT_BUTT_1_PT), 3) << h;
    EXPECT_EQ(StickAttributeTable(6, STK_RIGHT_BUTT_1_PT), 4);
    for (std::int32_t h : {7, 8, 9}) EXPECT_EQ(StickAttributeTable(h, STK_LEFT_BUTT_1_PT), 1) << h;
}

TEST_F(GridConnections, TransferToItselfOnlyRePoints)
{
    std::vector<std::int32_t> butts;
    for (std::int32_t h = 4; h <= 9; ++h)
        for (std::int32_t c : {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2})
            butts.push_back(StickAttributeTable(h, c));
    StickAttributeTable(5, STK_RIGHT_BUTT_1_PT) = 4;
    StickAttributeTable(8, STK_LEFT_BUTT_2_PT) = 2;
    TRANSFER_STICK_CONNECTIONS(2, 2);
    std::size_t i = 0;
    for (std::int32_t h = 4; h <= 9; ++h)
        for (std::int32_t c : {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2})
            EXPECT_EQ(StickAttributeTable(h, c), butts[i++]) << h << "/" << c;
    EXPECT_EQ(StickAttributeTable(5, STK_RIGHT_BUTT_1_PT), 1);
    EXPECT_EQ(StickAttributeTable(8, STK_LEFT_BUTT_2_PT), 3);
    // A zero stick does nothing.
    TRANSFER_STICK_CONNECTIONS(0, 2);
    EXPECT_EQ(StickAttributeTable(5, STK_RIGHT_BUTT_1), 2);
}

// ---- levels of new sticks ------------------------------------------------------------------------

TEST(TheLevelOf, DesignStylesDecideTheLevel)
{
    struct Case {
        std::int32_t style;
        const char* function;
        std::int32_t doorId, level, maxLevel;
    };
    const Case cases[] = {
        {1, "INTERIOR_VERTICAL", 0, 0, 0},
        {2, "HEAD", 0, 0, 1},
        {2, "LEFT_JAMB", 0, 1, 1},
        {3, "LEFT_JAMB", 0, 0, 1},
        {3, "INTERIOR_VERTICAL", 0, 1, 1},
        {4, "INTERIOR_HORIZONTAL", 0, 0, 1},
        {5, "SILL", 0, 1, 1},
        {5, "HEAD", 0, 0, 1},
        {7, "SILL", 0, 0, -99},
    };
    for (const Case& c : cases) {
        DesignStyle = c.style;
        MaxStickLevel = -99;
        EXPECT_EQ(vb_grsup::THE_LEVEL_OF(c.function, 1, 0, c.doorId), c.level) << c.style << " " << c.function;
        EXPECT_EQ(MaxStickLevel, c.maxLevel) << c.style << " " << c.function;
    }
    DesignStyle = 5;
    EXPECT_EQ(vb_grsup::THE_LEVEL_OF("LOCK LEFT {TERMINATING JAMB}", 1, 0, 3), 0);
    DesignStyle = 0;
    MaxStickLevel = -99;
}

// ---- corners of the frame perimeter ---------------------------------------------------------------

// A 1-by-1 style-2 frame of 2" members inside the perimeter (1, 1) (1, 960001)
// (1200001, 960001) (1200001, 1), clockwise, with four segment letters and
// flags.
class PerimeterCorners : public enginetest::GridFrameTest {
protected:
    void SetUp() override
    {
        GridFrameTest::SetUp();
        layOut();
    }
    static void layOut()
    {
        newFrame();
        GENERATE_GRID_STICKS(1200000, 960000, 1, 1, 2);
        const std::int32_t corners[4][2] = {{1, 1}, {1, 960001}, {1200001, 960001}, {1200001, 1}};
        for (std::int32_t i = 0; i < 4; ++i) {
            StickOutlineX(0, i + 1) = corners[i][0];
            StickOutlineY(0, i + 1) = corners[i][1];
        }
        StickOutlineX(0, 100) = 4;
        PerimeterCodeString = "ABCD";
        PerimeterInsertString = "\x01\x02\x03\x04";
    }
    static Points perimeterOutline()
    {
        Points p;
        for (std::int32_t i = 1; i <= StickOutlineX(0, 100); ++i)
            p.emplace_back(StickOutlineX(0, i), StickOutlineY(0, i));
        return p;
    }
};

TEST_F(PerimeterCorners, ACornerWithinReachMovesElseTheNearestSegmentSplits)
{
    struct Case {
        const char* what;
        std::int32_t x, y;
        Points outline;
        Points perimeter;   // PerimeterX/Y from index 0
        std::string codes, flags;
    };
    const Case cases[] = {
        {"the middle of the head",
         600001,
         960001,
         {{1, 1}, {1, 960001}, {600001, 960001}, {1200001, 960001}, {1200001, 1}},
         {{1, 1}, {1, 960001}, {600001, 960001}, {1200001, 960001}, {1200001, 1}},
         "ABCMD",
         "\x01\x02\x02\x04"},
        {"99 units from a corner",
         1199902,
         959902,
         {{1, 1}, {1, 960001}, {1199902, 959902}, {1200001, 1}},
         {{1, 1}, {1, 960001}, {1199902, 959902}, {1200001, 1}},
         "ABCDM",
         std::string("\x01\x02\x03\x04\x04")},
        {"100 units from it",
         1199901,
         959902,
         {{1, 1}, {1, 960001}, {1199901, 959902}, {1200001, 960001}, {1200001, 1}},
         {{1, 1}, {1, 960001}, {1199901, 959902}, {1200001, 960001}, {1200001, 1}},
         "ABCMD",
         "\x01\x02\x02\x04"},
        // An arc may not start at the last corner: the list turns one place
        // (the perimeter lists keep the order before the turn).
        {"an arc start on the closing segment",
         -600001,
         1,
         {{-600001, 1}, {1, 1}, {1, 960001}, {1200001, 960001}, {1200001, 1}},
         {{1, 1}, {1, 960001}, {1200001, 960001}, {1200001, 1}, {-600001, 1}},
         "ABCDM",
         "\x01\x02\x03\x04\x04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layOut();
        INSERT_PERIMETER_POINT(c.x, c.y, 0);
        EXPECT_EQ(perimeterOutline(), c.outline);
        const auto n = static_cast<std::int32_t>(c.outline.size());
        Points perimeter;
        for (std::int32_t i = 0; i < n; ++i) perimeter.emplace_back(PerimeterX(i), PerimeterY(i));
        EXPECT_EQ(perimeter, c.perimeter);
        EXPECT_EQ(PerimeterX(100), n - 1);
        EXPECT_EQ(PerimeterX(n), PerimeterX(0));
        EXPECT_EQ(PerimeterY(n + 1), PerimeterY(1));
        EXPECT_EQ(PerimeterPointCount, n - 1);
        EXPECT_EQ(PerimeterCodeString, c.codes);
        EXPECT_EQ(PerimeterInsertString, c.flags);
        EXPECT_EQ(StickOutlineX(0, n + 1), StickOutlineX(0, 1));   // wrapped
    }
}

TEST_F(PerimeterCorners, PerimetersWithoutRoomAreRefusedUnchanged)
{
    struct Case {
        const char* what;
        std::int32_t points;
        int error;
    };
    const Case cases[] = {{"no points", 0, 5}, {"more points than an outline holds", 99, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layOut();
        StickOutlineX(0, 100) = c.points;
        EXPECT_EQ(testsupport::errorOf([] { INSERT_PERIMETER_POINT(600001, 960001, 1); }), c.error);
        EXPECT_EQ(StickOutlineX(0, 100), c.points);
        EXPECT_EQ(PerimeterCodeString, "ABCD");
    }
}

TEST_F(PerimeterCorners, InsideCornersLieAFramingWidthIn)
{
    InteriorPerimeterX(9) = 5;
    INSERT_PERIMETER_POINT(600001, 960001, 1);
    // The corners inside the jambs, sill and head; the new corner on the
    // straight head is moved straight down.
    const Points inside = {{20001, 20001},   {20001, 940001}, {600001, 940001}, {1180001, 940001},
                           {1180001, 20001}, {20001, 20001},  {20001, 940001}};
    Points got;
    for (std::int32_t i = 0; i <= 6; ++i) got.emplace_back(InteriorPerimeterX(i), InteriorPerimeterY(i));
    EXPECT_EQ(got, inside);
    EXPECT_EQ(InteriorPerimeterX(9), 0);
}

}   // namespace
