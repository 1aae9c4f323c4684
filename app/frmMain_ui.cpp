#include "app/frmMain_ui.h"

#include "app/frmMain.h"
#include "app/frmMenu.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/transfer/frmTransferMngr.h"
#include "common/frmBrowser.h"
#include "common/frmPrblm.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "orders/frmProposalOptions.h"
#include "orders/frmSubmittal.h"
#include "platform/files/files.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/frmCatSelect.h"
#include "project/frmOrderList_ui.h"
#include "project/packSubmittal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <cstdio>

namespace {
frmMain* g_main = nullptr;

QString q(const std::string& s)
{
    return vb::toQString(s);
}

// Unloads the loaded windows of a name; true when none is left.
bool unloadNamed(const std::string& name)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName().toStdString() != name) continue;
        QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
        frame->close();
    }
    return !ui::isFormLoaded(name);
}
// The tool bar is off while a job starts and comes back when the job call
// returns, however it ended.  The processing dialog, which turns the bar on
// itself when it unloads, keeps it off while it stays open.
class ToolbarOffDuringJob {
public:
    explicit ToolbarOffDuringJob(QToolBar* bar) : m_bar(bar) { m_bar->setEnabled(false); }
    ~ToolbarOffDuringJob()
    {
        if (m_bar && !ui::isFormLoaded("frmPrjOptimize")) m_bar->setEnabled(true);
    }
    ToolbarOffDuringJob(const ToolbarOffDuringJob&) = delete;
    ToolbarOffDuringJob& operator=(const ToolbarOffDuringJob&) = delete;

private:
    QPointer<QToolBar> m_bar;
};
}   // namespace

frmMain::frmMain() : Form("frmMain")
{
    g_main = this;
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName("mdiArea");
    setCentralWidget(mdiArea);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    timUnload = new QTimer(this);
    timUnload->setObjectName("timUnload");
    timUnload->setInterval(1000);
    connect(timUnload, &QTimer::timeout, this, [this] { timUnload_Timer(); });

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->hide();

    buildMenus();
    buildToolbar();
    // F1: the contents on the project list, else the general topic of the windows.
    auto* help = new QAction(this);
    help->setObjectName("F1Help");
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::ApplicationShortcut);
    connect(help, &QAction::triggered, this, [this] {
        QWidget* active = QApplication::activeWindow();
        const auto* sub = qobject_cast<QMdiSubWindow*>(activeChild());
        const bool onProjectList =
            (!active || active == this) && sub && frmOrderList::instance() && sub->widget() == frmOrderList::instance();
        modGblProcs::ShowHelp(onProjectList ? 0 : 1100);
    });
    addAction(help);

    mainWindowLink::Services hooks;
    hooks.window = [] { return static_cast<QWidget*>(g_main); };
    hooks.addChild = [](QWidget* w) {
        if (g_main) g_main->AddChild(w);
    };
    hooks.setTimer1Enabled = [](bool on) {
        if (g_main) g_main->setTimer1Enabled(on);
    };
    hooks.setToolbarEnabled = [](bool on) {
        if (g_main) g_main->setToolbarEnabled(on);
    };
    hooks.setHourglass = [](bool on) {
        if (g_main) g_main->setHourglass(on);
    };
    hooks.severalProjectsSelected = [](bool several) {
        if (g_main) g_main->SeveralProjectsSelected(several);
    };
    hooks.startShutdown = [] {
        if (!g_main) return;
        g_main->timUnload->start();
        g_main->setHourglass(true);
        if (frmMenu* m = frmMenu::first()) (m->parentWidget() ? m->parentWidget() : m)->hide();
    };
    mainWindowLink::services() = hooks;
}

frmMain::~frmMain()
{
    if (!m_unloaded) frmMainLogic::UnloadWork();
    if (g_main == this) {
        g_main = nullptr;
        mainWindowLink::services() = mainWindowLink::Services{};
    }
}

frmMain* frmMain::instance()
{
    return g_main;
}

QMdiSubWindow* frmMain::AddChild(QWidget* widget)
{
    QMdiSubWindow* sub = mdiArea->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    mdiArea->setActiveSubWindow(sub);
    return sub;
}

// ---- building the menu bar and the tool bar ----------------------------------

