#include "engine_fixture.h"

#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "tests/support/vb_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using namespace VBGEOUTE;
using enginetest::EngineTest;
using testsupport::errorOf;

// The x or the y of each point as a 0..100 list (points from 1).
LongList coords(std::initializer_list<std::pair<std::int32_t, std::int32_t>> pts, bool wantX)
{
    LongList l(0, 100);
    std::int32_t i = 1;
    for (const auto& [x, y] : pts) l(i++) = wantX ? x : y;
    return l;
}

LongList points(std::initializer_list<std::pair<std::int32_t, std::int32_t>> pts)
{
    return coords(pts, true);
}

LongList ys(std::initializer_list<std::pair<std::int32_t, std::int32_t>> pts)
{
    return coords(pts, false);
}

class Primitives : public EngineTest {};

TEST_F(Primitives, DistancesSignsAndIndexes)
{
    EXPECT_EQ(POINT_DISTANCE_(0, 0, 3, 4), 5);
    EXPECT_EQ(POINT_DISTANCE_(0, 0, 1, 2), 2);
}

TEST_F(Primitives, PointPrimitivesOnTables)
{
    // A distance beyond 32 bits is error 6, never a wrapped number.
    EXPECT_EQ(errorOf([] { POINT_DISTANCE_(-2000000000, 0, 2000000000, 0); }), 6);
    EXPECT_EQ(POINT_DISTANCE_(-1000000, -1000000, 1000000, 1000000), 2828427);
    EXPECT_EQ(SIGN_OF_(0), 1);
    EXPECT_EQ(SIGN_OF_(-0.000001), -1);
    struct Wrap {
        std::int32_t in, out;
    };
    for (const Wrap& w : {Wrap{0, 10}, Wrap{11, 1}, Wrap{-15, -5}, Wrap{10, 10}}) {
        std::int32_t i = w.in;
        WRAP_INDEX(i, 10);
        EXPECT_EQ(i, w.out) << w.in;
    }
    struct Angle {
        double dy, dx, angle;
    };
    const double pi = PI_LITERAL;
    for (const Angle& a : {Angle{0, 0, HALF_PI}, Angle{-5, 0, 3 * HALF_PI}, Angle{0, -1, pi},
                           Angle{-1, 1, TWO_PI - pi / 4}, Angle{7, 0.00005, HALF_PI}})
        EXPECT_NEAR(ANGLE_OF_(a.dy, a.dx), a.angle, 1e-9) << a.dy << "," << a.dx;
    struct Unit {
        double x, y, ux, uy;
    };
    for (const Unit& u : {Unit{0, 0, 0, 0}, Unit{0, -7, 0, -1}, Unit{3, 4, 0.6, 0.8}, Unit{20000, 1, 1, 0}}) {
        double x = u.x, y = u.y;
        UNIT_VECTOR(x, y);
        EXPECT_NEAR(x, u.ux, 1e-12);
        EXPECT_NEAR(y, u.uy, 1e-12);
    }
    double u = 0, v = 0;
    SOLVE_2X2(0, 2, 1, 0, 3, 4, u, v);   // 0u + v = 3, 2u = 4: rows exchanged
    EXPECT_NEAR(u, 2, 1e-9);
    EXPECT_NEAR(v, 3, 1e-9);
    SOLVE_2X2(1, 2, 2, 4, 1, 1, u, v);   // singular: large values, no error
    EXPECT_GT(std::fabs(v), 1e10);
    EXPECT_EQ(BOTH_SMALL_(30, -30), 1);
    EXPECT_EQ(BOTH_SMALL_(30.01, 0), 0);
    struct OnSegment {
        std::int32_t x, y;
        std::int16_t on;
    };
    for (const OnSegment& c :
         {OnSegment{5000, 0, 1}, OnSegment{5000, 60, 0}, OnSegment{-120, 0, 0}, OnSegment{-40, 20, 1}})
        EXPECT_EQ(POINT_ON_SEGMENT_(0, 0, 10000, 0, c.x, c.y), c.on) << c.x << "," << c.y;
    EXPECT_EQ(POINT_ON_SEGMENT_(-10000, 0, 0, 0, 5000, 0), 1);   // an arc mark counts as its magnitude
}

