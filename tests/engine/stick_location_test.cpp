// Where the end of a stick that is to meet another stick may be placed.
#include "support_frame_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace frame_state;

// Style 2, 2 by 2: sill 1, head 2 (bottom 940001), left jamb 3, mullion 4
// (590001..610001), right jamb 5 (1180001..1200001); horizontals 6 (panel 1)
// and 7 at mid-height (470001..490001).
class StickLocation : public enginetest::SupportFrameTest {
protected:
    void SetUp() override
    {
        SupportFrameTest::SetUp();
        makeGrid(2, 2, 2);
        FrameLevel = 1;
    }
    // The long side of the mullion whose face is its left one (x 590001).
    static std::int32_t mullionLeftSide() { return std::abs(StickOutlineX(4, 1)) == 590001 ? 1 : 2; }
};

TEST_F(StickLocation, AnEndIsKeptOffTheFrameEdgeAndOutOfOtherMembers)
{
    struct Case {
        const char* what;
        std::int32_t x, y, closeTo, stick;
        double vx, vy;
        std::int32_t flag, ox, oy;
    };
    // Stick 20 has no outline: it counts as not built, so the point is never
    // moved for it.
    const Case cases[] = {
        {"outside the frame within 30 units of its edge", 1200020, 300000, 0, 4, -1, 0, 0, 1200020, 300000},
        {"beside the corner, met only by the ray across", 10, 960025, 0, 4, 0, 1, 0, 10, 960025},
        {"further out, for a stick not yet built", 1200500, 300000, 0, 20, -1, 0, 1, 1200500, 300000},
        {"inside a member, for a stick not yet built", 300000, 480001, 6, 20, 0, -1, 1, 300000, 480001},
        {"a free point, for a stick not yet built", 300000, 700000, 6, 20, 0, -1, 1, 300000, 700000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::int32_t x = c.x, y = c.y, flag = -7;
        vb_grsup::check_on_location(x, y, 0, 0, c.closeTo, c.stick, STK_NR, 1, c.vx, c.vy, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(x, c.ox);
        EXPECT_EQ(y, c.oy);
    }
}

TEST_F(StickLocation, TheEndLandsOnTheChosenSideAcrossFromTheStickItMeets)
{
    const std::int32_t left = mullionLeftSide();
    // From above horizontal 6, looking down onto it: the ray meets its top
    // face (490001); the end goes 50000 units (an inch plus twice the framing
    // width) above it, on the mullion's left face.
    std::int32_t x = 300000, y = 700000, flag = 0;
    vb_grsup::check_on_location(x, y, 0, 0, 6, 4, STK_NR, left, 0, -1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x, 590001);
    EXPECT_EQ(y, 540001);

    // Close to the member the step is half the distance, never below 1000.
    x = 300000, y = 500001, flag = 0;
    vb_grsup::check_on_location(x, y, 0, 0, 6, 4, STK_NR, left, 0, -1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x, 590001);
    EXPECT_EQ(y, 495001);

    // Asked for the far side, the point is mapped onto the stick again.
    x = 300000, y = 700000, flag = 0;
    vb_grsup::check_on_location(x, y, 0, 0, 6, 4, STK_NR, 3 - left, 0, -1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x, 610001);
    EXPECT_EQ(y, 540001);

    // A ray that meets nothing leaves the point where it was.
    x = 300000, y = 700000, flag = 0;
    vb_grsup::check_on_location(x, y, 0, 0, 6, 4, STK_NR, left, 0, 1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x, 300000);
    EXPECT_EQ(y, 700000);
}

TEST_F(StickLocation, APointInsideAnotherMemberIsWalkedOutAlongTheStick)
{
    const std::int32_t left = mullionLeftSide();
    // Inside horizontal 6 next to the mullion: backed off and walked along
    // the mullion out of the member, then placed across from the sill.
    std::int32_t x = 580001, y = 480001, flag = 0;
    vb_grsup::check_on_location(x, y, 0, 0, 1, 4, STK_NR, left, 0, -1, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x, 590001);
    EXPECT_EQ(y, 70001);
}

}   // namespace
