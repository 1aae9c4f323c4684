// Start-up of the frame geometry module, point primitives and arcs.
#include "engine/VBGEOUTE.h"

#include "common/gbl.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBGEOUTE {

namespace {
LongList g_work[20];
LongList g_small30[2];
LongList g_small6[3];
vb::Array<std::int32_t> g_table;
}   // namespace

void PROLOGUE_VBGEOUTE()
{
    TWO_PI = 6.2831853071796;
    HALF_PI = 1.5707963267949;
    SIX_PI = 18.8495559215388;
    HALF_FACTOR = 0.5;
    const double u = gbl::ModelUnitsPerInch;
    UNITS_SQUARED = u * u;
    HALF_INCH = vb::CLng(u * 0.5);
    for (auto& a : g_work) a.ReDim(0, 100);
    OutlineWorkX.ReDim(0, 100);
    OutlineWorkY.ReDim(0, 100);
    for (auto& a : g_small30) a.ReDim(0, 30);
    for (auto& a : g_small6) a.ReDim(0, 6);
    g_table.ReDim({{0, 3}, {0, 3}});
    HUNDREDTH_INCH = u * 0.01;
}

std::int32_t POINT_DISTANCE_(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    const double dz = static_cast<double>(DEPTH_OF_POINT) - DEPTH_OF_RESULT;
    return vb::CLng(std::sqrt(dx * dx + dy * dy + dz * dz));
}

std::int32_t SIGN_OF_(double v)
{
    return v < 0 ? -1 : 1;
}

std::int32_t OPPOSITE_POINT_INDEX_(std::int32_t index, std::int32_t total, std::int32_t nl)
{
    return vb::CLng(static_cast<double>(total) - index - nl + 3);
}

void WRAP_INDEX(std::int32_t& index, std::int32_t n)
{
    if (index < 1) index += n;
    if (index > n) index -= n;
}

double ANGLE_OF_(double dy, double dx)
{
    double t = std::fabs(dx) > 0.0001 ? std::atan(std::fabs(dy / dx)) : HALF_PI;
    if (dy < 0 && dx < 0)
        t += PI_LITERAL;
    else if (dy >= 0 && dx < 0)
        t = PI_LITERAL - t;
    else if (dy < 0 && dx >= 0)
        t = TWO_PI - t;
    if (t < 0) t += TWO_PI;
    if (t > TWO_PI) t -= TWO_PI;
    return t;
}

void UNIT_VECTOR(double& dx, double& dy)
{
    auto sign = [](double v) { return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0); };
    if (dx == 0) {
        dy = sign(dy);
        return;
    }
    if (dy == 0) {
        dx = sign(dx);
        return;
    }
    const double l = std::sqrt(dx * dx + dy * dy);
    dx /= l;
    dy /= l;
    if (std::fabs(dy) * 10000 < std::fabs(dx)) {
        dx = sign(dx);
        dy = 0;
    }
    if (std::fabs(dx) * 10000 < std::fabs(dy)) {
        dy = sign(dy);
        dx = 0;
    }
}

void SOLVE_2X2(double a11, double a21, double a12, double a22, double b1, double b2, double& u, double& v)
{
    if (std::fabs(a21) > std::fabs(a11)) {
        std::swap(a11, a21);
        std::swap(a12, a22);
        std::swap(b1, b2);
    }
    v = (a11 * b2 - a21 * b1) / (a11 * a22 - a21 * a12 + 1e-20);
    u = (b1 - a12 * v) / (a11 + 1e-20);
}

std::int16_t BOTH_SMALL_(double dx, double dy)
{
    return (std::fabs(dx) <= 30 && std::fabs(dy) <= 30) ? 1 : 0;
}

std::int16_t POINT_ON_SEGMENT_(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x,
                               std::int32_t y)
{
    const double ax1 = std::fabs(static_cast<double>(x1));
    const double ax2 = std::fabs(static_cast<double>(x2));
    if (x > std::max(ax1, ax2) + 100 || y > std::max(y1, y2) + 100.0 || x < std::min(ax1, ax2) - 100 ||
        y < std::min(y1, y2) - 100.0)
        return 0;
    if ((std::fabs(ax1 - x) < 50 && std::fabs(static_cast<double>(y1) - y) < 50) ||
        (std::fabs(ax2 - x) < 50 && std::fabs(static_cast<double>(y2) - y) < 50))
        return 1;
    double ax = ax1 - x, ay = static_cast<double>(y1) - y;
    double bx = ax2 - x, by = static_cast<double>(y2) - y;
    if (ax * bx + ay * by > 0) return 0;
    UNIT_VECTOR(ax, ay);
    UNIT_VECTOR(bx, by);
    return (ax * bx + ay * by <= -0.9999) ? 1 : 0;
}

