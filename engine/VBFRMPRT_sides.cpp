// Stick sides, middles and neighbours: whether a point lies in a stick, the
// faces of a stick at a height or abscissa, its middle across its width, its
// length, and the nearest verticals and horizontals around a point.
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace VBFRMPRT {

using namespace frame_state;

namespace {

constexpr std::int32_t NoHit = 999999999;

bool inTables(std::int32_t stick)
{
    return stick >= 0 && stick <= StickCapacity();
}

std::int32_t ax(std::int32_t stick, std::int32_t i)
{
    return std::abs(StickOutlineX(stick, i));
}

std::int32_t ay(std::int32_t stick, std::int32_t i)
{
    return StickOutlineY(stick, i);
}

// Where a ray from (x, y) along (dx, dy) first meets the stick's outline;
// false when it meets nothing.
bool rayHit(std::int32_t stick, std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t& hx,
            std::int32_t& hy)
{
    std::int32_t k = 0;
    double d = -1;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(stick, x, y, dx, dy, 0, 0, k, hx, hy, d, 0, 0, 0);
    return d >= 0 && hx != NoHit;
}

// The unit direction of the stick's outline at the point index.
void directionAt(std::int32_t stick, std::int32_t index, std::int32_t rx, std::int32_t ry, double& dx, double& dy)
{
    static thread_local vb::Array<std::int32_t> x, y, z;
    SET_VEC(stick, x, y, z);
    VBGEOUTE::OUTLINE_DIRECTION_AT(index, rx, ry, x, y, StickOutlineX(stick, 100), dx, dy, stick);
}

// x on the line through (px, py) with the slope dx/dy at height y.
std::int32_t xOnLine(std::int32_t px, std::int32_t py, double dx, double dy, std::int32_t y)
{
    return vb::CLng(px + (static_cast<double>(y) - py) * dx / dy);
}

std::int32_t yOnLine(std::int32_t px, std::int32_t py, double dx, double dy, std::int32_t x)
{
    return vb::CLng(py + (static_cast<double>(x) - px) * dy / dx);
}

// Side queries across x (left, right): vertical sticks answer their box.
std::int32_t sideAcrossX(std::int32_t stick, std::int32_t y, std::int32_t x, bool left)
{
    if (!inTables(stick)) return 0;
    const std::int32_t extent = StickOutlineX(stick, left ? 98 : 99);
    if (StickAttributeTable(stick, STK_ORIENT) == 1) return extent;
    if (y < 0) y = (StickOutlineY(stick, 98) + StickOutlineY(stick, 99)) / 2;
    const std::int32_t s = nspts_(stick), r = nr_(stick);
    const std::int32_t idx = r + 2 * s - 2;
    const std::int32_t a = left ? 1 : idx - 1, b = left ? 2 : idx;   // the side's two points
    const std::int32_t at = left ? 1 : idx;                          // the point the answer runs through
    if (s == 2) {
        const double dx = static_cast<double>(ax(stick, b)) - ax(stick, a);
        const double dy = static_cast<double>(ay(stick, b)) - ay(stick, a);
        if (std::abs(dx) < 20 || std::abs(dy) < 20) return extent;
        return xOnLine(ax(stick, at), ay(stick, at), dx, dy, y);
    }
    std::int32_t startX = x;
    if (!left && x == -100) startX = FrameMaxX + 100;
    std::int32_t hx = 0, hy = 0;
    if (rayHit(stick, startX, y, left ? 1.0 : -1.0, 0, hx, hy)) return hx;
    double dx = 0, dy = 0;
    directionAt(stick, left ? 2 : idx, x == -100 ? extent : x, y, dx, dy);
    if (dy == 0) return extent;
    return xOnLine(ax(stick, at), ay(stick, at), dx, dy, y);
}

// Side queries across y (top, bottom): horizontal sticks answer their box.
std::int32_t sideAcrossY(std::int32_t stick, std::int32_t x, std::int32_t y, bool top)
{
    if (!inTables(stick)) return 0;
    const std::int32_t extent = StickOutlineY(stick, top ? 99 : 98);
    if (StickAttributeTable(stick, STK_ORIENT) == 0) return extent;
    const std::int32_t s = nspts_(stick), r = nr_(stick);
    if (s == 2 && std::abs(ay(stick, 2) - ay(stick, 1)) < 100) return extent;
    if (x < 0) x = xMIDDLE_OF_STICK(stick);
    const std::int32_t s2 = s + r - 1;
    const std::int32_t at = top ? 1 : s2;
    if (s == 2) {
        const double dx = static_cast<double>(ax(stick, 2)) - ax(stick, 1);
        const double dy = static_cast<double>(ay(stick, 2)) - ay(stick, 1);
        if (std::abs(dx) < 20 || std::abs(dy) < 20) return extent;
        return yOnLine(ax(stick, at), ay(stick, at), dx, dy, x);
    }
    std::int32_t startY = y;
    if (top && y == -100) startY = FrameMaxY + 100;
    std::int32_t hx = 0, hy = 0;
    if (rayHit(stick, x, startY, 0, top ? -1.0 : 1.0, hx, hy)) return hy;
    double dx = 0, dy = 0;
    directionAt(stick, top ? -1 : s2, x, top ? StickOutlineY(stick, 99) : y, dx, dy);
    if (dx == 0) return extent;
    return yOnLine(ax(stick, at), ay(stick, at), dx, dy, x);
}

// The sticks whose record shows the orientation code (candidates of the
// neighbour searches), found by the code followed by the control marker.
template <typename F>
void eachOriented(int orientation, F&& visit)
{
    std::string pattern;
    pattern += static_cast<char>(orientation);
    pattern += static_cast<char>(251);
    const std::int32_t width = StickRecordWidth > 0 ? StickRecordWidth : 20;
    for (std::size_t p = StickRecordString.find(pattern); p != std::string::npos;
         p = StickRecordString.find(pattern, p + 1)) {
        const std::int32_t k = static_cast<std::int32_t>((p + 1) / static_cast<std::size_t>(width)) + 1;
        if (k <= StickCapacity()) visit(k);
    }
}

template <typename F>
void eachStick(F&& visit)
{
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) visit(k);
}

std::int32_t levelLimit(std::int32_t level)
{
    return level == -1 ? CurrentStickLevel : level;
}

}   // namespace

