#include "project/frmOrderList.h"

#include "platform/ui/mainWindowLink.h"
#include "common/modBrowseFolder.h"
#include "common/modDbsUtils_menu.h"
#include "common/modGblProcs.h"
#include "common/gbl.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
frmOrderList* g_instance = nullptr;

std::string defaultProjectFolder() { return files::resolve("Projects", files::dataDir()); }
}  // namespace

frmOrderList::frmOrderList()
{
    setObjectName("frmOrderList");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Projects");
    auto* layout = new QVBoxLayout(this);
    grdOrderList = new QTableWidget(0, 2, this);
    grdOrderList->setObjectName("grdOrderList");
    grdOrderList->setHorizontalHeaderLabels({"Project", "Folder"});
    grdOrderList->horizontalHeader()->setStretchLastSection(true);
    grdOrderList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOrderList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(grdOrderList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        mainWindowLink::severalProjectsSelected(grdOrderList->selectionModel()->selectedRows().size() > 1);
    });
    grdOrderList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grdOrderList);
    // A right click on a row shows the main window's "Project &Options" menu.
    grdOrderList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdOrderList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (grdOrderList->rowAt(at.y()) < 0) return;
        auto* main = static_cast<QWidget*>(mainWindowLink::window());
        if (QMenu* menu = main ? main->findChild<QMenu*>("mnuProjectOptions") : nullptr)
            menu->popup(grdOrderList->viewport()->mapToGlobal(at));
    });
    auto* buttons = new QHBoxLayout;
    auto make = [&](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
    };
    make(cmdNew, "cmdNew", "&New");
    make(cmdCopy, "cmdCopy", "&Copy");
    make(cmdRename, "cmdRename", "&Rename");
    make(cmdDelete, "cmdDelete", "&Delete");
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(cmdRename, &QPushButton::clicked, this, [this] { cmdRename_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });

    g_instance = this;
    ui::registerWindow("frmOrderList", this);
    gbl::OrderListOpen = true;
    gbl::BDValidationRecordOnly = false;
}

frmOrderList::~frmOrderList()
{
    if (g_instance == this) {
        ui::unregisterWindow("frmOrderList", this);
        g_instance = nullptr;
        gbl::OrderListOpen = false;
    }
}

frmOrderList* frmOrderList::instance() { return g_instance; }

frmOrderList* frmOrderList::Load()
{
    if (!g_instance) {
        // Loaded as a hidden child of the main window.
        auto* w = new frmOrderList();
        if (mainWindowLink::addChild(w)) w->parentWidget()->hide();
    }
    return g_instance;
}

frmOrderList* frmOrderList::Show()
{
    frmOrderList* w = Load();
    if (w->parentWidget()) w->parentWidget()->show();
    w->show();
    return w;
}

void frmOrderList::Unload()
{
    if (!g_instance) return;
    frmOrderList* w = g_instance;
    // The window goes at once as far as the program is concerned; the widget
    // itself is deleted once control returns to the event loop.
    ui::unregisterWindow("frmOrderList", w);
    g_instance = nullptr;
    gbl::OrderListOpen = false;
    QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
    frame->hide();
    frame->deleteLater();
}

void frmOrderList::closeEvent(QCloseEvent* e)
{
    // Unloaded as soon as it closes; the widget goes later.
    if (g_instance == this) {
        ui::unregisterWindow("frmOrderList", this);
        g_instance = nullptr;
        gbl::OrderListOpen = false;
    }
    e->accept();
}

std::vector<std::string>& frmOrderList::Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

int frmOrderList::projectRows() const { return grdOrderList->rowCount(); }

void frmOrderList::addProjectRow(const std::string& name, const std::string& folder)
{
    const int r = grdOrderList->rowCount();
    grdOrderList->insertRow(r);
    grdOrderList->setItem(r, 0, new QTableWidgetItem(vb::toQString(name)));
    grdOrderList->setItem(r, 1, new QTableWidgetItem(vb::toQString(folder)));
    if (r == 0) grdOrderList->selectRow(0);
}

void frmOrderList::selectRow(int row) { grdOrderList->selectRow(row); }

int frmOrderList::selectedRow() const
{
    const int r = grdOrderList->currentRow();
    return r >= 0 ? r : (grdOrderList->rowCount() > 0 ? 0 : -1);
}

std::string frmOrderList::rowName(int row) const
{
    auto* item = grdOrderList->item(row, 0);
    return item ? vb::fromQString(item->text()) : std::string();
}

std::string frmOrderList::rowFolder(int row) const
{
    auto* item = grdOrderList->item(row, 1);
    const std::string folder = item ? vb::fromQString(item->text()) : std::string();
    return folder.empty() ? defaultProjectFolder() : folder;
}

