// The file-driven linear optimiser: its settings file, the stock and cut
// list reading, the plan files it writes, and the window that runs it.
#include "optimise/DOVUZI32.h"
#include "optimise/DOVUZI32_engine.h"
#include "platform/ui/ui.h"
#include "support/temp_folder.h"

#include "support/qt_app.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using optimise::DOVUZI32Engine;

QApplication& app()
{
    return testsupport::application();
}

class DovuziTest : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        engine.clock = [] { return 0.0; };
    }
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream out(path(name), std::ios::binary);
        out << text;
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
    DOVUZI32Engine engine;
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", from)) {
        out.push_back(text.substr(from, p - from));
        from = p + 2;
    }
    out.push_back(text.substr(from));
    return out;
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t p = line.find('\\'); p != std::string::npos; p = line.find('\\', from)) {
        out.push_back(line.substr(from, p - from));
        from = p + 1;
    }
    return out;
}

TEST_F(DovuziTest, SettingsFileGivesTheSearchTimes)
{
    struct Case {
        std::string text;
        double fast, slow;
    };
    const std::vector<Case> cases = {
        {"0.05\\2\\", 0.05, 2.0},   {"0.05\\2", 0.05, 1.0},   // the second field has no closing backslash
        {"0\\0\\", 0.01, 1.0},      {"", 0.01, 1.0},
        {"  .5x\\3,5\\", 0.5, 3.0},   // reading stops at what cannot continue a number
    };
    for (const auto& c : cases) {
        write("SETTING.INI", c.text);
        engine.INIT_LINEAR_SETTINGS();
        EXPECT_DOUBLE_EQ(engine.FAST_SEARCH_SECONDS, c.fast) << c.text;
        EXPECT_DOUBLE_EQ(engine.SLOW_SEARCH_SECONDS, c.slow) << c.text;
    }
}

TEST_F(DovuziTest, ReadsStockAndSortsPieceEntriesLongestFirst)
{
    write("DOVUZI.STK", "1\\3\\240\\10\\0\\.125\\.25\\4\\0\\.125\\144\\5\\0\\.125\\3\\2\\60\\3\\30.5\\1\\60\\");
    engine.prologue_DOVUZI32();
    engine.INIT_LINEAR_SETTINGS();
    engine.READ_STOCK_AND_CUT_LISTS();
    // The 0.25 inch row has no usable length and leaves the list.
    EXPECT_EQ(engine.STOCK_COUNT, 2);
    EXPECT_EQ(engine.STOCK_LENGTHS[1], 240 * 64 - 16);
    EXPECT_EQ(engine.STOCK_LENGTHS[2], 144 * 64 - 16);   // 9,200
    EXPECT_EQ(engine.STOCK_QUANTITIES[2], 5);
    EXPECT_EQ(engine.PIECE_ENTRY_COUNT, 3);
    const std::vector<std::pair<int, int>> expected = {{3840, 1}, {3840, 2}, {1952, 3}};
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(engine.pieceLength(e), expected[static_cast<std::size_t>(e - 1)].first);
        EXPECT_EQ(engine.pieceQuantity(e), expected[static_cast<std::size_t>(e - 1)].second);
    }
    EXPECT_EQ(engine.PIECE_ROWS.size(), 30u);
    EXPECT_EQ(DOVUZI32Engine::two(engine.PIECE_ROWS, 6), 1);   // first record is row 1
}

TEST_F(DovuziTest, LargeQuantitiesSplitIntoEntriesOf249)
{
    write("DOVUZI.STK", "1\\1\\288\\100\\0\\.125\\1\\600\\20\\");
    engine.prologue_DOVUZI32();
    engine.INIT_LINEAR_SETTINGS();
    engine.READ_STOCK_AND_CUT_LISTS();
    ASSERT_EQ(engine.PIECE_ENTRY_COUNT, 3);
    std::multiset<int> q = {engine.pieceQuantity(1), engine.pieceQuantity(2), engine.pieceQuantity(3)};
    EXPECT_EQ(q, (std::multiset<int>{249, 249, 102}));
    EXPECT_EQ(engine.PIECE_ROWS.size(), 10u);
}