void SHARED_ENDPOINT(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     std::int32_t& ix, std::int32_t& iy)
{
    const double tol = gbl::ModelUnitsPerInch * 0.001;
    const double pairs[4][4] = {{x1, y1, x3, y3}, {x1, y1, x4, y4}, {x2, y2, x3, y3}, {x2, y2, x4, y4}};
    for (const auto& p : pairs) {
        if (std::fabs(p[0] - p[2]) < tol && std::fabs(p[1] - p[3]) < tol) {
            ix = vb::CLng(p[0] + p[2]) / 2;
            iy = vb::CLng(p[1] + p[3]) / 2;
            return;
        }
    }
}

void LINE_INTERSECTION(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                       std::int32_t y3, std::int32_t x4, std::int32_t y4, std::int32_t& ix, std::int32_t& iy,
                       double& t1, double& t2)
{
    auto clip = [](double v) { return std::fabs(v) < 3 ? 0.0 : v; };
    const double d1x = clip(static_cast<double>(x2) - x1), d1y = clip(static_cast<double>(y2) - y1);
    const double d2x = clip(static_cast<double>(x4) - x3), d2y = clip(static_cast<double>(y4) - y3);
    const double wx = static_cast<double>(x3) - x1, wy = static_cast<double>(y3) - y1;
    const double det = d1y * d2x - d1x * d2y;
    if (std::fabs(det) >= 100) {
        t1 = (wy * d2x - wx * d2y) / det;
        // |det| >= 100 leaves at least one component of d2 non-zero.
        t2 = std::fabs(d2y) >= std::fabs(d2x) ? (d1y * t1 - wy) / d2y : (d1x * t1 - wx) / d2x;
        const double limit = 50000000.0;
        if (std::fabs(d1x * t1) > limit) t1 = SIGN_OF_(t1) * limit / d1x;
        if (std::fabs(d1y * t1) > limit) t1 = SIGN_OF_(t1) * limit / d1y;
        ix = vb::CLng(d1x * t1 + x1);
        iy = vb::CLng(d1y * t1 + y1);
        return;
    }
    ix = 999999999;
    iy = 999999999;
    SHARED_ENDPOINT(x1, y1, x2, y2, x3, y3, x4, y4, ix, iy);
    const double ex1 = std::fabs(static_cast<double>(x1) - x2), ey1 = std::fabs(static_cast<double>(y1) - y2);
    if (std::max(ex1, ey1) == 0)
        t1 = 999999;
    else if (ex1 < ey1)
        t1 = (static_cast<double>(iy) - y1) / (static_cast<double>(y2) - y1);
    else
        t1 = (static_cast<double>(ix) - x1) / (static_cast<double>(x2) - x1);
    const double ex2 = std::fabs(static_cast<double>(x3) - x4), ey2 = std::fabs(static_cast<double>(y3) - y4);
    if (std::max(ex2, ey2) == 0)
        t2 = 999999;
    else if (ex2 < ey2)
        t2 = (static_cast<double>(iy) - y3) / (static_cast<double>(y4) - y3);
    else
        t2 = (static_cast<double>(ix) - x3) / (static_cast<double>(x4) - x3);
}

// ---- arcs -------------------------------------------------------------------------------------

void CIRCLE_THROUGH_POINTS(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
                           double& r)
{
    x1 = std::fabs(x1);
    x3 = std::fabs(x3);
    if ((y3 - y2) * (x2 - x1) - (y2 - y1) * (x3 - x2) == 0) {
        r = 100 * std::max({std::fabs(x1), x2, std::fabs(x3), y1, y2, y3});
        const double c = std::sqrt((x1 - x3) * (x1 - x3) + (y1 - y3) * (y1 - y3));
        if (c != 0) {
            const double t = r / c;
            cx = x2 - (y1 - y3) * t;
            cy = y2 + (x1 - x3) * t;
        } else {
            cx = x1 - x3;
            cy = 0;
        }
    } else {
        const double p1 = x1 * x1 + y1 * y1, p2 = x2 * x2 + y2 * y2, p3 = x3 * x3 + y3 * y3;
        double u = 0, v = 0;
        SOLVE_2X2(2 * (x1 - x2) + 2 * (x1 - x3), 2 * (x1 - x3), 2 * (y1 - y2) + 2 * (y1 - y3), 2 * (y1 - y3),
                  (p1 - p2) + (p1 - p3), p1 - p3, u, v);
        cx = u;
        cy = v;
        r = std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy));
    }
    CurrentArc.ArcClockwise = ((x2 - cx) * (y1 - cy) - (y2 - cy) * (x1 - cx) > 0) ? 1 : 0;
}

