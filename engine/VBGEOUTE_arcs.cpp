// Arcs of outlines: whether a point of an arc's circle lies within the arc's
// span, and where a circle meets an arc of an outline.
#include "common/gbl.h"
#include "engine/VBGEOUTE.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBGEOUTE {

namespace {

double absX(const LongList& v, std::int32_t i)
{
    return std::fabs(static_cast<double>(v(i)));
}

}   // namespace

std::int16_t POINT_WITHIN_ARC_AT_(std::int32_t& index, const LongList& vx, const LongList& vy, std::int32_t n,
                                  std::int32_t x, std::int32_t y, double cx, double cy, std::int32_t clockwise)
{
    const Arc saved = CurrentArc;
    struct Restore {
        const Arc& arc;
        ~Restore() { CurrentArc = arc; }
    } restore{saved};
    Arc& a = CurrentArc;
    a.ArcCentreX = cx;
    a.ArcCentreY = cy;
    a.ArcClockwise = clockwise;
    const double tol = gbl::ModelUnitsPerInch * 0.01;
    if (y < -tol) return 0;
    if (clockwise == -1) SET_UP_ARC_AT(index, OutlineWorkX, OutlineWorkY, n, 0, 0, 1);
    std::int32_t i1 = index + 1, i2 = index + 2;
    if (i1 > n) i1 -= n;
    if (i2 > n) i2 -= n;
    double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    ARC_ANGLE(absX(vx, index), vy(index), a0, -1);
    ARC_ANGLE(absX(vx, i1), vy(i1), a1, 0);
    if (vx(index) < 0)
        ARC_ANGLE(absX(vx, i2), vy(i2), a2, 0);
    else
        a2 = -3.14159265358979323846;   // only the first span counts
    ARC_ANGLE(x, y, a3, 0);
    if (std::fabs(x - absX(vx, index)) < tol && std::fabs(static_cast<double>(y) - vy(index)) < tol) a3 = a0;
    if (a1 + 0.001 > a3) return 1;
    if (a2 + 0.001 > a3) {
        index += 1;
        return 1;
    }
    return 0;
}

void CIRCLE_ARC_INTERSECTIONS(const LongList& vx, const LongList& vy, std::int32_t n, std::int32_t index, double px,
                              double py, double pr, std::int32_t& ox1, std::int32_t& oy1, std::int32_t& ox2,
                              std::int32_t& oy2)
{
    Arc& arc = CurrentArc;
    const double keptX = arc.ArcCentreX, keptY = arc.ArcCentreY, keptR = arc.ArcRadius;
    const std::int32_t keptSense = arc.ArcClockwise;
    struct Restore {
        Arc& arc;
        double x, y, r;
        std::int32_t sense;
        ~Restore()
        {
            arc.ArcCentreX = x;
            arc.ArcCentreY = y;
            arc.ArcRadius = r;
            arc.ArcClockwise = sense;
        }
    } restore{arc, keptX, keptY, keptR, keptSense};

    const std::int32_t xmin = vb::CLng(px - pr), ymin = vb::CLng(py - pr);
    const std::int32_t xmax = vb::CLng(px + pr), ymax = vb::CLng(py + pr);
    const std::int32_t at = index < 0 ? -index : index;
    SET_UP_ARC_AT(at, vx, vy, n, 0, 0, 1);
    IntersectedArcCentreX = arc.ArcCentreX;
    IntersectedArcCentreY = arc.ArcCentreY;
    IntersectedArcRadius = arc.ArcRadius;
    IntersectedArcClockwise = arc.ArcClockwise;
    ox1 = oy1 = ox2 = oy2 = -1000;
    const double cx = arc.ArcCentreX, cy = arc.ArcCentreY, r = arc.ArcRadius;
    const double tol = gbl::ModelUnitsPerInch * 0.001;
    if (cx + r < xmin) return;
    const double d = std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py));
    if (r + pr + tol < d) return;

    if (std::fabs(d - (r + pr)) <= tol) {
        // The circles touch: one point, on the line of the centres.
        const std::int32_t tx = vb::CLng(cx + r * vb::Divide(px - cx, d));
        const std::int32_t ty = vb::CLng(cy + r * vb::Divide(py - cy, d));
        bool keep = index < 1;
        if (!keep) {
            const std::int32_t s = ARC_START_INDEX(at, vx, n);
            std::int32_t s1 = s + 1, s2 = s + 2;
            if (s1 > n + 2) s1 -= n;
            if (s2 > n + 2) s2 -= n;
            keep = POINT_ON_ARC_(tx, ty, vx(s), vy(s), vx(s1), vy(s1), vx(s2), vy(s2), 1) != 0;
        }
        if (keep) {
            ox1 = tx;
            oy1 = ty;
        }
        return;
    }
    if (!(cx - r <= xmax && cy + r >= ymin && cy - r <= ymax)) return;
    const std::int32_t sx = static_cast<std::int32_t>(absX(vx, at)), sy = vy(at);
    const std::int32_t ex = static_cast<std::int32_t>(absX(vx, at + 2)), ey = vy(at + 2);
    auto onCircle = [&](double qx, double qy) {
        return std::fabs(std::sqrt((qx - px) * (qx - px) + (qy - py) * (qy - py)) - pr) < 100;
    };
    if (d < 90 && std::fabs(r - pr) < 90) {
        // The arc's own circle: its two end points.
        ox1 = sx;
        oy1 = sy;
        ox2 = ex;
        oy2 = ey;
        return;
    }
    if (onCircle(sx, sy)) {
        ox1 = sx;
        oy1 = sy;
        return;
    }
    if (onCircle(ex, ey)) {
        ox1 = ex;
        oy1 = ey;
        return;
    }
    if (!(r + pr >= d && d >= 100 && std::min(r, pr) + d >= std::max(r, pr))) return;
    const double ux = (cx - px) / d, uy = (cy - py) / d;
    const double along = (d * d + pr * pr - r * r) / (2 * d);
    const double h = std::sqrt(std::max(pr * pr - along * along, 0.0));
    ox1 = vb::CLng(px + along * ux + h * uy);
    oy1 = vb::CLng(py + along * uy - h * ux);
    ox2 = vb::CLng(px + along * ux - h * uy);
    oy2 = vb::CLng(py + along * uy + h * ux);
    if (index >= 0) {
        std::int32_t i = index;
        const std::int32_t count = std::max(index + 2, n);
        if (POINT_WITHIN_ARC_AT_(i, vx, vy, count, ox1, oy1, cx, cy, arc.ArcClockwise) == 0) ox1 = -1000;
        if (POINT_WITHIN_ARC_AT_(i, vx, vy, count, ox2, oy2, cx, cy, arc.ArcClockwise) == 0) ox2 = -1000;
    }
}

}   // namespace VBGEOUTE