TEST_F(DovuziTest, TooManyEntriesOrEmptyInputWriteNothing)
{
    std::string many = "1\\1\\288\\100\\0\\.125\\250\\";
    for (int j = 0; j < 250; ++j) many += "1\\" + std::to_string(10 + j % 50) + "\\";
    for (const std::string& stk : {std::string(), many}) {
        write("DOVUZI.STK", stk);
        DOVUZI32Engine e;
        e.prologue_DOVUZI32();
        e.OPTIMIZE_LINEAR_DATA();
        EXPECT_EQ(e.RUN_STATUS, e.STATUS_NO_RESULT);
        EXPECT_FALSE(std::ifstream(path("DOVUZI.CUT")).good());
        EXPECT_FALSE(std::ifstream(path("PATTERNS.DAT")).good());
    }
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0], "PROBLEM TOO BIG. UNABLE TO CONTINUE");
}

// The plan files of a run: every piece of every row is cut, each stick
// within its usable length, and the yield file has one line per pattern.
struct Job {
    double stock;
    long sticks;
    double kerf;
    std::vector<std::pair<long, double>> cuts;
};

void expectPlanCovers(const std::string& cut, const std::string& yld, const Job& job)
{
    const auto l = lines(cut);
    ASSERT_GE(l.size(), 2u);
    const long count = std::stol(l[0]);
    ASSERT_EQ(static_cast<long>(l.size()), count + 2) << cut;
    EXPECT_EQ(l.back(), "END OF RUN\\");
    std::map<int, long> perRow;
    long sticks = 0;
    for (long i = 1; i <= count; ++i) {
        const auto f = fields(l[static_cast<std::size_t>(i)]);
        ASSERT_GE(f.size(), 3u);
        const long r = std::stol(f[0]);
        EXPECT_DOUBLE_EQ(std::stod(f[1]), job.stock);
        double used = 0;
        double previous = 0;
        for (std::size_t k = 2; k < f.size(); ++k) {
            const int row = std::stoi(f[k]);
            ASSERT_GE(row, 1);
            ASSERT_LE(row, static_cast<int>(job.cuts.size()));
            const double len = job.cuts[static_cast<std::size_t>(row - 1)].second;
            EXPECT_GE(len, previous) << "pieces are listed shortest first";
            previous = len;
            used += len;
            perRow[row] += r;
        }
        const auto pieces = static_cast<double>(f.size() - 2);
        EXPECT_LE(used + (pieces - 1) * job.kerf, job.stock - 2 * job.kerf + 1e-9) << l[static_cast<std::size_t>(i)];
        sticks += r;
    }
    EXPECT_LE(sticks, job.sticks);
    // Rows of equal length share their pieces: compare per length.
    std::map<double, long> wanted, got;
    for (std::size_t j = 0; j < job.cuts.size(); ++j) wanted[job.cuts[j].second] += job.cuts[j].first;
    for (const auto& [row, n] : perRow) got[job.cuts[static_cast<std::size_t>(row - 1)].second] += n;
    EXPECT_EQ(got, wanted);
    const auto y = lines(yld);
    ASSERT_EQ(static_cast<long>(y.size()), count + 1);
    for (long i = 0; i < count; ++i) {
        const auto& t = y[static_cast<std::size_t>(i)];
        ASSERT_EQ(t.size() - t.find('.'), 4u) << t;
        EXPECT_NE(t[0], '0');
    }
}

std::string stkText(const Job& job, int batch)
{
    std::ostringstream s;
    s << batch << "\\1\\" << job.stock << "\\" << job.sticks << "\\0\\" << job.kerf << "\\" << job.cuts.size() << "\\";
    for (const auto& [q, len] : job.cuts) s << q << "\\" << len << "\\";
    return s.str();
}

