// Cutting plans by column generation, rounding, a short dive and greedy
// plans.  See cutting_plan.h for the rules; every loop here has a fixed cap.
#include "platform/optlib/cutting_plan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace optlib::cutting {

namespace {

constexpr double kEps = 1e-9;
constexpr double kArtificialCost = 1e4;     // one uncovered piece; far above any bar
constexpr int kMaxColumnRounds = 400;       // pricing rounds per linear solve
constexpr long kQuickPricingNodes = 2000;   // knapsack nodes of the cheap pricing
// Work (knapsack nodes and pivots) allowed to the linear programme and to the
// dives; a search that reaches its limit keeps the best plan it has.
constexpr long kRootWork = 2500000;
constexpr long kDiveWork = 1500000;
constexpr int kMaxDiveSteps = 600;   // fixing steps of one dive
constexpr int kSearchDives = 40;     // further dives when the first misses the bound
constexpr std::int64_t kMaxGreedyPieces = 200000;
// Size of the knapsack table: cells of room, and cells times item parts.
constexpr std::int64_t kMaxTableCells = 20000;
constexpr std::int64_t kMaxTableWork = 3000000;
constexpr long kTableAfterNodes = 3000;
constexpr std::int64_t kCoarseCells = 600;   // room of the quick pricing's table
constexpr double kSmoothing = 0.5;           // weight of the best bound's duals in pricing

// ---- patterns as count vectors ------------------------------------------------

struct Column {
    int stock = 0;
    std::vector<std::pair<int, int>> a;   // (size, copies), size ascending
    double cost = 0;
};

struct Context {
    const Problem& problem;
    int n = 0;                  // piece sizes
    int k = 0;                  // stock lengths
    std::vector<double> cost;   // per bar of each stock
    mutable long work = 0;      // knapsack nodes and simplex pivots so far
    long workLimit = std::numeric_limits<long>::max();
    bool tired() const { return work > workLimit; }
    explicit Context(const Problem& p)
        : problem(p), n(static_cast<int>(p.pieces.size())), k(static_cast<int>(p.stocks.size()))
    {
        std::int64_t longest = 1;
        for (const auto& s : p.stocks) longest = std::max(longest, s.length);
        for (const auto& s : p.stocks) cost.push_back(static_cast<double>(s.length) / static_cast<double>(longest));
    }
    std::int64_t weight(int size, int stock) const
    {
        return problem.pieces[static_cast<std::size_t>(size)].length +
               problem.stocks[static_cast<std::size_t>(stock)].kerf;
    }
    std::int64_t capacity(int stock) const
    {
        const auto& s = problem.stocks[static_cast<std::size_t>(stock)];
        return s.length + s.kerf;
    }
    bool usable(int stock) const
    {
        const auto& s = problem.stocks[static_cast<std::size_t>(stock)];
        return s.length > 0 && s.quantity > 0;
    }
};

// ---- bounded knapsack by depth-first branch and bound ----------------------------

struct Knapsack {
    struct Item {
        int size;
        double value;
        std::int64_t weight;
        std::int64_t bound;
    };
    std::vector<Item> items;
    std::vector<std::int64_t> take, bestTake;
    double best = 0;
    long nodes = 0;
    long nodeCap = 0;
    long work = 0;         // nodes, or table cells / 16
    bool coarse = false;   // the last table was built on a coarser unit

    double fractionalBound(std::size_t t, std::int64_t room) const
    {
        double v = 0;
        for (; t < items.size() && room > 0; ++t) {
            const auto& it = items[t];
            const std::int64_t c = std::min(it.bound, room / it.weight);
            v += static_cast<double>(c) * it.value;
            room -= c * it.weight;
            if (c < it.bound && room > 0) {
                v += it.value * static_cast<double>(room) / static_cast<double>(it.weight);
                break;
            }
        }
        return v;
    }

    void search(std::size_t t, std::int64_t room, double value)
    {
        if (++nodes > nodeCap) return;
        if (value > best + kEps) {
            best = value;
            bestTake = take;
        }
        if (t == items.size() || room <= 0) return;
        const double ratio = items[t].value / static_cast<double>(items[t].weight);
        if (value + ratio * static_cast<double>(room) <= best + kEps) return;
        if (value + fractionalBound(t, room) <= best + kEps) return;
        const auto& it = items[t];
        const std::int64_t most = std::min(it.bound, room / it.weight);
        for (std::int64_t c = most; c >= 0 && nodes <= nodeCap; --c) {
            take[t] = c;
            search(t + 1, room - c * it.weight, value + static_cast<double>(c) * it.value);
        }
        take[t] = 0;
    }

    // True when the last solve proved its value the best there is.
    bool exact = false;
    // An upper bound of every pattern's value (the best value when exact).
    double upper = 0;

    // Dynamic programme over the room in the weights' common unit, exact
    // when the room in that unit is small enough (the classic instances, and
    // jobs whose lengths are whole sixteenths); false when it is too large.
    // With coarse cells above 0 and more cells than that, the table is
    // built on a coarser unit with every weight rounded up: its pattern
    // fits, but it need not be the best (coarse is then set).
    bool solveByTable(std::int64_t capacity, std::int64_t coarseCells = 0)
    {
        std::int64_t g = capacity;
        for (const auto& it : items) g = std::gcd(g, it.weight);
        if (g <= 0) return false;
        coarse = coarseCells > 0 && capacity / g > coarseCells;
        if (coarse) g = (capacity + coarseCells - 1) / coarseCells;
        const std::int64_t cells = capacity / g;
        struct Part {
            std::size_t item;
            std::int64_t copies;
            std::size_t weight;
            double value;
        };
        std::vector<Part> parts;
        for (std::size_t t = 0; t < items.size(); ++t) {
            std::int64_t bound = std::min(items[t].bound, capacity / items[t].weight);
            for (std::int64_t k = 1; bound > 0; k *= 2) {
                const std::int64_t copies = std::min(k, bound);
                parts.push_back({t, copies, static_cast<std::size_t>(copies * ((items[t].weight + g - 1) / g)),
                                 static_cast<double>(copies) * items[t].value});
                bound -= copies;
            }
        }
        if (cells > kMaxTableCells || static_cast<std::int64_t>(parts.size()) * cells > kMaxTableWork) return false;
        const auto width = static_cast<std::size_t>(cells) + 1;
        std::vector<double> table(width, 0.0);
        std::vector<char> chose(parts.size() * width, 0);
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const std::size_t w = parts[p].weight;
            const double v = parts[p].value;
            char* row = &chose[p * width];
            for (std::size_t c = width; c-- > w;) {
                const double with = table[c - w] + v;
                if (with > table[c] + kEps) {
                    table[c] = with;
                    row[c] = 1;
                }
            }
        }
        nodes = 0;
        work = static_cast<long>(parts.size()) * static_cast<long>(width) / 16 + 1;
        take.assign(items.size(), 0);
        std::size_t c = width - 1;
        for (std::size_t p = parts.size(); p-- > 0;)
            if (chose[p * width + c]) {
                take[parts[p].item] += parts[p].copies;
                c -= parts[p].weight;
            }
        bestTake = take;
        best = table[width - 1];
        return true;
    }

