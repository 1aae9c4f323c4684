// The project list's logic: the index and its re-sync with the project
// files, the grid's rows and sort, the project commands and the job launchers.
#include "orderlist_fixture.h"

#include "common/modBrowseFolder.h"
#include "support/read_only.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using project::colCustomer;
using project::colDateCreated;
using project::colDateModified;
using project::colFrameCount;
using project::colFrameSetCount;
using project::colPath;
using project::colProjectName;
using testsupport::OrderListTest;
using testsupport::ProjectRowSpec;

// ---- re-sync ------------------------------------------------------------------------------

TEST_F(OrderListTest, LoadCreatesTheIndexAndListsEveryProjectWithItsRowValues)
{
    makeProject(projects(), "Smith School.mdb",
                testsupport::rowSpec([](ProjectRowSpec& s) { s.customer = "Smith & Sons"; }));
    makeProject(projects(), "Airport.mdb", testsupport::rowSpec([](ProjectRowSpec& s) {
                    s.customer = "City";
                    s.frameSets = 7;
                    s.frames = 40;
                }));
    load();
    EXPECT_TRUE(files::exists(path("OrderList.mdb")));
    // No sort setting: by name, Z to A.
    ASSERT_EQ(rowNames(), (std::vector<std::string>{"Smith School", "Airport"}));
    const auto& a = list->rows()[1];
    EXPECT_EQ(a.cells[colCustomer], "City");
    EXPECT_EQ(a.cells[colFrameSetCount], "7");
    EXPECT_EQ(a.cells[colFrameCount], "40");
    EXPECT_EQ(a.cells[colPath], projects());
    EXPECT_EQ(a.cells[colDateCreated], projectDates::GeneralDate(45000.5));
    for (int c = project::colBidRecap; c <= project::colSubmittals; ++c) EXPECT_FALSE(a.flag(c)) << c;
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(gbl::ProjectFolder, projects());
}

TEST_F(OrderListTest, ResyncFollowsFilesAddedRemovedAndRenamedByHand)
{
    makeProject(projects(), "A.mdb");
    makeProject(projects(), "B.mdb");
    load();
    ASSERT_EQ(rowNames().size(), 2u);

    QFile::remove(QString::fromStdString(projects() + "/B.mdb"));
    makeProject(projects(), "C.mdb");
    QFile::rename(QString::fromStdString(projects() + "/A.mdb"), QString::fromStdString(projects() + "/Renamed.mdb"));
    list->UpdateFlexGrid(false);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Renamed", "C"}));
    // The renamed file's own row now carries its new name.
    auto db = dao::Database::open(projects() + "/Renamed.mdb");
    auto rs = db->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs->field("ProjectName").toString(), "Renamed");
}

TEST_F(OrderListTest, ResyncTakesDatesFromTheFileWhenTheRowHasNoneAndKeepsModifiedAfterCreated)
{
    makeProject(projects(), "NoDates.mdb", testsupport::rowSpec([](ProjectRowSpec& s) {
                    s.created = std::nullopt;
                    s.modified = std::nullopt;
                }));
    makeProject(projects(), "Backwards.mdb", testsupport::rowSpec([](ProjectRowSpec& s) {
                    s.created = 45010.0;
                    s.modified = 45001.0;
                }));
    double fileTimeValue = 0;
    const std::optional<double> fileTime = vb::FileDateTime(projects() + "/NoDates.mdb", fileTimeValue)
                                               ? std::optional<double>(fileTimeValue)
                                               : std::nullopt;
    load();
    auto readRow = [&](const std::string& file) {
        auto db = dao::Database::open(projects() + "/" + file);
        auto rs = db->openRecordset("Project", dao::RecordsetType::Snapshot);
        return std::make_pair(rs->field("DateCreated").toDouble(), rs->field("DateModified").toDouble());
    };
    ASSERT_TRUE(fileTime.has_value());
    EXPECT_NEAR(readRow("NoDates.mdb").first, *fileTime, 1.0 / 86400 * 2);
    EXPECT_EQ(readRow("Backwards.mdb").second, 45010.0);
    for (const auto& r : list->rows()) {
        if (r.cells[colProjectName] == "Backwards") {
            EXPECT_EQ(r.modified, std::optional<double>(45010.0));
        }
    }
}

