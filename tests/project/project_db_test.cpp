#include "support/project_fixture.h"

#include "platform/vb/vb.h"
#include "project/modDbsUtils_projects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

const std::string F(1, static_cast<char>(250));
const std::string I(1, static_cast<char>(255));

using testsupport::ProjectTest;

// ---- the template -----------------------------------------------------------

TEST_F(ProjectTest, TemplateHoldsTheProjectTablesAndTheFramesColumns)
{
    auto t = dao::Database::open(path("Project.mdb"));
    const auto names = t->tableNames();
    const std::set<std::string> have(names.begin(), names.end());
    for (const char* table :
         {"Project", "Customer", "FrameSets", "Frames", "StickArray", "StickProps", "DoorList", "SUBMITTAL",
          "SUBHEADER", "FrameNames", "WindowFabs", "AddBrakeMetal", "AddGlass", "AddHardware", "AddMetal", "AddVinyl"})
        EXPECT_TRUE(have.count(table)) << table;

    const dao::TableDef frames = t->tableDef("Frames");
    EXPECT_EQ(frames.fields.size(), 98u);
    struct Kind {
        const char* column;
        dao::FieldType type;
    };
    for (const Kind& k : {Kind{"FRAMESETID", dao::FieldType::Long}, Kind{"FRAMEID", dao::FieldType::Long},
                          Kind{"FrameKey", dao::FieldType::Text}, Kind{"FrameWidth", dao::FieldType::Long},
                          Kind{"NumberThus", dao::FieldType::Integer}, Kind{"RO", dao::FieldType::Boolean},
                          Kind{"LeftShim", dao::FieldType::Double}, Kind{"FrameData", dao::FieldType::Memo},
                          Kind{"Extra Field 4", dao::FieldType::Memo}, Kind{"VALIDBDEXPORT", dao::FieldType::Boolean},
                          Kind{"LineItemWeight", dao::FieldType::Double}, Kind{"SashQty", dao::FieldType::Integer}}) {
        const dao::FieldDef* f = frames.field(k.column);
        ASSERT_NE(f, nullptr) << k.column;
        EXPECT_EQ(f->type, k.type) << k.column;
    }
    // Column names reach the same column in any letter case.
    EXPECT_NE(frames.field("FRAMEKEY"), nullptr);
    EXPECT_NE(frames.field("validbdexport"), nullptr);

    const dao::IndexDef* ids = frames.index("FrameIds");
    ASSERT_NE(ids, nullptr);
    EXPECT_TRUE(ids->unique);
    const dao::IndexDef* key = frames.index("FrameKey");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->unique);   // "1"+"23" and "12"+"3" share a key text
}

TEST_F(ProjectTest, FramesRowsAreUniqueByTheirTwoIdsNotByTheirKeyText)
{
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey) VALUES (1, 23, '123')");
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey) VALUES (12, 3, '123')");
    EXPECT_THROW(db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey) VALUES (1, 23, '123')"), dao::Error);
    // Ids above 32,767 fit.
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID) VALUES (40000, 70000)");
    EXPECT_EQ(count(db(), "SELECT * FROM Frames WHERE FRAMEID = 70000"), 1);
}

// ---- creating a project --------------------------------------------------------

TEST_F(ProjectTest, CreateProjectDbsCopiesTheTemplateOverAnOldFile)
{
    gbl::CurrentProject = "Mall";
    writeFile("Projects/Mall.mdb", "not a database");
    ASSERT_TRUE(modDbsUtils::CreateProjectDbs());
    auto made = dao::Database::open(path("Projects/Mall.mdb"));
    EXPECT_TRUE(made->hasTable("WindowFabs"));
    EXPECT_TRUE(m_ui->shownMessages.empty());
}

TEST_F(ProjectTest, CreateProjectDbsWithoutTheTemplateSaysSoAndMakesNoFile)
{
    fs::remove(path("Project.mdb"));
    gbl::CurrentProject = "Mall";
    EXPECT_FALSE(modDbsUtils::CreateProjectDbs());
    ASSERT_EQ(m_ui->shownMessages.size(), 1u);
    EXPECT_EQ(m_ui->shownMessages[0], "Error: locating Project database");
    EXPECT_EQ(m_ui->shownButtons[0], ui::vbCritical);
    EXPECT_FALSE(fs::exists(path("Projects/Mall.mdb")));
}

