// The file-driven optimiser's one-pattern entry for a piece list, and its
// edits of a result: the pair swap, piece identifiers, row counts and the
// line count of the candidate length list.
#include "optimise/DOVUZI32_engine.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using optimise::DOVUZI32Engine;

std::string chr(int v)
{
    return std::string(1, static_cast<char>(v));
}

// A 10-character piece record: flag, quantity, length, first tag, (unread), second tag.
std::string record(int quantity, int length, const std::string& tag1, const std::string& tag2, int flag = 0)
{
    return chr(flag) + chr(quantity) + DOVUZI32Engine::two(length) + tag1 + "xx" + tag2;
}

class DovuziListsTest : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        engine.clock = [] { return 0.0; };
        engine.progress = [](int) {};
        engine.prologue_DOVUZI32();
        engine.INIT_LINEAR_SETTINGS();
        engine.STOCK_COUNT = engine.BASE_STOCK_COUNT = 1;
        engine.STOCK_LENGTHS = std::vector<std::int32_t>(12, 0);
        engine.STOCK_QUANTITIES = std::vector<std::int32_t>(12, 0);
        engine.STOCK_PRIORITY = std::vector<double>(12, 0.0);
        engine.STOCK_LENGTHS[1] = 6400;
        engine.STOCK_QUANTITIES[1] = 10;
    }
    DOVUZI32Engine engine;
};

TEST_F(DovuziListsTest, PieceListGivesOneSortedPatternWithinTheStick)
{
    // Too much for one stick: the pattern keeps within it, records ascending.
    const std::string pieces = record(1, 1300, "A1", "Z9") + record(2, 3000, "B1", "B2") + record(1, 2000, "C1", "C2");
    std::string pattern = "old";
    double yield = -1;
    ASSERT_TRUE(engine.OPTIMIZE_PIECE_LIST(pieces, pattern, yield, 6400, 8));
    ASSERT_FALSE(pattern.empty());
    ASSERT_EQ(pattern.size() % 6, 0u);
    std::int32_t used = 0;
    for (std::size_t r = 0; r < pattern.size(); r += 6) {
        if (r > 0) {
            EXPECT_LE(pattern.substr(r - 6, 6), pattern.substr(r, 6)) << "records in ascending order";
            used += 8;
        }
        used += DOVUZI32Engine::two(pattern, r + 1);
    }
    EXPECT_LE(used, 6400);
    EXPECT_GT(yield, 0.9);
    // The kerf and stock length of the call are not kept.
    EXPECT_EQ(engine.SAW_KERF, 0);
}

TEST_F(DovuziListsTest, PieceListRecordsComeOutByLengthThenSecondThenFirstTag)
{
    // Everything fits one stick, so every piece is in the pattern.
    const std::string pieces = record(1, 1300, "A1", "Z9") + record(1, 2000, "B1", "B2") + record(1, 1300, "A0", "Z1");
    std::string pattern;
    double yield = 0;
    ASSERT_TRUE(engine.OPTIMIZE_PIECE_LIST(pieces, pattern, yield, 6400, 8));
    const std::string l1300 = DOVUZI32Engine::two(1300), l2000 = DOVUZI32Engine::two(2000);
    EXPECT_EQ(pattern, l1300 + "Z1A0" + l1300 + "Z9A1" + l2000 + "B2B1");
    EXPECT_GT(yield, 4600.0 / 6400 - 1e-9);
}

TEST_F(DovuziListsTest, PieceListRecordsOfManyAndListsThatRunNoSearch)
{
    // A flagged record with quantity and high length character chr(0) counts 200 pieces.
    std::string pattern, unchanged = "keep";
    double yield = 0;
    ASSERT_TRUE(engine.OPTIMIZE_PIECE_LIST(record(0, 120, "P1", "P2", 1), pattern, yield, 6400, 8));
    EXPECT_EQ(engine.pieceQuantity(1), 200);
    struct Case {
        const char* what;
        std::string pieces;
    };
    std::string tooMany;
    for (int n = 0; n < 250; ++n) tooMany += record(1, 100 + n, "T1", "T2");
    const std::vector<Case> cases = {
        {"no records", ""},
        {"a record of length 0", record(1, 2000, "A1", "A2") + record(1, 0, "B1", "B2")},
        {"more than 249 records", tooMany},
    };
    for (const auto& c : cases) {
        std::string p = unchanged;
        double y = 0.5;
        EXPECT_FALSE(engine.OPTIMIZE_PIECE_LIST(c.pieces, p, y, 6400, 8)) << c.what;
        EXPECT_EQ(p, unchanged) << c.what;
        EXPECT_EQ(y, 0.5) << c.what;
    }
}

