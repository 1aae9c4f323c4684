// The small shape routines the geometry stands on: tidying a generated
// outline, measuring a framing width, the two-point linear map, the nearest
// point of a stick, the closest stick along a ray, and the decoding of a
// shaped stick's record.
#include "small_frame.h"

#include "common/VBGENIN.h"
#include "engine/CPPGUTES.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/VBSHPSTK.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VBGEOUTE;
using enginetest::EngineTest;
using enginetest::SmallFrameTest;
using testsupport::errorOf;

using Pts = std::vector<std::pair<std::int32_t, std::int32_t>>;

struct Lists {
    LongList x{0, 100}, y{0, 100}, z{0, 100};
    explicit Lists(const Pts& pts)
    {
        std::int32_t i = 1;
        for (const auto& [px, py] : pts) {
            x(i) = px;
            y(i) = py;
            ++i;
        }
    }
    Pts take(std::int32_t n) const
    {
        Pts out;
        for (std::int32_t i = 1; i <= n; ++i) out.emplace_back(x(i), y(i));
        return out;
    }
};

class ShapeHelpers : public EngineTest {};

TEST_F(ShapeHelpers, TrimDataTable)
{
    struct Case {
        const char* what;
        Pts in;
        std::int32_t ns;
        Pts out;
    };
    const Case cases[] = {
        {"a tidy outline stays",
         {{0, 1000}, {10000, 1000}, {10000, 500}, {0, 500}},
         2,
         {{0, 1000}, {10000, 1000}, {10000, 500}, {0, 500}}},
        // Point 3 below y = 0 goes along side 2 (towards point 4) to y = 1.
        {"point below zero lifted along its side",
         {{0, 1000}, {10000, 1000}, {10000, -1000}, {0, 500}},
         2,
         {{0, 1000}, {10000, 1000}, {3327, 1}, {0, 500}}},
        {"an arc mark survives the lift",
         {{0, 1000}, {10000, 1000}, {-10000, -1000}, {0, 500}},
         2,
         {{0, 1000}, {10000, 1000}, {-3327, 1}, {0, 500}}},
        // Points 2 and 3 have run together (40 apart): point 3 goes, with
        // its partner 6 across the stick.
        {"close pair removed with its partner",
         {{0, 2000}, {5000, 2000}, {5040, 2000}, {10000, 2000}, {10000, 1000}, {5040, 1000}, {5000, 1000}, {0, 1000}},
         4,
         {{0, 2000}, {5000, 2000}, {10000, 2000}, {10000, 1000}, {5000, 1000}, {0, 1000}}},
        {"50 apart is not close",
         {{0, 2000}, {5000, 2000}, {5050, 2000}, {10000, 2000}, {10000, 1000}, {5050, 1000}, {5000, 1000}, {0, 1000}},
         4,
         {{0, 2000}, {5000, 2000}, {5050, 2000}, {10000, 2000}, {10000, 1000}, {5050, 1000}, {5000, 1000}, {0, 1000}}},
        {"six points three a side are kept",
         {{0, 2000}, {5000, 2000}, {5010, 2000}, {5010, 1000}, {5000, 1000}, {0, 1000}},
         3,
         {{0, 2000}, {5000, 2000}, {5010, 2000}, {5010, 1000}, {5000, 1000}, {0, 1000}}},
        {"arc marks on side ends dropped",
         {{0, 1000}, {-10000, 1000}, {10000, 500}, {-1, 500}},
         2,
         {{0, 1000}, {10000, 1000}, {10000, 500}, {1, 500}}},
    };
    for (const Case& c : cases) {
        Lists l(c.in);
        const auto n = static_cast<std::int32_t>(c.in.size());
        VBSHPSUP::trim_data(l.x, l.y, l.z, n, c.ns);
        const auto left = static_cast<std::int32_t>(c.out.size());
        EXPECT_EQ(l.x(100), left) << c.what;
        EXPECT_EQ(l.take(left), c.out) << c.what;
        EXPECT_EQ(l.x(0), l.x(left)) << c.what << ": the list is closed";
    }
}

