// Where a stick end that is to meet another stick may go: off the frame's
// edge and out of every other member, then across from the stick it meets
// on the chosen long side of the placed stick.
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace vb_grsup {

namespace {

constexpr double kNoHit = 999999990.0;

struct Point {
    std::int32_t x = 0, y = 0;
};

Point along(Point p, double dx, double dy, double d)
{
    return {vb::CLng(p.x + d * dx), vb::CLng(p.y + d * dy)};
}

Point corner(std::int32_t stick, std::int32_t index)
{
    using namespace frame_state;
    return {vb::CLng(std::fabs(static_cast<double>(StickOutlineX(stick, index)))), StickOutlineY(stick, index)};
}

bool insideAnotherStick(Point p, std::int32_t stick)
{
    return VBFRMPRT::VB_WITHIN_ANY_STICK(p.x, p.y, stick, 0) > 0;
}

// The ray from p along (vx, vy) against the frame's outline: true with the
// hit when it meets it.
bool perimeterHit(Point p, double vx, double vy, Point& hit, double& d)
{
    using namespace frame_state;
    vb::Array<std::int32_t> xs, ys, zs;
    VBFRMPRT::SET_VEC(0, xs, ys, zs);
    std::int32_t k = 0;
    d = -1;
    VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(p.x, p.y, vx, vy, FrameMaxX, FrameMaxY, k, hit.x, hit.y, d, 0, 0, 0, xs, ys,
                                            zs, StickOutlineX(0, 100), 0, 0, -1);
    return d >= 0 && hit.x <= kNoHit;
}

}   // namespace

void check_on_location(std::int32_t& X3, std::int32_t& Y3, std::int32_t IXX, std::int32_t IYY, std::int32_t CLO_STK_ID,
                       std::int32_t STK_ID, std::int32_t /*end_index*/, std::int32_t STK_SIDE, double VX, double VY,
                       std::int32_t& FLAG)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(STK_ID), nr = VBFRMPRT::nr_(STK_ID), nl = VBFRMPRT::nl_(STK_ID);
    const std::int32_t npts = VBFRMPRT::NPTS_(STK_ID);
    const bool unbuilt = StickOutlineX(STK_ID, 1) == 0 || StickOutlineX(STK_ID, 2) == 0 ||
                         StickOutlineY(STK_ID, 1) == 0 || StickOutlineY(STK_ID, 2) == 0 ||
                         StickOutlineX(STK_ID, 100) <= 3;
    FLAG = 0;
    std::int32_t n = 0;
    Point p{X3, Y3};

    // Off the frame's edge: a point just outside the perimeter is no place
    // for an end; one further out is brought an inch inside.
    if (CLO_STK_ID == 0 && within_the_perimeter(p.x, p.y, 0) == 0) {
        Point hit{IXX, IYY};
        double d = -1;
        bool met = perimeterHit(p, VX, VY, hit, d);
        if (met && d < 30) return;
        if (!met) {
            met = perimeterHit(p, -VY, VX, hit, d);
            if (met && d < 30) return;
        }
        if (met) {
            double dx = static_cast<double>(hit.x) - p.x, dy = static_cast<double>(hit.y) - p.y;
            VBGEOUTE::UNIT_VECTOR(dx, dy);
            p = along(hit, dx, dy, gbl::ModelUnitsPerInch);
        }
    }

    // Out of every other member.
    while (insideAnotherStick(p, STK_ID)) {
        p = along(p, VX, VY, -1000.0);
        ++n;
        if (unbuilt) continue;
        const std::int32_t seg = VBGEOUTE::CLOSEST_SEGMENT_OF_STICK_(STK_ID, p.x, p.y);
        Point end{}, other{};
        bool atEnd = false;
        if (seg >= ns && seg <= nr + ns - 2) {
            end = corner(STK_ID, STK_SIDE == 2 ? nr + ns - 1 : ns);
            other = corner(STK_ID, STK_SIDE == 2 ? npts - nl + 2 : 1);
            atEnd = true;
        } else if (seg >= npts - nl + 2) {
            end = corner(STK_ID, STK_SIDE == 2 ? npts - nl + 2 : 1);
            other = corner(STK_ID, STK_SIDE == 2 ? nr + ns - 1 : ns);
            atEnd = true;
        }
        if (atEnd) {
            double dx = 0, dy = 0;
            VBGEOUTE::STICK_DIRECTION_AT(STK_ID, -3123, end.x, end.y, dx, dy);
            if (dx * (other.x - end.x) + dy * (other.y - end.y) < 0) {
                dx = -dx;
                dy = -dy;
            }
            p = along(end, dx, dy, 2000.0);
        }
        double sx = 0, sy = 0;
        VBGEOUTE::STICK_DIRECTION_AT(STK_ID, -3123, p.x, p.y, sx, sy);
        std::int32_t sense = VX * sx + VY * sy < 0 ? -1 : 1;
        while (insideAnotherStick(p, STK_ID) && n <= 14) {
            std::int32_t side = STK_SIDE, s = 0;
            Point next{};
            VBGEOUTE::LOCATE_END_ON_STICK(STK_ID, 1000.0, -sense, p.x, p.y, side, s, next.x, next.y, 0);
            if (next.x == p.x && next.y == p.y && n < 5) sense = -sense;
            p = next;
            ++n;
        }
        break;
    }

    FLAG = 1;
    if (unbuilt) return;

    // Across from the stick to meet.
    const double inch = gbl::ModelUnitsPerInch;
    const Point from = along(p, VX, VY, -10.0 * inch);
    std::int32_t k = 0;
    Point hit{};
    double d = -1;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(CLO_STK_ID, from.x, from.y, VX, VY, FrameMaxX, FrameMaxY, k, hit.x, hit.y, d, 0,
                                       0, -1);
    if (d < 0 || hit.x > kNoHit) return;

    const Point a = corner(STK_ID, STK_SIDE == 2 ? nr + ns - 1 : 1);
    const Point b = corner(STK_ID, STK_SIDE == 2 ? npts - nl + 2 : ns);
    std::int32_t ix = 0, iy = 0;
    double t1 = 0, t2 = 0;
    VBGEOUTE::LINE_INTERSECTION(hit.x, hit.y, vb::CLng(hit.x - 1000000.0 * VY), vb::CLng(hit.y + 1000000.0 * VX), a.x,
                                a.y, b.x, b.y, ix, iy, t1, t2);
    if (t2 < 0 || t2 > 1) return;

    const double half = VBGEOUTE::POINT_DISTANCE_(hit.x, hit.y, p.x, p.y) / 2.0;
    const std::int32_t q = std::max<std::int32_t>(1000, vb::CLng(std::min(inch + 2.0 * MaximumFramingWidth, half)));
    const bool ahead = (static_cast<double>(hit.x) - p.x) * VX + (static_cast<double>(hit.y) - p.y) * VY >= 0;
    p = along(ahead ? hit : p, VX, VY, -static_cast<double>(q));

    // Onto the placed stick's side; a point that lands on the far side is
    // mapped across, and one that ends at an end is no location.
    const std::int32_t seg = VBSHPSTI::move_to_closest_point_on_the_stick(STK_ID, p.x, p.y);
    const bool onSide = STK_SIDE == 2 ? seg >= nr + ns - 1 && seg <= npts - nl + 1 : seg >= 1 && seg <= ns - 1;
    if (!onSide) {
        std::int32_t oz = 0;
        VBGEOUTE::MAP_POINT_TO_STICK(STK_ID, p.x, p.y, 0, p.x, p.y, oz);
        const std::int32_t s = VBGEOUTE::CLOSEST_SEGMENT_OF_STICK_(STK_ID, p.x, p.y);
        if ((s >= ns && s <= nr + ns - 2) || s >= npts - nl + 2) return;
    }
    X3 = p.x;
    Y3 = p.y;
}

}   // namespace vb_grsup
