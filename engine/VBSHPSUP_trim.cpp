// The tidying of a generated stick outline: points below the sill line, point
// pairs that have run together, and arc marks that cannot start an arc.
#include "engine/VBGEOUT1.h"
#include "engine/VBSHPSUP.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace VBSHPSUP {

namespace {

using List = vb::Array<std::int32_t>;

double absX(const List& x, std::int32_t i)
{
    return std::fabs(static_cast<double>(x(i)));
}

// The counts of the outline in hand; nl and nr follow from n and ns, the
// left end taking the smaller half of an odd remainder.
struct Counts {
    std::int32_t n, ns, nl, nr;
    std::int32_t side2First() const { return ns + nr - 1; }
    std::int32_t side2Last() const { return n - nl + 2; }
    std::int32_t partner(std::int32_t i) const { return n - i - nl + 3; }
};

Counts countsOf(std::int32_t n, std::int32_t ns)
{
    const std::int32_t ends = n - 2 * ns + 4;
    const std::int32_t nl = ends / 2;
    return {n, ns, nl, ends - nl};
}

// Point i sits below y = 0: it goes to where the line to its neighbour on the
// same side crosses y = 1.
void liftPoint(List& x, List& y, const Counts& c, std::int32_t i)
{
    std::int32_t j;
    if (i <= c.ns)
        j = i < c.ns ? i + 1 : i - 1;
    else if (i >= c.side2First() && i <= c.side2Last())
        j = i < c.side2Last() ? i + 1 : i - 1;
    else
        j = i < c.n ? i + 1 : 1;
    const double x0 = absX(x, i), y0 = y(i), x1 = absX(x, j), y1 = y(j);
    double nx = x0;
    if (y1 != y0) nx = x0 + (1.0 - y0) / (y1 - y0) * (x1 - x0);
    std::int32_t v = vb::CLng(nx);
    if (v < 1) v = 1;
    x(i) = x(i) < 0 ? -v : v;
    y(i) = 1;
}

// Removes point i, handing an arc mark it carried to the point before it (the
// point it ran into) and dropping the mark of an arc it was the middle of.
void removePoint(List& x, List& y, List& z, std::int32_t& n, std::int32_t i)
{
    const bool marked = x(i) < 0;
    if (i > 1 && x(i - 1) < 0) x(i - 1) = -x(i - 1);
    for (std::int32_t k = i; k < n; ++k) {
        x(k) = x(k + 1);
        y(k) = y(k + 1);
        z(k) = z(k + 1);
    }
    --n;
    if (marked && i > 1 && x(i - 1) > 0) x(i - 1) = -x(i - 1);
}

bool close(const List& x, const List& y, std::int32_t a, std::int32_t b)
{
    return std::fabs(absX(x, a) - absX(x, b)) < 50 && std::fabs(static_cast<double>(y(a)) - y(b)) < 50;
}

// The side-1 point to remove with its partner, or 0 when no two neighbours
// on a side have run together.
std::int32_t pointToRemove(const List& x, const List& y, const Counts& c)
{
    for (std::int32_t i = 1; i < c.ns; ++i)
        if (close(x, y, i, i + 1)) return i + 1 < c.ns ? i + 1 : i;
    for (std::int32_t j = c.side2First(); j < c.side2Last(); ++j)
        if (close(x, y, j, j + 1)) {
            const std::int32_t p = c.partner(j + 1);
            return p > 1 ? p : c.partner(j);
        }
    return 0;
}

}   // namespace

void trim_data(List& x, List& y, List& z, std::int32_t npts, std::int32_t nspts)
{
    std::int32_t n = npts, ns = nspts;
    if (n < 4 || ns < 2 || 2 * ns > n + 2) return;
    for (std::int32_t i = 1; i <= n; ++i)
        if (y(i) < 0) liftPoint(x, y, countsOf(n, ns), i);

    for (;;) {
        if ((n == 4 && ns == 2) || (n == 6 && ns == 3) || ns <= 2) break;
        const Counts c = countsOf(n, ns);
        const std::int32_t q = pointToRemove(x, y, c);
        if (q < 2 || q >= c.ns) break;
        removePoint(x, y, z, n, c.partner(q));
        removePoint(x, y, z, n, q);
        --ns;
    }

    if (x(ns) < 0) x(ns) = -x(ns);
    if (x(n) < 0) x(n) = -x(n);
    if (x.UBound() >= 100 && n + 2 < 100) x(100) = n;
    VBGEOUT1::WRAP_POINT_LIST(x, y, n);
}

}   // namespace VBSHPSUP
