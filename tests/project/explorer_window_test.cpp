// The project explorer window driven offscreen: picking a project shows its
// tree with the last frame selected, the preview replays the stored printer
// data, frame sets, frames and projects are renamed, copied and deleted, and
// a new project is made from the template.
#include "common/modDbsUtils_services.h"
#include "platform/cabinet/cabinet.h"
#include "platform/seam.h"
#include "platform/settings/settings.h"
#include "project/frmOpenProject_ui.h"
#include "support/project_fixture.h"
#include "support/qt_app.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace pe = projectExplorer;

const std::string F(1, static_cast<char>(250));
const std::string I(1, static_cast<char>(255));

std::string record(std::initializer_list<const char*> fields)
{
    std::string r;
    for (const char* f : fields) r += std::string(f) + '\xFB';
    return r + '\xFA';
}

class ExplorerWindowTest : public testsupport::ProjectTest {
protected:
    void SetUp() override
    {
        testsupport::application();
        ProjectTest::SetUp();
        project_state::ProjectDB->close();
        project_state::ProjectDB.reset();
        settings::setStoreFile(path("settings.ini"));
        auto d = dao::Database::open(projectFile());
        d->execute("INSERT INTO FrameSets (FRAMESETID, FrameSetName) VALUES (1, 'Lobby'), (2, 'Stair')");
        const std::string printer = record({"S", "1", "1", "3000", "10", "10", "1", "1", "1", "4"}) +
                                    record({"L", "100", "200", "3000", "200", "0"}) +
                                    record({"T", "100", "300", "W1", "10", "0"});
        for (auto [set, id, name] : {std::tuple{1, 1, "W1"}, std::tuple{1, 2, "W2"}, std::tuple{2, 3, "S1"}})
            d->execute(
                "INSERT INTO Frames (FRAMESETID, FRAMEID, FrameName, FrameSetName, PrinterData) VALUES (?, ?, ?, "
                "'x', ?)",
                {set, id, name, printer});
        d->close();
        modDbsUtils::services().quickScreenPrompt = [this](const std::string& caption, const std::string&, std::int16_t,
                                                           std::int16_t, std::int16_t) {
            captions.push_back(caption);
            if (answers.empty()) return std::string();
            std::string a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        w = frmOpenProject::Load();
    }
    void TearDown() override
    {
        if (frmOpenProject::instance()) frmOpenProject::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProjectTest::TearDown();
    }
    template <class T>
    T* child(const char* name)
    {
        return w->findChild<T*>(name);
    }
    std::vector<std::string> files() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < w->FileLstExisting->count(); ++i)
            out.push_back(w->FileLstExisting->item(i)->text().toStdString());
        return out;
    }
    std::vector<std::string> treeTexts() const
    {
        std::vector<std::string> out;
        for (QTreeWidgetItemIterator it(w->tvwOpenPrj); *it; ++it) out.push_back((*it)->text(0).toStdString());
        return out;
    }
    long rows(const std::string& sql)
    {
        auto d = dao::Database::open(projectFile());
        return count(*d, sql);
    }

    seam::Guard<modDbsUtils::Services> m_prompt{modDbsUtils::services()};
    std::vector<std::string> answers, captions;
    frmOpenProject* w = nullptr;
};

TEST_F(ExplorerWindowTest, PickingAProjectShowsItsTreeWithTheLastFrameSelected)
{
    EXPECT_EQ(w->windowTitle(), "Open Project");
    EXPECT_TRUE(gbl::CurrentProject.empty());
    EXPECT_EQ(w->vaTabPro1->currentIndex(), frmOpenProject::TabExisting);
    EXPECT_EQ(files(), std::vector<std::string>{"Job"});
    EXPECT_FALSE(w->cmdOK->isEnabled());   // nothing picked yet
    ASSERT_TRUE(w->selectProjectFile("Job"));
    EXPECT_EQ(treeTexts(), (std::vector<std::string>{"Job", "Lobby", "W1", "W2", "Stair", "S1"}));
    EXPECT_EQ(w->SelectedNodeKey, pe::frameNodeKey("Stair", 2, "S1", 3));
    EXPECT_EQ(w->cmdRename->text(), "Rename Frame");
    EXPECT_EQ(w->cmdDelete->text(), "Delete Frame");
    EXPECT_TRUE(w->cmdPreviewFrame->isEnabled());
    // The preview replays the stored printer data and hides on a click.
    w->cmdPreviewFrame_Click();
    EXPECT_FALSE(w->PreviewData.empty());
    EXPECT_FALSE(w->picFramePreview->isHidden());
    EXPECT_TRUE(w->vaTabPro1->isHidden());
    EXPECT_EQ(w->lblPicFrmName->text(), "Frame Name:        S1");
    const QImage shown = w->picFramePreview->pixmap().toImage();
    bool inked = false;
    for (int y = 0; y < shown.height() && !inked; ++y)
        for (int x = 0; x < shown.width() && !inked; ++x) inked = shown.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(inked);
    w->picFramePreview_Click();
    EXPECT_TRUE(w->picFramePreview->isHidden());
    EXPECT_FALSE(w->vaTabPro1->isHidden());
    // A frame-set node turns the preview off.
    w->selectNode(pe::frameSetNodeKey("Lobby", 1));
    EXPECT_EQ(w->cmdRename->text(), "Rename Frame Set");
    EXPECT_FALSE(w->cmdPreviewFrame->isEnabled());
    // A file that is not a project database.
    writeFile("Projects/Broken.mdb", "not a database");
    w->FillProjectFileList();
    m_ui->shownMessages.clear();
    ASSERT_TRUE(w->selectProjectFile("Broken"));
    EXPECT_EQ(m_ui->shownMessages, std::vector<std::string>{"Not a valid Project Database"});
    EXPECT_EQ(w->tvwOpenPrj->topLevelItemCount(), 0);
}

