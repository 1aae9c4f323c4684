// Inserting interior members into generated frames of the demo metal group:
// a mullion runs sill to head with its corners on their faces and its butts
// recorded, a horizontal runs between the verticals of its panel, the frame
// is stored as a new version, and points that cannot take a member change
// nothing.
#include "demo_frame_fixture.h"

#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;

class StickInsertion : public enginetest::DemoFrameTest {
protected:
    static constexpr std::int32_t kFw = 20000;   // every demo grid part is 2" wide

    void SetUp() override
    {
        DemoFrameTest::SetUp();
        useDemoGridParts();
        CurrentFrameName = "INS";
        FrameXOffset = FrameYOffset = 0;
        FrameTypeName = "STANDARD";
        MaximumFramingWidth = kFw;
    }
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        DemoFrameTest::TearDown();
    }
    static void generate(std::int32_t panels, std::int32_t rows, std::int32_t style)
    {
        FrameWidth = 1200000;
        FrameHeight = 960000;
        DesignStyle = style;
        vb_gr::generate_frame(panels, rows, 0);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
    }
    static bool live(std::int32_t k) { return StickAttributeTable(k, STK_LEVEL) < 250; }
    // The live stick of the orientation whose box holds the point.
    static std::int32_t stickAt(std::int32_t x, std::int32_t y, std::int32_t orient)
    {
        for (std::int32_t k = 1; k <= StickCount(); ++k)
            if (live(k) && StickAttributeTable(k, STK_ORIENT) == orient && StickOutlineX(k, 98) <= x &&
                x <= StickOutlineX(k, 99) && StickOutlineY(k, 98) <= y && y <= StickOutlineY(k, 99))
                return k;
        return 0;
    }
    static std::int32_t versions()
    {
        std::int32_t n = 0;
        while (vb_gr::GET_FRAME(n, "")) ++n;
        vb_gr::GET_FRAME(-1, "");
        return n;
    }
};

TEST_F(StickInsertion, AMullionRunsSillToHeadWithItsButtsInEveryStyle)
{
    for (std::int32_t style : {1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        generate(1, 1, style);
        const std::int32_t sill = stickAt(600000, 5, OrientHorizontal);
        const std::int32_t head = stickAt(600000, 959995, OrientHorizontal);
        ASSERT_GT(sill, 0);
        ASSERT_GT(head, 0);
        const std::int32_t before = StickCount(), frameLevel = FrameLevel;
        std::int32_t vPart = 0, hPart = 0, stick = 0;
        ASSERT_TRUE(vb_gr::insert_sticks("INS", 400000, 500000, 0, 0, 1, 0, vPart, hPart, 0, stick));
        EXPECT_EQ(stick, before + 1);
        EXPECT_EQ(vPart, 4) << "the frame's interior vertical";
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, "")) << "stored as a new version";
        ASSERT_EQ(StickCount(), stick);
        const std::int32_t sillTop = StickOutlineY(sill, 99), headBottom = StickOutlineY(head, 98);
        const std::int32_t xs[] = {390000, 390000, 410000, 410000};
        const std::int32_t ys[] = {sillTop, headBottom, headBottom, sillTop};
        for (long i = 1; i <= 4; ++i) {
            EXPECT_EQ(StickOutlineX(stick, i), xs[i - 1]) << "point " << i;
            EXPECT_EQ(StickOutlineY(stick, i), ys[i - 1]) << "point " << i;
        }
        EXPECT_EQ(StickAttributeTable(stick, STK_ORIENT), OrientVertical);
        EXPECT_EQ(StickAttributeTable(stick, STK_LEFT_BUTT_1), sill);
        EXPECT_EQ(StickAttributeTable(stick, STK_LEFT_BUTT_2), sill);
        EXPECT_EQ(StickAttributeTable(stick, STK_RIGHT_BUTT_1), head);
        EXPECT_EQ(StickAttributeTable(stick, STK_RIGHT_BUTT_2), head);
        EXPECT_GT(StickAttributeTable(stick, STK_LEVEL), frameLevel);
        EXPECT_EQ(StickAttributeTable(stick, STK_LENGTH), headBottom - sillTop);
        EXPECT_EQ(RecordChar(stick, RecInUse), 1);
        EXPECT_EQ(StickAttributeTable(stick, STK_PANEL), 1);
        vb_grsup::ClearVersions();
    }
}

