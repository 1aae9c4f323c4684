// The project and catalog selection dialogs driven offscreen: the project
// dialog lists the projects folder, browses elsewhere, and opens the frame
// selection only on a project database in the mode "Open"; the catalog dialog
// gives the main window the chosen catalog and hides instead of closing.
#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/gbl.h"
#include "common/modDbsUtils_menu.h"
#include "platform/seam.h"
#include "project/frmCatSelect.h"
#include "project/frmPrjSelect_ui.h"
#include "project/modDbsUtils_ui.h"
#include "project/project_register.h"
#include "support/program_state.h"
#include "support/project_fixture.h"
#include "support/qt_app.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void pressEnter(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// A data folder whose projects folder holds "Job" (a project database made
// from the template), with the project selection registered as the program
// registers it and the frame selection window recorded.
class ProjectSelectTest : public testsupport::ProjectTest {
protected:
    void SetUp() override
    {
        testsupport::application();
        openProject = false;
        ProjectTest::SetUp();
        ASSERT_TRUE(modDbsUtils::CreateProjectDbs());
        gbl::CurrentProject.clear();
        gbl::ProjectFolder.clear();
        project::registerServices();
        ui::addWindow("frmFrameSelect", [this](const std::string&) {
            frameSelections.push_back(gbl::ProjectFolder + "|" + gbl::CurrentProject);
        });
    }
    void TearDown() override
    {
        if (frmPrjSelect* w = frmPrjSelect::instance()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::clearWindows();
        ProjectTest::TearDown();
    }
    frmPrjSelect* open(const std::string& mode = "Open")
    {
        EXPECT_TRUE(modDbsUtils::SelectProjectDbs(mode));
        return frmPrjSelect::instance();
    }
    std::vector<std::string> comboItems(const frmPrjSelect* w) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < w->cboSelPrj->count(); ++i) out.push_back(w->cboSelPrj->itemText(i).toStdString());
        return out;
    }
    void choose(frmPrjSelect* w, const std::string& text) { w->cboSelPrj->setEditText(QString::fromStdString(text)); }

    seam::Guard<FLDATUTILS::Services> m_partData{FLDATUTILS::services()};
    seam::Guard<frmPrjSelect::FileDialog> m_dialog{frmPrjSelect::openDialog(), [this](QWidget*, const std::string& f) {
                                                       browsedFrom.push_back(f);
                                                       return browseAnswer;
                                                   }};
    std::vector<std::string> frameSelections, browsedFrom;
    std::string browseAnswer;
};