TEST_F(OrderListTest, ResyncPassesOverFilesThatAreNoProjectAndLeavesThemAsTheyAre)
{
    makeProject(projects(), "Good.mdb");
    // A damaged file, a database of another kind and a template copy with no row.
    std::ofstream(projects() + "/Damaged.mdb", std::ios::binary) << "this is not a database at all";
    dao::Database::create(projects() + "/Foreign.mdb")->execute("CREATE TABLE Parts (Name TEXT(50))");
    QFile::copy(QString::fromStdString(path("Project.mdb")), QString::fromStdString(projects() + "/Empty.mdb"));
    std::vector<std::string> before;
    for (const char* f : {"Damaged.mdb", "Foreign.mdb", "Empty.mdb"}) before.push_back(fileHash(projects() + "/" + f));
    load();
    list->UpdateFlexGrid(true);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Good"}));
    int i = 0;
    for (const char* f : {"Damaged.mdb", "Foreign.mdb", "Empty.mdb"}) {
        EXPECT_EQ(fileHash(projects() + "/" + f), before[static_cast<std::size_t>(i++)]) << f;
        EXPECT_FALSE(files::exists(projects() + "/" + f + ".bak")) << f;
    }
}

TEST_F(OrderListTest, ResyncReducesDuplicateRowsAndDropsRowsOfVanishedFiles)
{
    makeProject(projects(), "Dup.mdb");
    load();
    auto db = dao::Database::open(path("OrderList.mdb"));
    for (int i = 0; i < 2; ++i)
        db->execute("INSERT INTO Project (OrderID, ProjectName, Path) VALUES (0, 'Dup', ?)", {dao::Value(projects())});
    db->execute("INSERT INTO Project (OrderID, ProjectName, Path) VALUES (0, 'Gone', ?)", {dao::Value(projects())});
    db->execute("INSERT INTO Project (OrderID, ProjectName, Path) VALUES (0, NULL, NULL)");
    db.reset();
    list->UpdateFlexGrid(false);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Dup"}));
    EXPECT_EQ(indexCount(), 1);
}

TEST_F(OrderListTest, NamesDifferingOnlyInCaseAreOneProjectAndBothFilesStay)
{
    makeProject(projects(), "Job.mdb");
    makeProject(projects(), "JOB.mdb");
    load();
    list->UpdateFlexGrid(false);
    EXPECT_EQ(rowNames().size(), 1u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(projects() + "/Job.mdb")));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(projects() + "/JOB.mdb")));
}

TEST_F(OrderListTest, ProjectNameIsCutAtTheLastPeriod)
{
    makeProject(projects(), "Job.v2.mdb");
    load();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Job.v2"}));
    EXPECT_EQ(project::projectNameOfFile("A.b.c.mdb"), "A.b.c");
    EXPECT_EQ(project::projectNameOfFile("NoDot"), "NoDot");
}

