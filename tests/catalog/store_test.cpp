#include "catalog/store/catalogstore.h"
#include "store_fixture.h"

#include <sqlite3.h>

#include <random>

using namespace storetest;
using namespace modGblProcs;

namespace {

class StoreTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeItemTable(data, "CATALOG PARTS",
                      {{"DESCRIPTION"},
                       {"PRICE", dao::FieldType::Double},
                       {"QTY", dao::FieldType::Long},
                       {"MASTER", dao::FieldType::Boolean},
                       {"ADDED", dao::FieldType::Date},
                       {"NOTES", dao::FieldType::Memo},
                       {"SCREEN NAME=PART OPTIONS"}});
        makeItemTable(data, "PART OPTIONS", {{"OPTION"}, {"QTY", dao::FieldType::Long}});
    }

    // DOOR A at address 5 with two option rows, as the reader writes it.
    static std::string doorA(const std::string& desc = "Door A", const std::string& options = {})
    {
        const std::string opts = options.empty() ? "PART OPTIONS\\DOOR A" + F1 + "5" + F1 + "HINGE" + F1 + "2" + F1 +
                                                       R + "DOOR A" + F1 + "5" + F1 + "LOCK" + F1 + "1" + F1 + R
                                                 : options;
        return "CATALOG PARTS\\DOOR A" + F + "5" + F + desc + F + "12.5" + F + "3" + F + "True" + F + "1/2/2020" + F +
               "memo text" + F + opts + F + R;
    }
};

TEST_F(StoreTest, StoredItemReadsBackByteForByteWithItsSubScreenRows)
{
    for (bool asOne : {false, true}) {
        ASSERT_TRUE(store(doorA(), asOne)) << errors();
        EXPECT_EQ(recall("CATALOG PARTS", "door a"), doorA()) << asOne;
        EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"CATALOG PARTS\""), 1);
        EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"PART OPTIONS\" WHERE O4 = 5"), 2);
    }
    EXPECT_EQ(column(data, "SELECT \"SCREEN NAME=PART OPTIONS\" FROM \"CATALOG PARTS\""),
              std::vector<std::string>{"PART OPTIONS"});
    EXPECT_EQ(errors(), "");
}

// Reading an item takes the item by name, its rows by address and each
// sub-screen's rows: one statement each, none reading past the item's rows.
TEST_F(StoreTest, ARecallReadsEachTableOnceAndNoRowPastTheItem)
{
    ASSERT_TRUE(store(doorA())) << errors();
    data->execute("INSERT INTO \"CATALOG PARTS\" (NAME, O4) VALUES ('DOOR B', 6)");
    data->execute("INSERT INTO \"PART OPTIONS\" VALUES ('DOOR B', 6, 'SILL', 1), ('DOOR B', 6, 'HEAD', 1)");
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR A"), doorA());   // opens the table and reads the screens once

    std::vector<std::string> reads;
    auto trace = [](unsigned, void* ctx, void* stmt, void*) {
        const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
        if (sql.find("FROM \"CATALOG PARTS\"") != std::string::npos ||
            sql.find("FROM \"PART OPTIONS\"") != std::string::npos)
            static_cast<std::vector<std::string>*>(ctx)->push_back(sql);
        return 0;
    };
    sqlite3_trace_v2(data->handle(), SQLITE_TRACE_STMT, trace, &reads);
    const std::string got = recall("CATALOG PARTS", "DOOR A");
    sqlite3_trace_v2(data->handle(), 0, nullptr, nullptr);
    EXPECT_EQ(got, doorA());
    EXPECT_EQ(reads.size(), 3u) << testing::PrintToString(reads);
}