TEST_F(DovuziTest, RunWritesAPlanThatCutsEveryPiece)
{
    const std::vector<Job> jobs = {
        {288, 100, 0.125, {{4, 96}, {6, 72.5}, {10, 36.25}, {7, 12}, {3, 140}}},
        {240, 1, 0.125, {{2, 100}}},   // one stick: only the last pass runs
        {144, 50, 0.0625, {{30, 20}, {12, 47.5}, {5, 70}}},
    };
    for (const auto& job : jobs) {
        write("DOVUZI.STK", stkText(job, 1));
        DOVUZI32Engine e;
        e.clock = [] { return 0.0; };
        e.prologue_DOVUZI32();
        e.OPTIMIZE_LINEAR_DATA();
        std::ifstream cut(path("DOVUZI.CUT"), std::ios::binary), yld(path("DOVUZI.YLD"), std::ios::binary);
        std::string cutText((std::istreambuf_iterator<char>(cut)), {}),
            yieldText((std::istreambuf_iterator<char>(yld)), {});
        expectPlanCovers(cutText, yieldText, job);
        EXPECT_TRUE(std::ifstream(path("PATTERNS.DAT")).good());
    }
}

TEST_F(DovuziTest, CandidatesOfOneEntry)
{
    engine.prologue_DOVUZI32();
    engine.PIECE_LENGTHS = DOVUZI32Engine::two(3000);
    engine.PIECE_QUANTITIES = std::string(1, '\x03');
    engine.PIECE_ENTRY_COUNT = 1;
    engine.SAW_KERF = 8;
    engine.SHORTEST_PIECE = 3000;
    engine.CANDIDATE_PATTERNS.clear();
    engine.CANDIDATE_LENGTHS.clear();
    engine.CANDIDATE_REPEATS.clear();
    engine.EXTEND_PATTERN(0, 9216, 9999, "", 1);
    EXPECT_EQ(engine.CANDIDATE_REPEATS, std::string("\x03\x01\x01"));
    ASSERT_EQ(engine.CANDIDATE_LENGTHS.size(), 9u);
    EXPECT_EQ(DOVUZI32Engine::two(engine.CANDIDATE_LENGTHS, 8), 9024);
    EXPECT_EQ(engine.CANDIDATE_AT(2), std::string("\x01\x01"));
}

TEST_F(DovuziTest, ScoreCreditsARemnant)
{
    engine.prologue_DOVUZI32();
    engine.PIECE_LENGTHS = DOVUZI32Engine::two(6400);
    engine.PIECE_QUANTITIES = std::string(1, '\x01');
    engine.PIECE_ENTRY_COUNT = 1;
    engine.SAW_KERF = 8;
    engine.MIN_REMNANT = 768;
    engine.REMNANT_CREDIT = 0.01;
    engine.SEARCH_ROUND = 2;
    double y = 0, w = 0;
    engine.SCORE_PATTERN(std::string(1, '\x01'), 1, y, w, 9216);
    EXPECT_DOUBLE_EQ(y, 6428.0 / 9216.0);
    EXPECT_DOUBLE_EQ(w, 1 - 0.02);
}

TEST(ThreeDecimals, HasNoLeadingZero)
{
    EXPECT_EQ(optimise::threeDecimals(0.957), ".957");
    EXPECT_EQ(optimise::threeDecimals(1), "1.000");
    EXPECT_EQ(optimise::threeDecimals(0.5), ".500");
}

TEST_F(DovuziTest, WindowRunsTheOptimiserWhenItLoads)
{
    write("DOVUZI.STK", "1\\1\\288\\10\\0\\.125\\2\\3\\100\\2\\50\\");
    app();
    DOVUZI32 window;
    window.engine.clock = [] { return 0.0; };
    window.Form_Load();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.cutText.substr(window.cutText.size() - 11), "END OF RUN\\");
    EXPECT_FALSE(window.yieldText.empty());
}

}   // namespace