TEST_F(ProjectTest, AProjectNameThatLeavesItsFolderIsRefused)
{
    gbl::CurrentProject = "../Escape";
    EXPECT_FALSE(modDbsUtils::CreateProjectDbs());
    EXPECT_FALSE(fs::exists(path("Escape.mdb")));
    EXPECT_NE(reports().find("CreateProjectDbs"), std::string::npos);
}

TEST_F(ProjectTest, AddProjectRecordStartsTheCounters)
{
    auto rs = db().openRecordset("Project", dao::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("ProjectName").toString(), "Job");
    EXPECT_EQ(rs->field("TotalFrameSetCount").toInt64(), 0);
    EXPECT_DOUBLE_EQ(rs->field("BidDate").toDouble(), vb::Date());
}

// ---- ids and counters ----------------------------------------------------------

TEST_F(ProjectTest, NextIdsOfAnEmptyProjectAreOne)
{
    EXPECT_EQ(modDbsUtils::GetNextFrameSetId(false), 1);
    EXPECT_EQ(modDbsUtils::GetNextFrameId("Any", false), 1);
    EXPECT_EQ(count(db(), "SELECT * FROM FrameSets"), 0);
}

TEST_F(ProjectTest, NextFrameIdCountsOverTheWholeProject)
{
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID) VALUES (1, 1), (1, 2), (2, 7)");
    EXPECT_EQ(modDbsUtils::GetNextFrameId("Lobby", false), 8);
    EXPECT_EQ(count(db(), "SELECT * FROM FrameSets"), 0);   // no update without the flag
}

TEST_F(ProjectTest, NextFrameSetIdIsTheHighestPlusOneAndUpdatesBothCounters)
{
    db().execute("INSERT INTO FrameSets (FRAMESETID, FrameSetName) VALUES (1, 'A'), (2, 'B'), (5, 'C')");
    EXPECT_EQ(modDbsUtils::GetNextFrameSetId(false), 6);
    auto counters = [&] {
        auto rs = db().openRecordset("Project", dao::RecordsetType::Snapshot);
        return std::make_pair(rs->field("TotalFrameSetCount").toInt64(), rs->field("FrameSetCount").toInt64());
    };
    EXPECT_EQ(counters(), std::make_pair(std::int64_t{0}, std::int64_t{0}));
    EXPECT_EQ(modDbsUtils::GetNextFrameSetId(true), 6);
    EXPECT_EQ(counters(), std::make_pair(std::int64_t{6}, std::int64_t{6}));
}

TEST_F(ProjectTest, NextFrameIdWithUpdateCountsTheFrameInItsSetOrAddsTheSet)
{
    db().execute("INSERT INTO FrameSets (FRAMESETID, FrameSetName, FrameCount) VALUES (3, 'Bob''s Lobby', 3)");
    EXPECT_EQ(modDbsUtils::GetNextFrameId("Bob's Lobby", true), 1);
    {
        auto rs =
            db().openRecordset("SELECT FrameCount FROM FrameSets WHERE FRAMESETID = 3", dao::RecordsetType::Snapshot);
        EXPECT_EQ(rs->field(0).toInt64(), 4);
    }
    EXPECT_EQ(count(db(), "SELECT * FROM FrameSets"), 1);

    EXPECT_EQ(modDbsUtils::GetNextFrameId("Entrance", true), 1);
    auto rs =
        db().openRecordset("SELECT * FROM FrameSets WHERE FrameSetName = 'Entrance'", dao::RecordsetType::Snapshot);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field("FRAMESETID").toInt64(), 4);
    EXPECT_EQ(rs->field("FrameCount").toInt64(), 1);
    auto p = db().openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(p->field("TotalFrameSetCount").toInt64(), 4);
    EXPECT_EQ(p->field("FrameSetCount").toInt64(), 4);
}

TEST_F(ProjectTest, IdsGoBeyondSixteenBitsAndStopWithAnErrorAtTheThirtyTwoBitEnd)
{
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID) VALUES (1, 32767)");
    EXPECT_EQ(modDbsUtils::GetNextFrameId("A", false), 32768);
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID) VALUES (1, 2147483647)");
    EXPECT_THROW(modDbsUtils::GetNextFrameId("A", false), vb::Error);
}

