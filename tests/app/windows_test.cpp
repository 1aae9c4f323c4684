// The shell's windows on the offscreen platform.
#include "app/frmMain_ui.h"
#include "app/frmMenu.h"
#include "app/frmSLMenu.h"
#include "app/frmStartUp_ui.h"
#include "catalog/transfer/frmTransferMngr.h"
#include "common/frmBrowser.h"
#include "common/frmMultiAnswerBox.h"
#include "common/frmPrblm.h"
#include "common/modDbsUtils_menu.h"
#include "common/modDbsUtils_services.h"
#include "common/modGblProcs.h"
#include "editor/frmColorSel.h"
#include "fixtures.h"
#include "platform/seam.h"
#include "platform/ui/mainWindowLink.h"
#include "project/frmCatSelect.h"
#include "project/frmOrderList_ui.h"
#include "screens/modGblProcs_screens.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace {

void pump(int times = 5)
{
    for (int i = 0; i < times; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::application();
        fixtures::resetState();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        modGblProcs::services().showProblemWindow = [] { frmPrblm::ShowReport(); };
        modGblProcs::SetErrorReportText({});
        modDbsUtils::ClearMenuResponses();
        modGblProcs::ClearOpenedScreens();
        // The project list's file dialogs answer as cancelled.
        frmOrderList::openDialog() = [](QWidget*, const std::string&, const std::string&) { return std::string(); };
        frmOrderList::saveDialog() = [](QWidget*, const std::string&, const std::string&) { return std::string(); };
    }
    void TearDown() override
    {
        if (main) {
            main->close();
            delete main;
            main = nullptr;
        }
        frmPrblm::Unload();
        pump();
        modGblProcs::services().showProblemWindow = nullptr;
        ui::setBackend(nullptr);
        fixtures::resetState();
    }
    // A main window loaded on a fixture folder.
    frmMain* start(fixtures::DataFolder& folder)
    {
        (void)folder;
        main = new frmMain();
        EXPECT_TRUE(main->Load());
        main->show();
        pump();
        return main;
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
    frmMain* main = nullptr;
};

}   // namespace

TEST_F(WindowsTest, ProblemWindowCollectsReportsUntilOk)
{
    modGblProcs::ReportError("Invalid use of Null", "94", "modDbsUtils: SaveFrame");
    ASSERT_NE(frmPrblm::instance(), nullptr);
    EXPECT_TRUE(frmPrblm::instance()->isVisible());
    EXPECT_TRUE(ui::isFormLoaded("frmPrblm"));
    EXPECT_EQ(frmPrblm::instance()->Tracer1.tag(), "frmPrblm");
    modGblProcs::ReportError("Overflow", "6", "GetPrinterInfo");
    EXPECT_EQ(frmPrblm::instance()->Tracer1.firstActivations(), 1);
    const QString shown = frmPrblm::instance()->txtProbDesc->toPlainText();
    EXPECT_TRUE(shown.contains("ERROR Invalid use of Null-ErrNum(94) "));
    EXPECT_TRUE(shown.contains("\tGetPrinterInfo"));

    frmPrblm::instance()->OKButton->click();
    EXPECT_FALSE(ui::isFormLoaded("frmPrblm"));
    pump();
    modGblProcs::ReportError("Subscript out of range", "9", "x");
    EXPECT_EQ(modGblProcs::ErrorReportText(), "\r\nERROR Subscript out of range-ErrNum(9) \r\n\tx");
    EXPECT_FALSE(frmPrblm::instance()->txtProbDesc->toPlainText().contains("Overflow"));
}

