// Setting up a stick's outline: side 2 from side 1 at a part's framing width,
// and the point count of one end.
#include "small_frame.h"

#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace frame_state;
using enginetest::SmallFrameTest;

class StickOutline : public SmallFrameTest {
protected:
    static std::vector<std::int32_t> xs(std::int32_t k, std::int32_t n)
    {
        std::vector<std::int32_t> v;
        for (std::int32_t i = 1; i <= n; ++i) v.push_back(StickOutlineX(k, i));
        return v;
    }
    static std::vector<std::int32_t> ys(std::int32_t k, std::int32_t n)
    {
        std::vector<std::int32_t> v;
        for (std::int32_t i = 1; i <= n; ++i) v.push_back(StickOutlineY(k, i));
        return v;
    }
};

TEST_F(StickOutline, SideTwoLiesOneFramingWidthAcross)
{
    struct Case {
        const char* what;
        std::int32_t orientation;
        std::vector<std::int32_t> x, y;   // points 1..4 before
        std::int32_t o4;
        std::vector<std::int32_t> wantX, wantY;
    };
    const Case cases[] = {
        {"horizontal: below side 1",
         OrientHorizontal,
         {10, 400000, 400000, 10},
         {100000, 100000, 0, 0},
         1,
         {10, 400000, 400000, 10},
         {100000, 100000, 80000, 80000}},
        {"horizontal of another part",
         OrientHorizontal,
         {10, 400000, 400000, 10},
         {100000, 100000, 0, 0},
         9,
         {10, 400000, 400000, 10},
         {100000, 100000, 82500, 82500}},
        {"vertical: right of side 1",
         OrientVertical,
         {50000, 50000, 0, 0},
         {0, 900000, 900000, 0},
         1,
         {50000, 50000, 70000, 70000},
         {0, 900000, 900000, 0}},
        {"vertical: an arc mark on side 2 is kept",
         OrientVertical,
         {50000, 50000, -1, 0},
         {0, 900000, 900000, 0},
         1,
         {50000, 50000, -70000, 70000},
         {0, 900000, 900000, 0}},
        {"sloped: on the right-hand side of its direction",
         2,
         {100000, 400000, 408000, 108000},
         {100000, 500000, 494000, 94000},
         1,
         {100000, 400000, 416000, 116000},
         {100000, 500000, 488000, 88000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFrame();
        partWidth(9, 17500);
        add({1, c.orientation == OrientVertical, 0, 0, 1, 1, 20000});
        for (std::int32_t i = 0; i < 4; ++i) {
            StickOutlineX(1, i + 1) = c.x[static_cast<std::size_t>(i)];
            StickOutlineY(1, i + 1) = c.y[static_cast<std::size_t>(i)];
        }
        StickAttributeTable(1, STK_ORIENT) = c.orientation;
        // The direction is taken halfway along side 1.
        vb_grsup::INITIALIZE_STICK_DIMENSIONS(1, (c.x[0] + c.x[1]) / 2, (c.y[0] + c.y[1]) / 2, c.o4, c.orientation);
        EXPECT_EQ(StickOutlineX(1, 0), c.o4);
        EXPECT_EQ(xs(1, 4), c.wantX);
        EXPECT_EQ(ys(1, 4), c.wantY);
        if (*std::min_element(c.wantX.begin(), c.wantX.end()) > 0) {   // straight sides: the extents follow
            EXPECT_EQ(StickOutlineY(1, 98), *std::min_element(c.wantY.begin(), c.wantY.end()));
        }
    }
}

TEST_F(StickOutline, TheRightEndTakesOrGivesBackPoints)
{
    struct Case {
        const char* what;
        std::int32_t column, from, to;
        std::vector<std::int32_t> before;   // x of the points before
        std::vector<std::int32_t> after;    // and after
        std::int32_t count;
    };
    const Case cases[] = {
        {"a count never set is written, nothing moves", STK_NR, 0, 3, {1, 2, 3, 4}, {1, 2, 3, 4}, 4},
        {"the same count changes nothing", STK_NR, 2, 2, {1, 2, 3, 4}, {1, 2, 3, 4}, 4},
        {"one more right-end point moves the later points up", STK_NR, 2, 3, {1, 2, 3, 4}, {1, 2, 3, 3, 4}, 5},
        {"one less closes the room", STK_NR, 3, 2, {1, 2, 9, 3, 4}, {1, 2, 3, 4}, 4},
        {"the left end moves no point", STK_NL, 2, 3, {1, 2, 3, 4}, {1, 2, 3, 4}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFrame();
        add({1, false, 0, 0, 400000, 100000});
        const auto n = static_cast<std::int32_t>(c.before.size());
        for (std::int32_t i = 1; i <= n; ++i) {
            StickOutlineX(1, i) = c.before[static_cast<std::size_t>(i - 1)];
            StickOutlineY(1, i) = 10 * c.before[static_cast<std::size_t>(i - 1)];
        }
        StickOutlineX(1, 100) = n;
        StickAttributeTable(1, STK_NPTS) = n;
        StickAttributeTable(1, c.column) = c.from;
        vb_grsup::set_end_index(1, c.column, c.to);
        EXPECT_EQ(StickAttributeTable(1, c.column), c.to);
        EXPECT_EQ(StickOutlineX(1, 100), c.count);
        EXPECT_EQ(StickAttributeTable(1, STK_NPTS), c.count);
        const auto shown = static_cast<std::int32_t>(c.after.size());
        EXPECT_EQ(xs(1, shown), c.after);
        std::vector<std::int32_t> wantY;
        for (std::int32_t v : c.after) wantY.push_back(10 * v);
        EXPECT_EQ(ys(1, shown), wantY);
    }
}

TEST_F(StickOutline, AnEndWithNoRoomLeftIsRefusedUnchanged)
{
    add({1, false, 0, 0, 400000, 100000});
    StickAttributeTable(1, STK_NR) = 2;
    StickOutlineX(1, 100) = 98;
    EXPECT_THROW(vb_grsup::set_end_index(1, STK_NR, 4), vb::Error);
    EXPECT_EQ(StickAttributeTable(1, STK_NR), 2);
    EXPECT_EQ(StickOutlineX(1, 100), 98);
}

TEST_F(StickOutline, CornersAndOrientationLetters)
{
    // A horizontal with a three-point right end: points 1, 2 side 1; 2..4 the
    // right end; 4, 5 side 2; 5, 1 the left end.
    add({1, false, 0, 0, 400000, 100000});
    const std::int32_t px[] = {0, 400000, 410000, 400000, 0}, py[] = {100000, 100000, 90000, 80000, 80000};
    for (std::int32_t i = 0; i < 5; ++i) {
        StickOutlineX(1, i + 1) = px[i];
        StickOutlineY(1, i + 1) = py[i];
        StickOutlineZ(1, i + 1) = i + 1;
    }
    StickOutlineX(1, 100) = 5;
    StickAttributeTable(1, STK_NR) = 3;
    struct Corner {
        std::int32_t corner, x, y, z;
    };
    for (const Corner& c : {Corner{1, 0, 100000, 1}, Corner{2, 400000, 100000, 2}, Corner{3, 400000, 80000, 4},
                            Corner{4, 0, 80000, 5}, Corner{5, -7, -7, -7}, Corner{0, -7, -7, -7}}) {
        SCOPED_TRACE(c.corner);
        std::int32_t x = -7, y = -7, z = -7;
        vb_grsup::identify_point(1, c.corner, x, y, z);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
    }

    struct Letter {
        std::int32_t x1, y1, x2, y2;
        const char* letter;
    };
    for (const Letter& l :
         {Letter{0, 0, 400000, 2000, "H"}, Letter{0, 0, 400000, 5000, "S"}, Letter{0, 0, 100, 500000, "V"},
          Letter{5, 5, 5, 5, "S"}, Letter{-300000, 0, 100000, 0, "H"}}) {   // |x| of an arc point
        SCOPED_TRACE(l.letter);
        StickOutlineX(1, 1) = l.x1;
        StickOutlineY(1, 1) = l.y1;
        StickOutlineX(1, 2) = l.x2;
        StickOutlineY(1, 2) = l.y2;
        EXPECT_EQ(vb_grsup::ORIENT_OF_(1), l.letter);
    }
}

TEST_F(StickOutline, PanelsAreEqualWhenTheMembersAcrossButtIntoAlignedVerticals)
{
    // Verticals 1 and 2 (right sides at 420000 and 820000) and 3 at 200 or
    // 201 units from 2; horizontals 4 and 5 across x = 500000, 6 elsewhere.
    struct Case {
        const char* what;
        std::int32_t third;   // x of vertical 3's left side
        std::int32_t x;
        std::int16_t equal;
    };
    const Case cases[] = {
        {"aligned within 200 units", 800200, 500000, 1},
        {"201 units apart", 800201, 500000, 0},
        {"no member across the line", 800201, 1100000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptyFrame();
        add({1, true, 400000, 0, 0, 960000});
        add({2, true, 800000, 0, 0, 960000});
        add({3, true, c.third, 0, 0, 960000});
        add({4, false, 420000, 0, 800000, 300000});
        add({5, false, 420000, 0, 800000, 600000});
        add({6, false, 0, 0, 400000, 600000});
        for (std::int32_t k : {4, 5, 6}) StickAttributeTable(k, STK_LEFT_BUTT_1) = 1;
        StickAttributeTable(4, STK_RIGHT_BUTT_1) = 2;
        StickAttributeTable(5, STK_RIGHT_BUTT_1) = 3;
        StickAttributeTable(6, STK_RIGHT_BUTT_1) = 3;
        EXPECT_EQ(vb_grsup::PANELS_ARE_EQUAL(c.x), c.equal);
    }
}

TEST_F(StickOutline, TheSideOfAStickThatFacesOutside)
{
    // The frame outline 0..1200000 by 0..960000; jambs, sill, head and a mullion.
    const std::int32_t fx[] = {0, 0, 1200000, 1200000}, fy[] = {0, 960000, 960000, 0};
    for (std::int32_t i = 0; i < 4; ++i) {
        StickOutlineX(0, i + 1) = fx[i];
        StickOutlineY(0, i + 1) = fy[i];
    }
    StickOutlineX(0, 100) = 4;
    add({1, true, 1, 1, 0, 960000});
    add({2, true, 1180000, 1, 0, 960000});
    add({3, false, 20001, 0, 1180000, 20001});
    add({4, false, 20001, 0, 1180000, 960000});
    add({5, true, 600000, 20001, 0, 940000});
    struct Case {
        std::int32_t stick, side;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 1}, Case{5, 0}}) {
        SCOPED_TRACE(c.stick);
        EXPECT_EQ(vb_grsup::PERIMETER_SIDE_OF(c.stick), c.side);
    }
    EXPECT_EQ(vb_grsup::within_the_perimeter(600000, 480000, 0), 1);
    EXPECT_EQ(vb_grsup::within_the_perimeter(-10, 480000, 0), 0);
    EXPECT_EQ(vb_grsup::within_the_perimeter(600000, 960100, 0), 0);
}

}   // namespace