    // The best count vector for the values; empty when nothing has a value.
    // Branch and bound first (quick when a few pieces fill a bar); the table
    // when that does not prove its best within a few thousand nodes; branch
    // and bound up to the node cap when the table is too large.
    // Quick: a coarse table alone (a good pattern, cheaply) when the exact
    // one would be larger.
    std::vector<std::pair<int, int>> solve(std::int64_t capacity, long cap, bool quick = false)
    {
        std::sort(items.begin(), items.end(), [](const Item& x, const Item& y) {
            const double rx = x.value / static_cast<double>(x.weight), ry = y.value / static_cast<double>(y.weight);
            if (rx != ry) return rx > ry;
            if (x.weight != y.weight) return x.weight > y.weight;
            return x.size < y.size;
        });
        if (quick && solveByTable(capacity, kCoarseCells)) {
            exact = !coarse;
            upper = exact ? best : std::max(best, fractionalBound(0, capacity));
            return taken();
        }
        branchAndBound(capacity, std::min(cap, kTableAfterNodes));
        long spent = work;
        if (!exact && solveByTable(capacity)) {
            exact = true;
            upper = best;
            work += spent;
        } else if (!exact && cap > kTableAfterNodes) {
            branchAndBound(capacity, cap);
            work += spent;
        }
        return taken();
    }

    std::vector<std::pair<int, int>> taken() const
    {
        std::vector<std::pair<int, int>> a;
        for (std::size_t t = 0; t < items.size(); ++t)
            if (bestTake[t] > 0) a.emplace_back(items[t].size, static_cast<int>(bestTake[t]));
        std::sort(a.begin(), a.end());
        return a;
    }

    void branchAndBound(std::int64_t capacity, long cap)
    {
        take.assign(items.size(), 0);
        bestTake = take;
        best = 0;
        nodes = 0;
        nodeCap = cap;
        search(0, capacity, 0.0);
        work = nodes * (1 + static_cast<long>(items.size()) / 8);
        exact = nodes <= nodeCap;
        upper = exact ? best : std::max(best, fractionalBound(0, capacity));
    }
};

// ---- the pattern linear programme ---------------------------------------------------
// Rows: one per piece size (pieces cut >= pieces needed), one per stock length
// (bars used <= bars available).  Columns: patterns, a surplus per size, a
// slack per stock and a costly artificial per size, which starts the basis
// and stays above 0 only when the stock cannot cover the pieces.

class PatternLp {
public:
    PatternLp(const Context& ctx, long pricingNodes) : c_(ctx), pricingNodes_(pricingNodes) {}

    std::vector<Column> pool;

    // Solves with the demand and stock left; false when the programme has no
    // solution with that stock.  Only sizes still wanted and stock lengths
    // still there take rows, so the programmes of a dive shrink as it goes.
    bool solve(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& stock)
    {
        demand_ = demand;
        stock_ = stock;
        std::vector<int> rowOfSize(static_cast<std::size_t>(c_.n), -1), rowOfStock(static_cast<std::size_t>(c_.k), -1);
        std::vector<int> rows;
        b_.clear();
        for (int i = 0; i < c_.n; ++i)
            if (demand[static_cast<std::size_t>(i)] > 0) {
                rowOfSize[static_cast<std::size_t>(i)] = static_cast<int>(b_.size());
                b_.push_back(static_cast<double>(demand[static_cast<std::size_t>(i)]));
            }
        ns_ = static_cast<int>(b_.size());
        for (int s = 0; s < c_.k; ++s)
            if (stock[static_cast<std::size_t>(s)] > 0 && c_.usable(s)) {
                rowOfStock[static_cast<std::size_t>(s)] = static_cast<int>(b_.size());
                b_.push_back(static_cast<double>(stock[static_cast<std::size_t>(s)]));
            }
        m_ = static_cast<int>(b_.size());
        const bool sameRows = rowOfSize == rowOfSize_ && rowOfStock == rowOfStock_;
        rowOfSize_ = std::move(rowOfSize);
        rowOfStock_ = std::move(rowOfStock);
        if (ns_ == 0) {
            head_.clear();
            xB_.clear();
            return true;
        }
        if (!sameRows || head_.size() != static_cast<std::size_t>(m_) || !refactor() || !primalFeasible()) resetBasis();
        // Cheap pricing first (a small search of the knapsack); when it finds
        // nothing, the full search proves the programme optimal or goes on.
        bound_ = 0;
        center_.clear();
        for (int round = 0; round < kMaxColumnRounds && !c_.tired(); ++round) {
            simplex();
            if (!price(kQuickPricingNodes) && (exact_ || !price(pricingNodes_))) {
                if (feasible()) bound_ = std::max(bound_, value());
                break;
            }
            if (wholeBars() && feasible() && std::ceil(bound_ - 1e-6) >= std::ceil(value() - 1e-6)) break;
        }
        return feasible();
    }

    // A lower bound of the programme last solved (its value when the column
    // generation ran to its end; with one bar cost for every stock, a bound
    // with the same whole ceiling as the value).
    double bound() const { return bound_; }

