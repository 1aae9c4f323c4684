// Stored pattern files of the file-driven optimiser: records read, counted
// down and marked used up, the file summed up, storage labels and the yield
// of one record's stick with its remnant.
#include "common/NEW_UTILS.h"
#include "optimise/DOVUZI32_engine.h"
#include "optimise/DOVUZI32_jobfile.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using optimise::DOVUZI32Engine;
using optimise::jobfile::chr;

std::string piece(int length)
{
    return DOVUZI32Engine::two(length) + "abcd";
}

struct Record {
    int used, sticks, length;
    std::string stockText;
    int perStick;
    std::string pieces;
};

std::string storedFile(const std::string& jobFile, const std::vector<Record>& records)
{
    optimise::jobfile::JobBytes out;
    out.longValue(0);
    out.integer(static_cast<int>(records.size()));
    for (const std::string& t :
         {jobFile, std::string("P"), std::string("C"), std::string("N1"), std::string("N2"), std::string("J")})
        out.counted(t);
    for (const auto& r : records) {
        out.integer(r.used);
        out.integer(r.sticks);
        out.integer(r.length);
        out.sized(r.stockText);
        out.integer(r.perStick);
        out.sized(r.pieces);
    }
    return out.b;
}

class DovuziStoredTest : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        engine.clock = [] { return 0.0; };
        engine.progress = [](int) {};
        engine.prologue_DOVUZI32();
        engine.INIT_LINEAR_SETTINGS();
        engine.REMNANT_LENGTHS = DOVUZI32Engine::two(1200) + DOVUZI32Engine::two(0) + DOVUZI32Engine::two(900) +
                                 DOVUZI32Engine::two(2) + DOVUZI32Engine::two(1500) + DOVUZI32Engine::two(1);
        engine.SAW_KERF = 8;
        engine.WRITE_TEST_STICK_DATA();
        const std::string rack = "RACK" + chr(1);
        writeFile("STORED.DAT",
                  storedFile("STICKDAT.DAT",
                             {
                                 {0, 2, 18432, rack, 12,
                                  piece(5000) + piece(5000) + piece(6000) + piece(6000) + piece(6000) + piece(6000)},
                                 {0, 3, 18432, rack, 6, piece(18000) + piece(18000) + piece(18000)},
                                 {1, 0, 15360, "BIN" + chr(3), 6, ""},
                                 {1, 1, 15360, "BIN" + chr(2), 6, piece(15000)},
                             }));
    }
    void TearDown() override
    {
        for (std::int32_t f : {engine.PATTERN_FILE, engine.INPUT_FILE})
            if (f != 0) NEW_UTILS::CLOSE_FILE_NUMBER(f);
        NEW_UTILS::CLOSE_FILE_NUMBER(opened);
        DataFolderTest::TearDown();
    }
    // Reads record r; "" pieces for a used-up record unless included.
    std::string read(int r, int include = 0)
    {
        std::string jobFile, pieces = "old", stockText;
        std::int32_t length = 0, sticks = 0, perStick = 0;
        engine.READ_JOB_PATTERN(r, "STORED.DAT", jobFile, pieces, stockText, length, sticks, perStick, include);
        opened = NEW_UTILS::FILE_NAME_OF(engine.PATTERN_FILE).empty() ? opened : engine.PATTERN_FILE;
        return pieces;
    }
    DOVUZI32Engine engine;
    std::int32_t opened = 0;
};

TEST_F(DovuziStoredTest, RecordsGiveThePiecesOfTheirRemainingSticks)
{
    struct Case {
        const char* what;
        int record, include;
        std::string pieces;
    };
    const std::vector<Case> cases = {
        {"the last sticks x width characters", 1, 0, piece(6000) + piece(6000) + piece(6000) + piece(6000)},
        {"three sticks of one piece", 2, 0, piece(18000) + piece(18000) + piece(18000)},
        {"a used-up record", 4, 0, ""},
        {"a used-up record included", 4, 1, piece(15000)},
        {"beyond the file", 5, 1, ""},
    };
    for (const auto& c : cases) {
        DOVUZI32Engine fresh;
        fresh.INIT_LINEAR_SETTINGS();
        std::string jobFile, pieces = "old", stockText;
        std::int32_t length = 0, sticks = 0, perStick = 0;
        fresh.READ_JOB_PATTERN(c.record, "STORED.DAT", jobFile, pieces, stockText, length, sticks, perStick, c.include);
        EXPECT_EQ(pieces, c.pieces) << c.what;
        EXPECT_EQ(fresh.PATTERN_FILE, 0) << c.what;
        if (c.record <= 4) {
            EXPECT_EQ(jobFile, "STICKDAT.DAT") << c.what;
        }
    }
}

