// The whole frame moved and turned with everything that carries coordinates,
// mitre joint ends matched to the geometry, and sticks mirrored.
#include "small_frame.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VBGEOUTE;
using enginetest::SmallFrameTest;

using enginetest::outlineOf;
using enginetest::Pts;

std::string s4(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_SIGNED_4(v, t);
    return t.substr(0, 4);
}

std::int32_t d4(const std::string& s, std::size_t at)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_SIGNED_4(v, std::string_view(s).substr(at, 4));
    return v;
}

std::string n2(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_2(v, t);
    return t.substr(2, 2);
}

std::string n3(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_3(v, t);
    return t.substr(0, 3);
}

class FrameMoves : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        build();
    }
    static void build()
    {
        using namespace frame_state;
        emptyFrame();
        const std::int32_t px[4] = {1000, 1000, 1200000, 1200000}, py[4] = {0, 960000, 960000, 0};
        for (int i = 0; i < 4; ++i) {
            StickOutlineX(0, i + 1) = px[i];
            StickOutlineY(0, i + 1) = py[i];
        }
        StickOutlineX(0, 100) = 4;
        VBGEOUT1::COMPUTE_STICK_EXTENTS(0);
        add({1, true, 300000, 0, 0, 960000});
        add({2, false, 100000, 0, 400000, 500000});
        add({3, true, 600000, 0, 0, 960000, 20000, 250});   // deleted
        // The lists that carry coordinates.
        StopPieceList = std::string("abc") + static_cast<char>(1) + s4(100000) + s4(200000) + static_cast<char>(255);
        FillerPieceList =
            std::string("O4f") + s4(100000) + s4(200000) + s4(300000) + s4(400000) + static_cast<char>(255);
        OpeningCircuitList = n2(1) + "\1" + n2(2) + "\2" + static_cast<char>(251) + n3(150000) +
                             static_cast<char>(251) + n3(250000) + static_cast<char>(251) + "G1" + n2(5) +
                             static_cast<char>(252) + "\1\1" + static_cast<char>(253) + "xx" + '\0' +
                             static_cast<char>(255);
        GlazedOpeningList = n2(1) + "\1" + s4(100000) + s4(200000) + s4(300000) + s4(400000) +
                            std::string("A10250G1PER1") + static_cast<char>(252);
        FrameAdditionsList = s4(10000) + s4(20000) + s4(0) + "\3\4" + static_cast<char>(253) + "hd" + "h" +
                             static_cast<char>(1) + s4(100000) + s4(200000) + static_cast<char>(255);
        PerimeterX(0) = 1000;
        PerimeterY(0) = 0;
        PerimeterX(1) = 1200000;
        PerimeterY(1) = 960000;
        PerimeterX(100) = 1;
        GlazedOpeningCount = 3;
    }
};

TEST_F(FrameMoves, TranslateFrameMovesEverythingThatCarriesCoordinates)
{
    using namespace frame_state;
    TRANSLATE_FRAME(0, 50);
    EXPECT_EQ(StickOutlineY(0, 2), 960050);
    EXPECT_EQ(StickOutlineY(1, 2), 960050);
    EXPECT_EQ(StickOutlineY(2, 1), 500050);
    EXPECT_EQ(StickOutlineY(3, 2), 960000);   // a deleted stick stays
    EXPECT_EQ(d4(StopPieceList, 8), 200050);
    EXPECT_EQ(d4(FillerPieceList, 7), 200050);
    EXPECT_EQ(d4(FillerPieceList, 15), 400050);
    std::int32_t ry = 0;
    VBGENIN::DECODE_3(ry, std::string_view(OpeningCircuitList).substr(11, 3));
    EXPECT_EQ(ry, 250050);
    EXPECT_EQ(d4(GlazedOpeningList, 7), 200050);
    EXPECT_EQ(d4(FrameAdditionsList, 4), 20050);
    EXPECT_EQ(d4(FrameAdditionsList, 23), 200050);         // the point string moves too
    EXPECT_EQ(FrameAdditionsList.substr(12, 2), "\3\4");   // row and panel stay
    EXPECT_EQ(PerimeterY(1), 960050);
    EXPECT_EQ(PerimeterY(99), 960050);
    EXPECT_EQ(PerimeterX(98), 1000);
    EXPECT_EQ(FrameMaxY, 960050);
    EXPECT_EQ(GlazedOpeningCount, 0);
}

