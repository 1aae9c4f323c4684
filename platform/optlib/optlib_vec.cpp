// Integer-array routines of the optimiser library: range walks in row order
// (dimension 1 outermost, the last dimension fastest) over arrays of one to
// four dimensions.
#include "platform/optlib/optlib.h"

#include <cstdlib>
#include <limits>

namespace optlib {

namespace {

// A resolved range: first/last per dimension, -1 replaced by the upper bound.
struct Range {
    int dims = 0;
    long first[4] = {0, 0, 0, 0};
    long last[4] = {-1, -1, -1, -1};
    bool empty() const
    {
        if (dims == 0) return true;
        for (int d = 0; d < dims; ++d)
            if (last[d] < first[d]) return true;
        return false;
    }
    long count(int d) const { return last[d] >= first[d] ? last[d] - first[d] + 1 : 0; }
};

template <class T>
Range resolve(const vb::Array<T>& a, const std::int32_t* pairs)
{
    Range r;
    if (!a.dimensioned()) return r;
    r.dims = a.dimensions();
    for (int d = 0; d < r.dims; ++d) {
        r.first[d] = pairs[2 * d];
        r.last[d] = pairs[2 * d + 1] == -1 ? a.UBound(d + 1) : pairs[2 * d + 1];
    }
    return r;
}

template <class A>
auto& at(A& a, const long* i, int dims)
{
    switch (dims) {
    case 1:
        return a(i[0]);
    case 2:
        return a(i[0], i[1]);
    case 3:
        return a(i[0], i[1], i[2]);
    default:
        return a(i[0], i[1], i[2], i[3]);
    }
}

// Odometer over a range in row order.
struct Walker {
    const Range& r;
    long idx[4];
    explicit Walker(const Range& range) : r(range)
    {
        for (int d = 0; d < 4; ++d) idx[d] = r.first[d];
    }
    // Advances; false when the range is exhausted (idx then back at the start).
    bool next()
    {
        for (int d = r.dims - 1; d >= 0; --d) {
            if (++idx[d] <= r.last[d]) return true;
            idx[d] = r.first[d];
        }
        return false;
    }
};

template <class T, class F>
void forEach(const Range& r, F f)
{
    if (r.empty()) return;
    Walker w(r);
    do {
        f(w.idx);
    } while (w.next());
}

template <class T>
vb::Array<T> resultArray(const Range& r)
{
    vb::Array<T> out;
    if (r.dims == 0) return out;
    std::vector<vb::Bounds> b;
    for (int d = 0; d < r.dims; ++d) b.push_back(vb::Bounds{0, r.count(d) - 1});
    out.ReDim(b);
    return out;
}

std::int32_t checked(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        vb::raise(vb::ErrOverflow);
    return static_cast<std::int32_t>(v);
}

std::int32_t apply(std::int32_t a, std::string_view op, std::int32_t b)
{
    if (op == "+") return checked(static_cast<std::int64_t>(a) + b);
    if (op == "-") return checked(static_cast<std::int64_t>(a) - b);
    if (op == "*") return checked(static_cast<std::int64_t>(a) * b);
    vb::raise(vb::ErrInvalidCall, "unknown vector operator");
}

template <bool Larger>
std::int32_t extreme(const IntArray& array, std::int32_t& foundIndex, const Ranges8& ranges)
{
    const Range r = resolve(array, ranges.data());
    foundIndex = 0;
    if (r.empty()) return 0;
    std::int32_t best = 0;
    std::int32_t position = 0;
    bool first = true;
    forEach<std::int32_t>(r, [&](const long* i) {
        const std::int32_t v = at(array, i, r.dims);
        if (first || (Larger ? v > best : v < best)) {
            best = v;
            foundIndex = position + 1;
            first = false;
        }
        ++position;
    });
    return best;
}

}   // namespace

std::int32_t C_SET_INT_DIM(const IntArray& array, std::array<unsigned char, 128>& record, std::int32_t)
{
    record.fill(0);
    auto put = [&](std::size_t at, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b) record[at + static_cast<std::size_t>(b)] = static_cast<unsigned char>(u >> (8 * b));
    };
    const int dims = array.dimensioned() ? array.dimensions() : 0;
    put(0, dims);
    for (int d = 0; d < dims; ++d) {
        put(4 + 8 * static_cast<std::size_t>(d), static_cast<std::int32_t>(array.LBound(d + 1)));
        put(8 + 8 * static_cast<std::size_t>(d), static_cast<std::int32_t>(array.UBound(d + 1)));
    }
    return 0;
}