TEST_F(DovuziStoredTest, TakingSticksCountsDownAndUsesTheRecordUp)
{
    std::int32_t count = 0;
    std::string jobFile, part, color, jobName, note1, note2, finish;
    ASSERT_TRUE(engine.OPEN_JOB_FILES("STORED.DAT", count, jobFile, part, color, jobName, note1, note2, finish));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(jobFile, "STICKDAT.DAT");
    EXPECT_EQ(part, "test part");   // the job file's header replaces the pattern file's
    EXPECT_EQ(note1, "N1");
    EXPECT_EQ(engine.STOCK_COUNT, 1);

    std::int32_t left = -1;
    EXPECT_FALSE(engine.UPDATE_BLOCK_COUNT(2, 1, left)) << "offset not known yet";
    EXPECT_EQ(read(2), piece(18000) + piece(18000) + piece(18000));
    ASSERT_TRUE(engine.UPDATE_BLOCK_COUNT(2, 1, left));
    EXPECT_EQ(left, 2);
    EXPECT_EQ(read(2), piece(18000) + piece(18000));
    ASSERT_TRUE(engine.UPDATE_BLOCK_COUNT(2, 5, left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(read(2), "");
    EXPECT_EQ(engine.RECORD_USED_FLAG, 1);

    EXPECT_EQ(read(1).size(), 24u);
    engine.MARK_PASS_BLOCK(1);
    EXPECT_EQ(read(1), "");
    EXPECT_EQ(engine.RECORD_USED_FLAG, 1);
}

TEST_F(DovuziStoredTest, ListingSumsTheFileUp)
{
    engine.START_REMNANT_ALLOWANCE = 10;
    engine.START_MIN_REMNANT = 768;
    engine.REMNANT_ALLOWANCE = 3;
    engine.BASE_STOCK_COUNT = 1;
    std::string summary, texts;
    std::vector<std::int32_t> lengths;
    ASSERT_TRUE(engine.LIST_STORED_PATTERNS("STORED.DAT", summary, lengths, texts));
    const std::string e(1, static_cast<char>(251)), f(1, static_cast<char>(255));
    // Records 1 and 2 share label and length; record 3 has no sticks.
    EXPECT_EQ(summary, "RACK" + e + "288" + e + "5" + e + f + "BIN" + e + "240" + e + "1" + e + f);
    EXPECT_EQ(lengths, (std::vector<std::int32_t>{0, 18432, 18432, 15360, 15360}));
    EXPECT_EQ(texts, "RACK" + chr(1) + f + "RACK" + chr(1) + f + "BIN" + chr(3) + f + "BIN" + chr(2) + f);
    EXPECT_EQ(engine.STORED_STOCK_LENGTH, 5 * 18432 + 15360);
    EXPECT_EQ(engine.STORED_PIECE_COUNT, 6 + 3 + 1);
    // Record 1's stick is the first half of its text: 5000, 5000, 6000 and two cuts.
    EXPECT_EQ(engine.STORED_PIECE_LENGTH, 2 * 16000 + 3 * 18000 + 15000);
    EXPECT_EQ(engine.STORED_REMNANT_STICKS, 2);
    EXPECT_EQ(engine.STORED_REMNANT_LENGTH, 2 * (18432 - 16000 - 16));
    EXPECT_EQ(engine.STORAGE_STICKS, 1);
    EXPECT_EQ(engine.STORAGE_STOCK_LENGTH, 15360);
    EXPECT_EQ(engine.NEW_STICKS, 5);
    EXPECT_EQ(engine.NEW_STOCK_LENGTH, 5 * 18432);
    const double c = engine.REMNANT_CREDIT;
    EXPECT_NEAR(engine.MEAN_STORED_YIELD, (2 * (16000 + 2416 * c) + 3 * 18000 + 15000) / (5.0 * 18432 + 15360), 1e-12);
    EXPECT_EQ(engine.MIN_REMNANT, 900) << "smallest remnant length with a count";
    EXPECT_EQ(engine.REMNANT_ALLOWANCE, 3) << "restored";
    EXPECT_EQ(engine.STOCK_LENGTHS[1], 18432);
    EXPECT_FALSE(engine.PIECE_LABELS.empty());
}

TEST(DovuziStorageLabel, TwoCharacterTextsAreStorageNumbers)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {DOVUZI32Engine::two(7), "STORAGE # 7"},
        {DOVUZI32Engine::two(251), "STORAGE # 251"},
        {"RACK", "RACK"},
        {"R", "R"},
        {"", ""},
    };
    for (const auto& [text, label] : cases) {
        std::string t = text;
        DOVUZI32Engine::STORAGE_LABEL(t);
        EXPECT_EQ(t, label) << text;
    }
}

TEST(DovuziRecordYield, DropFromMinRemnantUpIsARemnant)
{
    struct Case {
        const char* what;
        int allowance, sticks;
        std::string pieces;
        int flag;
        double yield;
    };
    const std::vector<Case> cases = {
        {"drop one below the minimum", 5, 1, piece(901), 0, 0.901},
        {"drop exactly the minimum", 5, 1, piece(900), 1, (900 + 100 * 0.2) / 1000},
        {"allowance used up: the late minimum", 0, 1, piece(940), 1, (940 + 60 * 0.2) / 1000},
        {"two sticks: the first one's pieces", 5, 2, piece(500) + piece(300) + piece(500) + piece(300), 1,
         (800 + 190 * 0.2) / 1000},
    };
    for (const auto& c : cases) {
        DOVUZI32Engine engine;
        engine.REMNANT_CREDIT = 0.2;
        engine.SAW_KERF = 10;
        engine.MIN_REMNANT = 100;
        engine.START_LATE_MIN_REMNANT = 50;
        engine.REMNANT_ALLOWANCE = c.allowance;
        engine.PATTERN_STICKS = c.sticks;
        std::string pieces = c.pieces;
        if (c.sticks == 1) pieces = c.pieces.substr(0, 6);
        double y = -1;
        // One piece, no cut: the drop is 1000 - length.
        engine.PATTERN_YIELD_WITH_REMNANT(y, pieces, 1000);
        EXPECT_EQ(engine.REMNANT_FLAG, c.flag) << c.what;
        EXPECT_NEAR(y, c.yield, 1e-12) << c.what;
        if (c.flag == 1) {
            EXPECT_EQ(engine.REMNANT_ALLOWANCE, c.allowance - c.sticks) << c.what;
            EXPECT_EQ(engine.REMNANT_TOTAL, (1000 - engine.PATTERN_PIECE_SUM - (c.sticks == 2 ? 10 : 0)) * c.sticks)
                << c.what;
        }
    }
}

}   // namespace