TEST_F(StoreTest, ReaderAnswersForAbsentItemsAndClosedTables)
{
    ASSERT_TRUE(store(doorA()));
    std::string catalog;
    OpenCatalog("CATALOG PARTS", catalog);
    std::string key = "NOPE", table = "CATALOG PARTS", rec = "old";
    int d = 0;
    std::int32_t cc = 0;
    EXPECT_FALSE(RecallRecordString(key, table, rec, true, false, d, cc));
    EXPECT_EQ(rec, "");
    EXPECT_EQ(d, 250);

    key = "77";
    EXPECT_TRUE(RecallRecordString(key, table, rec, false, true, d, cc));
    EXPECT_EQ(rec, "CATALOG PARTS\\DEFAULT" + F + "77" + F + F + F + F + F + F + F + F + R);
    EXPECT_TRUE(RecallRecordString(key, table, rec, false, true, d, cc, true));
    EXPECT_EQ(rec, "CATALOG PARTS\\");

    std::string other = "NOT OPEN", unchanged = "kept";
    key = "DOOR A";
    EXPECT_FALSE(RecallRecordString(key, other, unchanged, true, false, d, cc));
    EXPECT_EQ(unchanged, "kept");
    EXPECT_EQ(TableToString("5", 250, "", true, data, "X", 0, false), F);
}

// Recall by address with a key no whole number holds finds no item (the
// screen's empty record) and converts nothing out of range; a whole key
// still finds its item.
TEST_F(StoreTest, RecallByAnAddressBeyondAnyIntegerFindsNothing)
{
    ASSERT_TRUE(store(doorA()));
    std::string table = "CATALOG PARTS", catalog;
    OpenCatalog(table, catalog);
    int d = 0;
    std::int32_t cc = 0;
    const std::vector<std::string> keys = {"1e300", "-1e300", "9.3e18", "5.5", "1e-300"};
    for (std::string key : keys) {
        std::string rec = "old";
        // No item there: the screen's empty record under that address.
        EXPECT_TRUE(RecallRecordString(key, table, rec, true, true, d, cc)) << key;
        EXPECT_EQ(rec, "CATALOG PARTS\\DEFAULT" + F + key + F + F + F + F + F + F + F + F + R) << key;
    }
    EXPECT_EQ(errors(), "");
    // An address too large for a double is an overflow, reported.
    std::string key = "2" + std::string(308, '0'), rec;
    RecallRecordString(key, table, rec, true, true, d, cc);
    EXPECT_EQ(rec, "CATALOG PARTS\\");
    EXPECT_NE(errors().find("Overflow"), std::string::npos) << errors();
    key = "5e0";
    EXPECT_TRUE(RecallRecordString(key, table, rec, true, true, d, cc));
    EXPECT_EQ(rec, doorA());
}

// An item read and stored back unchanged reads the same: a yes/no field the
// first record left out reads as "False", not as an empty text that stores
// as False.
TEST_F(StoreTest, AnItemStoredBackUnchangedReadsTheSame)
{
    ASSERT_TRUE(store("CATALOG PARTS\\DOOR B" + F + "6" + F + "Door B" + F + "12.5" + F + R)) << errors();
    const std::string first = recall("CATALOG PARTS", "DOOR B");
    EXPECT_EQ(first.substr(0, first.find("PART OPTIONS")),
              "CATALOG PARTS\\DOOR B" + F + "6" + F + "Door B" + F + "12.5" + F + F + "False" + F + F + F);
    ASSERT_TRUE(store(first)) << errors();
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR B"), first);
}

TEST_F(StoreTest, ExpansionAndDelimiterLevels)
{
    ASSERT_TRUE(store(doorA()));
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR A", 250, false), "CATALOG PARTS\\DOOR A" + F + "5" + F + "Door A" + F +
                                                                 "12.5" + F + "3" + F + "True" + F + "1/2/2020" + F +
                                                                 "memo text" + F + F + R);
    const std::string at251 = recall("CATALOG PARTS", "DOOR A", 251);
    EXPECT_EQ(at251, "CATALOG PARTS\\DOOR A" + F1 + "5" + F1 + "Door A" + F1 + "12.5" + F1 + "3" + F1 + "True" + F1 +
                         "1/2/2020" + F1 + "memo text" + F1 + "PART OPTIONS\\DOOR A" + F2 + "5" + F2 + "HINGE" + F2 +
                         "2" + F2 + R + "DOOR A" + F2 + "5" + F2 + "LOCK" + F2 + "1" + F2 + R + F1 + R);
}