// ---- containment ---------------------------------------------------------------------------------

std::int32_t within_this_stick(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z)
{
    if (!inTables(stick)) return 0;
    if (x < StickOutlineX(stick, 98) || x > StickOutlineX(stick, 99) || y < StickOutlineY(stick, 98) ||
        y > StickOutlineY(stick, 99))
        return 0;
    const std::int32_t n = StickOutlineX(stick, 100);
    if (n <= 0) return 0;
    if (n <= 4) {
        std::int32_t previous = 0;
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t j = i % n + 1;
            const double c =
                (static_cast<double>(y) - ay(stick, i)) * (static_cast<double>(ax(stick, j)) - ax(stick, i)) -
                (static_cast<double>(x) - ax(stick, i)) * (static_cast<double>(ay(stick, j)) - ay(stick, i));
            const std::int32_t sign = VBGEOUTE::SIGN_OF_(c);
            if (i > 1 && sign != previous) return 0;
            previous = sign;
        }
        return 1;
    }
    static thread_local vb::Array<std::int32_t> vx, vy, vz;
    SET_VEC(stick, vx, vy, vz);
    return VBGEOUTE::POINT_WITHIN_OUTLINE_(vx, vy, vz, n, x, y, z);
}

std::int32_t VB_WITHIN_ANY_STICK(std::int32_t x, std::int32_t y, std::int32_t EXCEPT_FOR, std::int32_t FIND_ANY_STICK)
{
    if (StickRecordString.size() < 10) return 0;
    const std::int32_t count =
        EXCEPT_FOR < 0 ? static_cast<std::int32_t>(StickRecordString.size() / 20) : stick_limit() / 20;
    for (std::int32_t k = 1; k <= count && k <= StickCapacity(); ++k) {
        if (FIND_ANY_STICK != 1 && RecordChar(k, RecInUse) == 0) continue;
        if (StickOutlineX(k, 0) == 0) continue;
        const std::int32_t level = StickAttributeTable(k, STK_LEVEL);
        if (level > 249 || k == EXCEPT_FOR || level > MaxStickLevel) continue;
        if (within_this_stick(k, x, y, 0) == 1) return k;
    }
    return 0;
}

// ---- faces and middles -------------------------------------------------------------------------

std::int32_t left_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t x)
{
    return sideAcrossX(stick, y, x, true);
}

std::int32_t right_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t x)
{
    return sideAcrossX(stick, y, x, false);
}

std::int32_t TOP_SIDE_of_stick(std::int32_t stick, std::int32_t x, std::int32_t y)
{
    return sideAcrossY(stick, x, y, true);
}