TEST_F(ShapeHelpers, GeneratedOutlineIsTidiedAndKeepsItsDepths)
{
    // A side dipping below the sill line: the generated outline has no point
    // below y = 0 (the offset side lies 500 below a side at y 300), and z is
    // handed back as it came.
    Lists l({{0, 300}, {10000, 300}});
    l.z(1) = 7;
    l.z(2) = 8;
    std::int32_t npts = 0;
    GENERATE_STICK_OUTLINE(l.x, l.y, l.z, npts, 500, 0, 2, 2, 2, 0, 1);
    ASSERT_EQ(npts, 4);
    for (std::int32_t i = 1; i <= npts; ++i) EXPECT_GE(l.y(i), 1) << i;
    EXPECT_EQ(l.z(1), 7);
    EXPECT_EQ(l.z(2), 8);
}

TEST_F(ShapeHelpers, MeasureFramingWidthTable)
{
    struct Case {
        const char* what;
        Pts pts;
        std::int32_t nl, nr, width;
    };
    const Case cases[] = {
        {"vertical", {{1000, 0}, {1020, 50000}, {21020, 50000}, {21000, 0}}, 2, 2, 20000},
        {"horizontal", {{0, 50000}, {100000, 50010}, {100000, 30000}, {0, 30000}}, 2, 2, 20000},
        // A 45-degree stick 1000 units wide: measured square across.
        {"sloped", {{0, 0}, {10000, 10000}, {10707, 9293}, {707, -707}}, 2, 2, 1000},
        // A ring sector: side 1 on radius 10000, side 2 on radius 8000.
        {"arc", {{-10000, 0}, {7071, 7071}, {0, 10000}, {0, 8000}, {-5657, 5657}, {8000, 0}}, 2, 2, 2000},
    };
    for (const Case& c : cases) {
        Lists l(c.pts);
        std::int32_t w = -1;
        VBSHPSTK::MEASURE_FRAMING_WIDTH(l.x, l.y, l.z, static_cast<std::int32_t>(c.pts.size()), c.nl, c.nr, w);
        EXPECT_NEAR(w, c.width, 1) << c.what;
    }
}

TEST_F(ShapeHelpers, GenerateTransformTakesTwoPointsToTwoPoints)
{
    struct Case {
        double nx1, ny1, nx2, ny2, x1, y1, x2, y2;
    };
    const Case cases[] = {
        {2000, 0, 0, 2000, 1000, 0, 1000, 1000},            // stretch and shear
        {-500, 700, 300, 900, -1000, 200, 3000, -400},      // an arc-marked first x counts as its size
        {1500, 3000, 3000, 6000, 1000, 2000, 2000, 4000},   // both on one line through the origin
    };
    for (const Case& c : cases) {
        double tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
        VBSHPSTK::GENERATE_TRANSFORM(c.nx1, c.ny1, c.nx2, c.ny2, c.x1, c.y1, c.x2, c.y2, tx1, ty1, tx2, ty2);
        const double p = std::fabs(c.x1), q = std::fabs(c.x2);
        if (c.y1 / p == c.y2 / q) {
            EXPECT_EQ(ty1, 0);
            EXPECT_EQ(ty2, 1);
            continue;
        }
        EXPECT_NEAR(tx1 * p + ty1 * c.y1, c.nx1, 1e-6);
        EXPECT_NEAR(tx2 * p + ty2 * c.y1, c.ny1, 1e-6);
        EXPECT_NEAR(tx1 * q + ty1 * c.y2, c.nx2, 1e-6);
        EXPECT_NEAR(tx2 * q + ty2 * c.y2, c.ny2, 1e-6);
    }
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_EQ(errorOf([&] { VBSHPSTK::GENERATE_TRANSFORM(1, 1, 1, 1, 0, 5, 10, 5, a, b, c, d); }), 11);
}

TEST_F(ShapeHelpers, MoveToClosestPointOnStick)
{
    Lists l({{0, 1000}, {10000, 1000}, {10000, 0}, {0, 0}});
    std::int32_t ox = 0, oy = 0;
    // A point above the top side drops onto it; a marked x counts as its size.
    VBSHPSTI::move_to_closest_point_on_stick(-4000, 1500, l.x, l.y, l.z, 4, ox, oy, 0);
    EXPECT_EQ(ox, 4000);
    EXPECT_EQ(oy, 1000);
    // Beyond every segment's span: the nearest corner, by point scan.
    VBSHPSTI::move_to_closest_point_on_stick(12000, 3000, l.x, l.y, l.z, 4, ox, oy, 0);
    EXPECT_EQ(ox, 10000);
    EXPECT_EQ(oy, 1000);
    EXPECT_EQ(ClosestPointIndex, 2);
    EXPECT_EQ(errorOf([&] { VBSHPSTI::move_to_closest_point_on_stick(INT32_MIN, 0, l.x, l.y, l.z, 4, ox, oy, 0); }), 6);
}