TEST_F(WindowsTest, QuestionBoxAnswersByButtonIndex)
{
    struct Case {
        int index;
        const char* caption;
    };
    const Case cases[] = {{0, "&Yes"}, {1, "&No"}, {2, "Yes to &All"}, {3, "&Cancel"}, {4, "No to A&ll"}};
    for (const auto& c : cases) {
        frmSpecMsgBox box;
        box.show();
        auto* button = box.findChild<QPushButton*>(QString("SScmd_%1").arg(c.index));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.caption);
        button->click();
        EXPECT_EQ(box.Response, c.index);
        EXPECT_FALSE(box.isVisible());
    }
    frmSpecMsgBox box;
    box.show();
    box.close();
    EXPECT_EQ(box.Response, 3);
    EXPECT_TRUE(ui::isFormLoaded("frmSpecMsgBox"));
}

TEST(BrowserWindow, SizesAndPageSwitch)
{
    const auto s = frmBrowser::SizesFor(600, 400);
    EXPECT_EQ(s.browserW, 578);
    EXPECT_EQ(s.browserH, 357);
    EXPECT_EQ(s.panelW, 594);
    EXPECT_EQ(s.panelH, 373);
    const std::pair<int, int> pages[] = {{1, 0}, {0, 0}, {-3, 0}, {2, 1}, {12, 11}};
    for (const auto& [page, downs] : pages) EXPECT_EQ(frmBrowser::PageDownsFor(page), downs) << page;
}

TEST_F(WindowsTest, MainWindowCarriesTheMenusToolbarAndProjectList)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    EXPECT_EQ(main->windowTitle().toStdString().rfind("Fenlorix+     ", 0), 0u);
    EXPECT_EQ(main->Timer1->interval(), 500);
    EXPECT_TRUE(main->Timer1->isActive());
    ASSERT_NE(frmOrderList::instance(), nullptr);
    EXPECT_TRUE(gbl::OrderListOpen);
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 1);

    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {
        {"mnuProjectOptions", "Project &Options", ""},    {"mnuNew", "New", "Ctrl+N"},
        {"mnuGeneralInfo", "General Info", "Ctrl+G"},     {"mnuExit", "Exit", "Ctrl+E"},
        {"mnuSetParameters", "Set Parameters", "Ctrl+P"}, {"mnuBackupRestore", "Backup && Restore", ""},
        {"mnuBOM", "BOM && Printer Drawings", ""},        {"fnlxdownloads", "&Fenlorix+ Downloads", ""},
        {"BrentaxQuick", "Brentax &Quick Forms", ""},     {"Tutorials", "Tutorials", ""},
    };
    for (const auto& i : items) {
        QAction* a = main->menuAction(i.name);
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text().toStdString(), i.caption);
        EXPECT_EQ(a->shortcut().toString().toStdString(), i.shortcut);
    }
    EXPECT_FALSE(main->menuAction("BrentaxQuick_3")->isEnabled());
    EXPECT_FALSE(main->menuAction("BrentaxQuick_4")->isEnabled());
    ASSERT_NE(main->toolButton("Submittals"), nullptr);
    EXPECT_EQ(main->toolButton("Submittals")->toolTip(), "Subvantix");
    EXPECT_TRUE(main->toolButton("Bid Recap")->isCheckable());
}

TEST_F(WindowsTest, F1OnTheProjectListOpensTheContentsAndEscapeClosesTheHelp)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    std::vector<std::string> pages;
    modGblProcs::services().showHelpPage = [&](const std::string& p) { pages.push_back(p); };
    QAction* f1 = main->findChild<QAction*>("F1Help");
    ASSERT_NE(f1, nullptr);
    f1->trigger();                             // the project list is the active child
    modGblProcs::ReportError("x", "1", "y");   // the problem window comes to the front
    pump();
    f1->trigger();
    modGblProcs::services().showHelpPage = nullptr;
    EXPECT_EQ(pages, (std::vector<std::string>{folder.path + "/help/1001.html", folder.path + "/help/1100.html"}));

    std::filesystem::create_directories(folder.file("help"));
    fixtures::writeFile(folder.file("help/1001.html"), "<html><body>Contents</body></html>");
    HelpWindow::ShowPage(folder.file("help/1001.html"));
    HelpWindow* help = HelpWindow::instance();
    ASSERT_NE(help, nullptr);
    help->browser->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(help->browser, &escape);
    EXPECT_FALSE(ui::isFormLoaded("HelpWindow"));
    EXPECT_EQ(HelpWindow::instance(), nullptr);
    pump();
}