    void seed(const Plan& plan)
    {
        for (const auto& p : plan.patterns) {
            Column col;
            col.stock = p.stock;
            col.cost = c_.cost[static_cast<std::size_t>(p.stock)];
            col.a = p.pieces;
            std::sort(col.a.begin(), col.a.end());
            if (keys_.insert(key(col)).second) pool.push_back(std::move(col));
        }
    }

    double value() const
    {
        double v = 0;
        for (int r = 0; r < m_; ++r)
            v += columnCost(head_[static_cast<std::size_t>(r)]) * xB_[static_cast<std::size_t>(r)];
        return v;
    }

    bool feasible() const
    {
        for (int r = 0; r < m_; ++r) {
            const int id = head_[static_cast<std::size_t>(r)];
            if (isArtificial(id) && xB_[static_cast<std::size_t>(r)] > 1e-7) return false;
        }
        return true;
    }

    // Pattern columns in the basis with their values, largest first.
    std::vector<std::pair<double, int>> basicPatterns() const
    {
        std::vector<std::pair<double, int>> out;
        for (int r = 0; r < m_; ++r) {
            const int id = head_[static_cast<std::size_t>(r)];
            if (id >= 0 && xB_[static_cast<std::size_t>(r)] > 1e-9)
                out.emplace_back(xB_[static_cast<std::size_t>(r)], id);
        }
        std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) {
            if (x.first != y.first) return x.first > y.first;
            return x.second < y.second;
        });
        return out;
    }

