// Moving members and setting daylight widths in generated frames of the demo
// metal group: the moved member is fixed at its new place and the members
// butting into it follow; moves out of range and widths that do not fit
// show their messages and leave the frame byte for byte as it was.
#include "demo_frame_fixture.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace frame_state;

class StickMove : public enginetest::DemoFrameTest {
protected:
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        ui::setBackend(m_ui);
        useDemoGridParts();
        CurrentFrameName = "MOVE";
        FrameXOffset = FrameYOffset = 0;
        FrameTypeName = "STANDARD";
        MaximumFramingWidth = 20000;
    }
    void TearDown() override
    {
        ui::setBackend(nullptr);
        vb_grsup::ClearVersions();
        DemoFrameTest::TearDown();
    }
    static void generate(std::int32_t panels, std::int32_t rows, std::int32_t style)
    {
        vb_grsup::ClearVersions();
        FrameWidth = 1200000;
        FrameHeight = 960000;
        DesignStyle = style;
        vb_gr::generate_frame(panels, rows, 0);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
    }
    static std::int32_t versions()
    {
        std::int32_t n = 0;
        while (vb_gr::GET_FRAME(n, "")) ++n;
        vb_gr::GET_FRAME(-1, "");
        return n;
    }
    static bool live(std::int32_t k) { return StickAttributeTable(k, STK_LEVEL) < 250; }
    static std::vector<std::int32_t> ofFunction(VBGEOUT1::NamedFunction f)
    {
        std::vector<std::int32_t> v;
        for (std::int32_t k = 1; k <= StickCount(); ++k)
            if (live(k) && VBFRMPRT::FUNCTION_OF_STICK_(k) == VBGEOUT1::FunctionCode(f)) v.push_back(k);
        return v;
    }
    std::shared_ptr<ui::ScriptedBackend> m_ui = std::make_shared<ui::ScriptedBackend>();
};

TEST_F(StickMove, AMovedMullionIsFixedAndItsHorizontalsFollow)
{
    for (std::int32_t style : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        generate(2, 2, style);
        m_ui->shownMessages.clear();
        const std::int32_t mullion = ofFunction(VBGEOUT1::INTERIOR_VERTICAL).at(0);
        std::int32_t stick = 0, toX = 500000, toY = -1;
        const std::int32_t stored = versions();
        vb_gr::move_a_stick(StickOutlineX(mullion, 1) + 5, 480000, stick, 0, 0, toX, toY, -1, "MOVE");
        EXPECT_EQ(stick, mullion);
        EXPECT_EQ(versions(), stored + 1);
        EXPECT_TRUE(m_ui->shownMessages.empty());
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        EXPECT_EQ(StickOutlineX(mullion, 1), 490000);
        EXPECT_EQ(StickOutlineX(mullion, 3), 510000);
        EXPECT_EQ(StickAttributeTable(mullion, STK_FIXED_X), 490000);
        for (std::int32_t h : ofFunction(VBGEOUT1::INTERIOR_HORIZONTAL)) {
            SCOPED_TRACE(testing::Message() << "horizontal " << h);
            const bool leftPanel = StickOutlineX(h, 98) < 490000;
            if (leftPanel) {
                EXPECT_EQ(StickOutlineX(h, 2), 490000);
                EXPECT_EQ(StickAttributeTable(h, STK_RIGHT_BUTT_1), mullion);
            } else {
                EXPECT_EQ(StickOutlineX(h, 1), 510000);
                EXPECT_EQ(StickAttributeTable(h, STK_LEFT_BUTT_1), mullion);
            }
        }
    }
}

TEST_F(StickMove, MovesOutOfRangeLeaveTheFrameAsItWas)
{
    struct Case {
        const char* label;
        std::int32_t toX;
    };
    generate(2, 1, 2);
    const std::int32_t mullion = ofFunction(VBGEOUT1::INTERIOR_VERTICAL).at(0);
    const std::int32_t centre = (StickOutlineX(mullion, 98) + StickOutlineX(mullion, 99)) / 2;
    const Case cases[] = {
        {"20 units", centre + 20},
        {"beyond the right jamb", 1250000},
        {"onto the left edge", 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_ui->shownMessages.clear();
        const std::string before = vb_grsup::FrameRecordBytes();
        const std::int32_t stored = versions();
        std::int32_t stick = mullion, toX = c.toX, toY = -1;
        vb_gr::move_a_stick(-1, -1, stick, 0, 0, toX, toY, -1, "MOVE");
        EXPECT_EQ(m_ui->shownMessages, std::vector<std::string>{"OUT OF RANGE"});
        EXPECT_EQ(versions(), stored);
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), before);
    }
}