TEST_F(OrderListTest, ResyncPointedAtTheDataFolderDamagesNothing)
{
    // The data folder holds the program's databases, one of them with a
    // Project table like a project's.
    makeProject(path(""), "Recap.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.created = std::nullopt; }));
    dao::Database::create(path("CutList.mdb"))->execute("CREATE TABLE Project (ProjectName TEXT(50))");
    master->execute("INSERT INTO ProjectPath (DefaultProjectPath) VALUES (?)", {dao::Value(m_root)});
    const std::vector<std::string> dbs = {"Recap.mdb", "CutList.mdb", "Project.mdb"};
    std::vector<std::string> before;
    for (const auto& f : dbs) before.push_back(fileHash(path(f)));

    load();
    gbl::ProjectFolder = m_root;
    bool force = true;
    list->SyncOrderList(force);
    list->UpdateFlexGrid(true);
    // "Set Project Path" to the data folder is refused.
    {
        const seam::Guard<modBrowseFolder::Services> browse(
            modBrowseFolder::services(), {[this](QWidget*, const std::string&, const std::string&) { return m_root; }});
        list->DefaultProjectPath();
    }

    for (std::size_t i = 0; i < dbs.size(); ++i) EXPECT_EQ(fileHash(path(dbs[i])), before[i]) << dbs[i];
    EXPECT_TRUE(rowNames().empty());
    EXPECT_EQ(indexCount(), 0);
    EXPECT_EQ(gbl::ProjectFolder, projects());
    ASSERT_FALSE(scripted->shownMessages.empty());
    EXPECT_NE(scripted->shownMessages.back().find("cannot be the project folder"), std::string::npos);
}

TEST_F(OrderListTest, AMissingStoredFolderIsReplacedByTheBuiltInOne)
{
    master->execute("INSERT INTO ProjectPath (DefaultProjectPath) VALUES (?)", {dao::Value(path("Gone/Away"))});
    QDir(QString::fromStdString(projects())).removeRecursively();
    load();
    EXPECT_EQ(gbl::ProjectFolder, projects());
    EXPECT_TRUE(files::isDirectory(projects()));
    auto rs = master->openRecordset("ProjectPath", dao::RecordsetType::Snapshot);
    EXPECT_EQ(rs->field(0).toString(), projects());
}

TEST_F(OrderListTest, ASecondFolderIsScannedBesideTheBuiltInOne)
{
    const std::string other = path("Other Jobs");
    makeProject(projects(), "Here.mdb");
    makeProject(other, "There.mdb");
    const seam::Guard<modBrowseFolder::Services> browse(
        modBrowseFolder::services(), {[&](QWidget*, const std::string&, const std::string&) { return other; }});
    load();
    list->DefaultProjectPath();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"There", "Here"}));
    EXPECT_EQ(gbl::ProjectFolder, other);
}

// ---- grid --------------------------------------------------------------------------------------

