// Stick data files of the file-driven optimiser: a job written, loaded into
// the stock and piece tables, the sample job, and piece records read back.
#include "common/NEW_UTILS.h"
#include "optimise/DOVUZI32_engine.h"
#include "platform/ui/ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using optimise::DOVUZI32Engine;

std::string chr(int v)
{
    return std::string(1, static_cast<char>(v));
}

std::int32_t longAt(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
    return static_cast<std::int32_t>(v);
}

std::int32_t integerAt(const std::string& bytes, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                     (static_cast<unsigned char>(bytes.at(at + 1)) << 8));
}

// A job's pieces as the per-piece texts of two characters each.
struct Pieces {
    std::string lengths, quantities, ids, labels;
    int count = 0;
    void add(int quantity, int length, const std::string& id, const std::string& labelField)
    {
        lengths += DOVUZI32Engine::two(length);
        quantities += DOVUZI32Engine::two(quantity);
        ids += id;
        labels += labelField + chr(255);
        ++count;
    }
};

class DovuziStickDataTest : public testsupport::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        engine.clock = [] { return 0.0; };
        engine.progress = [](int) {};
        engine.prologue_DOVUZI32();
        engine.INIT_LINEAR_SETTINGS();
    }
    void TearDown() override
    {
        if (engine.INPUT_FILE != 0) NEW_UTILS::CLOSE_FILE_NUMBER(engine.INPUT_FILE);
        ui::setBackend(nullptr);
        DataFolderTest::TearDown();
    }
    bool write(const std::string& name, const Pieces& p, std::int32_t kerf = 8)
    {
        std::vector<std::int32_t> quantities(13, 0), lengths(13, 0);
        std::vector<double> priorities(13, 0.0);
        quantities[1] = 5;
        lengths[1] = 18432;
        priorities[1] = 1.0;
        quantities[2] = 7;
        lengths[2] = 15360;
        priorities[2] = 0.5;
        return engine.WRITE_JOB_FILE("PART", "COLOR", "FIN", name, 2, quantities, lengths, priorities,
                                     "RACK A" + chr(255) + DOVUZI32Engine::two(3) + chr(255), kerf, p.count,
                                     p.lengths, p.quantities, p.ids, p.labels);
    }
    DOVUZI32Engine engine;
    std::shared_ptr<ui::ScriptedBackend> backend;
};

