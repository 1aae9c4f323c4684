#include "common/realvec.h"

#include "common/gbl.h"
#include "common/intvec2.h"

#include <cmath>

namespace realvec {

namespace {
std::string g_scratch;
std::int32_t g_scratchLength = 0;

vecrange::Range rangeOf(const Shape& s, const std::int32_t* pairs)
{
    return vecrange::makeRange(pairs, s.dims, s.upper);
}

// The common scan of the minimum and maximum family.
double scan(const RealVector& a, const R8& range, bool largest)
{
    gbl::FoundIndex = 0;
    const Shape s = probe(a);
    if (s.dims == 0) return 0.0;
    std::int32_t position = 0;
    double v = vecrange::extreme(a, rangeOf(s, range.data()), largest, position);
    gbl::FoundIndex = position + 1;
    return v;
}
}   // namespace

Shape probe(const RealVector& a)
{
    vb::Array<std::int32_t> bounds;
    std::int32_t count = 0;
    intvec2::VEC_DIMS(a, bounds, count);
    Shape s;
    if (count < 1 || count > 4) return s;
    s.dims = count;
    for (int k = 1; k <= count; ++k) s.upper[static_cast<std::size_t>(k - 1)] = bounds(k);
    return s;
}

void COPY_RVEC(RealVector& destination, const RealVector& source)
{
    destination = source;
}

void RVEC_AS(RealVector& destination, const RealVector& source, const R16& ranges)
{
    const Shape ds = probe(destination), ss = probe(source);
    if (ds.dims == 0 || ss.dims == 0) return;
    const auto dr = rangeOf(ds, ranges.data());
    const auto sr = rangeOf(ss, ranges.data() + 2 * ds.dims);
    vecrange::assignRanges(destination, dr, source, sr, [](double v) { return v; });
}

void RVEC_AS_CONST(RealVector& a, double constant, const R8& range)
{
    const Shape s = probe(a);
    if (s.dims == 0) return;
    const auto r = rangeOf(s, range.data());
    vecrange::forEach(r, [&](const std::array<long, 4>& at) { vecrange::element(a, r.dims, at) = constant; });
}

RealVector RVEC_ABS(const RealVector& a, const R8& range)
{
    const Shape s = probe(a);
    if (s.dims == 0) return {};
    const auto r = rangeOf(s, range.data());
    RealVector out = vecrange::resultFor<double>(r);
    vecrange::forEach(r, [&](const std::array<long, 4>& at) {
        vecrange::element(out, r.dims, vecrange::relative(r, at)) = std::fabs(vecrange::element(a, r.dims, at));
    });
    return out;
}

double MIN_RVEC(const RealVector& a, const R8& range)
{
    return scan(a, range, false);
}
double MAX_RVEC(const RealVector& a, const R8& range)
{
    return scan(a, range, true);
}
std::int32_t MIN_RVEC_LONG(const RealVector& a, const R8& range)
{
    return vb::CLng(scan(a, range, false));
}
std::int32_t MAX_RVEC_LONG(const RealVector& a, const R8& range)
{
    return vb::CLng(scan(a, range, true));
}

double MIN_POSITIVE_RVEC(const RealVector& a)
{
    gbl::FoundIndex = 0;
    double r = a(0);
    if (!(r > 0)) return r;
    for (long i = 1;; ++i) {
        const double v = a(i);
        if (v != 0 && v < r) {
            r = v;
            gbl::FoundIndex = static_cast<std::int32_t>(i);
        }
        if (!(v > 0)) break;
    }
    return r;
}

double MIN_OF_RVEC(const RealVector& a, std::int32_t count)
{
    double r = a(0);
    for (std::int32_t i = 1; i <= count; ++i)
        if (a(i) < r) r = a(i);
    return r;
}

void prologue_realvec()
{
    g_scratch.assign(11, '\0');
    g_scratchLength = 11;
}

}   // namespace realvec