class ClosestStick : public SmallFrameTest {
protected:
    void SetUp() override
    {
        SmallFrameTest::SetUp();
        using namespace frame_state;
        // The perimeter, two verticals and a stick at level 3.
        const std::int32_t px[4] = {0, 0, 1200000, 1200000}, py[4] = {0, 960000, 960000, 0};
        for (int i = 0; i < 4; ++i) {
            StickOutlineX(0, i + 1) = px[i];
            StickOutlineY(0, i + 1) = py[i];
        }
        StickOutlineX(0, 5) = px[0];
        StickOutlineY(0, 5) = py[0];
        StickOutlineX(0, 100) = 4;
        add({1, true, 300000, 0, 0, 960000});
        add({2, true, 600000, 0, 0, 960000});
        add({3, true, 450000, 0, 0, 960000, 20000, 3});
    }
    struct Hit {
        std::int32_t stick;
        double distance;
        std::int32_t hx, hy;
    };
    static Hit cast(std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t thisStick = 0,
                    std::int32_t ignore = 0, std::int32_t level = 1, std::int32_t specific = -1)
    {
        Hit h{0, 0, 0, 0};
        std::int32_t wp = 0, ns = 0, nl = 0, nr = 0, part = 0;
        VB_FIND(x, y, dx, dy, h.stick, wp, h.distance, ns, nl, nr, part, h.hx, h.hy, thisStick, ignore, level,
                specific);
        return h;
    }
    static void VB_FIND(std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t& stick, std::int32_t& wp,
                        double& d, std::int32_t& ns, std::int32_t& nl, std::int32_t& nr, std::int32_t& part,
                        std::int32_t& hx, std::int32_t& hy, std::int32_t t, std::int32_t i, std::int32_t l,
                        std::int32_t s)
    {
        stick = 0;
        CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, dx, dy, stick, wp, d, ns, nl, nr, part, hx, hy, t, i, l, s);
    }
};

TEST_F(ClosestStick, RaysFindTheNearestStickTable)
{
    struct Case {
        const char* what;
        std::int32_t x, y;
        double dx, dy;
        std::int32_t thisStick, ignore, level, specific;
        std::int32_t stick;
        double distance;
        std::int32_t hx;
    };
    const Case cases[] = {
        {"right to the first vertical", 100000, 500000, 1, 0, 0, 0, 1, -1, 1, 200000, 300000},
        {"left from between the verticals", 500000, 500000, -1, 0, 0, 0, 1, -1, 1, 180000, 320000},
        {"the level-3 stick is above the level", 400000, 500000, 1, 0, 0, 0, 1, -1, 2, 200000, 600000},
        {"at level 3 it is met", 400000, 500000, 1, 0, 0, 0, 3, -1, 3, 50000, 450000},
        {"the stick itself is left out", 100000, 500000, 1, 0, 1, 0, 1, -1, 2, 500000, 600000},
        {"a negative this-stick leaves it out too", 100000, 500000, 1, 0, -1, 0, 1, -1, 2, 500000, 600000},
        {"the perimeter is 200 further", 700000, 500000, 1, 0, 0, 0, 1, -1, 0, 500200, 1200000},
        {"boundary ignored: nothing", 700000, 500000, 1, 0, 0, 1, 1, -1, -1, -1, 0},
        {"a specific stick at its own level", 100000, 500000, 1, 0, 0, 0, 1, 3, 3, 350000, 450000},
    };
    for (const Case& c : cases) {
        const Hit h = cast(c.x, c.y, c.dx, c.dy, c.thisStick, c.ignore, c.level, c.specific);
        EXPECT_EQ(h.stick, c.stick) << c.what;
        EXPECT_NEAR(h.distance, c.distance, 1) << c.what;
        if (c.stick >= 0) {
            EXPECT_EQ(h.hx, c.hx) << c.what;
        }
    }
}

TEST_F(ClosestStick, SlotsNotInUseAreSkippedUnlessAllAreSearched)
{
    using namespace frame_state;
    SetRecordChar(1, RecInUse, 0);
    std::int32_t stick = 0, wp = 0, ns = 0, nl = 0, nr = 0, part = 0, hx = 0, hy = 0;
    double d = 0;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(100000, 500000, 1, 0, stick, wp, d, ns, nl, nr, part, hx, hy, 0, 1, 1, -1);
    EXPECT_EQ(stick, 2);
    stick = -1;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(100000, 500000, 1, 0, stick, wp, d, ns, nl, nr, part, hx, hy, 0, 1, 1, -1);
    EXPECT_EQ(stick, 1);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(ns, 2);
}