TEST_F(StoreTest, HiddenSubScreenColumnExpandsItsOwnTable)
{
    ASSERT_TRUE(store(doorA()));
    data->execute("UPDATE \"CATALOG PARTS\" SET \"SCREEN NAME=PART OPTIONS\" = 'HIDDEN'");
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR A"), doorA());
}

// A sub-screen column naming the item's own table would nest the item in
// itself: the reading stops at the repeat with a report, not at the end of
// the stack, and the item's own fields are read.
TEST_F(StoreTest, ASubScreenNamingItsOwnTableStopsAtTheRepeat)
{
    ASSERT_TRUE(store(doorA()));
    data->execute("UPDATE \"CATALOG PARTS\" SET \"SCREEN NAME=PART OPTIONS\" = 'CATALOG PARTS'");
    const std::string text = recall("CATALOG PARTS", "DOOR A");
    EXPECT_EQ(text.substr(0, 21), "CATALOG PARTS\\DOOR A" + F);
    EXPECT_NE(text.find("Door A"), std::string::npos);
    EXPECT_EQ(text.find("\xFC"), std::string::npos);   // no third level
    EXPECT_NE(errors().find("contains itself"), std::string::npos) << errors();
}

TEST_F(StoreTest, ShiftedDelimitersAreStoredAtTheTopLevelAndTheCallersTextIsKept)
{
    std::string rec = doorA();
    for (char& c : rec) {
        if (c == '\xFA')
            c = '\xFB';
        else if (c == '\xFB')
            c = '\xFC';
    }
    const std::string sent = rec;
    std::string catalog;
    std::int32_t o4 = 0;
    ASSERT_TRUE(StoreRecordString(rec, false, "", true, catalog, false, false, o4));
    EXPECT_EQ(rec, sent);
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR A"), doorA());
}

TEST_F(StoreTest, ValuesByColumnType)
{
    ASSERT_TRUE(store(doorA()));
    struct Case {
        std::string row;        // fields after NAME and O4
        std::string expected;   // record read back
    };
    const std::string head = "CATALOG PARTS\\DOOR A" + F + "5" + F;
    const std::vector<Case> cases = {
        // a shorter row leaves the trailing columns
        {"Short" + F, head + "Short" + F + "12.5" + F + "3" + F + "True" + F + "1/2/2020" + F + "memo text" + F},
        // empty memo and date keep their values; an empty text clears
        {F + "7" + F + "4" + F + "N" + F + F + F,
         head + F + "7" + F + "4" + F + "False" + F + "1/2/2020" + F + "memo text" + F},
        // a text that does not convert leaves its column; the store succeeds
        {"D" + F + "abc" + F + "x9" + F + "maybe" + F + "not a date" + F,
         head + "D" + F + "7" + F + "4" + F + "False" + F + "1/2/2020" + F + "memo text" + F},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store("CATALOG PARTS\\DOOR A" + F + "5" + F + c.row)) << errors();
        EXPECT_EQ(recall("CATALOG PARTS", "DOOR A", 250, false), c.expected + F + R);
    }
}

TEST_F(StoreTest, ListsWriteRecordByRecord)
{
    makeItemTable(data, "FL_COLORS", {{"FINISH"}});
    const std::string good = "FL_COLORS\\RED" + F + "1" + F + "#10" + F + R;
    const std::string bad = "NO SUCH TABLE\\X" + F + "1" + F + R;
    EXPECT_FALSE(store(good + bad));
    EXPECT_EQ(column(data, "SELECT NAME FROM FL_COLORS"), std::vector<std::string>{"RED"});
    EXPECT_NE(errors().find("NO SUCH TABLE"), std::string::npos);

    // chr(255) without the pair chr(250) chr(255): nothing is a record.
    EXPECT_TRUE(store("FL_COLORS\\BLUE" + F1 + "2" + R));
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM FL_COLORS"), 1);
    EXPECT_FALSE(store("no table name at all"));
}

