// Moves of sticks and point lists with a trim at the frame perimeter, runs
// of perimeter points mapped onto new working points, real point lists
// offset, and glazings assigned to openings.
#include "small_frame.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VBGEOUTE;
using enginetest::EngineTest;
using enginetest::SmallFrameTest;
using testsupport::errorOf;

using enginetest::outlineOf;
using enginetest::Pts;

class PerimeterMoves : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        perimeter();
    }
    // The perimeter, run clockwise from the lower left corner.
    static void perimeter()
    {
        using namespace frame_state;
        const std::int32_t px[4] = {0, 0, 1200000, 1200000}, py[4] = {0, 960000, 960000, 0};
        for (int i = 0; i < 4; ++i) {
            StickOutlineX(0, i + 1) = px[i];
            StickOutlineY(0, i + 1) = py[i];
        }
        StickOutlineX(0, 100) = 4;
    }
};

TEST_F(PerimeterMoves, MoveStickByTable)
{
    using namespace frame_state;
    struct Case {
        const char* what;
        std::int32_t dx, dy, mode;
        std::int32_t x1, y2;
    };
    // Stick 1: a vertical from (500000, 100000) to (500000, 900000).
    const Case cases[] = {
        {"below 10 units both ways: nothing", 9, 9, 1, 500000, 900000},
        {"10 units moves", 10, 0, 1, 500010, 900000},
        {"up to H + 10 stays whole", 0, 60010, 1, 500000, 960010},
        {"mode 0 never trims", 0, 100000, 0, 500000, 1000000},
    };
    for (const Case& c : cases) {
        emptyFrame();
        perimeter();
        add({1, true, 500000, 100000, 0, 900000});
        MOVE_STICK_BY(1, c.dx, c.dy, c.mode);
        EXPECT_EQ(StickOutlineX(1, 1), c.x1) << c.what;
        EXPECT_EQ(StickOutlineY(1, 2), c.y2) << c.what;
        EXPECT_EQ(StickOutlineX(1, 100), 4) << c.what;
    }
}

TEST_F(PerimeterMoves, TrimKeepsThePieceInsideTheFrame)
{
    // A vertical beyond the right edge reaching above the top: the top edge's
    // line cuts it and the lower piece stays.
    const std::int32_t W = 1200000, H = 960000;
    LongList x(0, 100), y(0, 100), z(0, 100);
    const Pts pts = {
        {W + 50000, H - 100000}, {W + 50000, H + 100000}, {W + 70000, H + 100000}, {W + 70000, H - 100000}};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        x(static_cast<long>(i) + 1) = pts[i].first;
        y(static_cast<long>(i) + 1) = pts[i].second;
    }
    std::int32_t n = 4, nl = 2, nr = 2;
    TRIM_STICK_TO_PERIMETER(x, y, z, n, nl, nr);
    ASSERT_EQ(n, 4);
    std::int32_t ymin = y(1), ymax = y(1), xmin = x(1), xmax = x(1);
    for (std::int32_t i = 1; i <= n; ++i) {
        ymin = std::min(ymin, y(i));
        ymax = std::max(ymax, y(i));
        xmin = std::min(xmin, x(i));
        xmax = std::max(xmax, x(i));
    }
    EXPECT_EQ(ymax, H);
    EXPECT_EQ(ymin, H - 100000);
    EXPECT_EQ(xmin, W + 50000);
    EXPECT_EQ(xmax, W + 70000);
    // A stick that no edge line meets across is left as it is.
    const Pts inside = {{100000, 100000}, {100000, 500000}, {120000, 500000}, {120000, 100000}};
    for (std::size_t i = 0; i < inside.size(); ++i) {
        x(static_cast<long>(i) + 1) = inside[i].first;
        y(static_cast<long>(i) + 1) = inside[i].second;
    }
    n = 4;
    TRIM_STICK_TO_PERIMETER(x, y, z, n, nl, nr);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(x(1), 100000);
    EXPECT_EQ(y(2), 500000);
}

TEST_F(PerimeterMoves, PerimeterPointsMoveOntoWorkingPoints)
{
    add({1, false, 100000, 0, 400000, 500000});
    LongList wx(0, 100), wy(0, 100), wz(0, 100);
    wx(1) = 100000;
    wy(1) = 600000;
    wx(2) = 400000;
    wy(2) = 620000;
    MOVE_PERIMETER_POINTS(1, 1, 2, wx, wy, wz, 2);
    const Pts got = outlineOf(1);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], (std::pair<std::int32_t, std::int32_t>{100000, 600000}));
    EXPECT_EQ(got[1], (std::pair<std::int32_t, std::int32_t>{400000, 620000}));
    // The other side 20000 to the right of the run's direction.
    const double len = std::hypot(300000.0, 20000.0);
    const double nx = 20000.0 / len * 20000.0, ny = 300000.0 / len * 20000.0;
    EXPECT_NEAR(got[2].first, 400000 + nx, 1);
    EXPECT_NEAR(got[2].second, 620000 - ny, 1);
    EXPECT_NEAR(got[3].first, 100000 + nx, 1);
    EXPECT_NEAR(got[3].second, 600000 - ny, 1);
    EXPECT_EQ(wx(2), 400000);   // the working points are handed back unchanged
}

