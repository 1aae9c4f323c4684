// Turning a point list about a centre, kept right of and above given bounds.
#include "common/gbl.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace VBGEOUT1 {

namespace {

constexpr double kTwoPi = 6.2831853071796;
constexpr double kPi = 3.1415926535898;
constexpr double kHalfPi = 1.5707963267949;

struct Piece {
    vb::Array<std::int32_t> x{0, 100}, y{0, 100}, z{0, 100};
    std::int32_t n = 0, nl = 0, nr = 0;
};

// The pieces a clip cuts a list into; kept between calls so that a turn
// allocates nothing.
struct ClipWork {
    Piece left, right;
    vb::Array<std::int32_t> z{0, 100};
    vb::Array<std::int32_t> marks{0, 102};
};
ClipWork& clipWork()
{
    static ClipWork w;
    return w;
}

void take(const Piece& p, vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y, std::int32_t& n, std::int32_t& nl,
          std::int32_t& nr)
{
    for (std::int32_t k = 1; k <= p.n && k <= 96; ++k) {
        X(k) = p.x(k);
        Y(k) = p.y(k);
    }
    n = p.n;
    nl = p.nl;
    nr = p.nr;
    WRAP_POINT_LIST(X, Y, n);
}

}   // namespace

void ROTATE_POINT_LIST(std::int32_t cx, std::int32_t cy, double theta, vb::Array<std::int32_t>& X,
                       vb::Array<std::int32_t>& Y, std::int32_t n, std::int32_t& nl, std::int32_t& nr,
                       std::int32_t xmin, std::int32_t ymin)
{
    using namespace frame_state;
    if (std::fabs(theta) < 0.0001 || n < 1) return;
    ClipWork& w = clipWork();
    const std::int32_t top = std::min<std::int32_t>(n + 2, 102);
    for (std::int32_t k = 0; k <= top; ++k) w.marks(k) = X(k) < 0 ? -1 : 1;
    const double sign = theta < 0 ? -1.0 : 1.0;
    for (int guard = 0; std::fabs(theta) >= kTwoPi && guard < 1000000; ++guard)
        theta = (std::fabs(theta) - kTwoPi) * sign;
    if (std::fabs(theta) > kPi) theta = (kTwoPi - std::fabs(theta)) * -(theta < 0 ? -1.0 : 1.0);
    if (std::fabs(theta) < 0.0001) return;

    // Quarter turns at most, each rounded to whole units.
    const double s = theta < 0 ? -1.0 : 1.0;
    double r = theta;
    for (int step = 0; step < 4; ++step) {
        const double a = s * std::min(kHalfPi, std::fabs(r));
        const double c = std::cos(a), sn = std::sin(a);
        for (std::int32_t k = 0; k <= top; ++k) {
            const double x = std::fabs(static_cast<double>(X(k))) - cx, y = static_cast<double>(Y(k)) - cy;
            X(k) = vb::CLng(x * c - y * sn + cx);
            Y(k) = vb::CLng(y * c + x * sn + cy);
        }
        r -= a;
        if (std::fabs(r) < 0.00001) break;
    }

    std::int32_t mx = std::abs(X(1)), my = Y(1);
    for (std::int32_t k = 1; k <= n; ++k) {
        mx = std::min(mx, std::abs(X(k)));
        my = std::min(my, Y(k));
    }
    std::int32_t count = n;
    auto unmark = [&] {
        for (std::int32_t k = 0; k <= std::min<std::int32_t>(count + 2, 102); ++k) {
            X(k) *= w.marks(k);
            w.marks(k) = 1;
        }
    };
    if (mx < xmin) {
        const std::int32_t fw = FrameWidth;
        VBGEOUTE::TRANSLATE_POINTS(fw, 0, X, Y, count);
        unmark();
        const std::int32_t xc = xmin + fw;
        std::int32_t k = 0, hx = 999999999, hy = 0;
        double d = -1;
        INTERSECT_RAY_WITH_POINT_LIST(xc, -gbl::ModelUnitsPerInch, 0, 1, 0, 0, k, hx, hy, d, 0, 0, 0, X, Y, w.z, count,
                                      nl, nr, -1);
        if (hx != 999999999) {
            VBFRMSUP::cut_a_stick_at(hx, hy, 0, hx, hy + 2 * gbl::ModelUnitsPerInch, 0, X, Y, w.z, count, nl, nr,
                                     w.left.x, w.left.y, w.left.z, w.left.n, w.left.nl, w.left.nr, w.right.x, w.right.y,
                                     w.right.z, w.right.n, w.right.nl, w.right.nr);
            if (w.right.n > 0 && (w.left.n == 0 || w.left.x(99) < xc)) take(w.right, X, Y, count, nl, nr);
            if (w.left.n > 0 && (w.right.n == 0 || w.right.x(99) < xc - 30)) take(w.left, X, Y, count, nl, nr);
        }
        VBGEOUTE::TRANSLATE_POINTS(-fw, 0, X, Y, count);
    }
    if (my < ymin) {
        const std::int32_t fh = FrameHeight;
        VBGEOUTE::TRANSLATE_POINTS(0, fh, X, Y, count);
        unmark();
        const std::int32_t yc = ymin + fh;
        std::int32_t k = 0, hx = 999999999, hy = 0;
        double d = -1;
        INTERSECT_RAY_WITH_POINT_LIST(-gbl::ModelUnitsPerInch, yc, 1, 0, 0, 0, k, hx, hy, d, 0, 0, 0, X, Y, w.z, count,
                                      nl, nr, -1);
        if (hx != 999999999) {
            VBFRMSUP::cut_a_stick_at(hx, hy, 0, hx + 2 * gbl::ModelUnitsPerInch, hy, 0, X, Y, w.z, count, nl, nr,
                                     w.left.x, w.left.y, w.left.z, w.left.n, w.left.nl, w.left.nr, w.right.x, w.right.y,
                                     w.right.z, w.right.n, w.right.nl, w.right.nr);
            if (w.right.n > 0 && (w.left.n == 0 || w.left.y(99) < yc + 30)) take(w.right, X, Y, count, nl, nr);
            if (w.left.n > 0 && (w.right.n == 0 || w.right.y(99) < yc + 30)) take(w.left, X, Y, count, nl, nr);
        }
        VBGEOUTE::TRANSLATE_POINTS(0, -fh, X, Y, count);
    }
    for (std::int32_t k = 0; k <= std::min<std::int32_t>(count + 2, 102); ++k) X(k) *= w.marks(k);
    WRAP_POINT_LIST(X, Y, count);
}

}   // namespace VBGEOUT1