TEST_F(StickMove, APanelTakesItsDaylightWidthFromItsNeighbour)
{
    struct Case {
        const char* label;
        std::int32_t panel, width;
    };
    const Case cases[] = {
        {"first panel wider", 1, 450000},
        {"first panel narrower", 1, 300000},
        {"middle panel", 2, 400000},
        {"last panel from the left", 3, 420000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        generate(3, 1, 2);
        m_ui->shownMessages.clear();
        std::int32_t panel = c.panel, row = 1, err = 0;
        vb_gr::set_dlo("MOVE", -1, -1, panel, row, c.width, -1, err, 0);
        EXPECT_EQ(err, 0);
        EXPECT_EQ(panel, c.panel);
        EXPECT_TRUE(m_ui->shownMessages.empty());
        EXPECT_EQ(PanelDloWidths(c.panel), c.width);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        const std::vector<std::int32_t> verticals = [] {
            std::vector<std::int32_t> v;
            for (std::int32_t k = 1; k <= StickCount(); ++k)
                if (live(k) && StickAttributeTable(k, STK_ORIENT) == OrientVertical) v.push_back(k);
            std::sort(v.begin(), v.end(),
                      [](std::int32_t a, std::int32_t b) { return StickOutlineX(a, 98) < StickOutlineX(b, 98); });
            return v;
        }();
        ASSERT_EQ(verticals.size(), 4u);
        const std::int32_t l = verticals[static_cast<std::size_t>(c.panel - 1)];
        const std::int32_t r = verticals[static_cast<std::size_t>(c.panel)];
        EXPECT_EQ(StickOutlineX(r, 98) - StickOutlineX(l, 99), c.width);
        const std::int32_t relative = c.panel < 3 ? r : l;
        EXPECT_EQ(StickAttributeTable(relative, STK_CONTROL), c.panel < 3 ? l : r);
        EXPECT_EQ(std::abs(StickAttributeTable(relative, STK_REL_X)), c.width + 20000);
    }
}

TEST_F(StickMove, ARelativeMullionFollowsItsControlAtTheOffset)
{
    struct Case {
        const char* label;
        std::int32_t offset;
        bool moved;
    };
    const Case cases[] = {
        {"300000 to the right", 300000, true},
        {"closer to it", 250000, true},
        {"beyond the frame", 1300000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        generate(3, 2, 2);
        const std::vector<std::int32_t> mullions = ofFunction(VBGEOUT1::INTERIOR_VERTICAL);
        ASSERT_EQ(mullions.size(), 2u);
        const std::int32_t d = mullions[0], r = mullions[1];
        const std::int32_t x0 = StickOutlineX(r, 1), stored = versions();
        vb_gr::set_relative_stick_location(d, r, c.offset, 0, "MOVE", 1);
        ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        if (!c.moved) {
            EXPECT_EQ(StickOutlineX(r, 1), x0);
            EXPECT_EQ(StickAttributeTable(r, STK_CONTROL), 0);
            continue;
        }
        EXPECT_EQ(versions(), stored + 2) << "the rebuild's version and the stored one";
        EXPECT_EQ(StickOutlineX(r, 1), StickOutlineX(d, 1) + c.offset);
        EXPECT_EQ(StickAttributeTable(r, STK_CONTROL), d);
        EXPECT_EQ(StickAttributeTable(r, STK_REL_X), c.offset);
        EXPECT_EQ(StickAttributeTable(r, STK_REL_Y), 0) << "no relation in y";
        for (std::int32_t h : ofFunction(VBGEOUT1::INTERIOR_HORIZONTAL)) {
            if (StickAttributeTable(h, STK_RIGHT_BUTT_1) == r) {
                EXPECT_EQ(StickOutlineX(h, 2), StickOutlineX(r, 1)) << "horizontal " << h;
            }
            if (StickAttributeTable(h, STK_LEFT_BUTT_1) == r) {
                EXPECT_EQ(StickOutlineX(h, 1), StickOutlineX(r, 3)) << "horizontal " << h;
            }
        }
    }
    const std::string before = vb_grsup::FrameRecordBytes();
    vb_gr::set_relative_stick_location(0, 3, 1000, 0, "", 1);
    vb_gr::set_relative_stick_location(3, 0, 1000, 0, "", 1);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), before) << "stick 0 neither leads nor follows";
}

TEST_F(StickMove, AWidthThatDoesNotFitIsRefusedAndTheFrameRestored)
{
    struct Case {
        const char* label;
        std::int32_t width, noRecall;
        std::vector<std::string> messages;
    };
    const std::string msg = "WILL NOT FIT HORIZONTALLY. PLEASE RESET DIMENSIONS TO MAKE ROOM";
    const Case cases[] = {
        {"wider than the frame", 1150000, 0, {msg}},
        {"wider than its neighbour", 800000, 0, {msg}},
        {"no message without recall", 800000, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        generate(3, 1, 2);
        m_ui->shownMessages.clear();
        const std::string before = vb_grsup::FrameRecordBytes();
        std::int32_t panel = 1, row = 1, err = 0;
        vb_gr::set_dlo(c.noRecall ? "" : "MOVE", -1, -1, panel, row, c.width, -1, err, c.noRecall);
        EXPECT_EQ(err, 1);
        EXPECT_EQ(panel, -1);
        EXPECT_EQ(m_ui->shownMessages, c.messages);
        if (c.noRecall == 0) {
            ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
        }
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), before) << "the frame as it was before the call";
    }
}

}   // namespace