TEST_F(OrderListTest, HeadingSortIsStoredAndOrdersTheNextRefill)
{
    makeProject(projects(), "Alpha.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.modified = 45005.0; }));
    makeProject(projects(), "Beta.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.modified = 45009.0; }));
    makeProject(projects(), "Gamma.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.modified = 45002.0; }));
    load();
    list->HeadingSort(colDateModified, 2);
    EXPECT_EQ(settings::GetSetting("frmOrderList", "Sort"), "5/2/");
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
    list->UpdateFlexGrid(false);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
    // A done-flag column orders the refill by the modification date.
    list->HeadingSort(9, 1);
    EXPECT_EQ(settings::GetSetting("frmOrderList", "Sort"), "9/1/");
    list->UpdateFlexGrid(false);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Gamma", "Alpha", "Beta"}));
}

TEST_F(OrderListTest, FlagsSetByJobsShowAndTheCurrentProjectIsSelectedAfterARefill)
{
    makeProject(projects(), "One.mdb");
    makeProject(projects(), "Two.mdb");
    load();
    auto db = dao::Database::open(path("OrderList.mdb"));
    db->execute("UPDATE Project SET BidRecap = -1, Submittals = -1 WHERE ProjectName = 'One'");
    db.reset();
    gbl::CurrentProject = "One";
    list->UpdateFlexGrid(false);
    ASSERT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(list->rows()[1].flag(project::colBidRecap));
    EXPECT_TRUE(list->rows()[1].flag(project::colSubmittals));
    EXPECT_FALSE(list->rows()[1].flag(project::colBidRecap + 1));
}

TEST_F(OrderListTest, FindSelectsTheFirstNameBeginningWithTheText)
{
    for (const char* f : {"Abbey.mdb", "Abbot.mdb", "Zulu.mdb"}) makeProject(projects(), f);
    load();   // Zulu, Abbot, Abbey
    list->FindByProject("  ab");
    EXPECT_EQ(list->currentRow(), 1);
    list->FindByProject("xyz");
    EXPECT_EQ(list->currentRow(), 1);
    list->FindByProject("  ");
    EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(OrderListTest, SelectingSeveralRowsDisablesEdit)
{
    for (const char* f : {"A.mdb", "B.mdb"}) makeProject(projects(), f);
    load();
    list->setSelection({0, 1}, 1);
    list->UpdateToolbarState();
    EXPECT_FALSE(list->editEnabled);
    list->setSelection({1}, 1);
    list->UpdateToolbarState();
    EXPECT_TRUE(list->editEnabled);
}

// ---- quick quote and jobs -------------------------------------------------------------------------

TEST_F(OrderListTest, JobLaunchersHandTheirCodesToTheDispatcher)
{
    makeProject(projects(), "Job.mdb");
    load();
    struct Case {
        void (project::frmOrderList::*launch)();
        const char* code;
        const char* keyword;
    };
    const Case cases[] = {
        {&project::frmOrderList::BidRecap, "200-22-0", "BIDRECAP"},
        {&project::frmOrderList::AltBid, "26-15-0", "ALTBID"},
        {&project::frmOrderList::BOM, "200-21-0", "BILLOFMATERIALANDPRINTERDRAWINGS"},
        {&project::frmOrderList::CAD, "CAD", "CREATESHOPDRAWINGS"},
        {&project::frmOrderList::PO, "200-22-0", "PURCHASEORDERGENERATOR"},
        {&project::frmOrderList::MiscMetal, "OPTIMIZE PROJECT", "OPTIMIZEMISCMATERIAL"},
        {&project::frmOrderList::MiscGlass, "OPTIMIZE GLASS", "OPTIMIZEMISCGLASS"},
        {&project::frmOrderList::MiscMetalMerge, "OPTIMIZE PROJECT", "MERGECUTLIST"},
        {&project::frmOrderList::Proposal, "200-22-0", "PROPOSALGENERATOR"},
        {&project::frmOrderList::Structural, "200-21-0", "STRUCTURALANALYSIS"},
        {&project::frmOrderList::MetalOpt, "OPTIMIZE PROJECT", "METALOPT"},
        {&project::frmOrderList::GlassOpt, "OPTIMIZE GLASS", "GLASSOPT"},
    };
    for (const Case& c : cases) {
        modDbsUtils::ClearMenuResponses();
        gbl::CurrentProject.clear();
        view.hidden = false;
        (list.get()->*c.launch)();
        ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u) << c.keyword;
        EXPECT_EQ(modDbsUtils::MenuResponses()[0], std::make_pair(std::string(c.code), std::string(c.keyword)));
        EXPECT_EQ(gbl::CurrentProject, "Job") << c.keyword;
        EXPECT_TRUE(view.hidden) << c.keyword;
    }
}

TEST_F(OrderListTest, QuickQuoteProjectsAreRefusedTheFiveDrawnJobs)
{
    makeProject(projects(), "Quick.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.quickQuote = true; }));
    load();
    list->MetalOpt();
    EXPECT_TRUE(modDbsUtils::MenuResponses().empty());
    ASSERT_EQ(scripted->shownMessages.size(), 1u);
    EXPECT_EQ(scripted->shownMessages[0], "Metal Optimization not available on Quick Quote projects.");
    EXPECT_FALSE(view.hidden);
    list->BidRecap();
    EXPECT_EQ(modDbsUtils::MenuResponses().size(), 1u);
}

// ---- commands ------------------------------------------------------------------------------------------

TEST_F(OrderListTest, CopyMakesANewProjectWithItsRowAndRefusesItsOwnName)
{
    makeProject(projects(), "Smith School.mdb");
    load();
    const std::string fa = "\xFA", ff = "\xFF";
    promptAnswers = {"smith school" + fa + ff, "Copy of Smith School" + fa + ff};
    list->cmdCopy_Click();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_NE(prompts[0].find("Copy of Smith School"), std::string::npos);
    EXPECT_TRUE(files::exists(projects() + "/Copy of Smith School.mdb"));
    EXPECT_TRUE(files::exists(projects() + "/Smith School.mdb"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Smith School", "Copy of Smith School"}));
    auto db = dao::Database::open(projects() + "/Copy of Smith School.mdb");
    EXPECT_EQ(db->openRecordset("Project", dao::RecordsetType::Snapshot)->field("ProjectName").toString(),
              "Copy of Smith School");
    EXPECT_TRUE(gbl::CurrentProject.empty());
}

TEST_F(OrderListTest, RenameGivesTheFileAndItsRowsTheNewName)
{
    makeProject(projects(), "Old.mdb");
    makeProject(projects(), "Other.mdb");
    load();
    list->FindByProject("Old");
    const std::string fa = "\xFA", ff = "\xFF";
    // The old name in other letter case exists (its own file); a bad name; then a good one.
    promptAnswers = {"OLD" + fa + ff, "Bad/Name" + fa + ff, "New Name" + fa + ff};
    list->cmdRename_Click();
    EXPECT_FALSE(files::exists(projects() + "/Old.mdb"));
    EXPECT_TRUE(files::exists(projects() + "/New Name.mdb"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Other", "New Name"}));
    EXPECT_EQ(indexCount("ProjectName = 'Old'"), 0);
}

TEST_F(OrderListTest, DeleteRemovesTheFilesAndRowsOfTheSelectedProjects)
{
    for (const char* f : {"A.mdb", "B.mdb", "C.mdb", "CutList.mdb"}) makeProject(projects(), f);
    QDir().mkpath(QString::fromStdString(path("trash-home")));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path("trash-home")));
    load();   // CutList, C, B, A
    list->setSelection({0, 2}, 2);
    scripted->msgBoxAnswers = {ui::vbYes, ui::vbNo};
    list->cmdDelete_Click();
    EXPECT_TRUE(files::exists(projects() + "/CutList.mdb"));   // a system name is never deleted
    EXPECT_FALSE(files::exists(projects() + "/B.mdb"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"CutList", "C", "A"}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(view.enabled);
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(OrderListTest, EditOfARowWhoseFileVanishedRemovesTheRowWithItsMessage)
{
    for (const char* f : {"A.mdb", "B.mdb", "C.mdb"}) makeProject(projects(), f);
    load();   // C, B, A
    list->selectRow(1);
    QFile::remove(QString::fromStdString(projects() + "/B.mdb"));
    list->cmdEdit_Click();
    ASSERT_FALSE(scripted->shownMessages.empty());
    EXPECT_EQ(scripted->shownMessages[0],
              "The file associated with this project does not exist and will be removed from the list.");
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(view.enabled);
}

TEST_F(OrderListTest, EditOpensTheItemScreenOrTheQuickEstimate)
{
    makeProject(projects(), "Drawn.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.storedName = "DRAWN"; }));
    makeProject(projects(), "Quick.mdb", testsupport::rowSpec([](ProjectRowSpec& s) {
                    s.customer = "Cust";
                    s.quickQuote = true;
                }));
    load();   // Quick, Drawn
    list->selectRow(1);
    list->cmdEdit_Click();
    EXPECT_EQ(gbl::CurrentProject, "DRAWN");
    EXPECT_EQ(project::calls(), (std::vector<std::string>{"frmOrderDetails"}));
    EXPECT_TRUE(view.unloaded);
    project::calls().clear();
    list->selectRow(0);
    list->cmdEdit_Click();
    EXPECT_EQ(project::calls(), (std::vector<std::string>{"frmQuickEst Cust"}));
    EXPECT_TRUE(project_state::ProjectDB != nullptr);
}

TEST_F(OrderListTest, ImportCopiesIntoTheProjectsFolderAndRefusesWhatIsNoProject)
{
    const std::string outside = path("Elsewhere");
    makeProject(outside, "Smith.mdb");
    std::ofstream(outside + "/Junk.mdb", std::ios::binary) << "junk";
    dao::Database::create(outside + "/Old.mdb")->execute("CREATE TABLE Project (ProjectName TEXT(50))");
    load();
    view.openAnswer = outside + "/Junk.mdb";
    list->Import();
    view.openAnswer = outside + "/Old.mdb";
    list->Import();
    EXPECT_TRUE(rowNames().empty());
    ASSERT_EQ(scripted->shownMessages.size(), 2u);
    EXPECT_NE(scripted->shownMessages[1].find("not compatible"), std::string::npos);
    view.openAnswer = outside + "/Smith.mdb";
    list->Import();
    EXPECT_TRUE(files::exists(projects() + "/Smith.mdb"));
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Smith"}));
    // Importing a project of the projects folder is importing it into itself.
    view.openAnswer = projects() + "/Smith.mdb";
    list->Import();
    EXPECT_EQ(scripted->shownMessages.back(), "You cannot import a project into itself. ");
}

TEST_F(OrderListTest, SaveAsCopiesTheFileButNeverOntoItselfOrIntoTheProgramFolder)
{
    makeProject(projects(), "Smith.mdb");
    load();
    const std::string before = fileHash(path("Project.mdb"));
    view.saveAnswer = projects() + "/smith.mdb";
    list->SaveAs();
    view.saveAnswer = path("Project.mdb");
    scripted->msgBoxAnswers = {ui::vbYes, ui::vbYes};
    list->SaveAs();
    EXPECT_EQ(fileHash(path("Project.mdb")), before);
    EXPECT_TRUE(files::exists(projects() + "/Smith.mdb"));
    view.saveAnswer = path("Backup/Smith.mdb");
    QDir().mkpath(QString::fromStdString(path("Backup")));
    list->SaveAs();
    EXPECT_EQ(fileHash(path("Backup/Smith.mdb")), fileHash(projects() + "/Smith.mdb"));
    EXPECT_EQ(indexCount(), 1);
}

TEST_F(OrderListTest, AReadOnlyFolderLosesNothing)
{
    makeProject(projects(), "Locked.mdb", testsupport::rowSpec([](ProjectRowSpec& s) { s.created = std::nullopt; }));
    const std::string before = fileHash(projects() + "/Locked.mdb");
    QDir().mkpath(QString::fromStdString(path("trash-home")));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path("trash-home")));
    {
        testsupport::ReadOnly guard({projects() + "/Locked.mdb", projects()});
        load();
        // Listed, although its missing date cannot be written back.
        EXPECT_EQ(rowNames(), (std::vector<std::string>{"Locked"}));
        // Neither the trash nor a permanent delete can take the file.
        scripted->msgBoxAnswers = {ui::vbYes, ui::vbNo, ui::vbYes};
        list->cmdDelete_Click();
        EXPECT_EQ(rowNames(), (std::vector<std::string>{"Locked"}));
        EXPECT_NE(scripted->shownMessages.back().find("cannot be deleted"), std::string::npos);
        const std::string fa = "\xFA", ff = "\xFF";
        promptAnswers = {"Moved" + fa + ff};
        list->cmdRename_Click();
        EXPECT_EQ(rowNames(), (std::vector<std::string>{"Locked"}));
        EXPECT_TRUE(view.enabled);
    }
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fileHash(projects() + "/Locked.mdb"), before);
    EXPECT_FALSE(files::exists(projects() + "/Moved.mdb"));
}

TEST(ProjectNames, TheNameCheckRefusesWhatAFileNameOrARecordCannotCarry)
{
    struct Case {
        const char* name;
        bool ok;
    };
    const Case cases[] = {
        {"Smith School", true}, {"O'Brien", true}, {"a/b", false},     {"a\\b", false},      {"..", false},
        {"x..y", false},        {"trail.", false}, {" lead", false},   {"tab\there", false}, {"mark\xFA", false},
        {"\xFF", false},        {"", false},       {"colon:x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(project::projectNameProblem(c.name).empty(), c.ok) << c.name;
    EXPECT_FALSE(project::projectNameProblem(std::string(51, 'a')).empty());
    EXPECT_TRUE(project::projectNameProblem(std::string(50, 'a')).empty());
}

}   // namespace
