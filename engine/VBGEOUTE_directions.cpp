// Outline directions and the generation of a stick outline from one side.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace VBGEOUTE {

namespace {

double ax(const LongList& v, std::int32_t i)
{
    return std::fabs(static_cast<double>(v(i)));
}

// Unit direction from point b to point a.
void segmentDirection(std::int32_t a, std::int32_t b, const LongList& vx, const LongList& vy, double& dx, double& dy)
{
    dx = ax(vx, a) - ax(vx, b);
    dy = static_cast<double>(vy(a)) - vy(b);
    UNIT_VECTOR(dx, dy);
}

// Tangent at P of the circle through points a, a + 1, a + 2, turned to run
// along the chord from point `from` to point `to`.
void tangentAt(std::int32_t a, double px, double py, std::int32_t from, std::int32_t to, const LongList& vx,
               const LongList& vy, double& dx, double& dy)
{
    double cx = 0, cy = 0, r = 0;
    CIRCLE_THROUGH_POINTS(ax(vx, a), vy(a), vx(a + 1), vy(a + 1), ax(vx, a + 2), vy(a + 2), cx, cy, r);
    double ux = px - cx, uy = py - cy;
    UNIT_VECTOR(ux, uy);
    dx = uy;
    dy = -ux;
    double rx = 0, ry = 0;
    segmentDirection(to, from, vx, vy, rx, ry);
    if (dx * rx + dy * ry < 0) {
        dx = -dx;
        dy = -dy;
    }
}

// Tangent at P of the arc starting at a, in the outline's running sense.
void arcDirectionAt(std::int32_t a, double px, double py, std::int32_t k, const LongList& vx, const LongList& vy,
                    std::int32_t n, double& dx, double& dy)
{
    WRAP_INDEX(a, n);
    if (k == a + 2 && k != 1)
        tangentAt(a, px, py, k - 1, k, vx, vy, dx, dy);
    else
        tangentAt(a, px, py, k, k + 1, vx, vy, dx, dy);
}

// Of two crossings (a negative x: missing) the one nearer the reference
// point; the second when only it is there; the reference point when neither.
void pickNearer(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t rx, std::int32_t ry,
                std::int32_t& cx, std::int32_t& cy)
{
    if (x1 > 0 && x2 > 0 && POINT_DISTANCE_(x2, y2, rx, ry) < POINT_DISTANCE_(x1, y1, rx, ry)) {
        x1 = x2;
        y1 = y2;
    }
    if (x1 < 0) {
        x1 = x2;
        y1 = y2;
        if (x1 < 0) {
            x1 = rx;
            y1 = ry;
        }
    }
    cx = x1;
    cy = y1;
}

}   // namespace

