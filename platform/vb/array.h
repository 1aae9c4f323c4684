// Arrays with explicit lower and upper bounds in 1 to 4 dimensions, an
// undimensioned state, ReDim and ReDim Preserve; an index outside the
// bounds raises error 9.
#pragma once

#include "platform/vb/vb.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vb {

struct Bounds {
    long lower = 0;
    long upper = -1;
    long count() const { return upper - lower + 1; }
};

template <class T>
class Array {
public:
    Array() = default;
    explicit Array(long upper) { ReDim({Bounds{0, upper}}); }
    Array(long lower, long upper) { ReDim({Bounds{lower, upper}}); }

    bool dimensioned() const { return !m_bounds.empty(); }
    int dimensions() const { return static_cast<int>(m_bounds.size()); }
    long LBound(int dim = 1) const { return bounds(dim).lower; }
    long UBound(int dim = 1) const { return bounds(dim).upper; }

    // ReDim: new bounds, every element reset to T{}.  An upper bound one below
    // the lower bound gives an empty dimension.
    void ReDim(std::vector<Bounds> b)
    {
        const std::size_t total = elementCount(b);
        m_bounds = std::move(b);
        m_data.assign(total, T{});
    }
    void ReDim(long lower, long upper) { ReDim({Bounds{lower, upper}}); }
    // ReDim Preserve: only the last dimension's upper bound may change, as in VB.
    void ReDimPreserve(long newUpper)
    {
        if (!dimensioned()) {
            ReDim(0, newUpper);
            return;
        }
        std::vector<Bounds> nb = m_bounds;
        nb.back().upper = newUpper;
        // The last dimension varies slowest in our layout, so resizing keeps
        // every element whose index is still inside the bounds.
        const std::size_t total = elementCount(nb);
        m_data.resize(total);
        m_bounds = std::move(nb);
    }
    // ReDim Preserve with every bound spelled out: the number of dimensions and
    // every bound but the last upper bound must stay as they are (error 9).
    void ReDimPreserve(const std::vector<Bounds>& b)
    {
        if (!dimensioned()) {
            ReDim(b);
            return;
        }
        if (b.size() != m_bounds.size()) raise(ErrSubscript);
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (b[i].lower != m_bounds[i].lower) raise(ErrSubscript);
            if (i + 1 < b.size() && b[i].upper != m_bounds[i].upper) raise(ErrSubscript);
        }
        ReDimPreserve(b.back().upper);
    }
    void Erase()
    {
        m_bounds.clear();
        m_data.clear();
    }

    T& operator()(long i) { return m_data[offset({i})]; }
    const T& operator()(long i) const { return m_data[offset({i})]; }
    T& operator()(long i, long j) { return m_data[offset({i, j})]; }
    const T& operator()(long i, long j) const { return m_data[offset({i, j})]; }
    T& operator()(long i, long j, long k) { return m_data[offset({i, j, k})]; }
    const T& operator()(long i, long j, long k) const { return m_data[offset({i, j, k})]; }
    T& operator()(long i, long j, long k, long l) { return m_data[offset({i, j, k, l})]; }
    const T& operator()(long i, long j, long k, long l) const { return m_data[offset({i, j, k, l})]; }

    std::size_t size() const { return m_data.size(); }
    std::vector<T>& raw() { return m_data; }
    const std::vector<T>& raw() const { return m_data; }

private:
    // Checks 1 to 4 dimensions with sane bounds; error 7 when the element
    // count does not fit in memory.
    static std::size_t elementCount(const std::vector<Bounds>& b)
    {
        if (b.empty() || b.size() > 4) raise(ErrSubscript);
        std::size_t total = 1;
        constexpr std::size_t limit = std::size_t{1} << 40;
        for (const auto& d : b) {
            if (d.upper < d.lower - 1) raise(ErrSubscript);
            const std::size_t n = static_cast<std::size_t>(d.upper - d.lower + 1);
            if (n != 0 && total > limit / n) raise(ErrOutOfMemory);
            total *= n;
        }
        if (total > limit / sizeof(T)) raise(ErrOutOfMemory);
        return total;
    }
    const Bounds& bounds(int dim) const
    {
        if (dim < 1 || dim > dimensions()) raise(ErrSubscript);
        return m_bounds[static_cast<std::size_t>(dim - 1)];
    }
    std::size_t offset(std::initializer_list<long> idx) const
    {
        if (idx.size() != m_bounds.size()) raise(ErrSubscript);
        std::size_t off = 0, stride = 1;
        std::size_t d = 0;
        for (long i : idx) {
            const Bounds& b = m_bounds[d++];
            if (i < b.lower || i > b.upper) raise(ErrSubscript);
            off += static_cast<std::size_t>(i - b.lower) * stride;
            stride *= static_cast<std::size_t>(b.count());
        }
        return off;
    }

    std::vector<Bounds> m_bounds;
    std::vector<T> m_data;
};

}   // namespace vb
