// Nearest points on outlines: the nearest point and segment of an outline
// (straight pieces and arcs), the distance from a point to a stick and the
// corner of a stick at a point.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBGEOUTE {

namespace {

double absX(const LongList& v, std::int32_t i)
{
    return std::fabs(static_cast<double>(v(i)));
}

double sgn(double v)
{
    return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0);
}

// The closed copy of the outline the search walks; sized once, reused.
LongList& workX()
{
    static LongList l;
    return l;
}
LongList& workY()
{
    static LongList l;
    return l;
}

void copyClosed(const LongList& vx, const LongList& vy, std::int32_t n)
{
    LongList& wx = workX();
    LongList& wy = workY();
    const long need = std::max<long>(100, static_cast<long>(n) + 2);
    if (!wx.dimensioned() || wx.UBound() < need) {
        wx.ReDim(0, need);
        wy.ReDim(0, need);
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        wx(i) = vx(i);
        wy(i) = vy(i);
    }
    if (n >= 1) VBGEOUT1::WRAP_POINT_LIST(wx, wy, n);
}

}   // namespace

void CLOSEST_POINT_ON_OUTLINE(std::int32_t x, std::int32_t y, const LongList& vx, const LongList& vy, std::int32_t n,
                              double& dist2, std::int32_t keep, std::int32_t mode)
{
    ClosestPointX = -1;
    ClosestPointY = -1;
    dist2 = -1.0;
    if (n < 1) return;
    copyClosed(vx, vy, n);
    const LongList& X = workX();
    const LongList& Y = workY();
    const double px = x, py = y;
    std::int32_t best = -1;

    // Point scan: a point within 90 units on both axes ends the search.
    for (std::int32_t i = 1; i <= n; ++i) {
        const double ddx = px - absX(X, i), ddy = py - Y(i);
        const double d = ddx * ddx + ddy * ddy;
        if (dist2 < 0 || d < dist2) {
            dist2 = d;
            ClosestPointX = static_cast<std::int32_t>(absX(X, i));
            ClosestPointY = Y(i);
            best = ClosestSegment = ClosestPointIndex = i;
        }
        if (std::fabs(ddx) <= 90 && std::fabs(ddy) <= 90) return;
    }
    if (keep == 0) dist2 = -1.0;

    if (mode == -1) {
        std::int32_t least = X(1);
        for (std::int32_t i = 2; i <= n; ++i) least = std::min(least, X(i));
        mode = (n < 4 || (n < 6 && least < 0)) ? 1 : 0;
    }
    std::int32_t s = std::max(1, best - 1);
    if (s > 2 && X(s - 2) < 0) s -= 2;
    if (s > 1 && X(s - 1) < 0) s -= 1;
    if (mode == 1) s = 1;

    Arc& arc = CurrentArc;
    const std::int64_t last = static_cast<std::int64_t>(s) + n - 1;
    for (std::int64_t k = s; k <= last; ++k) {
        std::int32_t i = static_cast<std::int32_t>(k > n ? k - n : k);
        if (X(i) < 0) {
            const double p1x = absX(X, i), p1y = Y(i);
            const double p2x = absX(X, i + 1), p2y = Y(i + 1);
            const double p3x = absX(X, i + 2), p3y = Y(i + 2);
            CIRCLE_THROUGH_POINTS(p1x, p1y, p2x, p2y, p3x, p3y, arc.ArcCentreX, arc.ArcCentreY, arc.ArcRadius);
            const std::int32_t half =
                POINT_ON_ARC_(x, y, static_cast<std::int32_t>(p1x), Y(i), static_cast<std::int32_t>(p2x), Y(i + 1),
                              static_cast<std::int32_t>(p3x), Y(i + 2), 1);
            if (half != 0) {
                const double cx = arc.ArcCentreX, cy = arc.ArcCentreY, r = arc.ArcRadius;
                double ux = px - cx, uy = py - cy;
                UNIT_VECTOR(ux, uy);
                const double fx = cx + r * ux, fy = cy + r * uy;
                const double d = (px - fx) * (px - fx) + (py - fy) * (py - fy);
                if (d < dist2 || dist2 < 0) {
                    const double mx = p2x - cx, my = p2y - cy;
                    const std::int32_t flag =
                        sgn(CROSS_PRODUCT_(mx, my, p1x - cx, p1y - cy)) != sgn(CROSS_PRODUCT_(mx, my, ux, uy)) ? 1 : 0;
                    dist2 = d;
                    best = ClosestSegment = ClosestPointIndex = i + flag;
                    double ex = p3x - cx, ey = p3y - cy;
                    UNIT_VECTOR(ex, ey);
                    if (std::fabs(px - p3x) < 50 && std::fabs(py - p3y) < 50 && ux * ex + uy * ey > 0.9999)
                        ClosestPointIndex += 1;
                    if (ClosestSegment > n) ClosestSegment -= n;
                    if (ClosestPointIndex > n) ClosestPointIndex -= n;
                    best = ClosestSegment;
                    ClosestPointX = vb::CLng(fx);
                    ClosestPointY = vb::CLng(fy);
                }
            }
            ++k;   // an arc takes two segment steps
            if (k > last - 1) break;
        } else {
            if (i == n && mode != 0) continue;   // an open outline has no closing segment
            const double ax1 = absX(X, i), ay1 = Y(i), ax2 = absX(X, i + 1), ay2 = Y(i + 1);
            const double nx = ay1 - ay2, ny = ax2 - ax1;
            if (std::fabs(nx) < 50 && std::fabs(ny) < 50) continue;
            std::int32_t fx = 0, fy = 0;
            double t1 = 0, t2 = 0;
            LINE_INTERSECTION(x, y, vb::CLng(px + nx), vb::CLng(py + ny), static_cast<std::int32_t>(ax1), Y(i),
                              static_cast<std::int32_t>(ax2), Y(i + 1), fx, fy, t1, t2);
            if (t2 >= -0.0001 && t2 <= 1.0001) {
                const double d = (px - fx) * (px - fx) + (py - fy) * (py - fy);
                if (std::fabs(px - fx) < 30 && std::fabs(py - fy) < 30) {
                    ClosestPointX = fx;
                    ClosestPointY = fy;
                    best = ClosestSegment = ClosestPointIndex = i;
                    dist2 = d;
                    break;
                }
                if (d < dist2 || dist2 <= -0.9) {
                    dist2 = d;
                    best = ClosestSegment = ClosestPointIndex = i;
                    const std::int32_t ix1 = static_cast<std::int32_t>(ax1), ix2 = static_cast<std::int32_t>(ax2);
                    if (POINT_DISTANCE_(ix2, Y(i + 1), fx, fy) < POINT_DISTANCE_(ix1, Y(i), fx, fy)) {
                        ClosestPointIndex += 1;
                        if (ClosestPointIndex > n) ClosestPointIndex -= n;
                    }
                    ClosestPointX = fx;
                    ClosestPointY = fy;
                }
            }
        }
        if (dist2 >= 0 && dist2 < 30) break;
    }
}