private:
    const Context& c_;
    int m_ = 0, ns_ = 0;
    long pricingNodes_;
    std::vector<std::int64_t> demand_, stock_;
    std::vector<int> rowOfSize_, rowOfStock_;
    std::vector<double> b_, binv_, xB_;
    std::vector<int> head_;
    std::set<std::vector<int>> keys_;
    double bound_ = 0;
    std::vector<double> center_;   // the duals of the best bound of this solve
    bool exact_ = false;           // the last pricing solved every knapsack exactly

    // Every stock row costs one bar: then only the ceiling of the value counts.
    bool wholeBars() const
    {
        for (int s = 0; s < c_.k; ++s)
            if (rowOfStock_[static_cast<std::size_t>(s)] >= 0 && c_.cost[static_cast<std::size_t>(s)] != 1.0)
                return false;
        return true;
    }

    // Column ids: >= 0 patterns; -1 - r the surplus (size rows) or slack
    // (stock rows) of row r; -1 - m - r the artificial of size row r.
    bool isArtificial(int id) const { return id < -m_; }

    double columnCost(int id) const
    {
        if (id >= 0) return pool[static_cast<std::size_t>(id)].cost;
        return isArtificial(id) ? kArtificialCost : 0.0;
    }

    // A pattern can enter when its stock length still has a row.
    bool active(int id) const
    {
        return id < 0 || rowOfStock_[static_cast<std::size_t>(pool[static_cast<std::size_t>(id)].stock)] >= 0;
    }

    // The column as (row, coefficient) pairs.
    void column(int id, std::vector<std::pair<int, double>>& out) const
    {
        out.clear();
        if (id >= 0) {
            const Column& col = pool[static_cast<std::size_t>(id)];
            for (const auto& [size, copies] : col.a) {
                const int r = rowOfSize_[static_cast<std::size_t>(size)];
                if (r >= 0) out.emplace_back(r, static_cast<double>(copies));
            }
            const int r = rowOfStock_[static_cast<std::size_t>(col.stock)];
            if (r >= 0) out.emplace_back(r, 1.0);
            return;
        }
        if (isArtificial(id)) {
            out.emplace_back(-1 - m_ - id, 1.0);
            return;
        }
        const int r = -1 - id;
        out.emplace_back(r, r < ns_ ? -1.0 : 1.0);
    }

    double& bi(int r, int c)
    {
        return binv_[static_cast<std::size_t>(r) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(c)];
    }
    double bi(int r, int c) const
    {
        return binv_[static_cast<std::size_t>(r) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(c)];
    }

    void resetBasis()
    {
        head_.assign(static_cast<std::size_t>(m_), 0);
        for (int r = 0; r < m_; ++r) head_[static_cast<std::size_t>(r)] = r < ns_ ? -1 - m_ - r : -1 - r;
        binv_.assign(static_cast<std::size_t>(m_) * static_cast<std::size_t>(m_), 0.0);
        for (int r = 0; r < m_; ++r) bi(r, r) = 1.0;
        computeX();
    }

    void computeX()
    {
        xB_.assign(static_cast<std::size_t>(m_), 0.0);
        for (int r = 0; r < m_; ++r) {
            double v = 0;
            for (int c = 0; c < m_; ++c) v += bi(r, c) * b_[static_cast<std::size_t>(c)];
            xB_[static_cast<std::size_t>(r)] = v;
        }
    }

    bool primalFeasible() const
    {
        for (double v : xB_)
            if (v < -1e-7) return false;
        return true;
    }

    // Inverts the basis afresh (Gauss-Jordan, partial pivoting).
    bool refactor()
    {
        const auto M = static_cast<std::size_t>(m_);
        std::vector<double> a(M * M, 0.0);
        std::vector<std::pair<int, double>> col;
        for (int r = 0; r < m_; ++r) {
            const int id = head_[static_cast<std::size_t>(r)];
            if (id >= static_cast<int>(pool.size()) || id < -2 * m_ || (id >= 0 && !active(id))) return false;
            column(id, col);
            for (const auto& [row, v] : col) a[static_cast<std::size_t>(row) * M + static_cast<std::size_t>(r)] = v;
        }
        binv_.assign(M * M, 0.0);
        for (int r = 0; r < m_; ++r) bi(r, r) = 1.0;
        for (std::size_t p = 0; p < M; ++p) {
            std::size_t best = p;
            for (std::size_t r = p + 1; r < M; ++r)
                if (std::fabs(a[r * M + p]) > std::fabs(a[best * M + p])) best = r;
            if (std::fabs(a[best * M + p]) < 1e-12) return false;
            if (best != p) {
                for (std::size_t c = 0; c < M; ++c) {
                    std::swap(a[best * M + c], a[p * M + c]);
                    std::swap(binv_[best * M + c], binv_[p * M + c]);
                }
            }
            const double d = a[p * M + p];
            for (std::size_t c = 0; c < M; ++c) {
                a[p * M + c] /= d;
                binv_[p * M + c] /= d;
            }
            for (std::size_t r = 0; r < M; ++r) {
                if (r == p) continue;
                const double f = a[r * M + p];
                if (f == 0.0) continue;
                for (std::size_t c = 0; c < M; ++c) {
                    a[r * M + c] -= f * a[p * M + c];
                    binv_[r * M + c] -= f * binv_[p * M + c];
                }
            }
        }
        computeX();
        return true;
    }

    std::vector<double> duals() const
    {
        std::vector<double> pi(static_cast<std::size_t>(m_), 0.0);
        for (int r = 0; r < m_; ++r) {
            const double cb = columnCost(head_[static_cast<std::size_t>(r)]);
            if (cb == 0.0) continue;
            for (int c = 0; c < m_; ++c) pi[static_cast<std::size_t>(c)] += cb * bi(r, c);
        }
        return pi;
    }

    double reducedCost(int id, const std::vector<double>& pi, std::vector<std::pair<int, double>>& col) const
    {
        column(id, col);
        double d = columnCost(id);
        for (const auto& [row, v] : col) d -= pi[static_cast<std::size_t>(row)] * v;
        return d;
    }

    // Primal simplex over the columns at hand: Dantzig's rule, and Bland's
    // rule (lowest id) after a run of degenerate pivots, so it cannot cycle.
    void simplex()
    {
        const int cap = 50 * m_ + 2000;
        std::vector<std::pair<int, double>> col;
        std::vector<double> u(static_cast<std::size_t>(m_));
        std::vector<char> inPool;
        std::vector<char> inSpecial;
        int degenerate = 0;
        for (int it = 0; it < cap; ++it) {
            if (it > 0 && it % 128 == 0) {
                c_.work += 1 + static_cast<long>(m_) * m_ * m_ / 50;
                if (!refactor()) resetBasis();
            }
            const std::vector<double> pi = duals();
            inPool.assign(pool.size(), 0);
            inSpecial.assign(static_cast<std::size_t>(2 * m_), 0);
            for (int id : head_) {
                if (id >= 0)
                    inPool[static_cast<std::size_t>(id)] = 1;
                else
                    inSpecial[static_cast<std::size_t>(-1 - id)] = 1;
            }
            const bool bland = degenerate > m_;
            int enter = std::numeric_limits<int>::min();
            double bestD = -1e-9;
            auto consider = [&](int id) {
                if (enter != std::numeric_limits<int>::min() && bland) return;
                const double d = reducedCost(id, pi, col);
                if (d < bestD) {
                    bestD = bland ? -1e-9 : d;
                    enter = id;
                }
            };
            for (int r = 0; r < m_ && !(bland && enter != std::numeric_limits<int>::min()); ++r)
                if (!inSpecial[static_cast<std::size_t>(r)]) consider(-1 - r);
            for (int id = 0; id < static_cast<int>(pool.size()); ++id)
                if (!inPool[static_cast<std::size_t>(id)] && active(id)) consider(id);
            if (enter == std::numeric_limits<int>::min()) return;
            column(enter, col);
            for (int r = 0; r < m_; ++r) {
                double v = 0;
                for (const auto& [row, a] : col) v += bi(r, row) * a;
                u[static_cast<std::size_t>(r)] = v;
            }
            int leave = -1;
            double ratio = std::numeric_limits<double>::infinity();
            for (int r = 0; r < m_; ++r) {
                if (u[static_cast<std::size_t>(r)] <= 1e-9) continue;
                const double t = std::max(0.0, xB_[static_cast<std::size_t>(r)]) / u[static_cast<std::size_t>(r)];
                if (t < ratio - 1e-12 ||
                    (t <= ratio + 1e-12 && leave >= 0 &&
                     head_[static_cast<std::size_t>(r)] < head_[static_cast<std::size_t>(leave)])) {
                    ratio = t;
                    leave = r;
                }
            }
            if (leave < 0) return;   // unbounded cannot happen with costs >= 0
            degenerate = ratio < 1e-9 ? degenerate + 1 : 0;
            c_.work += 1 + (3L * m_ * m_ + 4L * static_cast<long>(pool.size())) / 100;
            const double piv = u[static_cast<std::size_t>(leave)];
            for (int c = 0; c < m_; ++c) bi(leave, c) /= piv;
            xB_[static_cast<std::size_t>(leave)] /= piv;
            for (int r = 0; r < m_; ++r) {
                if (r == leave) continue;
                const double f = u[static_cast<std::size_t>(r)];
                if (f == 0.0) continue;
                for (int c = 0; c < m_; ++c) bi(r, c) -= f * bi(leave, c);
                xB_[static_cast<std::size_t>(r)] -= f * xB_[static_cast<std::size_t>(leave)];
            }
            head_[static_cast<std::size_t>(leave)] = enter;
        }
    }

    static std::vector<int> key(const Column& col)
    {
        std::vector<int> k{col.stock};
        for (const auto& [s, c] : col.a) {
            k.push_back(s);
            k.push_back(c);
        }
        return k;
    }

    bool greedyColumns(int s, std::vector<Knapsack::Item> items, std::int64_t cap, double threshold)
    {
        std::sort(items.begin(), items.end(), [](const Knapsack::Item& x, const Knapsack::Item& y) {
            const double rx = x.value / static_cast<double>(x.weight), ry = y.value / static_cast<double>(y.weight);
            if (rx != ry) return rx > ry;
            return x.size < y.size;
        });
        bool added = false;
        int found = 0;
        const std::size_t starts = std::min<std::size_t>(items.size(), 24);
        for (std::size_t first = 0; first < starts && found < 8; ++first) {
            std::int64_t room = cap;
            double value = 0;
            Column col;
            col.stock = s;
            col.cost = c_.cost[static_cast<std::size_t>(s)];
            auto put = [&](const Knapsack::Item& it) {
                const std::int64_t cp = std::min(it.bound, room / it.weight);
                if (cp <= 0) return;
                col.a.emplace_back(it.size, static_cast<int>(cp));
                room -= cp * it.weight;
                value += static_cast<double>(cp) * it.value;
            };
            put(items[first]);
            for (std::size_t t = 0; t < items.size(); ++t)
                if (t != first) put(items[t]);
            c_.work += static_cast<long>(items.size());
            if (value <= threshold + 1e-9 || col.a.empty()) continue;
            std::sort(col.a.begin(), col.a.end());
            if (!keys_.insert(key(col)).second) continue;
            pool.push_back(std::move(col));
            added = true;
            ++found;
        }
        return added;
    }

    // Adds the best pattern of every stock length whose reduced cost is
    // negative; false when there is none.
    // Prices at the duals smoothed towards those of the best bound so far
    // (fewer rounds where the duals swing); when that finds no column that
    // prices out at the programme's own duals, prices at those alone.
    bool price(long nodes)
    {
        const std::vector<double> pi = duals();
        if (center_.size() == pi.size() && priceAt(nodes, pi, true)) return true;
        return priceAt(nodes, pi, false);
    }

    // Adds the best pattern of every stock length whose reduced cost is
    // negative; false when there is none.
    bool priceAt(long nodes, const std::vector<double>& pi, bool smoothed)
    {
        std::vector<double> at = pi;
        if (smoothed)
            for (std::size_t r = 0; r < at.size(); ++r) at[r] = kSmoothing * center_[r] + (1 - kSmoothing) * pi[r];
        bool added = false;
        // Every pricing also yields a lower bound of the programme: the
        // duals scaled down until no pattern prices out (Farley's bound).
        std::vector<double> bestValue(static_cast<std::size_t>(c_.k), 0.0);
        exact_ = true;
        for (int s = 0; s < c_.k; ++s) {
            const int stockRow = rowOfStock_[static_cast<std::size_t>(s)];
            if (stockRow < 0) continue;
            const double threshold = c_.cost[static_cast<std::size_t>(s)] - pi[static_cast<std::size_t>(stockRow)];
            Knapsack ks;
            const std::int64_t cap = c_.capacity(s);
            std::vector<Knapsack::Item> own;
            for (int i = 0; i < c_.n; ++i) {
                const int r = rowOfSize_[static_cast<std::size_t>(i)];
                if (r < 0) continue;
                const std::int64_t w = c_.weight(i, s);
                if (w > cap) continue;
                const std::int64_t most = std::min<std::int64_t>(demand_[static_cast<std::size_t>(i)], cap / w);
                if (at[static_cast<std::size_t>(r)] > 1e-12)
                    ks.items.push_back({i, at[static_cast<std::size_t>(r)], w, most});
                if (pi[static_cast<std::size_t>(r)] > 1e-12)
                    own.push_back({i, pi[static_cast<std::size_t>(r)], w, most});
            }
            if (ks.items.empty()) continue;
            Column col;
            col.stock = s;
            col.cost = c_.cost[static_cast<std::size_t>(s)];
            // Greedy fills from different first sizes: cheap columns that
            // often price out too, so fewer rounds are needed.
            if (nodes <= kQuickPricingNodes && !own.empty()) added = greedyColumns(s, own, cap, threshold) || added;
            col.a = ks.solve(cap, nodes, nodes <= kQuickPricingNodes);
            c_.work += ks.work;
            bestValue[static_cast<std::size_t>(s)] = ks.upper;
            exact_ = exact_ && ks.exact;
            double value = 0;   // at the programme's duals
            for (const auto& [size, copies] : col.a)
                value +=
                    std::max(0.0, pi[static_cast<std::size_t>(rowOfSize_[static_cast<std::size_t>(size)])]) * copies;
            if (value <= threshold + 1e-9 || col.a.empty()) continue;
            if (!keys_.insert(key(col)).second) continue;
            pool.push_back(std::move(col));
            added = true;
        }
        if (feasible()) {
            double theta = 1, value = 0;
            for (int s = 0; s < c_.k; ++s) {
                const int r = rowOfStock_[static_cast<std::size_t>(s)];
                if (r < 0) continue;
                const double mu = std::min(0.0, at[static_cast<std::size_t>(r)]);
                const double most = bestValue[static_cast<std::size_t>(s)] + mu;
                const double cost = c_.cost[static_cast<std::size_t>(s)];
                if (most > cost) theta = std::min(theta, cost / most);
                value += mu * b_[static_cast<std::size_t>(r)];
            }
            for (int r = 0; r < ns_; ++r)
                value += std::max(0.0, at[static_cast<std::size_t>(r)]) * b_[static_cast<std::size_t>(r)];
            if (theta * value > bound_ || center_.size() != at.size()) center_ = at;
            bound_ = std::max(bound_, theta * value);
        }
        return added;
    }
};