TEST_F(DovuziListsTest, PieceListWithNothingThatFitsGivesAnEmptyPattern)
{
    std::string pattern = "old";
    double yield = 0.7;
    ASSERT_TRUE(engine.OPTIMIZE_PIECE_LIST(record(2, 5000, "A1", "A2"), pattern, yield, 4000, 8));
    EXPECT_EQ(pattern, "");
    EXPECT_EQ(yield, 0.0);
}

// Two patterns of pieces 1..4 (lengths 3000, 2000, 1500, 1000) on stock 1 (6400).
class PairSwapTest : public DovuziListsTest {
protected:
    void SetUp() override
    {
        DovuziListsTest::SetUp();
        engine.PIECE_LENGTHS = DOVUZI32Engine::two(3000) + DOVUZI32Engine::two(2000) + DOVUZI32Engine::two(1500) +
                               DOVUZI32Engine::two(1000);
        engine.PIECE_QUANTITIES = chr(9) + chr(9) + chr(9) + chr(9);
        engine.PIECE_ENTRY_COUNT = 4;
        engine.PATTERN_COUNT = 2;
        engine.PATTERN_LIST = chr(1) + chr(2) + chr(255) + chr(3) + chr(3) + chr(4) + chr(255);
        engine.PATTERN_STOCKS = chr(1) + chr(5) + chr(1) + chr(3);
        engine.PATTERN_SCORES = DOVUZI32Engine::two(7812) + DOVUZI32Engine::two(6250);
    }
    std::vector<std::string> patterns() const
    {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t p = engine.PATTERN_LIST.find(chr(255)); p != std::string::npos;
             p = engine.PATTERN_LIST.find(chr(255), from)) {
            out.push_back(engine.PATTERN_LIST.substr(from, p - from));
            from = p + 1;
        }
        return out;
    }
    int sticks(int p) const { return static_cast<unsigned char>(engine.PATTERN_STOCKS[2 * p - 1]); }
    int score(int p) const { return DOVUZI32Engine::two(engine.PATTERN_SCORES, 2 * p - 1); }
};

TEST_F(PairSwapTest, SplitsOffTheSticksNotInCommonAndMovesThePieces)
{
    // Piece 2 (2000) out of a, piece 3 (1500) out of b: a gives up 500.
    ASSERT_TRUE(engine.SWAP_PATTERN_PIECES(1, chr(2), 2, chr(3)));
    ASSERT_EQ(engine.PATTERN_COUNT, 3);
    const auto p = patterns();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], chr(1) + chr(3));
    EXPECT_EQ(p[1], chr(2) + chr(3) + chr(4));
    EXPECT_EQ(p[2], chr(1) + chr(2)) << "the split copy keeps the old pieces";
    EXPECT_EQ(sticks(1), 3);
    EXPECT_EQ(sticks(2), 3);
    EXPECT_EQ(sticks(3), 2);
    EXPECT_EQ(sticks(1) + sticks(2) + sticks(3), 8) << "no stick lost or made";
    // Scores move by 500 / 6400 of the stock.
    EXPECT_EQ(score(1), 7812 - 781);
    EXPECT_EQ(score(2), 6250 + 781);
    EXPECT_EQ(score(3), 7812);
    EXPECT_EQ(engine.PAIR_DROPS[1], 500);
    EXPECT_EQ(engine.PAIR_DROPS[2], -500);
    EXPECT_EQ(engine.PAIR_PIECE_LENGTHS[1], (std::vector<std::int32_t>{3000, 1500}));
}

