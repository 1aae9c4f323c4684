#include "demo_frame_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace frame_state;
using VBGEOUT1::GENERATE_GRID_STICKS;
using VBGEOUT1::IDENTIFY_PANELS_AND_ROWS;

// Grids of the demo parts with the frame values their generation leaves for
// the frame builder to set.
class PanelsAndRows : public enginetest::GridFrameTest {
protected:
    void generate(std::int32_t panels, std::int32_t rows, std::int32_t style)
    {
        newFrame();
        DesignStyle = style;
        GENERATE_GRID_STICKS(1200000, 960000, panels, rows, style);
        FramePanels = panels;
        FrameRows = rows;
        FrameLevel = MaxStickLevel;
        FrameWidth = 1200000;
        FrameHeight = 960000;
        FrameMaxX = 1200001;   // the frame's right and top edges
        FrameMaxY = 960001;
        MaximumFramingWidth = 20000;
    }

    struct Snapshot {
        std::vector<std::int32_t> panel, row;
        std::string panelChars, rowChars;
    };
    static Snapshot snapshot()
    {
        Snapshot s;
        for (std::int32_t k = 1; k <= StickCount(); ++k) {
            s.panel.push_back(StickAttributeTable(k, STK_PANEL));
            s.row.push_back(StickAttributeTable(k, STK_ROW));
            s.panelChars += static_cast<char>(RecordChar(k, RecPanel));
            s.rowChars += static_cast<char>(RecordChar(k, RecRow));
        }
        return s;
    }
    // Forgets every panel and row: the table, the record characters and the
    // rows per panel.
    static void scramble()
    {
        for (std::int32_t k = 1; k <= StickCount(); ++k) {
            StickAttributeTable(k, STK_PANEL) = 9;
            SetRecordChar(k, RecPanel, 9);
            if (RecordChar(k, RecOrientation) == 1) continue;
            StickAttributeTable(k, STK_ROW) = 7;
            SetRecordChar(k, RecRow, 7);
        }
        PanelRowCounts.ReDim(0, 0);
    }
    static std::int32_t stickOf(const std::string& list, std::size_t entry, std::size_t width)
    {
        return static_cast<unsigned char>(list[entry * width]) * 250 +
               static_cast<unsigned char>(list[entry * width + 1]);
    }
};

TEST_F(PanelsAndRows, StyleOneTwoPanelsThreeRows)
{
    generate(2, 3, 1);
    scramble();
    IDENTIFY_PANELS_AND_ROWS();
    // Jambs 1 and 3, mullion 2; panel 1 holds sticks 4..7 (sill, two
    // horizontals, head), panel 2 sticks 8..11.
    EXPECT_EQ(StickAttributeTable(1, STK_PANEL), 0);
    EXPECT_EQ(StickAttributeTable(2, STK_PANEL), 1);
    EXPECT_EQ(StickAttributeTable(3, STK_PANEL), 2);
    for (std::int32_t k = 4; k <= 11; ++k) {
        const std::int32_t panel = k <= 7 ? 1 : 2, row = (k - 4) % 4;
        EXPECT_EQ(StickAttributeTable(k, STK_PANEL), panel) << k;
        EXPECT_EQ(RecordChar(k, RecPanel), panel) << k;
        EXPECT_EQ(StickAttributeTable(k, STK_ROW), row) << k;
        EXPECT_EQ(RecordChar(k, RecRow), row) << k;
    }
    EXPECT_EQ(PanelRowCounts(1), 3);
    EXPECT_EQ(PanelRowCounts(2), 3);
    EXPECT_EQ(PanelRowCounts.UBound(), 6);
    EXPECT_EQ(CurrentStickLevel, 1);
    // Position lists: the three verticals with their smallest x; the eight
    // horizontals by panel, then height.
    ASSERT_EQ(VerticalPositionList.size(), 21u);
    for (std::size_t e = 0; e < 3; ++e) {
        EXPECT_EQ(stickOf(VerticalPositionList, e, 7), static_cast<std::int32_t>(e + 1));
        std::int32_t x = 0;
        VBGENIN::DECODE_4(x, std::string_view(VerticalPositionList).substr(e * 7 + 3, 4));
        EXPECT_EQ(x, StickOutlineX(static_cast<long>(e + 1), 98));
    }
    ASSERT_EQ(HorizontalPositionList.size(), 64u);
    for (std::size_t e = 0; e < 8; ++e) {
        EXPECT_EQ(stickOf(HorizontalPositionList, e, 8), static_cast<std::int32_t>(e + 4)) << e;
        EXPECT_EQ(HorizontalPositionList[e * 8 + 3], static_cast<char>(e < 4 ? 1 : 2)) << e;
    }
}

