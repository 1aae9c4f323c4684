#include "store_fixture.h"

using namespace storetest;
using namespace modGblProcs;

namespace {

class LookupTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeItemTable(data, "CATALOG PARTS",
                      {{"DESCRIPTION"}, {"DESCRIP"}, {"ITEM"}, {"WEIGHT", dao::FieldType::Double}});
        data->createIndex("CATALOG PARTS", index("ItemIndex", {"ITEM"}));
        const std::string longText(80, 'd');
        data->execute(
            "INSERT INTO \"CATALOG PARTS\" VALUES ('PART A', 27, ?, ?, 'IA', 1.5), ('PART B', 28, NULL, NULL, '27', "
            "NULL)",
            {dao::Value(longText), dao::Value(longText)});
        makeItemTable(data, "FL_PART PRICING", {{"Finish"}, {"PRICE", dao::FieldType::Double}});
        data->execute(
            "INSERT INTO \"FL_PART PRICING\" VALUES ('PART A', 27, '#10', 4.25), ('PART A', 27, '#20', 5.5), "
            "('O''NEIL', 30, '#10', 9)");
        std::string c;
        OpenCatalog("CATALOG PARTS", c);
    }
};

TEST_F(LookupTest, SingleFieldsByNameAddressAndIdentifier)
{
    struct Case {
        std::string key, field;
        bool byO4, byItem;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"PART A", "WEIGHT", false, false, "1.5"},
        {"part a", "ITEM", false, false, "IA"},
        {"27", "NAME", true, false, "PART A"},
        {"99", "NAME", true, false, "NO RECORDS FOUND"},
        {"IA", "NAME", false, true, "PART A"},
        {"27", "NAME", true, true, "PART A"},   // the address wins over the identifier
        {"PART A", "DESCRIPTION", false, false, std::string(50, 'd')},
        {"PART A", "DESCRIP", false, false, std::string(80, 'd')},
        {"PART B", "WEIGHT", false, false, ""},   // Null is empty, not absent
        {"NOPE", "NAME", false, false, "NO RECORDS FOUND"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetItemField(c.key, "CATALOG PARTS", c.field, "", c.byO4, c.byItem), c.expected) << c.key << c.field;
    EXPECT_EQ(GetItemField("PART A", "CATALOG PARTS", "NO COLUMN").rfind("ERROR-", 0), 0u);
}

TEST_F(LookupTest, PricesPerFinishFromTheCatalogDatabase)
{
    EXPECT_EQ(GetItemField("PART A", "FL_PART PRICING", "PRICE", "#20"), "5.5");
    EXPECT_EQ(GetItemField("27", "FL_PART PRICING", "PRICE", "#10", true), "4.25");
    EXPECT_EQ(GetItemField("PART A", "FL_PART PRICING", "PRICE", "#30"), "NO RECORDS FOUND");
    EXPECT_EQ(GetItemField("O'NEIL", "FL_PART PRICING", "PRICE", "#10"), "9");
    EXPECT_EQ(GetItemField("PART A", "FL_PART PRICING", "PRICE", "#10' OR '1'='1"), "NO RECORDS FOUND");
    EXPECT_EQ(GetItemField("PART A", "FL_PART PRICING", "PRICE\" FROM x --", "#10").rfind("ERROR-", 0), 0u);
    EXPECT_EQ(GetItemField("PART A", "NO TABLE", "PRICE", "#10").rfind("ERROR-", 0), 0u);

    // Another catalog's table of the same name is not read for a finish.
    auto other = dao::Database::create(path("Other.mdb"));
    makeItemTable(other, "FL_EXTRU PRICING", {{"Finish"}, {"PRICE", dao::FieldType::Double}});
    other->execute("INSERT INTO \"FL_EXTRU PRICING\" VALUES ('PART A', 27, '#10', 1)");
    makeItemTable(data, "FL_EXTRU PRICING", {{"Finish"}, {"PRICE", dao::FieldType::Double}});
    std::string c = path("Other.mdb");
    OpenCatalog("FL_EXTRU PRICING", c);
    EXPECT_EQ(GetItemField("PART A", "FL_EXTRU PRICING", "PRICE", "#10"), "NO RECORDS FOUND");
    EXPECT_EQ(GetItemField("PART A", "FL_EXTRU PRICING", "PRICE"), "1");
}

TEST_F(LookupTest, ATableNotYetOpenIsOpenedForTheLookup)
{
    EXPECT_EQ(GetItemField("PART A", "FL_PART PRICING", "Finish"), "#10");
    EXPECT_TRUE(LookupOpenTable("FL_PART PRICING").found);
}

TEST_F(LookupTest, NextAddressIsTheLowestFree)
{
    struct Case {
        std::vector<int> used;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {{}, 1},           {{1, 2, 3}, 4},  {{1, 2, 4, 5}, 3},      {{2, 3}, 1},
        {{0, 1, 1, 2}, 3}, {{40000, 1}, 2}, {{1, 32767, 32768}, 2},
    };
    for (const auto& c : cases) {
        data->execute("DELETE FROM \"FL_PART PRICING\"");
        for (int o4 : c.used)
            data->execute("INSERT INTO \"FL_PART PRICING\" (NAME, O4) VALUES ('X', ?)", {dao::Value(o4)});
        EXPECT_EQ(GetNextO4("FL_PART PRICING", ""), c.expected);
        EXPECT_EQ(GetNextO4("fl_part pricing", "brentax"), c.expected);
    }
    EXPECT_EQ(GetNextO4("NO TABLE", ""), 0);
    EXPECT_NE(errors().find("GetNextO4"), std::string::npos);
}