// A shaped-stick record as the shaped-stick store writes it.
std::string shapedRecord(const Pts& pts, std::int32_t row, std::int32_t panel, char side, std::int32_t perimSide,
                         std::int32_t part1, std::int32_t part2, std::int32_t vbStk, const std::string& index,
                         const std::string& feature, std::int32_t colour, std::int32_t width, bool perimeter,
                         std::int32_t pocket1, std::int32_t pocket2, std::int32_t length, std::int32_t nl,
                         std::int32_t nr)
{
    auto s4 = [](std::int32_t v) {
        std::string t;
        VBGENIN::ENCODE_SIGNED_4(v, t);
        return t.substr(0, 4);
    };
    std::string r;
    r += '\0';
    r += static_cast<char>(row);
    r += static_cast<char>(panel);
    r += side;
    r += static_cast<char>(perimSide);
    r += 'S';
    r += '\0';
    r += static_cast<char>(part1);
    r += static_cast<char>(part2);
    r += static_cast<char>(pts.size());
    for (const auto& p : pts) r += s4(p.first);
    for (const auto& p : pts) r += s4(p.second);
    std::string two;
    VBGENIN::ENCODE_2(vbStk, two);
    r += two.substr(2, 2);
    r += static_cast<char>(index.size()) + index;
    r += static_cast<char>(feature.size()) + feature;
    r += static_cast<char>(colour);
    std::string address;
    VBGENIN::ENCODE_4(4321, address);
    r += address.substr(0, 4);
    r += s4(width);
    r += perimeter ? 'P' : ' ';
    r += s4(pocket1) + s4(pocket2) + s4(length);
    r += static_cast<char>(nl);
    r += static_cast<char>(nr);
    return r;
}

struct Decoded {
    LongList x{0, 100}, y{0, 100};
    std::int32_t npts = 0, ns = 0, nl = 0, nr = 0, o4 = 0, part1 = 0, part2 = 0, width = 0, row = 0, panel = 0;
    std::int32_t perimeter = 0, perimSide = 0, pocket1 = 0, pocket2 = 0;
    std::string side, record;
    void decode(std::int32_t stick)
    {
        DECODE_SHAPED_STICK(stick, x, y, npts, ns, nl, nr, o4, side, part1, part2, width, record, row, panel, perimeter,
                            perimSide, pocket1, pocket2);
    }
};

class ShapedRecords : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The frame's catalog parts 1 and 2: item addresses 1234 and 56.
        auto entry = [](std::int32_t address) {
            std::string a;
            VBGENIN::ENCODE_4(address, a);
            return std::string(4, '\0') + a.substr(0, 4);
        };
        frame_state::PartListOfFrame = entry(1234) + entry(56);
    }
};

TEST_F(ShapedRecords, EveryFieldIsDecoded)
{
    using namespace frame_state;
    const Pts pts = {{-1000, 2000}, {3000, 4000}, {5000, 2000}, {5000, 1000}, {1000, 1000}};
    Decoded d;
    d.record = shapedRecord(pts, 2, 3, 'L', 4, 1, 2, 300, "IDX", "FEATURES", 9, 20000, true, 1500, -250, 64000, 2, 2);
    d.decode(0);
    EXPECT_EQ(d.npts, 5);
    EXPECT_EQ(d.ns, 2);   // (5 - 2 - 2 + 4) / 2, the fraction dropped
    EXPECT_EQ(d.x(1), -1000);
    EXPECT_EQ(d.y(5), 1000);
    EXPECT_EQ(d.x(0), d.x(5));   // closed
    EXPECT_EQ(d.x(6), d.x(1));
    EXPECT_EQ(ShapedVbStk, 300);
    EXPECT_EQ(ShapedStickIndexText, "IDX");
    EXPECT_EQ(ShapedFeatureText, "FEATURES");
    EXPECT_EQ(ShapedColourCode, 9);
    EXPECT_EQ(ShapedStickLength, 64000);
    EXPECT_EQ(d.o4, 12340056);
    EXPECT_EQ(d.width, 20000);
    EXPECT_EQ(d.perimeter, -1);
    EXPECT_EQ(d.perimSide, 4);
    EXPECT_EQ(d.pocket1, 1500);
    EXPECT_EQ(d.pocket2, -250);
    EXPECT_EQ(d.side, "L");
    EXPECT_EQ(d.row, 2);
    EXPECT_EQ(d.panel, 3);
    EXPECT_EQ(d.nl, 2);
    EXPECT_EQ(d.nr, 2);
}

