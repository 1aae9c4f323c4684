// Generating a new frame on the demo metal group: rectangular frames of 1-10
// panels by 1-4 rows in each design style the grid builds, with their outline,
// members that neither overlap nor leave the frame, their openings, the
// stored first version, and the refusals.
#include "demo_frame_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace frame_state;

class FrameGeneration : public enginetest::DemoFrameTest {
protected:
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        useDemoGridParts();
        CurrentFrameName = "GEN";
        FrameWidth = 1200000;
        FrameHeight = 960000;
        FrameXOffset = FrameYOffset = 0;
        FrameTypeName = "STANDARD";
        MaximumFramingWidth = 20000;
    }
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        DemoFrameTest::TearDown();
    }

    struct Box {
        std::int64_t x0, x1, y0, y1;
    };
    static Box box(std::int32_t k)
    {
        return {StickOutlineX(k, 98), StickOutlineX(k, 99), StickOutlineY(k, 98), StickOutlineY(k, 99)};
    }
    static bool live(std::int32_t k) { return StickAttributeTable(k, STK_LEVEL) < 250; }
};

TEST_F(FrameGeneration, GridFramesInEveryStyleFillTheirOutlineWithoutOverlaps)
{
    struct Case {
        std::int32_t panels, rows, style;
    };
    std::vector<Case> cases;
    for (std::int32_t style : {1, 2, 3, 5})
        for (std::int32_t panels : {1, 2, 10})
            for (std::int32_t rows : {1, 4}) cases.push_back({panels, rows, style});
    cases.push_back({3, 2, 1});
    cases.push_back({7, 3, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panels << "x" << c.rows << " style " << c.style);
        FrameWidth = 1200000;
        FrameHeight = 960000;
        DesignStyle = c.style;
        FramePanels = 77;
        FrameRows = 66;
        vb_gr::generate_frame(c.panels, c.rows, 0);
        EXPECT_EQ(FramePanels, 77);
        EXPECT_EQ(FrameRows, 66);

        // The outline runs from (1, 1) to the frame's right and top.
        EXPECT_EQ(StickOutlineX(0, 1), 1);
        EXPECT_EQ(StickOutlineY(0, 1), 1);
        EXPECT_EQ(StickOutlineX(0, 3), 1200000);
        EXPECT_EQ(StickOutlineY(0, 2), 960000);
        EXPECT_EQ(StickOutlineX(0, 100), 4);

        int verticals = 0;
        const std::int32_t n = StickCount();
        for (std::int32_t k = 1; k <= n; ++k) {
            if (!live(k)) continue;
            const Box a = box(k);
            EXPECT_GE(a.x0, 1) << "stick " << k;
            EXPECT_LE(a.x1, 1200000) << "stick " << k;
            EXPECT_GE(a.y0, 1) << "stick " << k;
            EXPECT_LE(a.y1, 960000) << "stick " << k;
            EXPECT_GT(a.x1 - a.x0, 0) << "stick " << k;
            EXPECT_GT(a.y1 - a.y0, 0) << "stick " << k;
            if (StickAttributeTable(k, STK_ORIENT) == OrientVertical) ++verticals;
            for (std::int32_t j = k + 1; j <= n; ++j) {
                if (!live(j)) continue;
                const Box b = box(j);
                const bool overlap =
                    std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && std::min(a.y1, b.y1) > std::max(a.y0, b.y0);
                EXPECT_FALSE(overlap) << "sticks " << k << " and " << j;
            }
        }
        EXPECT_EQ(verticals, c.panels + 1);
        EXPECT_EQ(GlazedOpeningCount, c.panels * c.rows);

        // The stored version carries the generated counts.
        FramePanels = FrameRows = 0;
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_EQ(FramePanels, c.panels);
        EXPECT_EQ(FrameRows, c.rows);
        EXPECT_EQ(FrameWidth, 1200000);
        EXPECT_EQ(FrameTypeName, "STANDARD");
    }
}

TEST_F(FrameGeneration, TheInnerPerimeterAndSnapshotsFollowTheMembers)
{
    DesignStyle = 2;
    vb_gr::generate_frame(2, 2, 0);
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        EXPECT_EQ(StickOutlineX(k, 93), StickOutlineX(k, 1)) << "stick " << k;
        EXPECT_EQ(StickOutlineX(k, 94), StickOutlineY(k, 1)) << "stick " << k;
    }
    EXPECT_LE(InnerPerimeterX(0), InnerPerimeterX(2));
    EXPECT_LE(InnerPerimeterY(0), InnerPerimeterY(1));
}

