#include "grid_queries.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace frame_state;
using enginetest::GridQueryTest;

class StickSides : public GridQueryTest {
protected:
    // Stick 14: a sloped straight stick in panel 1, side 1 from (100000,
    // 100000) up to (300000, 300000), 20000 across in x.
    static void addSloped()
    {
        addStick(14, 6, {{100000, 100000}, {300000, 300000}, {320000, 280000}, {120000, 80000}}, 2);
    }
    // Stick 15: curved, side 1 a quarter circle of radius 200000 about
    // (500000, 500000) from (300000, 500000) to (500000, 700000), then
    // straight on to (700000, 700000); side 2 the same 20000 inside.
    static void addCurved()
    {
        addStick(15, 6,
                 {{-300000, 500000},
                  {358579, 641421},
                  {500000, 700000},
                  {700000, 700000},
                  {700000, 680000},
                  {-500000, 680000},
                  {372721, 627279},
                  {320000, 500000}},
                 0);
    }
};

TEST_F(StickSides, PointInAStick)
{
    struct Case {
        const char* what;
        std::int32_t stick, x, y, expected;
    };
    const Case cases[] = {
        {"inside the left jamb", 1, 10000, 500000, 1},           {"outside the box", 2, 10000, 500000, 0},
        {"on an edge of a four-point outline", 1, 1, 500000, 0}, {"inside the head", 7, 200000, 950000, 1},
        {"just past the head's end", 7, 393335, 950000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::within_this_stick(c.stick, c.x, c.y, 0), c.expected);
    }
}

TEST_F(StickSides, PointInAnyStick)
{
    struct Case {
        const char* what;
        std::int32_t x, y, except, any, expected;
    };
    const Case cases[] = {
        {"left jamb", 10000, 500000, -1, 0, 1},
        {"mullion", 400000, 480000, -1, 0, 2},
        {"intermediate horizontal", 200000, 480000, -1, 0, 6},
        {"daylight", 200000, 300000, -1, 0, 0},
        {"the only stick excepted", 10000, 500000, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VBFRMPRT::VB_WITHIN_ANY_STICK(c.x, c.y, c.except, c.any), c.expected);
    }
    // A stick not inserted counts only when any stick is asked for.
    SetRecordChar(6, RecInUse, 0);
    EXPECT_EQ(VBFRMPRT::VB_WITHIN_ANY_STICK(200000, 480000, -1, 0), 0);
    EXPECT_EQ(VBFRMPRT::VB_WITHIN_ANY_STICK(200000, 480000, -1, 1), 6);
    // A stick above the maximum stick level is never found.
    SetRecordChar(6, RecInUse, 1);
    StickAttributeTable(6, STK_LEVEL) = 1;
    EXPECT_EQ(VBFRMPRT::VB_WITHIN_ANY_STICK(200000, 480000, -1, 1), 0);
    // An empty frame.
    StickRecordString = std::string(9, '\0');
    EXPECT_EQ(VBFRMPRT::VB_WITHIN_ANY_STICK(10000, 500000, -1, 1), 0);
}

