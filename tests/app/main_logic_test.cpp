#include "app/frmMain.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/modGblProcs.h"
#include "fixtures.h"
#include "platform/seam.h"
#include "screens/screens_register.h"
#include "server/server_register.h"
#include "support/catalog_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace frmMainLogic;

namespace {
const std::string E(1, static_cast<char>(250));
const std::string USA = "DEVELOPED & SUPPORTED IN THE U.S.A.";

// A general-parameters record with the given fields (1-based), others empty.
std::string record(int fields, const std::vector<std::pair<int, std::string>>& values)
{
    std::vector<std::string> f(static_cast<std::size_t>(fields));
    f[0] = "FL_GENERAL PARAMETERS\\GENERAL";
    f[1] = "1";
    for (const auto& [n, v] : values) f[static_cast<std::size_t>(n - 1)] = v;
    std::string r;
    for (const auto& s : f) r += s + E;
    return r + static_cast<char>(255);
}

void touch(const std::string& path)
{
    fixtures::writeFile(path, "x");
}
}   // namespace

TEST(MainCaption, FollowsTheEditionPrefix)
{
    struct Case {
        std::string edition;
        std::string caption;
        bool ownIcon;
    };
    const Case cases[] = {
        {"BRENTAX", "Fenlorix+     1.2.3", true},
        {"brentax", "Fenlorix+     1.2.3", true},
        {"DRAL", "eMIRTANE     1.2.3   " + USA, false},
        {"MIRSO", "eVEKO     1.2.3   " + USA, false},
        {"VELSTRAND", "VELSTRAND SOLUTION SOFTWARE     v1.2.3   " + USA, false},
        {"QVTMETAL", "eQUARRO     QVTMETAL  1.2.3   " + USA, false},
        {"CBRENTAX", "eQUARRO     CBRENTAX  1.2.3   " + USA, false},
        {"PE", "eQUARRO     PE  1.2.3   " + USA, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MainCaption(c.edition, "1.2.3"), c.caption) << c.edition;
        EXPECT_EQ(UsesOwnIcon(c.edition), c.ownIcon) << c.edition;
    }
}

TEST(CatalogChoice, PicksTheEditionCatalogOrAsks)
{
    struct Case {
        std::vector<std::string> files;
        std::string edition;
        bool ask;
        std::string listText;
        std::string onlyName;   // the single database taken as catalog
    };
    const Case cases[] = {
        {{"Fnlx.mdb", "BRENTAX.mdb"}, "BRENTAX", false, "BRENTAX", ""},
        {{"Fnlx.mdb", "brentax.MDB"}, "BRENTAX", false, "brentax", ""},
        {{"Fnlx.mdb", "OrderList.mdb", "BRENTAX.mdb", "notes.txt"}, "BRENTAX", false, "BRENTAX", ""},
        {{"Fnlx.mdb", "BRENTAX.mdb"}, "DRAL", true, "", ""},
        {{"Fnlx.mdb", "DRAL.mdb"}, "dral", true, "", ""},   // the code itself is not upper-cased
        {{"Fnlx.mdb"}, "BRENTAX", false, "", "FNLX"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        for (const auto& f : c.files) touch(folder + "/" + f);
        const CatalogChoice choice = ChooseCatalog(folder, c.edition);
        EXPECT_EQ(choice.askUser, c.ask) << c.edition << " " << c.files.size();
        if (c.ask) {
            EXPECT_TRUE(choice.entries.empty());
        }
        EXPECT_EQ(choice.listText, c.listText);
        EXPECT_EQ(choice.name, c.onlyName);
        if (!c.onlyName.empty()) {
            EXPECT_EQ(choice.path, folder + "/Fnlx.mdb");
        }
    }
}

TEST(CatalogChoice, ResolvesTheAnswerInsideTheDataFolder)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    touch(folder + "/Fnlx.mdb");
    touch(folder + "/Other.mdb");
    CatalogChoice ask;
    ask.askUser = true;
    std::string path, name;

    EXPECT_TRUE(ResolveCatalog(folder, ask, {"other", "", false}, path, name));
    EXPECT_EQ(name, "OTHER");
    EXPECT_EQ(path, folder + "/Other.mdb");

    EXPECT_TRUE(ResolveCatalog(folder, ask, {"Elsewhere", "/srv/cat/Elsewhere.mdb", false}, path, name));
    EXPECT_EQ(path, "/srv/cat/Elsewhere.mdb");
    EXPECT_EQ(name, "ELSEWHERE");

    const CatalogAnswer refused[] = {{"", "", false}, {"x", "", true}, {"../outside", "", false}, {"a/b", "", false}};
    for (const auto& a : refused) EXPECT_FALSE(ResolveCatalog(folder, ask, a, path, name)) << a.listText;
}

