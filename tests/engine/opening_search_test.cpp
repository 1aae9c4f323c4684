// The clear width and height of an opening of a generated frame, and the
// members met above and below a stick.
#include "support_frame_fixture.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace frame_state;
using vb_grsup::StickAbove;
using vb_grsup::StickBelow;

// Style 2, 2 by 2: sill 1 (top 20001), head 2 (bottom 940001), left jamb 3
// (right side 20001), mullion 4 (590001..610001), right jamb 5; horizontals 6
// and 7 at mid-height (470001..490001).
class OpeningSearch : public enginetest::SupportFrameTest {
protected:
    void SetUp() override
    {
        SupportFrameTest::SetUp();
        makeGrid(2, 2, 2);
        FrameLevel = 1;
    }
};

TEST_F(OpeningSearch, ClearWidthAndHeightAtAPoint)
{
    struct Case {
        const char* what;
        std::int32_t x, y;
        std::int32_t width, height;
        std::int32_t above, below;
    };
    const Case cases[] = {
        {"lower opening of panel 1", 300000, 300000, 590001 - 20001, 470001 - 20001, 6, 1},
        {"upper opening of panel 2", 900000, 700000, 1180001 - 610001, 940001 - 490001, 2, 7},
        {"above the frame nothing is met", 300000, 990000, -1, 0, -1, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StickBelow = -99;
        EXPECT_EQ(vb_grsup::ROW_HEIGHT(c.x, c.y), c.height);
        EXPECT_EQ(StickAbove, c.above);
        EXPECT_EQ(StickBelow, c.below);
        if (c.width >= 0) {
            EXPECT_EQ(vb_grsup::PANEL_WIDTH(c.x, c.y), c.width);
        }
    }
    // A level other than -1 searches at the frame's maximum stick level:
    // members above it are looked through.
    for (const auto& [maxLevel, height] : {std::pair{1, 470001 - 20001}, std::pair{0, 940001 - 20001}}) {
        MaxStickLevel = maxLevel;
        EXPECT_EQ(vb_grsup::ROW_HEIGHT(300000, 300000, 0, 0, 5), height) << maxLevel;
    }
}

TEST_F(OpeningSearch, ClearHeightOfARowAndPanel)
{
    struct Case {
        const char* what;
        std::int32_t x, y, row, panel;
        std::int32_t height, above, below;
    };
    const Case cases[] = {
        // The point moves to the middle of the opening and the row's
        // horizontal is taken as the member above, wherever the point was.
        {"row 1 of panel 1 from a point above it", 300000, 700000, 1, 1, 470001 - 20001, 6, 1},
        {"row 1 of panel 2 from a point in panel 1", 300000, 700000, 1, 2, 470001 - 20001, 7, 1},
        {"the top row of panel 1: no horizontal of that row, the search finds the head", 900000, 300000, 2, 1,
         940001 - 490001, 2, 6},
        // A row without a panel: the panel at x.
        {"row 1 at a point of panel 1", 300000, 700000, 1, 0, 470001 - 20001, 6, 1},
        {"row 1 at a point of panel 2", 900000, 700000, 1, 0, 470001 - 20001, 7, 1},
        {"no row: the members around the point", 300000, 700000, 0, 0, 940001 - 490001, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vb_grsup::ROW_HEIGHT(c.x, c.y, c.row, c.panel), c.height);
        EXPECT_EQ(StickAbove, c.above);
        EXPECT_EQ(StickBelow, c.below);
    }
}

TEST_F(OpeningSearch, TheMiddleOfAnOpening)
{
    struct Case {
        std::int32_t row, panel, x, y;
    };
    const Case cases[] = {
        {1, 1, (20001 + 590001) / 2, (20001 + 470001) / 2},
        {2, 2, (610001 + 1180001) / 2, (490001 + 940001) / 2},
        {0, 0, (20001 + 590001) / 2, (20001 + 470001) / 2},   // below 1 counts as 1
        {1, 3, 0, 0},                                         // no such panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.panel);
        std::int32_t x = -1, y = -1;
        VBFRMUTL::FIND_MIDDLE_OF_ROW(c.row, c.panel, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(OpeningSearch, TheMemberOfAPanelMetFromItsOwnMembers)
{
    using vb_grsup::detail::FIND_PANEL_STICK_FROM_HORIZONTALS;
    using vb_grsup::detail::FIND_PANEL_STICK_FROM_VERTICALS;
    CurrentStickLevel = 1;
    struct Case {
        const char* what;
        bool fromVerticals;
        std::int32_t panel, row, at;   // at: y from the horizontals, x from the verticals
        double vx, vy;
        std::int32_t stick, met;
    };
    // Panel 1 holds the sill, the head and horizontal 6; panel 2 horizontal
    // 7 alone.  The verticals' rays start at their middle height (480001).
    const Case cases[] = {
        {"right from horizontal 7: the right jamb of panel 2", false, 2, 0, 300000, 1, 0, 7, 5},
        {"left from horizontal 7 meets the mullion of panel 1: as it came in", false, 2, 0, 300000, -1, 0, 7, 7},
        {"up from horizontal 7's middle: 7 itself", false, 2, 0, 300000, 0, 1, 0, 7},
        {"up, for 7: left out, the head of panel 1 met: as it came in", false, 2, 0, 300000, 0, 1, 7, 7},
        {"a panel without horizontals: as it came in", false, 3, 0, 300000, 1, 0, 9, 9},
        {"up from the mullion of panel 1: the head of row 2", true, 1, 2, 300000, 0, 1, 0, 2},
        {"up, asking for row 1: the head is of row 2, as it came in", true, 1, 1, 300000, 0, 1, 8, 8},
        {"down: the sill, of row 0, counts for any row", true, 1, 2, 300000, 0, -1, 0, 1},
        {"a panel without verticals: as it came in", true, 5, 1, 300000, 0, 1, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::int32_t stick = c.stick;
        if (c.fromVerticals)
            FIND_PANEL_STICK_FROM_VERTICALS(c.panel, c.row, c.at, 0, c.vx, c.vy, stick);
        else
            FIND_PANEL_STICK_FROM_HORIZONTALS(c.panel, 0, c.at, c.vx, c.vy, stick);
        EXPECT_EQ(stick, c.met);
    }
}

TEST_F(OpeningSearch, APanelsFixedWidthOrItsVerticals)
{
    FixedPanelWidths.ReDim(0, 10);
    FixedPanelWidths(2) = 150000;
    EXPECT_EQ(vb_grsup::PANEL_WIDTH(300000, 300000, 2), 150000);
    // Panel 1: from the right side of the first vertical of panel 0 to the
    // left side of the first vertical of panel 1.
    const std::int32_t left = StickAttributeTable(3, STK_PANEL), right = StickAttributeTable(4, STK_PANEL);
    ASSERT_EQ(right, left + 1);
    EXPECT_EQ(vb_grsup::PANEL_WIDTH(300000, 300000, right), 590001 - 20001);
}

TEST_F(OpeningSearch, MembersAboveAndBelowAStick)
{
    EXPECT_EQ(vb_grsup::top_(4), 960001);
    EXPECT_EQ(StickAbove, 2);
    EXPECT_EQ(vb_grsup::bottom_(4), 1);
    EXPECT_EQ(StickBelow, 1);
    for (std::int32_t k = 1; k <= 7; ++k) VBFACEMM::stick_index_(k, STK_LEVEL, 240);
    EXPECT_EQ(vb_grsup::top_(4), FrameMaxY);
    EXPECT_EQ(vb_grsup::bottom_(4), 0);
    EXPECT_EQ(StickBelow, -1);
}

TEST_F(OpeningSearch, PanelAndRowFromTheMembersAround)
{
    // The left jamb meets no vertical to its left: panel 0; the mullion 1.
    EXPECT_EQ(StickAttributeTable(3, STK_PANEL), 0);
    EXPECT_EQ(StickAttributeTable(4, STK_PANEL), 1);
    EXPECT_EQ(StickAttributeTable(6, STK_ROW), 1);
    // Each member of the grid, its panel and row spoilt, gets them back as
    // the frame generation gave them.
    for (std::int32_t k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const std::int32_t panel = StickAttributeTable(k, STK_PANEL), row = StickAttributeTable(k, STK_ROW);
        VBFACEMM::stick_index_(k, STK_PANEL, 77);
        VBFACEMM::stick_index_(k, STK_ROW, 77);
        vb_grsup::assign_row_and_panel_to(k);
        EXPECT_EQ(StickAttributeTable(k, STK_PANEL), panel);
        EXPECT_EQ(StickAttributeTable(k, STK_ROW), row);
        EXPECT_EQ(RecordChar(k, RecPanel), panel);
    }
}

}   // namespace
