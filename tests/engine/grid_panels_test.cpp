#include "grid_queries.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;

class GridPanels : public enginetest::GridQueryTest {
protected:
    static void deleteStick(std::int32_t k)
    {
        StickAttributeTable(k, STK_LEVEL) = 250;
        SetRecordChar(k, RecLevel, 250);
    }
};

TEST_F(GridPanels, PanelAndRowAtAPoint)
{
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"panel right of the left jamb", VBFRMPRT::PANEL_ID(200000, 300000), 1},
        {"panel 2", VBFRMPRT::PANEL_ID(600000, 700000), 2},
        {"panel 3", VBFRMPRT::PANEL_ID(1000000, 300000), 3},
        {"below the frame: one inch above its bottom", VBFRMPRT::PANEL_ID(600000, -5000), 2},
        {"left of x = 0", VBFRMPRT::PANEL_ID(-1, 300000), 0},
        {"right of the frame", VBFRMPRT::PANEL_ID(1300000, 300000), 0},
        {"row 1 above the sill", VBFRMPRT::ROW_ID(200000, 300000, 9), 1},
        {"row 2", VBFRMPRT::ROW_ID(200000, 700000, 9), 2},
        {"row 0 in the sill", VBFRMPRT::ROW_ID(200000, 10000, 9), 0},
        {"a horizontal's maximum x is not its own", VBFRMPRT::ROW_ID(393334, 300000, 9), 0},
        {"below the frame keeps the old row", VBFRMPRT::ROW_ID(200000, -1, 9), 9},
        {"above the frame keeps the old row", VBFRMPRT::ROW_ID(200000, 960002, 9), 9},
        {"verticals left of a point", VBFRMPRT::count_of_verticals_to_left(500000, 480000, 240, 0), 2},
        {"verticals left of x = -1", VBFRMPRT::count_of_verticals_to_left(-1, 480000, 240, 0), 0},
        {"verticals of level 1 and up", VBFRMPRT::count_of_verticals_to_left(500000, 480000, 240, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    std::int32_t panel = -1;
    VBFRMPRT::ID_PAN(panel, 600000);
    EXPECT_EQ(panel, 2);
    // A vertical not inserted is never counted.
    SetRecordChar(2, RecInUse, 0);
    EXPECT_EQ(VBFRMPRT::count_of_verticals_to_left(500000, 480000, 240, 0), 1);
    // The closest-stick record is given back.
    const std::int32_t saved = VBFRMPRT::LastClosestStick;
    VBFRMPRT::LastClosestStick = 5;
    EXPECT_EQ(VBFRMPRT::PANEL_ID(200000, 300000), 1);
    EXPECT_EQ(VBFRMPRT::LastClosestStick, 5);
    VBFRMPRT::LastClosestStick = saved;
}

TEST_F(GridPanels, RowsByWalkingUpWhenMembersAreAdded)
{
    MaxStickLevel = 1;   // a member above the frame level: the rows are walked
    EXPECT_EQ(VBFRMPRT::ROW_ID(200000, 300000, 9), 1);
    EXPECT_EQ(VBFRMPRT::ROW_ID(200000, 700000, 9), 2);
    EXPECT_EQ(VBFRMPRT::ROW_ID(200000, -1, 9), 9);
    std::int32_t row = -1;
    VBFRMPRT::ID_ROW(row, 1, 700000);   // one inch left of mullion 2
    EXPECT_EQ(row, 2);
    VBFRMPRT::ID_ROW(row, 3, 300000);   // left of the right jamb
    EXPECT_EQ(row, 1);
    VBFRMPRT::ID_ROW(row, 9, 300000);   // no stick in that panel
    EXPECT_EQ(row, 0);
}

TEST_F(GridPanels, PanelAndRowOfAStick)
{
    EXPECT_EQ(VBFRMPRT::PANEL_(9), 2);
    EXPECT_EQ(VBFRMPRT::ROW_(9), 1);
    EXPECT_EQ(VBFRMPRT::ROW_(7), 2);
    // Characters of 0: the panel from the geometry, the row from the record.
    SetRecordChar(9, RecPanel, 0);
    EXPECT_EQ(VBFRMPRT::PANEL_(9), 2);
    SetRecordChar(12, RecPanel, 0);
    EXPECT_EQ(VBFRMPRT::PANEL_(12), 3);
    EXPECT_EQ(VBFRMPRT::ROW_(5), 0);
}

TEST_F(GridPanels, PanelWidthsAndMiddles)
{
    struct Case {
        const char* what;
        std::int32_t got, expected;
    };
    const Case cases[] = {
        {"panel 1 between its verticals", VBFRMPRT::THE_PANEL_WIDTH(200000, 300000, 1, 0), 373333},
        {"panel 3", VBFRMPRT::THE_PANEL_WIDTH(1000000, 300000, 3, 0), 373334},
        {"panel 0: two rays from the point", VBFRMPRT::THE_PANEL_WIDTH(600000, 300000, 0, 0), 373333},
        {"rays from outside the frame", VBFRMPRT::THE_PANEL_WIDTH(1300000, 300000, 0, 0), 0},
        {"middle of panel 1", VBFRMPRT::HORIZONTAL_PANEL_LOCATION_(1, 300000), 206667},
        {"middle of panel 2", VBFRMPRT::HORIZONTAL_PANEL_LOCATION_(2, 300000), 600000},
        {"a panel without a vertical: the frame's middle", VBFRMPRT::HORIZONTAL_PANEL_LOCATION_(7, 300000), 600001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(GridPanels, DeletingAVerticalRenumbersThePanelsRightOfIt)
{
    PanelRowCounts(1) = 2;
    PanelRowCounts(2) = 3;
    PanelRowCounts(3) = 4;
    // Stick 9 is relative to mullion 2.
    std::string two;
    VBGENIN::ENCODE_2(2, two);
    SetRecordChar(9, RecControl, static_cast<unsigned char>(two[2]));
    SetRecordChar(9, RecControl + 1, static_cast<unsigned char>(two[3]));

    // Not yet marked deleted: nothing changes.
    const std::string before = StickRecordString;
    VBFRMPRT::UPDATE_FRAME_PANEL_COUNT(2, 0);
    EXPECT_EQ(StickRecordString, before);
    EXPECT_EQ(FramePanels, 3);

    deleteStick(2);
    CurrentStickLevel = 7;
    VBFRMPRT::UPDATE_FRAME_PANEL_COUNT(2, 0);
    EXPECT_EQ(CurrentStickLevel, 7);
    EXPECT_EQ(FramePanels, 2);
    EXPECT_EQ(PanelRowCounts(1), 3);
    EXPECT_EQ(PanelRowCounts(2), 4);
    struct Case {
        std::int32_t stick, panel;
    };
    for (const Case& c : {Case{3, 1}, Case{8, 1}, Case{9, 1}, Case{4, 2}, Case{13, 2}, Case{5, 1}, Case{1, 0}}) {
        SCOPED_TRACE("stick " + std::to_string(c.stick));
        EXPECT_EQ(StickAttributeTable(c.stick, STK_PANEL), c.panel);
        EXPECT_EQ(RecordChar(c.stick, RecPanel), c.panel);
    }
    EXPECT_EQ(StickAttributeTable(5, STK_RIGHT_BUTT_1), 0);
    EXPECT_EQ(StickAttributeTable(8, STK_LEFT_BUTT_1), 0);
    EXPECT_EQ(StickAttributeTable(8, STK_RIGHT_BUTT_1), 3);
    EXPECT_EQ(RecordChar(9, RecControl), 0);
    EXPECT_EQ(RecordChar(9, RecControl + 1), 0);

    // The last panel's vertical is a jamb: nothing to renumber.
    deleteStick(4);
    VBFRMPRT::UPDATE_FRAME_PANEL_COUNT(4, 0);
    EXPECT_EQ(FramePanels, 2);
}

TEST_F(GridPanels, DeletingAHorizontalRenumbersTheRowsAboveIt)
{
    PanelRowCounts(1) = 2;
    deleteStick(7);   // the top boundary: nothing changes
    VBFRMPRT::UPDATE_FRAME_ROW_COUNT(7, 0);
    EXPECT_EQ(PanelRowCounts(1), 2);
    StickAttributeTable(7, STK_LEVEL) = 0;
    SetRecordChar(7, RecLevel, 0);

    deleteStick(6);
    VBFRMPRT::UPDATE_FRAME_ROW_COUNT(6, 0);
    EXPECT_EQ(PanelRowCounts(1), 1);
    EXPECT_EQ(StickAttributeTable(7, STK_ROW), 1);
    EXPECT_EQ(RecordChar(7, RecRow), 1);
    EXPECT_EQ(StickAttributeTable(5, STK_ROW), 0);
    EXPECT_EQ(StickAttributeTable(10, STK_ROW), 2);   // another panel
}

}   // namespace