void frmMain::buildMenus()
{
    std::map<std::string, QMenu*> menus;
    for (const auto& e : menuTables::MainMenu()) {
        using K = menuTables::MenuKind;
        QMenu* parent = e.parent.empty() ? nullptr : menus[e.parent];
        if (e.kind == K::TopMenu || e.kind == K::SubMenu) {
            QMenu* m = parent ? parent->addMenu(q(e.caption)) : menuBar()->addMenu(q(e.caption));
            m->setObjectName(q(e.name));
            m->menuAction()->setObjectName(q(e.name));
            menus[e.caption] = m;
            m_actions[e.name] = m->menuAction();
            continue;
        }
        if (e.kind == K::Separator) {
            QAction* sep = parent->addSeparator();
            sep->setObjectName(q(e.name));
            continue;
        }
        QAction* a = parent ? parent->addAction(q(e.caption)) : menuBar()->addAction(q(e.caption));
        a->setObjectName(q(e.name));
        if (!e.shortcut.empty()) a->setShortcut(QKeySequence(q(e.shortcut)));
        if (e.kind == K::Disabled) a->setEnabled(false);
        const std::string name = e.name;
        connect(a, &QAction::triggered, this, [this, name] { RunMenuEntry(name); });
        m_actions[e.name] = a;
    }
}

void frmMain::buildToolbar()
{
    Toolbar1 = addToolBar("Toolbar1");
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setMinimumHeight(ui::twipsToPixels(840));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bool first = true;
    for (const auto& b : menuTables::ToolBar()) {
        if (!first) Toolbar1->addSeparator();
        first = false;
        auto* button = new QToolButton(Toolbar1);
        button->setObjectName(q("Toolbar1_" + b.caption));
        button->setText(q(b.caption));
        button->setToolTip(q(b.toolTip));
        button->setCheckable(b.style == menuTables::ToolButton::Check);
        if (b.style == menuTables::ToolButton::DropDown) {
            auto* menu = new QMenu(button);
            for (const auto& entry : b.entries) {
                QAction* a = menu->addAction(q(entry));
                a->setObjectName(q("ButtonMenu_" + entry));
                connect(a, &QAction::triggered, this, [this, entry] { Toolbar1_ButtonMenuClick(entry); });
                m_entries[vb::UCase(entry)] = a;
            }
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        const std::string caption = b.caption;
        connect(button, &QToolButton::clicked, this, [this, caption] { Toolbar1_ButtonClick(caption); });
        Toolbar1->addWidget(button);
        m_buttons[vb::UCase(b.caption)] = button;
    }
}

QAction* frmMain::menuAction(const std::string& controlName) const
{
    auto it = m_actions.find(controlName);
    return it == m_actions.end() ? nullptr : it->second;
}

QToolButton* frmMain::toolButton(const std::string& caption) const
{
    auto it = m_buttons.find(vb::UCase(caption));
    return it == m_buttons.end() ? nullptr : it->second;
}

QAction* frmMain::toolMenuEntry(const std::string& text) const
{
    auto it = m_entries.find(vb::UCase(text));
    return it == m_entries.end() ? nullptr : it->second;
}

// ---- Load and Unload ---------------------------------------------------------------

bool frmMain::Load()
{
    gbl::CbrentaxEdition = 0;
    bUnloading = false;
    mdiArea->setBackground(QColor(58, 110, 165));   // the desktop colour
    const std::string caption = frmMainLogic::MainCaption(gbl::EditionCode, frmMainLogic::VersionText());
    setWindowTitle(q(caption));
    ui::setProgramTitle(caption);

    const std::string folder = files::dataDir();
    const std::string message = frmMainLogic::LoadDatabases(folder, [this](const std::vector<std::string>& entries) {
        frmCatSelect dlg(this);
        dlg.filSelCatPath = files::dataDir();
        for (const auto& e : entries) dlg.cboSelCat->addItem(q(e));
        dlg.cboSelCat->setEditText(QString());
        gbl::CatalogDbPath.clear();
        dlg.exec();
        ui::waitUntil([&dlg] { return !dlg.isVisible(); }, 1000);
        frmMainLogic::CatalogAnswer answer;
        answer.listText = dlg.ListText();
        answer.browsedPath = gbl::CatalogDbPath;
        return answer;
    });
    if (!message.empty()) {
        std::fprintf(stderr, "equarro: %s\n", vb::toTerminal(message).c_str());
        ui::MsgBox(message, ui::vbCritical | ui::vbOKOnly);
        return false;
    }
    Timer1->setInterval(500);
    Timer1->start();
    frmOrderList::Show();
    return true;
}

void frmMain::Unload()
{
    if (m_unloaded) return;
    bUnloading = true;
    Timer1->stop();
    timUnload->stop();
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) sub->close();
    frmOrderList::Unload();
    frmPrblm::Unload();
    frmMainLogic::UnloadWork();
    m_unloaded = true;
    ui::pumpEvents();
}