TEST_F(WindowsTest, ToolbarComesBackWhenEveryJobReturns)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    fixtures::projectFile(folder.file("Projects"), "Job1");
    frmOrderList::instance()->OrderListUpdate(false);
    const char* jobs[] = {"Bid Recap", "PO",        "Proposal",   "BOM/DWGS",
                          "Metal Opt", "Glass Opt", "Cad Export", "Structural"};
    for (const char* caption : jobs) {
        main->toolButton(caption)->click();   // a greyed-out bar would ignore the click
        EXPECT_TRUE(main->Toolbar1->isEnabled()) << caption;
    }
    ASSERT_EQ(modDbsUtils::MenuResponses().size(), std::size(jobs));
    EXPECT_EQ(modDbsUtils::MenuResponses().back().second, "STRUCTURALANALYSIS");

    // The processing dialog turns the bar on itself when it unloads: while it
    // is open after the job returned, the bar stays off.
    QWidget dialog;
    ui::registerWindow("frmPrjOptimize", &dialog);
    main->toolButton("Bid Recap")->click();
    EXPECT_FALSE(main->Toolbar1->isEnabled());
    ui::unregisterWindow("frmPrjOptimize", &dialog);
    main->setToolbarEnabled(true);
}

TEST_F(WindowsTest, ToolbarComesBackWhenAJobFails)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    fixtures::projectFile(folder.file("Projects"), "Job1");
    frmOrderList::instance()->OrderListUpdate(false);
    // A job whose first step fails: the error is reported and the bar is usable.
    const seam::Guard<mainWindowLink::Services> restore(mainWindowLink::services(), {});
    mainWindowLink::services().setToolbarEnabled = [this](bool on) { main->setToolbarEnabled(on); };
    mainWindowLink::services().setTimer1Enabled = [](bool) {
        vb::raise(vb::ErrPermissionDenied, "Permission denied", "test");
    };
    main->toolButton("PO")->click();
    EXPECT_TRUE(main->Toolbar1->isEnabled());
    EXPECT_NE(modGblProcs::ErrorReportText().find("Permission denied-ErrNum(70)"), std::string::npos)
        << modGblProcs::ErrorReportText();
    EXPECT_NE(modGblProcs::ErrorReportText().find("frmMain: Toolbar1_ButtonClick"), std::string::npos);
    EXPECT_FALSE(main->toolButton("PO")->isChecked());
}

TEST_F(WindowsTest, MenuCommandsRunTheirJobsOrOpenTheirWindows)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    gbl::FnlxDB->execute("INSERT INTO SCREENS (ScreenName, ScreenType, FieldNo) VALUES ('CATALOG PARTS', 'G', 1)");

    main->menuAction("munBidRecap")->trigger();
    ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u);
    EXPECT_EQ(modDbsUtils::MenuResponses()[0], std::make_pair(std::string("200-22-0"), std::string("BIDRECAP")));
    EXPECT_TRUE(main->Toolbar1->isEnabled());   // back once the job returned
    EXPECT_FALSE(main->Toolbar1->isVisible());
    EXPECT_TRUE(main->Timer1->isActive());
    EXPECT_FALSE(ui::isFormLoaded("frmOrderList"));   // the command unloaded the active child

    main->Timer1_Timer();   // the housekeeping timer brings the list back
    EXPECT_TRUE(ui::isFormLoaded("frmOrderList"));
    EXPECT_TRUE(main->Toolbar1->isVisible());

    main->menuAction("mnuCatalogParts")->trigger();
    ASSERT_EQ(modGblProcs::OpenedScreens().size(), 1u);
    EXPECT_EQ(modGblProcs::OpenedScreens()[0].screenName, "CATALOG PARTS");

    main->Timer1_Timer();
    main->menuAction("mnuBackupRestore")->trigger();
    EXPECT_TRUE(ui::isFormLoaded("frmTransferMngr"));

    // Re-sync takes a project file added by hand; Rename asks for the new name.
    fixtures::projectFile(folder.file("Projects"), "Job1");
    frmOrderList::Load();
    main->menuAction("Sync_Project_List")->trigger();
    ASSERT_EQ(frmOrderList::instance()->logic().rows().size(), 1u);
    std::vector<std::string> captions;
    {
        const seam::Guard<modDbsUtils::Services> prompt(modDbsUtils::services());
        modDbsUtils::services().quickScreenPrompt = [&](const std::string& caption, const std::string&, std::int16_t,
                                                        std::int16_t, std::int16_t) {
            captions.push_back(caption);
            return std::string();
        };
        main->menuAction("mnuRename")->trigger();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Change Project Name"}));
}

