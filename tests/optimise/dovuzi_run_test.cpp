// The stock job run: pieces cut in cut-list row order, stick after stick,
// every stick written to the run file.
#include "optimise/DOVUZI32_engine.h"
#include "optimise/DOVUZI32_jobfile.h"
#include "platform/ui/ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using optimise::DOVUZI32Engine;

struct Stick {
    int stockLength;
    std::vector<int> pieces;
    bool operator==(const Stick&) const = default;
};

// The sticks of a run file, after checking its header.
std::vector<Stick> sticksOf(const std::string& bytes, const std::string& inputFile)
{
    optimise::jobfile::JobReader in{bytes, 4};
    const int count = in.integer();
    EXPECT_EQ(in.counted(), inputFile);
    for (int i = 0; i < 5; ++i) in.counted();
    std::vector<Stick> sticks;
    for (int k = 0; k < count; ++k) {
        EXPECT_EQ(in.integer(), 0);
        EXPECT_EQ(in.integer(), 1);
        Stick s{in.integer(), {}};
        in.sized();
        const std::string pieces = in.sized();
        EXPECT_EQ(pieces.size() % 6, 0u);
        for (std::size_t i = 0; i + 6 <= pieces.size(); i += 6) s.pieces.push_back(DOVUZI32Engine::two(pieces, i + 1));
        sticks.push_back(s);
    }
    EXPECT_EQ(in.at, static_cast<std::int64_t>(bytes.size()));
    return sticks;
}

class DovuziRunTest : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
    }
    void TearDown() override
    {
        ui::setBackend(nullptr);
        DataFolderTest::TearDown();
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
};

TEST_F(DovuziRunTest, CutsRowsInOrderStickAfterStick)
{
    struct Case {
        const char* what;
        std::string job;   // batch, stock rows (length, quantity, priority, kerf), cut rows (quantity, length)
        std::vector<Stick> sticks;
        std::vector<int> stockLeft;   // quantities of entries 1.. after the run
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"row order, whatever the length; the last stick not counted off",
         "1\\1\\100\\5\\0\\0\\3\\1\\10\\1\\60\\1\\50\\",
         {{6400, {640, 3840}}, {6400, {3200}}},
         {4},
         {}},
        {"a piece filling the stick exactly goes on it; u includes one kerf per piece",
         "1\\1\\100.25\\5\\0\\.125\\3\\1\\50\\1\\49.875\\1\\1\\",
         {{6400, {3200, 3192}}, {6400, {64}}},
         {4},
         {}},
        {"pieces too long for the first entry move the run to the second",
         "1\\2\\50\\3\\0\\0\\100\\2\\0\\0\\1\\2\\60\\",
         {{6400, {3840}}, {6400, {3840}}},
         {3, 1},
         {}},
        {"a piece too big for every entry is dropped",
         "1\\1\\50\\1\\0\\0\\2\\1\\80\\1\\10\\",
         {{3200, {640}}},
         {1},
         {"WARNING, SOME LENGTHS ARE TOO LONG TO BE CUT FROM THE STOCK PROVIDED",
          "ERROR PIECE NO 1 IS TOO BIG TO BE CUT WITH EXISTING STOCK"}},
        {"the stock runs out", "1\\1\\50\\1\\0\\0\\1\\3\\40\\", {{3200, {2560}}}, {0}, {"END OF RUN. STOCK EXHAUSTED"}},
    };
    for (const auto& c : cases) {
        backend->shownMessages.clear();
        writeFile("JOB.STK", c.job);
        DOVUZI32Engine engine;
        engine.prologue_DOVUZI32();
        engine.INIT_LINEAR_SETTINGS();
        engine.RUN_STOCK_JOB("JOB.STK", "RUN.DAT");
        EXPECT_EQ(engine.STOCK_FILE_NAME, "DOVUZI.STK") << c.what;
        EXPECT_EQ(engine.PATTERN_FILE, 0) << c.what;
        EXPECT_EQ(engine.PATTERN_COUNT, static_cast<int>(c.sticks.size())) << c.what;
        EXPECT_EQ(sticksOf(readFile("RUN.DAT"), "JOB.STK"), c.sticks) << c.what;
        for (std::size_t k = 0; k < c.stockLeft.size(); ++k)
            EXPECT_EQ(engine.STOCK_QUANTITIES[k + 1], c.stockLeft[k]) << c.what << " entry " << k + 1;
        EXPECT_EQ(backend->shownMessages, c.messages) << c.what;
        EXPECT_FALSE(readFile("PATTERNS.DAT").empty()) << c.what;
    }
}

TEST_F(DovuziRunTest, NothingToCutWritesNoRunFile)
{
    writeFile("JOB.STK", "1\\1\\100\\5\\0\\0\\0\\");
    DOVUZI32Engine engine;
    engine.prologue_DOVUZI32();
    engine.INIT_LINEAR_SETTINGS();
    engine.RUN_STATUS = 0;
    engine.RUN_STOCK_JOB("JOB.STK", "RUN.DAT");
    EXPECT_EQ(engine.RUN_STATUS, engine.STATUS_NO_RESULT);
    EXPECT_TRUE(readFile("RUN.DAT").empty());
    EXPECT_EQ(engine.STOCK_FILE_NAME, "DOVUZI.STK");
}

}   // namespace