TEST_F(ExplorerWindowTest, FrameSetsAndFramesAreRenamedAndDeleted)
{
    ASSERT_TRUE(w->selectProjectFile("Job"));
    // Rename the frame set "Lobby": "STAIR" is taken in another case, then "Entry".
    w->selectNode(pe::frameSetNodeKey("Lobby", 1));
    answers = {"STAIR" + F + I, "Entry" + F + I};
    w->cmdRename_Click();
    EXPECT_EQ(captions, (std::vector<std::string>{"Rename Frame Set", "Rename Frame Set"}));
    EXPECT_EQ(rows("SELECT * FROM FrameSets WHERE FrameSetName = 'Entry'"), 1);
    EXPECT_EQ(rows("SELECT * FROM Frames WHERE FrameSetName = 'Entry'"), 2);
    EXPECT_TRUE(w->selectNode(pe::frameNodeKey("Entry", 1, "W2", 2)));   // keys of its frames follow
    // Rename the frame W2 to a name of another set: accepted.
    answers = {"S1" + F + I};
    w->cmdRename_Click();
    EXPECT_EQ(rows("SELECT * FROM Frames WHERE FrameName = 'S1'"), 2);
    // Delete it (Yes): the tree is rebuilt and the project node selected.
    m_ui->msgBoxAnswers = {ui::vbYes};
    w->cmdDelete_Click();
    EXPECT_EQ(rows("SELECT * FROM Frames"), 2);
    EXPECT_EQ(w->SelectedNodeKey, "AJob");
    EXPECT_EQ(w->cmdRename->text(), "Rename Project");
    // "Entry" still holds W1, so the set "Stair" may go.
    w->selectNode(pe::frameSetNodeKey("Stair", 2));
    m_ui->msgBoxAnswers = {ui::vbYes};
    w->cmdDelete_Click();
    EXPECT_EQ(rows("SELECT * FROM FrameSets"), 1);
    // The last frame offers the whole project; No keeps it.
    w->selectNode(pe::frameNodeKey("Entry", 1, "W1", 1));
    m_ui->shownTitles.clear();
    m_ui->msgBoxAnswers = {ui::vbNo};
    w->cmdDelete_Click();
    EXPECT_EQ(m_ui->shownTitles.back(), "Delete Entire Project?");
    EXPECT_TRUE(fs::exists(projectFile()));
    // Yes removes the project.
    m_ui->msgBoxAnswers = {ui::vbYes};
    w->cmdDelete_Click();
    EXPECT_FALSE(fs::exists(projectFile()));
    EXPECT_EQ(w->tvwOpenPrj->topLevelItemCount(), 0);
    EXPECT_FALSE(w->cmdRename->isEnabled());
    EXPECT_TRUE(files().empty());
}

