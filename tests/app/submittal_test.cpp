#include "app/frmMain_ui.h"
#include "common/modGblProcs.h"
#include "fixtures.h"
#include "orders/frmSubmittal.h"
#include "platform/cabinet/cabinet.h"
#include "platform/seam.h"
#include "project/frmOrderList_ui.h"
#include "project/packSubmittal.h"
#include "server/modProcesses.h"

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

void table(dao::Database& db, const std::string& name, const std::vector<std::string>& columns)
{
    dao::TableDef def;
    def.name = name;
    for (const auto& c : columns) def.fields.push_back(fixtures::text(c));
    db.createTable(def);
}

void row(dao::Database& db, const std::string& name, const std::vector<dao::Value>& values)
{
    std::string marks;
    for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ", ?" : "?";
    db.execute("INSERT INTO " + dao::quoteIdentifier(name) + " VALUES (" + marks + ")", values);
}

class SubmittalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::resetState();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        modGblProcs::SetErrorReportText({});
        folder = std::make_unique<fixtures::DataFolder>("BRENTAX");
        dao::Database::create(folder->file("SubmittalData.mdb"))->close();
        gbl::FnlxDB = dao::Database::open(folder->file("Fnlx.mdb"));
        table(*gbl::FnlxDB, "FL_LABOR MATRIX", {"NAME", "RATE"});
        row(*gbl::FnlxDB, "FL_LABOR MATRIX", {"METAL FABRICATION", "45"});
        table(*gbl::FnlxDB, "FL_RACK SCHEDULE 1", {"NAME"});
        gbl::DataDB = dao::Database::open(folder->file("BRENTAX.mdb"));
        table(*gbl::DataDB, "FL_GLAZING PRICING", {"NAME", "PRICE"});
        for (auto [name, price] : std::vector<std::pair<const char*, dao::Value>>{{"A", dao::Value("12.50")},
                                                                                  {"B", dao::Value("0")},
                                                                                  {"C", dao::Value("")},
                                                                                  {"D", dao::Value()},
                                                                                  {"E", dao::Value("0.00")}})
            row(*gbl::DataDB, "FL_GLAZING PRICING", {dao::Value(name), price});
        fs::create_directories(folder->file("Projects"));
        makeProject(folder->file("Projects/Job 1.mdb"));
        auto ol = dao::Database::create(folder->file("OrderList.mdb"));
        project::CreateOrderListTable(*ol);
        ol->execute("INSERT INTO Project (OrderID, ProjectName, Path) VALUES (0, 'Job 1', ?)",
                    {dao::Value(folder->file("Projects"))});
        ol->close();
    }
    void TearDown() override
    {
        gbl::FnlxDB.reset();
        gbl::DataDB.reset();
        ui::setBackend(nullptr);
        modGblProcs::SetErrorReportText({});
        fixtures::resetState();
    }
    static void makeProject(const std::string& path)
    {
        auto p = dao::Database::create(path);
        table(*p, "SUBMITTAL", {"ITEM"});
        row(*p, "SUBMITTAL", {"Storefront"});
        table(*p, "SUBHEADER", {"TITLE"});
        table(*p, "Frames", {"FrameSetID", "FrameID", "FrameSetName", "FrameName", "MetalLaborData", "FrameData"});
        row(*p, "Frames", {"1", "1", "Set", "F1", "labour", "big"});
        table(*p, "Project", {"ProjectName", "QuickQuote"});
        row(*p, "Project", {fs::path(path).stem().string(), "N"});
        p->close();
    }
    bool submittalsFlag()
    {
        auto ol = dao::Database::open(folder->file("OrderList.mdb"));
        auto rs = ol->openRecordset("SELECT Submittals FROM Project", dao::RecordsetType::Snapshot);
        return modGblProcs::NullToBoolean(rs->field(0)) != 0;
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
    std::unique_ptr<fixtures::DataFolder> folder;
    seam::Guard<std::string> m_packer{cabinet::packerProgram(), "gcab"};
};

}   // namespace