TEST(GeneralParameters, SetTheUnitState)
{
    struct Case {
        std::string record;
        double fraction;
        int decimal;
        int metric;
        double factor;
    };
    const Case cases[] = {
        {record(30, {{5, "1/16"}, {25, "TRUE"}, {29, "False"}}), 0.0, 1, 0, 1.0},
        {record(30, {{5, "0.0625"}, {25, "y"}, {29, "FALSE"}}), 0.0, 1, 1, 25.4},
        {record(30, {{5, ".0625"}, {25, "Yes"}, {29, "No"}}), 0.0, 0, 1, 25.4},
        {record(30, {{5, "1/32"}, {25, "Y"}, {29, "0"}}), 1.0, 1, 1, 25.4},
        {record(30, {{5, ""}, {25, ""}, {29, ""}}), 1.0, 0, 1, 25.4},                  // an empty field 29 is metric
        {record(28, {{5, "1/16"}}), 0.0, 0, 0, 1.0},                                   // no field 29: inches
        {std::string(), 1.0, 0, 0, 1.0},                                               // no record at all
        {record(30, {{5, "1/16  "}, {25, "y "}, {29, "False   "}}), 0.0, 1, 0, 1.0},   // trailing blanks dropped
        {record(30, {{5, "abc"}, {25, "true"}, {29, "False"}}), 1.0, 1, 0, 1.0},
    };
    for (const auto& c : cases) {
        gbl::MetricMode = 7;
        ApplyGeneralParameters(c.record);
        EXPECT_EQ(gbl::FractionPrecision, c.fraction) << c.record;
        EXPECT_EQ(gbl::DecimalInchMode, c.decimal) << c.record;
        EXPECT_EQ(gbl::MetricMode, c.metric) << c.record;
        EXPECT_EQ(gbl::MetricFactor, c.factor) << c.record;
    }
    fixtures::resetState();
}

TEST(HousekeepingTimer, KeepsTheProjectListOnScreen)
{
    struct Case {
        const char* what;
        TimerView view;
        TimerActions expected;
    };
    auto view = [](int loaded, bool listLoaded, bool listVisible, bool normal, bool toolbar) {
        TimerView v;
        v.loadedWindows = loaded;
        v.orderListLoaded = listLoaded;
        v.orderListVisible = listVisible;
        v.orderListNormal = normal;
        v.toolbarVisible = toolbar;
        return v;
    };
    auto acts = [](bool problem, bool toolbar, bool load, bool show, bool max) {
        TimerActions a;
        a.unloadProblem = problem;
        a.showToolbar = toolbar;
        a.loadOrderList = load;
        a.showOrderList = show;
        a.maximizeOrderList = max;
        return a;
    };
    TimerView hiddenProblem = view(2, false, false, false, false);
    hiddenProblem.problemLoaded = true;
    TimerView shownProblem = view(3, true, true, false, true);
    shownProblem.problemLoaded = shownProblem.problemVisible = true;
    TimerView unloading = view(1, false, false, false, false);
    unloading.unloading = true;
    const Case cases[] = {
        {"list closed, main window alone", view(1, false, false, false, false), acts(false, true, true, false, false)},
        {"list only child, normal size", view(2, true, true, true, true), acts(false, false, false, false, true)},
        {"list only child, hidden, toolbar hidden", view(2, true, false, false, false),
         acts(false, true, false, true, false)},
        {"list and another window", view(3, true, true, true, false), acts(false, false, false, false, false)},
        {"two windows without the list", view(2, false, false, false, false), acts(false, false, false, false, false)},
        {"hidden problem window unloaded, then the list comes back", hiddenProblem,
         acts(true, true, true, false, false)},
        {"shown problem window stays", shownProblem, acts(false, false, false, false, false)},
        {"unloading", unloading, acts(false, false, false, false, false)},
    };
    for (const auto& c : cases) {
        const TimerActions a = Timer1Tick(c.view);
        EXPECT_EQ(a.unloadProblem, c.expected.unloadProblem) << c.what;
        EXPECT_EQ(a.showToolbar, c.expected.showToolbar) << c.what;
        EXPECT_EQ(a.loadOrderList, c.expected.loadOrderList) << c.what;
        EXPECT_EQ(a.showOrderList, c.expected.showOrderList) << c.what;
        EXPECT_EQ(a.maximizeOrderList, c.expected.maximizeOrderList) << c.what;
    }
}