TEST_F(Primitives, LineIntersectionsIncludingParallelAndDegenerate)
{
    constexpr double any = -12345;   // not checked
    struct Case {
        const char* label;
        std::int32_t x1, y1, x2, y2, x3, y3, x4, y4;
        std::int32_t ix, iy;
        double t1, t2;
    };
    const Case cases[] = {
        {"crossing", 0, 0, 10000, 0, 5000, -5000, 5000, 5000, 5000, 0, 0.5, 0.5},
        {"collinear, shared end", 0, 0, 10000, 0, 10000, 0, 20000, 0, 10000, 0, 1.0, 0.0},
        {"parallel", 0, 0, 10000, 0, 0, 500, 10000, 500, 999999999, 999999999, any, any},
        {"zero length", 0, 0, 0, 0, 0, 500, 10000, 500, 999999999, 999999999, 999999, any},
        {"near vertical", 0, 0, 2, 10000, -5000, 5000, 5000, 5000, 0, 5000, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::int32_t ix = 0, iy = 0;
        double t1 = 0, t2 = 0;
        LINE_INTERSECTION(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, ix, iy, t1, t2);
        EXPECT_EQ(ix, c.ix);
        EXPECT_EQ(iy, c.iy);
        if (c.t1 != any) {
            EXPECT_NEAR(t1, c.t1, 1e-9);
        }
        if (c.t2 != any) {
            EXPECT_NEAR(t2, c.t2, 1e-9);
        }
    }
    // A crossing far along line 1 is pulled in to 50,000,000 units.
    std::int32_t ix = 0, iy = 0;
    double t1 = 0, t2 = 0;
    LINE_INTERSECTION(0, 0, 10000, 10, 0, 100000000, 10000, 100000000, ix, iy, t1, t2);
    EXPECT_EQ(ix, 50000000);
    EXPECT_EQ(iy, 50000);
}

TEST_F(Primitives, ArcsThroughThreePoints)
{
    double cx = 0, cy = 0, r = 0;
    CIRCLE_THROUGH_POINTS(-10000, 0, 20000, 10000, 30000, 0, cx, cy, r);   // first x marked
    EXPECT_NEAR(cx, 20000, 1e-6);
    EXPECT_NEAR(cy, 0, 1e-6);
    EXPECT_NEAR(r, 10000, 1e-6);
    EXPECT_EQ(CurrentArc.ArcClockwise, 1);
    CIRCLE_THROUGH_POINTS(0, 0, 5000, 0, 10000, 0, cx, cy, r);   // collinear: a far centre
    EXPECT_NEAR(r, 1000000, 1e-6);
    EXPECT_NEAR(cx, 5000, 1e-6);
    CIRCLE_THROUGH_POINTS(100, 0, 50, 50, 100, 0, cx, cy, r);   // first and third coincide
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(cy, 0);
    // Points on the arc from (10000, 0) over (0, 10000) to (-10000, 0) mirrored into x > 0.
    struct On {
        std::int32_t x, y, expected;
    };
    for (const On& c : {On{7071, 7071, 2}, On{19950, 50, 1}, On{10050, 20, 1}, On{10000, -10000, 0}})
        EXPECT_EQ(POINT_ON_ARC_(c.x, c.y, 20000, 0, 10000, 10000, 0, 0, 0), c.expected) << c.x << "," << c.y;
    double length = 0, angle = 0;
    LongList vx = points({{-20000, 0}, {10000, 10000}, {1, 0}}), vy = ys({{-20000, 0}, {10000, 10000}, {1, 0}});
    ARC_LENGTH_AT(1, 3, vx, vy, length, angle);
    EXPECT_NEAR(angle, PI_LITERAL, 1e-3);
    EXPECT_NEAR(length, 10000 * PI_LITERAL, 30);
    std::int32_t mx = 0, my = 0, ccx = 0, ccy = 0;
    EXPECT_EQ(errorOf([&] { ARC_FROM_CHORD(0, 0, 10000, 0, 1000, mx, my, ccx, ccy); }), 5);   // radius too short
    EXPECT_EQ(errorOf([&] { ARC_FROM_CHORD(5, 5, 5, 5, 1000, mx, my, ccx, ccy); }), 11);
}

class Transforms : public EngineTest {};

TEST_F(Transforms, TranslateKeepsMarksAndTheAxis)
{
    LongList vx = points({{3000, 0}, {-5000, 10}, {8000, 20}}), vy = ys({{3000, 0}, {-5000, 10}, {8000, 20}});
    TRANSLATE_POINTS(-5000, 7, vx, vy, 3);   // cut to -2999
    EXPECT_EQ(vx(1), 1);
    EXPECT_EQ(vx(2), -2001);
    EXPECT_EQ(vy(3), 27);
    EXPECT_EQ(vx(0), vx(3));   // closed
    EXPECT_EQ(vx(4), vx(1));
    LongList big = points({{2147480000, 0}}), bigy = ys({{2147480000, 0}});
    EXPECT_EQ(errorOf([&] { TRANSLATE_POINTS(100000, 0, big, bigy, 1); }), 6);
}

TEST_F(Transforms, RotateAndReverse)
{
    LongList vx = points({{5, 0}, {10, 0}}), vy = ys({{5, 0}, {10, 0}});
    ROTATE_POINTS(0, 0, HALF_PI, vx, vy, 2);
    EXPECT_EQ(vx(1), 1);
    EXPECT_EQ(vx(2), 1);
    EXPECT_EQ(vy(1), 5);
    EXPECT_EQ(vy(2), 10);
    LongList px = points({{-1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}), py = ys({{-1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    REVERSE_POINT_ORDER(px, py, 5, 0, 0);
    EXPECT_EQ(px(1), 5);
    EXPECT_EQ(px(3), -3);   // the arc now starts at the old point 3
    EXPECT_EQ(px(5), 1);
    LongList ox = points({{1, 1}, {2, 2}, {3, 3}, {4, 4}}), oy = ys({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    REVERSE_OUTLINE_WITH_ENDS(ox, oy, 4, 2, 2);
    EXPECT_EQ(ox(1), 3);
    EXPECT_EQ(ox(2), 4);
    EXPECT_EQ(ox(3), 1);
    EXPECT_EQ(ox(4), 2);
}

TEST_F(Transforms, PackedPointListsMoveByTenOrMore)
{
    std::string rec(4, '\0');
    rec[3] = 1;
    std::string x, y;
    VBGENIN::ENCODE_SIGNED_4(-5000, x);
    VBGENIN::ENCODE_SIGNED_4(300, y);
    rec += x.substr(0, 4) + y.substr(0, 4);
    std::string list = rec + std::string(1, static_cast<char>(255));
    const std::string before = list;
    TRANSLATE_POINT_LISTS(list, 9, 9);
    EXPECT_EQ(list, before);
    TRANSLATE_POINT_LISTS(list, 10, 0);
    std::int32_t vxv = 0, vyv = 0;
    VBGENIN::DECODE_SIGNED_4(vxv, std::string_view(list).substr(4, 4));
    VBGENIN::DECODE_SIGNED_4(vyv, std::string_view(list).substr(8, 4));
    EXPECT_EQ(vxv, -5010);
    EXPECT_EQ(vyv, 300);
}

// Sticks of the current frame for the vector, extent and direction tests.
class StickOutlines : public EngineTest {
protected:
    void rectangle(std::int32_t k, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int orient)
    {
        using namespace frame_state;
        const std::int32_t px[] = {x0, x0, x1, x1}, py[] = {y0, y1, y1, y0};
        for (int i = 0; i < 4; ++i) {
            StickOutlineX(k, i + 1) = px[i];
            StickOutlineY(k, i + 1) = py[i];
        }
        StickOutlineX(k, 100) = 4;
        StickAttributeTable(k, STK_NL) = 2;
        StickAttributeTable(k, STK_NR) = 2;
        StickAttributeTable(k, STK_ORIENT) = orient;
        StickAttributeTable(k, STK_NPTS) = 4;
        VBGEOUTE::UPDATE_STICK_EXTENTS(k);
    }
};

TEST_F(StickOutlines, SidesEndsAndVectors)
{
    using namespace frame_state;
    rectangle(3, 1000, 1000, 3000, 50000, 1);
    EXPECT_EQ(VBFRMPRT::nspts_(3), 2);
    struct End {
        std::int32_t wp, end;
    };
    for (const End& e : {End{1, 2}, End{2, 1}, End{3, 0}, End{4, 2}}) {
        EXPECT_EQ(VBFRMPRT::END_(3, 0, 0, 0, e.wp), e.end);
    }
    EXPECT_EQ(VBFRMPRT::END_(3, 2000, 49000, 0, 0), 1);
    EXPECT_EQ(VBFRMPRT::END_(3, 2000, 25500, 0, 0), 2);   // a tie goes to the left end
    StickAttributeTable(4, STK_NL) = 0;
    StickAttributeTable(4, STK_NR) = 0;
    StickOutlineX(4, 100) = 4;
    EXPECT_EQ(VBFRMPRT::nspts_(4), 4);
    EXPECT_EQ(VBFRMPRT::nr_(4), 2);
    StickOutlineX(5, 100) = 0;
    EXPECT_EQ(VBFRMPRT::NPTS_(5), 4);
    LongList x, y, z;
    VBFRMPRT::SET_VEC(3, x, y, z);
    EXPECT_EQ(x(0), x(4));
    EXPECT_EQ(x(5), x(1));
    EXPECT_EQ(x(98), 1000);
    EXPECT_EQ(x(100), 4);
    x(2) = 1500;
    VBFRMPRT::RESET_VEC(3, x, y, z, 0);
    EXPECT_EQ(StickOutlineX(3, 100), 4);
    EXPECT_EQ(StickOutlineX(3, 2), 1500);
}

TEST_F(StickOutlines, ExtentsIncludeArcsAndKeepTheSnapshot)
{
    using namespace frame_state;
    // A curved stick: side 1 an arc from (1000, 10000) over (11000, 20000) to
    // (21000, 10000), the circle's top at y 20000.
    const std::int32_t px[] = {-1000, 11000, 21000, 21000, -20000, 11000, 2000, 1000};
    const std::int32_t py[] = {10000, 20000, 10000, 9000, 9000, 18000, 9000, 9000};
    for (int i = 0; i < 8; ++i) {
        StickOutlineX(6, i + 1) = px[i];
        StickOutlineY(6, i + 1) = py[i];
    }
    StickOutlineX(6, 100) = 8;
    StickAttributeTable(6, STK_NL) = 2;
    StickAttributeTable(6, STK_NR) = 2;
    StickOutlineX(6, 93) = 777;   // a stored snapshot
    VBGEOUTE::UPDATE_STICK_EXTENTS(6);
    EXPECT_EQ(StickOutlineY(6, 99), 20000);
    EXPECT_EQ(StickOutlineX(6, 98), 1000);
    EXPECT_EQ(StickOutlineX(6, 93), 777);
    EXPECT_EQ(StickOutlineX(6, 9), StickOutlineX(6, 1));
    StickOutlineX(7, 100) = 3;
    VBGEOUTE::UPDATE_STICK_EXTENTS(7);
    EXPECT_EQ(StickOutlineX(7, 100), 4);
}

TEST_F(StickOutlines, DirectionsAndOrientation)
{
    using namespace frame_state;
    LongList x = points({{0, 0}, {10000, 0}, {10000, 5000}, {0, 5000}}),
             y = ys({{0, 0}, {10000, 0}, {10000, 5000}, {0, 5000}});
    double dx = 0, dy = 0;
    OUTLINE_DIRECTION_AT(3, 0, 0, x, y, 4, dx, dy, -1);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 1);
    EXPECT_EQ(CurrentPointIndex, 3);
    OUTLINE_DIRECTION_AT(-3, 0, 0, x, y, 4, dx, dy, -1);
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, 0);
    VBGEOUT1::WRAP_POINT_LIST(x, y, 4);
    OUTLINE_DIRECTION_AT(1, 0, 0, x, y, 4, dx, dy, -1);   // from point 4 to point 1
    EXPECT_EQ(dy, -1);
    OUTLINE_DIRECTION_AT(-3123, 5000, 100, x, y, 4, dx, dy, -1);
    EXPECT_EQ(dx, 1);
    // On the middle point of an arc both senses give the tangent.
    LongList ax = points({{-10000, 0}, {20000, 10000}, {30000, 0}, {20000, -5000}}),
             ay = ys({{-10000, 0}, {20000, 10000}, {30000, 0}, {20000, -5000}});
    double ix = 0, iy = 0, ox = 0, oy = 0;
    OUTLINE_DIRECTION_AT(2, 0, 0, ax, ay, 4, ix, iy, -1);
    OUTLINE_DIRECTION_AT(-2, 0, 0, ax, ay, 4, ox, oy, -1);
    EXPECT_NEAR(ix, 1, 1e-9);
    EXPECT_NEAR(ox, 1, 1e-9);
    EXPECT_NEAR(iy, 0, 1e-9);
    // A sloped stick at exactly 45 degrees is horizontal, not vertical.
    rectangle(2, 1000, 1000, 3000, 3000, 2);
    StickOutlineX(2, 2) = 3000;
    StickOutlineY(2, 2) = 3000;
    StickOutlineX(2, 1) = 1000;
    StickOutlineY(2, 1) = 1000;
    EXPECT_EQ(VBFRMPRT::is_horizontal(2), 1);
    EXPECT_EQ(VBFRMPRT::is_vertical(2), 0);
    rectangle(3, 1000, 1000, 3000, 50000, 1);
    EXPECT_EQ(VBFRMPRT::is_vertical(3), 1);
    EXPECT_EQ(VBFRMPRT::is_horizontal(3), 0);
    EXPECT_EQ(VBFRMPRT::is_vertical(0), 0);
    EXPECT_EQ(VBFRMPRT::is_horizontal(-1), 0);
}

TEST_F(StickOutlines, OutlinesFromOneSide)
{
    LongList x = points({{1, 20000}, {10000, 20000}}), y = ys({{1, 20000}, {10000, 20000}}), z(0, 100);
    std::int32_t n = 0;
    GENERATE_STICK_OUTLINE(x, y, z, n, 500, 0, 2, 2, 2, 0, 1);
    EXPECT_EQ(n, 4);
    const std::int32_t ex[] = {1, 10000, 10000, 1}, ey[] = {20000, 20000, 19500, 19500};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x(i + 1), ex[i]) << i + 1;
        EXPECT_EQ(y(i + 1), ey[i]) << i + 1;
    }
    // Three collinear points: the corner lies at the offset of the middle
    // point, and the clean-up removes both middle points.
    LongList cx = points({{1, 20000}, {5000, 20000}, {10000, 20000}}),
             cy = ys({{1, 20000}, {5000, 20000}, {10000, 20000}});
    GENERATE_STICK_OUTLINE(cx, cy, z, n, 500, 0, 3, 2, 2, 0, 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(cx(2), 10000);
    EXPECT_EQ(cx(4), 1);
    EXPECT_EQ(cy(4), 19500);
    EXPECT_EQ(cx(100), 4);
    // An L-shaped side: the inner corner is where the offsets meet.
    LongList lx = points({{1000, 10000}, {10000, 10000}, {10000, 1000}}),
             ly = ys({{1000, 10000}, {10000, 10000}, {10000, 1000}});
    GENERATE_STICK_OUTLINE(lx, ly, z, n, 500, 0, 3, 2, 2, 0, 1);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(lx(5), 9500);
    EXPECT_EQ(ly(5), 9500);
}

TEST_F(StickOutlines, RaysAgainstSticksAndPointLists)
{
    using namespace frame_state;
    rectangle(1, 10000, 0, 12000, 50000, 1);   // a vertical
    rectangle(2, 0, 30000, 40000, 32000, 0);   // a horizontal
    std::int32_t k = 0, hx = 0, hy = 0;
    double d = 0;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(1, 0, 20000, 1, 0, 0, 0, k, hx, hy, d, 0, 0, 0);
    EXPECT_EQ(hx, 10000);
    EXPECT_EQ(hy, 20000);
    EXPECT_DOUBLE_EQ(d, 10000);
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(1, 0, 20000, -1, 0, 0, 0, k, hx, hy, d, 0, 0, 0);
    EXPECT_EQ(hx, 999999999);
    EXPECT_EQ(d, -1);
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(2, 20000, 0, 0, 1, 0, 0, k, hx, hy, d, 0, 0, 0);
    EXPECT_EQ(hy, 30000);
    // A diagonal ray takes the outline path.
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(1, 0, 0, 1, 1, 0, 0, k, hx, hy, d, 0, 0, 0);
    EXPECT_EQ(hx, 10000);
    EXPECT_EQ(hy, 10000);
    EXPECT_NEAR(d, std::sqrt(2.0) * 10000, 1);
    EXPECT_EQ(k, 1);
    // The crossing count of a ray from inside a square is odd.
    LongList sx = points({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}}),
             sy = ys({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}}), sz(0, 100);
    k = 0;
    hx = 999999999;
    VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(5000, 5000, 1, 0.3, 0, 0, k, hx, hy, d, 0, 0, 0, sx, sy, sz, 4, 0, 0, 0);
    EXPECT_EQ(VBGEOUT1::RayCrossingCount % 2, 1);
    EXPECT_EQ(hx, 10000);
    k = 0;
    hx = 999999999;
    VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(-5000, 5000, -1, 0, 0, 0, k, hx, hy, d, 0, 0, 0, sx, sy, sz, 4, 0, 0, 0);
    EXPECT_EQ(hx, 999999999);
    EXPECT_EQ(d, -1);
    // An arc piece: a half circle of radius 10000 about (20000, 0), hit from
    // below (arcs wider than 1000 frame widths count as straight).
    FrameWidth = 100000;
    LongList cx = points({{-10000, 0}, {20000, 10000}, {30000, 0}}), cy = ys({{-10000, 0}, {20000, 10000}, {30000, 0}});
    k = 0;
    hx = 999999999;
    VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(20000, 2000, 0, 1, 0, 0, k, hx, hy, d, 0, 0, 0, cx, cy, sz, 3, 0, 0, 0);
    EXPECT_EQ(hx, 20000);
    EXPECT_EQ(hy, 10000);
    EXPECT_NEAR(VBGEOUT1::RayHitCircle[2], 10000, 1e-6);
}

// A ray up at x = 300030 meets the bottom edge (100000..300000 at y 50000)
// of a rectangle 0.00015 of its length beyond the edge's end: outside the
// first window, inside the window of a retry.
TEST_F(StickOutlines, RetriesWidenTheWindowsForListsOfNoStick)
{
    const auto rect = {std::pair{100000, 50000}, {300000, 50000}, {300000, 90000}, {100000, 90000}};
    struct Case {
        const char* what;
        std::int32_t x, stick, wide, k;
        std::int32_t hx, hy, kAfter;
    };
    const Case cases[] = {
        {"a list of no stick retries", 300030, 0, 0, 0, 300030, 50000, 1},
        {"a stick's list does not", 300030, 5, 0, 0, 999999999, 0, 0},
        {"unless the window is wide", 300030, 5, 1, 0, 300030, 50000, 1},
        {"a miss keeps the start point of a hint", 500000, 0, 0, -3, 999999999, 0, 2},
        {"a hint of 1 starts at point 1", 500000, 0, 0, -1, 999999999, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongList x = coords(rect, true), y = coords(rect, false), z(0, 100);
        std::int32_t k = c.k, hx = 999999999, hy = 0;
        double d = 0;
        VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(c.x, 0, 0, 1, 0, 0, k, hx, hy, d, c.wide, 0, 0, x, y, z, 4, 0, 0,
                                                c.stick);
        EXPECT_EQ(hx, c.hx);
        EXPECT_EQ(k, c.kAfter);
        if (c.hx == 999999999) {
            EXPECT_EQ(d, -1);
            continue;
        }
        EXPECT_EQ(hy, c.hy);
        EXPECT_NEAR(d, 50000 * std::sqrt(1.001), 1e-6);   // beyond the edge: the 1.001 penalty
    }
}

TEST_F(StickOutlines, MovesBelowTenUnitsChangeNothing)
{
    using namespace frame_state;
    FrameWidth = 100000;
    FrameHeight = 100000;
    rectangle(1, 10000, 1000, 12000, 50000, 1);
    VBGEOUTE::MOVE_STICK_BY(1, 9, 9, 1);
    EXPECT_EQ(StickOutlineX(1, 1), 10000);
    VBGEOUTE::MOVE_STICK_BY(1, 10, 0, 1);
    EXPECT_EQ(StickOutlineX(1, 1), 10010);
    EXPECT_EQ(StickOutlineX(1, 100), 4);
    EXPECT_EQ(StickOutlineX(1, 98), 10010);
}

}   // namespace

namespace {

class OpeningRecords : public enginetest::EngineTest {};

TEST_F(OpeningRecords, GlassBlocksFollowTheOutline)
{
    using namespace frame_state;
    FrameWidth = 1000000;
    FrameHeight = 1000000;
    // A tall opening, given as a box, and an arc-topped one blocked to its box.
    LongList gx = coords({{1000, 1000}, {1000, 50000}, {21000, 50000}, {21000, 1000}}, true);
    LongList gy = coords({{1000, 1000}, {1000, 50000}, {21000, 50000}, {21000, 1000}}, false);
    STORE_GLAZING_OPENING(gx, gy, 4, gx, gy, 4, 1);
    STORE_GLAZING_OPENING(gx, gy, 4, gx, gy, 4, 0);
    std::int32_t w = 0, h = 0;
    OPENING_BLOCK_SIZE(1, w, h);
    EXPECT_EQ(w, 20000);
    EXPECT_EQ(h, 49000);
    OPENING_BLOCK_SIZE(2, w, h);
    EXPECT_EQ(w, 20000);
    EXPECT_EQ(h, 49000);
    EXPECT_EQ(OpeningList[0], 4);
    EXPECT_EQ(static_cast<unsigned char>(OpeningList[1 + 32 + 1 + 32 + 8]), 255);
    EXPECT_EQ(testsupport::errorOf([&] { OPENING_BLOCK_SIZE(0, w, h); }), 5);
    OpeningList.resize(OpeningList.size() - 3);   // a damaged last record
    EXPECT_EQ(testsupport::errorOf([&] { OPENING_BLOCK_SIZE(2, w, h); }), 5);
}

TEST_F(OpeningRecords, JointRecordsOfShapedSticks)
{
    using namespace frame_state;
    ShapedJointExcludedStick = 9;
    REGISTER_STICK_JOINT(9, 1, 2, 4, 1, 1, 1, 2, 1, 100, 200);   // excluded: nothing
    EXPECT_EQ(ShapedJointCount, 0);
    REGISTER_STICK_JOINT(3, 2, 4, 5, 1, 1, -1, 2, 1, -100, 200);
    EXPECT_EQ(ShapedJointCount, 1);
    ASSERT_EQ(ShapedJointRecords.size(), 13u);
    EXPECT_EQ(ShapedJointRecords[1], 5);
    EXPECT_EQ(ShapedJointRecords[2], 2);
    EXPECT_EQ(ShapedJointRecords[3], 0);   // direction -1 + 1
    EXPECT_EQ(ShapedJointRecords[5], 3);   // a side-2 point below 3 is raised to 3
    EXPECT_EQ(ShapedJointRecords[12], 1);
    std::int32_t x = 0;
    VBGENIN::DECODE_SIGNED_4(x, std::string_view(ShapedJointPoints).substr(0, 4));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(testsupport::errorOf([] { REGISTER_STICK_JOINT(3, 2, 400, 5, 1, 1, 1, 1, 1, 0, 0); }), 5);
    EXPECT_EQ(ShapedJointCount, 1);   // a record outside the format is not written
}

}   // namespace

namespace {

class Circles : public enginetest::EngineTest {};

TEST_F(Circles, LineAndCircleCrossings)
{
    using VBGEOUT1::LINE_CIRCLE_INTERSECTION;
    struct Case {
        const char* label;
        std::int32_t x1, y1, x2, y2;
        std::int32_t within;
        std::int32_t xa, ya, xb, yb;
    };
    // A circle of radius 10000 about (50000, 50000).
    const Case cases[] = {
        {"through the centre", 30000, 50000, 70000, 50000, 0, 60000, 50000, 40000, 50000},
        {"touching within 200", 30000, 60150, 70000, 60150, 0, 50000, 60150, -1000, -1000},
        {"passing outside", 30000, 60250, 70000, 60250, 0, -1, 77, -1, -1000},
        {"beyond the segment", 0, 50000, 35000, 50000, 1, -60000, 50000, -40000, 50000},
        {"one end within 200", 0, 50000, 39900, 50000, 1, -60000, 50000, 40000, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::int32_t xa = 0, ya = 77, xb = 0, yb = 0;
        double d = 0;
        LINE_CIRCLE_INTERSECTION(10000, 50000, 50000, c.x1, c.y1, c.x2, c.y2, xa, ya, xb, yb, d, c.within, 0);
        EXPECT_EQ(xa, c.xa);
        EXPECT_EQ(ya, c.ya);
        EXPECT_EQ(xb, c.xb);
        EXPECT_EQ(yb, c.yb);
    }
    // The centre is read back from the first ten characters of its text:
    // 1234567.891 becomes 1234567.8.
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    double d = 0;
    LINE_CIRCLE_INTERSECTION(20000, 1234567.891, 500000, 0, 500000, 3000000, 500000, xa, ya, xb, yb, d, 0, 1);
    EXPECT_EQ(xa, 1254568);   // 1234567.8 + 20000, rounded
    EXPECT_EQ(xb, 1214568);
    // A crossing just left of x = 0 is put on x = 1.
    LINE_CIRCLE_INTERSECTION(10000, -10040, 5000, -20000, 5000, 20000, 5000, xa, ya, xb, yb, d, 0, 0);
    EXPECT_EQ(xa, 1);
}

TEST_F(Circles, ArcCosineAndArcPoints)
{
    EXPECT_DOUBLE_EQ(VBGEOUT1::ARC_COSINE_(2), 3.1415926535898 - (1.5707963267949 + 1.5707963267949));
    EXPECT_DOUBLE_EQ(VBGEOUT1::ARC_COSINE_(0), 3.1415926535898 - 1.5707963267949);
    EXPECT_DOUBLE_EQ(VBGEOUT1::ARC_COSINE_(0.99995), VBGEOUT1::ARC_COSINE_(1));
    std::int32_t x1, x2, x3, y1, y2, y3;
    VBGEOUT1::ARC_POINTS_FROM_ANGLES(x1, x2, x3, 10000, 50000, 50000, 0, 99, PI_LITERAL, y1, y2, y3);
    EXPECT_EQ(x1, 60000);
    EXPECT_EQ(y2, 60000);
    EXPECT_EQ(x3, 40000);
    EXPECT_EQ(VBGEOUT1::POINT_DISTANCE_(-5000, 0, 5000, 0), 0);
}

TEST_F(Circles, RayAgainstOnePiece)
{
    using namespace frame_state;
    // Three collinear points make a circle 100 times their largest coordinate
    // wide, straight for a frame narrower than a thousandth of it.
    FrameWidth = 900;
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    double d = 0;
    // A straight piece is hit at its last point but not at its first.
    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(0, 0, 5000, 0, 10000, 0, 10000, -5000, 0, 1, xa, ya, xb, yb, d, 1, 0);
    EXPECT_EQ(d, 5000);
    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(0, 0, 5000, 0, 10000, 0, 0, -5000, 0, 1, xa, ya, xb, yb, d, 1, 0);
    EXPECT_EQ(d, -1);
    // Three points within 50 units are a straight piece.
    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(100, 0, 120, 30, 140, 0, 130, -500, 0, 1, xa, ya, xb, yb, d, 1, 0);
    EXPECT_GE(d, 0);
    // An arc crossed behind the ray's start is rejected.
    FrameWidth = 100000;
    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(-10000, 0, 20000, 10000, 30000, 0, 20000, 20000, 0, 1, xa, ya, xb, yb, d, 1,
                                          0);
    EXPECT_EQ(d, -1);
    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(-10000, 0, 20000, 10000, 30000, 0, 20000, 2000, 0, 1, xa, ya, xb, yb, d, 1,
                                          0);
    EXPECT_GE(d, 0);
    EXPECT_EQ(xa, 20000);
    EXPECT_EQ(ya, 10000);
}

}   // namespace

namespace {

class StickMoves : public enginetest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        using namespace frame_state;
        std::vector<std::string> records;
        for (int k = 1; k <= 6; ++k) records.push_back(enginetest::stickRecord(135675, 0, 1, 1));
        enginetest::setRecords(records);
        FrameMaxX = 200000;
        FrameMaxY = 100000;
        StickOutlineX(0, 98) = 0;
        StickOutlineY(0, 98) = 0;
        for (int k = 1; k <= 6; ++k) {
            const std::int32_t x = 20000 * k;
            const std::int32_t px[] = {x, x, x + 2000, x + 2000}, py[] = {1000, 90000, 90000, 1000};
            for (int i = 0; i < 4; ++i) {
                StickOutlineX(k, i + 1) = px[i];
                StickOutlineY(k, i + 1) = py[i];
            }
            StickOutlineX(k, 0) = 4;   // a part
            StickOutlineX(k, 100) = 4;
            StickAttributeTable(k, STK_NL) = 2;
            StickAttributeTable(k, STK_NR) = 2;
            StickAttributeTable(k, STK_ORIENT) = 1;
            VBGEOUTE::UPDATE_STICK_EXTENTS(k);
        }
    }
};

TEST_F(StickMoves, PointsMoveOffCoveringSticks)
{
    std::int32_t x = 41000, y = 50000;   // midway across stick 2
    EXPECT_EQ(VBFRMPRT::MOVE_POINT_OFF_STICKS(x, y), 1);
    EXPECT_EQ(x, 52000);   // one inch right of the mullion (a tie goes right)
    EXPECT_EQ(y, 50000);
    x = 30000;
    EXPECT_EQ(VBFRMPRT::MOVE_POINT_OFF_STICKS(x, y), 0);
    EXPECT_EQ(x, 30000);
}

TEST_F(StickMoves, OutlineSidesAndStickSidesSwap)
{
    using namespace frame_state;
    VBGEOUTE::SWAP_OUTLINE_SIDES(1);
    EXPECT_EQ(StickOutlineX(1, 1), 22000);
    EXPECT_EQ(StickOutlineY(1, 1), 1000);
    EXPECT_EQ(StickOutlineX(1, 2), 22000);
    EXPECT_EQ(StickOutlineY(1, 2), 90000);
    EXPECT_EQ(StickOutlineX(1, 4), 20000);
    // Left end butting into stick 5 in slot 1, point 3: after the swap it is
    // in slot 2 and both points are 0.
    VBFACEMM::stick_index_(3, STK_LEFT_BUTT_1, 5);
    VBFACEMM::stick_index_(3, STK_LEFT_BUTT_1_PT, 3);
    VBGEOUTE::SWAP_STICK_SIDES(3);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_BUTT_1), 0);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_BUTT_2), 5);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_BUTT_1_PT), 0);
    EXPECT_EQ(StickAttributeTable(3, STK_LEFT_BUTT_2_PT), 0);
    // A stick butting into a four-point stick is re-aimed across it: 1 <-> 3.
    VBFACEMM::stick_index_(4, STK_LEFT_BUTT_1, 6);
    VBFACEMM::stick_index_(4, STK_LEFT_BUTT_1_PT, 1);
    VBFACEMM::stick_index_(4, STK_PERIM_SIDE, 1);
    VBGEOUTE::SWAP_STICK_SIDES(6);
    EXPECT_EQ(StickAttributeTable(4, STK_LEFT_BUTT_1_PT), 3);
    VBGEOUTE::SWAP_STICK_SIDES(6);
    EXPECT_EQ(StickAttributeTable(4, STK_LEFT_BUTT_1_PT), 1);
    VBGEOUTE::SWAP_STICK_SIDES(4);
    EXPECT_EQ(StickAttributeTable(4, STK_PERIM_SIDE), 2);
}

}   // namespace

