// Exchange of pieces between single-stick patterns of a result.
#include "optimise/DOVUZI32_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using optimise::DOVUZI32Engine;

struct Pattern {
    std::vector<int> entries;   // piece entry numbers
    int sticks;
};

// Stock entry 1 of 1000; piece entries longest first; PATTERN_USED the sum of the pieces.
void setResult(DOVUZI32Engine& e, const std::vector<int>& pieceLengths, const std::vector<Pattern>& patterns)
{
    e.STOCK_LENGTHS = {0, 1000};
    e.PIECE_LENGTHS.clear();
    for (int L : pieceLengths) e.PIECE_LENGTHS += DOVUZI32Engine::two(L);
    e.PATTERN_LIST.clear();
    e.PATTERN_STOCKS.clear();
    e.PATTERN_USED = {0};
    e.PATTERN_DROP = {0};
    for (const auto& p : patterns) {
        int used = 0;
        for (int entry : p.entries) {
            e.PATTERN_LIST += static_cast<char>(entry);
            used += pieceLengths[static_cast<std::size_t>(entry - 1)];
        }
        e.PATTERN_LIST += static_cast<char>(255);
        e.PATTERN_STOCKS += std::string{static_cast<char>(1), static_cast<char>(p.sticks)};
        e.PATTERN_USED.push_back(used);
        e.PATTERN_DROP.push_back(1000 - used);
    }
    e.PATTERN_COUNT = static_cast<int>(patterns.size());
}

std::vector<std::vector<int>> patternsOf(const DOVUZI32Engine& e)
{
    std::vector<std::vector<int>> out(1);
    for (char c : e.PATTERN_LIST) {
        if (static_cast<unsigned char>(c) == 255)
            out.emplace_back();
        else
            out.back().push_back(static_cast<unsigned char>(c));
    }
    out.pop_back();
    return out;
}

TEST(DovuziExchange, PiecesMoveSoThatWasteGathers)
{
    struct Case {
        const char* what;
        std::vector<int> lengths;
        std::vector<Pattern> patterns;
        std::vector<std::vector<int>> after;
        std::vector<int> drops;   // PATTERN_DROP of patterns 1..
        int minRemnant;
    };
    const std::vector<Case> cases = {
        // Pass 1 gives pattern 2 the 550 (pattern 1's drop is not larger), pass 2
        // then trades pattern 2's 550 for pattern 1's 300: pattern 1 is nearly
        // full, pattern 2 holds the waste.
        {"two single sticks", {550, 400, 300}, {{{3, 1}, 1}, {{2}, 1}}, {{1, 2}, {3}}, {50, 700}, 384},
        {"no single-stick pattern", {550, 400, 300}, {{{3, 1}, 2}, {{2}, 2}}, {{3, 1}, {2}}, {150, 600}, 768},
        // Drop exactly 128: worked on.  Pass 1 hands the 400 back and forth
        // and stops after its third sweep, pattern 1 full (a fourth sweep would
        // hand it back once more).
        {"drop 128", {400, 300, 172}, {{{1, 2, 3}, 1}, {{2, 2, 2}, 1}}, {{1, 2, 2}, {3, 2, 2}}, {0, 228}, 384},
        {"drop 127 is left alone",
         {400, 300, 173},
         {{{1, 2, 3}, 1}, {{2, 2, 2}, 1}},
         {{1, 2, 3}, {2, 2, 2}},
         {127, 100},
         768},
        // Pass 1 hands the 700 back and forth and stops after its third sweep
        // with pattern 2 holding it (drops 400 and 300).  Pass 3 would give the
        // 700 back for the 600 (drop 400 for pattern 2), but pattern 1's
        // remnant of 400 would fall to 300: refused.
        {"a usable remnant stays usable", {700, 600}, {{{1}, 1}, {{2}, 1}}, {{2}, {1}}, {400, 300}, 384},
        {"a pattern cut twice is never touched",
         {550, 400, 300},
         {{{3, 1}, 1}, {{2}, 2}},
         {{3, 1}, {2}},
         {150, 600},
         768},
    };
    for (const auto& c : cases) {
        DOVUZI32Engine e;
        e.MIN_REMNANT = 768;
        setResult(e, c.lengths, c.patterns);
        e.EXCHANGE_PATTERN_PIECES();
        EXPECT_EQ(patternsOf(e), c.after) << c.what;
        for (std::size_t p = 1; p <= c.drops.size(); ++p) {
            EXPECT_EQ(e.PATTERN_DROP[p], c.drops[p - 1]) << c.what << " pattern " << p;
            EXPECT_EQ(e.PATTERN_USED[p] + e.PATTERN_DROP[p], 1000) << c.what << " pattern " << p;
        }
        EXPECT_EQ(e.MIN_REMNANT, c.minRemnant) << c.what;
        EXPECT_EQ(e.PATTERN_STOCKS.size(), 2 * c.patterns.size()) << c.what;
    }
}

}   // namespace