// ---- plan assembly ---------------------------------------------------------------

struct Builder {
    const Context& c;
    std::vector<std::int64_t> demand, stock;
    std::map<std::vector<int>, std::int64_t> patterns;   // key: stock, then (size, copies)...

    explicit Builder(const Context& ctx) : c(ctx)
    {
        for (const auto& p : ctx.problem.pieces) demand.push_back(std::max<std::int64_t>(0, p.quantity));
        for (const auto& s : ctx.problem.stocks)
            stock.push_back(s.length > 0 ? std::max<std::int64_t>(0, s.quantity) : 0);
    }
    bool done() const
    {
        return std::all_of(demand.begin(), demand.end(), [](std::int64_t d) { return d == 0; });
    }
    // How often the column can be cut whole with the pieces and stock left.
    std::int64_t wholeCopies(const Column& col) const
    {
        std::int64_t t = stock[static_cast<std::size_t>(col.stock)];
        for (const auto& [s, cp] : col.a) t = std::min(t, demand[static_cast<std::size_t>(s)] / cp);
        return t;
    }
    // Cuts the column up to t times, each bar clipped to the pieces still
    // needed; returns the bars taken.
    std::int64_t take(const Column& col, std::int64_t t)
    {
        std::int64_t taken = 0;
        for (int guard = 0; t > 0 && guard < 1000; ++guard) {
            std::int64_t whole = std::min(t, stock[static_cast<std::size_t>(col.stock)]);
            std::vector<int> key{col.stock};
            for (const auto& [s, cp] : col.a) {
                const std::int64_t d = demand[static_cast<std::size_t>(s)];
                whole = std::min(whole, d / cp);
            }
            std::int64_t times = whole;
            if (times > 0) {
                for (const auto& [s, cp] : col.a) {
                    key.push_back(s);
                    key.push_back(cp);
                }
            } else {
                // One bar, clipped.
                if (stock[static_cast<std::size_t>(col.stock)] <= 0) break;
                times = 1;
                for (const auto& [s, cp] : col.a) {
                    const auto d = static_cast<int>(std::min<std::int64_t>(cp, demand[static_cast<std::size_t>(s)]));
                    if (d > 0) {
                        key.push_back(s);
                        key.push_back(d);
                    }
                }
                if (key.size() == 1) break;
            }
            for (std::size_t j = 1; j + 1 < key.size(); j += 2)
                demand[static_cast<std::size_t>(key[j])] -= times * key[j + 1];
            stock[static_cast<std::size_t>(col.stock)] -= times;
            patterns[key] += times;
            t -= times;
            taken += times;
        }
        return taken;
    }