namespace {

class BadInput : public enginetest::EngineTest {};

TEST_F(BadInput, DegenerateOutlinesAndNumbersGiveVbErrorsOrSentinels)
{
    using namespace frame_state;
    LongList x(0, 100), y(0, 100), z(0, 100);
    double dx = 5, dy = 5;
    OUTLINE_DIRECTION_AT(1, 0, 0, x, y, 0, dx, dy, -1);   // no points: no direction
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    x(1) = 100;
    y(1) = 100;
    OUTLINE_DIRECTION_AT(-1, 0, 0, x, y, 1, dx, dy, -1);   // one point: to the empty slot after it
    EXPECT_TRUE(std::isfinite(dx) && std::isfinite(dy));
    std::int32_t n = 0;
    EXPECT_EQ(testsupport::errorOf([&] { GENERATE_STICK_OUTLINE(x, y, z, n, 500, 0, 1, 2, 2, 0, 1); }), 5);
    // Zero-length side: the outline collapses onto the point, nothing undefined.
    x(2) = 100;
    y(2) = 100;
    GENERATE_STICK_OUTLINE(x, y, z, n, 500, 0, 2, 2, 2, 0, 1);
    EXPECT_EQ(n, 4);
    // A ray against an empty list.
    std::int32_t k = 0, hx = 999999999, hy = 0;
    double d = 0;
    VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(0, 0, 1, 0, 0, 0, k, hx, hy, d, 0, 0, 0, x, y, z, 0, 0, 0, 0);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(hx, 999999999);
    // Stick numbers beyond the tables raise error 9.
    EXPECT_EQ(testsupport::errorOf([&] { VBFRMPRT::SET_VEC(StickCapacity() + 1, x, y, z); }), 9);
    EXPECT_EQ(testsupport::errorOf([] { VBGEOUTE::UPDATE_STICK_EXTENTS(-1); }), 9);
    // Coordinates near the 32-bit limit: a move past it is error 6.
    StickOutlineX(2, 1) = 2147483000;
    StickOutlineX(2, 100) = 4;
    StickAttributeTable(2, STK_NL) = 2;
    StickAttributeTable(2, STK_NR) = 2;
    EXPECT_EQ(testsupport::errorOf([] { VBGEOUTE::MOVE_STICK_BY(2, 100000, 0, 0); }), 6);
    // A zero-length segment against a line: the parallel sentinel.
    std::int32_t ix = 0, iy = 0;
    double t1 = 0, t2 = 0;
    LINE_INTERSECTION(5, 5, 5, 5, 0, 1000, 100, 1100, ix, iy, t1, t2);
    EXPECT_EQ(ix, 999999999);
    // A radius-0 arc (three equal points) is no circle at all.
    double cx = 0, cy = 0, r = 0;
    CIRCLE_THROUGH_POINTS(100, 100, 100, 100, 100, 100, cx, cy, r);
    EXPECT_TRUE(std::isfinite(r));
}

}   // namespace