TEST_F(ProjectTest, GetNextFrameSetIdReportsAProjectThatCannotBeOpened)
{
    project_state::ProjectDB->close();
    project_state::ProjectDB.reset();
    gbl::CurrentProject = "Missing";
    EXPECT_EQ(modDbsUtils::GetNextFrameSetId(true), 0);
    EXPECT_NE(reports().find("GetNextFrameSetId"), std::string::npos);
}

TEST_F(ProjectTest, LastFrameKeys)
{
    EXPECT_EQ(modDbsUtils::GetLastFrameKey(), "");
    EXPECT_EQ(modDbsUtils::GetLastFrameKeyInFrameSet(3), "");
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID) VALUES (3, 10), (3, 2), (4, 1)");
    EXPECT_EQ(modDbsUtils::GetLastFrameKey(), "4" + F + "1" + F);
    EXPECT_EQ(modDbsUtils::GetLastFrameKeyInFrameSet(3), "310");   // numeric order of the frame ids
}

TEST_F(ProjectTest, WindowFabsMarksAProjectOfThisLayoutAndLeavesTheSharedDatabaseClosed)
{
    EXPECT_TRUE(modDbsUtils::ProjectHasWindowFabs());
    EXPECT_EQ(project_state::ProjectDB, nullptr);
    {
        auto old = dao::Database::open(projectFile());
        old->execute("DROP TABLE WindowFabs");
        old->execute("CREATE TABLE windowfabs (X LONG)");
    }
    EXPECT_FALSE(modDbsUtils::ProjectHasWindowFabs());   // the name must match exactly
}

TEST_F(ProjectTest, IsFormLoadedComparesTheNameExactly)
{
    int token = 0;   // the registry never looks inside a window
    auto* window = reinterpret_cast<QWidget*>(&token);
    ui::registerWindow("frmMain", window);
    EXPECT_TRUE(modDbsUtils::IsFormLoaded("frmMain"));
    EXPECT_FALSE(modDbsUtils::IsFormLoaded("frmmain"));
    ui::unregisterWindow("frmMain", window);
    EXPECT_FALSE(modDbsUtils::IsFormLoaded("frmMain"));
}

// ---- the project index ---------------------------------------------------------

class OrderListEntry : public ProjectTest {
protected:
    std::shared_ptr<dao::Database> index() { return dao::Database::open(path("OrderList.mdb")); }
    void setProjectRow(const std::string& assignments, const std::vector<dao::Value>& params = {})
    {
        db().execute("UPDATE Project SET " + assignments, params);
    }
};

TEST_F(OrderListEntry, AddsTheRowOnceAndThenRefreshesIt)
{
    setProjectRow("Customer = 'Acme', FrameSetCount = 2, FrameCount = 5");
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 45000.5, true);
    index()->execute("UPDATE Project SET Submittals = -1, OrderID = 9");
    setProjectRow("FrameCount = 6");
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 45001.25, true);

    auto ix = index();
    auto rs = ix->openRecordset("Project", dao::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("ProjectName").toString(), "Job");
    EXPECT_EQ(rs->field("Customer").toString(), "Acme");
    EXPECT_EQ(rs->field("FrameSetCount").toInt64(), 2);
    EXPECT_EQ(rs->field("FrameCount").toInt64(), 6);
    EXPECT_DOUBLE_EQ(rs->field("DateCreated").toDouble(), 45001.25);
    EXPECT_DOUBLE_EQ(rs->field("DateModified").toDouble(), 45001.25);
    EXPECT_EQ(rs->field("OrderID").toInt64(), 0);
    EXPECT_TRUE(rs->field("Submittals").toBool());   // done-flags stay
    EXPECT_EQ(rs->field("Path").toString(), gbl::ProjectFolder);
}

TEST_F(OrderListEntry, TheSameNameInAnotherFolderHasItsOwnRow)
{
    const std::string other = path("Elsewhere");
    fs::create_directories(other);
    fs::copy_file(projectFile(), other + "/Job.mdb");
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 45000, true);
    modDbsUtils::UpdateOrderListEntry(other, "Job", 46000, true);
    modDbsUtils::UpdateOrderListEntry(other, "Job", 47000, true);
    auto ix = index();
    EXPECT_EQ(count(*ix, "SELECT * FROM Project"), 2);
    EXPECT_EQ(
        count(*ix, "SELECT * FROM Project WHERE Path = ? AND DateCreated = 45000", {dao::Value(gbl::ProjectFolder)}),
        1);
}