    Plan finish() const
    {
        Plan plan;
        plan.feasible = done();
        for (const auto& [key, times] : patterns) {
            Pattern p;
            p.stock = key[0];
            for (std::size_t j = 1; j + 1 < key.size(); j += 2) p.pieces.emplace_back(key[j], key[j + 1]);
            std::sort(p.pieces.begin(), p.pieces.end(), [&](const auto& x, const auto& y) {
                const auto lx = c.problem.pieces[static_cast<std::size_t>(x.first)].length;
                const auto ly = c.problem.pieces[static_cast<std::size_t>(y.first)].length;
                return lx != ly ? lx > ly : x.first < y.first;
            });
            p.times = times;
            plan.bars += times;
            plan.cost += static_cast<double>(times) * c.cost[static_cast<std::size_t>(p.stock)];
            plan.patterns.push_back(std::move(p));
        }
        return plan;
    }
};

// Better plan: feasible first, then less stock, fewer bars, fewer patterns.
bool better(const Plan& a, const Plan& b)
{
    if (a.feasible != b.feasible) return a.feasible;
    if (std::fabs(a.cost - b.cost) > 1e-9) return a.cost < b.cost;
    if (a.bars != b.bars) return a.bars < b.bars;
    return a.patterns.size() < b.patterns.size();
}

// Pieces of one size fit some usable stock?
bool everyPieceFits(const Context& c)
{
    for (int i = 0; i < c.n; ++i) {
        if (c.problem.pieces[static_cast<std::size_t>(i)].quantity <= 0) continue;
        if (c.problem.pieces[static_cast<std::size_t>(i)].length <= 0) return false;
        bool ok = false;
        for (int s = 0; s < c.k && !ok; ++s)
            ok = c.usable(s) && c.problem.pieces[static_cast<std::size_t>(i)].length <=
                                    c.problem.stocks[static_cast<std::size_t>(s)].length;
        if (!ok) return false;
    }
    return true;
}

// Sizes in decreasing length.
std::vector<int> byLength(const Context& c)
{
    std::vector<int> order(static_cast<std::size_t>(c.n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return c.problem.pieces[static_cast<std::size_t>(x)].length >
               c.problem.pieces[static_cast<std::size_t>(y)].length;
    });
    return order;
}

// Best-fit decreasing on one stock length, piece by piece.
Plan bestFitDecreasing(const Context& c, int s)
{
    Builder b(c);
    const std::int64_t cap = c.capacity(s);
    std::vector<std::vector<int>> bars;                         // copies per size
    std::multiset<std::pair<std::int64_t, std::size_t>> room;   // (room left, bar)
    for (int i : byLength(c)) {
        const std::int64_t w = c.weight(i, s);
        for (std::int64_t q = 0; q < b.demand[static_cast<std::size_t>(i)]; ++q) {
            auto it = room.lower_bound({w, 0});
            std::size_t bar;
            std::int64_t left;
            if (it == room.end()) {
                if (w > cap || static_cast<std::int64_t>(bars.size()) >= b.stock[static_cast<std::size_t>(s)])
                    return Plan{};
                bar = bars.size();
                bars.emplace_back(static_cast<std::size_t>(c.n), 0);
                left = cap;
            } else {
                bar = it->second;
                left = it->first;
                room.erase(it);
            }
            bars[bar][static_cast<std::size_t>(i)] += 1;
            room.insert({left - w, bar});
        }
    }
    for (const auto& bar : bars) {
        Column col;
        col.stock = s;
        for (int i = 0; i < c.n; ++i)
            if (bar[static_cast<std::size_t>(i)] > 0) col.a.emplace_back(i, bar[static_cast<std::size_t>(i)]);
        b.take(col, 1);
    }
    return b.finish();
}

// Pattern by pattern: the fullest first-fit bar over the stock lengths left,
// cut as often as the pieces and the stock allow.
Plan patternGreedy(const Context& c, Builder b)
{
    const std::vector<int> order = byLength(c);
    std::vector<int> stocks(static_cast<std::size_t>(c.k));
    std::iota(stocks.begin(), stocks.end(), 0);
    std::stable_sort(stocks.begin(), stocks.end(), [&](int x, int y) {
        return c.problem.stocks[static_cast<std::size_t>(x)].priority <
               c.problem.stocks[static_cast<std::size_t>(y)].priority;
    });
    for (int step = 0; step < 100000 && !b.done(); ++step) {
        Column best;
        double bestFill = -1;
        for (int s : stocks) {
            if (b.stock[static_cast<std::size_t>(s)] <= 0) continue;
            std::int64_t room = c.capacity(s);
            Column col;
            col.stock = s;
            std::int64_t used = 0;
            for (int i : order) {
                const std::int64_t w = c.weight(i, s);
                if (b.demand[static_cast<std::size_t>(i)] <= 0 || w <= 0) continue;
                const std::int64_t cp = std::min(b.demand[static_cast<std::size_t>(i)], room / w);
                if (cp <= 0) continue;
                col.a.emplace_back(i, static_cast<int>(cp));
                room -= cp * w;
                used += cp * c.problem.pieces[static_cast<std::size_t>(i)].length;
            }
            if (col.a.empty()) continue;
            const double fill =
                static_cast<double>(used) / static_cast<double>(c.problem.stocks[static_cast<std::size_t>(s)].length);
            if (fill > bestFill + 1e-12) {
                bestFill = fill;
                best = col;
            }
        }
        if (bestFill < 0) break;
        std::sort(best.a.begin(), best.a.end());
        if (b.take(best, b.wholeCopies(best)) == 0) break;
    }
    return b.finish();
}

