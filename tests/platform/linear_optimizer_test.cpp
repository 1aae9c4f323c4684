// The optimiser library call: its texts, modes S and O, plans read back
// through the pattern format, limited stock and "OUT OF STOCK", bad input
// and a fuzzed text reader.
#include "platform/optlib/linear_optimizer.h"
#include "platform/optlib/cutting_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using optlib::cutting::PieceSize;
using optlib::cutting::Problem;
using optlib::cutting::StockLength;

const std::string kModeS = ".01\\1.0\\.90\\S\\5.5\\10\\288\\\r\n";

struct Stock {
    double length;
    long quantity;
    double kerf;
};
struct Cut {
    long quantity;
    double length;
};

std::string dataText(const std::vector<Stock>& stock, const std::vector<Cut>& cuts,
                     const std::string& setting = "10000")
{
    std::string first;
    if (!stock.empty()) {
        first = setting + "\\" + std::to_string(stock.size()) + "\\";
        for (const auto& s : stock)
            first += optlib::pictureLength(s.length) + "\\" + std::to_string(s.quantity) + "\\99\\" +
                     optlib::pictureLength(s.kerf) + "\\";
    }
    std::string text = first + std::to_string(cuts.size()) + "\\\r\n";
    for (const auto& c : cuts)
        text += std::to_string(c.quantity) + "\\" + optlib::lengthText(std::llround(c.length * 1e6)) + "\\\r\n";
    return text;
}

std::string run(std::string parameters, std::string data)
{
    optlib::C_LINEAR_OPTIMIZER("/opt/eq", 2, 24.0, 0.1, 0, parameters, data, 0);
    return optlib::C_DOVUZI_PATTERN();
}

// Every cut exactly once, every bar within its length by the kerf rule,
// no stock length used more often than it is there.
void expectCovers(const std::string& patternText, const std::vector<Stock>& stock, const std::vector<Cut>& cuts)
{
    const auto read = optlib::readPatternText(patternText);
    ASSERT_FALSE(read.outOfStock) << patternText;
    std::vector<long> cut(cuts.size(), 0);
    std::vector<long> bars(stock.size(), 0);
    long total = 0;
    for (const auto& line : read.lines) {
        ASSERT_GE(line.times, 1);
        ASSERT_FALSE(line.sizes.empty());
        int which = -1;
        for (std::size_t s = 0; s < stock.size(); ++s)
            if (std::llround(stock[s].length * 1e6) == line.stockLength) which = static_cast<int>(s);
        ASSERT_GE(which, 0) << "stock length of a pattern is no stock entry";
        double used = -stock[static_cast<std::size_t>(which)].kerf;
        double previous = 1e9;
        for (int size : line.sizes) {
            ASSERT_GE(size, 1);
            ASSERT_LE(size, static_cast<int>(cuts.size()));
            const double len = cuts[static_cast<std::size_t>(size - 1)].length;
            EXPECT_LE(len, previous) << "pieces are cut longest first";
            previous = len;
            used += len + stock[static_cast<std::size_t>(which)].kerf;
            cut[static_cast<std::size_t>(size - 1)] += line.times;
        }
        EXPECT_LE(used, stock[static_cast<std::size_t>(which)].length + 1e-9);
        EXPECT_NEAR(line.drop / 1e6, stock[static_cast<std::size_t>(which)].length - used, 1e-6);
        bars[static_cast<std::size_t>(which)] += line.times;
        total += line.times;
    }
    for (std::size_t i = 0; i < cuts.size(); ++i) EXPECT_EQ(cut[i], cuts[i].quantity) << "size " << i + 1;
    for (std::size_t s = 0; s < stock.size(); ++s) EXPECT_LE(bars[s], std::max(0L, stock[s].quantity));
    EXPECT_EQ(read.bars, total);
}

TEST(PictureLength, WritesTheFourDecimalPicture)
{
    EXPECT_EQ(optlib::pictureLength(288), "288.");
    EXPECT_EQ(optlib::pictureLength(287.5), "287.5");
    EXPECT_EQ(optlib::pictureLength(0.1875), ".1875");
    EXPECT_EQ(optlib::pictureLength(0.125), ".125");
    EXPECT_EQ(optlib::pictureLength(143.00004), "143.");
    EXPECT_EQ(optlib::pictureLength(0), ".");
    EXPECT_EQ(optlib::lengthText(36500000), "36.5");
    EXPECT_EQ(optlib::lengthText(12000000), "12");
    EXPECT_EQ(optlib::lengthText(875000), "0.875");
}