TEST_F(SubmittalTest, PacksTheWorkDatabaseIntoACabinetAndMarksTheProject)
{
    std::string project = "Job 1.MDB";
    std::string projectFolder;
    const auto r = packSubmittal::PackFiles(project, projectFolder, folder->path);
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
    ASSERT_TRUE(r.packed);
    EXPECT_EQ(project, "Job 1");
    EXPECT_EQ(projectFolder, folder->file("Projects"));
    EXPECT_EQ(r.cabinetPath, folder->file("Job 1.cab"));
    EXPECT_TRUE(submittalsFlag());
    EXPECT_FALSE(fs::exists(folder->file("Job 1.mdb")));   // no work file left in the data folder

    // Unpack and read the work database.
    QTemporaryDir out;
    ASSERT_TRUE(
        modProcesses::RunAndWait("gcab", {"-x", "-C", out.path().toStdString(), r.cabinetPath}, 30000, false, true));
    auto work = dao::Database::open(out.path().toStdString() + "/Job 1.mdb");
    for (const char* t :
         {"FL_LABOR MATRIX", "FL_RACK SCHEDULE 1", "FL_GLAZING PRICING", "SUBMITTAL", "SUBHEADER", "MetalLaborData"})
        EXPECT_TRUE(work->hasTable(t)) << t;
    auto glazing =
        work->openRecordset("SELECT NAME FROM \"FL_GLAZING PRICING\" ORDER BY NAME", dao::RecordsetType::Snapshot);
    std::vector<std::string> names;
    for (; !glazing->eof(); glazing->moveNext()) names.push_back(modGblProcs::NullToString(glazing->field(0)));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "E"}));
    EXPECT_EQ(work->tableDef("MetalLaborData").fields.size(), 5u);

    // Packing again replaces the cabinet.
    project = "Job 1";
    EXPECT_TRUE(packSubmittal::PackFiles(project, projectFolder, folder->path).packed);
}

TEST_F(SubmittalTest, FailedPackingLeavesTheProjectUnmarked)
{
    seam::Guard<std::string> packer(cabinet::packerProgram(), folder->file("no-such-packer"));
    std::string project = "Job 1";
    std::string projectFolder = folder->file("Projects");
    const auto r = packSubmittal::PackFiles(project, projectFolder, folder->path);
    EXPECT_FALSE(r.packed);
    EXPECT_FALSE(fs::exists(folder->file("Job 1.cab")));
    EXPECT_FALSE(submittalsFlag());
}

TEST_F(SubmittalTest, AProjectNamedLikeAProgramDatabaseLeavesItAlone)
{
    makeProject(folder->file("Fnlx.mdb.tmp"));
    fs::rename(folder->file("Fnlx.mdb.tmp"), folder->file("Projects/Fnlx.mdb"));
    const auto before = fs::file_size(folder->file("Fnlx.mdb"));
    std::string project = "Fnlx";
    std::string projectFolder = folder->file("Projects");
    EXPECT_TRUE(packSubmittal::PackFiles(project, projectFolder, folder->path).packed);
    EXPECT_EQ(fs::file_size(folder->file("Fnlx.mdb")), before);
    EXPECT_TRUE(gbl::FnlxDB->hasTable("SCREENS"));

    // The project folder being the data folder does not replace the project's own file either.
    std::string inData = "BRENTAX";
    std::string dataFolder = folder->path;
    makeProject(folder->file("Projects/tmp.mdb"));
    const auto catalogBefore = fs::file_size(folder->file("BRENTAX.mdb"));
    packSubmittal::PackFiles(inData, dataFolder, folder->path);
    EXPECT_EQ(fs::file_size(folder->file("BRENTAX.mdb")), catalogBefore);
}

TEST_F(SubmittalTest, MissingPiecesAreReported)
{
    struct Case {
        const char* what;
        std::string project;
    };
    fs::remove(folder->file("SubmittalData.mdb"));
    std::string projectFolder = folder->file("Projects");
    std::string project = "Job 1";
    EXPECT_FALSE(packSubmittal::PackFiles(project, projectFolder, folder->path).packed);
    EXPECT_NE(modGblProcs::ErrorReportText().find("frmMain: PackSubmittal"), std::string::npos);

    dao::Database::create(folder->file("SubmittalData.mdb"))->close();
    modGblProcs::SetErrorReportText({});
    std::string rogue = "../Job 1";
    EXPECT_FALSE(packSubmittal::PackFiles(rogue, projectFolder, folder->path).packed);
    EXPECT_NE(modGblProcs::ErrorReportText().find("frmMain: PackSubmittal"), std::string::npos);
    EXPECT_FALSE(submittalsFlag());
}

TEST_F(SubmittalTest, SubmittalsButtonHandsThePackageToTheSubmittalWindow)
{
    fixtures::application();
    frmSubmittal::Handed().clear();
    gbl::FnlxDB.reset();
    gbl::DataDB.reset();
    auto* main = new frmMain();
    ASSERT_TRUE(main->Load());
    main->toolButton("Submittals")->click();
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
    EXPECT_EQ(frmSubmittal::Handed(), (std::vector<std::string>{folder->file("Job 1.cab")}));
    EXPECT_TRUE(ui::isFormLoaded("frmSubmittal"));
    EXPECT_TRUE(main->Timer1->isActive());
    EXPECT_TRUE(submittalsFlag());

    // With no project row there is nothing to pack.
    fs::remove(folder->file("Projects/Job 1.mdb"));
    frmOrderList::instance()->OrderListUpdate(false);
    ASSERT_TRUE(frmOrderList::instance()->logic().rows().empty());
    gbl::CurrentProject.clear();
    main->toolButton("Submittals")->click();
    EXPECT_EQ(backend->shownMessages.back(), "Please select a project.");
    EXPECT_EQ(frmSubmittal::Handed().size(), 1u);
    main->close();
    delete main;
}