// Bar by bar: the fullest bar any stock length can hold from the pieces
// left (an exact subset-sum over lengths in their common unit, longer pieces
// preferred among equal fills), cut as often as the pieces allow.  Nothing
// when the lengths have no common unit small enough.
Plan fullestBars(const Context& c, Builder b, bool longestFirst)
{
    constexpr std::int64_t kMaxCells = 400000;
    std::vector<std::int64_t> unit(static_cast<std::size_t>(c.k), 0);
    for (int s = 0; s < c.k; ++s) {
        if (!c.usable(s)) continue;
        std::int64_t g = c.capacity(s);
        for (int i = 0; i < c.n; ++i)
            if (b.demand[static_cast<std::size_t>(i)] > 0) g = std::gcd(g, c.weight(i, s));
        if (g > 0 && c.capacity(s) / g <= kMaxCells) unit[static_cast<std::size_t>(s)] = g;
    }
    const std::vector<int> order = byLength(c);   // longest first
    using Word = std::uint64_t;
    for (int step = 0; step < 100000 && !b.done(); ++step) {
        Column best;
        double bestFill = -1;
        for (int s = 0; s < c.k; ++s) {
            const std::int64_t g = unit[static_cast<std::size_t>(s)];
            if (g == 0 || b.stock[static_cast<std::size_t>(s)] <= 0) continue;
            // The longest piece left goes in first; the rest of the bar is
            // filled as full as it gets.
            int head = -1;
            for (int i : order)
                if (longestFirst && b.demand[static_cast<std::size_t>(i)] > 0) {
                    head = i;
                    break;
                }
            if (head >= 0 && c.weight(head, s) > c.capacity(s)) continue;
            const std::int64_t room = c.capacity(s) - (head >= 0 ? c.weight(head, s) : 0);
            const auto cells = static_cast<std::size_t>(room / g) + 1;
            const std::size_t words = (cells + 63) / 64;
            struct Part {
                int size;
                std::int64_t copies;
                std::size_t weight;
            };
            std::vector<Part> parts;
            for (int i : order) {
                const std::int64_t w = c.weight(i, s);
                if (b.demand[static_cast<std::size_t>(i)] <= 0 || w <= 0) continue;
                std::int64_t bound = std::min(b.demand[static_cast<std::size_t>(i)] - (i == head ? 1 : 0), room / w);
                for (std::int64_t k = 1; bound > 0; k *= 2) {
                    const std::int64_t take = std::min(k, bound);
                    parts.push_back({i, take, static_cast<std::size_t>(take * w / g)});
                    bound -= take;
                }
            }
            std::vector<Word> reach(words * (parts.size() + 1), 0);
            reach[0] = 1;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                const Word* from = &reach[p * words];
                Word* to = &reach[(p + 1) * words];
                std::copy(from, from + words, to);
                const std::size_t sh = parts[p].weight, ws = sh / 64, bs = sh % 64;
                for (std::size_t w = words; w-- > ws;) {
                    Word v = from[w - ws] << bs;
                    if (bs != 0 && w - ws >= 1) v |= from[w - ws - 1] >> (64 - bs);
                    to[w] |= v;
                }
                if (cells % 64 != 0) to[words - 1] &= (Word(1) << (cells % 64)) - 1;
            }
            const Word* last = &reach[parts.size() * words];
            std::size_t sum = 0;
            for (std::size_t w = words; w-- > 0;)
                if (last[w] != 0) {
                    sum = w * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(last[w]));
                    break;
                }
            // Back from the shortest parts: a part is left out when the sum is
            // reachable without it, so the longer pieces stay in.
            std::map<int, int> copies;
            if (head >= 0) copies[head] = 1;
            if (copies.empty()) continue;
            for (std::size_t p = parts.size(); p-- > 0 && sum > 0;) {
                const Word* before = &reach[p * words];
                if ((before[sum / 64] >> (sum % 64)) & 1) continue;
                copies[parts[p].size] += static_cast<int>(parts[p].copies);
                sum -= parts[p].weight;
            }
            Column col;
            col.stock = s;
            std::int64_t used = 0;
            for (const auto& [size, n] : copies) {
                col.a.emplace_back(size, n);
                used += static_cast<std::int64_t>(n) * c.problem.pieces[static_cast<std::size_t>(size)].length;
            }
            const double fill =
                static_cast<double>(used) / static_cast<double>(c.problem.stocks[static_cast<std::size_t>(s)].length);
            if (fill > bestFill + 1e-12) {
                bestFill = fill;
                best = col;
            }
        }
        if (bestFill < 0) break;
        if (b.take(best, b.wholeCopies(best)) == 0) break;
    }
    if (!b.done()) return patternGreedy(c, b);
    return b.finish();
}

// The lower bound of a single stock length by total length.
std::int64_t lengthBound(const Context& c, int s)
{
    long double total = 0;
    for (int i = 0; i < c.n; ++i)
        total += static_cast<long double>(
                     std::max<std::int64_t>(0, c.problem.pieces[static_cast<std::size_t>(i)].quantity)) *
                 static_cast<long double>(c.weight(i, s));
    return static_cast<std::int64_t>(std::ceil(total / static_cast<long double>(c.capacity(s)) - 1e-12L));
}