TEST_F(WindowsTest, ToolbarJobsGoThroughTheProjectList)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    fixtures::projectFile(folder.file("Projects"), "Job1");
    frmOrderList::instance()->OrderListUpdate(false);
    gbl::CurrentProject = "Stale";

    main->toolButton("Bid Recap")->click();
    ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u);
    EXPECT_EQ(modDbsUtils::MenuResponses()[0].second, "BIDRECAP");
    EXPECT_EQ(gbl::CurrentProject, "Job1");   // cleared first, then taken from the selected row
    EXPECT_FALSE(main->toolButton("Bid Recap")->isChecked());

    main->toolMenuEntry("Misc Glass Opt")->trigger();
    EXPECT_EQ(modDbsUtils::MenuResponses().back(),
              std::make_pair(std::string("OPTIMIZE GLASS"), std::string("OPTIMIZEMISCGLASS")));

    // A Quick Quote project is refused by the project list.
    dao::Database::open(folder.file("Projects/Job1.mdb"))->execute("UPDATE Project SET QuickQuote = -1");
    main->setToolbarEnabled(true);
    main->toolButton("Metal Opt")->click();
    ASSERT_FALSE(backend->shownMessages.empty());
    EXPECT_EQ(backend->shownMessages.back(), "Metal Optimization not available on Quick Quote projects.");
    EXPECT_TRUE(main->Toolbar1->isEnabled());
    EXPECT_EQ(modDbsUtils::MenuResponses().size(), 2u);
}

TEST_F(WindowsTest, TimerMaximisesTheOnlyChildAndUnloadsAHiddenProblemWindow)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    QWidget* frame = frmOrderList::instance()->parentWidget();
    frame->showNormal();
    main->Timer1_Timer();
    EXPECT_TRUE(frame->isMaximized());

    modGblProcs::ReportError("x", "1", "y");
    frmPrblm::instance()->parentWidget()->hide();
    main->Timer1_Timer();
    EXPECT_FALSE(ui::isFormLoaded("frmPrblm"));
}

TEST_F(WindowsTest, MissingCatalogShowsTheSelectionWindow)
{
    fixtures::DataFolder folder("BRENTAX", true, "Other.mdb");
    gbl::EditionCode = "DRAL";
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<frmCatSelect*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        seen = true;
        EXPECT_EQ(dlg->windowTitle(), "Select a catalog");
        EXPECT_EQ(dlg->cboSelCat->count(), 0);
        dlg->cboSelCat->setEditText("Other");
        dlg->SScmdOK->click();
    });
    main = new frmMain();
    EXPECT_TRUE(main->Load());
    EXPECT_TRUE(seen);
    EXPECT_EQ(gbl::CatalogDbName, "OTHER");
    EXPECT_EQ(main->windowTitle().toStdString().rfind("eMIRTANE", 0), 0u);
}

TEST_F(WindowsTest, MissingMasterDatabaseEndsWithAMessage)
{
    fixtures::DataFolder folder("BRENTAX", false);
    main = new frmMain();
    EXPECT_FALSE(main->Load());
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_NE(backend->shownMessages[0].find("Fnlx.mdb"), std::string::npos);
    EXPECT_FALSE(ui::isFormLoaded("frmOrderList"));
}