TEST_F(StickInsertion, AHorizontalRunsBetweenTheVerticalsOfItsPanel)
{
    struct Case {
        const char* label;
        std::int32_t x, leftFace, rightFace;
    };
    // Two panels: the mullion stands in the middle of the daylight width.
    const std::int32_t dw = (1200000 - 1 - 2 * kFw - kFw) / 2;
    const std::int32_t mullionLeft = 1 + kFw + dw;
    const Case cases[] = {
        {"left panel", 300000, 1 + kFw, mullionLeft},
        {"right panel", 900000, mullionLeft + kFw, 1200000 - kFw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        generate(2, 1, 2);
        const std::int32_t left = stickAt(c.leftFace - 5, 480000, OrientVertical);
        const std::int32_t right = stickAt(c.rightFace + 5, 480000, OrientVertical);
        ASSERT_GT(left, 0);
        ASSERT_GT(right, 0);
        std::int32_t vPart = 0, hPart = 0, stick = 0;
        ASSERT_TRUE(vb_gr::insert_sticks("INS", c.x, 480000, 0, 0, 0, 1, vPart, hPart, 0, stick));
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_EQ(StickOutlineX(stick, 1), c.leftFace);
        EXPECT_EQ(StickOutlineX(stick, 4), c.leftFace);
        EXPECT_EQ(StickOutlineX(stick, 2), c.rightFace);
        EXPECT_EQ(StickOutlineX(stick, 3), c.rightFace);
        EXPECT_EQ(StickOutlineY(stick, 1), 490000);
        EXPECT_EQ(StickOutlineY(stick, 3), 470000);
        EXPECT_EQ(StickAttributeTable(stick, STK_LEFT_BUTT_1), left);
        EXPECT_EQ(StickAttributeTable(stick, STK_RIGHT_BUTT_1), right);
        EXPECT_EQ(StickAttributeTable(stick, STK_ORIENT), OrientHorizontal);
        vb_grsup::ClearVersions();
    }
}

TEST_F(StickInsertion, PointsThatCannotTakeAMemberChangeNothing)
{
    struct Case {
        const char* label;
        std::int32_t x, y, verticals, horizontals;
    };
    const Case cases[] = {
        {"outside the frame", 1500000, 500000, 1, 0}, {"inside the sill", 600000, 5000, 1, 0},
        {"inside a jamb", 10000, 500000, 0, 1},       {"no point", 0, 0, 1, 0},
        {"a pattern", 600000, 500000, 1, 1},
    };
    generate(1, 1, 1);
    const std::string records = StickRecordString;
    const std::int32_t stored = versions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::int32_t vPart = 0, hPart = 0, stick = 0;
        EXPECT_FALSE(vb_gr::insert_sticks("INS", c.x, c.y, 0, 0, c.verticals, c.horizontals, vPart, hPart, 0, stick));
        EXPECT_EQ(versions(), stored);
        EXPECT_EQ(StickRecordString, records);
    }
}

TEST_F(StickInsertion, ReinsertingAStickRebuildsTheSameOutline)
{
    generate(3, 2, 2);
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        if (!live(k)) continue;
        SCOPED_TRACE(testing::Message() << "stick " << k);
        std::int32_t before[5][2];
        for (long i = 1; i <= 4; ++i) {
            before[i][0] = StickOutlineX(k, i);
            before[i][1] = StickOutlineY(k, i);
        }
        vb_gr::reinsert_a_stick(k, -1, 5000, -1, "");
        for (long i = 1; i <= 4; ++i) {
            EXPECT_EQ(StickOutlineX(k, i), before[i][0]) << "point " << i;
            EXPECT_EQ(StickOutlineY(k, i), before[i][1]) << "point " << i;
        }
    }
}

}   // namespace