TEST_F(StickSides, FacesOfStraightSticks)
{
    addSloped();
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"left face of a vertical", VBFRMPRT::left_side_of_stick(2, -10, -100), 393334},
        {"right face of a vertical", VBFRMPRT::right_side_of_stick(2, -10, -100), 413334},
        {"left face of a horizontal: its box", VBFRMPRT::left_side_of_stick(6, 480000, -100), 20001},
        {"right face of a horizontal: its box", VBFRMPRT::right_side_of_stick(6, 480000, -100), 393334},
        {"top of a horizontal", VBFRMPRT::TOP_SIDE_of_stick(6, -1, -100), 490001},
        {"bottom of a horizontal", VBFRMPRT::BOTTOM_SIDE_OF_STICK(6, -1, -100), 470001},
        {"top of a vertical: its box", VBFRMPRT::TOP_SIDE_of_stick(2, -1, -100), 960001},
        {"bottom of a vertical: its box", VBFRMPRT::BOTTOM_SIDE_OF_STICK(2, -1, -100), 1},
        {"sloped left face at mid-height", VBFRMPRT::left_side_of_stick(14, -10, -100), 190000},
        {"sloped right face by side 2's line", VBFRMPRT::right_side_of_stick(14, 190000, -100), 230000},
        {"sloped top by side 1's line", VBFRMPRT::TOP_SIDE_of_stick(14, 200000, -100), 200000},
        {"sloped top beyond the stick's end", VBFRMPRT::TOP_SIDE_of_stick(14, 400000, -100), 400000},
        {"sloped bottom through side 2's first point", VBFRMPRT::BOTTOM_SIDE_OF_STICK(14, 200000, -100), 160000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(StickSides, SlopedLineRoundsHalvesToEven)
{
    // Side 1 rises 2 in y for every 1 in x: at y = 100001 and 100003 the line
    // is at x + 0.5 and x + 1.5.
    addStick(14, 6, {{100000, 100000}, {200000, 300000}, {220000, 300000}, {120000, 100000}}, 2);
    EXPECT_EQ(VBFRMPRT::left_side_of_stick(14, 100001, -100), 100000);
    EXPECT_EQ(VBFRMPRT::left_side_of_stick(14, 100003, -100), 100002);
}

TEST_F(StickSides, MiddlesAndLengths)
{
    addSloped();
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"x middle of a vertical", VBFRMPRT::xMIDDLE_OF_STICK(2), 403334},
        {"x middle of a horizontal: its first point", VBFRMPRT::xMIDDLE_OF_STICK(6), 20001},
        {"y middle of a horizontal", VBFRMPRT::yMIDDLE_OF_STICK(6), 480001},
        {"y middle of a vertical: its first side's middle", VBFRMPRT::yMIDDLE_OF_STICK(2), 480001},
        {"length of a vertical", VBFRMPRT::LENGTH_OF_STICK_(2), 960000},
        {"length of a horizontal", VBFRMPRT::LENGTH_OF_STICK_(6), 373333},
        {"length of a sloped stick along side 1", VBFRMPRT::LENGTH_OF_STICK_(14), 282843},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(StickSides, NearestNeighbours)
{
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"vertical right of a point", VBFRMPRT::VERTICAL_TO_THE_RIGHT(200000, 480000, 240, 0), 2},
        {"a face at the point counts", VBFRMPRT::VERTICAL_TO_THE_RIGHT(393334, 480000, 240, 0), 2},
        {"next one on", VBFRMPRT::VERTICAL_TO_THE_RIGHT(400000, 480000, 240, 0), 3},
        {"none right of the right jamb's face", VBFRMPRT::VERTICAL_TO_THE_RIGHT(1190000, 480000, 240, 0), 0},
        {"vertical left of a point", VBFRMPRT::vertical_TO_THE_LEFT(500000, 480000, 240, 0), 2},
        {"none left inside the left jamb", VBFRMPRT::vertical_TO_THE_LEFT(10000, 480000, 240, 0), 0},
        {"horizontal above", VBFRMPRT::HORIZONTAL_ABOVE(200000, 300000, 240, 0), 6},
        {"bottom 30 below the point still above", VBFRMPRT::HORIZONTAL_ABOVE(200000, 470031, 240, 0), 6},
        {"bottom 31 below the point is not", VBFRMPRT::HORIZONTAL_ABOVE(200000, 470032, 240, 0), 7},
        {"horizontal below", VBFRMPRT::HORIZONTAL_BELOW(200000, 300000, 240, 0), 5},
        {"horizontal below, every stick", VBFRMPRT::HORIZONTAL_BELOW(200000, 300000, 240, 1), 5},
        {"horizontal below in panel 3", VBFRMPRT::HORIZONTAL_BELOW(900000, 600000, 240, 1), 12},
        {"ABSOLUTE 2", VBFRMPRT::HORIZONTAL_BELOW(200000, 300000, 240, 2), 0},
        {"current stick level (-1)", VBFRMPRT::HORIZONTAL_ABOVE(200000, 300000, -1, 0), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    // A stick above the level asked for is passed over.
    StickAttributeTable(6, STK_LEVEL) = 3;
    EXPECT_EQ(VBFRMPRT::HORIZONTAL_ABOVE(200000, 300000, 2, 0), 7);
}

TEST_F(StickSides, TiesAndSlopedNeighbours)
{
    // Stick 14 repeats the intermediate horizontal of panel 1.
    addStick(14, 6, {{20001, 490001}, {393334, 490001}, {393334, 470001}, {20001, 470001}}, 0);
    EXPECT_EQ(VBFRMPRT::HORIZONTAL_BELOW(200000, 700000, 240, 0), 14);   // ties go to the later stick
    EXPECT_EQ(VBFRMPRT::HORIZONTAL_BELOW(200000, 700000, 240, 1), 6);    // the earlier
    EXPECT_EQ(VBFRMPRT::HORIZONTAL_ABOVE(200000, 300000, 240, 0), 6);
    EXPECT_EQ(VBFRMPRT::HORIZONTAL_ABOVE(200000, 300000, 240, 1), 6);

    // A sloped stick is met by a ray only when every stick is looked at.
    addSloped();
    EXPECT_EQ(VBFRMPRT::VERTICAL_TO_THE_RIGHT(50000, 190000, 240, 0), 2);
    EXPECT_EQ(VBFRMPRT::VERTICAL_TO_THE_RIGHT(50000, 190000, 240, 1), 14);
}

TEST_F(StickSides, AStickBeyondTheTablesAnswersNothing)
{
    const std::int32_t k = static_cast<std::int32_t>(StickCapacity()) + 1;
    const std::string records = StickRecordString;
    struct Case {
        const char* what;
        std::int32_t got;
    };
    const Case cases[] = {
        {"within_this_stick", VBFRMPRT::within_this_stick(k, 10, 10, 0)},
        {"left_side_of_stick", VBFRMPRT::left_side_of_stick(k, -10, -100)},
        {"right_side_of_stick", VBFRMPRT::right_side_of_stick(k, -10, -100)},
        {"TOP_SIDE_of_stick", VBFRMPRT::TOP_SIDE_of_stick(k, -10, -100)},
        {"BOTTOM_SIDE_OF_STICK", VBFRMPRT::BOTTOM_SIDE_OF_STICK(k, -10, -100)},
        {"xMIDDLE_OF_STICK", VBFRMPRT::xMIDDLE_OF_STICK(k)},
        {"yMIDDLE_OF_STICK", VBFRMPRT::yMIDDLE_OF_STICK(k)},
        {"LENGTH_OF_STICK_", VBFRMPRT::LENGTH_OF_STICK_(k)},
        {"PANEL_", VBFRMPRT::PANEL_(k)},
        {"ROW_", VBFRMPRT::ROW_(k)},
        {"TABLE_VALUE_FOUND", VBFRMPRT::TABLE_VALUE_FOUND(k, 0, 0, 0, 3, 15)},
        {"FWID_", VBFRMPRT::FWID_(k, 0, 0, 0, 15)},
        {"P_POCKET_", VBFRMPRT::P_POCKET_(k, 0, 0, 0, 15, 1)},
        {"COMPANION_O4_OF_STICK", VBFRMPRT::COMPANION_O4_OF_STICK(k, MetalPartTable)},
        {"NUMBER_OF_STICK_JOINTS_", VBFRMPRT::NUMBER_OF_STICK_JOINTS_(k, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, 0);
    }
    EXPECT_EQ(StickRecordString, records);
}

TEST_F(StickSides, LengthAlongAStick)
{
    addSloped();
    addCurved();
    const double quarter = 3.14159265358979 / 2;
    struct Case {
        const char* what;
        std::int32_t stick, x1, y1, x2, y2, side;
        double expected, tolerance;
    };
    const Case cases[] = {
        {"straight, 99 across: the rise alone", 14, 100000, 100000, 100099, 100500, 1, 500, 0},
        {"straight, 100 across: the diagonal", 14, 100000, 100000, 100100, 100500, 1, std::sqrt(260000.0), 1e-9},
        {"straight, 99 up: the run alone", 14, 100000, 100000, 100500, 100099, 1, 500, 0},
        {"the whole arc of side 1", 15, 300000, 500000, 500000, 700000, 1, std::round(quarter * 200000), 2},
        {"half the arc", 15, 300000, 500000, 358579, 641421, 1, std::round(quarter / 2 * 200000), 2},
        {"half the arc, given backwards", 15, 358579, 641421, 300000, 500000, 1, std::round(quarter / 2 * 200000), 2},
        {"along the straight part only", 15, 600000, 700000, 650000, 700000, 1, 50000, 0},
        {"from the straight part round the arc", 15, 600000, 700000, 300000, 500000, 1,
         100000 + std::round(quarter * 200000), 2},
        {"the arc of side 2", 15, 320000, 500000, 500000, 680000, 2, std::round(quarter * 180000), 2},
        {"two points closer than 50 units", 15, 600000, 700000, 600040, 700000, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(VBFRMPRT::LENGTH_ALONG_STICK_FROM(c.stick, c.x1, c.y1, c.x2, c.y2, c.side), c.expected,
                    c.tolerance);
    }
    // An arc longer than both the frame's width and height counts as the
    // larger of them.
    FrameWidth = 100000;
    FrameHeight = 150000;
    EXPECT_EQ(VBFRMPRT::LENGTH_ALONG_STICK_FROM(15, 300000, 500000, 500000, 700000, 1), 150000);
}

TEST_F(StickSides, SegmentOfALine)
{
    using List = vb::Array<std::int32_t>;
    struct Pt {
        std::int32_t x, y;
    };
    struct Case {
        const char* what;
        std::vector<Pt> line;
        Pt p1, p2;
        std::vector<Pt> expected;
    };
    const Case cases[] = {
        {"two points: exactly P1, P2", {{0, 0}, {100000, 0}}, {20000, 5}, {60000, 7}, {{20000, 5}, {60000, 7}}},
        {"a straight piece runs from P1 to P2 against the line",
         {{0, 0}, {100000, 0}, {100000, 100000}},
         {100000, 50000},
         {50000, 0},
         {{100000, 50000}, {100000, 0}, {50000, 0}}},
        {"the whole line, given backwards",
         {{0, 0}, {100000, 0}, {100000, 100000}},
         {100000, 100000},
         {0, 0},
         {{100000, 100000}, {100000, 0}, {0, 0}}},
        {"a piece of an arc stays an arc on its circle",
         {{-300000, 500000}, {358579, 641421}, {500000, 700000}},
         {358579, 641421},
         {500000, 700000},
         {{-358579, 641421}, {423463, 684776}, {500000, 700000}}},
        {"from an arc onto a straight: the arc cut, the straight kept",
         {{-300000, 500000}, {358579, 641421}, {500000, 700000}, {700000, 700000}},
         {358579, 641421},
         {600000, 700000},
         {{-358579, 641421}, {423463, 684776}, {500000, 700000}, {600000, 700000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        List x(100), y(100);
        for (std::size_t i = 0; i < c.line.size(); ++i) {
            x(static_cast<long>(i + 1)) = c.line[i].x;
            y(static_cast<long>(i + 1)) = c.line[i].y;
        }
        std::int32_t n = static_cast<std::int32_t>(c.line.size()), noMove = -1;
        VBSHPSTI::GENERATE_a_STICK_SEGMENT(x, y, n, c.p1.x, c.p1.y, c.p2.x, c.p2.y, 0, 0, 0, 0, 1, 0, 0, 0, 0, noMove);
        ASSERT_EQ(n, static_cast<std::int32_t>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(x(static_cast<long>(i + 1)), c.expected[i].x, 2);
            EXPECT_NEAR(y(static_cast<long>(i + 1)), c.expected[i].y, 2);
        }
    }
    // Two points within 49 units of each other in x and y: no piece.
    List x(100), y(100);
    x(1) = 0;
    x(2) = 100000;
    std::int32_t n = 2, noMove = -1;
    VBSHPSTI::GENERATE_a_STICK_SEGMENT(x, y, n, 1000, 0, 1049, 49, 0, 0, 0, 0, 1, 0, 0, 0, 0, noMove);
    EXPECT_EQ(n, 0);
}

}   // namespace
