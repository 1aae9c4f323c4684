// Range walking shared by the integer and real vector modules: ranges given
// as (first, last) pairs per dimension, a last of -1 meaning the upper bound,
// row order (first dimension outermost, last fastest), cyclic assignment
// between two ranges and zero-based result arrays.
#pragma once

#include "platform/vb/array.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vecrange {

using R8 = std::array<std::int32_t, 8>;
using R16 = std::array<std::int32_t, 16>;

// A resolved range over d dimensions (1..4).
struct Range {
    int dims = 0;
    std::array<long, 4> first{}, last{};
    bool empty() const
    {
        for (int i = 0; i < dims; ++i)
            if (last[i] < first[i]) return true;
        return dims == 0;
    }
    long count(int i) const { return last[i] < first[i] ? 0 : last[i] - first[i] + 1; }
};

// Builds a range from the pairs starting at pairs[offset]; upper bounds for the
// -1 defaults come from upper[0..dims-1].
inline Range makeRange(const std::int32_t* pairs, int dims, const std::array<long, 4>& upper)
{
    Range r;
    r.dims = dims;
    for (int i = 0; i < dims; ++i) {
        r.first[i] = pairs[2 * i];
        r.last[i] = pairs[2 * i + 1] == -1 ? upper[i] : pairs[2 * i + 1];
    }
    return r;
}

// The array's own upper bounds.
template <class T>
std::array<long, 4> upperBounds(const vb::Array<T>& a)
{
    std::array<long, 4> u{};
    for (int i = 1; i <= a.dimensions() && i <= 4; ++i) u[static_cast<std::size_t>(i - 1)] = a.UBound(i);
    return u;
}

// A cursor over a range in row order.
struct Cursor {
    const Range* range;
    std::array<long, 4> at{};
    explicit Cursor(const Range& r) : range(&r) { reset(); }
    void reset() { at = range->first; }
    // Advances; false when the whole range has been passed (the cursor is then
    // back at the first element, which makes a source range cyclic).
    bool next()
    {
        for (int i = range->dims - 1; i >= 0; --i) {
            if (++at[static_cast<std::size_t>(i)] <= range->last[static_cast<std::size_t>(i)]) return true;
            at[static_cast<std::size_t>(i)] = range->first[static_cast<std::size_t>(i)];
        }
        return false;
    }
};

// Element access by a cursor's indices; error 9 outside the bounds (or when
// the number of indices does not match the array's dimensions).
template <class T>
T& element(vb::Array<T>& a, int dims, const std::array<long, 4>& i)
{
    switch (dims) {
    case 1:
        return a(i[0]);
    case 2:
        return a(i[0], i[1]);
    case 3:
        return a(i[0], i[1], i[2]);
    case 4:
        return a(i[0], i[1], i[2], i[3]);
    default:
        vb::raise(vb::ErrSubscript);
    }
}
template <class T>
const T& element(const vb::Array<T>& a, int dims, const std::array<long, 4>& i)
{
    return element(const_cast<vb::Array<T>&>(a), dims, i);
}

// Calls f(cursor) for every element of a non-empty range in row order.
template <class F>
void forEach(const Range& r, F f)
{
    if (r.empty()) return;
    Cursor c(r);
    do f(c.at);
    while (c.next());
}

// A zero-based array with the range's shape.
template <class T>
vb::Array<T> resultFor(const Range& r)
{
    vb::Array<T> out;
    std::vector<vb::Bounds> b;
    for (int i = 0; i < r.dims; ++i) b.push_back({0, r.count(i) - 1});
    out.ReDim(b);
    return out;
}

// The result position of a range element (its offset from the range's first).
inline std::array<long, 4> relative(const Range& r, const std::array<long, 4>& at)
{
    std::array<long, 4> j{};
    for (int i = 0; i < r.dims; ++i)
        j[static_cast<std::size_t>(i)] = at[static_cast<std::size_t>(i)] - r.first[static_cast<std::size_t>(i)];
    return j;
}

// Assignment between two ranges: the destination walked in row order, the
// source advancing alongside and starting again when it is exhausted.
template <class D, class S, class Convert>
void assignRanges(vb::Array<D>& dest, const Range& dr, const vb::Array<S>& src, const Range& sr, Convert convert)
{
    if (dr.empty()) return;
    Cursor s(sr);
    forEach(dr, [&](const std::array<long, 4>& at) {
        D value = convert(element(src, sr.dims, s.at));
        element(dest, dr.dims, at) = value;
        if (!sr.empty()) s.next();
    });
}

// Minimum or maximum: the first element is the candidate, replaced only by a
// strictly smaller (larger) one; returns the candidate and its position from 0.
template <class T>
T extreme(const vb::Array<T>& a, const Range& r, bool largest, std::int32_t& position)
{
    position = 0;
    T best = element(a, r.dims, r.first);
    std::int32_t pos = 0;
    forEach(r, [&](const std::array<long, 4>& at) {
        const T& v = element(a, r.dims, at);
        if (largest ? best < v : v < best) {
            best = v;
            position = pos;
        }
        ++pos;
    });
    return best;
}

}   // namespace vecrange