TEST_F(FrameMoves, SmallOffsetsAndTheYAxis)
{
    using namespace frame_state;
    TRANSLATE_FRAME(49, -49);
    EXPECT_EQ(StickOutlineX(1, 1), 300000);
    EXPECT_EQ(GlazedOpeningCount, 3);
    // A leftward move larger than a stick's distance from the y axis stops
    // that stick at x = 1 on its own.
    TRANSLATE_FRAME(-200000, 0);
    EXPECT_EQ(StickOutlineX(1, 1), 100000);
    EXPECT_EQ(StickOutlineX(2, 1), 1);
    EXPECT_EQ(StickOutlineX(0, 1), 1);
}

TEST_F(FrameMoves, RotateFrameTurnsClockwiseAndComesBack)
{
    using namespace frame_state;
    const std::int32_t x0 = StickOutlineX(0, 98), y0 = StickOutlineY(0, 98);
    ROTATE_FRAME(std::acos(-1.0) / 2);
    // A quarter turn clockwise: the vertical stick 1 lies across now.
    EXPECT_EQ(StickOutlineY(1, 98), StickOutlineY(1, 99) - 20000);
    EXPECT_EQ(StickOutlineX(1, 99) - StickOutlineX(1, 98), 960000);
    // The turned frame lies wholly right of the old maximum x, where the
    // search for its new left extent starts: the frame comes back one inch
    // (the turn's centre offset) right of its old left edge; y comes back.
    EXPECT_EQ(StickOutlineX(0, 98), x0 + 10000);
    EXPECT_EQ(StickOutlineY(0, 98), y0);
}

class Mitres : public SmallFrameTest {};

TEST_F(Mitres, MatchMitreJointEndsTable)
{
    using namespace frame_state;
    struct Case {
        const char* what;
        std::int32_t gap;
        bool kept;
        char end1, end2;
    };
    // Stick 1 ends at x 400000 (its right end); stick 2 starts `gap` further
    // (its left end).  The entry says ends 2 and 2.
    const Case cases[] = {
        {"ends within 19 units: rewritten", 19, true, 1, 2},
        {"ends 60 apart: left as it was", 60, true, 2, 2},
        {"ends 150 apart: dropped", 150, false, 0, 0},
    };
    for (const Case& c : cases) {
        emptyFrame();
        add({1, false, 100000, 0, 400000, 500000});
        add({2, false, 400000 + c.gap, 0, 700000, 500000});
        MitreJointList = n2(1) + "\2" + n2(2) + "\2";
        MATCH_MITRE_JOINT_ENDS();
        if (!c.kept) {
            EXPECT_EQ(MitreJointList, "") << c.what;
            continue;
        }
        ASSERT_EQ(MitreJointList.size(), 6u) << c.what;
        EXPECT_EQ(MitreJointList[2], c.end1) << c.what;
        EXPECT_EQ(MitreJointList[5], c.end2) << c.what;
    }
}

class Reflections : public SmallFrameTest {};