void C_IVEC_AS(IntArray& destination, const IntArray& source, const Ranges16& ranges)
{
    const Range dr = resolve(destination, ranges.data());
    const int offset = dr.dims * 2;
    const Range sr = resolve(source, ranges.data() + offset);
    if (dr.empty() || sr.empty()) return;
    Walker sw(sr);
    // Read the source element before writing: destination and source may be
    // one array.
    forEach<std::int32_t>(dr, [&](const long* i) {
        const std::int32_t v = at(source, sw.idx, sr.dims);
        at(destination, i, dr.dims) = v;
        sw.next();   // wraps to the first element when exhausted
    });
}

IntArray C_IVEC_ABS(const IntArray& array, const Ranges8& ranges)
{
    const Range r = resolve(array, ranges.data());
    IntArray out = resultArray<std::int32_t>(r);
    long j[4] = {0, 0, 0, 0};
    forEach<std::int32_t>(r, [&](const long* i) {
        for (int d = 0; d < r.dims; ++d) j[d] = i[d] - r.first[d];
        const std::int32_t v = at(array, i, r.dims);
        at(out, j, r.dims) = checked(std::llabs(static_cast<std::int64_t>(v)));
    });
    return out;
}

std::int32_t C_MIN_IVEC(const IntArray& array, std::int32_t& foundIndex, const Ranges8& ranges)
{
    return extreme<false>(array, foundIndex, ranges);
}

std::int32_t C_MAX_IVEC(const IntArray& array, std::int32_t& foundIndex, const Ranges8& ranges)
{
    return extreme<true>(array, foundIndex, ranges);
}

std::int32_t C_SUM_IVEC(const IntArray& array, const Ranges8& ranges)
{
    const Range r = resolve(array, ranges.data());
    std::int64_t sum = 0;
    forEach<std::int32_t>(r, [&](const long* i) { sum = checked(sum + at(array, i, r.dims)); });
    return static_cast<std::int32_t>(sum);
}

void C_IVEC_AS_CONST(IntArray& array, std::int32_t constant, const Ranges8& ranges)
{
    const Range r = resolve(array, ranges.data());
    forEach<std::int32_t>(r, [&](const long* i) { at(array, i, r.dims) = constant; });
}

IntArray C_IVEC_OP(const IntArray& first, std::string_view op, const IntArray& second, const Ranges16& ranges)
{
    const Range r1 = resolve(first, ranges.data());
    const Range r2 = resolve(second, ranges.data() + r1.dims * 2);
    IntArray out = resultArray<std::int32_t>(r1);
    if (r1.empty() || r2.empty()) return out;
    Walker w2(r2);
    long j[4] = {0, 0, 0, 0};
    forEach<std::int32_t>(r1, [&](const long* i) {
        for (int d = 0; d < r1.dims; ++d) j[d] = i[d] - r1.first[d];
        at(out, j, r1.dims) = apply(at(first, i, r1.dims), op, at(second, w2.idx, r2.dims));
        w2.next();
    });
    return out;
}

IntArray C_IVEC_OP_CONST(const IntArray& array, std::string_view op, std::int32_t constant, const Ranges8& ranges)
{
    const Range r = resolve(array, ranges.data());
    IntArray out = resultArray<std::int32_t>(r);
    long j[4] = {0, 0, 0, 0};
    forEach<std::int32_t>(r, [&](const long* i) {
        for (int d = 0; d < r.dims; ++d) j[d] = i[d] - r.first[d];
        at(out, j, r.dims) = apply(at(array, i, r.dims), op, constant);
    });
    return out;
}

void C_IVEC_AS_OP_CONST(IntArray& array, std::string_view op, std::int32_t constant, const Ranges8& ranges)
{
    const Range r = resolve(array, ranges.data());
    forEach<std::int32_t>(r, [&](const long* i) {
        auto& v = at(array, i, r.dims);
        v = apply(v, op, constant);
    });
}

double C_SUM_RVEC(const RealArray& array)
{
    double sum = 0.0;
    for (double v : array.raw()) sum += v;
    return sum;
}

}   // namespace optlib