void OUTLINE_DIRECTION_AT(std::int32_t index, std::int32_t x, std::int32_t y, LongList& vx, LongList& vy,
                          std::int32_t npts, double& dx, double& dy, std::int32_t stk)
{
    using namespace frame_state;
    const std::int32_t n = npts < 0 ? -npts : npts;
    dx = dy = 0;
    if (n < 1) return;
    bool arcs = false;
    for (std::int32_t i = 1; i <= n; ++i)
        if (vx(i) < 0) arcs = true;
    auto close = [&] { VBGEOUT1::WRAP_POINT_LIST(vx, vy, n); };

    if (index != -3123) {
        const std::int32_t c = index < 0 ? -index : index;
        CurrentPointIndex = c;
        const double px = ax(vx, c), py = vy(c);
        if (index <= 0) {
            if (c >= n) close();
            if (arcs) {
                const std::int32_t a = (c >= 1 && vx(c - 1) < 0) ? c - 1 : c;
                if (vx(a) < 0) {
                    if (a > n - 2) close();
                    tangentAt(a, px, py, a, a + 1, vx, vy, dx, dy);
                    return;
                }
            }
            segmentDirection(c + 1, c, vx, vy, dx, dy);
            return;
        }
        if (arcs) {
            if (c > 1 && vx(c - 1) < 0) {
                if (n < c + 1) close();
                arcDirectionAt(c - 1, px, py, c, vx, vy, n, dx, dy);
                return;
            }
            if (c > 2 && vx(c - 2) < 0) {
                arcDirectionAt(c - 2, px, py, c, vx, vy, n, dx, dy);
                return;
            }
            if (c == 1) {
                if (vx(n - 1) < 0)
                    arcDirectionAt(n - 1, px, py, 1, vx, vy, n, dx, dy);
                else if (vx(n) < 0)
                    arcDirectionAt(n, px, py, 1, vx, vy, n, dx, dy);
                else
                    segmentDirection(1, n, vx, vy, dx, dy);
                return;
            }
        }
        segmentDirection(c, c - 1, vx, vy, dx, dy);
        return;
    }

    // Nearest mode.
    std::int32_t i = std::max<std::int32_t>(1, CLOSEST_SEGMENT_(x, y, vx, vy, n, -1));
    if (stk >= 1) {
        const std::int32_t ns = VBFRMPRT::nspts_(stk), nr = VBFRMPRT::nr_(stk);
        const std::int32_t corners[4] = {1, ns, ns + nr - 1, 2 * ns + nr - 2};
        for (int c = 0; c < 4; ++c) {
            const std::int32_t k = corners[c];
            if (std::fabs(std::fabs(static_cast<double>(StickOutlineX(stk, k))) - x) < 30 &&
                std::fabs(static_cast<double>(StickOutlineY(stk, k)) - y) < 30) {
                OUTLINE_DIRECTION_AT((c == 0 || c == 2) ? -k : k, x, y, vx, vy, npts, dx, dy, stk);
                return;
            }
        }
        const std::int32_t o = StickAttributeTable(stk, STK_ORIENT);
        auto sgn = [](double v) { return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0); };
        const double x0 = StickOutlineX(stk, i), x1 = std::fabs(static_cast<double>(StickOutlineX(stk, i + 1)));
        const double y0 = StickOutlineY(stk, i), y1 = StickOutlineY(stk, i + 1);
        if (o >= 3) {
            std::int32_t a = 0;
            if (StickOutlineX(stk, i) < 0)
                a = i;
            else if (i > 1 && StickOutlineX(stk, i - 1) < 0)
                a = i - 1;
            if (a > 0) {
                arcDirectionAt(a, x, y, i, vx, vy, n, dx, dy);
            } else {
                dx = x1 - std::fabs(x0);
                dy = y1 - y0;
                UNIT_VECTOR(dx, dy);
            }
            return;
        }
        if (o == 0) {
            dx = sgn(x1 - x0);
            dy = 0;
            return;
        }
        if (o == 1) {
            dx = 0;
            dy = sgn(y1 - y0);
            return;
        }
        if (o == 2) {
            dx = x1 - x0;
            dy = y1 - y0;
            UNIT_VECTOR(dx, dy);
            return;
        }
    }
    close();
    if (i == 1 && vx(1) < 0) return arcDirectionAt(1, x, y, 1, vx, vy, n, dx, dy);
    if (i == 1 && vx(n) < 0) return arcDirectionAt(n, x, y, 1, vx, vy, n, dx, dy);
    if (vx(i) < 0) return arcDirectionAt(i, x, y, i, vx, vy, n, dx, dy);
    if (i >= 2 && vx(i - 1) < 0) return arcDirectionAt(i - 1, x, y, i, vx, vy, n, dx, dy);
    if (i == n && n >= 3 && vx(n - 2) < 0 && POINT_DISTANCE_(x, y, static_cast<std::int32_t>(ax(vx, n)), vy(n)) < 200)
        return arcDirectionAt(n - 2, x, y, n, vx, vy, n, dx, dy);
    std::int32_t j = i + 1;
    if (i == n && std::fabs(ax(vx, n) - x) + std::fabs(static_cast<double>(vy(n)) - y) < 60) j = n;
    segmentDirection(j, j - 1, vx, vy, dx, dy);
}

