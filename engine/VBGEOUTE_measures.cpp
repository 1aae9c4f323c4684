// Outline measures (extents, centroid, perimeter, area) and containment.
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBGEOUTE {

namespace {
double ax(const LongList& v, std::int32_t i)
{
    return std::fabs(static_cast<double>(v(i)));
}
}   // namespace

std::int32_t POINT_WITHIN_OUTLINE_(LongList& x, LongList& y, const LongList& z, std::int32_t n, std::int32_t px,
                                   std::int32_t py, std::int32_t pz)
{
    std::int32_t quick = 0;
    VBSTISUP::simple_check_within(px, py, pz, x, y, z, n, 1, quick);
    if (quick == 0 || quick == 1) return quick;
    VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    return RAY_CROSSINGS_(px, py, x, y, n) % 2 == 1 ? 1 : 0;
}

std::int32_t RAY_CROSSINGS_(std::int32_t px, std::int32_t py, LongList& x, LongList& y, std::int32_t n)
{
    double vx = 1, vy = 2;
    UNIT_VECTOR(vx, vy);
    const double reach = VBFRMPRT::FarReach;
    const std::int32_t fx = vb::CLng(px + reach * vx), fy = vb::CLng(py + reach * vy);
    double lastX = -10000, lastY = 0;
    std::int32_t count = 0;
    auto near = [&](double cx, double cy) { return std::fabs(cx - lastX) <= 100 && std::fabs(cy - lastY) <= 100; };
    for (std::int32_t i = 1; i <= n;) {
        if (x(i) < 0) {
            std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
            double d = 0;
            VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(x(i), y(i), x(i + 1), y(i + 1), x(i + 2), y(i + 2), px, py, vx, vy,
                                                  xa, ya, xb, yb, d, 1, 0);
            for (const auto& [cx, cy] : {std::pair{xa, ya}, std::pair{xb, yb}}) {
                if (cx < 0) continue;
                if (!near(cx, cy)) ++count;
                lastX = cx;
                lastY = cy;
            }
            i += 2;
            continue;
        }
        std::int32_t ix = 0, iy = 0;
        double t1 = 0, t2 = 0;
        // t1 along the ray, t2 along the segment.
        LINE_INTERSECTION(px, py, fx, fy, static_cast<std::int32_t>(ax(x, i)), y(i),
                          static_cast<std::int32_t>(ax(x, i + 1)), y(i + 1), ix, iy, t1, t2);
        if (t1 >= 0 && t2 >= -0.00002 && t2 <= 1.00002) {
            if (!near(ix, iy)) ++count;
            lastX = ix;
            lastY = iy;
        }
        ++i;
    }
    return count;
}

void OUTLINE_EXTENTS(const LongList& x, const LongList& y, std::int32_t n, std::int32_t& xmax, std::int32_t& ymax,
                     std::int32_t& xmin, std::int32_t& ymin)
{
    std::int32_t zmin = 0, zmax = 0;
    VBGEOUT1::RANGE_OF_VALUES(x, y, y, 1, n, xmin, xmax, ymin, ymax, zmin, zmax, 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (x(i) >= 0) continue;
        SET_UP_ARC_AT(i, x, y, n, 0, 0, 1);
        double a = 0, a2 = 0;
        SMALLEST_ARC_ANGLE(x(i), y(i), a, -1);
        SMALLEST_ARC_ANGLE(x(i + 2), y(i + 2), a2, 0);
        const double cx = CurrentArc.ArcCentreX, cy = CurrentArc.ArcCentreY, r = CurrentArc.ArcRadius;
        const double pts[4][2] = {{cx - r, cy}, {cx, cy + r}, {cx + r, cy}, {cx, cy - r}};
        for (int e = 0; e < 4; ++e) {
            if (pts[e][0] < 0) continue;
            double t = 0;
            SMALLEST_ARC_ANGLE(pts[e][0], pts[e][1], t, 0);
            if (t > a2) continue;
            if (e == 0) xmin = std::min(xmin, vb::CLng(cx - r));
            if (e == 1) ymax = std::max(ymax, vb::CLng(cy + r));
            if (e == 2) xmax = std::max(xmax, vb::CLng(cx + r));
            if (e == 3) ymin = std::min(ymin, vb::CLng(cy - r));
        }
    }
}

void OUTLINE_CENTROID(std::int32_t& cx, std::int32_t& cy, LongList& x, LongList& y, std::int32_t n)
{
    VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    double sx = 0, sy = 0, s = 0;
    for (std::int32_t i = 0; i <= n - 1; ++i) {
        const double dx = ax(x, i + 1) - ax(x, i), dy = static_cast<double>(y(i + 1)) - y(i);
        const double l = std::sqrt(dx * dx + dy * dy);
        sx += l * (ax(x, i) + ax(x, i + 1));
        sy += l * (static_cast<double>(y(i)) + y(i + 1));
        s += l;
    }
    cx = vb::CLng(vb::Divide(sx, 2 * s));
    cy = vb::CLng(vb::Divide(sy, 2 * s));
}

void PERIMETER_LENGTH(std::int32_t n, LongList& x, LongList& y, std::int32_t& length)
{
    if (n > 1) VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    double total = 0;
    for (std::int32_t i = 1; i <= n;) {
        if (x(i) < 0) {
            double l = 0, angle = 0;
            ARC_LENGTH_AT(i, n, x, y, l, angle);
            total = vb::CLng(total + l);
            i += 2;
            continue;
        }
        const double dx = std::fabs(ax(x, i) - ax(x, i + 1)), dy = std::fabs(static_cast<double>(y(i)) - y(i + 1));
        total = vb::CLng(total + ((dx < 20 || dy < 20) ? dx + dy : std::sqrt(dx * dx + dy * dy)));
        ++i;
    }
    length = vb::CLng(total);
}

void OUTLINE_AREA(LongList& x, LongList& y, std::int32_t n, double& area)
{
    VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    double sum = 0;
    for (std::int32_t i = 1; i <= n;) {
        const std::int32_t j = x(i) < 0 ? i + 2 : i + 1;
        const double x1 = ax(x, i), y1 = y(i), x2 = ax(x, j), y2 = y(j);
        sum += (std::min(y1, y2) + std::fabs(y2 - y1) / 2) * (x2 - x1);
        i = j;
    }
    area = std::fabs(sum);
}

void LENGTH_ALONG_OUTLINE(std::int32_t x1, std::int32_t y1, std::int32_t& /*segment*/, LongList& x, LongList& y,
                          std::int32_t n, std::int32_t x2, std::int32_t y2, double& length)
{
    length = 0;
    if (std::fabs(static_cast<double>(x1) - x2) < 30 && std::fabs(static_cast<double>(y1) - y2) < 30) return;
    std::int32_t s2 = CLOSEST_SEGMENT_(x2, y2, x, y, n, -1);
    std::int32_t s1 = CLOSEST_SEGMENT_(x1, y1, x, y, n, -1);
    // The walk always runs from the lower segment to the higher, never past
    // point n back to point 1.
    if (s2 < s1) {
        std::swap(s1, s2);
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    double pxv = x1, pyv = y1;
    auto dist = [](double ax1, double ay1, double bx, double by) {
        return std::sqrt((ax1 - bx) * (ax1 - bx) + (ay1 - by) * (ay1 - by));
    };
    for (std::int32_t k = s1; k <= s2;) {
        std::int32_t a = 0;
        if (x(k) < 0)
            a = k;
        else if (k > 1 && x(k - 1) < 0)
            a = k - 1;
        if (a > 0) {
            if (s2 < a + 2 || s1 >= k) {
                double cx = 0, cy = 0, r = 0;
                CIRCLE_THROUGH_POINTS(ax(x, a), y(a), x(a + 1), y(a + 1), ax(x, a + 2), y(a + 2), cx, cy, r);
                const double qx = s2 < a + 2 ? x2 : ax(x, a + 2), qy = s2 < a + 2 ? y2 : y(a + 2);
                double u1x = pxv - cx, u1y = pyv - cy, u2x = qx - cx, u2y = qy - cy;
                if (std::fabs(u1x + u2x) < 200 && std::fabs(u1y + u2y) < 200) {
                    length += PI_LITERAL * r;
                } else {
                    UNIT_VECTOR(u1x, u1y);
                    UNIT_VECTOR(u2x, u2y);
                    double mx = u1x + u2x, my = u1y + u2y;
                    UNIT_VECTOR(mx, my);
                    double s = CROSS_PRODUCT_(mx, my, u2x, u2y), t = CROSS_PRODUCT_(u1x, u1y, mx, my);
                    length += (std::fabs(VBGENIN::ARCSIN(s)) + std::fabs(VBGENIN::ARCSIN(t))) * r;
                }
                pxv = qx;
                pyv = qy;
            } else {
                double l = 0, angle = 0;
                ARC_LENGTH_AT(a, 3, x, y, l, angle);
                length += l;
                pxv = ax(x, a + 2);
                pyv = y(a + 2);
            }
            k = a + 2;
            continue;
        }
        if (k == s2) {
            length += dist(pxv, pyv, x2, y2);
            break;
        }
        length += dist(pxv, pyv, ax(x, k + 1), y(k + 1));
        pxv = ax(x, k + 1);
        pyv = y(k + 1);
        ++k;
    }
}

std::int32_t POINT_WITHIN_FRAME_(std::int32_t& px, std::int32_t& py, std::int32_t mode, std::int32_t tolerance)
{
    using namespace frame_state;
    const double x = px, y = py;
    if (x < StickOutlineX(0, 98) - 30.0 || x > StickOutlineX(0, 99) + 30.0 || y > StickOutlineY(0, 99) + 30.0 ||
        y < StickOutlineY(0, 98) - 30.0)
        return 0;
    if (StickOutlineX(0, 100) == 4 && FrameShapeCode == 0) {
        if (mode != 0) return 1;
        return (x >= StickOutlineX(0, 98) + 30.0 && x <= StickOutlineX(0, 99) - 30.0 &&
                y >= StickOutlineY(0, 98) + 30.0 && y <= StickOutlineY(0, 99) - 30.0)
                   ? 1
                   : 0;
    }
    static LongList vx, vy, vz;
    VBFRMPRT::SET_VEC(0, vx, vy, vz);
    const std::int32_t n = StickOutlineX(0, 100);
    std::int32_t qx = 0, qy = 0;
    VBSHPSTI::move_to_closest_point_on_stick(px, py, vx, vy, vz, n, qx, qy, 0);
    if ((mode == 1 && POINT_DISTANCE_(px, py, qx, qy) < tolerance) || BOTH_SMALL_(x - qx, y - qy)) return 1;
    double dx = qx - x, dy = qy - y;
    UNIT_VECTOR(dx, dy);
    std::int32_t k = 0, hx = 0, hy = 0;
    double d = -1;
    VBGEOUT1::INTERSECT_RAY_WITH_POINT_LIST(px, py, dx, dy, FrameMaxX, FrameMaxY, k, hx, hy, d, 0, 0, 0, vx, vy, vz, n,
                                            0, 0, -1);
    if (d < 0) return 0;
    if (VBGEOUT1::RayCrossingCount % 2 != 0) return 1;
    px = hx;
    py = hy;
    return 0;
}

}   // namespace VBGEOUTE