void frmOrderList::cmdNew_Click()
{
    gbl::CurrentProject.clear();
    Calls().push_back("New");
}
void frmOrderList::cmdCopy_Click() { Calls().push_back("Copy"); }
void frmOrderList::cmdRename_Click() { Calls().push_back("Rename"); }
void frmOrderList::cmdDelete_Click() { Calls().push_back("Delete"); }
void frmOrderList::GeneralInfo() { Calls().push_back("GeneralInfo"); }
void frmOrderList::Import() { Calls().push_back("Import"); }
void frmOrderList::SaveAs() { Calls().push_back("SaveAs"); }
void frmOrderList::OrderListUpdate(bool bForceUpdate)
{
    Calls().push_back(bForceUpdate ? "OrderListUpdate(True)" : "OrderListUpdate(False)");
}

void frmOrderList::DefaultProjectPath()
{
    Calls().push_back("DefaultProjectPath");
    const std::string chosen =
        modBrowseFolder::BrowseForFolder(this, "Select A Project Folder", defaultProjectFolder());
    if (!chosen.empty()) gbl::ProjectFolder = modGblProcs::GetLongFileName(chosen);
    OrderListUpdate(false);
}

void frmOrderList::Check_Quick_Quote()
{
    const int row = selectedRow();
    if (row < 0) return;
    if (gbl::CurrentProject.empty()) gbl::CurrentProject = rowName(row);
    gbl::ProjectFolder = rowFolder(row);
    try {
        const std::string path = files::resolve(files::insideFolder(gbl::ProjectFolder, gbl::CurrentProject + ".mdb"));
        if (!files::exists(path)) {
            mainWindowLink::setHourglass(false);
            setEnabled(true);
            return;
        }
        auto db = dao::Database::open(path);
        auto rs = db->openRecordset("SELECT ProjectName, QuickQuote FROM Project WHERE ProjectName = ?",
                                    dao::RecordsetType::Snapshot, {dao::Value(gbl::CurrentProject)});
        if (rs->eof()) {
            mainWindowLink::setHourglass(false);
            setEnabled(true);
            return;
        }
        gbl::CurrentProject = modGblProcs::NullToString(rs->field(0));
        if (modGblProcs::NullToBoolean(rs->field(1))) gbl::QuickQuoteProject = true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderList: Check_Quick_Quote");
    }
}

void frmOrderList::cmdSubmittal()
{
    mainWindowLink::setTimer1Enabled(false);
    const int row = selectedRow();
    if (row >= 0) gbl::CurrentProject = rowName(row);
}

void frmOrderList::runJob(const std::string& menuCode, const std::string& keyword, bool setFolder)
{
    mainWindowLink::setTimer1Enabled(false);
    const int row = selectedRow();
    if (row >= 0) {
        if (gbl::CurrentProject.empty()) gbl::CurrentProject = rowName(row);
        if (setFolder) gbl::ProjectFolder = rowFolder(row);
    }
    QWidget* frame = parentWidget() ? parentWidget() : this;
    frame->hide();
    modDbsUtils::RunMenuResponse(menuCode, nullptr, keyword);
    mainWindowLink::setTimer1Enabled(true);
}

bool frmOrderList::refuseOnQuickQuote(const std::string& message)
{
    Check_Quick_Quote();
    if (!gbl::QuickQuoteProject) return false;
    ui::MsgBox(message, ui::vbOKOnly);
    mainWindowLink::setToolbarEnabled(true);
    return true;
}

void frmOrderList::BidRecap() { runJob("200-22-0", "BIDRECAP", true); }
void frmOrderList::PO() { runJob("200-22-0", "PURCHASEORDERGENERATOR", true); }
void frmOrderList::Proposal() { runJob("200-22-0", "PROPOSALGENERATOR", true); }
void frmOrderList::BOM() { runJob("200-21-0", "BILLOFMATERIALANDPRINTERDRAWINGS", true); }

void frmOrderList::AltBid()
{
    if (!refuseOnQuickQuote("Alternate Bids not available on Quick Quote projects."))
        runJob("26-15-0", "ALTBID", true);
    mainWindowLink::setToolbarEnabled(true);
}

void frmOrderList::CAD()
{
    if (!refuseOnQuickQuote("Cad Shop Drawings not available on Quick Quote projects."))
        runJob("CAD", "CREATESHOPDRAWINGS", true);
}

void frmOrderList::Structural()
{
    if (!refuseOnQuickQuote("Structural Analysis not available on Quick Quote projects."))
        runJob("200-21-0", "STRUCTURALANALYSIS", true);
}

void frmOrderList::MetalOpt()
{
    if (!refuseOnQuickQuote("Metal Optimization not available on Quick Quote projects."))
        runJob("OPTIMIZE PROJECT", "METALOPT", true);
}

void frmOrderList::GlassOpt()
{
    if (!refuseOnQuickQuote("Glass Optimization not available on Quick Quote projects."))
        runJob("OPTIMIZE GLASS", "GLASSOPT", true);
}

void frmOrderList::MiscMetal() { runJob("OPTIMIZE PROJECT", "OPTIMIZEMISCMATERIAL", false); }
void frmOrderList::MiscMetalMerge() { runJob("OPTIMIZE PROJECT", "MERGECUTLIST", false); }
void frmOrderList::MiscGlass() { runJob("OPTIMIZE GLASS", "OPTIMIZEMISCGLASS", false); }