void frmMain::closeEvent(QCloseEvent* e)
{
    Unload();
    e->accept();
    HelpWindow::CloseAll();
    if (auto* b = frmBrowser::instance()) b->close();
    QApplication::quit();
}

double frmMain::GetTextLength(const std::string& sText, int iFontSize, bool bBold)
{
    try {
        QFont f = Picture1->font();
        if (iFontSize <= 0) return 0.0;
        f.setPointSize(iFontSize);
        f.setBold(bBold);
        const QFontMetrics m(f);
        return static_cast<double>(ui::pixelsToTwips(m.horizontalAdvance(q(sText))));
    } catch (...) {
        return 0.0;
    }
}

// ---- timers --------------------------------------------------------------------------

void frmMain::Timer1_Timer()
{
    frmMainLogic::TimerView v;
    frmPrblm* prblm = frmPrblm::instance();
    v.problemLoaded = prblm != nullptr;
    if (prblm) {
        QWidget* frame = prblm->parentWidget() ? prblm->parentWidget() : prblm;
        v.problemVisible = frame->isVisible();
    }
    v.unloading = bUnloading;
    v.loadedWindows = ui::loadedWindowCount();
    frmOrderList* list = frmOrderList::instance();
    v.orderListLoaded = list != nullptr;
    QWidget* listFrame = list ? (list->parentWidget() ? list->parentWidget() : list) : nullptr;
    if (listFrame) {
        v.orderListVisible = listFrame->isVisible();
        v.orderListNormal = !(listFrame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    }
    v.toolbarVisible = Toolbar1->isVisible();

    const frmMainLogic::TimerActions a = frmMainLogic::Timer1Tick(v);
    if (a.unloadProblem) frmPrblm::Unload();
    if (a.showToolbar) Toolbar1->setVisible(true);
    if (a.loadOrderList) frmOrderList::Show();
    if (a.showOrderList && listFrame) listFrame->show();
    if (a.maximizeOrderList && listFrame) listFrame->showMaximized();
}

void frmMain::timUnload_Timer()
{
    timUnload->stop();
    unloadNamed("frmMenu");
    close();
}

// ---- MainHost ---------------------------------------------------------------------------

void frmMain::setTimer1Enabled(bool on)
{
    if (on)
        Timer1->start();
    else
        Timer1->stop();
}

void frmMain::setHourglass(bool on)
{
    if (on)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frmMain::checkQuickQuote()
{
    if (frmOrderList* list = frmOrderList::instance()) list->Check_Quick_Quote();
}

QWidget* frmMain::activeChild() const
{
    QMdiSubWindow* sub = mdiArea->activeSubWindow();
    if (!sub) sub = mdiArea->currentSubWindow();
    if (!sub) {
        // Without a focused main window: the child activated last that is still shown.
        const auto list = mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = list.rbegin(); it != list.rend() && !sub; ++it)
            if ((*it)->isVisible()) sub = *it;
    }
    return sub;
}

void frmMain::unloadActiveChild()
{
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(activeChild());
    if (!sub) return;
    if (sub->widget() == frmOrderList::instance()) {
        frmOrderList::Unload();
        return;
    }
    if (sub->widget() == frmPrblm::instance()) {
        frmPrblm::Unload();
        return;
    }
    sub->close();
}

void frmMain::SeveralProjectsSelected(bool several)
{
    // With several projects selected only the project operations that work on
    // many stay: the jobs and the one-project entries wait for a single row.
    for (auto& [caption, button] : m_buttons)
        if (caption != "PROJECTS") button->setEnabled(!several);
    for (const char* entry : {"GENERAL INFO", "COPY", "RENAME", "IMPORT", "SAVE AS"})
        if (QAction* a = toolMenuEntry(entry)) a->setEnabled(!several);
}

void frmMain::setToolbarEnabled(bool on)
{
    Toolbar1->setEnabled(on);
}
void frmMain::setToolbarVisible(bool on)
{
    Toolbar1->setVisible(on);
}

void frmMain::showTransferManager()
{
    frmTransferMngr::Show();
}

void frmMain::showProposalDefaults()
{
    frmProposalOptions::bInDefaultMode = true;
    frmProposalOptions dlg(this);
    dlg.exec();
}

// ---- menu commands ------------------------------------------------------------------------

void frmMain::MenuAction(int n, bool checkQuickQuote)
{
    menuTables::MenuAction(*this, n, checkQuickQuote);
}

void frmMain::setButtonFaceBackground()
{
    mdiArea->setBackground(palette().button());
}

bool frmMain::closeEditorWindows()
{
    if (ui::isFormLoaded("GRAPHICSFR1") || ui::isFormLoaded("frmOrderDetails")) {
        if (ui::isFormLoaded("GRAPHICSFR1")) unloadNamed("GRAPHICSFR1");
        if (ui::isFormLoaded("GRAPHICSFR1")) return false;
        if (ui::isFormLoaded("frmOrderDetails")) unloadNamed("frmOrderDetails");
        return true;
    }
    gbl::CurrentProject.clear();
    return true;
}

void frmMain::jobPreparation(int n)
{
    setButtonFaceBackground();
    if (ui::isFormLoaded("GRAPHICSFR1") || ui::isFormLoaded("frmOrderDetails")) {
        unloadNamed("frmOrderDetails");
        unloadNamed("GRAPHICSFR1");
    } else {
        gbl::CurrentProject.clear();
    }
    try {
        ToolbarOffDuringJob job(Toolbar1);
        MenuAction(n, menuTables::JobChecksQuickQuote(n));
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmMain: MenuAction");
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(activeChild())) sub->showMaximized();
}

void frmMain::resync()
{
    frmOrderList* list = frmOrderList::instance();
    if (!list) return;
    setHourglass(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    list->setEnabled(false);
    ui::pumpEvents();
    list->OrderListUpdate(true);
    setEnabled(true);
    list->setEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    setHourglass(false);
}

void frmMain::arrangeKeywords()
{
    unloadActiveChild();
    modGblProcs::ArrangeAllKeywords(-1);
    frmOrderList::Show();
}

void frmMain::RunMenuEntry(const std::string& controlName)
{
    using K = menuTables::MenuKind;
    for (const auto& e : menuTables::MainMenu()) {
        if (e.name != controlName) continue;
        switch (e.kind) {
        case K::Numbered:
            MenuAction(e.number, false);
            if (e.number == 49)
                if (auto* sub = qobject_cast<QMdiSubWindow*>(activeChild())) sub->showMaximized();
            break;
        case K::Job:
            jobPreparation(e.number);
            break;
        case K::ProjectOp: {
            frmOrderList* list = frmOrderList::Load();
            if (e.op == "New")
                list->cmdNew_Click();
            else if (e.op == "GeneralInfo")
                list->GeneralInfo();
            else if (e.op == "Copy")
                list->cmdCopy_Click();
            else if (e.op == "Rename")
                list->cmdRename_Click();
            else if (e.op == "Delete")
                list->cmdDelete_Click();
            else if (e.op == "Import")
                list->Import();
            else if (e.op == "SaveAs")
                list->SaveAs();
            else if (e.op == "DefaultProjectPath")
                list->DefaultProjectPath();
            break;
        }
        case K::Resync:
            resync();
            break;
        case K::ArrangeKeywords:
            arrangeKeywords();
            break;
        case K::Exit:
            close();
            break;
        case K::WebPage:
            QDesktopServices::openUrl(QUrl(q(e.op)));
            break;
        case K::Contact: {
            FrmContact::Load()->show();
            break;
        }
        case K::Tutorials: {
            frmBrowser* b = frmBrowser::Load();
            b->Navigate(files::resolve("tutorials/index.htm", files::dataDir()));
            b->showMaximized();
            break;
        }
        default:
            break;
        }
        return;
    }
}

// ---- tool bar ----------------------------------------------------------------------------

void frmMain::releaseButtons(const std::string& except)
{
    for (auto& [caption, button] : m_buttons)
        if (caption != vb::UCase(except) && button->isCheckable()) button->setChecked(false);
}

void frmMain::Toolbar1_ButtonClick(const std::string& caption)
{
    const std::string b = vb::UCase(caption);
    setHourglass(true);
    releaseButtons(caption);
    ui::pumpEvents();
    if (closeEditorWindows()) {
        frmOrderList* list = nullptr;
        if (b == "PROJECTS") {
            frmOrderList::Show();
            for (auto& [text, entry] : m_entries)
                if (text != "MISC METAL OPT" && text != "MERGE METAL DATA" && text != "MISC GLASS OPT")
                    entry->setEnabled(true);
        } else if (b == "SUBMITTALS") {
            setButtonFaceBackground();
            Timer1->stop();
            ui::pumpEvents();
            PackSubmittal();
            if (auto* sub = qobject_cast<QMdiSubWindow*>(activeChild())) sub->showMaximized();
            if ((list = frmOrderList::instance())) list->OrderListUpdate(false);
            Timer1->start();
        } else {
            setButtonFaceBackground();
            try {
                ToolbarOffDuringJob job(Toolbar1);
                list = frmOrderList::Load();
                if (b == "BID RECAP")
                    list->BidRecap();
                else if (b == "PO")
                    list->PO();
                else if (b == "PROPOSAL")
                    list->Proposal();
                else if (b == "BOM/DWGS")
                    list->BOM();
                else if (b == "ALT BID")
                    list->AltBid();
                else if (b == "METAL OPT")
                    list->MetalOpt();
                else if (b == "GLASS OPT")
                    list->GlassOpt();
                else if (b == "CAD EXPORT")
                    list->CAD();
                else if (b == "STRUCTURAL")
                    list->Structural();
            } catch (const std::exception& e) {
                modGblProcs::ReportError(e, "frmMain: Toolbar1_ButtonClick");
            }
        }
        if (b != "SUBMITTALS")
            if (auto* sub = qobject_cast<QMdiSubWindow*>(activeChild())) sub->showMaximized();
    }
    releaseButtons({});
    setHourglass(false);
}

void frmMain::Toolbar1_ButtonMenuClick(const std::string& entry)
{
    const std::string e = vb::UCase(entry);
    setHourglass(true);
    ui::pumpEvents();
    if (!closeEditorWindows()) {
        setHourglass(false);
        return;
    }
    if (e == "EXIT") {
        close();
        return;
    }
    frmOrderList* list = frmOrderList::Load();
    if (e == "MISC METAL OPT" || e == "MERGE METAL DATA" || e == "MISC GLASS OPT") {
        setButtonFaceBackground();
        if (!ui::isFormLoaded("GRAPHICSFR1") && !ui::isFormLoaded("frmOrderDetails")) gbl::CurrentProject.clear();
    }
    if (e == "NEW")
        list->cmdNew_Click();
    else if (e == "GENERAL INFO")
        list->GeneralInfo();
    else if (e == "COPY")
        list->cmdCopy_Click();
    else if (e == "RENAME")
        list->cmdRename_Click();
    else if (e == "DELETE")
        list->cmdDelete_Click();
    else if (e == "IMPORT")
        list->Import();
    else if (e == "SAVE AS")
        list->SaveAs();
    else if (e == "MISC METAL OPT")
        list->MiscMetal();
    else if (e == "MERGE METAL DATA")
        list->MiscMetalMerge();
    else if (e == "MISC GLASS OPT")
        list->MiscGlass();
    setHourglass(false);
}

// ---- submittal package ---------------------------------------------------------------------

void frmMain::PackSubmittal()
{
    frmOrderList* list = frmOrderList::Load();
    list->cmdSubmittal();
    list->Check_Quick_Quote();
    if (gbl::QuickQuoteProject) {
        ui::MsgBox("Submittals not available on Quick Quote projects.", ui::vbOKOnly);
        Toolbar1->setEnabled(true);
        return;
    }
    if (gbl::CurrentProject.empty()) {
        ui::MsgBox("Please select a project.", ui::vbExclamation);
        setHourglass(false);
        return;
    }
    const packSubmittal::Result r = packSubmittal::PackFiles(gbl::CurrentProject, gbl::ProjectFolder, files::dataDir());
    if (r.packed) {
        frmSubmittal::ProjectFilePath = r.cabinetPath;
        frmSubmittal* s = frmSubmittal::Show();
        s->GoSubmittal();
    }
}
