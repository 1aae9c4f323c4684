// Moving a stick by an offset or to a start point, and where an interior
// horizontal is inserted between the sticks its ends butt into.
#include "small_frame.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace frame_state;
using enginetest::SmallFrameTest;

// Mullion 1 (x 400001) and mullion 2 (x 800001), 20001..940001 high; a
// horizontal 3 between them at y 500000.
class StickRepositioning : public enginetest::LaidOutFrameTest<StickRepositioning> {
public:
    static void build()
    {
        emptyFrame();
        add({1, true, 400001, 20001, 0, 940001});
        add({2, true, 800001, 20001, 0, 940001});
        add({3, false, 420001, 0, 780001, 500000});
    }
};

TEST_F(StickRepositioning, RepositioningHonoursControlSticksAndFixedLocations)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t stick, dx, dy;
        std::int32_t flag;
        std::int32_t x1, y1, x2, y2;   // first points of sticks 1 and 2 afterwards
    };
    const Case cases[] = {
        {"under 30 units on both axes", [] {}, 1, 29, -29, 1, 400001, 20001, 800001, 20001},
        {"30 units", [] {}, 1, 30, 0, 1, 400031, 20001, 800001, 20001},
        {"stick 0 never moves", [] {}, 0, 500, 500, 1, 400001, 20001, 800001, 20001},
        {"control stick fixed in x refuses a horizontal move",
         [] {
             link(1, 2, -400000, 1);
             VBFACEMM::stick_index_(2, STK_FIXED_X, 800001);
         },
         1, 100, 0, 0, 400001, 20001, 800001, 20001},
        {"control stick fixed in x takes a vertical move",
         [] {
             link(1, 2, -400000, 1);
             VBFACEMM::stick_index_(2, STK_FIXED_X, 800001);
         },
         1, 0, 100, 1, 400001, 20101, 800001, 20101},
        {"relative in y only: only the vertical part moves both", [] { link(1, 2, 0, 1); }, 1, 100, 100, 1, 400001,
         20101, 800001, 20101},
        {"a control stick without offsets counts as none", [] { VBFACEMM::stick_index_(1, STK_CONTROL, 2); }, 1, 100,
         100, 1, 400101, 20101, 800001, 20001},
        {"a negative number moves the stick alone", [] { link(1, 2, -400000, 1); }, -1, 100, 100, 1, 400101, 20101,
         800001, 20001},
        {"a fixed x 40 units away is restored instead", [] { StickAttributeTable(1, STK_FIXED_X) = 400041; }, 1, 100, 0,
         1, 400041, 20001, 800001, 20001},
        {"a stick on its fixed y does not move at all", [] { StickAttributeTable(1, STK_FIXED_Y) = 20001; }, 1, 100,
         100, 1, 400001, 20001, 800001, 20001},
        {"no x below 1", [] {}, 1, -500000, 0, 1, 1, 20001, 800001, 20001},
        {"a control stick is kept inside the frame", [] { link(1, 2, -400000, 1); }, 1, -900000, 0, 1, 1, 20001, 10000,
         20001},
        {"two sticks controlling each other are refused",
         [] {
             link(1, 2, -400000, 1);
             link(2, 1, 400000, 1);
         },
         1, 100, 100, 0, 400001, 20001, 800001, 20001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        c.arrange();
        std::int32_t flag = -1;
        VBFRMUTL::REPOSITION_STICK(c.stick, c.dx, c.dy, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(StickOutlineX(1, 1), c.x1);
        EXPECT_EQ(StickOutlineY(1, 1), c.y1);
        EXPECT_EQ(StickOutlineX(2, 1), c.x2);
        EXPECT_EQ(StickOutlineY(2, 1), c.y2);
        EXPECT_EQ(StickOutlineX(1, 98), std::min(StickOutlineX(1, 1), StickOutlineX(1, 3)));   // extents follow
    }
}

TEST_F(StickRepositioning, ArcMarksSurviveAMove)
{
    StickOutlineX(1, 3) = -420001;
    std::int32_t flag = 0;
    VBFRMUTL::REPOSITION_STICK(1, 100, 0, flag);
    EXPECT_EQ(StickOutlineX(1, 3), -420101);
    VBFRMUTL::REPOSITION_STICK(1, -500000, 0, flag);
    EXPECT_EQ(StickOutlineX(1, 3), -1);
}

TEST_F(StickRepositioning, ShiftingToAStartPoint)
{
    vb_grsup::SHIFT_STICK_TO_position(-1, -1, 1);
    EXPECT_EQ(StickOutlineX(1, 1), 400001);
    EXPECT_EQ(StickOutlineY(1, 1), 20001);
    vb_grsup::SHIFT_STICK_TO_position(300000, -1, 1);
    EXPECT_EQ(StickOutlineX(1, 1), 300000);
    EXPECT_EQ(StickOutlineY(1, 1), 20001);
    vb_grsup::SHIFT_STICK_TO_position(-1, 30001, 1);
    EXPECT_EQ(StickOutlineX(1, 1), 300000);
    EXPECT_EQ(StickOutlineY(1, 1), 30001);
}

TEST_F(StickRepositioning, InsertionPointBetweenTheButtSticks)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t x;
    };
    const Case cases[] = {
        {"between the facing sides", [] {}, (420001 + 800001) / 2},
        {"a deleted butt stick: the stick's own ends", [] { StickAttributeTable(1, STK_LEVEL) = 250; },
         (420001 + 780001) / 2},
        {"only a right butt stick", [] { StickAttributeTable(3, STK_LEFT_BUTT_1) = 0; }, 800001 / 2},
        {"no butt sticks, not reaching past the frame's minimum x",
         [] {
             StickAttributeTable(3, STK_LEFT_BUTT_1) = StickAttributeTable(3, STK_RIGHT_BUTT_1) = 0;
             StickOutlineX(0, 98) = 900000;
         },
         1200000 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        StickAttributeTable(3, STK_LEFT_BUTT_1) = 1;
        StickAttributeTable(3, STK_RIGHT_BUTT_1) = 2;
        c.arrange();
        EXPECT_EQ(vb_grsup::xinsert_pt(3, -1), c.x);
    }
}