TEST_F(DovuziStickDataTest, JobWrittenIsLoadedLongestFirstSkippingEmptyRecords)
{
    Pieces p;
    p.add(2, 3200, "P1", "a\\b\\");
    p.add(0, 6400, "P2", "none");
    p.add(1, 4800, "P3", "c\\");
    p.add(3, 3200, "P4", "d\\e\\f\\");
    engine.JOB_NAME = "JOB 7";
    engine.EXTRA_TEXT_1 = "x1";
    engine.REMNANT_LENGTHS = DOVUZI32Engine::two(1000) + DOVUZI32Engine::two(2);
    ASSERT_TRUE(write("JOB.DAT", p, 12));

    const std::string bytes = readFile("JOB.DAT");
    const std::int32_t records = longAt(bytes, 0), labels = longAt(bytes, 4);
    EXPECT_EQ(labels, records + 4 * 8);
    EXPECT_EQ(integerAt(bytes, records - 2), 4);
    EXPECT_EQ(bytes.substr(records + 8, 8), DOVUZI32Engine::two(0) + DOVUZI32Engine::two(6400) + "P2" +
                                                DOVUZI32Engine::two(0));
    EXPECT_EQ(longAt(bytes, 8), static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(engine.PIECE_ID_INDEX, "P1" + DOVUZI32Engine::two(1) + "P2" + DOVUZI32Engine::two(2) + "P3" +
                                         DOVUZI32Engine::two(3) + "P4" + DOVUZI32Engine::two(4));

    DOVUZI32Engine loaded;
    loaded.INIT_LINEAR_SETTINGS();
    loaded.STOCK_FILE_NAME = "JOB.DAT";
    loaded.READ_STICK_DATA();
    EXPECT_EQ(loaded.INPUT_FILE, 0);
    EXPECT_EQ(loaded.JOB_NAME, "JOB 7");
    EXPECT_EQ(loaded.PART_TEXT, "PART");
    EXPECT_EQ(loaded.COLOR_TEXT, "COLOR");
    EXPECT_EQ(loaded.FINISH_TEXT, "FIN");
    EXPECT_EQ(loaded.STOCK_COUNT, 2);
    ASSERT_EQ(loaded.STOCK_LENGTHS.size(), 13u);
    EXPECT_EQ(loaded.STOCK_LENGTHS[2], 15360);
    EXPECT_EQ(loaded.STOCK_QUANTITIES[1], 5);
    EXPECT_DOUBLE_EQ(loaded.STOCK_PRIORITY[2], 0.5);
    EXPECT_EQ(loaded.STOCK_TEXTS, "RACK A" + chr(255) + DOVUZI32Engine::two(3) + chr(255));
    EXPECT_EQ(loaded.EXTRA_TEXT_1, "x1");
    EXPECT_EQ(loaded.REMNANT_LENGTHS, engine.REMNANT_LENGTHS);
    EXPECT_EQ(loaded.SAW_KERF, 12);
    EXPECT_EQ(loaded.PIECE_ENTRY_COUNT, 4);   // the file's count, the empty record included
    // 4800 (record 3), then the two 3200s with the later record first.
    EXPECT_EQ(loaded.PIECE_LENGTHS,
              DOVUZI32Engine::two(4800) + DOVUZI32Engine::two(3200) + DOVUZI32Engine::two(3200));
    EXPECT_EQ(loaded.PIECE_QUANTITIES, chr(1) + chr(3) + chr(2));
    EXPECT_EQ(loaded.PIECE_SERIALS, chr(3) + chr(4) + chr(1));
}

TEST_F(DovuziStickDataTest, LargeQuantityStaysParallelAcrossEntries)
{
    Pieces p;
    p.add(300, 3200, "P1", "");
    ASSERT_TRUE(write("BIG.DAT", p));
    engine.STOCK_FILE_NAME = "BIG.DAT";
    engine.READ_STICK_DATA();
    EXPECT_EQ(engine.PIECE_LENGTHS, DOVUZI32Engine::two(3200) + DOVUZI32Engine::two(3200));
    EXPECT_EQ(engine.PIECE_QUANTITIES.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(engine.PIECE_QUANTITIES[0]) +
                  static_cast<unsigned char>(engine.PIECE_QUANTITIES[1]),
              300);
    EXPECT_EQ(engine.PIECE_SERIALS, chr(1) + chr(1));
}

TEST_F(DovuziStickDataTest, JobWithoutPiecesHasItsLabelsWhereTheRecordsWouldStart)
{
    ASSERT_TRUE(write("EMPTY.DAT", Pieces{}));
    const std::string bytes = readFile("EMPTY.DAT");
    EXPECT_EQ(longAt(bytes, 0), longAt(bytes, 4));
    EXPECT_EQ(integerAt(bytes, longAt(bytes, 4)), 0);
}

TEST_F(DovuziStickDataTest, UnwritableJobsAreRefusedBeforeWriting)
{
    Pieces one;
    one.add(1, 3200, "P1", "a\\");
    struct Case {
        const char* what;
        std::string name;
        std::int32_t kerf;
        std::string jobName;
    };
    const std::vector<Case> cases = {
        {"a name with a folder", "..\\OUT.DAT", 8, "J"},
        {"a name with a slash", "sub/OUT.DAT", 8, "J"},
        {"a kerf beyond 16 bits", "OUT.DAT", 40000, "J"},
        {"a job name beyond 32,767 characters", "OUT.DAT", 8, std::string(40000, 'J')},
    };
    for (const auto& c : cases) {
        engine.JOB_NAME = c.jobName;
        EXPECT_FALSE(write(c.name, one, c.kerf)) << c.what;
        EXPECT_TRUE(readFile("OUT.DAT").empty()) << c.what;
    }
    engine.JOB_NAME = "J";
    Pieces shortTexts = one;
    shortTexts.count = 2;   // texts for one piece only
    EXPECT_FALSE(write("OUT.DAT", shortTexts));
    EXPECT_TRUE(readFile("OUT.DAT").empty());
}

TEST_F(DovuziStickDataTest, SampleJobReadsBackWithWholeLabelFields)
{
    engine.WRITE_TEST_STICK_DATA();
    EXPECT_EQ(engine.INPUT_FILE, 0);
    engine.STOCK_FILE_NAME = "STICKDAT.DAT";
    engine.READ_STICK_DATA();
    EXPECT_EQ(engine.PART_TEXT, "test part");
    EXPECT_EQ(engine.FINISH_TEXT, std::string(2, '\0'));
    EXPECT_EQ(engine.STOCK_COUNT, 1);
    EXPECT_EQ(engine.STOCK_LENGTHS[1], 18432);
    EXPECT_EQ(engine.STOCK_QUANTITIES[1], 1000);
    EXPECT_EQ(engine.PIECE_ENTRY_COUNT, 100);
    EXPECT_EQ(engine.PIECE_LENGTHS.substr(0, 2), DOVUZI32Engine::two(3200 + 320 * 19));   // 145 inches first
    EXPECT_EQ(engine.pieceLength(100), 3200);

    std::int32_t length = 0, quantity = 0, fourth = 0;
    std::string id, label;
    ASSERT_TRUE(engine.READ_PIECE_RECORD("STICKDAT.DAT", DOVUZI32Engine::two(21), 2, length, quantity, fourth, id,
                                         label));
    EXPECT_EQ(length, 3200 + 320);
    EXPECT_EQ(quantity, 3);
    EXPECT_EQ(fourth, 3);
    EXPECT_EQ(id, chr(0) + chr(21));
    // The sample's labels end with chr(251), not "\": the whole field comes back.
    const std::string one = "PIECE 1 OF 3" + chr(251);
    EXPECT_EQ(label, one + "PIECE 2 OF 3" + chr(251) + "PIECE 3 OF 3" + chr(251));
    EXPECT_NE(engine.INPUT_FILE, 0) << "the file stays open for the next call";
}

TEST_F(DovuziStickDataTest, UnitChoosesTheLabel)
{
    Pieces p;
    p.add(3, 3200, "P1", "U1\\U2\\U3\\");
    p.add(1, 4800, "P2", "WHOLE");
    ASSERT_TRUE(write("LAB.DAT", p));
    struct Case {
        const char* what;
        int piece, unit, fourth;   // fourth: the record's fourth value (0: as written)
        std::string label;
    };
    const std::vector<Case> cases = {
        {"unit given", 1, 2, 0, "U2"},
        {"unit beyond the labels: the last", 1, 5, 0, "U3"},
        {"unit 0, fourth equal to the quantity: unit 1", 1, 0, 0, "U1"},
        {"unit 0, fourth 5 of quantity 3: unit 3", 1, 0, 5, "U3"},
        {"unit 0, fourth below the quantity: no label", 1, 0, 1, ""},
        {"a field without items", 2, 1, 0, "WHOLE"},
    };
    const std::string original = readFile("LAB.DAT");
    for (const auto& c : cases) {
        std::string bytes = original;
        if (c.fourth != 0) bytes.replace(longAt(bytes, 0) + 6, 2, DOVUZI32Engine::two(c.fourth));
        writeFile("LAB.DAT", bytes);
        if (engine.INPUT_FILE != 0) NEW_UTILS::CLOSE_FILE_NUMBER(engine.INPUT_FILE);
        engine.INPUT_FILE = 0;
        std::int32_t length = 0, quantity = 0, fourth = 0;
        std::string id, label = "old";
        ASSERT_TRUE(engine.READ_PIECE_RECORD("LAB.DAT", DOVUZI32Engine::two(c.piece), c.unit, length, quantity,
                                             fourth, id, label))
            << c.what;
        EXPECT_EQ(label, c.label) << c.what;
    }
}

TEST_F(DovuziStickDataTest, PieceNumberOutsideTheFileIsAnError)
{
    Pieces p;
    p.add(3, 3200, "P1", "U1\\");
    ASSERT_TRUE(write("ERR.DAT", p));
    for (int n : {2, 0}) {
        std::int32_t length = -1, quantity = -1, fourth = -1;
        std::string id = "old", label = "old";
        EXPECT_FALSE(engine.READ_PIECE_RECORD("ERR.DAT", DOVUZI32Engine::two(n), 1, length, quantity, fourth, id,
                                              label))
            << n;
        EXPECT_EQ(length, -1) << n;
        EXPECT_EQ(label, "old") << n;
    }
    ASSERT_EQ(backend->shownMessages.size(), 2u);
    EXPECT_EQ(backend->shownMessages[0], "ERROR READING PIECE DATA");
}

}   // namespace
