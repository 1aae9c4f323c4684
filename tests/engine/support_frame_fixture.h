// Small generated frames of the demo metal group for the stick-editing
// routines: a grid frame 120" wide and 96" high with its lower left corner at
// (1, 1), the frame outline (stick 0), the perimeter points and the frame's
// extents set as the frame builder leaves them.
#pragma once

#include "demo_frame_fixture.h"

#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

class SupportFrameTest : public DemoFrameTest {
protected:
    static constexpr std::int32_t kLeft = 1, kBottom = 1, kRight = 1200001, kTop = 960001;

    void SetUp() override
    {
        DemoFrameTest::SetUp();
        useDemoGridParts();
    }

    // Generates the P-by-R grid in the design style and sets the frame's
    // outline, perimeter and extents.
    static void makeGrid(std::int32_t panels, std::int32_t rows, std::int32_t style)
    {
        using namespace frame_state;
        PerimeterX(98) = kLeft;
        PerimeterY(98) = kBottom;
        FrameRightX = kRight;
        FrameTopY = kTop;
        VBGEOUT1::GENERATE_GRID_STICKS(kRight - kLeft, kTop - kBottom, panels, rows, style);
        const std::int32_t xs[] = {kLeft, kLeft, kRight, kRight}, ys[] = {kBottom, kTop, kTop, kBottom};
        for (long i = 0; i < 4; ++i) {
            StickOutlineX(0, i + 1) = xs[i];
            StickOutlineY(0, i + 1) = ys[i];
            PerimeterX(i) = xs[i];
            PerimeterY(i) = ys[i];
        }
        StickOutlineX(0, 100) = 4;
        PerimeterPointCount = 3;
        VBGEOUTE::UPDATE_STICK_EXTENTS(0);
        FrameWidth = kRight - kLeft;
        FrameHeight = kTop - kBottom;
        OverallFrameWidth = FrameWidth;
        FrameMaxX = kRight;
        FrameMaxY = kTop;
        MaximumFramingWidth = 20000;
        FramePanels = panels;
        FrameRows = rows;
    }

    // Side 1 of a stick: x and y of points 1 and nspts.
    static std::int32_t x1(std::int32_t k) { return frame_state::StickOutlineX(k, 1); }
    static std::int32_t y1(std::int32_t k) { return frame_state::StickOutlineY(k, 1); }
    static std::int32_t a(std::int32_t k, std::int32_t column) { return frame_state::StickAttributeTable(k, column); }

    // The sticks 0..20 (outlines, attributes), their records and joint lists:
    // what an operation that changes nothing must leave as it was.
    struct Snapshot {
        std::string records, left, right, fixed, mitres;
        std::vector<std::int32_t> values;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot()
    {
        using namespace frame_state;
        Snapshot s{StickRecordString, LeftEndButtList, RightEndButtList, FixedButtList, MitreJointList, {}};
        for (long k = 0; k <= 20; ++k) {
            for (long i = 0; i <= 100; ++i) {
                s.values.push_back(StickOutlineX(k, i));
                s.values.push_back(StickOutlineY(k, i));
            }
            for (long c = 0; c <= StickAttributeCount; ++c) s.values.push_back(StickAttributeTable(k, c));
        }
        return s;
    }
};

}   // namespace enginetest
