// Changing the height and width of a generated frame in place: members fixed
// at the old edge follow it, members beyond the new edge are cut back, the
// perimeter follows, the rebuild brings the members against the moved edge
// members and the frame is stored; bad sizes change nothing.
#include "support_frame_fixture.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace frame_state;
using enginetest::SupportFrameTest;

// Style 2, 2 by 2: 1 sill and 2 head run the full width (1..1200001); 3 left
// jamb, 4 mullion, 5 right jamb stand between them; 6 and 7 horizontals.
class FrameResize : public SupportFrameTest {
protected:
    static constexpr std::int32_t kHead = 2, kRightJamb = 5;

    void SetUp() override
    {
        SupportFrameTest::SetUp();
        makeFrame();
    }
    static void makeFrame()
    {
        makeGrid(2, 2, 2);
        CurrentFrameName = "RESIZED";
        VBFACEMM::stick_index_(kHead, STK_FIXED_Y, kTop);
        VBFACEMM::stick_index_(kRightJamb, STK_FIXED_X, x1(kRightJamb));
    }
    // Moves a horizontal so that its top lies at y and frees it.
    static void placeFree(std::int32_t k, std::int32_t y)
    {
        vb_grsup::release_fixed_stick(k, 1);
        VBGEOUTE::MOVE_STICK_BY(k, 0, y - StickOutlineY(k, 99), 1);
    }
    static std::int32_t rightEnd(std::int32_t k) { return StickOutlineX(k, VBFRMPRT::nspts_(k)); }
    static std::int32_t topEnd(std::int32_t k) { return StickOutlineY(k, VBFRMPRT::nspts_(k)); }
};