std::int32_t ARC_START_INDEX(std::int32_t index, const LongList& vx, std::int32_t n)
{
    if (index < 0) index += n;
    if (index > n + 2) index -= n;
    if (vx(index) >= 0) {
        std::int32_t a = index - 1, b = index - 2;
        if (a < 0) a += n;
        if (b < 0) b += n;
        if (vx(a) < 0) return a;
        if (vx(b) < 0) return b;
    }
    return index;
}

void SET_UP_ARC_AT(std::int32_t index, const LongList& vx, const LongList& vy, std::int32_t n, std::int32_t offset1,
                   std::int32_t offset2, std::int32_t /*mode*/)
{
    index = ARC_START_INDEX(index, vx, n);
    std::int32_t i1 = index + 1, i2 = index + 2;
    if (i1 > n + 2) i1 -= n;
    if (i2 > n + 2) i2 -= n;
    Arc& a = CurrentArc;
    CIRCLE_THROUGH_POINTS(std::fabs(static_cast<double>(vx(index))), vy(index), vx(i1), vy(i1),
                          std::fabs(static_cast<double>(vx(i2))), vy(i2), a.ArcCentreX, a.ArcCentreY, a.ArcRadius);
    const double s = a.ArcClockwise != 0 ? 1.0 : -1.0;
    a.ArcRadius1 = a.ArcRadius;
    a.ArcRadius2 = a.ArcRadius - s * offset2;
    a.ArcRadius3 = a.ArcRadius2 + s * offset1;
    a.ArcRadius1Sq = a.ArcRadius1 * a.ArcRadius1;
    a.ArcRadius2Sq = a.ArcRadius2 * a.ArcRadius2;
    a.ArcRadius3Sq = a.ArcRadius3 * a.ArcRadius3;
}

void ARC_ANGLE(double x, double y, double& angle, double mode)
{
    Arc& a = CurrentArc;
    const double dx = std::fabs(x) - a.ArcCentreX, dy = y - a.ArcCentreY;
    if (mode < 0) {
        a.ArcStartDirX = dx;
        a.ArcStartDirY = dy;
        angle = 0;
        return;
    }
    const double sx = a.ArcStartDirX, sy = a.ArcStartDirY;
    double t = ANGLE_OF_(sy * dx - sx * dy, sy * dy + sx * dx);
    if (a.ArcClockwise == 0) t = TWO_PI - t;
    if (t < 0) t += TWO_PI;
    if (t > TWO_PI) t -= TWO_PI;
    angle = t;
}

void SMALLEST_ARC_ANGLE(double x, double y, double& angle, double mode)
{
    ARC_ANGLE(x, y, angle, mode);
}

void ANGLE_ABOUT_CENTRE(double& angle, std::int32_t x, double cx, std::int32_t y, double cy)
{
    const double t = std::atan(std::fabs((y - cy) / (x - cx + 1.23e-8)));
    if (y > cy && x > cx)
        angle = t;
    else if (y < cy && x >= cx)
        angle = TWO_PI - t;
    else if (y >= cy && x <= cx)
        angle = PI_LITERAL - t;
    else if (y < cy && x < cx)
        angle = t + PI_LITERAL;
    else
        angle = t;
}

