// Members attached beside, below or above a stick of a grid frame, and the
// single-stick insertions that stretch them between their neighbours.
#include "support_frame_fixture.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using namespace frame_state;

// Style 2, 2 by 2: sill 1 (top 20001), head 2 (bottom 940001), left jamb 3
// (right face 20001), mullion 4 (590001..610001), right jamb 5 (left face
// 1180001); horizontals 6 (panel 1) and 7 (panel 2) at 470001..490001.  All
// members are 20000 wide.
class StickAttach : public enginetest::SupportFrameTest {
protected:
    void SetUp() override
    {
        SupportFrameTest::SetUp();
        makeGrid(2, 2, 2);
        FrameLevel = 1;
    }
    static std::int32_t minX(std::int32_t k) { return StickOutlineX(k, 98); }
    static std::int32_t maxX(std::int32_t k) { return StickOutlineX(k, 99); }
    static std::int32_t minY(std::int32_t k) { return StickOutlineY(k, 98); }
    static std::int32_t maxY(std::int32_t k) { return StickOutlineY(k, 99); }
};

TEST_F(StickAttach, AMemberHangsBesideTheStickAtTheGapAndFillsItsOpening)
{
    const std::int32_t fnV = VBFRMPRT::FUNCTION_OF_STICK_(4), fnH = VBFRMPRT::FUNCTION_OF_STICK_(6);
    ASSERT_EQ(VBFRMPRT::PART_NO_(fnV, 0), StickOutlineX(4, 0));
    struct Case {
        const char* what;
        std::function<void(std::int32_t)> attach;
        bool vertical;
        std::int32_t control, relX, relY, panel, row;
        std::int32_t x0, x1, y0, y1;   // extents after insertion
    };
    const Case cases[] = {
        {"left of the mullion: the member's right face 250 left of it",
         [&](std::int32_t s) { vb_grsup::ATTACH_TO_LEFT_SIDE_OF_STICK(s, fnV, 4, 700000, 250, 0, 0, 0); }, true, 4,
         -20250, 0, 1, 2, 569751, 589751, 490001, 940001},
        {"right of the mullion: the member's left face 250 beyond its right face",
         [&](std::int32_t s) { vb_grsup::ATTACH_TO_RIGHT_SIDE_OF_STICK(s, fnV, 4, 700000, 250, 0, 0, 0); }, true, 4,
         20250, 0, 2, 2, 610251, 630251, 490001, 940001},
        {"below the horizontal: its top face 250 below the bottom face",
         [&](std::int32_t s) { vb_grsup::ATTACH_TO_BOTTOM_SIDE_OF_STICK(s, fnH, 6, 300000, 250, 0, 0, 0); }, false, 6,
         0, -20250, 1, 1, 20001, 590001, 449751, 469751},
        {"above the horizontal: its bottom face 250 above the top face",
         [&](std::int32_t s) { vb_grsup::ATTACH_TO_TOP_SIDE_OF_STICK(s, fnH, 6, 300000, 250, 0, 0, 0); }, false, 6, 0,
         20250, 1, 2, 20001, 590001, 490251, 510251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeGrid(2, 2, 2);
        const std::int32_t s = StickCount() + 1;
        CurrentStickLevel = 9;
        MemberAttachedFlag = 0;
        c.attach(s);
        EXPECT_EQ(CurrentStickLevel, 9);
        EXPECT_EQ(MemberAttachedFlag, 1);
        EXPECT_EQ(StickCount(), s);
        EXPECT_EQ(RecordChar(s, RecInUse), 1);
        EXPECT_EQ(a(s, STK_ORIENT), c.vertical ? OrientVertical : OrientHorizontal);
        EXPECT_EQ(a(s, STK_CONTROL), c.control);
        EXPECT_EQ(a(s, STK_REL_X), c.relX);
        EXPECT_EQ(a(s, STK_REL_Y), c.relY);
        EXPECT_EQ(a(s, STK_PANEL), c.panel);
        EXPECT_EQ(a(s, STK_ROW), c.row);
        EXPECT_EQ(a(s, STK_LEVEL), a(c.control, STK_LEVEL));
        EXPECT_EQ(StickOutlineX(s, 0), StickOutlineX(c.control, 0));
        EXPECT_EQ(minX(s), c.x0);
        EXPECT_EQ(maxX(s), c.x1);
        EXPECT_EQ(minY(s), c.y0);
        EXPECT_EQ(maxY(s), c.y1);
    }
}

TEST_F(StickAttach, TheMemberIsNeverBelowTheStickItHangsOn)
{
    const std::int32_t fnV = VBFRMPRT::FUNCTION_OF_STICK_(4);
    const std::int32_t dominantLevel = a(4, STK_LEVEL);
    struct Case {
        std::int32_t asked, want;
    };
    const Case cases[] = {{0, dominantLevel}, {-5, 5}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        makeGrid(2, 2, 2);
        const std::int32_t s = StickCount() + 1;
        vb_grsup::ATTACH_TO_LEFT_SIDE_OF_STICK(s, fnV, 4, 700000, 250, c.asked, 0, 0);
        EXPECT_EQ(a(s, STK_LEVEL), c.want);
    }
}

TEST_F(StickAttach, TheFrameEdgesOfARectangularFrameAreItsStoredTopAndBottom)
{
    for (const std::int32_t x : {-5000, 300000, 5000000}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(VBSHPSUP::TOP_OF_FRAME_(x), kTop);
        EXPECT_EQ(VBSHPSUP::BOTTOM_OF_FRAME_(x), kBottom);
    }
}

TEST_F(StickAttach, AVerticalInsertedCloseToTheFrameEdgeStartsAtMidHeight)
{
    // One row: nothing at mid-height (480001) between sill and head.
    makeGrid(2, 1, 2);
    const std::int32_t fnV = VBFRMPRT::FUNCTION_OF_STICK_(4);
    struct Case {
        std::int32_t y;
    };
    const Case cases[] = {{kBottom + 9999}, {kTop - 9999}, {-1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        makeGrid(2, 1, 2);
        const std::int32_t s = StickCount() + 1;
        VBFACEMM::ensure_stick_room(s);
        StickOutlineX(s, 0) = StickOutlineX(4, 0);
        vb_gr::INSERT_VERTICAL_STICK(s, 300000, c.y, 0, c.y, fnV, 0);
        EXPECT_EQ(StickCount(), s);
        EXPECT_EQ(minX(s), 300000);
        EXPECT_EQ(minY(s), 20001);
        EXPECT_EQ(maxY(s), 940001);
    }
}

TEST_F(StickAttach, AHorizontalIsInsertedAtItsFixedHeight)
{
    const std::int32_t fnH = VBFRMPRT::FUNCTION_OF_STICK_(6);
    VBFACEMM::stick_index_(6, STK_FIXED_Y, 300000);
    vb_gr::INSERT_HORIZONTAL_STICK(6, 0, 480001, 0, -1, fnH, 0, 0, 1);
    EXPECT_EQ(maxY(6), 300000);
    EXPECT_EQ(minY(6), 280000);
    EXPECT_EQ(minX(6), 20001);
    EXPECT_EQ(maxX(6), 590001);
}

}   // namespace
