// A 3-panel, 2-row grid frame of the demo parts (120" x 96", lower left
// corner (1, 1)) with the frame values the frame builder sets, for the stick
// queries.  Sticks: 1 left jamb (x 1..20001), 2 and 3 mullions (393334..413334,
// 786667..806667), 4 right jamb (1180001..1200001), then per panel a sill
// (y 1..20001), an intermediate horizontal (470001..490001) and a head
// (940001..960001): 5, 6, 7 in panel 1, 8, 9, 10 in panel 2, 11, 12, 13 in
// panel 3.
#pragma once

#include "demo_frame_fixture.h"

#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <initializer_list>
#include <utility>

namespace enginetest {

class GridQueryTest : public GridFrameTest {
protected:
    void SetUp() override
    {
        GridFrameTest::SetUp();
        using namespace frame_state;
        VBGEOUT1::GENERATE_GRID_STICKS(1200000, 960000, 3, 2, 1);
        FramePanels = 3;
        FrameRows = 2;
        FrameLevel = 0;
        MaxStickLevel = 0;
        CurrentStickLevel = 0;
        FrameWidth = 1200000;
        FrameHeight = 960000;
        FrameMaxX = 1200001;
        FrameMaxY = 960001;
        StickOutlineX(0, 98) = 1;
        StickOutlineY(0, 98) = 1;
        StickOutlineX(0, 99) = FrameMaxX;
        StickOutlineY(0, 99) = FrameMaxY;
        for (long p = 1; p <= 3; ++p) PanelRowCounts(p) = 2;
    }

    // Stick k (a new slot after the grid's) as a four-point stick through the
    // given points, side 1 from the first to the second, two-point ends, with
    // the record of `from` (function, panel, row, level).
    static void addStick(std::int32_t k, std::int32_t from,
                         std::initializer_list<std::pair<std::int32_t, std::int32_t>> points, std::int32_t orientation)
    {
        using namespace frame_state;
        while (StickCount() < k) {
            const std::size_t p = static_cast<std::size_t>(from - 1) * 20;
            StickRecordString.insert(StickRecordString.size() - 1, StickRecordString.substr(p, 20));
        }
        for (int c = 1; c <= StickAttributeCount; ++c) StickAttributeTable(k, c) = StickAttributeTable(from, c);
        StickOutlineX(k, 0) = StickOutlineX(from, 0);
        int i = 1;
        for (const auto& [x, y] : points) {
            StickOutlineX(k, i) = x;
            StickOutlineY(k, i) = y;
            ++i;
        }
        StickOutlineX(k, 100) = i - 1;
        StickAttributeTable(k, STK_NL) = 2;
        StickAttributeTable(k, STK_NR) = 2;
        StickAttributeTable(k, STK_NPTS) = i - 1;
        StickAttributeTable(k, STK_ORIENT) = orientation;
        SetRecordChar(k, RecOrientation, orientation);
        VBGEOUTE::UPDATE_STICK_EXTENTS(k);
    }
};

}   // namespace enginetest