TEST_F(StoreTest, NewItemUnderANewNameTakesTheFirstFreeAddressEverywhere)
{
    ASSERT_TRUE(store(doorA()));
    ASSERT_TRUE(store("CATALOG PARTS\\OTHER" + F + "1" + F + R));
    std::int32_t o4 = 0;
    ASSERT_TRUE(store(doorA(), false, true, "NEW", &o4));
    EXPECT_EQ(o4, 2);
    EXPECT_EQ(column(data, "SELECT O4 FROM \"CATALOG PARTS\" WHERE NAME = 'NEW'"), std::vector<std::string>{"2"});
    EXPECT_EQ(column(data, "SELECT NAME || '/' || O4 FROM \"PART OPTIONS\" WHERE O4 = 2"),
              (std::vector<std::string>{"NEW/2", "NEW/2"}));
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"PART OPTIONS\" WHERE O4 = 5"), 2);

    // A free address in the record is kept.
    o4 = 0;
    std::string rec = doorA();
    rec.replace(rec.find(F + "5" + F), 3, F + "40" + F);
    ASSERT_TRUE(store(rec, false, true, "FORTY", &o4));
    EXPECT_EQ(o4, 40);
}

TEST_F(StoreTest, SubRowsNamedAfterTheItemGetTheNewName)
{
    const std::string opts = "PART OPTIONS\\DOOR A\\1" + F1 + "5" + F1 + "HINGE" + F1 + "2" + F1 + R;
    ASSERT_TRUE(store(doorA("Door A", opts)));
    std::int32_t o4 = 0;
    ASSERT_TRUE(store(doorA("Door A", opts), false, true, "NEW", &o4));
    EXPECT_EQ(column(data, "SELECT NAME FROM \"PART OPTIONS\" WHERE O4 = ?", {dao::Value(o4)}),
              std::vector<std::string>{"NEW\\1"});
}

TEST_F(StoreTest, SubScreenRowsAreReplacedNotAdded)
{
    ASSERT_TRUE(store(doorA()));
    const std::string three = "PART OPTIONS\\DOOR A" + F1 + "5" + F1 + "A" + F1 + "1" + F1 + R + "DOOR A" + F1 + "5" +
                              F1 + "B" + F1 + "1" + F1 + R + "DOOR A" + F1 + "5" + F1 + "C" + F1 + "1" + F1 + R;
    ASSERT_TRUE(store(doorA("Door A", three)));
    EXPECT_EQ(column(data, "SELECT OPTION FROM \"PART OPTIONS\" WHERE O4 = 5"),
              (std::vector<std::string>{"A", "B", "C"}));
    // An empty sub-screen field leaves the column and the sub-screen rows.
    ASSERT_TRUE(store("CATALOG PARTS\\DOOR A" + F + "5" + F + "Door A" + F + "1" + F + "1" + F + "Y" + F + F + F + F));
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"PART OPTIONS\" WHERE O4 = 5"), 3);
    EXPECT_EQ(column(data, "SELECT \"SCREEN NAME=PART OPTIONS\" FROM \"CATALOG PARTS\""),
              std::vector<std::string>{"PART OPTIONS"});
}

TEST_F(StoreTest, RuleTablesReplaceOnlyTheRowsSent)
{
    makeItemTable(data, "FL_METAL RULES", {{"RULE"}});
    data->execute(
        "INSERT INTO \"FL_METAL RULES\" VALUES ('G\\1', 9, 'old1'), ('G\\2', 9, 'old2'), ('G\\3', 9, 'old3')");
    ASSERT_TRUE(
        store("FL_METAL RULES\\G\\1" + F + "9" + F + "new1" + F + R + "G\\2" + F + "9" + F + "new2" + F + R, true));
    EXPECT_EQ(column(data, "SELECT NAME || '=' || RULE FROM \"FL_METAL RULES\" ORDER BY NAME"),
              (std::vector<std::string>{"G\\1=new1", "G\\2=new2", "G\\3=old3"}));
}

TEST_F(StoreTest, MasterFlagIsClearedOnlyAtTheTopLevel)
{
    makeItemTable(data, "GROUPS", {{"MASTER", dao::FieldType::Boolean}, {"SCREEN NAME=GROUP ROWS"}});
    makeItemTable(data, "GROUP ROWS", {{"MASTER", dao::FieldType::Boolean}});
    const std::string rec =
        "GROUPS\\G" + F + "3" + F + "True" + F + "GROUP ROWS\\G" + F1 + "3" + F1 + "True" + F1 + R + F + R;
    ASSERT_TRUE(store(rec, false, false, "", nullptr, "", true));
    EXPECT_EQ(column(data, "SELECT MASTER FROM GROUPS"), std::vector<std::string>{"0"});
    EXPECT_EQ(column(data, "SELECT MASTER FROM \"GROUP ROWS\""), std::vector<std::string>{"-1"});
}