TEST_F(ExplorerWindowTest, ProjectsAreCopiedRenamedAndDeleted)
{
    ASSERT_TRUE(w->selectProjectFile("Job"));
    answers = {"Job Two" + F + I};
    w->cmdCopyPrj_Click();
    EXPECT_EQ(captions.back(), "Copy Project");
    EXPECT_EQ(files(), (std::vector<std::string>{"Job", "Job Two"}));
    EXPECT_EQ(gbl::CurrentProject, "Job Two");
    // Rename the copy through its project node; "job" is taken in another case.
    ASSERT_TRUE(w->selectNode("AJob Two"));
    answers = {"job" + F + I, "Renamed" + F + I};
    w->cmdRename_Click();
    EXPECT_EQ(files(), (std::vector<std::string>{"Job", "Renamed"}));
    EXPECT_TRUE(fs::exists(path("Projects/Renamed.mdb")));
    EXPECT_EQ(w->tvwOpenPrj->topLevelItem(0)->text(0), "Renamed");
    // Delete it through the project node.
    ASSERT_TRUE(w->selectNode("ARenamed"));
    m_ui->msgBoxAnswers = {ui::vbYes};
    w->cmdDelete_Click();
    EXPECT_FALSE(fs::exists(path("Projects/Renamed.mdb")));
    EXPECT_EQ(files(), std::vector<std::string>{"Job"});
}

TEST_F(ExplorerWindowTest, ProgramDatabasesAreNeitherListedNorDeleted)
{
    dao::Database::create(path("Catalog1.mdb"))->execute("CREATE TABLE T (A LONG)");
    w->setFolderExisting(m_root);
    EXPECT_TRUE(files().empty());   // Project.mdb, OrderList.mdb and the catalog are left out
    // A system name in a project folder is listed but not deleted from its node.
    fs::copy_file(projectFile(), path("Projects/CutList.mdb"));
    w->setFolderExisting(path("Projects"));
    ASSERT_TRUE(w->selectProjectFile("CutList"));
    ASSERT_TRUE(w->selectNode("ACutList"));
    m_ui->msgBoxAnswers = {ui::vbYes, ui::vbYes};
    w->cmdDelete_Click();
    EXPECT_TRUE(fs::exists(path("Projects/CutList.mdb")));
    EXPECT_EQ(m_ui->shownTitles.back(), "Error");
}

TEST_F(ExplorerWindowTest, NewProjectFromTheTemplateAndTheRecentList)
{
    w->vaTabPro1->setCurrentIndex(frmOpenProject::TabNew);
    EXPECT_EQ(w->txtNewFileName->text(), "Temporary");
    EXPECT_EQ(w->lstFsLib->item(0)->text(), "Do Not Use a Library Frame Set");
    w->txtNewFileName->setText("   ");
    w->cmdOK_Click();
    EXPECT_EQ(m_ui->shownMessages.back(), "Please specify a name for your new project.");
    w->txtNewFileName->setText("a.b");
    w->cmdOK_Click();
    EXPECT_EQ(m_ui->shownMessages.back(), "Invalid project file name.");
    EXPECT_TRUE(gbl::CurrentProject.empty());
    // An existing name: No keeps the old file.
    w->txtNewFileName->setText("Job");
    m_ui->msgBoxAnswers = {ui::vbNo};
    w->cmdOK_Click();
    EXPECT_EQ(m_ui->shownTitles.back(), "Confirm Save");
    EXPECT_EQ(rows("SELECT * FROM Frames"), 3);
    w->txtNewFileName->setText("Fresh");
    w->cmdOK_Click();
    EXPECT_TRUE(pe::isProjectDatabase(path("projects/Fresh.mdb")) || pe::isProjectDatabase(path("Projects/Fresh.mdb")));
    EXPECT_EQ(frmOpenProject::instance(), nullptr);   // closed
    // No project manager here: the user is told the project was made but not opened.
    EXPECT_EQ(m_ui->shownMessages.back(),
              "Project \"Fresh\" was created, but the project manager is not available to open it.");
    const auto recent = pe::LoadRecentFiles();
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].name, "Fresh");
    // The next explorer lists it on the Recent tab.
    w = frmOpenProject::Load();
    EXPECT_EQ(w->lvwRecent->topLevelItemCount(), 1);
    EXPECT_TRUE(gbl::CurrentProject.empty());
}

TEST_F(ExplorerWindowTest, ExistingTabMessages)
{
    m_ui->shownTitles.clear();
    w->cmdOK_Click();
    EXPECT_EQ(m_ui->shownTitles.back(), "No Project Selected");
    auto d = dao::Database::open(projectFile());
    d->execute("DELETE FROM Frames");
    d->close();
    ASSERT_TRUE(w->selectProjectFile("Job"));
    w->cmdOK_Click();
    EXPECT_EQ(m_ui->shownTitles.back(), "No Frames In Project");
    EXPECT_NE(frmOpenProject::instance(), nullptr);
}

