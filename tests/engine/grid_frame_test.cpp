#include "demo_frame_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace frame_state;
using enginetest::DemoFrameTest;

// A frame 120" wide and 96" high whose lower left corner is (1, 1).
class GridFrame : public enginetest::GridFrameTest {
protected:
    struct Stick {
        std::int32_t k;
        VBGEOUT1::NamedFunction function;
        std::int32_t left, right, bottom, top;   // faces
        std::int32_t orient, panel, row, level, length;
        std::int32_t leftButt, rightButt;   // both butt columns of each end
    };

    static void expectStick(const Stick& s)
    {
        SCOPED_TRACE("stick " + std::to_string(s.k));
        const bool vertical = s.orient == 1;
        const std::array<std::int32_t, 4> xs =
            vertical ? std::array{s.left, s.left, s.right, s.right} : std::array{s.left, s.right, s.right, s.left};
        const std::array<std::int32_t, 4> ys =
            vertical ? std::array{s.bottom, s.top, s.top, s.bottom} : std::array{s.top, s.top, s.bottom, s.bottom};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(StickOutlineX(s.k, i + 1), xs[static_cast<std::size_t>(i)]) << "x of point " << i + 1;
            EXPECT_EQ(StickOutlineY(s.k, i + 1), ys[static_cast<std::size_t>(i)]) << "y of point " << i + 1;
        }
        EXPECT_EQ(StickOutlineX(s.k, 5), StickOutlineX(s.k, 1));
        EXPECT_EQ(StickOutlineX(s.k, 100), 4);
        EXPECT_EQ(StickOutlineX(s.k, 98), s.left);
        EXPECT_EQ(StickOutlineX(s.k, 99), s.right);
        EXPECT_EQ(StickOutlineY(s.k, 97), (s.bottom + s.top) / 2);
        EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_(s.k), VBGEOUT1::FunctionCode(s.function));
        EXPECT_EQ(StickAttributeTable(s.k, STK_ORIENT), s.orient);
        EXPECT_EQ(VBFRMPRT::stick_orientation_(s.k), s.orient);
        EXPECT_EQ(StickAttributeTable(s.k, STK_PANEL), s.panel);
        EXPECT_EQ(RecordChar(s.k, RecPanel), s.panel);
        EXPECT_EQ(StickAttributeTable(s.k, STK_ROW), s.row);
        EXPECT_EQ(StickAttributeTable(s.k, STK_LEVEL), s.level);
        EXPECT_EQ(StickAttributeTable(s.k, STK_LENGTH), s.length);
        EXPECT_EQ(StickAttributeTable(s.k, STK_LEFT_BUTT_1), s.leftButt);
        EXPECT_EQ(StickAttributeTable(s.k, STK_LEFT_BUTT_2), s.leftButt);
        EXPECT_EQ(StickAttributeTable(s.k, STK_RIGHT_BUTT_1), s.rightButt);
        EXPECT_EQ(StickAttributeTable(s.k, STK_RIGHT_BUTT_2), s.rightButt);
        EXPECT_EQ(RecordChar(s.k, RecInUse), 1);
        EXPECT_EQ(StickAttributeTable(s.k, STK_QUANTITY), 1);
    }
};

using VBGEOUT1::GENERATE_GRID_STICKS;
using namespace VBGEOUT1;

