#include "grid_queries.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;

std::string packed(void (*encode)(std::int32_t, std::string&), std::int32_t v, std::size_t from, std::size_t n)
{
    std::string t;
    encode(v, t);
    return t.substr(from, n);
}

// Openings of the grid, in order: panel 1 row 1, panel 1 row 2, panel 2 row
// 1, ...; opening 1 is x 20001..393334, y 20001..470001.
class GlazingOpenings : public enginetest::GridQueryTest {
protected:
    static std::int32_t openingAt(std::int32_t x, std::int32_t y, std::int32_t stick = 0, std::int32_t side = 0,
                                  std::int32_t from = 0)
    {
        std::int32_t id = -1, cx = 0, cy = 0;
        VBFRMPRT::IDENTIFY_OPENING(x, y, id, cx, cy, stick, side, from);
        return id;
    }
};

TEST_F(GlazingOpenings, OpeningAtAPoint)
{
    ASSERT_EQ(GlazedOpeningCount, 0);
    std::int32_t id = 0, cx = 0, cy = 0;
    VBFRMPRT::IDENTIFY_OPENING(200000, 300000, id, cx, cy, 0, 0, 0);   // computes the openings first
    EXPECT_EQ(GlazedOpeningCount, 6);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(cx, 206667);
    EXPECT_EQ(cy, 245001);
    struct Case {
        const char* what;
        std::int32_t x, y, stick, side, from, expected;
    };
    const Case cases[] = {
        {"upper row of panel 1", 200000, 700000, 0, 0, 0, 2},
        {"panel 2, row 1", 600000, 300000, 0, 0, 0, 3},
        {"panel 3, row 2", 1000000, 700000, 0, 0, 0, 6},
        {"inside a stick", 10000, 300000, 0, 0, 0, 0},
        {"outside the frame", 1300000, 300000, 0, 0, 0, 0},
        {"search from opening 3 skips 1", 200000, 300000, 0, 0, 3, 0},
        {"search from opening 3 finds 4", 600000, 700000, 0, 0, 3, 4},
        {"bounded by the mullion", 200000, 300000, 2, 0, 0, 1},
        {"not bounded by the second mullion", 200000, 300000, 3, 0, 0, 0},
        {"below the horizontal: its side 2", 200000, 300000, 6, 2, 0, 1},
        {"not its side 1", 200000, 300000, 6, 1, 0, 0},
        {"above the horizontal: its side 1", 200000, 700000, 6, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(openingAt(c.x, c.y, c.stick, c.side, c.from), c.expected);
    }
}

TEST_F(GlazingOpenings, AFrameWithoutOpeningsComputesAtEveryCall)
{
    StickRecordString.clear();
    FramePanels = 0;
    EXPECT_EQ(openingAt(200000, 300000), 0);
    EXPECT_EQ(GlazedOpeningCount, 0);
    EXPECT_EQ(openingAt(200000, 300000), 0);
}

TEST_F(GlazingOpenings, DimensionsCentreAndBlockSize)
{
    openingAt(1, 1);   // computes the openings
    vb::Array<std::int32_t> x, y, z, dx, dy, dz;
    std::int32_t n = 0, nd = 0, cx = 0, cy = 0, w = 0, h = 0;
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(1, x, y, z, n, dx, dy, dz, nd, cx, cy, w, h);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(nd, 4);
    EXPECT_EQ(x(1), 20001);
    EXPECT_EQ(y(1), 20001);
    EXPECT_EQ(x(3), 393334);
    EXPECT_EQ(y(3), 470001);
    EXPECT_EQ(x(0), x(4));   // closed
    EXPECT_EQ(x(5), x(1));
    EXPECT_EQ(cx, 206667);
    EXPECT_EQ(cy, 245001);
    EXPECT_EQ(w, 373333);   // the opening's box
    EXPECT_EQ(h, 450000);
    EXPECT_EQ(OpeningArcFlag, 0);

    // A hand-set size wins.
    GlassSizeOverrideList = packed(VBGENIN::ENCODE_2, 1, 2, 2) + static_cast<char>(250) +
                            packed(VBGENIN::ENCODE_SIGNED_4, 360000, 0, 4) + static_cast<char>(250) +
                            packed(VBGENIN::ENCODE_SIGNED_4, 440000, 0, 4) + static_cast<char>(250) +
                            static_cast<char>(255);
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(1, x, y, z, n, dx, dy, dz, nd, cx, cy, w, h);
    EXPECT_EQ(w, 360000);
    EXPECT_EQ(h, 440000);

    // An opening that does not exist leaves everything cleared.
    n = nd = -1;
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(7, x, y, z, n, dx, dy, dz, nd, cx, cy, w, h);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(x(1), 0);

    // An arc point in the outline raises the arc flag.
    OpeningList.replace(1, 4, packed(VBGENIN::ENCODE_SIGNED_4, -20001, 0, 4));
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(1, x, y, z, n, dx, dy, dz, nd, cx, cy, w, h);
    EXPECT_EQ(x(1), -20001);
    EXPECT_EQ(OpeningArcFlag, 1);
}

TEST_F(GlazingOpenings, CentreLeftOfTheOutlineInARectangularFrame)
{
    openingAt(1, 1);
    // Opening 3's stored centre moved to x 1000 (left of its outline).
    const std::size_t start = OpeningCircuitList.find(static_cast<char>(255)) + 1;
    const std::size_t second = OpeningCircuitList.find(static_cast<char>(255), start) + 1;
    const std::size_t a = OpeningCircuitList.find(static_cast<char>(251), second);
    OpeningCircuitList.replace(a + 1, 3, packed(VBGENIN::ENCODE_3, 1000, 0, 3));
    vb::Array<std::int32_t> x, y, z, dx, dy, dz;
    std::int32_t n = 0, nd = 0, cx = 0, cy = 0, w = 0, h = 0;
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(3, x, y, z, n, dx, dy, dz, nd, cx, cy, w, h);
    EXPECT_EQ(cx, (413334 + 786667) / 2);
    EXPECT_EQ(cy, (20001 + 470001) / 2);
    FrameShapeCode = 1;   // a shaped frame keeps the stored centre
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(3, x, y, z, n, dx, dy, dz, nd, cx, cy, w, h);
    EXPECT_EQ(cx, 1000);
}

TEST_F(GlazingOpenings, GlazingAtAPoint)
{
    // The glazing code keeps opening 1's glazing (symbol "G1", item 7); the
    // frame lists item 7 with thickness 6000.
    const std::string key = std::string(1, static_cast<char>(251)) + packed(VBGENIN::ENCODE_3, 206667, 0, 3) +
                            static_cast<char>(251) + packed(VBGENIN::ENCODE_3, 245001, 0, 3) + static_cast<char>(251);
    PreviousOpeningCircuitList = key + "G1" + packed(VBGENIN::ENCODE_2, 7, 2, 2);
    FrameGlazingList = packed(VBGENIN::ENCODE_2, 5, 2, 2) + packed(VBGENIN::ENCODE_4, 2500, 0, 4) + "G5    " +
                       packed(VBGENIN::ENCODE_2, 7, 2, 2) + packed(VBGENIN::ENCODE_4, 6000, 0, 4) + "G1    ";
    std::int32_t id = 0, cx = 0, cy = 0, o4 = 0, thickness = 0, panel = 0, row = 0;
    std::string symbol;
    VBFRMPRT::IDENTIFY_GLAZING(200000, 300000, id, cx, cy, o4, thickness, symbol, panel, row);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(o4, 7);
    EXPECT_EQ(thickness, 6000);
    EXPECT_EQ(symbol, "G1");
    EXPECT_EQ(panel, 1);
    EXPECT_EQ(row, 1);
    // An opening whose glazing the list lacks: thickness 0, no symbol.
    VBFRMPRT::IDENTIFY_GLAZING(1000000, 700000, id, cx, cy, o4, thickness, symbol, panel, row);
    EXPECT_EQ(id, 6);
    EXPECT_EQ(panel, 3);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(thickness, 0);
    EXPECT_EQ(symbol, "");
    // Nothing at a point in a stick.
    VBFRMPRT::IDENTIFY_GLAZING(10000, 300000, id, cx, cy, o4, thickness, symbol, panel, row);
    EXPECT_EQ(id, 0);

    struct Case {
        std::int32_t entry, expected;
    };
    for (const Case& c : {Case{1, 5}, Case{2, 7}, Case{3, 0}}) {
        SCOPED_TRACE(c.entry);
        std::int32_t item = -1;
        VBFRMPRT::DETERMINE_GLAZING_PRODUCT_CODE(c.entry, item);
        EXPECT_EQ(item, c.expected);
    }
    std::int32_t item = -1;
    EXPECT_EQ(testsupport::errorOf([&] { VBFRMPRT::DETERMINE_GLAZING_PRODUCT_CODE(0, item); }), 5);
    EXPECT_EQ(testsupport::errorOf([&] { VBFRMPRT::DETERMINE_GLAZING_PRODUCT_CODE(-3, item); }), 5);
}

TEST_F(GlazingOpenings, GlazingParametersOfAnOpening)
{
    const std::string key = std::string(1, static_cast<char>(251)) + packed(VBGENIN::ENCODE_3, 206667, 0, 3) +
                            static_cast<char>(251) + packed(VBGENIN::ENCODE_3, 245001, 0, 3) + static_cast<char>(251);
    PreviousOpeningCircuitList = key + "G1" + packed(VBGENIN::ENCODE_2, 7, 2, 2);
    FrameGlazingList = packed(VBGENIN::ENCODE_2, 5, 2, 2) + packed(VBGENIN::ENCODE_4, 2500, 0, 4) + "G5    " +
                       packed(VBGENIN::ENCODE_2, 7, 2, 2) + packed(VBGENIN::ENCODE_4, 6000, 0, 4) + "G1    ";
    openingAt(1, 1);   // computes the openings
    vb::Array<std::int32_t> x, y, z, dx, dy, dz;
    std::int32_t n = 0, nd = 0, entry = -1, panel = 0, row = 0, w = 0, h = 0, cx = 0, cy = 0, thickness = 0,
                 perimeter = 0;
    std::string symbol;
    double area = 0;
    VBFRMPRT::GENERATE_THE_GLAZING_PARAMETERS(1, x, y, z, n, dx, dy, dz, nd, entry, symbol, panel, row, w, h, cx, cy,
                                              thickness, perimeter, area);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(entry, 2);
    EXPECT_EQ(symbol, "G1");
    EXPECT_EQ(panel, 1);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(w, 373333);
    EXPECT_EQ(h, 450000);
    EXPECT_EQ(cx, 206667);
    EXPECT_EQ(thickness, 6000);
    EXPECT_EQ(perimeter, 2 * (373333 + 450000));
    EXPECT_DOUBLE_EQ(area, 373333.0 * 450000.0);
    // Opening 4 has no glazing in the list: entry 0, thickness 0.
    VBFRMPRT::GENERATE_THE_GLAZING_PARAMETERS(4, x, y, z, n, dx, dy, dz, nd, entry, symbol, panel, row, w, h, cx, cy,
                                              thickness, perimeter, area);
    EXPECT_EQ(entry, 0);
    EXPECT_EQ(thickness, 0);
    EXPECT_EQ(panel, 2);
    EXPECT_EQ(row, 2);
}

TEST_F(GlazingOpenings, ArcPiecesOfTheGlazingPerimeter)
{
    // A half disc: the arc from (100000, 100000) over (200000, 200000) to
    // (300000, 100000), radius 100000, closed by the chord.
    const auto s4 = [](std::int32_t v) { return packed(VBGENIN::ENCODE_SIGNED_4, v, 0, 4); };
    std::string outline =
        std::string(1, '\3') + s4(-100000) + s4(200000) + s4(300000) + s4(100000) + s4(200000) + s4(100000);
    OpeningList = outline + outline + s4(200000) + s4(100000) + static_cast<char>(255);
    vb::Array<std::int32_t> x, y, z, dx, dy, dz;
    std::int32_t n = 0, nd = 0, w = 0, h = 0, cx = 0, cy = 0, perimeter = 0;
    double area = 0;
    VBFRQUEN::COMPUTE_GLAZING_PERIMETER_SIZE(1, w, h, perimeter, area, x, y, z, n, dx, dy, dz, nd, cx, cy);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(OpeningArcFlag, 1);
    EXPECT_EQ(perimeter, 157080 + 157080 + 200000);   // each quarter made whole
    EXPECT_EQ(w, 200000);
    EXPECT_EQ(h, 100000);
}

}   // namespace