TEST_F(Reflections, ReflectStickMirrorsAndRenumbers)
{
    using namespace frame_state;
    // A horizontal: mirrored, then reversed so that side 1 runs left to
    // right on top again.
    add({1, false, 20000, 0, 60000, 500000});
    MitreJointList = n2(1) + "\1" + n2(5) + "\2";
    REFLECT_STICK(1, 100000, 0);
    EXPECT_EQ(outlineOf(1), (Pts{{40000, 500000}, {80000, 500000}, {80000, 480000}, {40000, 480000}}));
    EXPECT_EQ(MitreJointList[2], '\2');   // its mitre end flips
    EXPECT_EQ(MitreJointList[5], '\2');
    // A vertical left jamb becomes a right jamb; its sides change places.
    add({2, true, 20000, 0, 0, 900000, 20000, 1, VBGEOUT1::LEFT_JAMB});
    VBFACEMM::stick_index_(2, STK_PERIM_SIDE, 1);
    REFLECT_STICK(2, 100000, 0);
    EXPECT_EQ(VBFRMPRT::FUNCTION_OF_STICK_AS_TEXT_(2), "RIGHT JAMB");
    EXPECT_EQ(StickAttributeTable(2, STK_PERIM_SIDE), 2);
    EXPECT_EQ(StickOutlineX(2, 98), 60000);
    EXPECT_EQ(StickOutlineX(2, 99), 80000);
    // The frame's own outline: x = a goes to 1, not 0.
    const std::int32_t px[4] = {1, 1, 100000, 100000}, py[4] = {0, 960000, 960000, 0};
    for (int i = 0; i < 4; ++i) {
        StickOutlineX(0, i + 1) = px[i];
        StickOutlineY(0, i + 1) = py[i];
    }
    StickOutlineX(0, 100) = 4;
    REFLECT_STICK(0, 100000, 1);
    EXPECT_EQ(StickOutlineX(0, 1), 99999);
    EXPECT_EQ(StickOutlineX(0, 3), 1);
}

}   // namespace

namespace {

TEST_F(FrameMoves, GlazingAndCircuitsRenumberedByAStickOffset)
{
    using namespace frame_state;
    // Stick groups 3, 7, 12 and 0; the reference point moves, the glazing stays.
    std::string list = n2(3) + "\1" + n2(7) + "\2" + n2(12) + "\1" + n2(0) + "\2" + static_cast<char>(251) +
                       n3(150000) + static_cast<char>(251) + n3(250000) + static_cast<char>(251) + "G1" + n2(5) +
                       static_cast<char>(252) + "\1\1" + static_cast<char>(253) + "xx" + '\0' + static_cast<char>(255);
    const std::string glazing = list.substr(21, 4);
    VBFACEMM::TRANSLATE_CIRCUTS(1000, -500, 0, 20, list);
    std::int32_t v = 0;
    for (const auto& [at, want] :
         std::vector<std::pair<std::size_t, std::int32_t>>{{0, 23}, {3, 27}, {6, 32}, {9, 20}}) {
        VBGENIN::DECODE_2(v, std::string_view(list).substr(at, 2));
        EXPECT_EQ(v, want) << at;
    }
    VBGENIN::DECODE_3(v, std::string_view(list).substr(13, 3));
    EXPECT_EQ(v, 151000);
    VBGENIN::DECODE_3(v, std::string_view(list).substr(17, 3));
    EXPECT_EQ(v, 249500);
    EXPECT_EQ(list.substr(21, 4), glazing);
    // Three segments and a tail: every segment moves, the tail stays.
    GlazedOpeningList.clear();
    for (std::int32_t s = 1; s <= 3; ++s)
        GlazedOpeningList += n2(s) + "\2" + s4(100000) + s4(200000) + s4(300000) + s4(400000);
    GlazedOpeningList += std::string("A10250G1PER1") + static_cast<char>(252);
    VBFACEMM::TRANSLATE_GLAZING_DATA(1000, -500, 0, 0);
    for (std::size_t seg = 0; seg < 3; ++seg) {
        EXPECT_EQ(d4(GlazedOpeningList, 19 * seg + 3), 101000) << seg;
        EXPECT_EQ(d4(GlazedOpeningList, 19 * seg + 7), 199500) << seg;
        EXPECT_EQ(d4(GlazedOpeningList, 19 * seg + 11), 301000) << seg;
        EXPECT_EQ(d4(GlazedOpeningList, 19 * seg + 15), 399500) << seg;
        EXPECT_EQ(GlazedOpeningList[19 * seg + 2], '\2') << seg;
    }
    EXPECT_EQ(GlazedOpeningList.substr(57, 12), "A10250G1PER1");
}

}   // namespace

namespace {

TEST_F(FrameMoves, WithoutWorkingPointsTheMaximumIsTheOutlines)
{
    using namespace frame_state;
    PerimeterX(100) = 0;
    TRANSLATE_FRAME(0, 50);
    EXPECT_EQ(FrameMaxY, 960050);
    EXPECT_EQ(FrameMaxX, 1200000);
}

}   // namespace