// Faces of the 2-by-2 grid with 2" members: jambs 1..20001 and
// 1180001..1200001, the mullion 590001..610001, sill 1..20001, head
// 940001..960001, the horizontal 470001..490001.
TEST_F(GridFrame, StyleOneTwoByTwo)
{
    GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 1);
    EXPECT_EQ(StickCount(), 9);
    const Stick sticks[] = {
        {1, LEFT_JAMB, 1, 20001, 1, 960001, 1, 0, 0, 0, 960000, 0, 0},
        {2, INTERIOR_VERTICAL, 590001, 610001, 1, 960001, 1, 1, 0, 0, 960000, 0, 0},
        {3, RIGHT_JAMB, 1180001, 1200001, 1, 960001, 1, 2, 0, 0, 960000, 0, 0},
        {4, SILL, 20001, 590001, 1, 20001, 0, 1, 0, 0, 570000, 1, 2},
        {5, INTERIOR_HORIZONTAL, 20001, 590001, 470001, 490001, 0, 1, 1, 0, 570000, 1, 2},
        {6, HEAD, 20001, 590001, 940001, 960001, 0, 1, 2, 0, 570000, 1, 2},
        {7, SILL, 610001, 1180001, 1, 20001, 0, 2, 0, 0, 570000, 2, 3},
        {8, INTERIOR_HORIZONTAL, 610001, 1180001, 470001, 490001, 0, 2, 1, 0, 570000, 2, 3},
        {9, HEAD, 610001, 1180001, 940001, 960001, 0, 2, 2, 0, 570000, 2, 3},
    };
    for (const Stick& s : sticks) expectStick(s);
    EXPECT_EQ(StickAttributeTable(1, STK_FIXED_X), 2);   // x0 + 1; the jamb stays at x0
    EXPECT_EQ(StickAttributeTable(3, STK_FIXED_X), 1180001);
    EXPECT_EQ(StickAttributeTable(4, STK_FIXED_Y), 20001);
    EXPECT_EQ(StickAttributeTable(5, STK_LEFT_BUTT_1_PT), 3);
    EXPECT_EQ(StickAttributeTable(5, STK_RIGHT_BUTT_2_PT), 1);
    EXPECT_EQ(StickAttributeTable(1, STK_PERIM_SIDE), 1);
    EXPECT_EQ(StickAttributeTable(7, STK_PERIM_SIDE), 2);
    EXPECT_EQ(RecordChar(1, RecFixed), 1);
    EXPECT_EQ(RecordChar(2, RecFixed), 0);
    EXPECT_EQ(CurrentStickLevel, 0);
    EXPECT_EQ(MaxStickLevel, 0);
    EXPECT_EQ(StickRecordString.size(), 9u * 20 + 1);
    EXPECT_EQ(static_cast<unsigned char>(StickRecordString.back()), 253);
    // The butt lists name the sticks each end butts into and the side met:
    // the horizontal's left end meets point 3 of the left jamb, its side 2.
    EXPECT_EQ(LeftEndButtList.substr(6 * 4, 6), std::string("\0\x01\x02\0\x01\x02", 6));
}

TEST_F(GridFrame, StyleTwoTwoByTwo)
{
    GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 2);
    EXPECT_EQ(StickCount(), 7);
    const Stick sticks[] = {
        {1, SILL, 1, 1200001, 1, 20001, 0, 1, 0, 0, 1200000, 0, 0},
        {2, HEAD, 1, 1200001, 940001, 960001, 0, 1, 2, 0, 1200000, 0, 0},
        {3, LEFT_JAMB, 1, 20001, 20001, 940001, 1, 0, 0, 1, 920000, 1, 2},
        {4, INTERIOR_VERTICAL, 590001, 610001, 20001, 940001, 1, 1, 0, 1, 920000, 1, 2},
        {5, RIGHT_JAMB, 1180001, 1200001, 20001, 940001, 1, 2, 0, 1, 920000, 1, 2},
        {6, INTERIOR_HORIZONTAL, 20001, 590001, 470001, 490001, 0, 1, 1, 1, 570000, 3, 4},
        {7, INTERIOR_HORIZONTAL, 610001, 1180001, 470001, 490001, 0, 2, 1, 1, 570000, 4, 5},
    };
    for (const Stick& s : sticks) expectStick(s);
    EXPECT_EQ(StickAttributeTable(1, STK_SIDE_CODE), 2);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_BUTT_1_PT), 1);
    EXPECT_EQ(StickAttributeTable(3, STK_RIGHT_BUTT_1_PT), 3);
    EXPECT_EQ(CurrentStickLevel, 1);
    EXPECT_EQ(MaxStickLevel, 1);
    EXPECT_EQ(RecordChar(3, RecLevel), 1);
}