TEST_F(LookupTest, NextAddressComesFromTheNamedCatalog)
{
    auto other = dao::Database::create(path("Other.mdb"));
    makeItemTable(other, "FL_PART PRICING", {});
    other->execute("INSERT INTO \"FL_PART PRICING\" VALUES ('A', 1), ('B', 2)");
    EXPECT_EQ(GetNextO4("FL_PART PRICING", path("Other.mdb")), 3);
    EXPECT_EQ(GetNextO4("FL_PART PRICING", ""), 1);
}

TEST_F(LookupTest, AddressesByNameAndItemValidity)
{
    data->execute("INSERT INTO \"FL_PART PRICING\" (NAME, O4) VALUES ('A\\1', 41), ('AB', 42), ('A', 43)");
    EXPECT_EQ(GetO4ByName("FL_PART PRICING", "A", data, true), "41");
    EXPECT_EQ(GetO4ByName("FL_PART PRICING", "A", data, false), "43");
    EXPECT_EQ(GetO4ByName("FL_PART PRICING", "A%", data, false), "");
    EXPECT_THROW(GetO4ByName("NO TABLE", "A", data, false), vb::Error);

    makeItemTable(master, "FL_INSTALL DATA", {});
    master->execute("INSERT INTO \"FL_INSTALL DATA\" VALUES ('DEFAULT', 1)");
    EXPECT_TRUE(IsItemValid("default", "FL_INSTALL DATA"));
    EXPECT_TRUE(IsItemValid("part a", "CATALOG PARTS"));
    EXPECT_FALSE(IsItemValid("nope", "CATALOG PARTS"));
    EXPECT_FALSE(IsItemValid("x", "NO TABLE"));
    EXPECT_NE(errors().find("IsItemValid"), std::string::npos);
}

TEST_F(LookupTest, DuplicateAddressesAreListed)
{
    for (int o4 : {1, 2, 2, 3, 3, 3})
        data->execute("INSERT INTO \"FL_PART PRICING\" (NAME, O4) VALUES ('X', ?)", {dao::Value(o4)});
    data->execute("DELETE FROM \"FL_PART PRICING\" WHERE NAME <> 'X'");
    EXPECT_FALSE(CheckTableForDuplicateO4s("FL_PART PRICING", ""));
    EXPECT_EQ(m_ui->shownMessages, (std::vector<std::string>{"Duplicate O4 found in:  FL_PART PRICING  O4 = 2",
                                                             "Duplicate O4 found in:  FL_PART PRICING  O4 = 3",
                                                             "Duplicate O4 found in:  FL_PART PRICING  O4 = 3"}));
    m_ui->shownMessages.clear();
    EXPECT_TRUE(CheckTableForDuplicateO4s("CATALOG PARTS", "DATA"));
    EXPECT_TRUE(m_ui->shownMessages.empty());
    EXPECT_FALSE(CheckTableForDuplicateO4s("NO TABLE", ""));
    EXPECT_EQ(m_ui->shownMessages, std::vector<std::string>{"Catalog Not Found"});
}

class CounterTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeItemTable(data, "FL_METAL GROUP", {{"DESCRIPTION"}});
    }
    std::int32_t counter(const std::string& item, const DatabasePtr& db = nullptr)
    {
        std::string name = item;
        return GetRecChngCntr("FL_METAL GROUP", name, db ? db : data);
    }
};

TEST_F(CounterTest, WritesCountFromZeroAndDeletionStartsAgain)
{
    EXPECT_EQ(counter("X"), 0);
    DeleteRecChngCntr("FL_METAL GROUP", "X", data);
    EXPECT_FALSE(data->hasTable("FL_METAL GROUP-ChngInc"));

    const std::string rec = "FL_METAL GROUP\\X" + F + "1" + F + "d" + F + R;
    ASSERT_TRUE(store(rec));
    ASSERT_TRUE(data->hasTable("FL_METAL GROUP-ChngInc"));
    EXPECT_EQ(counter("x"), 0);
    ASSERT_TRUE(store(rec));
    EXPECT_EQ(counter("X"), 1);
    // The reader hands the counter back with a name-mode read.
    std::string c, key = "x", t = "FL_METAL GROUP", out;
    OpenCatalog(t, c);
    int d = 250;
    std::int32_t cc = -1;
    ASSERT_TRUE(RecallRecordString(key, t, out, true, false, d, cc));
    EXPECT_EQ(cc, 1);
    EXPECT_EQ(key, "X");

    DeleteRecChngCntr("FL_METAL GROUP", "X", data);
    EXPECT_EQ(counter("X"), 0);
    ASSERT_TRUE(store(rec));
    EXPECT_EQ(counter("X"), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(CounterTest, OtherTablesAreNotCountedButTheNameIsUpperCased)
{
    std::string name = "lower";
    EXPECT_EQ(GetRecChngCntr("CATALOG PARTS", name, data), 0);
    EXPECT_EQ(name, "LOWER");
    IncRecChangeCntr("CATALOG PARTS", "LOWER", data);
    EXPECT_FALSE(data->hasTable("CATALOG PARTS-ChngInc"));
}

TEST_F(CounterTest, EachCatalogKeepsItsOwnCounters)
{
    auto other = dao::Database::create(path("Other.mdb"));
    makeItemTable(other, "FL_METAL GROUP", {{"DESCRIPTION"}});
    IncRecChangeCntr("FL_METAL GROUP", "X", data);
    IncRecChangeCntr("FL_METAL GROUP", "X", data);
    IncRecChangeCntr("FL_METAL GROUP", "X", other);
    EXPECT_EQ(counter("X", data), 1);
    EXPECT_EQ(counter("X", other), 0);
    EXPECT_TRUE(other->hasTable("FL_METAL GROUP-ChngInc"));
}

}   // namespace