class PointLists : public EngineTest {};

TEST_F(PointLists, OffsetRealPointsKeepsMarks)
{
    vb::Array<double> x(0, 10), y(0, 10);
    const double px[4] = {0, 100, -200, 300}, py[4] = {5, 10, 20, 30};
    for (int i = 0; i < 4; ++i) {
        x(i) = px[i];
        y(i) = py[i];
    }
    OFFSET_REAL_POINTS(-100, 1, x, y, 3);
    EXPECT_EQ(x(1), 1);      // reaching 0 becomes the mark's sign
    EXPECT_EQ(x(2), -100);   // a marked point moves by its size
    EXPECT_EQ(x(3), 200);
    EXPECT_EQ(y(10), 1);   // every y of the array moves
    EXPECT_EQ(x(4), x(1));
    EXPECT_EQ(x(5), x(2));
    EXPECT_EQ(x(0), x(3));
}

class Glazings : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        fill();
    }
    static void fill()
    {
        using namespace frame_state;
        FrameGlazingList = std::string("A1") + "0250" + "G1" + " U.." + "B2" + "0500" + "G2" + " U..";
        const char e = static_cast<char>(252), f = static_cast<char>(255);
        GlazedOpeningList = std::string("circuit1") + "zz" + "tttt" + "ss" + "PER1" + e + "circuit2" + "zz" + "tttt" +
                            "ss" + "PER2" + e;
        OpeningCircuitList = std::string("c1") + "sszz" + e + "tail1" + f + "c2" + "sszz" + e + "tail2" + f;
    }
    static std::string tail(std::int32_t opening)
    {
        const std::string& g = frame_state::GlazedOpeningList;
        const std::size_t end = opening == 1 ? g.find(static_cast<char>(252)) : g.size() - 1;
        return g.substr(end - 12, 12);
    }
};

TEST_F(Glazings, FindGlazingEntryTable)
{
    struct Case {
        const char* what;
        std::string symbol, address;
        std::int32_t entry;
        std::string tail, circuitEnd;
        std::int32_t entryOut;
    };
    const Case cases[] = {
        {"by entry number", "", "", 2, "B20500G2PER1", "G2B2", 2},
        {"by item address", "G7", "A1", 0, "A10250G7PER1", "G7A1", 1},
        {"by symbol and its U", "G2", "", -1, "B20500G2PER1", "G2B2", 2},
        {"by symbol, case ignored", "g1", "", 0, "A10250g1PER1", "g1A1", 1},
    };
    for (const Case& c : cases) {
        fill();
        std::int32_t entry = c.entry, w = 0, h = 0, cx = 0, cy = 0;
        FIND_GLAZING_ENTRY(1, c.symbol, c.address, entry, 0, w, h, cx, cy);
        EXPECT_EQ(tail(1), c.tail) << c.what;
        EXPECT_EQ(tail(2), "zzttttssPER2") << c.what;
        EXPECT_EQ(frame_state::OpeningCircuitList.substr(2, 4), c.circuitEnd) << c.what;
        EXPECT_EQ(entry, c.entryOut) << c.what;
    }
    // A glazing that is not in the list: error 5, nothing written.
    fill();
    const std::string before = frame_state::GlazedOpeningList;
    std::int32_t entry = 0, w = 0, h = 0, cx = 0, cy = 0;
    EXPECT_EQ(errorOf([&] { FIND_GLAZING_ENTRY(1, "G9", "ZZ", entry, 0, w, h, cx, cy); }), 5);
    EXPECT_EQ(frame_state::GlazedOpeningList, before);
}

TEST_F(Glazings, HandSetSizesReplaceTheOpeningsRecord)
{
    using namespace frame_state;
    std::int32_t entry = 1, w = 300000, h = 600000, cx = 150000, cy = 300000;
    FIND_GLAZING_ENTRY(1, "", "", entry, 1, w, h, cx, cy);
    entry = 2;
    w = 200000;
    FIND_GLAZING_ENTRY(2, "", "", entry, 1, w, h, cx, cy);
    const std::string second = GlassSizeOverrideList.substr(GlassSizeOverrideList.find(static_cast<char>(255)) + 1);
    entry = 1;
    w = 310000;
    FIND_GLAZING_ENTRY(1, "", "", entry, 1, w, h, cx, cy);
    EXPECT_EQ(tail(1), "A10250g1PER1");   // a hand-chosen glazing is lower case
    // Opening 2's record is intact, opening 1's replaced at the end.
    EXPECT_EQ(GlassSizeOverrideList.substr(0, second.size()), second);
    ASSERT_EQ(GlassSizeOverrideList.size(), 2 * second.size());
    std::int32_t width = 0;
    VBGENIN::DECODE_SIGNED_4(width, std::string_view(GlassSizeOverrideList).substr(second.size() + 3, 4));
    EXPECT_EQ(width, 310000);
}

}   // namespace