TEST_F(GridFrame, StyleThreeExtendsTheJambs)
{
    GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 3);
    EXPECT_EQ(StickCount(), 7);
    const Stick sticks[] = {
        {1, SILL, 20001, 1180001, 1, 20001, 0, 1, 0, 0, 1160000, 3, 5},
        {2, HEAD, 20001, 1180001, 940001, 960001, 0, 1, 2, 0, 1160000, 3, 5},
        {3, LEFT_JAMB, 1, 20001, 1, 960001, 1, 0, 0, 0, 960000, 0, 0},
        {4, INTERIOR_VERTICAL, 590001, 610001, 20001, 940001, 1, 1, 0, 1, 920000, 1, 2},
        {5, RIGHT_JAMB, 1180001, 1200001, 1, 960001, 1, 2, 0, 0, 960000, 0, 0},
        {6, INTERIOR_HORIZONTAL, 20001, 590001, 470001, 490001, 0, 1, 1, 1, 570000, 3, 4},
        {7, INTERIOR_HORIZONTAL, 610001, 1180001, 470001, 490001, 0, 2, 1, 1, 570000, 4, 5},
    };
    for (const Stick& s : sticks) expectStick(s);
    EXPECT_EQ(StickAttributeTable(1, STK_LEFT_BUTT_1_PT), 3);
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_BUTT_2_PT), 1);
    EXPECT_EQ(StickAttributeTable(3, STK_RIGHT_BUTT_1_PT), 0);
}

TEST_F(GridFrame, StyleFiveTwoByTwo)
{
    GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 5);
    EXPECT_EQ(StickCount(), 8);
    const Stick sticks[] = {
        {1, HEAD, 1, 1200001, 940001, 960001, 0, 1, 2, 0, 1200000, 0, 0},
        {2, LEFT_JAMB, 1, 20001, 1, 940001, 1, 0, 0, 1, 940000, 0, 1},
        {3, INTERIOR_VERTICAL, 590001, 610001, 1, 940001, 1, 1, 0, 1, 940000, 0, 1},
        {4, RIGHT_JAMB, 1180001, 1200001, 1, 940001, 1, 2, 0, 1, 940000, 0, 1},
        {5, SILL, 20001, 590001, 1, 20001, 0, 1, 0, 1, 570000, 2, 3},
        {6, INTERIOR_HORIZONTAL, 20001, 590001, 470001, 490001, 0, 1, 1, 1, 570000, 2, 3},
        {7, SILL, 610001, 1180001, 1, 20001, 0, 2, 0, 1, 570000, 3, 4},
        {8, INTERIOR_HORIZONTAL, 610001, 1180001, 470001, 490001, 0, 2, 1, 1, 570000, 3, 4},
    };
    for (const Stick& s : sticks) expectStick(s);
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_BUTT_1_PT), 4);
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_BUTT_2_PT), 3);
    EXPECT_EQ(StickAttributeTable(4, STK_RIGHT_BUTT_1_PT), 3);
}

