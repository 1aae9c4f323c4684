// Tidying a stick outline: repeated points, points on straight runs, a last
// point repeating the first, arcs that have become straight, and two
// successive arcs of one circle.
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace VBGEOUT1 {

namespace {

struct Outline {
    vb::Array<std::int32_t>& x;
    vb::Array<std::int32_t>& y;
    std::int32_t& n;
    std::int32_t& s;
    std::int32_t& nl;
    std::int32_t& nr;
    bool ring;

    double ax(std::int32_t k) const { return std::fabs(static_cast<double>(x(k))); }
    bool arc(std::int32_t k) const { return x(k) < 0; }
    bool within(std::int32_t a, std::int32_t b, double d) const
    {
        return std::fabs(ax(a) - ax(b)) <= d && std::fabs(static_cast<double>(y(a)) - y(b)) <= d;
    }
    void wrap() { WRAP_POINT_LIST(x, y, n); }
    // Deletes point k (the later points move down one place).
    void erase(std::int32_t k)
    {
        for (std::int32_t i = k; i < n; ++i) {
            x(i) = x(i + 1);
            y(i) = y(i + 1);
        }
        --n;
    }
    // Deletes point k of side 1 and, in outline form, its opposite point.
    void eraseOnSide(std::int32_t k)
    {
        const std::int32_t opposite = n - k - nl + 3;
        erase(k);
        if (!ring) {
            erase(opposite - 1);
            --s;
        } else {
            s = n;
        }
        wrap();
    }
    // The straight test at point k: the dot product of the unit steps from
    // k - 1 to k and from k to k + 1, or nothing when either step is tiny.
    bool straightDot(std::int32_t k, double& dot) const
    {
        double ax1 = ax(k + 1) - ax(k), ay1 = static_cast<double>(y(k + 1)) - y(k);
        double bx = ax(k) - ax(k - 1), by = static_cast<double>(y(k)) - y(k - 1);
        if (VBGEOUTE::BOTH_SMALL_(ax1, ay1) || VBGEOUTE::BOTH_SMALL_(bx, by)) return false;
        VBGEOUTE::UNIT_VECTOR(ax1, ay1);
        VBGEOUTE::UNIT_VECTOR(bx, by);
        dot = ax1 * bx + ay1 * by;
        return true;
    }
    // The unit vector from (cx, cy) to point j.
    void toward(std::int32_t j, double cx, double cy, double& ux, double& uy) const
    {
        ux = ax(j) - cx;
        uy = static_cast<double>(y(j)) - cy;
        VBGEOUTE::UNIT_VECTOR(ux, uy);
    }
    // Merges the arcs starting at k and k + 2 when they lie on one circle
    // (centres and radii within 200) and sweep at most a half turn together:
    // k + 1 becomes the middle of one arc from k to the old k + 4; in outline
    // form side 2's pair, ending at the opposite point of k, merges likewise.
    bool mergeArcs(std::int32_t k)
    {
        double cx1 = 0, cy1 = 0, r1 = 0, cx2 = 0, cy2 = 0, r2 = 0;
        VBGEOUTE::CIRCLE_THROUGH_POINTS(x(k), y(k), x(k + 1), y(k + 1), x(k + 2), y(k + 2), cx1, cy1, r1);
        VBGEOUTE::CIRCLE_THROUGH_POINTS(x(k + 2), y(k + 2), x(k + 3), y(k + 3), x(k + 4), y(k + 4), cx2, cy2, r2);
        if (std::fabs(cx1 - cx2) > 200 || std::fabs(cy1 - cy2) > 200 || std::fabs(r1 - r2) > 200) return false;
        const double cx = vb::CLng(cx1 + cx2) / 2, cy = vb::CLng(cy1 + cy2) / 2, R = vb::CLng(r1 + r2) / 2;
        double ux[5], uy[5];
        for (int j = 0; j < 5; ++j) toward(k + j, cx, cy, ux[j], uy[j]);
        double sweep = 0;
        for (int j = 0; j < 4; ++j) sweep += ARC_COSINE_(ux[j] * ux[j + 1] + uy[j] * uy[j + 1]);
        if (sweep > 3.1415926535898 || std::fabs(ux[0] + ux[4] + uy[0] + uy[4]) < 0.0001) return false;
        double bx = ux[0] + ux[4], by = uy[0] + uy[4];
        VBGEOUTE::UNIT_VECTOR(bx, by);
        if (!ring) {
            // Side 2 first: its points lie after side 1's.
            const std::int32_t h = n - k - nl + 3;
            const double r2nd = vb::Sqr((ax(h - 1) - cx) * (ax(h - 1) - cx) +
                                        (static_cast<double>(y(h - 1)) - cy) * (static_cast<double>(y(h - 1)) - cy));
            x(h - 1) = vb::CLng(cx + r2nd * bx);
            y(h - 1) = vb::CLng(cy + r2nd * by);
            erase(h - 2);
            erase(h - 3);
            s -= 2;
        }
        x(k + 1) = vb::CLng(cx + R * bx);
        y(k + 1) = vb::CLng(cy + R * by);
        erase(k + 2);
        erase(k + 2);
        if (ring) s = n;
        wrap();
        return true;
    }
};

}   // namespace

void CLEAN_UP_STICK_OUTLINE(vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, vb::Array<std::int32_t>& /*z*/,
                            std::int32_t& n, std::int32_t& s, std::int32_t& nl, std::int32_t& nr)
{
    if (nl == 2 && nr == 2 && (n == 4 || (n == 6 && x(1) < 0))) return;
    Outline o{x, y, n, s, nl, nr, s == n};
    for (std::int32_t k = 3; k <= n; ++k) {
        if (o.within(k, 1, 49)) {
            const bool mark = x(k) < 0;
            n = k - 1;
            if (nl > 2) --nl;
            if (mark) x(1) = -static_cast<std::int32_t>(o.ax(1));
            break;
        }
    }
    if (o.ring) s = n;
    o.wrap();
    const std::int32_t remembered = n;
    if (s == n) {
        o.ring = true;
        nl = nr = 0;
    } else {
        // Each deletion shortens the list, so every scan below ends.
        while (nr > 2) {   // right end
            const std::int32_t cx = x(s), cy = y(s);
            bool changed = false;
            for (std::int32_t k = s; k <= s + nr - 2 && !changed; ++k)
                if (!o.arc(k) && o.within(k + 1, k, 100)) {
                    o.erase(k);
                    --nr;
                    o.wrap();
                    changed = true;
                }
            for (std::int32_t k = s + 1; k <= s + nr - 2 && !changed;) {
                if (o.arc(k - 1)) break;
                if (o.arc(k)) {
                    k += 2;
                    continue;
                }
                double dot = 0;
                if (o.straightDot(k, dot) && dot >= 0.99998) {
                    o.erase(k);
                    --nr;
                    o.wrap();
                    changed = true;
                }
                ++k;
            }
            x(s) = cx;
            y(s) = cy;
            if (!changed) break;
        }
        while (nl > 2) {   // left end
            const std::int32_t corner = n - nl + 2;
            const std::int32_t cx = x(corner), cy = y(corner);
            bool changed = false;
            for (std::int32_t k = n - nl + 3; k <= n && !changed;) {
                if (o.arc(k - 1)) break;
                if (o.arc(k)) {
                    k += 2;
                    continue;
                }
                double dot = 0;
                if (o.straightDot(k, dot) && dot >= 0.99998) {
                    o.erase(k);
                    --nl;
                    o.wrap();
                    changed = true;
                }
                ++k;
            }
            for (std::int32_t k = n - nl + 2; k <= n - 1 && !changed; ++k)
                if (!o.arc(k) && o.within(k + 1, k, 100)) {
                    o.erase(k);
                    --nl;
                    o.wrap();
                    changed = true;
                }
            while (nl > 2 && o.within(n, 1, 199)) {
                --n;
                --nl;
                changed = true;
            }
            x(n - nl + 2) = cx;
            y(n - nl + 2) = cy;
            x(n + 1) = x(1);
            y(n + 1) = y(1);
            if (!changed) break;
        }
    }
    // Arcs that have become straight lose their marks; then two successive
    // arcs of one circle on side 1 (and their partners on side 2) become one,
    // as long as any do.
    for (;;) {
        for (std::int32_t k = 1; k <= n;) {
            if (!o.arc(k)) {
                ++k;
                continue;
            }
            double cxv = o.ax(k + 2) - o.ax(k), cyv = static_cast<double>(y(k + 2)) - y(k);
            double mx = o.ax(k + 2) - o.ax(k + 1), my = static_cast<double>(y(k + 2)) - y(k + 1);
            VBGEOUTE::UNIT_VECTOR(cxv, cyv);
            VBGEOUTE::UNIT_VECTOR(mx, my);
            if (std::fabs(cxv * mx + cyv * my) > 0.9999 || (o.within(k + 1, k, 99) && o.within(k + 2, k + 1, 99))) {
                x(k) = static_cast<std::int32_t>(o.ax(k));
                k += 2;
            } else {
                ++k;
            }
        }
        o.wrap();
        if (s < 5) break;
        bool merged = false;
        for (std::int32_t k = 1; k <= s - 2 && !merged;) {
            if (!o.arc(k)) {
                ++k;
                continue;
            }
            if (o.arc(k + 2)) merged = o.mergeArcs(k);
            k += 2;
        }
        if (!merged) break;
    }
    for (bool again = true; again;) {   // duplicates on side 1
        again = false;
        for (std::int32_t k = 1; k <= s - 1;) {
            if (o.arc(k)) {
                k += 2;
                continue;
            }
            if (o.within(k + 1, k, 100)) {
                o.eraseOnSide(k);
                again = true;
                break;
            }
            ++k;
        }
    }
    for (bool again = true; again;) {   // straight points on side 1
        again = false;
        const std::int32_t last = o.ring ? s : s - 1;
        for (std::int32_t k = 2; k <= last;) {
            if (o.arc(k - 1)) {
                ++k;
                continue;
            }
            if (o.arc(k)) {
                k += 2;
                continue;
            }
            double dot = 0;
            if (o.straightDot(k, dot) && std::fabs(dot) >= 0.99998) {
                o.eraseOnSide(k);
                again = true;
                break;
            }
            ++k;
        }
    }
    if (!o.ring)
        for (std::int32_t k = 1; k <= s - 2; ++k)
            if (o.arc(k)) {
                const std::int32_t t = n - k - nl + 3 - 2;
                if (t >= 1) x(t) = -static_cast<std::int32_t>(o.ax(t));
            }
    if (n != remembered) o.wrap();
}

}   // namespace VBGEOUT1