TEST_F(ProjectSelectTest, ListsTheProjectsFolderAndOpensTheFrameSelectionOnAProject)
{
    dao::Database::create(path("Projects/Empty.mdb"))->close();   // a database, not a project
    writeFile("Projects/notes.txt", "not listed");
    writeFile("Projects/Archive.MDB", "");
    frmPrjSelect* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Project Open");
    EXPECT_EQ(comboItems(w), (std::vector<std::string>{"Archive", "Empty", "Job"}));
    EXPECT_EQ(w->cboSelPrj->currentText(), "Archive");
    EXPECT_EQ(gbl::ProjectFolder, project::frmPrjSelect::ProjectsFolder());
    EXPECT_TRUE(browsedFrom.empty());

    choose(w, "Job");
    w->SScmdOk->click();
    EXPECT_EQ(gbl::CurrentProject, "Job");
    EXPECT_EQ(frameSelections, std::vector<std::string>{project::frmPrjSelect::ProjectsFolder() + "|Job"});
    EXPECT_TRUE(w->isVisible());   // OK does not close the dialog
    EXPECT_EQ(reports(), "");

    // A database without the project tables, a name of no file, a name that
    // leaves the folder: not a project; only a file that cannot be read is
    // reported.
    struct Case {
        const char* typed;
        bool reported;
    };
    for (const Case& c : {Case{"Empty", false}, Case{"Nothing", true}, Case{"../Job", true}, Case{"Archive", true}}) {
        modGblProcs::SetErrorReportText("");
        m_ui->shownMessages.clear();
        choose(w, c.typed);
        w->SScmdOk->click();
        EXPECT_EQ(m_ui->shownMessages, std::vector<std::string>{"Not a valid Project Database"}) << c.typed;
        EXPECT_EQ(reports().find("OpenProject") != std::string::npos, c.reported) << c.typed << ": " << reports();
        EXPECT_EQ(frameSelections.size(), 1u) << c.typed;
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(ProjectSelectTest, OnlyTheModeOpenChecksAndOpens)
{
    dao::Database::create(path("Projects/Empty.mdb"))->close();
    struct Case {
        const char* mode;
        const char* caption;
        bool opens;
    };
    for (const Case& c : {Case{"Open", "Project Open", true}, Case{"open", "Project Open", false},
                          Case{"SAVE", "Project Save", false}, Case{"save", "Project Save", false}}) {
        frameSelections.clear();
        m_ui->shownMessages.clear();
        frmPrjSelect* w = open(c.mode);
        EXPECT_EQ(w->windowTitle().toStdString(), c.caption) << c.mode;
        choose(w, "Job");
        w->SScmdOk->click();
        EXPECT_EQ(gbl::CurrentProject, "Job");
        EXPECT_EQ(frameSelections.size(), c.opens ? 1u : 0u) << c.mode;
        // Another mode takes any name without a word.
        choose(w, "Empty");
        w->SScmdOk->click();
        EXPECT_EQ(gbl::CurrentProject, "Empty");
        EXPECT_EQ(m_ui->shownMessages.size(), c.opens ? 1u : 0u) << c.mode;
    }
}

TEST_F(ProjectSelectTest, AnEmptyProjectsFolderBrowsesAtOnceAndABrowsedProjectOpensFromItsFolder)
{
    fs::remove(path("Projects/Job.mdb"));
    const std::string elsewhere = path("Other place");
    fs::create_directories(elsewhere);
    fs::copy_file(path("Project.mdb"), elsewhere + "/Far.mdb");
    browseAnswer = elsewhere + "/Far.mdb";
    frmPrjSelect* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(browsedFrom, std::vector<std::string>{project::frmPrjSelect::ProjectsFolder()});
    EXPECT_EQ(w->cboSelPrj->count(), 0);
    EXPECT_EQ(w->cboSelPrj->currentText(), "Far");
    EXPECT_EQ(gbl::CurrentProject, "Far");
    EXPECT_EQ(gbl::ProjectFolder, elsewhere);

    w->SScmdOk->click();
    EXPECT_EQ(frameSelections, std::vector<std::string>{elsewhere + "|Far"});

    // A browse without a choice changes nothing.
    browseAnswer.clear();
    w->SScmdBrowse->click();
    EXPECT_EQ(browsedFrom.size(), 2u);
    EXPECT_EQ(w->cboSelPrj->currentText(), "Far");
    EXPECT_EQ(gbl::ProjectFolder, elsewhere);
}

TEST_F(ProjectSelectTest, AListedProjectIsTakenFromTheListedFolder)
{
    // The folder of an earlier project does not stay with a name chosen from the list.
    gbl::ProjectFolder = path("Other place");
    frmPrjSelect* w = open();
    EXPECT_EQ(gbl::ProjectFolder, path("Other place"));   // nothing chosen yet
    w->SScmdOk->click();
    EXPECT_EQ(frameSelections, std::vector<std::string>{project::frmPrjSelect::ProjectsFolder() + "|Job"});
    EXPECT_EQ(m_ui->shownMessages, std::vector<std::string>{});
}

TEST_F(ProjectSelectTest, EnterRunsOkOnlyWithANameAndClosingClosesTheProjectDatabase)
{
    frmPrjSelect* w = open();
    choose(w, "");
    pressEnter(w->cboSelPrj->lineEdit());
    EXPECT_TRUE(frameSelections.empty());
    EXPECT_TRUE(m_ui->shownMessages.empty());
    choose(w, "Job");
    pressEnter(w->cboSelPrj->lineEdit());
    EXPECT_EQ(frameSelections.size(), 1u);

    // A second call keeps one dialog with one list.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(comboItems(w), std::vector<std::string>{"Job"});

    project_state::ProjectDB = dao::Database::open(projectFile());
    w->close();
    EXPECT_FALSE(ui::isFormLoaded("frmPrjSelect"));
    EXPECT_EQ(project_state::ProjectDB, nullptr);
}

TEST_F(ProjectSelectTest, TheMenuKeywordOpensTheDialogInTheModeOpen)
{
    modDbsUtils::RunMenuResponse("200-5-0", nullptr, "PrinterDrawing");
    frmPrjSelect* w = frmPrjSelect::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->logic.m_mode, "Open");
    EXPECT_EQ(comboItems(w), std::vector<std::string>{"Job"});
}

// ---- the catalog selection ---------------------------------------------------------------------

class CatalogSelectTest : public testsupport::ProgramStateTest {
protected:
    void SetUp() override
    {
        testsupport::application();
        ProgramStateTest::SetUp();
        dlg = std::make_unique<frmCatSelect>();
        dlg->cboSelCat->addItem("BRENTAX");
        dlg->show();
    }
    void TearDown() override
    {
        dlg.reset();
        ProgramStateTest::TearDown();
    }

    std::unique_ptr<frmCatSelect> dlg;
    std::string browseAnswer;
    seam::Guard<std::function<std::string(QWidget*, const std::string&)>> m_dialog{
        frmCatSelect::openDialog(), [this](QWidget*, const std::string&) { return browseAnswer; }};
};

TEST_F(CatalogSelectTest, BrowsingToACatalogAnywhereNamesItAndHides)
{
    struct Case {
        std::string chosen, combo, name;
    };
    for (const Case& c : {Case{"/data/cat/Shop.Cat.mdb", "Shop.Cat", "SHOP.CAT"},
                          Case{"/other place/brentax.MDB", "brentax", "BRENTAX"}}) {
        dlg->show();
        browseAnswer = c.chosen;
        dlg->SScmdBrowse->click();
        EXPECT_EQ(dlg->ListText(), c.combo);
        EXPECT_EQ(gbl::CatalogDbName, c.name);
        EXPECT_EQ(gbl::CatalogDbPath, c.chosen);
        EXPECT_FALSE(dlg->isVisible()) << c.chosen;
    }
    // No choice: the dialog stays and the shared values keep what they had.
    dlg->show();
    browseAnswer.clear();
    dlg->SScmdBrowse->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(gbl::CatalogDbPath, "/other place/brentax.MDB");
}

TEST_F(CatalogSelectTest, EnterNeedsANameAndTheCloseBoxHides)
{
    dlg->cboSelCat->setEditText("");
    pressEnter(dlg->cboSelCat->lineEdit());
    EXPECT_TRUE(dlg->isVisible());
    dlg->cboSelCat->setEditText("Other");
    pressEnter(dlg->cboSelCat->lineEdit());
    EXPECT_FALSE(dlg->isVisible());

    dlg->show();
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(ui::isFormLoaded("frmCatSelect"));   // the main window still reads it
    EXPECT_EQ(dlg->ListText(), "Other");
}

}   // namespace