TEST_F(ExplorerWindowTest, OkHandsTheFrameToTheEditorOrSaysItCannot)
{
    modDbsUtils::EditorFrame editor;
    seam::Guard<modDbsUtils::EditorFrame*> frameValues(modDbsUtils::services().editor, &editor);
    std::vector<std::string> opened;
    ui::addWindow("GRAPHICSFR1", [&](const std::string& argument) { opened.push_back(argument); });
    ASSERT_TRUE(w->selectProjectFile("Job"));
    w->cmdOK_Click();
    EXPECT_EQ(opened, std::vector<std::string>{"2,3"});   // the selected last frame
    EXPECT_EQ(editor.FrameName, "S1");
    EXPECT_NE(project_state::ProjectDB, nullptr);   // left open for the editor
    EXPECT_EQ(frmOpenProject::instance(), nullptr);
    project_state::ProjectDB->close();
    project_state::ProjectDB.reset();

    // Without an editor the project is not left open and the user is told.
    ui::clearWindows();
    w = frmOpenProject::Load();
    ASSERT_TRUE(w->selectProjectFile("Job"));
    w->selectNode(pe::frameNodeKey("Lobby", 1, "W1", 1));
    w->cmdOK_Click();
    EXPECT_EQ(m_ui->shownMessages.back(), "The graphics editor is not available to open the frame.");
    EXPECT_EQ(project_state::ProjectDB, nullptr);
}

TEST_F(ExplorerWindowTest, DisplayPreviewDecidesWhatAKeyboardSelectionUpdates)
{
    ASSERT_TRUE(w->selectProjectFile("Job"));
    QTreeWidgetItem* lobby = nullptr;
    for (QTreeWidgetItemIterator it(w->tvwOpenPrj); *it; ++it)
        if ((*it)->text(0) == "Lobby") lobby = *it;
    ASSERT_NE(lobby, nullptr);
    const std::string key = "Display Preview" + files::dataDir();
    // "0": a node reached from the keyboard leaves the selection as it was.
    settings::SaveSetting("frmOpenProject", key, "0");
    w->tvwOpenPrj->setCurrentItem(lobby);
    EXPECT_EQ(w->SelectedNodeKey, pe::frameNodeKey("Stair", 2, "S1", 3));
    EXPECT_EQ(w->cmdRename->text(), "Rename Frame");
    // A mouse click updates whatever the setting says.
    emit w->tvwOpenPrj->itemClicked(lobby, 0);
    EXPECT_EQ(w->SelectedNodeKey, pe::frameSetNodeKey("Lobby", 1));
    // "1" (also the default, when nothing is stored) updates on every selection.
    settings::SaveSetting("frmOpenProject", key, "1");
    w->tvwOpenPrj->setCurrentItem(w->tvwOpenPrj->topLevelItem(0));
    EXPECT_EQ(w->SelectedNodeKey, "AJob");
    EXPECT_EQ(w->cmdRename->text(), "Rename Project");
}

// ---- submittal and upload packages -------------------------------------------------------------

class ExplorerPackageTest : public ExplorerWindowTest {
protected:
    void SetUp() override
    {
        ExplorerWindowTest::SetUp();
        // The temporary work folders go under a folder of the test, to see them go.
        fs::create_directories(path("tmp"));
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(path("tmp")));
        dao::Database::create(path("SubmittalData.mdb"))->close();
        gbl::FnlxDB = dao::Database::create(path("Fnlx.mdb"));
        gbl::FnlxDB->execute("CREATE TABLE \"FL_LABOR MATRIX\" (NAME TEXT(50), RATE TEXT(10))");
        gbl::FnlxDB->execute("INSERT INTO \"FL_LABOR MATRIX\" VALUES ('Fabrication', '45')");
        gbl::FnlxDB->execute("CREATE TABLE \"FL_RACK SCHEDULE 1\" (NAME TEXT(50))");
        gbl::DataDB = dao::Database::create(path("Catalog1.mdb"));
        gbl::DataDB->execute("CREATE TABLE \"FL_GLAZING PRICING\" (NAME TEXT(50), PRICE TEXT(10))");
        auto orders = dao::Database::create(path("PurchaseOrders.mdb"));
        orders->execute("CREATE TABLE POHeader (PONumber LONG, Project_Name TEXT(50))");
        orders->execute("INSERT INTO POHeader VALUES (1, 'Other')");
        orders->close();
        ui::addWindow("frmSubmittal", [this](const std::string& cabinet) { handed.push_back(cabinet); });
    }
    void TearDown() override
    {
        ui::clearWindows();
        gbl::FnlxDB.reset();
        gbl::DataDB.reset();
        if (m_oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_oldTmp);
        ExplorerWindowTest::TearDown();
    }
    bool workFoldersGone() const { return fs::is_empty(path("tmp")); }

    std::vector<std::string> handed;
    QByteArray m_oldTmp;
};