TEST_F(StoreTest, AFailingItemWritesNothing)
{
    const std::string bad = "CATALOG PARTS\\DOOR B" + F + "6" + F + "B" + F + "1" + F + "1" + F + "N" + F + F + F +
                            "NO SUCH TABLE\\DOOR B" + F1 + "6" + F1 + R + F + R;
    std::int32_t o4 = 0;
    EXPECT_FALSE(store(bad, true, true, "", &o4));
    EXPECT_EQ(o4, 0);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"CATALOG PARTS\""), 0);
    EXPECT_NE(errors().find("StoreRecordString"), std::string::npos);
    // The open table does not show the row that was taken back.
    std::string c, key = "DOOR B", t = "CATALOG PARTS", out;
    OpenCatalog(t, c);
    int d = 250;
    std::int32_t cc = 0;
    EXPECT_FALSE(RecallRecordString(key, t, out, true, false, d, cc));
    EXPECT_EQ(GetItemField("DOOR B", "CATALOG PARTS", "DESCRIPTION"), "NO RECORDS FOUND");
    // The store stays usable afterwards.
    ASSERT_TRUE(store(doorA()));
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR A"), doorA());
}

// A list is cut into items in one pass: the pieces are those the field
// reader gives one by one, for random lists of field and row ends.
TEST(StorePieces, OnePassCutMatchesTheFieldReader)
{
    std::mt19937 rng(7);
    const char alphabet[] = {'a', 'b', '\xFA', '\xFF', '\xFB'};
    for (int round = 0; round < 2000; ++round) {
        std::string list;
        const int length = static_cast<int>(rng() % 40);
        for (int i = 0; i < length; ++i) list += alphabet[rng() % sizeof alphabet];
        for (const char* delim : {"\xFA\xFF", "\xFF", "aa"}) {
            std::vector<std::string> expected;
            for (long n = 1;; ++n) {
                bool found = false;
                std::string piece = catalogstore::detail::fieldOrAll(list, n, delim, found);
                if (!found) break;
                expected.push_back(std::move(piece));
            }
            EXPECT_EQ(catalogstore::detail::allPieces(list, delim), expected) << round;
        }
    }
}

// Inside the caller's transaction a failing item is taken back alone: none of
// its rows stay, the items before and after it are kept, and the caller's
// own work is still the caller's to commit.
TEST_F(StoreTest, AFailingItemInsideTheCallersTransactionLeavesNoPartialRows)
{
    const std::string bad = "CATALOG PARTS\\DOOR B" + F + "6" + F + "B" + F + "1" + F + "1" + F + "N" + F + F + F +
                            "NO SUCH TABLE\\DOOR B" + F1 + "6" + F1 + R + F + R;
    data->beginTrans();
    data->execute("INSERT INTO \"PART OPTIONS\" (NAME, O4, OPTION) VALUES ('CALLER', 99, 'x')");
    ASSERT_TRUE(store(doorA()));
    EXPECT_FALSE(store(bad, true));
    // A list of items: the failing one goes, its neighbours stay.
    auto plain = [&](const std::string& name, const std::string& o4) {
        return "CATALOG PARTS\\" + name + F + o4 + F + "x" + F + "1" + F + "1" + F + "N" + F + F + F + F + R;
    };
    const std::string list = plain("DOOR C", "7") + bad + plain("DOOR D", "8");
    EXPECT_FALSE(store(list));
    ASSERT_TRUE(data->inTransaction());
    EXPECT_EQ(column(data, "SELECT NAME FROM \"CATALOG PARTS\" ORDER BY O4"),
              (std::vector<std::string>{"DOOR A", "DOOR C", "DOOR D"}));
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"CATALOG PARTS\" WHERE O4 = 6"), 0);
    data->rollback();
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"CATALOG PARTS\""), 0);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"PART OPTIONS\""), 0);
}