class LoadDatabasesTest : public ::testing::Test {
protected:
    // The record store's services as the program wires them, restored after each case.
    seam::Guard<catalogstore::Services> storeServices{catalogstore::services()};
    void SetUp() override
    {
        fixtures::resetState();
        screens::registerServices();
        server::registerServices();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        modGblProcs::SetErrorReportText({});
    }
    void TearDown() override
    {
        CloseDatabases();
        ui::setBackend(nullptr);
        fixtures::resetState();
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
    int asked = 0;
    CatalogAsker asker(CatalogAnswer answer)
    {
        return [this, answer](const std::vector<std::string>&) {
            ++asked;
            return answer;
        };
    }
};

TEST_F(LoadDatabasesTest, OpensMasterAndEditionCatalogAndReadsTheUnits)
{
    fixtures::DataFolder folder("BRENTAX");
    gbl::CbrentaxEdition = -1;
    gbl::MetricMode = 1;
    EXPECT_EQ(LoadDatabases(folder.path, asker({})), "");
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(gbl::FnlxDB && gbl::DataDB);
    EXPECT_EQ(gbl::CbrentaxEdition, 0);
    EXPECT_EQ(gbl::CatalogDbName, "BRENTAX");
    EXPECT_EQ(gbl::CatalogDbPath, folder.file("BRENTAX.mdb"));
    EXPECT_EQ(gbl::MasterDbPath, folder.file("Fnlx.mdb"));
    EXPECT_EQ(gbl::MetricMode, 0);
    EXPECT_EQ(gbl::FractionPrecision, 0.0);
    EXPECT_TRUE(std::filesystem::exists(folder.file("NetInfo.ini")));
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

// Once the databases are loaded, the record store reads a balance matrix
// through the screen engine: the item's rows in the order the master
// database lists for the table.
TEST_F(LoadDatabasesTest, RecordStoreReadsBalanceMatricesInTheirGridOrder)
{
    fixtures::DataFolder folder("BRENTAX");
    ASSERT_EQ(LoadDatabases(folder.path, asker({})), "");
    using testsupport::field;
    if (!gbl::FnlxDB->hasTable("GridOrderColumns")) {
        dao::TableDef order;
        order.name = "GridOrderColumns";
        order.fields = {field("ScreenName", dao::FieldType::Text, 255),
                        field("OrderColumns", dao::FieldType::Text, 255)};
        gbl::FnlxDB->createTable(order);
    }
    gbl::FnlxDB->execute("INSERT INTO GridOrderColumns VALUES ('BALANCE MATRIX', 'WIDTH')");
    testsupport::itemTable(*gbl::DataDB, "BALANCE MATRIX", {field("WIDTH", dao::FieldType::Double)});
    for (const auto& [name, width] : std::vector<std::pair<std::string, double>>{{"A", 3}, {"B", 1}, {"C", 2}})
        gbl::DataDB->execute("INSERT INTO \"BALANCE MATRIX\" VALUES (?, 4, ?)", {dao::Value(name), dao::Value(width)});

    std::string table = "BALANCE MATRIX", catalog, key = "4", record;
    modGblProcs::OpenCatalog(table, catalog);
    int delimiter = 250;
    std::int32_t counter = 0;
    ASSERT_TRUE(modGblProcs::RecallRecordString(key, table, record, true, true, delimiter, counter));
    const std::string F(1, static_cast<char>(250)), R(1, static_cast<char>(255));
    EXPECT_EQ(record, "BALANCE MATRIX\\" + ("B" + F + "4" + F + "1" + F + R) + ("C" + F + "4" + F + "2" + F + R) +
                          ("A" + F + "4" + F + "3" + F + R));

    // The server check lets the store write: a changed row is stored.
    record = "BALANCE MATRIX\\" + ("E" + F + "9" + F + "5" + F + R);
    catalog.clear();
    std::int32_t o4 = 0;
    EXPECT_TRUE(modGblProcs::StoreRecordString(record, true, "", false, catalog, true, false, o4));
    key = "9";
    ASSERT_TRUE(modGblProcs::RecallRecordString(key, table, record, true, true, delimiter, counter));
    EXPECT_EQ(record, "BALANCE MATRIX\\" + ("E" + F + "9" + F + "5" + F + R));
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

TEST_F(LoadDatabasesTest, MissingEditionCatalogAsksTheUser)
{
    fixtures::DataFolder folder("BRENTAX", true, "Other.mdb");
    gbl::EditionCode = "DRAL";
    EXPECT_EQ(LoadDatabases(folder.path, asker({"Other", "", false})), "");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gbl::CatalogDbName, "OTHER");
    EXPECT_EQ(gbl::CatalogDbPath, folder.file("Other.mdb"));
    EXPECT_TRUE(gbl::DataDB != nullptr);
}

TEST_F(LoadDatabasesTest, OnlyTheMasterDatabaseServesAsCatalogWhenItHoldsOne)
{
    fixtures::DataFolder folder("BRENTAX", true, "");
    {
        auto master = dao::Database::open(folder.file("Fnlx.mdb"));
        fixtures::generalParameters(*master, 30, {{5, "1/16"}, {29, "True"}});
        master->close();
    }
    EXPECT_EQ(LoadDatabases(folder.path, asker({})), "");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(gbl::CatalogDbName, "FNLX");
    EXPECT_EQ(gbl::DataDB, gbl::FnlxDB);
    EXPECT_EQ(gbl::MetricMode, 1);
    EXPECT_EQ(gbl::FractionPrecision, 0.0);
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

TEST_F(LoadDatabasesTest, MissingCatalogIsNamedWithTheFolderItWasLookedFor)
{
    // The catalog file deleted: the master alone is left, and it holds no catalog.
    fixtures::DataFolder folder("BRENTAX", true, "");
    const std::string message = LoadDatabases(folder.path, asker({}));
    EXPECT_EQ(message, "The catalog database \"BRENTAX.mdb\" was not found in the data folder " + folder.path +
                           ". The program will close.");
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(gbl::FnlxDB);
    EXPECT_FALSE(gbl::DataDB);
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");   // no database-engine error on the way
}

TEST_F(LoadDatabasesTest, FailuresEndWithAMessageAndNoOpenDatabase)
{
    struct Case {
        const char* what;
        std::function<void(fixtures::DataFolder&)> spoil;
        CatalogAnswer answer;
        const char* messagePart;
    };
    const Case cases[] = {
        {"no master",
         [](fixtures::DataFolder& f) { std::filesystem::remove(f.file("Fnlx.mdb")); },
         {},
         "\"Fnlx.mdb\" was not found"},
        {"damaged master",
         [](fixtures::DataFolder& f) { fixtures::writeFile(f.file("Fnlx.mdb"), std::string(4096, 'z')); },
         {},
         "\"Fnlx.mdb\" could not be opened"},
        {"damaged catalog",
         [](fixtures::DataFolder& f) { fixtures::writeFile(f.file("BRENTAX.mdb"), std::string(4096, 'z')); },
         {},
         "could not be opened"},
        {"selection left empty",
         [](fixtures::DataFolder& f) { std::filesystem::rename(f.file("BRENTAX.mdb"), f.file("X.mdb")); },
         {"", "", false},
         "No catalog database was chosen"},
        {"typed name of no file",
         [](fixtures::DataFolder& f) { std::filesystem::rename(f.file("BRENTAX.mdb"), f.file("X.mdb")); },
         {"Nothing", "", false},
         "was not found"},
    };
    for (const auto& c : cases) {
        fixtures::DataFolder folder("BRENTAX");
        c.spoil(folder);
        const std::string message = LoadDatabases(folder.path, asker(c.answer));
        EXPECT_NE(message.find(c.messagePart), std::string::npos) << c.what << ": " << message;
        EXPECT_FALSE(gbl::FnlxDB) << c.what;
        EXPECT_FALSE(gbl::DataDB) << c.what;
    }
}

TEST_F(LoadDatabasesTest, OversizedDatabasesAreCompactedBeforeOpening)
{
    fixtures::DataFolder folder("BRENTAX");
    {
        auto db = dao::Database::open(folder.file("BRENTAX.mdb"));
        dao::TableDef big;
        big.name = "BIG";
        big.fields = {fixtures::field("DATA", dao::FieldType::Memo)};
        db->createTable(big);
        auto rs = db->openRecordset("BIG", dao::RecordsetType::Table);
        for (int i = 0; i < 40; ++i) {
            rs->addNew();
            rs->setField("DATA", dao::Value(std::string(1000000, static_cast<char>('a' + i % 26))));
            rs->update();
        }
        rs->close();
        db->execute("DELETE FROM BIG");
        db->close();
    }
    const auto before = std::filesystem::file_size(folder.file("BRENTAX.mdb"));
    ASSERT_GT(before, 30000000u);
    EXPECT_EQ(LoadDatabases(folder.path, asker({})), "");
    EXPECT_LT(std::filesystem::file_size(folder.file("BRENTAX.mdb")), 30000000u);
    EXPECT_FALSE(std::filesystem::exists(folder.file("BRENTAXSmall.mdb")));
    EXPECT_EQ(gbl::FractionPrecision, 0.0);   // the compacted catalog still reads
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}