void STICK_DIRECTION_AT(std::int32_t stk, std::int32_t index, std::int32_t x, std::int32_t y, double& dx, double& dy)
{
    LongList vx, vy, vz;
    VBFRMPRT::SET_VEC(stk, vx, vy, vz);
    const std::int32_t ns = VBFRMPRT::nspts_(stk), nr = VBFRMPRT::nr_(stk), nl = VBFRMPRT::nl_(stk);
    const std::int32_t n = VBFRMPRT::NPTS_(stk);
    const std::int32_t count = frame_state::StickOutlineX(stk, 100);
    if (index == -3123) {
        for (std::int32_t k : {1, ns, ns + nr - 1, n - nl + 2})
            if (std::fabs(ax(vx, k) - x) < 50 && std::fabs(static_cast<double>(vy(k)) - y) < 50) index = k;
        if (index == -3123) {
            OUTLINE_DIRECTION_AT(-3123, x, y, vx, vy, count, dx, dy, stk);
            return;
        }
    }
    if (index == 1)
        index = -1;
    else if (index == ns + nr - 1)
        index = -index;
    OUTLINE_DIRECTION_AT(index, x, y, vx, vy, count, dx, dy, stk);
}

void GENERATE_STICK_OUTLINE(LongList& vx, LongList& vy, LongList& vz, std::int32_t& npts, std::int32_t w,
                            std::int32_t /*depth*/, std::int32_t n, std::int32_t /*nl*/, std::int32_t /*nr*/,
                            std::int32_t /*tenth*/, std::int32_t mode)
{
    if (n < 2) vb::raise(vb::ErrInvalidCall);
    npts = 2 * n;
    std::int32_t nsOut = n, nlOut = 2, nrOut = 2;
    if (mode == 2) REVERSE_OUTLINE_WITH_ENDS(vx, vy, npts, 2, 2);
    vx(n) = static_cast<std::int32_t>(ax(vx, n));
    const double far = VBFRMPRT::FarReach;
    auto offset = [w](double x, double y, double dx, double dy, std::int32_t& ox, std::int32_t& oy) {
        ox = vb::CLng(x + w * dy);
        oy = vb::CLng(y - w * dx);
    };
    std::int32_t k = 2 * n;
    bool previousArc = false;
    for (std::int32_t i = 1; i <= n - 1;) {
        const double px = ax(vx, i), py = vy(i);
        if (vx(i) >= 0) {
            double dx = 0, dy = 0;
            segmentDirection(i + 1, i, vx, vy, dx, dy);
            std::int32_t qx = 0, qy = 0;
            offset(px, py, dx, dy, qx, qy);
            if (i > 1) {
                double tx = 0, ty = 0;
                OUTLINE_DIRECTION_AT(i, 0, 0, vx, vy, 2 * n, tx, ty, -1);
                std::int32_t p2x = 0, p2y = 0;
                offset(px, py, tx, ty, p2x, p2y);
                // The corner where the offset of the incoming piece meets the
                // offset of this segment; after an arc the offset arc is taken
                // as its tangent there.
                std::int32_t cx = 0, cy = 0;
                double t1 = 0, t2 = 0;
                LINE_INTERSECTION(p2x, p2y, vb::CLng(p2x + far * tx), vb::CLng(p2y + far * ty), qx, qy,
                                  vb::CLng(qx + far * dx), vb::CLng(qy + far * dy), cx, cy, t1, t2);
                if (previousArc) {
                    // The corner on the previous offset arc (positions k + 2,
                    // k + 1, k) where the offset of this segment meets it.
                    std::int32_t ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0;
                    double d = 0;
                    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(vx(k + 2), vy(k + 2), vx(k + 1), vy(k + 1), vx(k), vy(k), p2x,
                                                          p2y, dx, dy, ax1, ay1, ax2, ay2, d, 1, 0);
                    pickNearer(ax1, ay1, ax2, ay2, p2x, p2y, cx, cy);
                } else if (cx == 999999999) {
                    cx = p2x;
                    cy = p2y;
                }
                qx = cx;
                qy = cy;
            }
            vx(k) = qx;
            vy(k) = qy;
            offset(ax(vx, i + 1), vy(i + 1), dx, dy, vx(k - 1), vy(k - 1));
            k -= 1;
            previousArc = false;
            i += 1;
        } else {
            // An arc: its three points offset across their tangents; its first
            // point becomes the corner with the piece before it.
            std::int32_t wx[3], wy[3];
            for (std::int32_t j = 0; j < 3; ++j) {
                double tx = 0, ty = 0;
                const std::int32_t idx = i + j;
                OUTLINE_DIRECTION_AT(idx == 1 ? -1 : idx, 0, 0, vx, vy, 2 * n, tx, ty, -1);
                offset(ax(vx, idx), vy(idx), tx, ty, wx[j], wy[j]);
            }
            std::int32_t cx = wx[0], cy = wy[0];
            if (i > 1) {
                std::int32_t ax1 = -1, ay1 = -1, ax2 = -1, ay2 = -1;
                std::int32_t rx = 0, ry = 0;
                if (!previousArc) {
                    // A straight segment comes in: its offset line meets the offset arc.
                    double dx = 0, dy = 0;
                    segmentDirection(i, i - 1, vx, vy, dx, dy);
                    offset(px, py, dx, dy, rx, ry);
                    double d = 0;
                    VBGEOUT1::SEGMENT_CIRCLE_INTERSECTION(wx[0], wy[0], wx[1], wy[1], wx[2], wy[2], rx, ry, dx, dy, ax1,
                                                          ay1, ax2, ay2, d, 1, 0);
                } else {
                    // Arc follows arc: the previous offset arc's circle meets this one.
                    double ccx = 0, ccy = 0, cr = 0;
                    CIRCLE_THROUGH_POINTS(ax(vx, k + 2), vy(k + 2), vx(k + 1), vy(k + 1), ax(vx, k), vy(k), ccx, ccy,
                                          cr);
                    static LongList ox, oy;
                    if (!ox.dimensioned()) {
                        ox.ReDim(0, 8);
                        oy.ReDim(0, 8);
                    }
                    for (std::int32_t j = 0; j < 3; ++j) {
                        ox(j + 1) = j == 0 ? -std::abs(wx[0]) : wx[j];
                        oy(j + 1) = wy[j];
                    }
                    VBGEOUT1::WRAP_POINT_LIST(ox, oy, 3);
                    const Arc saved = CurrentArc;
                    CIRCLE_ARC_INTERSECTIONS(ox, oy, 3, 1, ccx, ccy, cr, ax1, ay1, ax2, ay2);
                    CurrentArc = saved;
                    rx = (static_cast<std::int32_t>(ax(vx, k)) + std::abs(wx[0])) / 2;
                    ry = static_cast<std::int32_t>((static_cast<std::int64_t>(vy(k)) + wy[0]) / 2);
                }
                pickNearer(ax1, ay1, ax2, ay2, rx, ry, cx, cy);
            }
            vx(k) = cx;
            vy(k) = cy;
            vx(k - 1) = wx[1];
            vy(k - 1) = wy[1];
            vx(k - 2) = wx[2];
            vy(k - 2) = wy[2];
            k -= 2;
            previousArc = true;
            i += 2;
        }
    }
    for (std::int32_t j = 1; j <= n; ++j)
        if (vx(j) < 0 && 2 * n - j - 1 >= 1) vx(2 * n - j - 1) = -static_cast<std::int32_t>(ax(vx, 2 * n - j - 1));
    VBGEOUT1::WRAP_POINT_LIST(vx, vy, npts);
    // z is carried beside the points untouched: the clean-up and the tidy
    // work on a copy, which is handed back at the end.
    static LongList zw;
    zw = vz;
    VBGEOUT1::CLEAN_UP_STICK_OUTLINE(vx, vy, zw, npts, nsOut, nlOut, nrOut);
    vx(100) = npts;
    VBSHPSUP::trim_data(vx, vy, zw, npts, nsOut);
    if (vx(100) != npts) {
        // The tidy took out pairs of points that had run together.
        nsOut -= (npts - vx(100)) / 2;
        npts = vx(100);
    }
    if (mode == 2) REVERSE_OUTLINE_WITH_ENDS(vx, vy, npts, nlOut, nrOut);
    vz = zw;
}

}   // namespace VBGEOUTE