TEST_F(StoreTest, NamesWithSqlCharactersAreOnlyValues)
{
    int o4 = 10;
    for (const std::string name :
         {"O'BRIEN \"X\"", "[BRACKET]", "STAR*", "100%", "A'; DROP TABLE \"PART OPTIONS\"; --"}) {
        const std::string rec = "PART OPTIONS\\" + name + F + std::to_string(o4++) + F + "opt" + F + "1" + F + R;
        ASSERT_TRUE(store(rec)) << name << errors();
        EXPECT_EQ(recall("PART OPTIONS", name), rec) << name;
    }
    EXPECT_TRUE(data->hasTable("PART OPTIONS"));
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"PART OPTIONS\""), 5);
}

TEST_F(StoreTest, VerticalListItemsShowEveryLabel)
{
    makeItemTable(data, "DOOR OPTIONS", {{"VALUE"}, {"ROWNO", dao::FieldType::Long}}, "ROWNO");
    master->execute("INSERT INTO VertLists VALUES ('DOOR OPTIONS', 'TOP\\MIDDLE\\BOTTOM\\')");
    data->execute("INSERT INTO \"DOOR OPTIONS\" VALUES ('D1\\MIDDLE', 7, 'mid', 2)");
    EXPECT_EQ(TableToString("7", 250, "DOOR OPTIONS", true, data, "D1", 0, false),
              "DOOR OPTIONS\\D1\\TOP" + F + "7" + F + F + "1" + F + R + "D1\\MIDDLE" + F + "7" + F + "mid" + F + "2" +
                  F + R + "D1\\BOTTOM" + F + "7" + F + F + "3" + F + R);
}

TEST_F(StoreTest, NumberedRowsFollowTheirParentRow)
{
    makeItemTable(data, "LEAVES", {{"W"}});
    data->execute("INSERT INTO LEAVES VALUES ('L\\1', 4, 'one'), ('L\\2', 4, 'two')");
    EXPECT_EQ(TableToString("4", 250, "LEAVES", true, data, "L", 0, false), "LEAVES\\");
    EXPECT_EQ(TableToString("4", 251, "LEAVES", true, data, "L", 2, false),
              "LEAVES\\L\\2" + F1 + "4" + F1 + "two" + F1 + R);
}

TEST_F(StoreTest, TemplatesUseTheDefaultsOfTheScreen)
{
    master->execute("INSERT INTO DEFAULTS VALUES ('PART OPTIONS', 3, 1, 'STD')");
    EXPECT_EQ(TableToString("8", 250, "PART OPTIONS", true, data, "NEWONE", 0, false),
              "PART OPTIONS\\NEWONE" + F + "8" + F + "STD" + F + F + R);
}

}   // namespace

namespace {

TEST_F(StoreTest, GridScreenRowsCarryTheirOwnNumberedSubRows)
{
    makeItemTable(data, "GRID", {{"W"}, {"SCREEN NAME=CELLS"}});
    makeItemTable(data, "CELLS", {{"V"}});
    catalogstore::services().gridScreensWithSubScreens = [] { return R + "GRID" + R; };
    const std::string cells1 = "CELLS\\X\\1" + F1 + "2" + F1 + "a" + F1 + R + "X\\1" + F1 + "2" + F1 + "b" + F1 + R;
    const std::string cells2 = "CELLS\\X\\2" + F1 + "2" + F1 + "c" + F1 + R;
    const std::string rec =
        "GRID\\X" + F + "2" + F + "first" + F + cells1 + F + R + "X" + F + "2" + F + "second" + F + cells2 + F + R;
    ASSERT_TRUE(store(rec, true)) << errors();
    EXPECT_EQ(recall("GRID", "X"), rec);
    ASSERT_TRUE(store(rec, true));
    EXPECT_EQ(recall("GRID", "X"), rec);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM CELLS"), 3);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM GRID"), 2);
}

}   // namespace