TEST_F(ExplorerPackageTest, GetSubmittalPacksThePickedProjectAndHandsItOn)
{
    // Nothing picked.
    w->cmdSubmittal->click();
    EXPECT_EQ(m_ui->shownMessages.back(), "Please select a project.");
    EXPECT_TRUE(gbl::CurrentProject.empty());
    EXPECT_TRUE(handed.empty());

    ASSERT_TRUE(w->selectProjectFile("Job"));
    w->cmdSubmittal->click();
    EXPECT_EQ(reports(), "");
    EXPECT_EQ(handed, std::vector<std::string>{path("Job.cab")});
    EXPECT_EQ(gbl::CurrentProject, "Job");
    EXPECT_EQ(gbl::ProjectFolder, w->folderExisting());
    EXPECT_EQ(cabinet::List(path("Job.cab")), std::vector<std::string>{"Job.mdb"});
    EXPECT_FALSE(fs::exists(path("Job.mdb")));   // no work database in the data folder
    EXPECT_TRUE(workFoldersGone());

    // A project named like a program database replaces nothing of the data folder.
    fs::copy_file(projectFile(), path("Projects/Fnlx.mdb"));
    w->FillProjectFileList();
    const auto master = fs::file_size(path("Fnlx.mdb"));
    ASSERT_TRUE(w->selectProjectFile("Fnlx"));
    w->cmdSubmittal->click();
    EXPECT_EQ(reports(), "");
    EXPECT_EQ(fs::file_size(path("Fnlx.mdb")), master);
    EXPECT_TRUE(gbl::FnlxDB->hasTable("FL_LABOR MATRIX"));
    EXPECT_EQ(handed.back(), path("Fnlx.cab"));
}

TEST_F(ExplorerPackageTest, UploadPacksOnlyAProjectWithPurchaseOrders)
{
    ASSERT_TRUE(w->selectProjectFile("Job"));
    // No purchase order of "Job": an older package goes, none is made, nothing is said.
    writeFile("quendrixJob.cab", "older package");
    m_ui->shownMessages.clear();
    w->cmdUpload->click();
    EXPECT_FALSE(fs::exists(path("quendrixJob.cab")));
    EXPECT_TRUE(m_ui->shownMessages.empty());
    EXPECT_EQ(reports(), "");

    auto orders = dao::Database::open(path("PurchaseOrders.mdb"));
    orders->execute("INSERT INTO POHeader VALUES (2, 'Job')");
    orders->close();
    w->cmdUpload->click();
    EXPECT_EQ(reports(), "");
    EXPECT_EQ(cabinet::List(path("quendrixJob.cab")), (std::vector<std::string>{"PurchaseOrders.mdb", "Job.mdb"}));
    EXPECT_TRUE(workFoldersGone());
    EXPECT_TRUE(handed.empty());
}

TEST_F(ExplorerPackageTest, APackerFailureIsReportedAndNothingIsHandedOn)
{
    auto orders = dao::Database::open(path("PurchaseOrders.mdb"));
    orders->execute("INSERT INTO POHeader VALUES (2, 'Job')");
    orders->close();
    writeFile("failing-packer", "#!/bin/sh\necho 'cannot write the cabinet'\nexit 1\n");
    fs::permissions(path("failing-packer"), fs::perms::owner_all);
    seam::Guard<std::string> packer(cabinet::packerProgram(), path("failing-packer"));
    ASSERT_TRUE(w->selectProjectFile("Job"));

    w->cmdSubmittal->click();
    EXPECT_NE(reports().find("cannot write the cabinet"), std::string::npos) << reports();
    EXPECT_NE(reports().find("frmOpenProject: cmdSubmittal_Click"), std::string::npos);
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(fs::exists(path("Job.cab")));

    modGblProcs::SetErrorReportText("");
    w->cmdUpload->click();
    EXPECT_NE(reports().find("frmOpenProject: cmdUpload_Click"), std::string::npos) << reports();
    EXPECT_FALSE(fs::exists(path("quendrixJob.cab")));
    EXPECT_TRUE(workFoldersGone());

    // A missing purchase-order database is reported as well.
    fs::remove(path("PurchaseOrders.mdb"));
    modGblProcs::SetErrorReportText("");
    w->cmdUpload->click();
    EXPECT_NE(reports().find("frmOpenProject: cmdUpload_Click"), std::string::npos);
}

}   // namespace