TEST_F(PairSwapTest, EqualLengthsKeepTheScoresAndBadCallsChangeNothing)
{
    // 1500 + 1500 out of b for 3000 out of a: same length.
    ASSERT_TRUE(engine.SWAP_PATTERN_PIECES(1, chr(1), 2, chr(3) + chr(3)));
    EXPECT_EQ(score(1), 7812);
    EXPECT_EQ(score(2), 6250);

    const std::string list = engine.PATTERN_LIST, stocks = engine.PATTERN_STOCKS;
    struct Case {
        const char* what;
        int a, b;
        std::string outA, outB;
    };
    const std::vector<Case> cases = {
        {"run not in a", 1, 2, chr(4), chr(1)},
        {"run not in b", 1, 2, chr(3), chr(2)},
        {"same pattern", 1, 1, chr(3), chr(3)},
        {"no such pattern", 1, 9, chr(3), chr(1)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(engine.SWAP_PATTERN_PIECES(c.a, c.outA, c.b, c.outB)) << c.what;
        EXPECT_EQ(engine.PATTERN_LIST, list) << c.what;
        EXPECT_EQ(engine.PATTERN_STOCKS, stocks) << c.what;
    }
}

// Packed lists for the stick-by-stick plan.
std::string twos(const std::vector<int>& values)
{
    std::string out;
    for (int v : values) out += DOVUZI32Engine::two(v);
    return out;
}
std::string ones(const std::vector<int>& values)
{
    std::string out;
    for (int v : values) out += chr(v);
    return out;
}

// The records of a plan: (pattern, stock id).
std::vector<std::pair<std::string, int>> planRecords(const std::string& plan)
{
    std::vector<std::pair<std::string, int>> out;
    std::size_t from = 0;
    for (std::size_t p = plan.find(chr(255)); p != std::string::npos; p = plan.find(chr(255), from)) {
        const std::string rec = plan.substr(from, p - from);
        if (!rec.empty()) out.emplace_back(rec.substr(0, rec.size() - 1), static_cast<unsigned char>(rec.back()));
        from = p + 1;
    }
    return out;
}

TEST_F(DovuziListsTest, StickByStickPlanCutsEveryPieceWithinItsStick)
{
    struct Case {
        const char* what;
        std::vector<int> stockLengths, stockQuantities, lengths, quantities, extraLengths, extraQuantities;
        int records;   // 0: any number
        int done;
    };
    const std::vector<Case> cases = {
        {"the whole job fits the smallest stock holding the longest piece",
         {9000, 6400},
         {5, 5},
         {1000, 2000},
         {1, 2},
         {},
         {},
         1,
         1},
        {"several sticks", {6400}, {10}, {3000, 2000, 1300}, {3, 3, 2}, {}, {}, 0, 1},
        {"several stock lengths", {6400, 4000, 5000}, {3, 3, 3}, {3900, 2500, 1200}, {3, 3, 4}, {}, {}, 0, 1},
        {"extra stock when none holds the longest piece", {3000}, {5}, {5000, 1000}, {2, 2}, {8000}, {5}, 0, 1},
        {"no stock holds the longest piece", {3000}, {5}, {5000, 1000}, {2, 2}, {}, {}, -1, 0},
        {"the stock runs out", {6400}, {1}, {3000, 2000}, {3, 2}, {}, {}, -1, 0},
    };
    for (const auto& c : cases) {
        std::string stockQ = twos(c.stockQuantities), lengths = twos(c.lengths), quantities = ones(c.quantities);
        std::string plan = "none";
        std::int32_t done = -1;
        engine.FILL_PATTERN("part", "colour", twos(c.stockLengths), stockQ, lengths, quantities, plan, done,
                            twos(c.extraLengths), twos(c.extraQuantities));
        EXPECT_EQ(done, c.done) << c.what;
        if (c.records < 0) {
            EXPECT_EQ(plan, "none") << c.what;
            continue;
        }
        std::vector<int> allLengths = c.stockLengths;
        allLengths.insert(allLengths.end(), c.extraLengths.begin(), c.extraLengths.end());
        const auto records = planRecords(plan);
        if (c.records > 0) {
            EXPECT_EQ(static_cast<int>(records.size()), c.records) << c.what;
        }
        // The returned lists are longest first: entry e of the plan is lengths[e].
        std::map<int, int> cut;
        for (const auto& [pattern, id] : records) {
            ASSERT_GE(id, 1) << c.what;
            ASSERT_LE(id, static_cast<int>(allLengths.size())) << c.what;
            int used = 0;
            for (char e : pattern) {
                const int entry = static_cast<unsigned char>(e);
                used += DOVUZI32Engine::two(lengths, 2 * static_cast<std::size_t>(entry) - 1);
                ++cut[DOVUZI32Engine::two(lengths, 2 * static_cast<std::size_t>(entry) - 1)];
            }
            EXPECT_LE(used, allLengths[static_cast<std::size_t>(id - 1)]) << c.what;
        }
        for (std::size_t i = 0; i < c.lengths.size(); ++i)
            EXPECT_EQ(cut[c.lengths[i]], c.quantities[i]) << c.what << ": pieces of " << c.lengths[i];
    }
}

TEST_F(DovuziListsTest, StickByStickPlanDropsPiecesOfNoLength)
{
    std::string stockQ = twos({4}), lengths = twos({0, 2000, 0, 3000}), quantities = ones({3, 1, 2, 1}), plan;
    std::int32_t done = 0;
    engine.FILL_PATTERN("", "", twos({6400}), stockQ, lengths, quantities, plan, done, "", "");
    EXPECT_EQ(lengths, twos({3000, 2000}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(plan, ones({1, 2, 1, 255}));
}

TEST_F(DovuziListsTest, PieceIdentifiersCountDownInsideTheRows)
{
    // Row 1: two units (count 2, id 'a'), (count 0, id 'b'); row 2: (count 1, id 'c').
    engine.PIECE_ROWS = chr(2) + "a" + chr(0) + "b" + chr(255) + chr(1) + "c" + chr(255);
    EXPECT_EQ(engine.PIECE_LIST_TEXT(chr(1) + chr(2), 0), "");
    const std::string r = engine.PIECE_LIST_TEXT(chr(1) + chr(2), 2);
    // Repetition 1 gives "ac", repetition 2 "a" (row 2 is used up); reversed.
    EXPECT_EQ(r, chr(255) + "a" + chr(255) + "ca");
    EXPECT_EQ(engine.PIECE_ROWS, chr(0) + "a" + chr(0) + "b" + chr(255) + chr(0) + "c" + chr(255));
}

TEST_F(DovuziListsTest, PiecesComeOffTheRowCountsUntilARowIsEmpty)
{
    // 10-character records: count, two characters, row number, four characters.
    auto rec = [](int count, int number) {
        return DOVUZI32Engine::two(count) + "xx" + DOVUZI32Engine::two(number) + "yyyy";
    };
    // 6-character pieces: length, two characters, row number.
    auto piece = [](int number) { return std::string("LLxx") + DOVUZI32Engine::two(number); };
    engine.ROW_COUNTS = rec(2, 7) + rec(0, 8) + rec(1, 9);
    engine.TAKE_PIECES_FROM_LIST(piece(7) + piece(5) + piece(9) + piece(8) + piece(7));
    EXPECT_EQ(DOVUZI32Engine::two(engine.ROW_COUNTS, 1), 1)
        << "row 7 once; the piece after the empty row 8 is not counted";
    EXPECT_EQ(DOVUZI32Engine::two(engine.ROW_COUNTS, 11), 0);
    EXPECT_EQ(DOVUZI32Engine::two(engine.ROW_COUNTS, 21), 0);
}

TEST_F(DovuziListsTest, CandidateLengthLinesWrapAtSeventyCharacters)
{
    struct Case {
        int items;
        int lines;
    };
    // Items read "1) 1-100", "4) 1-100", ... "22) 1-100": the eighth would
    // pass 70 characters, so it opens the second line (and is not counted on it).
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 1}, {7, 1}, {8, 2}, {16, 3}, {30, 4}}) {
        engine.CANDIDATE_LENGTHS.clear();
        for (int i = 0; i < c.items; ++i) engine.CANDIDATE_LENGTHS += chr(1) + DOVUZI32Engine::two(6400);
        engine.COUNT_LIST_LINES();
        EXPECT_EQ(engine.LIST_LINE_COUNT, c.lines) << c.items << " items";
    }
}

}   // namespace