TEST_F(WindowsTest, StartMenuRunsCommandsAndSwitchesToTheClassicMenu)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    frmOrderList::Unload();
    pump();
    frmSLMenu* menu = frmSLMenu::Show();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), "Menu Options");
    EXPECT_EQ(menu->SSCommand1[4]->text(), "Bid Recap");

    menu->SSCommand1[10]->click();   // to "Databases"
    EXPECT_TRUE(menu->SSPanel[1]->isVisibleTo(menu));
    EXPECT_FALSE(menu->SSPanel[0]->isVisibleTo(menu));
    menu->SSCommand1[21]->click();   // back to the main page
    EXPECT_TRUE(menu->SSPanel[0]->isVisibleTo(menu));

    menu->SSCommand1[4]->click();
    ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u);
    EXPECT_EQ(modDbsUtils::MenuResponses()[0].second, "BIDRECAP");
    EXPECT_FALSE(menu->parentWidget()->isVisible());
    EXPECT_FALSE(menu->CommandBusy);
    menu->Timer1_Timer();   // main window and start menu alone: it comes back
    EXPECT_TRUE(menu->parentWidget()->isVisible());

    QKeyEvent shiftCtrlM(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(menu, &shiftCtrlM);
    EXPECT_TRUE(ui::isFormLoaded("frmSLMenu"));
    QKeyEvent ctrlM(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier);
    QApplication::sendEvent(menu, &ctrlM);
    EXPECT_FALSE(ui::isFormLoaded("frmSLMenu"));
    EXPECT_TRUE(ui::isFormLoaded("frmMenu"));
    EXPECT_EQ(settings::GetSetting("frmSLMenu", "MenuStyle" + folder.path), "1");
    EXPECT_EQ(gbl::MenuLeft, 200);
    pump();

    frmMenu::first()->SwitchToStartMenu();
    EXPECT_TRUE(ui::isFormLoaded("frmSLMenu"));
    EXPECT_FALSE(ui::isFormLoaded("frmMenu"));
    EXPECT_EQ(settings::GetSetting("frmSLMenu", "MenuStyle" + folder.path), "0");
    frmSLMenu::Unload();
    pump();
}

TEST_F(WindowsTest, ClassicMenuEndClosesTheMenuAndTheProgramAfterASecond)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    frmMenu* menu = frmMenu::Show(main, "200-1-0");
    QWidget* frame = menu->parentWidget() ? menu->parentWidget() : menu;
    EXPECT_FALSE(main->timUnload->isActive());

    modDbsUtils::RunCommonMenuAction("CMNACT-END");
    EXPECT_TRUE(main->timUnload->isActive());
    EXPECT_EQ(main->timUnload->interval(), 1000);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(ui::isFormLoaded("frmMenu"));   // hidden until the timer fires
    EXPECT_TRUE(gbl::FnlxDB != nullptr);

    main->timUnload_Timer();
    pump();
    EXPECT_FALSE(ui::isFormLoaded("frmMenu"));
    EXPECT_FALSE(main->timUnload->isActive());
    EXPECT_TRUE(gbl::FnlxDB == nullptr);   // the main window unloaded and closed its databases
    EXPECT_TRUE(gbl::DataDB == nullptr);
}

