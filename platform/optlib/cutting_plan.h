// One-dimensional cutting plans: which pieces to cut from which stock bars.
//
// Lengths are whole numbers of a fine unit (the text layer uses millionths of
// an inch), so every length the system writes is exact and no rounding can
// let a bar hold more than it should.  A bar of length L with kerf k holds
// pieces l1..ln when l1 + ... + ln + (n - 1) k <= L: no cut after the last.
//
// The planner solves the pattern linear programme by column generation
// (bounded-knapsack pricing), turns it into whole bars by rounding and a
// short bounded dive, and keeps the best of that and fast greedy plans.
// Every loop has a fixed bound and nothing depends on the clock, so the same
// problem always gives the same plan.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace optlib::cutting {

struct StockLength {
    std::int64_t length = 0;     // usable length of one bar
    std::int64_t kerf = 0;       // width of one saw cut on this stock
    std::int64_t quantity = 0;   // bars available (a large count is as good as unlimited)
    std::int32_t priority = 0;   // lower numbers are taken first between equal plans
};

struct PieceSize {
    std::int64_t length = 0;
    std::int64_t quantity = 0;   // pieces to cut
};

struct Problem {
    std::vector<StockLength> stocks;
    std::vector<PieceSize> pieces;
};

struct Pattern {
    int stock = 0;                             // index into Problem::stocks
    std::vector<std::pair<int, int>> pieces;   // (size index, copies), longest size first
    std::int64_t times = 0;                    // bars cut this way
};

struct Plan {
    bool feasible = false;   // false: the stock cannot cover the pieces
    std::vector<Pattern> patterns;
    std::int64_t bars = 0;
    double cost = 0;   // stock length used, in units of the longest stock
};

// Pieces a pattern's bar holds, its used length and whether it fits.
std::int64_t usedLength(const Problem& problem, const Pattern& pattern);
bool fits(const Problem& problem, const Pattern& pattern);

// True when the plan cuts every piece exactly once, every bar holds its
// pieces and no stock length is used more often than it is available.
bool coversExactly(const Problem& problem, const Plan& plan);

// A lower bound of every plan from the pattern linear programme (stock used,
// in units of the longest stock): its optimal value, or with a single stock
// length a value whose whole ceiling is that of the optimum; negative when
// even the programme has no solution with the given stock.
double linearBound(const Problem& problem);

// The best plan the planner finds; Plan::feasible is false only when no plan
// exists with the given stock (or, for a problem too large to decide within
// the search bounds, none was found).
Plan plan(const Problem& problem);

// The greedy plan alone (first-fit by decreasing length within the limits).
Plan greedyPlan(const Problem& problem);

}   // namespace optlib::cutting
