// The piece of a point list between two points on or near it.
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace VBSHPSTI {

namespace {

using LongList = vb::Array<std::int32_t>;

double absX(const LongList& v, long i)
{
    return std::fabs(static_cast<double>(v(i)));
}

// A fresh vector able to hold n points and the three closing slots.
void sizeFor(LongList& v, std::int32_t n)
{
    const long upper = std::max<long>(100, static_cast<long>(n) + 3);
    v.ReDim(0, upper);
}

void unit(double& x, double& y)
{
    const double l = std::sqrt(x * x + y * y);
    if (l > 0) {
        x /= l;
        y /= l;
    }
}

// Two points match when |x| and y each differ by under 50 units.
bool matches(const LongList& x, const LongList& y, long i, std::int32_t px, std::int32_t py)
{
    return std::fabs(absX(x, i) - std::fabs(static_cast<double>(px))) < 50 &&
           std::fabs(static_cast<double>(y(i)) - py) < 50;
}

// Line mode of the whole-side test: the list itself runs between P1 and P2
// (reversed when it runs from P2 to P1).
bool lineBetweenPoints(LongList& x, LongList& y, std::int32_t n, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2)
{
    bool found = false;
    if (matches(x, y, 1, x1, y1) && matches(x, y, n, x2, y2)) {
        found = true;
    } else if (matches(x, y, 1, x2, y2) && matches(x, y, n, x1, y1)) {
        VBGEOUTE::REVERSE_POINT_ORDER(x, y, n, 0, 0);
        found = true;
    }
    if (found) VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    return found;
}

// Squared distance from the point to the open line (-1 when nothing projects).
double distanceToLine(std::int32_t px, std::int32_t py, const LongList& x, const LongList& y, std::int32_t n)
{
    if (n < 1) return -1;
    double d2 = -1;
    VBGEOUTE::CLOSEST_POINT_ON_OUTLINE(px, py, x, y, n, d2, 0, 1);
    return d2;
}

// Cuts the line at (cx, cy) and keeps the piece on which (ox, oy) lies; the
// line stays uncut when that point lies on neither piece.
void cutKeeping(LongList& x, LongList& y, std::int32_t& n, std::int32_t cx, std::int32_t cy, std::int32_t ox,
                std::int32_t oy)
{
    LongList z, xl, yl, zl, xr, yr, zr;
    sizeFor(z, n);
    std::int32_t nl = 0, nr = 0;
    cut_line(cx, cy, x, y, z, n, xl, yl, zl, nl, xr, yr, zr, nr);
    bool takeRight = false;
    if (nr == 0) {
        takeRight = false;
    } else if (nl == 0) {
        takeRight = true;
    } else {
        const double dr = distanceToLine(ox, oy, xr, yr, nr);
        const double dl = distanceToLine(ox, oy, xl, yl, nl);
        if (dr >= 0 && dr <= 20)
            takeRight = true;
        else if (dl >= 0 && (dr < 0 || dl < dr))
            takeRight = false;
        else
            return;
    }
    if (takeRight) {
        x = xr;
        y = yr;
        n = nr;
    } else {
        x = xl;
        y = yl;
        n = nl;
    }
}

}   // namespace

void cut_line(std::int32_t x1, std::int32_t Y1, const vb::Array<std::int32_t>& X, const vb::Array<std::int32_t>& Y,
              const vb::Array<std::int32_t>& Z, std::int32_t NPTS, vb::Array<std::int32_t>& XL,
              vb::Array<std::int32_t>& YL, vb::Array<std::int32_t>& /*ZL*/, std::int32_t& LNPTS,
              vb::Array<std::int32_t>& XR, vb::Array<std::int32_t>& YR, vb::Array<std::int32_t>& /*ZR*/,
              std::int32_t& RNPTS)
{
    move_to_closest_point_on_stick(x1, Y1, X, Y, Z, NPTS, x1, Y1, 1);
    std::int32_t k = VBGEOUTE::ClosestSegment;
    sizeFor(XL, NPTS + 2);
    sizeFor(YL, NPTS + 2);
    sizeFor(XR, NPTS + 2);
    sizeFor(YR, NPTS + 2);
    LNPTS = RNPTS = 0;
    auto copyAll = [&](LongList& tx, LongList& ty) {
        for (std::int32_t i = 1; i <= NPTS; ++i) {
            tx(i) = X(i);
            ty(i) = Y(i);
        }
    };
    if (std::fabs(x1 - absX(X, NPTS)) < 30 && std::abs(static_cast<double>(Y1) - Y(NPTS)) < 30) {
        copyAll(XL, YL);
        LNPTS = NPTS;
        return;
    }
    if (std::fabs(x1 - absX(X, 1)) < 30 && std::abs(static_cast<double>(Y1) - Y(1)) < 30) {
        copyAll(XR, YR);
        RNPTS = NPTS;
        return;
    }
    k = std::clamp<std::int32_t>(k, 1, std::max(1, NPTS - 1));
    bool arc = false;
    if (k > 1 && X(k - 1) < 0) {
        k -= 1;
        arc = true;
    } else if (X(k) < 0) {
        arc = true;
    }
    if (arc && k + 2 <= NPTS) {
        double cx = 0, cy = 0, r = 0;
        VBGEOUTE::CIRCLE_THROUGH_POINTS(absX(X, k), Y(k), absX(X, k + 1), Y(k + 1), absX(X, k + 2), Y(k + 2), cx, cy,
                                        r);
        VBGEOUTE::CurrentArc.ArcRadius = r;
        double u0x = absX(X, k) - cx, u0y = Y(k) - cy;
        double ucx = x1 - cx, ucy = Y1 - cy;
        double uex = absX(X, k + 2) - cx, uey = Y(k + 2) - cy;
        unit(u0x, u0y);
        unit(ucx, ucy);
        unit(uex, uey);
        double m1x = (u0x + ucx) / 2, m1y = (u0y + ucy) / 2, m2x = (uex + ucx) / 2, m2y = (uey + ucy) / 2;
        unit(m1x, m1y);
        unit(m2x, m2y);
        for (std::int32_t i = 1; i <= k; ++i) {
            XL(i) = X(i);
            YL(i) = Y(i);
        }
        XL(k + 1) = vb::CLng(cx + r * m1x);
        YL(k + 1) = vb::CLng(cy + r * m1y);
        XL(k + 2) = vb::CLng(cx + r * ucx);
        YL(k + 2) = vb::CLng(cy + r * ucy);
        LNPTS = k + 2;
        XR(1) = -XL(k + 2);
        YR(1) = YL(k + 2);
        XR(2) = vb::CLng(cx + r * m2x);
        YR(2) = vb::CLng(cy + r * m2y);
        for (std::int32_t i = k + 2; i <= NPTS; ++i) {
            XR(i - k + 1) = X(i);
            YR(i - k + 1) = Y(i);
        }
        RNPTS = NPTS - k + 1;
        return;
    }
    for (std::int32_t i = 1; i <= k; ++i) {
        XL(i) = X(i);
        YL(i) = Y(i);
    }
    XL(k + 1) = x1;
    YL(k + 1) = Y1;
    LNPTS = k + 1;
    XR(1) = x1;
    YR(1) = Y1;
    for (std::int32_t i = k + 1; i <= NPTS; ++i) {
        XR(i - k + 1) = X(i);
        YR(i - k + 1) = Y(i);
    }
    RNPTS = NPTS - k + 1;
}

void GENERATE_a_STICK_SEGMENT(vb::Array<std::int32_t>& OR_X, vb::Array<std::int32_t>& OR_Y, std::int32_t& OR_NPTS,
                              std::int32_t BV_X1, std::int32_t BV_Y1, std::int32_t BV_X2, std::int32_t BV_Y2,
                              double BV_PX, double BV_PY, double /*PZ*/, std::int32_t BV_FWD, std::int32_t /*BV_SIDE*/,
                              std::int32_t STK_ID, std::int32_t /*NO_STK*/, std::int32_t BV_NL, std::int32_t BV_NR,
                              std::int32_t& MOVE_TO_CLOSE_POINT)
{
    // Only the line (no framing width, no stick outline) is cut here; other
    // lists are handed back as they came.
    if (BV_FWD != 0 || STK_ID > 0 || BV_NR != 0 || BV_NL != 0) return;

    std::int32_t n = OR_NPTS;
    LongList x, y;
    sizeFor(x, n + 1);
    sizeFor(y, n + 1);
    const long have = std::min<long>(OR_X.UBound(), static_cast<long>(n) + 1);
    for (long i = 1; i <= have; ++i) {
        x(i) = OR_X(i);
        y(i) = OR_Y(i);
    }
    // An arc begun at the last but one point takes its end point along.
    if (n >= 2 && x(n - 1) < 0) ++n;
    std::int32_t x1 = BV_X1, y1 = BV_Y1, x2 = BV_X2, y2 = BV_Y2;
    bool reversed = false;

    auto writeBack = [&]() {
        if (n > 0) VBGEOUT1::WRAP_POINT_LIST(x, y, n);
        if (OR_X.UBound() < x.UBound()) OR_X.ReDimPreserve(x.UBound());
        if (OR_Y.UBound() < y.UBound()) OR_Y.ReDimPreserve(y.UBound());
        for (long i = 0; i <= x.UBound(); ++i) {
            OR_X(i) = x(i);
            OR_Y(i) = y(i);
        }
        OR_NPTS = n;
    };

    if (n >= 1) VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    if (std::abs(static_cast<double>(x1) - x2) < 50 && std::abs(static_cast<double>(y1) - y2) < 50) {
        n = 0;
        writeBack();
        return;
    }
    if (n < 2) {
        writeBack();
        return;
    }
    if (MOVE_TO_CLOSE_POINT == 1) {
        LongList z;
        sizeFor(z, n);
        move_to_closest_point_on_stick(x1, y1, x, y, z, n, x1, y1, 0);
        move_to_closest_point_on_stick(x2, y2, x, y, z, n, x2, y2, 0);
    }
    double px = BV_PX, py = BV_PY;
    if (px == 0 && py == 0) {
        px = static_cast<double>(x2) - x1;
        py = static_cast<double>(y2) - y1;
        unit(px, py);
    }
    if (n == 2) {
        x(1) = x1;
        y(1) = y1;
        x(2) = x2;
        y(2) = y2;
        writeBack();
        return;
    }

    // Take the piece along p: against the line's own direction the points are
    // exchanged and the result reversed at the end.
    double dx = 0, dy = 0;
    VBGEOUTE::OUTLINE_DIRECTION_AT(2, 0, 0, x, y, n, dx, dy, 0);
    if (n > 3) {
        double ex = 0, ey = 0;
        VBGEOUTE::OUTLINE_DIRECTION_AT(n - 1, 0, 0, x, y, n, ex, ey, 0);
        dx += ex;
        dy += ey;
        unit(dx, dy);
    }
    if (px * dx + py * dy < 0) {
        reversed = true;
        std::swap(x1, x2);
        std::swap(y1, y2);
    }

    auto finish = [&]() {
        if (reversed && n > 0) VBGEOUTE::REVERSE_POINT_ORDER(x, y, n, 0, 0);
        writeBack();
    };

    if (lineBetweenPoints(x, y, n, x1, y1, x2, y2)) {
        finish();
        return;
    }
    if (n == 3 && x(1) < 0) {
        // One arc: the arc between the projections of P1 and P2 on its circle.
        double cx = 0, cy = 0, r = 0;
        VBGEOUTE::CIRCLE_THROUGH_POINTS(absX(x, 1), y(1), absX(x, 2), y(2), absX(x, 3), y(3), cx, cy, r);
        double u1x = std::fabs(static_cast<double>(x1)) - cx, u1y = y1 - cy;
        double u2x = std::fabs(static_cast<double>(x2)) - cx, u2y = y2 - cy;
        unit(u1x, u1y);
        unit(u2x, u2y);
        double umx = u1x + u2x, umy = u1y + u2y;
        if (u1x * u2x + u1y * u2y < -0.9998) {
            umx = absX(x, 2) - cx;
            umy = y(2) - cy;
        }
        unit(umx, umy);
        x(1) = -std::max<std::int32_t>(1, std::abs(vb::CLng(cx + r * u1x)));
        y(1) = vb::CLng(cy + r * u1y);
        x(2) = vb::CLng(cx + r * umx);
        y(2) = vb::CLng(cy + r * umy);
        x(3) = vb::CLng(cx + r * u2x);
        y(3) = vb::CLng(cy + r * u2y);
        finish();
        return;
    }

    LongList z;
    sizeFor(z, n);
    move_to_closest_point_on_stick(x1, y1, x, y, z, n, x1, y1, 1);
    move_to_closest_point_on_stick(x2, y2, x, y, z, n, x2, y2, 1);
    cutKeeping(x, y, n, x1, y1, x2, y2);
    cutKeeping(x, y, n, x2, y2, x1, y1);
    // The piece ends on a point, never inside an arc.
    if (n >= 1 && x(n) < 0) x(n) = -x(n);
    if (n >= 2 && x(n - 1) < 0) x(n - 1) = -x(n - 1);
    finish();
}

}   // namespace VBSHPSTI