TEST_F(StickRepositioning, InsertionHeightBetweenTheButtSticks)
{
    // Vertical 5 from y 520000 to 700000 between horizontal 3 (top side
    // 500000) and horizontal 4 (bottom side 880000).
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::int32_t y;
    };
    const Case cases[] = {
        {"between the facing sides", [] {}, (500000 + 880000) / 2},
        {"a deleted butt stick: the stick's own ends", [] { StickAttributeTable(4, STK_LEVEL) = 250; },
         (520000 + 700000) / 2},
        {"only the stick above", [] { StickAttributeTable(5, STK_LEFT_BUTT_1) = 0; }, 880000 / 2},
        {"no butt sticks, not reaching above the frame's minimum y",
         [] {
             StickAttributeTable(5, STK_LEFT_BUTT_1) = StickAttributeTable(5, STK_RIGHT_BUTT_1) = 0;
             StickOutlineY(0, 98) = 800000;
         },
         960000 / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        add({4, false, 420001, 0, 780001, 900000});
        add({5, true, 600000, 520000, 0, 700000});
        StickAttributeTable(5, STK_LEFT_BUTT_1) = 3;
        StickAttributeTable(5, STK_RIGHT_BUTT_1) = 4;
        c.arrange();
        EXPECT_EQ(vb_grsup::yinsert_pt(5), c.y);
    }
}

TEST_F(StickRepositioning, AMemberAttachedToADominantStickFollowsIt)
{
    struct Case {
        const char* what;
        std::int32_t x, level;   // the member's first point x; the level asked
        double vx, vy;
        std::int32_t relX, wantLevel, orientation;
    };
    const Case cases[] = {
        {"beside the stick, below its level", 350000, 0, 0, 1, 350000 - 400001, 3, OrientVertical},
        {"a negative level counts by its size", 350000, -5, 0, 1, 350000 - 400001, 5, OrientVertical},
        {"no direction: horizontal", 350000, 1, 0, 0, 350000 - 400001, 3, OrientHorizontal},
        {"at the stick's own x: related in y only", 400001, 1, 0, 1, 0, 3, OrientVertical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        VBFACEMM::stick_index_(1, STK_LEVEL, 3);
        VBFACEMM::stick_index_(1, STK_PANEL, 2);
        VBFACEMM::stick_index_(1, STK_ROW, 1);
        // The caller lays out member 4, one past the last stick.
        const std::int32_t xs[] = {c.x, c.x, c.x + 10000, c.x + 10000}, ys[] = {100000, 300000, 300000, 100000};
        for (std::int32_t i = 0; i < 4; ++i) {
            StickOutlineX(4, i + 1) = xs[i];
            StickOutlineY(4, i + 1) = ys[i];
        }
        StickOutlineX(4, 100) = 4;
        MemberAttachedFlag = 0;
        vb_grsup::ATTACH_STICK(4, 0, 1, c.x, 100000, c.vx, c.vy, c.level, 0, 0);
        EXPECT_EQ(StickCount(), 4);
        EXPECT_EQ(StickAttributeTable(4, STK_CONTROL), 1);
        EXPECT_EQ(StickAttributeTable(4, STK_REL_X), c.relX);
        EXPECT_EQ(StickAttributeTable(4, STK_REL_Y), 100000 - 20001);
        EXPECT_EQ(StickAttributeTable(4, STK_LEVEL), c.wantLevel);
        EXPECT_EQ(StickAttributeTable(4, STK_ORIENT), c.orientation);
        EXPECT_EQ(StickAttributeTable(4, STK_PANEL), 2);
        EXPECT_EQ(StickAttributeTable(4, STK_ROW), 1);
        EXPECT_EQ(StickAttributeTable(4, STK_LENGTH), 200000);
        EXPECT_EQ(StickAttributeTable(4, STK_LEFT_FIXED_LEN), -200000);
        EXPECT_EQ(RecordChar(4, RecInUse), 1);
        EXPECT_EQ(MemberAttachedFlag, 1);
        EXPECT_EQ(StickOutlineX(4, 1), c.x);   // already at its offsets: not moved
        EXPECT_EQ(StickOutlineY(4, 98), 100000);

        // The dominant stick moves; the member is brought back to its offsets.
        VBFRMPRT::STK_TRANSLATE(1, 30000, 20000);
        VBFRMPRT::position_relative_stick(1, 4);
        EXPECT_EQ(StickOutlineX(4, 1), c.relX != 0 ? c.x + 30000 : c.x);
        EXPECT_EQ(StickOutlineY(4, 1), 120000);
    }
}

}   // namespace
