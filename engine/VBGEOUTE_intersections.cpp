// Line and outline intersections: one segment of an outline (straight or an
// arc) against a line (straight, or an arc of the work outline), one segment
// of another outline fed in as that line, and the first crossing of two
// point strings.  Callers loop over the segments themselves.
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBGEOUTE {

namespace {

struct Vec {
    double x = 0, y = 0;
};

double absX(const LongList& v, std::int32_t i)
{
    return std::fabs(static_cast<double>(v(i)));
}

// A candidate crossing; absent when x is -1.
struct Candidate {
    std::int32_t x = -1, y = -1;
    std::int32_t index = 0;   // the outline index at which it was accepted
    double side = 0;
    bool present() const { return x != -1; }
};

// The direction of travel along a circle (centre c, clockwise or not) at p.
Vec travel(double cx, double cy, std::int32_t clockwise, double px, double py)
{
    double rx = px - cx, ry = py - cy;
    UNIT_VECTOR(rx, ry);
    Vec t{ry, -rx};
    if (clockwise == 0) t = {-t.x, -t.y};
    return t;
}

// The two candidates of the call in hand, for the two helpers below.
Candidate gCand[2];

void copyList(const LongList& from, LongList& to)
{
    if (!to.dimensioned() || to.UBound() < from.UBound()) to.ReDim(0, from.UBound());
    for (long i = from.LBound(); i <= from.UBound(); ++i) to(i) = from(i);
}

LongList& stringWorkX()
{
    static LongList l;
    return l;
}
LongList& stringWorkY()
{
    static LongList l;
    return l;
}

}   // namespace

void NEAREST_ARC_CANDIDATE(double startMode, double& dist2)
{
    const double r = CurrentArc.ArcRadius;
    double a1 = SIX_PI, a2 = SIX_PI;
    if (gCand[0].present()) ARC_ANGLE(gCand[0].x, gCand[0].y, a1, startMode);
    if (gCand[1].present()) ARC_ANGLE(gCand[1].x, gCand[1].y, a2, startMode);
    if (a1 < SIX_PI) dist2 = (a1 * r) * (a1 * r);
    if (a2 < std::min(a1, SIX_PI)) {
        gCand[0] = gCand[1];
        dist2 = (a2 * r) * (a2 * r);
    }
}

void LINE_OUTLINE_INTERSECTION(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const LongList& vx,
                               const LongList& vy, std::int32_t& segment, std::int32_t n, std::int32_t& ix,
                               std::int32_t& iy, double& dist2, double& side, std::int32_t mode, std::int32_t stk,
                               std::int32_t within)
{
    const bool strict = side == -3123.0;
    if (strict) within = 1;
    dist2 = -1.0;
    side = -1.0;
    const double tol = gbl::ModelUnitsPerInch * 0.01;

    std::int32_t before = segment - 1;
    if (before < 0) before += n;
    if (vx(before) < 0) segment = before;
    std::int32_t next = segment + 1;
    if (next > n) next -= n;

    const bool senseTest = CrossingSelector != -3123;
    double s = CrossingSelector != 0 ? -1.0 : 1.0;
    if (stk > 0 && segment > VBFRMPRT::nr_(stk) + VBFRMPRT::nspts_(stk) - 2) s = -1.0;
    auto senseOk = [&](double c) { return !senseTest || s * c > 0; };

    Vec u{static_cast<double>(x2) - x1, static_cast<double>(y2) - y1};
    UNIT_VECTOR(u.x, u.y);
    if (mode >= 0 && std::fabs(u.x) > 0.1) {
        // A plain line is clipped to x >= 0.
        if (x1 < 0) {
            y1 = vb::CLng(y2 - x2 * u.y / u.x);
            x1 = 0;
        }
        if (x2 < 0) {
            y2 = vb::CLng(y1 - x1 * u.y / u.x);
            x2 = 0;
        }
    }

    // The work arc, when the line is one.
    const std::int32_t w = OutlineWorkIndex;
    const bool workArc = mode <= -1 && OutlineWorkX(w) < 0;
    Arc work;
    if (workArc) {
        SET_UP_ARC_AT(w, OutlineWorkX, OutlineWorkY, w + 2, 0, 0, 1);
        double a0 = 0, a1 = 0, a2 = 0;
        ARC_ANGLE(x1, y1, a0, -1);
        ARC_ANGLE(absX(OutlineWorkX, w + 2), OutlineWorkY(w + 2), a1, 0);
        ARC_ANGLE(x2, y2, a2, 0);
        if (a2 > a1) a2 = 0;
        work = CurrentArc;
        dist2 = ((a1 - a0) * work.ArcRadius) * ((a1 - a0) * work.ArcRadius);
    }
    Candidate(&c)[2] = gCand;
    c[0] = c[1] = Candidate{};
    const Vec p1{static_cast<double>(x1), static_cast<double>(y1)};
    auto d2From = [&](const Candidate& k) {
        const double dx = k.x - p1.x, dy = k.y - p1.y;
        return dx * dx + dy * dy;
    };

    if (vx(segment) < 0 && workArc) {
        // a. Arc against arc.
        CIRCLE_ARC_INTERSECTIONS(vx, vy, n, -segment, work.ArcCentreX, work.ArcCentreY, work.ArcRadius, c[0].x, c[0].y,
                                 c[1].x, c[1].y);
        for (Candidate& k : c) {
            if (k.x == -1000) k.x = -1;
            k.index = segment;
        }
        const double ocx = IntersectedArcCentreX, ocy = IntersectedArcCentreY;
        const std::int32_t ocw = IntersectedArcClockwise;
        if (c[0].present() || c[1].present()) {
            if (strict)
                for (Candidate& k : c) {
                    if (!k.present()) continue;
                    std::int32_t wi = w, oi = segment;
                    if (POINT_WITHIN_ARC_AT_(wi, OutlineWorkX, OutlineWorkY, w + 2, k.x, k.y, work.ArcCentreX,
                                             work.ArcCentreY, work.ArcClockwise) == 0 ||
                        POINT_WITHIN_ARC_AT_(oi, vx, vy, n, k.x, k.y, ocx, ocy, ocw) == 0)
                        k.x = -1;
                    else
                        k.index = oi;
                }
            bool settled = false;
            if (std::fabs(ocx - work.ArcCentreX) < 200 && std::fabs(ocy - work.ArcCentreY) < 200) {
                // One circle: the candidate at a following work point wins.
                const long last = OutlineWorkX.UBound();
                for (long step = 1; step <= last && !settled; ++step) {
                    const long i = s < 0 ? w - step : w + step;
                    if (i < 0 || i > last) break;
                    for (int j = 0; j < 2 && !settled; ++j) {
                        if (!c[j].present()) continue;
                        if (std::fabs(absX(OutlineWorkX, i) - c[j].x) < 200 &&
                            std::fabs(static_cast<double>(OutlineWorkY(i)) - c[j].y) < 200) {
                            c[1 - j].x = -1;
                            settled = true;
                        }
                    }
                }
            }
            for (Candidate& k : c) {
                if (!k.present()) continue;
                const Vec tw = travel(work.ArcCentreX, work.ArcCentreY, work.ArcClockwise, k.x, k.y);
                const Vec to = travel(ocx, ocy, ocw, k.x, k.y);
                k.side = CROSS_PRODUCT_(tw.x, tw.y, to.x, to.y);
                if (!settled && !senseOk(k.side)) k.x = -1;
            }
            CurrentArc = work;
            dist2 = -1.0;
            NEAREST_ARC_CANDIDATE(0, dist2);
            if (c[0].present() && dist2 >= 0) {
                ix = c[0].x;
                iy = c[0].y;
                segment = c[0].index;
                side = c[0].side;
            } else {
                dist2 = -1.0;
            }
        } else {
            dist2 = -1.0;
        }
    } else if (vx(segment) < 0) {
        // b. A straight line against an outline arc.
        SET_UP_ARC_AT(segment, vx, vy, n, 0, 0, 1);
        const Arc arc = CurrentArc;
        double d = 0;
        VBGEOUT1::LINE_CIRCLE_INTERSECTION(arc.ArcRadius, arc.ArcCentreX, arc.ArcCentreY, x1, y1, x2, y2, c[0].x,
                                           c[0].y, c[1].x, c[1].y, d, 0, 0);
        const std::int32_t start = segment;
        dist2 = -1.0;
        if (d >= 0) {
            for (int j = 0; j < 2; ++j) {
                Candidate& k = c[j];
                if (k.x < 0) continue;
                if (strict) {
                    double ex = k.x - p1.x, ey = k.y - p1.y;
                    if (std::fabs(ex) < tol) ex = 0;
                    if (std::fabs(ey) < tol) ey = 0;
                    if (ex * u.x + ey * u.y < 0) continue;
                }
                std::int32_t wi = start;
                if (within == 1 && POINT_WITHIN_ARC_AT_(wi, vx, vy, std::max(start + 2, n), k.x, k.y, arc.ArcCentreX,
                                                        arc.ArcCentreY, arc.ArcClockwise) == 0)
                    continue;
                Vec t = travel(arc.ArcCentreX, arc.ArcCentreY, arc.ArcClockwise, k.x, k.y);
                const double cr = t.y * u.x - t.x * u.y;
                if (!senseOk(cr)) continue;
                // On the arc's second half the crossing belongs to the next segment.
                const Vec mid{absX(vx, start + 1) - k.x, static_cast<double>(vy(start + 1)) - k.y};
                if (mid.x * t.x + mid.y * t.y < 0) segment = j == 0 ? next : wi;
                const double dd = d2From(k);
                if (dist2 < 0 || dist2 >= dd) {
                    ix = k.x;
                    iy = k.y;
                    dist2 = dd;
                    side = cr;
                }
            }
        }
    } else if (workArc) {
        // c. The work arc against a straight outline segment.
        Vec uo{absX(vx, next) - absX(vx, segment), static_cast<double>(vy(next)) - vy(segment)};
        UNIT_VECTOR(uo.x, uo.y);
        CurrentArc = work;
        double d = 0;
        VBGEOUT1::LINE_CIRCLE_INTERSECTION(
            work.ArcRadius, work.ArcCentreX, work.ArcCentreY, static_cast<std::int32_t>(absX(vx, segment)), vy(segment),
            static_cast<std::int32_t>(absX(vx, next)), vy(next), c[0].x, c[0].y, c[1].x, c[1].y, d, 0, 0);
        for (Candidate& k : c)
            if (k.x < 0) k.x = -1;
        if (d < 0 || (!c[0].present() && !c[1].present())) {
            dist2 = -1.0;
        } else {
            if (strict)
                for (Candidate& k : c) {
                    std::int32_t wi = w;
                    if (k.present() && POINT_WITHIN_ARC_AT_(wi, OutlineWorkX, OutlineWorkY, w + 2, k.x, k.y,
                                                            work.ArcCentreX, work.ArcCentreY, work.ArcClockwise) == 0)
                        k.x = -1;
                }
            auto atStart = [&](const Candidate& k) {
                return k.present() && std::fabs(k.x - p1.x) < tol && std::fabs(k.y - p1.y) < tol;
            };
            auto crossOf = [&](const Candidate& k) {
                const Vec t = travel(work.ArcCentreX, work.ArcCentreY, work.ArcClockwise, k.x, k.y);
                return uo.y * t.x - uo.x * t.y;
            };
            if (atStart(c[0])) {
                ix = c[0].x;
                iy = c[0].y;
            } else if (!c[0].present() && atStart(c[1])) {
                c[0] = c[1];
                ix = c[0].x;
                iy = c[0].y;
                dist2 = d2From(c[0]);   // the candidate's distance and the sense there
                side = crossOf(c[0]);
            } else {
                for (Candidate& k : c)
                    if (k.present() && !senseOk(crossOf(k))) k.x = -1;
                if (c[0].present() || c[1].present()) {
                    CurrentArc = work;
                    NEAREST_ARC_CANDIDATE(0, dist2);
                    ix = c[0].x;
                    iy = c[0].y;
                    side = crossOf(c[0]);
                } else {
                    dist2 = -1.0;
                }
            }
        }
    } else {
        // d. Straight against straight.
        double t1 = 0, t2 = 0;
        LINE_INTERSECTION(x1, y1, x2, y2, static_cast<std::int32_t>(absX(vx, segment)), vy(segment),
                          static_cast<std::int32_t>(absX(vx, next)), vy(next), ix, iy, t1, t2);
        dist2 = 0.0;
        if (ix == 999999999 && iy == 999999999) dist2 = -1.0;
        if (dist2 >= 0 && mode >= 0 && within == 1 && (t2 < -0.0001 || t2 > 1.0001)) dist2 = -1.0;
        if (dist2 >= 0 && mode <= -1) {
            if (t2 < -0.0001)
                segment = std::max(segment - 1, 0);
            else if (t2 >= 1.0001)
                segment += 1;
        }
        if (dist2 >= 0 && strict && (t1 <= -0.00003 || t1 > 1.0003)) dist2 = -1.0;
    }
    if (dist2 < 0) dist2 = -1.0;
}

void SEGMENT_OUTLINE_INTERSECTION(std::int32_t x, std::int32_t y, LongList& vx1, LongList& vy1, std::int32_t index,
                                  std::int32_t n1, const LongList& vx2, const LongList& vy2, std::int32_t& segment,
                                  std::int32_t n2, std::int32_t& ix, std::int32_t& iy, double& dist2, double& side,
                                  std::int32_t within)
{
    copyList(vx1, OutlineWorkX);
    copyList(vy1, OutlineWorkY);
    std::int32_t w = index;
    if (w < 1) w += n1;
    if (w >= 1 && vx1(w - 1) < 0) w -= 1;
    std::int32_t w1 = w + 1;
    if (w1 > n1) w1 -= n1;
    const double ax = std::fabs(static_cast<double>(x));
    double dx = absX(vx1, w1) - ax, dy = static_cast<double>(vy1(w1)) - y;
    UNIT_VECTOR(dx, dy);
    const std::int32_t saved = OutlineWorkIndex;
    OutlineWorkIndex = w;
    LINE_OUTLINE_INTERSECTION(vb::CLng(ax - 1000 * dx), vb::CLng(y - 1000 * dy), vb::CLng(absX(vx1, w1) + 1000 * dx),
                              vb::CLng(vy1(w1) + 1000 * dy), vx2, vy2, segment, n2, ix, iy, dist2, side, -1, 0, within);
    OutlineWorkIndex = saved;
    copyList(OutlineWorkX, vx1);
    copyList(OutlineWorkY, vy1);
}

void STRING_INTERSECTIONS(LongList& vx1, LongList& vy1, std::int32_t n1, const LongList& vx2, const LongList& vy2,
                          std::int32_t n2, std::int32_t& ix, std::int32_t& iy, std::int32_t& seg1, std::int32_t& seg2,
                          std::int32_t& found)
{
    LongList& sx = stringWorkX();
    LongList& sy = stringWorkY();
    copyList(vx1, sx);
    copyList(vy1, sy);
    ix = iy = -1;
    found = 0;
    // Whether p lies on the piece from a to b of a string, both ends
    // stretched by 1000 units along the piece.
    auto onPiece = [](const LongList& x, const LongList& y, std::int32_t a, std::int32_t b, std::int32_t px,
                      std::int32_t py) {
        const double ax = absX(x, a), ay = y(a), bx = absX(x, b), by = y(b);
        double dx = bx - ax, dy = by - ay;
        UNIT_VECTOR(dx, dy);
        return POINT_ON_SEGMENT_(vb::CLng(ax - 1000 * dx), vb::CLng(ay - 1000 * dy), vb::CLng(bx + 1000 * dx),
                                 vb::CLng(by + 1000 * dy), px, py) == 1;
    };
    auto pieceOf = [](const LongList& x, std::int32_t k, std::int32_t& a, std::int32_t& b) {
        a = k;
        b = x(k) < 0 ? k + 2 : k + 1;
        if (k > 1 && x(k - 1) < 0) {
            a = k - 1;
            b = k + 1;
        }
    };
    for (std::int32_t u = 1; u <= n1; ++u) {
        seg1 = u;
        for (std::int32_t i = 1; i <= n2; ++i) {
            seg2 = i;
            std::int32_t cx = 0, cy = 0;
            double dist2 = -1, side = 0;
            SEGMENT_OUTLINE_INTERSECTION(static_cast<std::int32_t>(absX(sx, u)), sy(u), sx, sy, u, n1, vx2, vy2, seg2,
                                         n2, cx, cy, dist2, side, 0);
            if (dist2 == -1.0) continue;
            std::int32_t a = 0, b = 0;
            pieceOf(sx, u, a, b);
            if (!onPiece(sx, sy, a, b, cx, cy)) continue;
            pieceOf(vx2, seg2, a, b);
            if (!onPiece(vx2, vy2, a, b, cx, cy)) continue;
            ix = cx;
            iy = cy;
            found = 1;
            copyList(sx, vx1);
            copyList(sy, vy1);
            return;
        }
    }
    copyList(sx, vx1);
    copyList(sy, vy1);
}

}   // namespace VBGEOUTE
