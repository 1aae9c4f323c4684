// A generated frame of the demo catalog mirrored left to right: every member
// lands where its mirror image belongs, with the panel, the left/right
// function, the butts and the lists of the mirrored frame.
#include "demo_frame_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;

class FrameReflection : public enginetest::GridFrameTest {};

std::string s4(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_SIGNED_4(v, t);
    return t.substr(0, 4);
}

TEST_F(FrameReflection, TwoByTwoGridMirrorsOntoItself)
{
    VBGEOUT1::GENERATE_GRID_STICKS(1200000, 960000, 2, 2, 1);
    // The frame's outline, whose extents give the centre line.
    const std::int32_t px[4] = {1, 1, 1200001, 1200001}, py[4] = {1, 960001, 960001, 1};
    for (int i = 0; i < 4; ++i) {
        StickOutlineX(0, i + 1) = px[i];
        StickOutlineY(0, i + 1) = py[i];
    }
    StickOutlineX(0, 100) = 4;
    VBGEOUT1::COMPUTE_STICK_EXTENTS(0);
    ASSERT_EQ(StickOutlineX(0, 98) + StickOutlineX(0, 99), 1200002);
    FramePanels = 2;
    PanelRowCounts(1) = 3;
    PanelRowCounts(2) = 5;
    DoorOpeningList = std::string(1, '\1') + std::string(39, '\0');
    const std::string left("\0\1", 2), right("\0\3", 2);
    FixedPanelWidthList = std::string(1, static_cast<char>(253)) + left + "wwww" + right + static_cast<char>(253);

    VBGEOUTE::REFLECT_FRAME("MIRRORED", 0);
    EXPECT_EQ(CurrentFrameName, "MIRRORED");
    struct Expect {
        std::int32_t k;
        const char* function;
        std::int32_t left, right, panel;
    };
    const Expect want[] = {
        {1, "RIGHT JAMB", 1180001, 1200001, 2}, {2, nullptr, 590001, 610001, 1}, {3, "LEFT JAMB", 1, 20001, 0},
        {4, nullptr, 610001, 1180001, 2},       {7, nullptr, 20001, 590001, 1},
    };
    for (const Expect& e : want) {
        SCOPED_TRACE(e.k);
        EXPECT_EQ(StickOutlineX(e.k, 98), e.left);
        EXPECT_EQ(StickOutlineX(e.k, 99), e.right);
        EXPECT_EQ(StickAttributeTable(e.k, STK_PANEL), e.panel);
        if (e.function) {
            EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_AS_TEXT_(e.k), e.function);
        }
    }
    // The sill of the left panel now sits in the right one, between the
    // mullion (its left end) and the old left jamb (its right end); side 1
    // still runs left to right on top.
    EXPECT_EQ(StickAttributeTable(4, STK_LEFT_BUTT_1), 2);
    EXPECT_EQ(StickAttributeTable(4, STK_RIGHT_BUTT_1), 1);
    EXPECT_LT(std::abs(StickOutlineX(4, 1)), std::abs(StickOutlineX(4, 2)));
    EXPECT_EQ(StickAttributeTable(1, STK_FIXED_X), 1180001);
    EXPECT_EQ(PanelRowCounts(1), 5);
    EXPECT_EQ(PanelRowCounts(2), 3);
    EXPECT_EQ(DoorOpeningList[0], '\2');
    EXPECT_EQ(FixedPanelWidthList.substr(1, 8), right + "wwww" + left);
    EXPECT_FALSE(FramePropertyString.empty());
}

TEST_F(FrameReflection, InsertRecordsMirrorTheirCentres)
{
    // Kind 2 (centre x after the first "\" from character 12, its direction
    // x 23 further), kind 1 (left alone).
    const std::string head2 = std::string(1, '\2') + std::string(10, '\0') + "\\";
    std::string kind2 = head2 + s4(300000) + std::string(18, 'x') + s4(5000) + "tail";
    std::string kind1 = std::string(1, '\1') + std::string(10, '\0') + "\\" + s4(300000);
    INSERT_LIST = kind2 + static_cast<char>(255) + kind1 + static_cast<char>(255);
    VBSHPSUP::REFLECT_INSERTS_ABOUT(1200002);
    std::int32_t x = 0, dx = 0;
    VBGENIN::DECODE_SIGNED_4(x, std::string_view(INSERT_LIST).substr(12, 4));
    VBGENIN::DECODE_SIGNED_4(dx, std::string_view(INSERT_LIST).substr(11 + 23, 4));
    EXPECT_EQ(x, 900002);
    EXPECT_EQ(dx, -5000);
    EXPECT_EQ(INSERT_LIST.substr(kind2.size() + 1), kind1 + static_cast<char>(255));
}

}   // namespace