TEST(ReadUnits, ReadsLeadingNumbersExactly)
{
    struct Case {
        std::string text;
        bool up;
        std::int64_t units;
    };
    const std::vector<Case> cases = {
        {"288.", false, 288000000},
        {".1875", false, 187500},
        {"  36.53125", false, 36531250},
        {"abc", false, 0},
        {"12x", false, 12000000},
        {"-3", false, -3000000},
        {"1.0000001", true, 1000001},
        {"1.0000001", false, 1000000},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        std::int64_t u = -1;
        ASSERT_TRUE(optlib::readUnits(c.text, u, c.up)) << c.text;
        EXPECT_EQ(u, c.units) << c.text;
    }
    std::int64_t u = 0;
    EXPECT_FALSE(optlib::readUnits("99999999999999999999", u, false));
}

TEST(LinearOptimizer, ModeSCutsEveryPieceOnceWithinTheBars)
{
    const std::vector<Stock> stock = {{288, 10000, 0.125}};
    const std::vector<Cut> cuts = {{4, 96}, {3, 72.5}, {10, 36.25}, {7, 12}};
    std::string parameters = kModeS, data = dataText(stock, cuts);
    const std::string before = data;
    const std::string text = run(parameters, data);
    expectCovers(text, stock, cuts);
    EXPECT_EQ(data, before) << "the data text comes back unchanged";
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "END OF RUN\\");
    // 4x96 + 3x72.5 + 10x36.25 + 7x12 = 1046 inches: four bars hold it.
    EXPECT_EQ(optlib::readPatternText(text).bars, 4);
}

TEST(LinearOptimizer, KerfRuleHasNoCutAfterTheLastPiece)
{
    // Two pieces of 144 minus half a kerf fill a bar of 288 exactly.
    const std::vector<Stock> stock = {{288, 5, 0.125}};
    const std::vector<Cut> cuts = {{4, 143.9375}};
    const std::string text = run(kModeS, dataText(stock, cuts));
    expectCovers(text, stock, cuts);
    const auto read = optlib::readPatternText(text);
    EXPECT_EQ(read.bars, 2);
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].drop, 0);
    EXPECT_NE(text.find("\\2\\288\\1\\1\\0\\"), std::string::npos) << text;
}

TEST(LinearOptimizer, LimitedStockIsRespectedAndShortageIsReported)
{
    // 10 pieces of 100 need five 288 bars (two per bar) or a mix with 240s.
    const std::vector<Cut> cuts = {{10, 100}};
    struct Case {
        std::vector<Stock> stock;
        bool short_;
    };
    const std::vector<Case> cases = {
        {{{288, 5, 0.125}}, false},
        {{{288, 4, 0.125}}, true},
        {{{288, 3, 0.125}, {240, 2, 0.125}}, false},
        {{{288, 3, 0.125}, {240, 1, 0.125}, {120, 2, 0.125}}, false},
        {{{288, 3, 0.125}, {240, 1, 0.125}, {120, 1, 0.125}}, true},
        {{{96, 50, 0.125}}, true},   // a piece longer than every stock
        {{{288, 0, 0.125}}, true},
        {{{288, -4, 0.125}, {288, 5, 0.125}}, false},
    };
    for (const auto& c : cases) {
        const std::string text = run(kModeS, dataText(c.stock, cuts));
        EXPECT_EQ(text.find("OUT OF STOCK") != std::string::npos, c.short_) << text;
        if (!c.short_) expectCovers(text, c.stock, cuts);
    }
}

TEST(LinearOptimizer, ShortageCountStopsWhenTheQuantitySuffices)
{
    // The shortage count raises the first stock quantity one at a time.
    const std::vector<Cut> cuts = {{9, 140}, {6, 90}, {5, 50.5}};
    long needed = -1;
    for (long q = 0; q < 20 && needed < 0; ++q) {
        std::string p = ".01\\1.0\\.90\\S\\5.5\\10\\288\\";
        if (run(p, dataText({{288, q, 0.125}}, cuts)).find("OUT OF STOCK") == std::string::npos) needed = q;
    }
    // With kerfs the cuts take 2,055 inches, more than 7 bars of 288.125;
    // 8 bars hold them (4 x 140+140, 140+90+50.5, 3 x 90, 90+90+50.5+50.5, 50.5+50.5).
    EXPECT_EQ(needed, 8);
}

TEST(LinearOptimizer, NoStockEntriesMeanOutOfStock)
{
    const std::string data = "2\\\r\n3\\40\\\r\n1\\20\\\r\n";
    EXPECT_NE(run(kModeS, data).find("OUT OF STOCK"), std::string::npos);
}

