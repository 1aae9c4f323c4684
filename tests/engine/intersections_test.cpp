// Crossings of lines, segments of other outlines and point strings with
// outline segments, straight and arc.
#include "engine_fixture.h"

#include "engine/VBGEOUTE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace VBGEOUTE;
using enginetest::EngineTest;

using Pts = std::vector<std::pair<std::int32_t, std::int32_t>>;

struct Outline {
    LongList x{0, 100}, y{0, 100};
    std::int32_t n = 0;
    explicit Outline(const Pts& pts) : n(static_cast<std::int32_t>(pts.size()))
    {
        std::int32_t i = 1;
        for (const auto& [px, py] : pts) {
            x(i) = px;
            y(i) = py;
            ++i;
        }
        x(0) = x(n);
        y(0) = y(n);
        x(n + 1) = x(1);
        y(n + 1) = y(1);
        x(n + 2) = x(2);
        y(n + 2) = y(2);
    }
};

class Intersections : public EngineTest {
protected:
    void TearDown() override
    {
        CrossingSelector = 0;
        EngineTest::TearDown();
    }
};

TEST_F(Intersections, LineAgainstStraightSegmentsTable)
{
    const Outline square({{1000, 0}, {101000, 0}, {101000, 100000}, {1000, 100000}});
    struct Case {
        const char* what;
        std::int32_t x1, y1, x2, y2, segment, within;
        bool strict;
        double dist2;
        std::int32_t ix, iy;
    };
    const Case cases[] = {
        {"a crossing", 50000, -5000, 50000, 5000, 1, 1, false, 0.0, 50000, 0},
        {"parallel: none", 1000, 5000, 50000, 5000, 1, 1, false, -1.0, 0, 0},
        {"just past the end, within the tolerance", 101004, -5000, 101004, 5000, 1, 1, false, 0.0, 101004, 0},
        {"further past the end: none", 101020, -5000, 101020, 5000, 1, 1, false, -1.0, 0, 0},
        {"further past the end, not within: kept", 101020, -5000, 101020, 5000, 1, 0, false, 0.0, 101020, 0},
        {"before the line's start: kept when not strict", 50000, 1000, 50000, 5000, 1, 1, false, 0.0, 50000, 0},
        {"before the line's start: strict refuses", 50000, 1000, 50000, 5000, 1, 1, true, -1.0, 0, 0},
        {"on the line: strict keeps", 50000, -1000, 50000, 5000, 1, 1, true, 0.0, 50000, 0},
    };
    for (const Case& c : cases) {
        std::int32_t segment = c.segment, ix = 0, iy = 0;
        double dist2 = 0, side = c.strict ? -3123.0 : 0.0;
        LINE_OUTLINE_INTERSECTION(c.x1, c.y1, c.x2, c.y2, square.x, square.y, segment, square.n, ix, iy, dist2, side, 0,
                                  0, c.within);
        EXPECT_EQ(dist2, c.dist2) << c.what;
        EXPECT_EQ(side, -1.0) << c.what;
        if (c.dist2 >= 0) {
            EXPECT_EQ(ix, c.ix) << c.what;
            EXPECT_EQ(iy, c.iy) << c.what;
        }
    }
}

TEST_F(Intersections, LineAgainstAnArcTable)
{
    // An arc over the top: centre (7000, 5000), radius 5000, clockwise.
    const Outline o({{-2000, 5000}, {7000, 10000}, {12000, 5000}, {12000, 1000}, {2000, 1000}});
    struct Case {
        const char* what;
        std::int32_t selector, x, start;
        double dist2;
        std::int32_t iy, segment;
    };
    const Case cases[] = {
        {"negative sense kept, second half: next segment", 1, 9000, 1, 9583.0 * 9583.0, 9583, 2},
        {"either sense", -3123, 9000, 1, 9583.0 * 9583.0, 9583, 2},
        {"positive sense wanted: none", 0, 9000, 1, -1.0, 0, 1},
        {"first half keeps the segment", 1, 5000, 1, 9583.0 * 9583.0, 9583, 1},
        {"asked at the middle point: the arc's start is taken", 1, 5000, 2, 9583.0 * 9583.0, 9583, 1},
    };
    for (const Case& c : cases) {
        CrossingSelector = c.selector;
        std::int32_t segment = c.start, ix = 0, iy = 0;
        double dist2 = 0, side = 0;
        LINE_OUTLINE_INTERSECTION(c.x, 0, c.x, 20000, o.x, o.y, segment, o.n, ix, iy, dist2, side, 0, 0, 1);
        if (c.dist2 < 0) {
            EXPECT_EQ(dist2, -1.0) << c.what;
            continue;
        }
        EXPECT_NEAR(dist2, c.dist2, 2 * 9583.0) << c.what;
        EXPECT_EQ(ix, c.x) << c.what;
        EXPECT_NEAR(iy, c.iy, 1) << c.what;
        EXPECT_EQ(segment, c.segment) << c.what;
        EXPECT_NEAR(std::fabs(side), std::sqrt(1 - std::pow((c.x - 7000) / 5000.0, 2)), 1e-3) << c.what;
    }
}