TEST_F(GridFrame, OneRowFramesInEveryStyle)
{
    struct Case {
        int style, sticks;
        std::int32_t sill2, head2;   // the second panel's sill and head pieces (0: full width)
    };
    const Case cases[] = {{1, 7, 6, 7}, {2, 5, 0, 0}, {3, 5, 0, 0}, {5, 6, 6, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        GENERATE_GRID_STICKS(1200000, 960000, 2, 1, c.style);
        EXPECT_EQ(StickCount(), c.sticks);
        for (std::int32_t k = 1; k <= c.sticks; ++k) {
            EXPECT_EQ(StickOutlineX(k, 100), 4);
            EXPECT_GT(StickAttributeTable(k, STK_LENGTH), 0);
            EXPECT_NE(VBFRMPRT::FUNCTION_OF_STICK_(k), FunctionCode(INTERIOR_HORIZONTAL));
        }
        if (c.sill2) {
            EXPECT_EQ(StickOutlineX(c.sill2, 1), 610001);
        }
        if (c.head2) {
            EXPECT_EQ(StickOutlineY(c.head2, 1), 960001);
        }
    }
}

// One row of two panels: no interior horizontal, the sill and head as the
// style cuts them, rows counted from the sill (the head is row 1).
TEST_F(GridFrame, OneRowTwoPanelSticksInEveryStyle)
{
    struct Case {
        int style;
        std::vector<Stick> sticks;
    };
    const Case cases[] = {
        {1,
         {
             {1, LEFT_JAMB, 1, 20001, 1, 960001, 1, 0, 0, 0, 960000, 0, 0},
             {2, INTERIOR_VERTICAL, 590001, 610001, 1, 960001, 1, 1, 0, 0, 960000, 0, 0},
             {3, RIGHT_JAMB, 1180001, 1200001, 1, 960001, 1, 2, 0, 0, 960000, 0, 0},
             {4, SILL, 20001, 590001, 1, 20001, 0, 1, 0, 0, 570000, 1, 2},
             {5, HEAD, 20001, 590001, 940001, 960001, 0, 1, 1, 0, 570000, 1, 2},
             {6, SILL, 610001, 1180001, 1, 20001, 0, 2, 0, 0, 570000, 2, 3},
             {7, HEAD, 610001, 1180001, 940001, 960001, 0, 2, 1, 0, 570000, 2, 3},
         }},
        {2,
         {
             {1, SILL, 1, 1200001, 1, 20001, 0, 1, 0, 0, 1200000, 0, 0},
             {2, HEAD, 1, 1200001, 940001, 960001, 0, 1, 1, 0, 1200000, 0, 0},
             {3, LEFT_JAMB, 1, 20001, 20001, 940001, 1, 0, 0, 1, 920000, 1, 2},
             {4, INTERIOR_VERTICAL, 590001, 610001, 20001, 940001, 1, 1, 0, 1, 920000, 1, 2},
             {5, RIGHT_JAMB, 1180001, 1200001, 20001, 940001, 1, 2, 0, 1, 920000, 1, 2},
         }},
        {3,
         {
             {1, SILL, 20001, 1180001, 1, 20001, 0, 1, 0, 0, 1160000, 3, 5},
             {2, HEAD, 20001, 1180001, 940001, 960001, 0, 1, 1, 0, 1160000, 3, 5},
             {3, LEFT_JAMB, 1, 20001, 1, 960001, 1, 0, 0, 0, 960000, 0, 0},
             {4, INTERIOR_VERTICAL, 590001, 610001, 20001, 940001, 1, 1, 0, 1, 920000, 1, 2},
             {5, RIGHT_JAMB, 1180001, 1200001, 1, 960001, 1, 2, 0, 0, 960000, 0, 0},
         }},
        {5,
         {
             {1, HEAD, 1, 1200001, 940001, 960001, 0, 1, 1, 0, 1200000, 0, 0},
             {2, LEFT_JAMB, 1, 20001, 1, 940001, 1, 0, 0, 1, 940000, 0, 1},
             {3, INTERIOR_VERTICAL, 590001, 610001, 1, 940001, 1, 1, 0, 1, 940000, 0, 1},
             {4, RIGHT_JAMB, 1180001, 1200001, 1, 940001, 1, 2, 0, 1, 940000, 0, 1},
             {5, SILL, 20001, 590001, 1, 20001, 0, 1, 0, 1, 570000, 2, 3},
             {6, SILL, 610001, 1180001, 1, 20001, 0, 2, 0, 1, 570000, 3, 4},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        newFrame();
        GENERATE_GRID_STICKS(1200000, 960000, 2, 1, c.style);
        EXPECT_EQ(StickCount(), static_cast<std::int32_t>(c.sticks.size()));
        for (const Stick& s : c.sticks) expectStick(s);
    }
}

// One panel: no interior vertical, every horizontal between the jambs.  A
// perimeter whose left x and bottom y are 0 puts the frame at (1, 1), except
// the style-3 jambs, which reach down to the perimeter itself.
TEST_F(GridFrame, SinglePanelFramesOnAPerimeterAtZero)
{
    struct Case {
        int style, rows;
        std::vector<Stick> sticks;
    };
    const Case cases[] = {
        {1,
         2,
         {
             {1, LEFT_JAMB, 1, 20001, 1, 960001, 1, 0, 0, 0, 960000, 0, 0},
             {2, RIGHT_JAMB, 1180001, 1200001, 1, 960001, 1, 1, 0, 0, 960000, 0, 0},
             {3, SILL, 20001, 1180001, 1, 20001, 0, 1, 0, 0, 1160000, 1, 2},
             {4, INTERIOR_HORIZONTAL, 20001, 1180001, 470001, 490001, 0, 1, 1, 0, 1160000, 1, 2},
             {5, HEAD, 20001, 1180001, 940001, 960001, 0, 1, 2, 0, 1160000, 1, 2},
         }},
        {3,
         1,
         {
             {1, SILL, 20001, 1180001, 1, 20001, 0, 1, 0, 0, 1160000, 3, 4},
             {2, HEAD, 20001, 1180001, 940001, 960001, 0, 1, 1, 0, 1160000, 3, 4},
             {3, LEFT_JAMB, 1, 20001, 0, 960001, 1, 0, 0, 0, 960001, 0, 0},
             {4, RIGHT_JAMB, 1180001, 1200001, 0, 960001, 1, 1, 0, 0, 960001, 0, 0},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        newFrame();
        PerimeterX(98) = 0;
        PerimeterY(98) = 0;
        GENERATE_GRID_STICKS(1200000, 960000, 1, c.rows, c.style);
        EXPECT_EQ(StickCount(), static_cast<std::int32_t>(c.sticks.size()));
        for (const Stick& s : c.sticks) expectStick(s);
    }
}

TEST_F(GridFrame, UnevenDaylightGoesToTheLastPanelAndHeadChannelLowersStyleOne)
{
    FrameRightX = 1200002;   // 1 unit more to share between two panels
    HeadChannelAllowance = 5000;
    GENERATE_GRID_STICKS(1200001, 960000, 2, 1, 1);
    // dw = 1140001 \ 2 = 570000; the second panel is 570001 wide.
    EXPECT_EQ(StickOutlineX(4, 2) - StickOutlineX(4, 1), 570000);
    EXPECT_EQ(StickOutlineX(6, 2) - StickOutlineX(6, 1), 570001);
    EXPECT_EQ(StickOutlineY(1, 2), 955001);   // jamb top lowered by the allowance
    EXPECT_EQ(StickOutlineY(5, 1), 955001);   // head piece top
    HeadChannelAllowance = 5000;
    GENERATE_GRID_STICKS(1200001, 960000, 2, 1, 2);
    EXPECT_EQ(StickOutlineY(3, 2), 940001);   // not lowered in style 2
}

TEST_F(GridFrame, BadArgumentsAreRefused)
{
    EXPECT_EQ(testsupport::errorOf([] { GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 4); }), 5);
    EXPECT_EQ(testsupport::errorOf([] { GENERATE_GRID_STICKS(1200000, 960000, 0, 2, 1); }), 5);
    EXPECT_EQ(testsupport::errorOf([] { GENERATE_GRID_STICKS(1200000, 960000, 400, 400, 1); }), 6);
}

TEST_F(GridFrame, CatalogFunctionsComeFromTheMasterDatabase)
{
    EXPECT_EQ(ExtrusionFunctionCodes, std::string("\x01\x02\x03\x04"));
    std::int32_t none = 0;
    EXPECT_EQ(VBFRMPRT::FR_WID(4, none), 20000);
    EXPECT_EQ(FramingWidthCache.size(), 8u);
    std::int32_t override = 5;
    EXPECT_EQ(VBFRMPRT::FR_WID(4, override), 20000);   // cached
    EXPECT_EQ(VBFRMPRT::FR_WID(0, none), 0);
}

}   // namespace