// The stock a plan uses at least by the total length of its pieces (in the
// units of Plan::cost): with one stock length its bars by length and kerf,
// otherwise the piece lengths over the longest stock.
double lengthCost(const Context& c)
{
    int usable = 0, only = -1;
    std::int64_t longest = 1;
    for (int s = 0; s < c.k; ++s) {
        longest = std::max(longest, c.problem.stocks[static_cast<std::size_t>(s)].length);
        if (c.usable(s)) {
            ++usable;
            only = s;
        }
    }
    long double total = 0;
    if (usable == 1) {
        for (int i = 0; i < c.n; ++i)
            total += static_cast<long double>(
                         std::max<std::int64_t>(0, c.problem.pieces[static_cast<std::size_t>(i)].quantity)) *
                     static_cast<long double>(c.weight(i, only));
        return static_cast<double>(total / static_cast<long double>(c.capacity(only))) *
               c.cost[static_cast<std::size_t>(only)];
    }
    for (int i = 0; i < c.n; ++i)
        total += static_cast<long double>(
                     std::max<std::int64_t>(0, c.problem.pieces[static_cast<std::size_t>(i)].quantity)) *
                 static_cast<long double>(c.problem.pieces[static_cast<std::size_t>(i)].length);
    return static_cast<double>(total / static_cast<long double>(longest));
}

// One dive from the linear solution: whole parts first, then the largest
// fraction (or, at the decision numbered `detour`, the second largest).
Plan dive(const Context& c, PatternLp& lp, Builder b, int detour, const std::vector<std::pair<double, int>>& root)
{
    int decision = 0;
    for (int step = 0; step < kMaxDiveSteps && !b.done(); ++step) {
        const auto basic = step == 0 ? root : lp.basicPatterns();
        bool took = false;
        for (const auto& [x, id] : basic) {
            const auto whole = static_cast<std::int64_t>(std::floor(x + 1e-9));
            if (whole >= 1 && b.take(lp.pool[static_cast<std::size_t>(id)], whole) > 0) took = true;
        }
        if (!took) {
            std::size_t pick = 0;
            if (decision++ == detour && basic.size() > 1) pick = 1;
            for (; pick < basic.size() && !took; ++pick)
                took = b.take(lp.pool[static_cast<std::size_t>(basic[pick].second)], 1) > 0;
        }
        if (!took || b.done() || c.tired()) break;
        if (!lp.solve(b.demand, b.stock)) break;
    }
    if (!b.done()) return fullestBars(c, b, true);
    return b.finish();
}

}   // namespace

std::int64_t usedLength(const Problem& problem, const Pattern& pattern)
{
    std::int64_t used = 0, count = 0;
    for (const auto& [size, copies] : pattern.pieces) {
        used += problem.pieces[static_cast<std::size_t>(size)].length * copies;
        count += copies;
    }
    if (count > 1) used += (count - 1) * problem.stocks[static_cast<std::size_t>(pattern.stock)].kerf;
    return used;
}

bool fits(const Problem& problem, const Pattern& pattern)
{
    if (pattern.stock < 0 || pattern.stock >= static_cast<int>(problem.stocks.size())) return false;
    return usedLength(problem, pattern) <= problem.stocks[static_cast<std::size_t>(pattern.stock)].length;
}

bool coversExactly(const Problem& problem, const Plan& plan)
{
    std::vector<std::int64_t> cut(problem.pieces.size(), 0), bars(problem.stocks.size(), 0);
    for (const auto& p : plan.patterns) {
        if (!fits(problem, p) || p.times <= 0 || p.pieces.empty()) return false;
        bars[static_cast<std::size_t>(p.stock)] += p.times;
        for (const auto& [size, copies] : p.pieces) {
            if (size < 0 || size >= static_cast<int>(cut.size()) || copies <= 0) return false;
            cut[static_cast<std::size_t>(size)] += p.times * copies;
        }
    }
    for (std::size_t i = 0; i < cut.size(); ++i)
        if (cut[i] != std::max<std::int64_t>(0, problem.pieces[i].quantity)) return false;
    for (std::size_t s = 0; s < bars.size(); ++s)
        if (bars[s] > std::max<std::int64_t>(0, problem.stocks[s].quantity)) return false;
    return true;
}

double linearBound(const Problem& problem)
{
    Context c(problem);
    if (!everyPieceFits(c)) return -1;
    Builder b(c);
    if (b.done()) return 0;
    PatternLp lp(c, 2000000);
    if (!lp.solve(b.demand, b.stock)) return -1;
    return std::max(lp.bound(), lengthCost(c));
}

Plan greedyPlan(const Problem& problem)
{
    Context c(problem);
    if (!everyPieceFits(c)) return Plan{};
    return patternGreedy(c, Builder(c));
}

Plan plan(const Problem& problem)
{
    Context c(problem);
    if (c.k == 0 || !everyPieceFits(c)) return Plan{};
    Builder start(c);
    if (start.done()) {
        Plan empty;
        empty.feasible = true;
        return empty;
    }

    // Greedy plans: enough on their own when they meet the length bound.
    Plan best = patternGreedy(c, start);
    std::int64_t pieces = 0;
    for (auto d : start.demand) pieces += d;
    int usableStocks = 0, onlyStock = -1;
    for (int s = 0; s < c.k; ++s)
        if (c.usable(s)) {
            ++usableStocks;
            onlyStock = s;
        }
    if (usableStocks == 1 && pieces <= kMaxGreedyPieces) {
        Plan bfd = bestFitDecreasing(c, onlyStock);
        if (better(bfd, best)) best = bfd;
    }
    {
        Plan full = fullestBars(c, start, true);
        if (better(full, best)) best = full;
    }
    if (usableStocks == 1 && best.feasible && best.bars <= lengthBound(c, onlyStock)) return best;

    // The linear programme, then dives.
    PatternLp lp(c, 200000);
    if (best.feasible) lp.seed(best);
    c.workLimit = kRootWork;
    if (!lp.solve(start.demand, start.stock)) return best;   // no plan even in fractions
    c.workLimit = c.work + kDiveWork;
    const double bound = std::max(lp.bound(), lengthCost(c));
    auto reached = [&](const Plan& p) {
        if (!p.feasible) return false;
        if (usableStocks == 1) return static_cast<double>(p.bars) <= std::ceil(bound - 1e-6);
        return p.cost <= bound + 1e-6;
    };
    if (reached(best)) return best;
    const auto root = lp.basicPatterns();
    for (int attempt = 0; attempt <= kSearchDives; ++attempt) {
        Plan p = dive(c, lp, start, attempt == 0 ? -1 : attempt - 1, root);
        if (p.feasible && !coversExactly(problem, p)) continue;
        if (better(p, best)) best = p;
        if (reached(best) || c.tired()) break;
    }
    return best;
}

}   // namespace optlib::cutting
