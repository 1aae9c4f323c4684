#include "store_fixture.h"

using namespace storetest;
using namespace modGblProcs;

namespace {

class CacheTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        makeItemTable(data, "fl_metal group", {{"DESCRIPTION"}});
        makeItemTable(master, "FL_INSTALL DATA", {{"CO NAME"}});
    }
    DatabasePtr makeOther(const std::string& file, const std::string& table)
    {
        auto db = dao::Database::create(path(file));
        makeItemTable(db, table, {{"DESCRIPTION"}});
        db->close();
        return db;
    }
};

TEST_F(CacheTest, EmptyArgumentPrefersTheCatalogDatabaseThenTheMaster)
{
    std::string catalog;
    OpenCatalog("FL_METAL GROUP", catalog);
    EXPECT_EQ(LookupOpenTable("FL_METAL GROUP").databaseKey, "DATA");
    EXPECT_EQ(catalog, "");
    OpenCatalog("FL_INSTALL DATA", catalog);
    EXPECT_EQ(LookupOpenTable("FL_INSTALL DATA").databaseKey, "FNLX");
    EXPECT_EQ(errors(), "");
}

TEST_F(CacheTest, CatalogNamesOfTheEditionGiveTheCatalogDatabaseUpperCased)
{
    for (std::string arg : {"brentax", "DATA", "Brentax"}) {
        catalogstore::resetStoreState();
        std::string catalog = arg;
        OpenCatalog("FL_METAL GROUP", catalog);
        const auto e = LookupOpenTable("FL_METAL GROUP");
        EXPECT_TRUE(e.found) << arg;
        EXPECT_EQ(e.databaseKey, "DATA") << arg;
        EXPECT_EQ(catalog, vb::UCase(arg));
    }
    EXPECT_TRUE(OpenCatalogDatabases().empty());
}

TEST_F(CacheTest, AnotherCatalogIsOpenedOnceByPathAndThenByName)
{
    makeOther("Other.mdb", "FL_METAL GROUP");
    auto db = dao::Database::open(path("Other.mdb"));
    makeItemTable(db, "CATALOG PARTS", {});
    db->close();

    std::string catalog = path("Other.mdb");
    OpenCatalog("FL_METAL GROUP", catalog);
    EXPECT_EQ(catalog, "OTHER");
    ASSERT_EQ(OpenCatalogNames(), std::vector<std::string>{"OTHER"});
    std::string again = "OTHER";
    OpenCatalog("CATALOG PARTS", again);
    EXPECT_EQ(OpenCatalogDatabases().size(), 1u);
    EXPECT_EQ(LookupOpenTable("CATALOG PARTS", "OTHER").found, true);
    EXPECT_EQ(GetDBase("other", ""), OpenCatalogDatabases()[0]);
    EXPECT_EQ(errors(), "");
}

TEST_F(CacheTest, SameTableOfTwoCatalogsHasTwoEntries)
{
    makeOther("Other.mdb", "FL_METAL GROUP");
    std::string a;
    OpenCatalog("FL_METAL GROUP", a);
    std::string b = "OTHER";
    OpenCatalog("FL_METAL GROUP", b);
    const auto d = LookupOpenTable("FL_METAL GROUP", "DATA");
    const auto o = LookupOpenTable("FL_METAL GROUP", "OTHER");
    ASSERT_TRUE(d.found);
    ASSERT_TRUE(o.found);
    EXPECT_NE(d.slot, o.slot);
    // Readers that name no database get the first opening.
    EXPECT_EQ(LookupOpenTable("FL_METAL GROUP").databaseKey, "DATA");
}

TEST_F(CacheTest, APathToTheMasterFileResolvesToTheOpenMaster)
{
    std::string catalog = "C:\\somewhere\\else\\FNLX.MDB";
    OpenCatalog("FL_INSTALL DATA", catalog);
    EXPECT_EQ(catalog, "FNLX");
    EXPECT_EQ(LookupOpenTable("FL_INSTALL DATA").databaseKey, "FNLX");
    EXPECT_TRUE(OpenCatalogDatabases().empty());
}

TEST_F(CacheTest, AnOpenTableReturnsAtOnceWithoutChangingTheArgument)
{
    std::string first;
    OpenCatalog("FL_METAL GROUP", first);
    std::string catalog = "data";
    OpenCatalog("FL_METAL GROUP", catalog);
    EXPECT_EQ(catalog, "data");
}