TEST_F(WindowsTest, StartUpReadsTheEditionAndHandsOverToTheMainWindow)
{
    fixtures::DataFolder folder("BRENTAX");
    fixtures::writeFile(folder.file("viverodu.fle"), fixtures::editionBytes("CBRENTAX" + std::string(1, '\xfa'), 'P'));
    std::filesystem::rename(folder.file("BRENTAX.mdb"), folder.file("CBRENTAX.mdb"));
    {
        frmStartUp startUp;
        startUp.Load();
        EXPECT_EQ(gbl::EditionCode, "CBRENTAX");
        EXPECT_EQ(gbl::CbrentaxEdition, -1);
        EXPECT_EQ(gbl::EditionOptionP, -1);
        EXPECT_EQ(gbl::ReportBrandName, "eQuarro");
        EXPECT_EQ(gbl::DefaultDataFolder, folder.path + "\\");
        startUp.show();
        // The start-up wait lets events run: a timer due within it fires.
        bool timerRan = false;
        QTimer::singleShot(20, [&] { timerRan = true; });
        main = startUp.FirstActivation(60);
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(timerRan);
        EXPECT_FALSE(ui::isFormLoaded("frmStartUp"));
    }
    EXPECT_EQ(gbl::CbrentaxEdition, 0);   // the main window clears it
    EXPECT_EQ(gbl::CatalogDbName, "CBRENTAX");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("Projects")));
    EXPECT_EQ(ui::loadedWindowNames(), (std::vector<std::string>{"frmMain", "frmOrderList"}));

    // The user closes the project list; the next tick shows it again.
    frmOrderList::instance()->parentWidget()->close();
    EXPECT_FALSE(ui::isFormLoaded("frmOrderList"));
    main->Timer1_Timer();
    EXPECT_TRUE(ui::isFormLoaded("frmOrderList"));
}

TEST_F(WindowsTest, ColourWindowReturnsTheChoiceOrTheDefaults)
{
    struct Case {
        const char* what;
        std::int32_t face, back;
        int option;   // member chosen, -1 none
        int row;      // colour row chosen, -1 none
        bool ok;
        std::int32_t faceOut, backOut;
        bool faceShown, backShown;
    };
    const Case cases[] = {
        {"face colour chosen", 10, 20, 0, 2, true, 30, 20, true, true},
        {"back colour chosen", 10, 20, 1, 0, true, 10, 10, true, true},
        {"cancel keeps the defaults", 10, 20, 0, 2, false, 10, 20, true, true},
        {"back member hidden", 10, -1, 0, 1, true, 20, -1, true, false},
    };
    for (const auto& c : cases) {
        frmColorSel w;
        EXPECT_EQ(w.windowTitle(), "Select Frame Colors");
        EXPECT_EQ(w.OptColorSel[0]->text(), "Face Member");
        EXPECT_EQ(w.OptColorSel[1]->text(), "Back Member");
        w.AddColor(10, "Clear");
        w.AddColor(20, "Bronze");
        w.AddColor(30, "Black");
        w.DefaultFaceColor = c.face;
        w.DefaultBackColor = c.back;
        w.Prepare();
        w.show();
        EXPECT_EQ(w.OptColorSel[0]->isVisible(), c.faceShown) << c.what;
        EXPECT_EQ(w.OptColorSel[1]->isVisible(), c.backShown) << c.what;
        if (c.option >= 0) w.OptColorSel[static_cast<std::size_t>(c.option)]->setChecked(true);
        if (c.row >= 0) w.lstColors->setCurrentRow(c.row);
        (c.ok ? w.cmdOK : w.cmdCancel)->click();
        EXPECT_FALSE(w.isVisible()) << c.what;
        EXPECT_EQ(w.FaceColorSelected, c.faceOut) << c.what;
        EXPECT_EQ(w.BackColorSelected, c.backOut) << c.what;
    }
}

TEST_F(WindowsTest, ProjectOperationsLoadTheListHiddenInsideTheMainWindow)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    frmOrderList::Unload();
    pump();
    main->menuAction("mnuImport")->trigger();
    ASSERT_NE(frmOrderList::instance(), nullptr);
    QWidget* frame = frmOrderList::instance()->parentWidget();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(frame), nullptr);
    EXPECT_FALSE(frame->isVisible());
    main->Timer1_Timer();   // the only child, hidden: shown again
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frmOrderList::instance()->logic().rows().size(), 0u);   // the import dialog was cancelled
}