TEST_F(OrderListEntry, WithoutTheDateFlagTheDatesComeFromTheProjectRowOrTheFile)
{
    // Created 1 March, modified 1 February: modified is raised to created.
    setProjectRow("DateCreated = 45352, DateModified = 45323");
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 1, false);
    {
        auto rs = index()->openRecordset("Project", dao::RecordsetType::Snapshot);
        EXPECT_DOUBLE_EQ(rs->field("DateCreated").toDouble(), 45352);
        EXPECT_DOUBLE_EQ(rs->field("DateModified").toDouble(), 45352);
    }
    setProjectRow("DateCreated = NULL, DateModified = NULL");
    double fileTime = 0;
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 1, false);
    ASSERT_TRUE(vb::FileDateTime(projectFile(), fileTime));
    auto rs = index()->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_NEAR(rs->field("DateCreated").toDouble(), fileTime, 1.0 / 86400 * 5);
    EXPECT_NEAR(rs->field("DateModified").toDouble(), fileTime, 1.0 / 86400 * 5);
}

TEST_F(OrderListEntry, AProjectWithoutAProjectRowOrFileLeavesTheIndexAlone)
{
    db().execute("DELETE FROM Project");
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 45000, true);
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Gone", 45000, true);
    EXPECT_EQ(count(*index(), "SELECT * FROM Project"), 0);
    EXPECT_EQ(reports(), "");
}

TEST_F(OrderListEntry, DeleteProjectRemovesTheRowsOfItsFolderAndTheFile)
{
    modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, "Job", 45000, true);
    index()->execute("INSERT INTO Project (ProjectName, Path) VALUES ('Job', 'C:\\Other'), ('Jobs', ?)",
                     {dao::Value(gbl::ProjectFolder)});
    EXPECT_TRUE(modDbsUtils::DeleteProject(gbl::ProjectFolder, "Job"));
    EXPECT_FALSE(fs::exists(projectFile()));
    EXPECT_EQ(project_state::ProjectDB, nullptr);   // its connection went with it
    EXPECT_EQ(count(*index(), "SELECT * FROM Project"), 2);
    // A project whose file is gone already still loses its rows.
    index()->execute("INSERT INTO Project (ProjectName, Path) VALUES ('Job', ?)", {dao::Value(gbl::ProjectFolder)});
    EXPECT_TRUE(modDbsUtils::DeleteProject(gbl::ProjectFolder, "Job"));
    EXPECT_EQ(count(*index(), "SELECT * FROM Project"), 2);
}

TEST_F(OrderListEntry, DeleteProjectReportsAMissingIndex)
{
    fs::remove(path("OrderList.mdb"));
    EXPECT_FALSE(modDbsUtils::DeleteProject(gbl::ProjectFolder, "Job"));
    EXPECT_NE(reports().find("modDbsUtils:DeleteProject"), std::string::npos);
    EXPECT_TRUE(fs::exists(projectFile()));
}

TEST_F(OrderListEntry, RemoveExtraProjectRowsKeepsTheFirst)
{
    db().execute("INSERT INTO Project (ProjectName) VALUES ('Second'), ('Third')");
    modDbsUtils::RemoveExtraProjectRows(gbl::ProjectFolder, "Job");
    auto rs = db().openRecordset("Project", dao::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("ProjectName").toString(), "Job");
    modDbsUtils::RemoveExtraProjectRows(gbl::ProjectFolder, "Missing");   // no file: nothing happens
    db().execute("DELETE FROM Project");
    modDbsUtils::RemoveExtraProjectRows(gbl::ProjectFolder, "Job");
    EXPECT_EQ(reports(), "");
}