TEST_F(CacheTest, NamesThatEndAnotherNameAreDistinct)
{
    makeDictionary(master, "CATALOG PARTS");
    std::string c;
    OpenCatalog("ITEM KEY WORDS CATALOG PARTS", c);
    EXPECT_FALSE(LookupOpenTable("KEY WORDS CATALOG PARTS").found);
    OpenCatalog("KEY WORDS CATALOG PARTS", c);
    EXPECT_TRUE(LookupOpenTable("KEY WORDS CATALOG PARTS").found);
    EXPECT_NE(LookupOpenTable("KEY WORDS CATALOG PARTS").slot, LookupOpenTable("ITEM KEY WORDS CATALOG PARTS").slot);
}

TEST_F(CacheTest, CatalogNamesAreMatchedWhole)
{
    makeOther("MYCAT.mdb", "FL_METAL GROUP");
    std::string c = "MYCAT";
    OpenCatalog("FL_METAL GROUP", c);
    EXPECT_EQ(GetDBase("CAT", ""), nullptr);   // no CAT.mdb: reported, no database
    EXPECT_NE(errors(), "");
    EXPECT_EQ(OpenCatalogNames(), std::vector<std::string>{"MYCAT"});
}

TEST_F(CacheTest, MissingTablesAndFilesAreReportedAndLeaveNoEntry)
{
    std::string c;
    OpenCatalog("NO SUCH TABLE", c);
    EXPECT_FALSE(LookupOpenTable("NO SUCH TABLE").found);
    EXPECT_NE(errors().find("OpenCatalog"), std::string::npos);
    modGblProcs::SetErrorReportText("");
    std::string other = path("Missing.mdb");
    OpenCatalog("FL_METAL GROUP", other);
    EXPECT_FALSE(LookupOpenTable("FL_METAL GROUP").found);
    EXPECT_TRUE(OpenCatalogNames().empty());
    EXPECT_NE(errors().find("OpenCatalog"), std::string::npos);
}

TEST_F(CacheTest, ClosingFreesTheSlotAndTheSubScreensOfTheTable)
{
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("T" + std::to_string(i));
        makeItemTable(data, names.back(), {});
        std::string c;
        OpenCatalog(names.back(), c);
    }
    EXPECT_EQ(LookupOpenTable("T3").slot, 3);
    master->execute("INSERT INTO \"ScreenMap\" VALUES ('NOT OPEN', 'T5')");
    CloseCatalog("T3");
    CloseCatalog("NOT OPEN");
    EXPECT_FALSE(LookupOpenTable("T3").found);
    EXPECT_FALSE(LookupOpenTable("T5").found);
    EXPECT_TRUE(LookupOpenTable("T4").found);
    makeItemTable(data, "T6", {});
    std::string c;
    OpenCatalog("T6", c);
    EXPECT_EQ(LookupOpenTable("T6").slot, 3);
}

TEST_F(CacheTest, AFullCacheRefusesAnotherTableWithoutSharingASlot)
{
    for (int i = 0; i < OpenTableSlotCount; ++i) {
        const std::string t = std::string("T").append(std::to_string(i));
        makeItemTable(data, t, {});
        std::string c;
        OpenCatalog(t, c);
        ASSERT_EQ(LookupOpenTable(t).slot, i);
    }
    EXPECT_EQ(errors(), "");
    makeItemTable(data, "ONE MORE", {});
    std::string c;
    OpenCatalog("ONE MORE", c);
    EXPECT_FALSE(LookupOpenTable("ONE MORE").found);
    EXPECT_NE(errors().find("OpenCatalog"), std::string::npos);
    EXPECT_EQ(LookupOpenTable("T0").slot, 0);
}

TEST_F(CacheTest, DatabaseKeysOfHandlesAndFiles)
{
    EXPECT_EQ(DatabaseKeyOf(master), "FNLX");
    EXPECT_EQ(DatabaseKeyOf(data), "DATA");
    auto other = dao::Database::create(path("Shop.Cat.mdb"));
    EXPECT_EQ(DatabaseKeyOf(other), "SHOP.CAT");
    EXPECT_EQ(DatabaseForKey("FNLX"), master);
    EXPECT_EQ(DatabaseForKey("DATA"), data);
}

}   // namespace
