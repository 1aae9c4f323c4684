// Shaped sticks: the framing width measured from an outline, the two-point
// linear map and the lookup of a shaped stick's record.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <utility>
#include <vector>

namespace VBSHPSTK {

namespace {

using List = vb::Array<std::int32_t>;

double absX(const List& x, std::int32_t i)
{
    return std::fabs(static_cast<double>(x(i)));
}

// Where the line through (bx, by) along (nx, ny) meets side 2 of the outline
// (points from..to), nearest to the base point; false when it meets none.
bool crossSide(const List& x, const List& y, std::int32_t from, std::int32_t to, double bx, double by, double nx,
               double ny, double& best)
{
    bool found = false;
    auto consider = [&](double px, double py) {
        const double d = std::hypot(px - bx, py - by);
        if (!found || d < best) best = d;
        found = true;
    };
    for (std::int32_t i = from; i < to;) {
        if (x(i) < 0 && i + 2 <= to) {
            double cx = 0, cy = 0, r = 0;
            VBGEOUTE::CIRCLE_THROUGH_POINTS(absX(x, i), y(i), x(i + 1), y(i + 1), absX(x, i + 2), y(i + 2), cx, cy, r);
            // The line's crossings with the circle, kept when they lie in the arc's sector.
            const double fx = bx - cx, fy = by - cy;
            const double b = fx * nx + fy * ny, c = fx * fx + fy * fy - r * r;
            const double disc = b * b - c;
            if (disc >= 0) {
                const double root = std::sqrt(disc);
                for (double t : {-b - root, -b + root}) {
                    const double px = bx + t * nx, py = by + t * ny;
                    if (VBGEOUTE::POINT_ON_ARC_(vb::CLng(px), vb::CLng(py), x(i), y(i), x(i + 1), y(i + 1), x(i + 2),
                                                y(i + 2), 0) != 0)
                        consider(px, py);
                }
            }
            i += 2;
            continue;
        }
        const double ax = absX(x, i), ay = y(i), sx = absX(x, i + 1) - ax, sy = y(i + 1) - ay;
        const double det = nx * sy - ny * sx;
        if (std::fabs(det) > 1e-9) {
            const double u = ((ax - bx) * ny - (ay - by) * nx) / det;
            if (u >= -0.0001 && u <= 1.0001) consider(ax + u * sx, ay + u * sy);
        }
        ++i;
    }
    return found;
}

}   // namespace

void MEASURE_FRAMING_WIDTH(const List& x, const List& y, const List& /*z*/, std::int32_t n, std::int32_t nl,
                           std::int32_t nr, std::int32_t& width)
{
    const std::int32_t ns = (n - nl - nr + 4) / 2;
    const std::int32_t last = n - nl + 2;   // side 2's last point, across from point 1
    const double dx = std::fabs(absX(x, 1) - absX(x, 2)), dy = std::fabs(static_cast<double>(y(1)) - y(2));
    if (dx <= 29 && dy > 1000) {
        width = vb::CLng(std::fabs(absX(x, 1) - absX(x, last)));
        return;
    }
    if (dx >= 101 && dy < 30) {
        width = vb::CLng(std::fabs(static_cast<double>(y(1)) - y(last)));
        return;
    }
    double bx, by, nx, ny;
    if (x(1) < 0) {
        // Point 1 starts an arc: the perpendicular is the radius through it.
        double cx = 0, cy = 0, r = 0;
        VBGEOUTE::CIRCLE_THROUGH_POINTS(absX(x, 1), y(1), x(2), y(2), absX(x, 3), y(3), cx, cy, r);
        bx = absX(x, 1);
        by = y(1);
        nx = bx - cx;
        ny = by - cy;
    } else {
        bx = (absX(x, 1) + absX(x, 2)) / 2;
        by = (static_cast<double>(y(1)) + y(2)) / 2;
        nx = static_cast<double>(y(2)) - y(1);
        ny = -(absX(x, 2) - absX(x, 1));
    }
    VBGEOUTE::UNIT_VECTOR(nx, ny);
    double d = 0;
    if (!crossSide(x, y, ns + nr - 1, last, bx, by, nx, ny, d))
        d = std::hypot(absX(x, 1) - absX(x, last), static_cast<double>(y(1)) - y(last));
    width = vb::CLng(d);
}

void GENERATE_TRANSFORM(double nx1, double ny1, double nx2, double ny2, double x1, double y1, double x2, double y2,
                        double& tx1, double& ty1, double& tx2, double& ty2)
{
    const double p = std::fabs(x1), q = std::fabs(x2);
    const double d = vb::Divide(y1, p) - vb::Divide(y2, q);
    if (d == 0) {
        ty1 = 0;
        ty2 = 1;
    } else {
        ty1 = (nx1 / p - nx2 / q) / d;
        ty2 = (ny1 / p - ny2 / q) / d;
    }
    tx1 = vb::Divide(nx1 + nx2 - (y1 + y2) * ty1, p + q);
    tx2 = vb::Divide(ny1 + ny2 - (y1 + y2) * ty2, p + q);
}

void FETCH_STICK(const std::string& points, std::string& record, std::int32_t stick)
{
    record.clear();
    if (stick < 1) return;
    const std::string& dir = frame_state::SHAPED_STICK_DIRECTORY;
    const std::size_t at = static_cast<std::size_t>(stick) * 7;
    std::int32_t p = 0;
    if (dir.size() >= at) VBGENIN::DECODE_2(p, std::string_view(dir).substr(at - 2, 2));
    if (p <= 0 || static_cast<std::size_t>(p) > points.size()) return;
    const std::size_t len = static_cast<unsigned char>(points[static_cast<std::size_t>(p) - 1]);
    record = points.substr(static_cast<std::size_t>(p), len);
}

void RESET_DEPENDENT_VALUES(std::int32_t stick, std::int32_t endsExchanged, std::int32_t sidesExchanged)
{
    using namespace frame_state;
    // Each pair is read whole before it is written; butt sticks are written
    // before their point columns, since a new butt stick clears its point.
    auto exchange = [stick](const std::vector<std::pair<std::int32_t, std::int32_t>>& pairs) {
        std::vector<std::int32_t> a, b;
        for (const auto& [ca, cb] : pairs) {
            a.push_back(StickAttributeTable(stick, ca));
            b.push_back(StickAttributeTable(stick, cb));
        }
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            VBFACEMM::stick_index_(stick, pairs[i].first, b[i]);
            VBFACEMM::stick_index_(stick, pairs[i].second, a[i]);
        }
    };
    if (endsExchanged != 0) {
        exchange({{STK_NL, STK_NR},
                  {STK_LEFT_BUTT_1, STK_RIGHT_BUTT_1},
                  {STK_LEFT_BUTT_2, STK_RIGHT_BUTT_2},
                  {STK_LEFT_BUTT_1_PT, STK_RIGHT_BUTT_1_PT},
                  {STK_LEFT_BUTT_2_PT, STK_RIGHT_BUTT_2_PT},
                  {STK_LEFT_FIXED_LEN, STK_RIGHT_FIXED_LEN},
                  {STK_LEFT_EXTEND, STK_RIGHT_EXTEND},
                  {STK_LEFT_END_X, STK_RIGHT_END_X},
                  {STK_LEFT_END_Y, STK_RIGHT_END_Y},
                  {STK_LEFT_SPLICE, STK_RIGHT_SPLICE}});
    }
    if (sidesExchanged != 0) {
        exchange({{STK_LEFT_BUTT_1, STK_LEFT_BUTT_2},
                  {STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2},
                  {STK_LEFT_BUTT_1_PT, STK_LEFT_BUTT_2_PT},
                  {STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT}});
        for (std::int32_t col : {STK_PERIM_SIDE, STK_SIDE_CODE}) {
            const std::int32_t v = StickAttributeTable(stick, col);
            if (v == 1 || v == 2) VBFACEMM::stick_index_(stick, col, 3 - v);
        }
    }
}

}   // namespace VBSHPSTK