TEST_F(ShapedRecords, VariantsTable)
{
    struct Case {
        const char* what;
        std::int32_t part2;
        bool perimeter;
        std::int32_t o4, perimSide;
    };
    const Case cases[] = {
        {"one part, not on the perimeter", 0, false, 1234, 0},
        {"a blank perimeter flag ignores position 5", 0, false, 1234, 0},
        {"a combination part on the perimeter", 2, true, 12340056, 7},
    };
    for (const Case& c : cases) {
        Decoded d;
        d.record = shapedRecord({{1000, 2000}, {5000, 2000}, {5000, 1000}, {1000, 1000}}, 1, 1, 'C', 7, 1, c.part2, 1,
                                "", "", 0, 500, c.perimeter, 0, 0, 4000, 2, 2);
        d.decode(0);
        EXPECT_EQ(d.o4, c.o4) << c.what;
        EXPECT_EQ(d.perimSide, c.perimSide) << c.what;
        EXPECT_EQ(d.perimeter, c.perimeter ? -1 : 0) << c.what;
        EXPECT_EQ(frame_state::ShapedStickIndexText, "") << c.what;
    }
}

TEST_F(ShapedRecords, FetchedThroughTheDirectory)
{
    using namespace frame_state;
    const std::string r1 = shapedRecord({{1000, 2000}, {5000, 2000}, {5000, 1000}, {1000, 1000}}, 1, 1, 'C', 0, 1, 0, 1,
                                        "", "", 0, 500, false, 0, 0, 4000, 2, 2);
    const std::string r2 = shapedRecord({{7000, 2000}, {9000, 2000}, {9000, 1000}, {7000, 1000}}, 1, 2, 'R', 0, 1, 0, 2,
                                        "", "", 0, 600, false, 0, 0, 2000, 2, 2);
    SHPD_STKS_ = static_cast<char>(r1.size()) + r1 + static_cast<char>(r2.size()) + r2;
    auto entry = [](std::int32_t offset) {
        std::string two;
        VBGENIN::ENCODE_2(offset, two);
        return std::string(5, '\0') + two.substr(2, 2);
    };
    SHAPED_STICK_DIRECTORY = entry(1) + entry(static_cast<std::int32_t>(r1.size()) + 2);
    Decoded d;
    d.decode(2);
    EXPECT_EQ(d.record, r2);
    EXPECT_EQ(d.x(1), 7000);
    EXPECT_EQ(d.width, 600);
    // A stick the directory does not know: empty record, nothing else changes.
    Decoded none;
    none.x(1) = 77;
    none.width = 5;
    none.decode(3);
    EXPECT_EQ(none.npts, -1);
    EXPECT_EQ(none.record, "");
    EXPECT_EQ(none.x(1), 77);
    EXPECT_EQ(none.width, 5);
}

}   // namespace

namespace {

TEST_F(ShapeHelpers, GeneratedCornersBeforeArcs)
{
    // A straight piece rising into an arc that turns right (centre (200000,
    // 200000), radius 100000): the offset line of the straight piece meets
    // the offset arc only behind its own end, so the corner is that end, the
    // straight piece's offset end point.
    Lists l({{100000, 250000}, {-200000, 300000}, {270711, 270711}, {300000, 200000}});
    std::int32_t npts = 0;
    GENERATE_STICK_OUTLINE(l.x, l.y, l.z, npts, 10000, 0, 4, 2, 2, 0, 1);
    ASSERT_EQ(npts, 8);
    EXPECT_EQ(l.x(7), 204472);
    EXPECT_EQ(l.y(7), 291056);
    // The offset arc: radius 90000 about the same centre, its start marked.
    EXPECT_LT(l.x(5), 0);
    EXPECT_NEAR(std::hypot(l.x(6) - 200000.0, l.y(6) - 200000.0), 90000, 2);
    EXPECT_EQ(l.x(5), -290000);
    EXPECT_EQ(l.y(5), 200000);
}

}   // namespace