TEST_F(ProjectTest, UpdateFramePricesSetsThePricesOfMatchingRows)
{
    EXPECT_FALSE(modDbsUtils::UpdateFramePrices(""));
    db().execute("INSERT INTO FrameNames (ProjectName, FrameID, FramePrice) VALUES ('Job', 3, 0), ('Job', 4, 7)");
    const std::string list = "Job" + F + "3.4" + F + "x" + F + "1234.5" + F + I +   // id rounds to 3
                             "Job" + F + "4" + F + "x" + F + I +                    // no price: 0
                             "Job" + F + "9" + F + "x" + F + "5" + F + I;           // no row: still executed
    EXPECT_TRUE(modDbsUtils::UpdateFramePrices(list));
    auto rs = db().openRecordset("SELECT FramePrice FROM FrameNames ORDER BY FrameID", dao::RecordsetType::Snapshot);
    EXPECT_DOUBLE_EQ(rs->field(0).toDouble(), 1234.5);
    rs->moveNext();
    EXPECT_DOUBLE_EQ(rs->field(0).toDouble(), 0);
    EXPECT_TRUE(m_ui->shownMessages.empty());
}

// ---- stored recaps ----------------------------------------------------------------

class RecapDeletion : public ProjectTest {
protected:
    void SetUp() override
    {
        openProject = false;
        ProjectTest::SetUp();
        auto recap = dao::Database::create(path("Recap.mdb"));
        recap->execute("CREATE TABLE \"FL_RECAP REPORTS\" (Name TEXT(100), O4 LONG)");
        for (const char* t : {"FL_BID ACTUAL GLAZING", "FL_BID BREAKMETAL", "FL_BID DOORS", "FL_BID S/L METAL",
                              "FL_BID VINYL", "FL_CHARGES", "FL_GEN ELEV PARAM"})
            recap->execute("CREATE TABLE " + dao::quoteIdentifier(t) + " (NAME TEXT(100), X LONG)");
        for (const char* t : {"FL_BID LABOR", "FL_BID MARKUP", "FL_BID TAX"})
            recap->execute("CREATE TABLE " + dao::quoteIdentifier(t) + " (O4 LONG, X LONG)");
        recap->execute(
            "INSERT INTO \"FL_RECAP REPORTS\" VALUES ('Mall', 11), ('Mall', 12), ('Mall''s', 13), "
            "('Mall 2', 14)");
        for (const char* t : {"FL_BID DOORS", "FL_CHARGES", "FL_BID S/L METAL"})
            recap->execute("INSERT INTO " + dao::quoteIdentifier(t) +
                           " VALUES ('Mall', 1), ('Mall''s', 2), ('Mall 2', 3)");
        recap->execute("INSERT INTO \"FL_BID LABOR\" VALUES (11, 1), (12, 2), (13, 3)");
        auto po = dao::Database::create(path("PurchaseOrder.mdb"));
        for (const char* t : {"FL_GLASS PO", "FL_HARDWARE PO", "FL_MET PO", "FL_PORD 3", "FL_SPECIAL PO", "FL_VINYL PO",
                              "PURCHASE ORDER"})
            po->execute("CREATE TABLE " + dao::quoteIdentifier(t) + " (NAME TEXT(100))");
        po->execute("INSERT INTO \"FL_MET PO\" VALUES ('Mall'), ('Mall 2'), ('mall')");
    }
};

TEST_F(RecapDeletion, RemovesTheRowsOfTheNameOnlyAndCanRunTwice)
{
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        modDbsUtils::DeleteRecapByName("Mall");
        auto recap = dao::Database::open(path("Recap.mdb"));
        EXPECT_EQ(count(*recap, "SELECT * FROM \"FL_RECAP REPORTS\""), 2);
        EXPECT_EQ(count(*recap, "SELECT * FROM \"FL_BID DOORS\""), 2);
        EXPECT_EQ(count(*recap, "SELECT * FROM \"FL_BID S/L METAL\" WHERE NAME = 'Mall''s'"), 1);
        // Only the first recap row's O4 counts.
        EXPECT_EQ(count(*recap, "SELECT * FROM \"FL_BID LABOR\""), 2);
        auto po = dao::Database::open(path("PurchaseOrder.mdb"));
        EXPECT_EQ(count(*po, "SELECT * FROM \"FL_MET PO\""), 1);   // names compare without case
    }
}

TEST_F(RecapDeletion, AMissingPurchaseOrderDatabaseFailsAfterTheRecapRowsAreGone)
{
    fs::remove(path("PurchaseOrder.mdb"));
    EXPECT_THROW(modDbsUtils::DeleteRecapByName("Mall"), vb::Error);
    auto recap = dao::Database::open(path("Recap.mdb"));
    EXPECT_EQ(count(*recap, "SELECT * FROM \"FL_CHARGES\""), 2);
}

}   // namespace