void ARC_ANGLES(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3,
                double& cx, double& cy, double& r, double& a1, double& a2, double& a3, std::int32_t& clockwise)
{
    CIRCLE_THROUGH_POINTS(x1, y1, x2, y2, x3, y3, cx, cy, r);
    const bool cw = CurrentArc.ArcClockwise != 0;
    ANGLE_ABOUT_CENTRE(a1, x1, cx, y1, cy);
    ANGLE_ABOUT_CENTRE(a3, x3, cx, y3, cy);
    if (cw && a3 > a1) a1 += TWO_PI;
    if (!cw && a3 < a1) a3 += TWO_PI;
    ANGLE_ABOUT_CENTRE(a2, x2, cx, y2, cy);
    if (!cw && a2 < a1) a2 += TWO_PI;
    if (cw && a1 - TWO_PI > a2) a2 += TWO_PI;
    clockwise = CurrentArc.ArcClockwise;
    if (std::max({0.0, a1, a3, a2}) > TWO_PI) {
        a1 -= TWO_PI;
        a2 -= TWO_PI;
        a3 -= TWO_PI;
    }
}

void ARC_LENGTH_AT(std::int32_t index, std::int32_t /*n*/, const LongList& vx, const LongList& vy, double& length,
                   double& angle)
{
    Arc& a = CurrentArc;
    CIRCLE_THROUGH_POINTS(vx(index), vy(index), vx(index + 1), vy(index + 1), vx(index + 2), vy(index + 2),
                          a.ArcCentreX, a.ArcCentreY, a.ArcRadius);
    double a1 = 0, a2 = 0, a3 = 0;
    SMALLEST_ARC_ANGLE(vx(index), vy(index), a1, -1);
    SMALLEST_ARC_ANGLE(vx(index + 1), vy(index + 1), a2, a1);
    SMALLEST_ARC_ANGLE(vx(index + 2), vy(index + 2), a3, a1);
    if (a2 < a1) a2 += TWO_PI;
    if (a3 < a2) a3 += TWO_PI;
    angle = a3 - a1;
    length = std::fabs(angle * a.ArcRadius);
}

void ARC_FROM_CHORD(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double radius, std::int32_t& mx,
                    std::int32_t& my, std::int32_t& cx, std::int32_t& cy)
{
    const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
    const double l = vb::Sqr(dx * dx + dy * dy);
    const double nx = vb::Divide(-dy, l), ny = vb::Divide(dx, l);
    const double h = vb::Sqr(radius * radius - l * l / 4);
    cx = vb::CLng((static_cast<double>(x1) + x2) / 2 + h * nx);
    cy = vb::CLng((static_cast<double>(y1) + y2) / 2 + h * ny);
    mx = vb::CLng(cx - radius * nx);
    my = vb::CLng(cy - radius * ny);
}

double CROSS_PRODUCT_(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

std::int32_t POINT_ON_ARC_(std::int32_t x, std::int32_t y, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                           std::int32_t y2, std::int32_t x3, std::int32_t y3, std::int32_t known)
{
    const double ax1 = std::fabs(static_cast<double>(x1)), ax3 = std::fabs(static_cast<double>(x3));
    if (std::fabs(x - ax1) < 100 && std::fabs(static_cast<double>(y) - y1) < 100) return 1;
    if (std::fabs(x - ax3) < 100 && std::fabs(static_cast<double>(y) - y3) < 100) return 2;
    Arc& a = CurrentArc;
    if (known == 0) CIRCLE_THROUGH_POINTS(ax1, y1, x2, y2, ax3, y3, a.ArcCentreX, a.ArcCentreY, a.ArcRadius);
    const double cx = a.ArcCentreX, cy = a.ArcCentreY;
    const double sx = ax1 - cx, sy = y1 - cy, mx = x2 - cx, my = y2 - cy;
    const double ex = ax3 - cx, ey = y3 - cy, qx = x - cx, qy = y - cy;
    if (CROSS_PRODUCT_(qx, qy, sx, sy) == 0) return (qx * sx + qy * sy > 0) ? 1 : 0;
    if (CROSS_PRODUCT_(ex, ey, qx, qy) == 0) return (qx * ex + qy * ey > 0) ? 2 : 0;
    const double k = CROSS_PRODUCT_(mx, my, sx, sy);
    const double side = CROSS_PRODUCT_(qx, qy, mx, my) * k;
    if (side < 0) return (k * CROSS_PRODUCT_(qx, qy, sx, sy) > 0) ? 1 : 0;
    if (side > 0) return (CROSS_PRODUCT_(qx, qy, ex, ey) * k < 0 && k * CROSS_PRODUCT_(ex, ey, mx, my) > 0) ? 2 : 0;
    return (qx * mx + qy * my > 0) ? 1 : 0;
}

}   // namespace VBGEOUTE