std::int32_t CLOSEST_SEGMENT_(std::int32_t x, std::int32_t y, LongList& vx, LongList& vy, std::int32_t n,
                              std::int32_t stk)
{
    if (stk >= 0) {
        LongList vz;
        VBFRMPRT::SET_VEC(stk, vx, vy, vz);
        n = frame_state::StickOutlineX(stk, 100);
    }
    // The nearest point with both sides allowed: the search keeps its point
    // scan's answer, so the segment is always the one the search settled on.
    static LongList vz;
    std::int32_t ox = 0, oy = 0;
    VBSHPSTI::move_to_closest_point_on_stick(x, y, vx, vy, vz, n, ox, oy, 0);
    return ClosestSegment;
}

std::int32_t CLOSEST_SEGMENT_OF_STICK_(std::int32_t stk, std::int32_t x, std::int32_t y)
{
    static LongList wx, wy;
    return CLOSEST_SEGMENT_(x, y, wx, wy, 0, stk);
}

std::int32_t DISTANCE_TO_STICK_(std::int32_t x, std::int32_t y, std::int32_t stk)
{
    static LongList wx, wy, wz;
    VBFRMPRT::SET_VEC(stk, wx, wy, wz);
    double d2 = 0;
    CLOSEST_POINT_ON_OUTLINE(x, y, wx, wy, frame_state::StickOutlineX(stk, 100), d2, 1, -1);
    const double d =
        d2 >= 0 ? std::sqrt(d2) : 2.0 * (static_cast<double>(frame_state::FrameWidth) + frame_state::FrameHeight);
    return vb::CLng(d);
}

void CORNER_OF_STICK_AT(std::int32_t stk, std::int32_t x, std::int32_t y, std::int32_t& corner)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stk), nr = VBFRMPRT::nr_(stk);
    for (std::int32_t c : {1, ns, ns + nr - 1, 2 * ns + nr - 2}) {
        if (std::fabs(std::fabs(static_cast<double>(StickOutlineX(stk, c))) - x) < 30 &&
            std::fabs(static_cast<double>(StickOutlineY(stk, c)) - y) < 30) {
            corner = c;
            return;
        }
    }
}

}   // namespace VBGEOUTE