TEST_F(PanelsAndRows, EveryGridStyleGetsItsGeneratedPanelsAndRowsBack)
{
    struct Case {
        std::int32_t style, panels, rows;
    };
    const Case cases[] = {{1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {5, 2, 2}, {1, 3, 1}, {2, 1, 3}, {5, 3, 2}, {3, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", " + std::to_string(c.panels) + " by " +
                     std::to_string(c.rows));
        generate(c.panels, c.rows, c.style);
        const Snapshot generated = snapshot();
        scramble();
        IDENTIFY_PANELS_AND_ROWS();
        const Snapshot found = snapshot();
        EXPECT_EQ(found.panel, generated.panel);
        EXPECT_EQ(found.row, generated.row);
        EXPECT_EQ(found.panelChars, generated.panelChars);
        EXPECT_EQ(found.rowChars, generated.rowChars);
        for (std::int32_t p = 1; p <= c.panels; ++p) EXPECT_EQ(PanelRowCounts(p), c.rows) << "panel " << p;
        EXPECT_EQ(VerticalPositionList.size(), 7u * static_cast<std::size_t>(c.panels + 1));
    }
}

TEST_F(PanelsAndRows, ColumnsWithoutHorizontalsAndPairedPieces)
{
    // One row of two panels in style 1: sticks 4/5 the first panel's sill and
    // head, 6/7 the second's.
    generate(2, 1, 1);
    VBFACEMM::stick_index_(6, STK_LEVEL, 250);
    VBFACEMM::stick_index_(7, STK_LEVEL, 250);
    scramble();
    IDENTIFY_PANELS_AND_ROWS();
    EXPECT_EQ(PanelRowCounts(1), 1);   // sill and head: one row
    EXPECT_EQ(PanelRowCounts(2), 0);   // no horizontal at all: left as it was
    // Deleted horizontals are not placed and drop out of the list.
    EXPECT_EQ(HorizontalPositionList.size(), 16u);

    // Three rows; the two interior horizontals of the first panel carry the
    // same pair characters and count once.
    generate(2, 3, 1);
    for (std::int32_t k : {5, 6}) {
        SetRecordChar(k, 16, 3);
        SetRecordChar(k, 17, 4);
    }
    IDENTIFY_PANELS_AND_ROWS();
    EXPECT_EQ(PanelRowCounts(1), 2);
    EXPECT_EQ(PanelRowCounts(2), 3);
}

TEST_F(PanelsAndRows, ShapedFramesNumberPanelsFromTheVerticalsToTheLeft)
{
    generate(2, 2, 1);
    const Snapshot generated = snapshot();
    FrameShapeCode = 1;
    scramble();
    PanelRowCounts.ReDim(0, 6);
    IDENTIFY_PANELS_AND_ROWS();
    const Snapshot found = snapshot();
    EXPECT_EQ(found.panel, generated.panel);
    // Rows per panel come from the record characters: the head's row.
    EXPECT_EQ(PanelRowCounts(1), 7);   // the scrambled row characters stand
    FrameShapeCode = 0;
}

// ---- glazed openings ------------------------------------------------------------------------------

TEST_F(PanelsAndRows, OpeningsOfEveryGridStyleAndTheirGlassBlocks)
{
    for (std::int32_t style : {1, 2, 3, 5}) {
        SCOPED_TRACE("style " + std::to_string(style));
        generate(2, 2, style);
        IDENTIFY_PANELS_AND_ROWS();
        VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
        ASSERT_EQ(GlazedOpeningCount, 4);
        // Every opening is 57" wide (daylight 570000) and 45" high (450000).
        EXPECT_EQ(LeastOpeningWidth, 570000);
        EXPECT_EQ(LeastOpeningHeight, 450000);
        for (std::int32_t k = 1; k <= 4; ++k) {
            std::int32_t w = 0, h = 0;
            VBGEOUTE::OPENING_BLOCK_SIZE(k, w, h);
            EXPECT_EQ(w, 570000) << k;
            EXPECT_EQ(h, 450000) << k;
        }
        // Circuits: four sticks, the reference key, glazing, panel and row;
        // entries ended by chr(255), in panel-then-row order.
        std::vector<std::string> circuits;
        std::size_t from = 0;
        for (std::size_t at; (at = OpeningCircuitList.find(static_cast<char>(255), from)) != std::string::npos;
             from = at + 1)
            circuits.push_back(OpeningCircuitList.substr(from, at - from));
        ASSERT_EQ(circuits.size(), 4u);
        const std::int32_t panelRow[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& c = circuits[i];
            ASSERT_EQ(c.size(), 12u + 9 + 4 + 1 + 2 + 4);
            EXPECT_EQ(c[12], static_cast<char>(251));
            std::int32_t x = 0;
            VBGENIN::DECODE_3(x, std::string_view(c).substr(13, 3));
            EXPECT_EQ(x, panelRow[i][0] == 1 ? 305001 : 895001);
            EXPECT_EQ(c[26], static_cast<char>(panelRow[i][0]));
            EXPECT_EQ(c[27], static_cast<char>(panelRow[i][1]));
        }
        // Four chr(252)-ended entries of four 19-character segments and a tail.
        EXPECT_EQ(GlazedOpeningList.size(), 4u * (4 * 19 + 12 + 1));
    }
}

TEST_F(PanelsAndRows, RecomputedOpeningsKeepTheirGlazing)
{
    generate(2, 1, 1);
    IDENTIFY_PANELS_AND_ROWS();
    VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
    ASSERT_EQ(GlazedOpeningCount, 2);
    // The second opening was glazed with symbol "G1", item 7.
    PreviousOpeningCircuitList = OpeningCircuitList;
    const std::size_t second = PreviousOpeningCircuitList.find(static_cast<char>(255)) + 1;
    PreviousOpeningCircuitList.replace(second + 21, 4, std::string("G1\0\x07", 4));
    VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
    const std::size_t now = OpeningCircuitList.find(static_cast<char>(255)) + 1;
    EXPECT_EQ(OpeningCircuitList.substr(now + 21, 4), std::string("G1\0\x07", 4));
    EXPECT_EQ(OpeningCircuitList.substr(21, 4), std::string(4, '\0'));
    // A frame too small to glaze: no openings; the least sizes stay the frame's.
    FrameWidth = 1200000;
    for (std::int32_t k = 1; k <= StickCount(); ++k) VBFACEMM::stick_index_(k, STK_LEVEL, 250);
    VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
    EXPECT_EQ(GlazedOpeningCount, 0);
    EXPECT_EQ(LeastOpeningWidth, 1200000);
    EXPECT_TRUE(OpeningCircuitList.empty());
}

}   // namespace