std::int32_t BOTTOM_SIDE_OF_STICK(std::int32_t stick, std::int32_t x, std::int32_t y)
{
    return sideAcrossY(stick, x, y, false);
}

namespace {

// Where a ray from (px, py) along (dx, dy) leaves the stick: its farthest
// crossing with the outline's pieces (taken as straight); -1, -1 when it
// crosses none.  A ray from a point of the outline into the stick leaves it
// on the far side; one pointing away meets only its own start.
void farthestCrossing(std::int32_t stick, double px, double py, double dx, double dy, std::int32_t& mx,
                      std::int32_t& my)
{
    mx = my = -1;
    const std::int32_t n = StickOutlineX(stick, 100);
    double best = -1;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t j = i % n + 1;
        const double axp = ax(stick, i), ayp = ay(stick, i);
        const double ex = ax(stick, j) - axp, ey = ay(stick, j) - ayp;
        const double cross = dx * ey - dy * ex;
        if (std::abs(cross) < 1e-12) continue;
        const double wx = axp - px, wy = ayp - py;
        const double t = (wx * ey - wy * ex) / cross, u = (wx * dy - wy * dx) / cross;
        if (u < -1e-9 || u > 1 + 1e-9 || t < -1e-6 || t <= best) continue;
        best = t;
    }
    if (best < 0) return;
    mx = vb::CLng(px + best * dx);
    my = vb::CLng(py + best * dy);
}

// The two points where the perpendiculars to side 1 at its first point leave
// the stick (-1 for a ray that crosses nothing).
void acrossFirstPoint(std::int32_t stick, double epsilon, std::int32_t& xa, std::int32_t& ya, std::int32_t& xb,
                      std::int32_t& yb)
{
    const std::int32_t s = nspts_(stick);
    const double x1 = ax(stick, 1), y1 = ay(stick, 1), xs = ax(stick, s), ys = ay(stick, s);
    const double length = vb::Sqr((x1 - xs) * (x1 - xs) + (y1 - ys + epsilon) * (y1 - ys + epsilon));
    const double ux = vb::Divide(x1 - xs, length), uy = vb::Divide(y1 - ys, length);
    farthestCrossing(stick, x1, y1, uy, -ux, xa, ya);
    farthestCrossing(stick, x1, y1, -uy, ux, xb, yb);
}

}   // namespace

std::int32_t xMIDDLE_OF_STICK(std::int32_t stick)
{
    if (!inTables(stick)) return 0;
    if (std::abs(ay(stick, 1) - ay(stick, 2)) < 100) return StickOutlineX(stick, 1);
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    acrossFirstPoint(stick, 0.00001, xa, ya, xb, yb);
    return (xa + xb) / 2;
}

std::int32_t yMIDDLE_OF_STICK(std::int32_t stick)
{
    if (!inTables(stick)) return 0;
    if (std::abs(ax(stick, 1) - ax(stick, 2)) < 10) return (ay(stick, 1) + ay(stick, 2)) / 2;
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    acrossFirstPoint(stick, 0, xa, ya, xb, yb);
    return (ya + yb) / 2;
}

std::int32_t LENGTH_OF_STICK_(std::int32_t stick)
{
    if (!inTables(stick)) return 0;
    const std::int32_t orient = StickAttributeTable(stick, STK_ORIENT);
    if (orient == OrientVertical) return StickOutlineY(stick, 99) - StickOutlineY(stick, 98);
    if (orient == OrientHorizontal) return StickOutlineX(stick, 99) - StickOutlineX(stick, 98);
    static thread_local vb::Array<std::int32_t> x, y, z;
    SET_VEC(stick, x, y, z);
    double length = 0;
    VBSHPSTK::COMPUTE_LENGTH(x, y, StickOutlineX(stick, 100), nspts_(stick), nl_(stick), nr_(stick), length);
    return vb::CLng(length);
}

// ---- neighbours ----------------------------------------------------------------------------------