namespace {

TEST_F(StoreTest, WritesGoToTheirOwnCatalogWhateverWasOpenedFirst)
{
    auto other = dao::Database::create(path("Other.mdb"));
    makeItemTable(other, "PART OPTIONS", {{"OPTION"}, {"QTY", dao::FieldType::Long}});
    other->execute("INSERT INTO \"PART OPTIONS\" VALUES ('A', 1, 'o', 1), ('B', 2, 'o', 1)");
    std::string c = path("Other.mdb");
    OpenCatalog("PART OPTIONS", c);   // the other catalog's table is the first entry

    std::int32_t o4 = 0;
    ASSERT_TRUE(store("PART OPTIONS\\NEW" + F + "1" + F + "n" + F + "1" + F + R, false, true, "", &o4));
    EXPECT_EQ(o4, 1);   // the catalog database's own free address
    EXPECT_EQ(column(data, "SELECT NAME FROM \"PART OPTIONS\""), std::vector<std::string>{"NEW"});
    EXPECT_EQ(count(other, "SELECT COUNT(*) FROM \"PART OPTIONS\""), 2);

    o4 = 0;
    ASSERT_TRUE(
        store("PART OPTIONS\\NEW" + F + "1" + F + "n" + F + "1" + F + R, false, true, "", &o4, path("Other.mdb")));
    EXPECT_EQ(o4, 3);
    EXPECT_EQ(column(other, "SELECT NAME FROM \"PART OPTIONS\" WHERE O4 = 3"), std::vector<std::string>{"NEW"});
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"PART OPTIONS\""), 1);

    // A file name with several dots names one catalog for the cache and the store.
    auto dotted = dao::Database::create(path("Shop.Cat.mdb"));
    makeItemTable(dotted, "PART OPTIONS", {{"OPTION"}, {"QTY", dao::FieldType::Long}});
    std::string catalog = path("Shop.Cat.mdb");
    std::string rec = "PART OPTIONS\\D" + F + "4" + F + "d" + F + "1" + F + R;
    std::int32_t none = 0;
    ASSERT_TRUE(StoreRecordString(rec, false, "", false, catalog, false, false, none));
    EXPECT_EQ(catalog, "Shop.Cat");
    EXPECT_EQ(column(dotted, "SELECT NAME FROM \"PART OPTIONS\""), std::vector<std::string>{"D"});
}

}   // namespace

namespace {

TEST_F(StoreTest, AMasterWithoutDefaultsOrListsStillReads)
{
    master->dropTable("DEFAULTS");
    master->dropTable("VertLists");
    ASSERT_TRUE(store(doorA()));
    EXPECT_EQ(recall("CATALOG PARTS", "DOOR A"), doorA());
    EXPECT_EQ(TableToString("9", 250, "PART OPTIONS", true, data, "P", 0, false),
              "PART OPTIONS\\P" + F + "9" + F + F + F + R);
    EXPECT_EQ(errors(), "");
}

}   // namespace

namespace {

TEST_F(StoreTest, BadRecordsAreRefusedWholeWithAReport)
{
    dao::TableDef bare;
    bare.name = "NO INDEXES";
    bare.fields = {field("NAME", dao::FieldType::Text, 50), field("O4", dao::FieldType::Long)};
    data->createTable(bare);
    const std::vector<std::string> records = {
        "\\X" + F + "1" + F + R,             // empty table name
        "NO INDEXES\\X" + F + "1" + F + R,   // no NameIndex to find the row by
        "UNKNOWN TABLE\\X" + F + "1" + F + R,
        "no backslash" + F + R,
    };
    for (const auto& rec : records) {
        SetErrorReportText("");
        for (bool asOne : {false, true}) EXPECT_FALSE(store(rec, asOne)) << rec;
        EXPECT_NE(errors().find("StoreRecordString"), std::string::npos) << rec;
    }
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"NO INDEXES\""), 0);
    std::string c, key = "X", t = "", out = "kept";
    OpenCatalog(t, c);
    int d = 250;
    std::int32_t cc = 0;
    EXPECT_FALSE(RecallRecordString(key, t, out, true, false, d, cc));
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(GetItemField("X", "", "NAME").rfind("ERROR-", 0), 0u);
}

}   // namespace
