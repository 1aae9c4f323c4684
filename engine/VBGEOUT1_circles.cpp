// Point, line and circle primitives of the geometry output helpers.
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBGEOUT1 {

namespace {

constexpr double kSmallTolerance = 100;

// The number the first ten characters of the value's decimal text denote.
double firstTenCharacters(double v)
{
    const std::string text = vb::Str(v);
    return vb::Val(text.substr(0, 10));
}

double bandedSign(double v)
{
    if (std::fabs(v) <= 0.0001) return 0;
    return v < 0 ? -1 : 1;
}

}   // namespace

std::int32_t POINT_DISTANCE_(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const double dx = std::fabs(static_cast<double>(x1)) - std::fabs(static_cast<double>(x2));
    const double dy = static_cast<double>(y1) - y2;
    return vb::CLng(std::sqrt(dx * dx + dy * dy));
}

double ARC_COSINE_(double v)
{
    v = std::min(1.0, std::max(-1.0, v));
    return VBGENIN::ARCCOS(v);
}

void ARC_POINTS_FROM_ANGLES(std::int32_t& x1, std::int32_t& x2, std::int32_t& x3, double r, double cx, double cy,
                            double a1, double /*a2*/, double a3, std::int32_t& y1, std::int32_t& y2, std::int32_t& y3)
{
    const double angles[3] = {a1, (a1 + a3) / 2, a3};
    std::int32_t* xs[3] = {&x1, &x2, &x3};
    std::int32_t* ys[3] = {&y1, &y2, &y3};
    for (int i = 0; i < 3; ++i) {
        *xs[i] = vb::CLng(cx + r * std::cos(angles[i]));
        *ys[i] = vb::CLng(cy + r * std::sin(angles[i]));
    }
}

void LINE_CIRCLE_INTERSECTION(double r, double cx, double cy, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2, std::int32_t& xa, std::int32_t& ya, std::int32_t& xb, std::int32_t& yb,
                              double& d, std::int32_t within, std::int32_t raw)
{
    xb = yb = -1000;
    double ux = static_cast<double>(x2) - x1, uy = static_cast<double>(y2) - y1;
    VBGEOUTE::UNIT_VECTOR(ux, uy);
    const double nx = -uy, ny = ux;
    const double px = firstTenCharacters(cx - r * nx), py = firstTenCharacters(cy - r * ny);
    cx = firstTenCharacters(cx);
    cy = firstTenCharacters(cy);
    std::int32_t fx = 0, fy = 0;
    double t1 = 0, t2 = 0;
    VBGEOUTE::LINE_INTERSECTION(x1, y1, x2, y2, vb::CLng(px), vb::CLng(py), vb::CLng(cx), vb::CLng(cy), fx, fy, t1, t2);
    const double dx = vb::CLng(fx - cx), dy = vb::CLng(fy - cy);
    d = std::sqrt(dx * dx + dy * dy);
    if (std::fabs(d - r) < 200) {
        xa = fx;
        ya = fy;
        return;
    }
    if (d > r) {
        xa = -1;
        xb = -1;
        return;
    }
    const double h = std::sqrt(std::max(0.0, r * r - d * d));
    xa = vb::CLng(fx + h * ux);
    ya = vb::CLng(fy + h * uy);
    xb = vb::CLng(fx - h * ux);
    yb = vb::CLng(fy - h * uy);
    if (raw != 0) return;
    // Crossings just left of x = 0 must not read as arc marks.
    for (std::int32_t* x : {&xa, &xb})
        if (*x > -kSmallTolerance && *x < 0) *x = 1;
    if (within == 0) return;
    const std::pair<std::int32_t*, std::int32_t*> crossings[2] = {{&xb, &yb}, {&xa, &ya}};
    for (const auto& [x, y] : crossings) {
        if (*x < 0) continue;
        const double e1x = static_cast<double>(x1) - *x, e1y = static_cast<double>(y1) - *y;
        const double e2x = static_cast<double>(x2) - *x, e2y = static_cast<double>(y2) - *y;
        if (std::max(std::fabs(e1x), std::fabs(e1y)) > 200 && std::max(std::fabs(e2x), std::fabs(e2y)) > 200 &&
            e1x * e2x + e1y * e2y > 0)
            *x = -std::max(1, std::abs(*x));
    }
}

void SEGMENT_CIRCLE_INTERSECTION(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                                 std::int32_t y3, std::int32_t px, std::int32_t py, double vx, double vy,
                                 std::int32_t& xa, std::int32_t& ya, std::int32_t& xb, std::int32_t& yb, double& d,
                                 std::int32_t onArc, std::int32_t behindAllowed)
{
    d = -1;
    const double ax1 = std::fabs(static_cast<double>(x1)), ax2 = std::fabs(static_cast<double>(x2)),
                 ax3 = std::fabs(static_cast<double>(x3));
    bool straight = std::fabs(ax1 - ax2) <= 50 && std::fabs(static_cast<double>(y1) - y2) <= 50 &&
                    std::fabs(ax2 - ax3) <= 50 && std::fabs(static_cast<double>(y2) - y3) <= 50;
    double cx = 0, cy = 0, r = 0;
    if (!straight) {
        VBGEOUTE::CIRCLE_THROUGH_POINTS(ax1, y1, x2, y2, ax3, y3, cx, cy, r);
        if (r > 1000.0 * frame_state::FrameWidth)
            straight = true;
        else {
            SegmentCircle[0] = cx;
            SegmentCircle[1] = cy;
            SegmentCircle[2] = r;
        }
    }
    const double reach = VBFRMPRT::FarReach;
    if (!straight) {
        if (vx == 0 && vy == 0) {
            vx = cx - px;
            vy = cy - py;
            VBGEOUTE::UNIT_VECTOR(vx, vy);
        }
        std::int32_t fx = 0, fy = 0;
        double t1 = 0, t2 = 0;
        VBGEOUTE::LINE_INTERSECTION(px, py, vb::CLng(px + reach * vx), vb::CLng(py + reach * vy), vb::CLng(cx + r * vy),
                                    vb::CLng(cy - r * vx), vb::CLng(cx - r * vy), vb::CLng(cy + r * vx), fx, fy, t1,
                                    t2);
        xa = fx;
        ya = fy;
        const double q = (cx - fx) * (cx - fx) + (cy - fy) * (cy - fy);
        if (!(t2 >= -0.001 && t2 <= 1.001 && std::sqrt(q) <= r + 30)) {
            xa = -1;
            xb = -1;
            return;
        }
        const double h = std::sqrt(std::max(0.0, r * r - q));
        xb = vb::CLng(fx + h * vx);
        yb = vb::CLng(fy + h * vy);
        xa = vb::CLng(fx - h * vx);
        ya = vb::CLng(fy - h * vy);
        if (xb > 0 && ya < 0) {
            xa = xb;
            ya = yb;
        }
        if (onArc == 0) {
            d = (xa >= 0 || xb >= 0) ? 0 : -1;
            return;
        }
        auto unit = [&](double x, double y, double& ux, double& uy) {
            ux = x - cx;
            uy = y - cy;
            VBGEOUTE::UNIT_VECTOR(ux, uy);
        };
        double e1x, e1y, e2x, e2y, e3x, e3y;
        unit(ax1, y1, e1x, e1y);
        unit(x2, y2, e2x, e2y);
        unit(ax3, y3, e3x, e3y);
        const double s12 = bandedSign(VBGEOUTE::CROSS_PRODUCT_(e1x, e1y, e2x, e2y));
        const double s23 = bandedSign(VBGEOUTE::CROSS_PRODUCT_(e2x, e2y, e3x, e3y));
        bool accepted = false;
        const std::pair<std::int32_t*, std::int32_t*> crossings[2] = {{&xa, &ya}, {&xb, &yb}};
        for (int c = 0; c < 2; ++c) {
            std::int32_t& kx = *crossings[c].first;
            const std::int32_t ky = *crossings[c].second;
            if (kx < 0) continue;
            const bool behind = (kx - static_cast<double>(px)) * vx + (ky - static_cast<double>(py)) * vy < 0;
            bool reject = behind && behindAllowed == 0;
            if (!reject) {
                double wx, wy;
                unit(kx, ky, wx, wy);
                const double s1 = bandedSign(VBGEOUTE::CROSS_PRODUCT_(e1x, e1y, wx, wy));
                const double s3 = bandedSign(VBGEOUTE::CROSS_PRODUCT_(wx, wy, e3x, e3y));
                const bool on = (s1 == 0 || s12 == 0 || s1 == s12) && (s3 == 0 || s23 == 0 || s3 == s23);
                if (!on) {
                    if (c == 0)
                        kx = -std::abs(kx);
                    else
                        kx = -std::max(1, std::abs(kx));
                    continue;
                }
            } else {
                if (c == 0)
                    kx = -1;
                else
                    kx = -std::max(1, std::abs(kx));
                continue;
            }
            accepted = true;
        }
        d = accepted ? 0 : -1;
        if ((xa < 0 || ya < 0) && xb >= 0) {
            xa = xb;
            ya = yb;
            xb = -1;
        }
        return;
    }
    if (vx == 0 && vy == 0) {
        vx = (static_cast<std::int32_t>(ax1 + ax3) / 2) - static_cast<double>(px);
        vy = (static_cast<std::int32_t>((static_cast<std::int64_t>(y1) + y3) / 2)) - static_cast<double>(py);
        VBGEOUTE::UNIT_VECTOR(vx, vy);
    }
    std::int32_t fx = 0, fy = 0;
    double t1 = 0, t2 = 0;
    VBGEOUTE::LINE_INTERSECTION(static_cast<std::int32_t>(ax1), y1, static_cast<std::int32_t>(ax3), y3, px, py,
                                vb::CLng(px + reach * vx), vb::CLng(py + reach * vy), fx, fy, t1, t2);
    xa = fx;
    ya = fy;
    if (t1 >= 0.0001 && t1 <= 1.001) {
        d = VBGEOUTE::POINT_DISTANCE_(px, py, fx, fy);
        xb = -1;
        yb = 0;
    } else {
        d = -1;
    }
}

}   // namespace VBGEOUT1