TEST_F(Intersections, SegmentsOfOtherOutlines)
{
    // A straight segment of outline 1 whose crossing lies beyond the end of
    // outline 2's segment: the segment moves on to the neighbour.
    const Outline square({{1000, 0}, {40000, 0}, {40000, 100000}, {1000, 100000}});
    Outline far({{60000, -5000}, {60000, 5000}});
    std::int32_t segment = 1, ix = 0, iy = 0;
    double dist2 = 0, side = 0;
    SEGMENT_OUTLINE_INTERSECTION(60000, -5000, far.x, far.y, 1, 2, square.x, square.y, segment, 4, ix, iy, dist2, side,
                                 0);
    EXPECT_EQ(dist2, 0.0);
    EXPECT_EQ(segment, 2);

    // The arc of outline 1 against a vertical segment: the crossing of
    // positive sense, measured along the arc from its start.
    Outline arc({{-2000, 5000}, {7000, 10000}, {12000, 5000}, {12000, 1000}, {2000, 1000}});
    const Outline line({{9000, 0}, {9000, 20000}});
    segment = 1;
    side = 0;
    SEGMENT_OUTLINE_INTERSECTION(2000, 5000, arc.x, arc.y, 1, arc.n, line.x, line.y, segment, 2, ix, iy, dist2, side,
                                 0);
    EXPECT_EQ(ix, 9000);
    EXPECT_NEAR(iy, 9583, 1);
    // Measured along the circle from the stretched start: 1000 units before
    // the arc's first point, along its chord to the middle point.
    const double pi = std::acos(-1.0);
    const double start = pi + std::atan2(1000 * std::sqrt(0.5), 5000 + 1000 * std::sqrt(0.5));
    const double sweep = start - std::atan2(std::sqrt(5000.0 * 5000 - 2000.0 * 2000), 2000.0);
    EXPECT_NEAR(std::sqrt(dist2), sweep * 5000, 5);
    EXPECT_EQ(arc.x(1), -2000);   // outline 1 handed back as it came
}

TEST_F(Intersections, StringIntersectionsTable)
{
    struct Case {
        const char* what;
        Pts one, two;
        std::int32_t found, ix, iy, seg1, seg2;
    };
    const Case cases[] = {
        {"a cross", {{1000, 5000}, {10000, 5000}}, {{5000, 1000}, {5000, 10000}}, 1, 5000, 5000, 1, 1},
        {"the second segment of a polyline",
         {{1000, 1000}, {4000, 1000}, {4000, 9000}},
         {{2000, 5000}, {8000, 5000}},
         1,
         4000,
         5000,
         2,
         1},
        {"apart", {{1000, 5000}, {3000, 5000}}, {{8000, 1000}, {8000, 10000}}, 0, -1, -1, 2, 0},
    };
    for (const Case& c : cases) {
        Outline a(c.one), b(c.two);
        std::int32_t ix = 0, iy = 0, seg1 = 0, seg2 = 0, found = 0;
        STRING_INTERSECTIONS(a.x, a.y, a.n, b.x, b.y, b.n, ix, iy, seg1, seg2, found);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(ix, c.ix) << c.what;
        EXPECT_EQ(iy, c.iy) << c.what;
        EXPECT_EQ(seg1, c.seg1) << c.what;
        if (c.found) {
            EXPECT_EQ(seg2, c.seg2) << c.what;
        }
    }
}

}   // namespace
