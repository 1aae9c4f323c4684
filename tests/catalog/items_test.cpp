#include "store_fixture.h"

using namespace storetest;
using namespace modGblProcs;

namespace {

class ItemsTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeItemTable(data, "DOORS",
                      {{"DESC"}, {"MASTER", dao::FieldType::Boolean}, {"SCREEN NAME=HARDWARE"}, {"KEY WORDS"}});
        makeItemTable(data, "HARDWARE", {{"PART"}});
        makeItemTable(data, "ALT HARDWARE", {{"PART"}});
        makeItemTable(data, "DOOR EXTRAS", {{"X"}});
        makeItemTable(data, "FRAMES", {{"NAME1"}, {"SCREEN NAME=LEAVES"}});
        makeItemTable(data, "LEAVES", {{"W"}});
        makeItemTable(data, "FL_METAL GROUP", {{"DESCRIPTION"}});
        makeDictionary(master, "DOORS");
        master->execute("INSERT INTO ScreenMap VALUES ('DOORS', 'DOOR EXTRAS')");
        data->execute(
            "INSERT INTO DOORS VALUES ('DOOR A', 5, 'a', -1, 'HIDDEN', 'GLASS\\'), ('DOOR A\\1', 5, 'a1', 0, NULL, "
            "NULL), "
            "('DOOR A\\TOP', 5, 'top', 0, NULL, NULL), ('DOOR AB', 6, 'ab', 0, 'ALT HARDWARE', NULL)");
        data->execute(
            "INSERT INTO HARDWARE VALUES ('DOOR A', 5, 'hinge'), ('DOOR A', 5, 'lock'), ('DOOR AB', 6, 'pull')");
        data->execute("INSERT INTO \"ALT HARDWARE\" VALUES ('DOOR AB', 6, 'alt')");
        data->execute("INSERT INTO \"DOOR EXTRAS\" VALUES ('e5', 5, 'x'), ('e6', 6, 'y')");
        addKeyword(master, "DOORS", "GLASS", 1);
    }
    std::vector<std::string> names(const std::string& table)
    {
        return column(data, "SELECT NAME FROM " + dao::quoteIdentifier(table) + " ORDER BY NAME");
    }
};

TEST_F(ItemsTest, DeleteRemovesTheItemWithEverythingThatHangsOnIt)
{
    std::string item = "DOOR A";
    DeleteItem("DOORS", item, nullptr, false);
    EXPECT_EQ(names("DOORS"), std::vector<std::string>{"DOOR AB"});
    EXPECT_EQ(names("HARDWARE"), std::vector<std::string>{"DOOR AB"});
    EXPECT_EQ(names("DOOR EXTRAS"), std::vector<std::string>{"e6"});
    EXPECT_EQ(errors(), "");

    item = "DOOR AB";
    DeleteItem("DOORS", item, data, false);
    EXPECT_TRUE(names("DOORS").empty());
    EXPECT_TRUE(names("ALT HARDWARE").empty());
    EXPECT_EQ(names("HARDWARE"), std::vector<std::string>{"DOOR AB"});   // the column named another table
}

TEST_F(ItemsTest, DeletingAnAbsentItemChangesNothing)
{
    IncRecChangeCntr("FL_METAL GROUP", "NOPE", data);
    std::string item = "NOPE";
    DeleteItem("DOORS", item, nullptr, false);
    DeleteItem("FL_METAL GROUP", item, nullptr, false);
    EXPECT_EQ(names("DOORS").size(), 4u);
    EXPECT_EQ(names("DOOR EXTRAS").size(), 2u);
    std::string n = "NOPE";
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"FL_METAL GROUP-ChngInc\""), 1);
    item = "X'; DELETE FROM DOORS; --";
    DeleteItem("DOORS", item, nullptr, false);
    EXPECT_EQ(names("DOORS").size(), 4u);
}

TEST_F(ItemsTest, NameOneColumnNamesTheSubItems)
{
    data->execute("INSERT INTO FRAMES VALUES ('FRAME 1', 8, 'LEAF', 'HIDDEN')");
    data->execute(
        "INSERT INTO LEAVES VALUES ('FRAME 1\\LEAF\\', 8, 'w'), ('FRAME 1\\OTHER\\', 8, 'o'), ('FRAME 1', 8, 'f')");
    std::string item = "FRAME 1";
    DeleteItem("FRAMES", item, nullptr, false);
    EXPECT_TRUE(names("FRAMES").empty());
    EXPECT_EQ(names("LEAVES"), (std::vector<std::string>{"FRAME 1", "FRAME 1\\OTHER\\"}));
}

TEST_F(ItemsTest, KeywordSlotIsClearedUnlessKept)
{
    std::string prev, next = "GLASS\\";
    ReconcileKeywordChange("DOORS", 5, prev, next);
    ReconcileKeywordChange("DOORS", 6, prev, next);
    const std::string before = KeywordStringSlot(OpenKeyWrdStr("DOORS"));
    ASSERT_EQ(before.size(), 560u);
    std::string item = "DOOR AB";
    DeleteItem("DOORS", item, nullptr, true);
    EXPECT_EQ(KeywordStringSlot(OpenKeyWrdStr("DOORS")), before);
    item = "DOOR A";
    DeleteItem("DOORS", item, nullptr, false);
    const std::string after = KeywordStringSlot(OpenKeyWrdStr("DOORS"));
    EXPECT_EQ(after.substr(400, 80), std::string(80, '\0'));
    EXPECT_EQ(after.substr(480, 80), before.substr(480, 80));
}