TEST_F(FrameResize, BadSizesAndShapedFramesChangeNothing)
{
    vb_grsup::TEMP_STORE_FRAME(-1, 0, "");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool refused;
    };
    const Case cases[] = {
        {"height 0", [] { vb_grsup::CHANGE_FRAME_HEIGHT(0); }, true},
        {"negative height", [] { vb_grsup::CHANGE_FRAME_HEIGHT(-800000); }, true},
        {"width 0", [] { vb_grsup::CHANGE_FRAME_WIDTH(0); }, true},
        {"negative width", [] { vb_grsup::CHANGE_FRAME_WIDTH(-1); }, true},
        {"a width within 9 units", [] { vb_grsup::CHANGE_FRAME_WIDTH(1200000 - 9); }, false},
        {"the height of a shaped frame",
         [] {
             FrameShapeCode = 1;
             vb_grsup::CHANGE_FRAME_HEIGHT(800000);
             FrameShapeCode = 0;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Snapshot before = snapshot();
        const std::string index = vb_grsup::FrameTmpIndex();
        if (c.refused) {
            EXPECT_THROW(c.change(), vb::Error);
        } else {
            c.change();
        }
        EXPECT_TRUE(snapshot() == before);
        EXPECT_EQ(vb_grsup::FrameTmpIndex(), index);
        EXPECT_EQ(FrameWidth, 1200000);
        EXPECT_EQ(FrameHeight, 960000);
        EXPECT_EQ(FrameMaxX, kRight);
        EXPECT_EQ(FrameMaxY, kTop);
        EXPECT_EQ(PerimeterY(1), kTop);
    }
}

TEST_F(FrameResize, LoweringTheFrame)
{
    // A stick fixed within 20 units of the top follows it; one fixed 20 below
    // stays where it is and is freed.
    struct Case {
        std::int32_t below;   // how far below the top horizontal 7 is fixed
        std::int32_t fixedY, y;
    };
    const std::int32_t t = kBottom + 800000;
    for (const Case& c : {Case{19, t, t}, Case{20, 0, kTop - 20}}) {
        SCOPED_TRACE(c.below);
        makeFrame();
        placeFree(6, kBottom + 900000);
        VBFACEMM::stick_index_(7, STK_FIXED_Y, kTop - c.below);
        const std::int32_t versions = vb_grsup::TEMP_STORE_FRAME(-1, 0, "");
        const std::int32_t rightOfMullion = StickOutlineX(4, 99);

        vb_grsup::CHANGE_FRAME_HEIGHT(800000);

        // A free horizontal 90" above the bottom moves by 90/80 of the change.
        EXPECT_EQ(StickOutlineY(6, 99), kBottom + 900000 - 180000);
        EXPECT_EQ(a(7, STK_FIXED_Y), c.fixedY);
        EXPECT_EQ(y1(7), c.y);
        EXPECT_EQ(y1(kHead), t);   // fixed at the old top, fixed at the new one
        EXPECT_EQ(a(kHead, STK_FIXED_Y), t);
        // The verticals, cut back to the new top, end on the lowered head
        // (20 000 units deep) and butt into it.
        EXPECT_EQ(StickOutlineY(kHead, 98), t - 20000);
        for (std::int32_t k : {3, 4, 5}) {
            SCOPED_TRACE(k);
            EXPECT_EQ(topEnd(k), t - 20000);
            EXPECT_EQ(StickOutlineY(k, 99), t - 20000);
            EXPECT_EQ(a(k, STK_RIGHT_BUTT_1), kHead);
        }
        EXPECT_EQ(StickOutlineX(4, 99), rightOfMullion);   // cut back, not narrowed
        // The rebuild takes each stick's moved-stick snapshot afresh.
        for (std::int32_t k = 1; k <= 7; ++k) EXPECT_EQ(StickOutlineX(k, 93), StickOutlineX(k, 1)) << k;
        EXPECT_EQ(FrameMaxY, t);
        EXPECT_EQ(FrameHeight, t) << "the outline's top, as every rebuild takes it";
        for (std::int32_t i : {1, 2}) EXPECT_EQ(PerimeterY(i), t) << i;
        for (std::int32_t i : {0, 3}) EXPECT_EQ(PerimeterY(i), kBottom) << i;
        EXPECT_EQ(PerimeterY(99), t);
        EXPECT_EQ(PerimeterY(100), t);
        EXPECT_EQ(StickOutlineY(0, 2), t);
        EXPECT_EQ(StickOutlineY(0, 99), t);
        // The changed frame is stored as its next version.
        std::int32_t version = -1, address = 0, size = 0;
        ASSERT_TRUE(vb_grsup::TEMP_RECALL_FRAME(version, address, size, 0, 0, ""));
        EXPECT_EQ(version, versions + 1);
    }
}

TEST_F(FrameResize, RaisingTheFrameCutsNothing)
{
    std::int32_t tops[8];
    for (std::int32_t k = 1; k <= 7; ++k) tops[k] = StickOutlineY(k, 99);
    const std::int32_t t = kBottom + 1000000;
    vb_grsup::CHANGE_FRAME_HEIGHT(1000000);
    EXPECT_EQ(y1(kHead), t);
    for (std::int32_t k : {1, 6, 7}) EXPECT_EQ(StickOutlineY(k, 99), tops[k]) << k;
    // The verticals reach up to the raised head again.
    for (std::int32_t k : {3, 4, 5}) EXPECT_EQ(StickOutlineY(k, 99), t - 20000) << k;
    for (std::int32_t i : {1, 2}) EXPECT_EQ(PerimeterY(i), t) << i;
    EXPECT_EQ(StickOutlineY(0, 2), t);
    EXPECT_EQ(StickOutlineY(0, 3), t);
    EXPECT_EQ(StickOutlineY(0, 1), kBottom);
    EXPECT_EQ(FrameMaxY, t);
}

TEST_F(FrameResize, NarrowingTheFrame)
{
    // The head and sill, reaching to 1200001, end at the new edge: 19 units
    // past it they are left by the cut and brought back by the rebuild, 20 or
    // far past they are cut.
    for (const std::int32_t width : {1200001 - 19, 1200001 - 20, 1000000}) {
        SCOPED_TRACE(width);
        makeFrame();
        vb_grsup::CHANGE_FRAME_WIDTH(width);
        const std::int32_t r = width;
        EXPECT_EQ(rightEnd(kHead), r);
        EXPECT_EQ(rightEnd(1), r);
        EXPECT_EQ(StickOutlineX(kHead, 99), r);
        // The right jamb, fixed at the old edge, is fixed its width inside the new one.
        EXPECT_EQ(a(kRightJamb, STK_FIXED_X), r - 20000);
        EXPECT_EQ(x1(kRightJamb), r - 20000);
        EXPECT_EQ(FrameMaxX, r);
        EXPECT_EQ(OverallFrameWidth, width);
        for (std::int32_t i : {2, 3}) EXPECT_EQ(PerimeterX(i), r) << i;
        EXPECT_EQ(PerimeterX(99), r);
        EXPECT_EQ(StickOutlineX(0, 99), r);
        EXPECT_EQ(StickOutlineX(0, 1), kLeft);
    }
}

TEST_F(FrameResize, TheRightJambChannelAllowanceKeepsTheEdgeInside)
{
    RightJambChannelAllowance = 3000;
    vb_grsup::CHANGE_FRAME_WIDTH(1000000);
    EXPECT_EQ(FrameMaxX, 997000);
    EXPECT_EQ(rightEnd(kHead), 997000);
    EXPECT_EQ(x1(kRightJamb), 977000);
    EXPECT_EQ(OverallFrameWidth, 1000000);
}

}   // namespace