TEST_F(WindowsTest, SeveralSelectedProjectsLeaveOnlyTheProjectsButton)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    frmOrderList* list = frmOrderList::instance();
    fixtures::projectFile(folder.file("Projects"), "Job1");
    fixtures::projectFile(folder.file("Projects"), "Job2");
    list->OrderListUpdate(false);
    list->fg1->selectAll();
    EXPECT_TRUE(main->toolButton("Projects")->isEnabled());
    for (const char* b : {"Bid Recap", "PO", "Metal Opt", "Submittals"})
        EXPECT_FALSE(main->toolButton(b)->isEnabled()) << b;
    for (const char* e : {"General Info", "Copy", "Rename", "Import", "Save As"})
        EXPECT_FALSE(main->toolMenuEntry(e)->isEnabled()) << e;
    for (const char* e : {"New", "Delete", "Exit"}) EXPECT_TRUE(main->toolMenuEntry(e)->isEnabled()) << e;
    list->logic().selectRow(1);
    EXPECT_TRUE(main->toolButton("Bid Recap")->isEnabled());
    EXPECT_TRUE(main->toolMenuEntry("Copy")->isEnabled());
}

TEST_F(WindowsTest, QuickQuoteProjectIsReadFromTheSelectedProject)
{
    fixtures::DataFolder folder("BRENTAX");
    start(folder);
    std::filesystem::create_directories(folder.file("Projects"));
    {
        auto p = dao::Database::create(folder.file("Projects/Job1.mdb"));
        dao::TableDef project;
        project.name = "Project";
        project.fields = {fixtures::text("ProjectName"), fixtures::field("QuickQuote", dao::FieldType::Boolean)};
        p->createTable(project);
        p->execute("INSERT INTO Project (ProjectName, QuickQuote) VALUES ('Job1', ?)", {dao::Value(true)});
        p->close();
    }
    frmOrderList::instance()->OrderListUpdate(false);

    main->menuAction("munMetalOpt")->trigger();
    EXPECT_TRUE(gbl::QuickQuoteProject);
    EXPECT_EQ(gbl::CurrentProject, "Job1");
    EXPECT_EQ(gbl::ProjectFolder, folder.file("Projects"));
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0], "Metal Optimization not available on Quick Quote projects.");
    EXPECT_TRUE(main->Toolbar1->isEnabled());
    EXPECT_FALSE(main->Toolbar1->isVisible());
    EXPECT_TRUE(modDbsUtils::MenuResponses().empty());

    main->Timer1_Timer();   // the list comes back; a purchase order never asks
    main->menuAction("munPurchaseOrder")->trigger();
    ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u);
    EXPECT_EQ(modDbsUtils::MenuResponses()[0].second, "PURCHASEORDERGENERATOR");
    EXPECT_EQ(backend->shownMessages.size(), 1u);

    // The submittal package refuses a Quick Quote project before touching a file.
    main->Timer1_Timer();
    main->setToolbarEnabled(true);   // as the job window does when it closes
    main->toolButton("Submittals")->click();
    EXPECT_EQ(backend->shownMessages.back(), "Submittals not available on Quick Quote projects.");
    EXPECT_FALSE(std::filesystem::exists(folder.file("Job1.cab")));
}

TEST_F(WindowsTest, TutorialsAndContactOpenTheirWindows)
{
    fixtures::DataFolder folder("BRENTAX");
    std::filesystem::create_directories(folder.file("tutorials"));
    fixtures::writeFile(folder.file("tutorials/index.htm"), "<html><body>Tutorials</body></html>");
    start(folder);
    main->menuAction("Tutorials")->trigger();
    frmBrowser* b = frmBrowser::instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), "FNLX+ Browser");
    EXPECT_TRUE(b->isMaximized());
    EXPECT_EQ(b->WebBrs->source().toLocalFile().toStdString(), folder.file("tutorials/index.htm"));
    EXPECT_TRUE(b->DocComplete);
    b->close();
    EXPECT_FALSE(ui::isFormLoaded("frmBrowser"));

    main->menuAction("Contact")->trigger();
    auto* contact = qobject_cast<QDialog*>(static_cast<QObject*>(ui::findWindow("FrmContact")));
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), "Contact Info");
    contact->close();
    pump();
}