namespace {

// One neighbour search: the candidates are the sticks of the search's
// orientation (ABSOLUTE 0, found by their records) or every stick but those
// of the other orientation (ABSOLUTE 1), within the level and spanning the
// point across the search's direction.  A candidate of the search's
// orientation is judged by `faceMeet` (false: passed over), any other by a
// ray along (dx, dy); `better` says whether a meeting value replaces the best.
struct NeighbourSearch {
    int orientation;   // 1 for the vertical searches, 0 for the horizontal ones
    double dx, dy;
    std::int32_t best;
    std::function<bool(std::int32_t k, std::int32_t best, std::int32_t& meet)> faceMeet;
    std::function<bool(std::int32_t meet, std::int32_t best)> better;
};

std::int32_t nearestNeighbour(const NeighbourSearch& search, std::int32_t x, std::int32_t y, std::int32_t STK_LEV,
                              std::int32_t ABSOLUTE)
{
    if (ABSOLUTE != 0 && ABSOLUTE != 1) return 0;
    const std::int32_t level = levelLimit(STK_LEV);
    const bool vertical = search.orientation == 1;
    std::int32_t best = search.best, result = 0;
    const auto visit = [&](std::int32_t k) {
        const std::int32_t orient = StickAttributeTable(k, STK_ORIENT);
        if (ABSOLUTE == 1 && orient == 1 - search.orientation) return;
        const bool spans = vertical ? StickOutlineY(k, 98) <= y && y <= StickOutlineY(k, 99)
                                    : StickOutlineX(k, 98) <= x && x <= StickOutlineX(k, 99);
        if (!spans || StickAttributeTable(k, STK_LEVEL) > level) return;
        std::int32_t meet = 0;
        if (ABSOLUTE == 0 || orient == search.orientation) {
            if (!search.faceMeet(k, best, meet)) return;
        } else {
            std::int32_t hx = 0, hy = 0;
            if (!rayHit(k, x, y, search.dx, search.dy, hx, hy)) return;
            meet = vertical ? hx : hy;
        }
        if (search.better(meet, best)) {
            best = meet;
            result = k;
        }
    };
    if (ABSOLUTE == 0)
        eachOriented(search.orientation, visit);
    else
        eachStick(visit);
    return result;
}

bool lower(std::int32_t meet, std::int32_t best)
{
    return meet < best;
}

bool higher(std::int32_t meet, std::int32_t best)
{
    return meet > best;
}

}   // namespace

std::int32_t VERTICAL_TO_THE_RIGHT(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE)
{
    const NeighbourSearch search{1,
                                 1,
                                 0,
                                 FrameMaxX + gbl::ModelUnitsPerInch,
                                 [x](std::int32_t k, std::int32_t best, std::int32_t& meet) {
                                     meet = StickOutlineX(k, 98);
                                     return meet >= x && meet <= best;
                                 },
                                 lower};
    return nearestNeighbour(search, x, y, STK_LEV, ABSOLUTE);
}

std::int32_t vertical_TO_THE_LEFT(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE)
{
    const NeighbourSearch search{1,
                                 -1,
                                 0,
                                 0,
                                 [x](std::int32_t k, std::int32_t best, std::int32_t& meet) {
                                     meet = StickOutlineX(k, 99);
                                     return x >= meet && meet >= best;
                                 },
                                 higher};
    return nearestNeighbour(search, x, y, STK_LEV, ABSOLUTE);
}

std::int32_t HORIZONTAL_ABOVE(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE)
{
    // A horizontal whose bottom lies up to 30 units below the point still counts.
    const NeighbourSearch search{0,
                                 0,
                                 1,
                                 FrameHeight + gbl::ModelUnitsPerInch,
                                 [y](std::int32_t k, std::int32_t, std::int32_t& meet) {
                                     meet = StickOutlineY(k, 98);
                                     return meet >= y - 30;
                                 },
                                 lower};
    return nearestNeighbour(search, x, y, STK_LEV, ABSOLUTE);
}

std::int32_t HORIZONTAL_BELOW(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE)
{
    // By the records: a horizontal whose top lies more than 30 units below
    // the point, ties to the later stick; over every stick: at least 30 units
    // below, ties to the earlier.
    if (ABSOLUTE == 0) {
        const NeighbourSearch search{0,
                                     0,
                                     -1,
                                     0,
                                     [y](std::int32_t k, std::int32_t, std::int32_t& meet) {
                                         meet = ay(k, 1);
                                         return meet + 30 < y;
                                     },
                                     [](std::int32_t meet, std::int32_t best) { return meet >= best; }};
        return nearestNeighbour(search, x, y, STK_LEV, ABSOLUTE);
    }
    const NeighbourSearch search{0,
                                 0,
                                 -1,
                                 -10,
                                 [y](std::int32_t k, std::int32_t, std::int32_t& meet) {
                                     meet = StickOutlineY(k, 99);
                                     return y >= meet + 30;
                                 },
                                 higher};
    return nearestNeighbour(search, x, y, STK_LEV, ABSOLUTE);
}

}   // namespace VBFRMPRT