TEST(LinearOptimizer, ModeOAddsOneEntryPerCandidateLength)
{
    std::string parameters = ".01\\1.0\\.90\\O\\12\\3\\240\\\r\n";
    const std::vector<Cut> cuts = {{6, 100}, {2, 30}};
    const std::string text = run(parameters, dataText({{288, 10000, 0.125}}, cuts));
    std::vector<std::string> entries;
    std::size_t from = 0;
    for (std::size_t p = text.find('\xFA'); p != std::string::npos; p = text.find('\xFA', from)) {
        entries.push_back(text.substr(from, p - from));
        from = p + 1;
    }
    EXPECT_EQ(from, text.size()) << "every entry ends with chr(250)";
    ASSERT_EQ(entries.size(), 4u);
    const double lengths[] = {288, 240, 252, 264};
    for (std::size_t e = 0; e < entries.size(); ++e) {
        expectCovers(entries[e], {{lengths[e], 10000, 0.125}}, cuts);
        const std::string first = entries[e].substr(0, entries[e].find('\n'));
        const auto summary = optlib::lineFields(first);
        ASSERT_EQ(summary.size(), 4u);
        EXPECT_EQ(std::string(summary[2]), optlib::lengthText(std::llround(lengths[e] * 1e6)));
    }
    // 240 holds 100+100+30 (230.25): three bars.
    EXPECT_EQ(optlib::readPatternText(entries[1]).bars, 3);
}

TEST(LinearOptimizer, PatternTextReadsTheSameWithCrLf)
{
    const std::vector<Stock> stock = {{240, 10000, 0.1875}};
    const std::vector<Cut> cuts = {{3, 60}, {2, 100}};
    std::string text = run(kModeS, dataText(stock, cuts));
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const auto a = optlib::readPatternText(text), b = optlib::readPatternText(crlf);
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.lines.size(); ++i) EXPECT_EQ(a.lines[i].sizes, b.lines[i].sizes);
}

TEST(LinearOptimizer, BadInputGivesAnEmptyPlanOrOutOfStock)
{
    std::string many = "10000\\1\\288.\\10000\\99\\.125\\250\\\r\n";
    for (int i = 0; i < 250; ++i) many += "1\\" + std::to_string(10 + i % 100) + "\\\r\n";
    const std::vector<std::string> bad = {
        "",
        "garbage",
        "10000\\1\\288.\\5\\99\\",                            // truncated in the stock entry
        "10000\\1\\288.\\5\\99\\.125\\3\\\r\n1\\40\\\r\n",    // fewer size lines than said
        "10000\\1\\288.\\5\\99\\.125\\1\\\r\n-2\\40\\\r\n",   // negative quantity
        "10000\\1\\288.\\5\\99\\.125\\1\\\r\n2\\0\\\r\n",     // a piece of no length
        "10000\\-1\\1\\\r\n1\\40\\\r\n",
        "10000\\1\\abc\\xyz\\99\\.125\\1\\\r\n2\\40\\\r\n",
        many,
    };
    for (const auto& data : bad) {
        const std::string text = run(kModeS, data);
        const auto read = optlib::readPatternText(text);
        EXPECT_TRUE(read.lines.empty()) << data;
        EXPECT_EQ(read.bars, 0);
    }
}

TEST(LinearOptimizer, SameInputSameOutput)
{
    std::mt19937 rng(7);
    std::vector<Cut> cuts;
    for (int i = 0; i < 40; ++i) cuts.push_back({static_cast<long>(1 + rng() % 20), 12 + (rng() % 2000) / 16.0});
    const std::string data = dataText({{288, 10000, 0.125}, {240, 30, 0.125}}, cuts);
    const std::string a = run(kModeS, data), b = run(kModeS, data);
    EXPECT_EQ(a, b);
    expectCovers(a, {{288, 10000, 0.125}, {240, 30, 0.125}}, cuts);
}

// The planner directly: random problems, every plan covers exactly, and it
// never uses more bars than the length bound allows it to miss by much.
TEST(CuttingPlan, RandomProblemsAreCoveredExactly)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 60; ++round) {
        Problem p;
        const int stocks = 1 + static_cast<int>(rng() % 3);
        for (int s = 0; s < stocks; ++s)
            p.stocks.push_back({static_cast<std::int64_t>(100 + rng() % 200) * 1000,
                                static_cast<std::int64_t>(rng() % 4) * 125,
                                static_cast<std::int64_t>(rng() % 2 ? 10000 : 5 + rng() % 40), 99});
        const int sizes = 1 + static_cast<int>(rng() % 30);
        for (int i = 0; i < sizes; ++i)
            p.pieces.push_back(
                {static_cast<std::int64_t>(5 + rng() % 95) * 1000, static_cast<std::int64_t>(rng() % 12)});
        const auto plan = optlib::cutting::plan(p);
        if (plan.feasible) {
            EXPECT_TRUE(optlib::cutting::coversExactly(p, plan)) << "round " << round;
            const double bound = optlib::cutting::linearBound(p);
            EXPECT_GE(plan.cost + 1e-6, bound) << "round " << round;
        } else {
            EXPECT_LT(optlib::cutting::linearBound(p), 0) << "round " << round;
        }
    }
}