namespace {

class CleanUp : public enginetest::EngineTest {};

TEST_F(CleanUp, OutlinesLoseRepeatsAndStraightRuns)
{
    LongList z(0, 100);
    // Four points with two-point ends: untouched, not even wrapped.
    LongList x = coords({{1, 5}, {9, 5}, {9, 1}, {1, 1}}, true), y = coords({{1, 5}, {9, 5}, {9, 1}, {1, 1}}, false);
    std::int32_t n = 4, s = 2, nl = 2, nr = 2;
    VBGEOUT1::CLEAN_UP_STICK_OUTLINE(x, y, z, n, s, nl, nr);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(x(0), 0);
    // A side of three points in line loses its middle point and the opposite one.
    LongList sx = coords({{0, 1000}, {5000, 1000}, {10000, 1000}, {10000, 0}, {5000, 0}, {0, 0}}, true);
    LongList sy = coords({{0, 1000}, {5000, 1000}, {10000, 1000}, {10000, 0}, {5000, 0}, {0, 0}}, false);
    n = 6, s = 3, nl = 2, nr = 2;
    VBGEOUT1::CLEAN_UP_STICK_OUTLINE(sx, sy, z, n, s, nl, nr);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(sx(2), 10000);
    EXPECT_EQ(sx(4), 0);
    EXPECT_EQ(sx(5), sx(1));   // wrapped
    // A ring whose last point repeats its first is cut before it.
    LongList rx = coords({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {20, 30}}, true);
    LongList ry = coords({{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {20, 30}}, false);
    n = 5, s = 5, nl = 0, nr = 0;
    VBGEOUT1::CLEAN_UP_STICK_OUTLINE(rx, ry, z, n, s, nl, nr);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(s, 4);
    // An arc whose middle lies on its chord loses its mark.
    LongList ax = coords({{-1, 0}, {5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, true);
    LongList ay = coords({{-1, 0}, {5000, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, false);
    n = 5, s = 5, nl = 0, nr = 0;
    VBGEOUT1::CLEAN_UP_STICK_OUTLINE(ax, ay, z, n, s, nl, nr);
    EXPECT_GE(ax(1), 0);
}

// Side 1 of a stick bent round the centre (300000, 100000) at radius 200000
// in two arcs of 60 degrees each, side 2 at radius 180000: the two arcs of
// each side become one through the point half way round.
TEST_F(CleanUp, TwoArcsOfOneCircleBecomeOne)
{
    using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Case {
        const char* what;
        Points in;
        std::int32_t s, nl, nr;
        Points out;
        std::int32_t sOut;
    };
    const Points bent = {{-126795, 200000}, {200000, 273205}, {-300000, 300000}, {400000, 273205}, {473205, 200000},
                         {-455885, 190000}, {390000, 255885}, {-300000, 280000}, {210000, 255885}, {144115, 190000}};
    // 200 degrees round (300000, 300000): more than a half turn.
    const Points tooFar = {{-103038, 265270}, {146791, 428558}, {-300000, 500000}, {453209, 428558}, {496962, 265270},
                           {-477265, 268743}, {437888, 415702}, {-300000, 480000}, {162112, 415702}, {122735, 268743}};
    // The second arc's centre 1000 lower and its radius 1000 longer.
    const Points twoCircles = {{-103038, 265270}, {146791, 428558},  {-300000, 500000}, {453975, 428200},
                               {497946, 264097},  {-478250, 267570}, {438654, 415345},  {-300000, 480000},
                               {162112, 415702},  {122735, 268743}};
    const Case cases[] = {
        {"outline",
         bent,
         5,
         2,
         2,
         {{-126795, 200000}, {300000, 300000}, {473205, 200000}, {-455885, 190000}, {300000, 280000}, {144115, 190000}},
         3},
        {"ring",
         {{-126795, 200000},
          {200000, 273205},
          {-300000, 300000},
          {400000, 273205},
          {473205, 200000},
          {473205, 50000},
          {126795, 50000}},
         7,
         0,
         0,
         {{-126795, 200000}, {300000, 300000}, {473205, 200000}, {473205, 50000}, {126795, 50000}},
         5},
        {"more than a half turn", tooFar, 5, 2, 2, tooFar, 5},
        {"circles 1000 apart", twoCircles, 5, 2, 2, twoCircles, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LongList x(0, 100), y(0, 100), z(0, 100);
        std::int32_t i = 1;
        for (const auto& [px, py] : c.in) {
            x(i) = px;
            y(i) = py;
            z(i) = i;
            ++i;
        }
        std::int32_t n = static_cast<std::int32_t>(c.in.size()), s = c.s, nl = c.nl, nr = c.nr;
        VBGEOUT1::CLEAN_UP_STICK_OUTLINE(x, y, z, n, s, nl, nr);
        ASSERT_EQ(n, static_cast<std::int32_t>(c.out.size()));
        EXPECT_EQ(s, c.sOut);
        EXPECT_EQ(nl, c.nl);
        EXPECT_EQ(nr, c.nr);
        Points got;
        for (std::int32_t k = 1; k <= n; ++k) got.emplace_back(x(k), y(k));
        EXPECT_EQ(got, c.out);
        EXPECT_EQ(x(n + 1), x(1));   // wrapped
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(c.in.size()); ++k) EXPECT_EQ(z(k), k);
    }
}

}   // namespace

namespace {

class Measures : public enginetest::EngineTest {};

TEST_F(Measures, SquareMeasuresAndContainment)
{
    using namespace frame_state;
    const std::initializer_list<std::pair<std::int32_t, std::int32_t>> square = {
        {0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}};
    LongList x = coords(square, true), y = coords(square, false), z(0, 100);
    double area = 0;
    OUTLINE_AREA(x, y, 4, area);
    EXPECT_DOUBLE_EQ(area, 100000000.0);
    std::int32_t length = 0;
    PERIMETER_LENGTH(4, x, y, length);
    EXPECT_EQ(length, 40000);
    std::int32_t cx = 0, cy = 0;
    OUTLINE_CENTROID(cx, cy, x, y, 4);
    EXPECT_EQ(cx, 5000);
    EXPECT_EQ(cy, 5000);
    std::int32_t xmax = 0, ymax = 0, xmin = 0, ymin = 0;
    OUTLINE_EXTENTS(x, y, 4, xmax, ymax, xmin, ymin);
    EXPECT_EQ(xmax, 10000);
    EXPECT_EQ(ymin, 0);
    FrameShapeCode = 0;
    EXPECT_EQ(POINT_WITHIN_OUTLINE_(x, y, z, 4, 12000, 5000, 0), 0);
    EXPECT_EQ(POINT_WITHIN_OUTLINE_(x, y, z, 4, 5000, 5000, 0), 1);
    FrameShapeCode = 1;   // a shaped frame: the ray decides
    EXPECT_EQ(POINT_WITHIN_OUTLINE_(x, y, z, 4, 5000, 5000, 0), 1);
    EXPECT_EQ(RAY_CROSSINGS_(-5000, 5000, x, y, 4) % 2, 0);
    // All points at one place: the centroid divides by zero.
    LongList px = coords({{5, 5}, {5, 5}}, true), py = coords({{5, 5}, {5, 5}}, false);
    EXPECT_EQ(testsupport::errorOf([&] { OUTLINE_CENTROID(cx, cy, px, py, 2); }), 11);
    // A side of 19 across and 5,000 up adds the sum, not the diagonal.
    LongList tx = coords({{0, 0}, {19, 5000}}, true), ty = coords({{0, 0}, {19, 5000}}, false);
    PERIMETER_LENGTH(2, tx, ty, length);
    EXPECT_EQ(length, 2 * 5019);
    // An arc bulging upwards raises the top extent to the circle's top.
    const std::initializer_list<std::pair<std::int32_t, std::int32_t>> dome = {{-10000, 0}, {20000, 10000}, {30000, 0}};
    LongList dx = coords(dome, true), dy = coords(dome, false);
    VBGEOUT1::WRAP_POINT_LIST(dx, dy, 3);
    OUTLINE_EXTENTS(dx, dy, 3, xmax, ymax, xmin, ymin);
    EXPECT_EQ(ymax, 10000);
    EXPECT_EQ(VBSTISUP::DOOR_FUNCTION_FLAG(0), 1);
    EXPECT_EQ(VBSTISUP::DOOR_FUNCTION_FLAG(100), 2);
    EXPECT_EQ(VBSTISUP::DOOR_FUNCTION_FLAG(150), 3);
    EXPECT_EQ(VBSTISUP::DOOR_FUNCTION_FLAG(200), 4);
}

}   // namespace
