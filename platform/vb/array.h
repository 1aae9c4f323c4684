// Arrays with explicit lower and upper bounds in 1 to 4 dimensions, an
// undimensioned state, ReDim and ReDim Preserve; an index outside the
// bounds raises error 9.
#pragma once

#include "platform/vb/vb.h"

#include <array>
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

    // ReDim: new bounds, every element reset to T{}.
    void ReDim(std::vector<Bounds> b) {
        if (b.empty() || b.size() > 4) raise(ErrSubscript);
        long total = 1;
        for (const auto& d : b) {
            if (d.upper < d.lower - 1) raise(ErrSubscript);
            total *= (d.count() > 0 ? d.count() : 0);
        }
        m_bounds = std::move(b);
        m_data.assign(static_cast<std::size_t>(total), T{});
    }
    void ReDim(long lower, long upper) { ReDim({Bounds{lower, upper}}); }
    // ReDim Preserve: only the last dimension's upper bound may change, as in VB.
    void ReDimPreserve(long newUpper) {
        if (!dimensioned()) { ReDim(0, newUpper); return; }
        if (m_bounds.size() == 1) {
            Bounds nb{m_bounds[0].lower, newUpper};
            if (nb.upper < nb.lower - 1) raise(ErrSubscript);
            m_data.resize(static_cast<std::size_t>(nb.count() > 0 ? nb.count() : 0));
            m_bounds[0] = nb;
            return;
        }
        std::vector<Bounds> nb = m_bounds;
        nb.back().upper = newUpper;
        if (nb.back().upper < nb.back().lower - 1) raise(ErrSubscript);
        // Last dimension varies slowest in our layout, so a prefix copy keeps the data.
        long inner = 1;
        for (std::size_t i = 0; i + 1 < nb.size(); ++i) inner *= nb[i].count();
        m_data.resize(static_cast<std::size_t>(inner * (nb.back().count() > 0 ? nb.back().count() : 0)));
        m_bounds = nb;
    }
    void Erase() { m_bounds.clear(); m_data.clear(); }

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
    const Bounds& bounds(int dim) const {
        if (dim < 1 || dim > dimensions()) raise(ErrSubscript);
        return m_bounds[static_cast<std::size_t>(dim - 1)];
    }
    std::size_t offset(std::initializer_list<long> idx) const {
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

}  // namespace vb