// The bound is a lower bound even where the pattern programme is hard to
// price: sets of three pieces that fill 1,000 exactly (the optimum is the
// number of sets), long and short bars, pieces of unlike lengths.
TEST(CuttingPlan, LinearBoundNeverExceedsAKnownOptimum)
{
    std::mt19937 rng(5);
    for (int sets : {20, 40, 83}) {
        std::vector<std::int64_t> lengths;
        for (int t = 0; t < sets; ++t) {
            const std::int64_t a = 380 + static_cast<std::int64_t>(rng() % 111);
            const std::int64_t b = 250 + static_cast<std::int64_t>(rng() % static_cast<unsigned>((1000 - a) / 2 - 249));
            lengths.insert(lengths.end(), {a, b, 1000 - a - b});
        }
        std::sort(lengths.begin(), lengths.end());
        Problem p;
        p.stocks.push_back({1000 * 1000000LL, 0, 10000, 99});
        for (std::size_t i = 0; i < lengths.size();) {
            std::size_t j = i;
            while (j < lengths.size() && lengths[j] == lengths[i]) ++j;
            p.pieces.push_back({lengths[i] * 1000000LL, static_cast<std::int64_t>(j - i)});
            i = j;
        }
        const double bound = optlib::cutting::linearBound(p);
        EXPECT_LE(bound, sets + 1e-6) << sets << " sets";
        const auto plan = optlib::cutting::plan(p);
        ASSERT_TRUE(plan.feasible) << sets << " sets";
        EXPECT_TRUE(optlib::cutting::coversExactly(p, plan)) << sets << " sets";
        EXPECT_GE(static_cast<double>(plan.bars), std::ceil(bound - 1e-6)) << sets << " sets";
    }
}

// Stock of 100,000 inches (the largest classic instances) is planned, not refused.
TEST(LinearOptimizer, LongStockIsPlanned)
{
    const std::vector<Stock> stock{{100000, 10000, 0}};
    const std::vector<Cut> cuts{{3, 35000}, {4, 20000}, {5, 24999.5}};
    const std::string text = run(kModeS, dataText(stock, cuts));
    expectCovers(text, stock, cuts);
    EXPECT_GE(optlib::readPatternText(text).bars, 3);
}

// Random and mutated texts through the reader and the planner: no crash, no
// hang, and whatever comes back reads as a pattern text.
TEST(LinearOptimizer, FuzzedTextsNeverBreakTheCall)
{
    std::mt19937 rng(2024);
    const std::vector<std::string> seeds = {
        dataText({{288, 10000, 0.125}}, {{4, 96}, {3, 72.5}, {10, 36.25}}),
        dataText({{288, 3, 0.125}, {240, 2, 0.1875}}, {{10, 100}}),
        "2\\\r\n3\\40\\\r\n1\\20\\\r\n",
    };
    const std::string alphabet = "0123456789.\\-\r\n ,abcOS";
    for (int round = 0; round < 6000; ++round) {
        std::string data;
        if (round % 3 == 0) {
            const auto n = rng() % 60;
            for (std::size_t i = 0; i < n; ++i) data += alphabet[rng() % alphabet.size()];
        } else {
            data = seeds[rng() % seeds.size()];
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits && !data.empty(); ++e) {
                const std::size_t at = rng() % data.size();
                switch (rng() % 4) {
                case 0:
                    data[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 1:
                    data.erase(at, 1 + rng() % 5);
                    break;
                case 2:
                    data.insert(at, 1, static_cast<char>(rng() % 256));
                    break;
                default:
                    data.resize(at);
                    break;
                }
            }
        }
        std::string parameters = round % 7 == 0 ? ".01\\1.0\\.90\\O\\12\\3\\240\\" : kModeS;
        const std::string text = run(parameters, data);
        ASSERT_FALSE(text.empty());
        const auto read = optlib::readPatternText(text.substr(0, text.find('\xFA')));
        for (const auto& line : read.lines) EXPECT_GE(line.times, 1);
    }
}

}   // namespace