TEST_F(ItemsTest, CounterRowsGoWithCountedItemsOnly)
{
    data->execute("INSERT INTO \"FL_METAL GROUP\" VALUES ('MG', 3, 'm')");
    IncRecChangeCntr("FL_METAL GROUP", "MG", data);
    IncRecChangeCntr("FL_METAL GROUP", "DOOR A", data);
    std::string item = "DOOR A";
    DeleteItem("DOORS", item, nullptr, false);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"FL_METAL GROUP-ChngInc\""), 2);
    item = "mg";
    DeleteItem("FL_METAL GROUP", item, nullptr, false);
    EXPECT_EQ(column(data, "SELECT ItemName FROM \"FL_METAL GROUP-ChngInc\""), std::vector<std::string>{"DOOR A"});
}

TEST_F(ItemsTest, AScreenMapTableThatDoesNotExistIsShownAndEndsTheDeletion)
{
    master->execute("INSERT INTO ScreenMap VALUES ('FL_METAL GROUP', 'GONE')");
    data->execute("INSERT INTO \"FL_METAL GROUP\" VALUES ('MG', 3, 'm')");
    IncRecChangeCntr("FL_METAL GROUP", "MG", data);
    std::string item = "MG";
    DeleteItem("FL_METAL GROUP", item, nullptr, false);
    ASSERT_EQ(m_ui->shownMessages.size(), 1u);
    EXPECT_EQ(m_ui->shownMessages[0],
              "The Table:  GONE does not exist in " + data->name() + " but is found in screenmap for:  FL_METAL GROUP");
    EXPECT_TRUE(column(data, "SELECT NAME FROM \"FL_METAL GROUP\"").empty());
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM \"FL_METAL GROUP-ChngInc\""), 1);
}

TEST_F(ItemsTest, AnUnknownTableIsReported)
{
    std::string item = "X";
    DeleteItem("NO TABLE", item, nullptr, false);
    EXPECT_NE(errors().find("Delete Item"), std::string::npos);
}

TEST_F(ItemsTest, CopyCarriesEveryRowSubScreenRowsAndKeywords)
{
    data->execute("DELETE FROM DOORS WHERE NAME = 'DOOR A\\1'");
    // Each row's sub-screen column is expanded for that row: the second row names a table without rows here.
    data->execute("UPDATE DOORS SET \"SCREEN NAME=HARDWARE\" = 'ALT HARDWARE' WHERE NAME = 'DOOR A\\TOP'");
    std::int32_t o4 = 0;
    EXPECT_EQ(CopyItem("DOORS", "DOOR A", "NEW", o4, nullptr), "");
    EXPECT_EQ(o4, 1);
    EXPECT_EQ(column(data, "SELECT NAME || '/' || O4 || '/' || MASTER FROM DOORS WHERE O4 = 1 ORDER BY NAME"),
              (std::vector<std::string>{"NEW/1/0", "NEW\\TOP/1/0"}));
    EXPECT_EQ(column(data, "SELECT PART FROM HARDWARE WHERE NAME = 'NEW' AND O4 = 1 ORDER BY PART"),
              (std::vector<std::string>{"hinge", "lock"}));
    EXPECT_EQ(names("DOORS").size(), 5u);   // the source is untouched
    const std::string s = KeywordStringSlot(OpenKeyWrdStr("DOORS"));
    ASSERT_GE(s.size(), 160u);
    EXPECT_EQ(s.substr(80, 2), std::string("\0\1", 2));
    EXPECT_FALSE(LookupOpenTable("DOORS").found);
    EXPECT_EQ(errors(), "");

    // A chosen address is used as given.
    o4 = 30;
    EXPECT_EQ(CopyItem("DOORS", "DOOR AB", "AB COPY", o4, data), "");
    EXPECT_EQ(column(data, "SELECT O4 FROM DOORS WHERE NAME = 'AB COPY'"), std::vector<std::string>{"30"});
    EXPECT_EQ(column(data, "SELECT NAME FROM \"ALT HARDWARE\" WHERE O4 = 30"), std::vector<std::string>{"AB COPY"});
}

TEST_F(ItemsTest, CopyRefusesAnExistingNameAndIgnoresAMissingSource)
{
    std::int32_t o4 = 0;
    EXPECT_EQ(CopyItem("DOORS", "DOOR A", "door ab", o4, nullptr), "NEW ITEM ALREADY EXISTS");
    EXPECT_EQ(names("DOORS").size(), 4u);
    EXPECT_EQ(CopyItem("DOORS", "NOPE", "NEW", o4, nullptr), "");
    EXPECT_EQ(names("DOORS").size(), 4u);
    EXPECT_EQ(o4, 0);
}

TEST_F(ItemsTest, CopyOfACountedItemCountsTheSource)
{
    data->execute("INSERT INTO \"FL_METAL GROUP\" VALUES ('A', 1, 'm')");
    std::int32_t o4 = 0;
    EXPECT_EQ(CopyItem("FL_METAL GROUP", "A", "B", o4, nullptr), "");
    EXPECT_EQ(column(data, "SELECT ItemName || '=' || ModNum FROM \"FL_METAL GROUP-ChngInc\""),
              std::vector<std::string>{"A=0"});
    EXPECT_EQ(column(data, "SELECT NAME FROM \"FL_METAL GROUP\" WHERE O4 = 2"), std::vector<std::string>{"B"});
}

}   // namespace