TEST_F(FrameGeneration, AFrameTooSmallForItsPanelsGetsOne)
{
    struct Case {
        const char* label;
        std::int32_t width, height, panels, rows, storedPanels, storedRows;
    };
    const Case cases[] = {
        {"narrow", 50000, 960000, 3, 2, 1, 2},
        {"low", 1200000, 30000, 3, 2, 3, 1},
    };
    DesignStyle = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FrameWidth = c.width;
        FrameHeight = c.height;
        FramePanels = 9;
        vb_gr::generate_frame(c.panels, c.rows, 0);
        EXPECT_EQ(FramePanels, 9);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_EQ(FramePanels, c.storedPanels);
        EXPECT_EQ(FrameRows, c.storedRows);
    }
}

// Channel parts 1.5" wide with a 0.5" pocket: each allowance is 1".
TEST_F(FrameGeneration, ChannelAllowancesNarrowTheOutlineExceptForWindows)
{
    using namespace VBGEOUT1;
    ChannelPartTable.clear();
    for (NamedFunction f : {SILL_CHANNEL, HEAD_CHANNEL, LEFT_JAMB_CHANNEL, RIGHT_JAMB_CHANNEL}) {
        const std::int32_t c = FunctionCode(f);
        ChannelPartTable += VBFRMPRT::packedCode(c) + '\0' + '\xfb' + VBFRMPRT::packedCode(c) + '\0' + '\xfc' +
                            VBFRMPRT::packedO4(0) + '\xfd' + '\xfa' + "0" + '\xfa' + "15000" + '\xfa' +
                            std::string(
                                "0\xfa"
                                "0\xfa"
                                "0\xfa"
                                "0\xfa"
                                "0\xfa") +
                            "5000" + '\xfa' + '\xff';
    }
    struct Case {
        const char* type;
        std::int32_t allowance, left, bottom, right;
    };
    const Case cases[] = {
        {"STANDARD", 10000, 10000, 10000, 1190000},
        {"WINDOW", 0, 1, 1, 1200000},
        {"UTILITY FRAME", 0, 1, 1, 1200000},
    };
    DesignStyle = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FrameTypeName = c.type;
        FrameWidth = 1200000;
        FrameHeight = 960000;
        vb_gr::generate_frame(1, 1, 0);
        for (std::int32_t a :
             {SillChannelAllowance, HeadChannelAllowance, LeftJambChannelAllowance, RightJambChannelAllowance})
            EXPECT_EQ(a, c.allowance);
        EXPECT_EQ(StickOutlineX(0, 1), c.left);
        EXPECT_EQ(StickOutlineY(0, 1), c.bottom);
        EXPECT_EQ(StickOutlineX(0, 3), c.right);
        EXPECT_EQ(FrameMaxX, c.right);
    }
}

TEST_F(FrameGeneration, AnOffsetFrameStartsAtItsOffsets)
{
    DesignStyle = 1;
    FrameXOffset = 250000;
    FrameYOffset = 40000;
    vb_gr::generate_frame(2, 1, 0);
    EXPECT_EQ(StickOutlineX(0, 1), 250000);
    EXPECT_EQ(StickOutlineY(0, 1), 40000);
    EXPECT_EQ(StickOutlineX(0, 3), 250000 + 1200000);
    EXPECT_EQ(StickOutlineY(0, 2), 40000 + 960000);
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        if (live(k)) {
            EXPECT_GE(StickOutlineX(k, 98), 250000) << "stick " << k;
        }
    }
}

TEST_F(FrameGeneration, ShapesAndStylesWithoutAGeneratorAreRefusedUntouched)
{
    struct Case {
        const char* label;
        std::int32_t panels, rows, shape, style;
    };
    const Case cases[] = {
        {"style 4", 2, 2, 0, 4},  {"style 6", 2, 2, 0, 6}, {"shaped", 2, 2, 1, 1},
        {"no panel", 0, 2, 0, 1}, {"no row", 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StickRecordString = "before";
        DesignStyle = c.style;
        FramePanels = 5;
        EXPECT_EQ(testsupport::errorOf([&] { vb_gr::generate_frame(c.panels, c.rows, c.shape); }), vb::ErrInvalidCall);
        EXPECT_EQ(StickRecordString, "before");
        EXPECT_EQ(FramePanels, 5);
        EXPECT_FALSE(vb_gr::GET_FRAME(-1, "")) << "nothing stored";
    }
}

}   // namespace
