#include "project/frmOrderList_ui.h"

#include "common/gbl.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/frmOrderGenInfo_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using project::OrderListColumnCount;

// ---- model ------------------------------------------------------------------------------

OrderListModel::OrderListModel(const project::frmOrderList& logic, QObject* parent)
    : QAbstractTableModel(parent), m_logic(logic)
{
}

int OrderListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_logic.rows().size());
}

int OrderListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : OrderListColumnCount;
}

QVariant OrderListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_logic.rows().size())) return {};
    const auto& row = m_logic.rows()[static_cast<std::size_t>(index.row())];
    const int c = index.column();
    if (project::isFlagColumn(c)) {
        if (role == Qt::CheckStateRole) return row.flag(c) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        if (role == Qt::ToolTipRole && c != project::colProjectName) return {};
        return vb::toQString(row.cells[static_cast<std::size_t>(c)]);
    }
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant OrderListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return QString::fromLatin1(project::OrderListHeading(section));
    if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
    return {};
}

void OrderListModel::reload()
{
    beginResetModel();
    endResetModel();
}

// ---- window --------------------------------------------------------------------------------

frmOrderList::FileDialog& frmOrderList::openDialog()
{
    static FileDialog d = [](QWidget* parent, const std::string& title, const std::string& folder) {
        return vb::fromQString(QFileDialog::getOpenFileName(parent, vb::toQString(title), vb::toQString(folder),
                                                            "Database Files (*.mdb)"));
    };
    return d;
}

frmOrderList::FileDialog& frmOrderList::saveDialog()
{
    static FileDialog d = [](QWidget* parent, const std::string& title, const std::string& name) {
        QFileDialog dlg(parent, vb::toQString(title), QString(), "Database Files (*.mdb)");
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix("mdb");
        dlg.selectFile(vb::toQString(name));
        // The project's own dialog asks about overwriting.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::string();
        return vb::fromQString(dlg.selectedFiles().front());
    };
    return d;
}

frmOrderList::frmOrderList() : Window("frmOrderList"), m_logic(this)
{
    setWindowTitle("Project List");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 0);
    model = new OrderListModel(m_logic, this);
    fg1 = new QTableView(this);
    fg1->setObjectName("fg1");
    fg1->setModel(model);
    fg1->setSelectionBehavior(QAbstractItemView::SelectRows);
    fg1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fg1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fg1->verticalHeader()->setVisible(false);
    fg1->horizontalHeader()->setSectionsClickable(true);
    fg1->horizontalHeader()->setSortIndicatorShown(true);
    fg1->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int c = 0; c < OrderListColumnCount; ++c)
        if (project::isHiddenColumn(c)) fg1->setColumnHidden(c, true);
    layout->addWidget(fg1, 1);

    auto* bottom = new QHBoxLayout;
    auto* findBox = new QVBoxLayout;
    Label2 = new QLabel("Find By Project:", this);
    Label2->setObjectName("Label2");
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    txtFindOrder = new QLineEdit(this);
    txtFindOrder->setObjectName("txtFindOrder");
    txtFindOrder->setFixedWidth(ui::twipsToPixels(1290));
    findBox->addWidget(Label2);
    findBox->addWidget(txtFindOrder);
    bottom->addLayout(findBox);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(ui::twipsToPixels(6780), ui::twipsToPixels(615));
    bottom->addWidget(Image1);
    bottom->addStretch();
    auto button = [&](QPushButton*& b, const char* name, const char* caption, int widthTwips, bool visible) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(bold);
        b->setFixedSize(ui::twipsToPixels(widthTwips), ui::twipsToPixels(405));
        b->setVisible(visible);
        if (visible) bottom->addWidget(b);
    };
    button(cmdNew, "cmdNew", "New", 795, true);
    button(cmdEdit, "cmdEdit", "Edit", 795, true);
    button(cmdClose, "cmdClose", "Exit", 765, true);
    cmdClose->setStyleSheet("background-color: #d04040; color: white;");
    // Hidden controls: reached through the main window's menu, tool bar and keys.
    button(cmdCopy, "cmdCopy", "Copy", 795, false);
    button(cmdRename, "cmdRename", "Rename", 795, false);
    button(cmdDelete, "cmdDelete", "Delete", 795, false);
    button(cmdGenInfo, "cmdGenInfo", "General Info", 795, false);
    button(cmdImport, "cmdImport", "Import Order", 795, false);
    button(SSCommand1, "SSCommand1", "", 100, false);
    auto* frame1 = new QGroupBox("Display Options", this);
    frame1->setObjectName("Frame1");
    frame1->setVisible(false);
    const char* options[4] = {"Show All", "Show Quotes", "Show Orders", "Archived Orders"};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(options[i], frame1);
        Option1[i]->setObjectName(QString("Option1_%1").arg(i));
    }
    chkMyOrders = new QCheckBox("Show My Orders Only", this);
    chkMyOrders->setObjectName("chkMyOrders");
    chkMyOrders->setVisible(false);
    layout->addLayout(bottom);
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName("sbStatusBar");
    sbStatusBar->showMessage("Status");
    sbStatusBar->setSizeGripEnabled(false);
    layout->addWidget(sbStatusBar);

    connect(cmdNew, &QPushButton::clicked, this, [this] { m_logic.cmdNew_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { m_logic.cmdEdit_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { m_logic.cmdClose_Click(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { m_logic.cmdClose_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { m_logic.cmdCopy_Click(); });
    connect(cmdRename, &QPushButton::clicked, this, [this] { m_logic.cmdRename_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { m_logic.cmdDelete_Click(); });
    connect(cmdGenInfo, &QPushButton::clicked, this, [this] { m_logic.GeneralInfo(); });
    connect(chkMyOrders, &QCheckBox::clicked, this, [this](bool on) {
        m_logic.chkMyOrders = on ? 1 : 0;
        m_logic.chkMyOrders_Click();
    });
    for (int i = 0; i < 4; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_logic.DisplayOptions = i;
        });
    connect(txtFindOrder, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_logic.FindByProject(vb::fromQString(text)); });
    connect(fg1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        selectionFromGrid();
        if (!m_syncing) afterRelease();
    });
    connect(fg1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { selectionFromGrid(); });
    connect(fg1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { headerClicked(s); });
    connect(fg1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid() || m_logic.currentRow() < 0) return;
        setEnabled(false);
        m_logic.cmdEdit_Click();
        if (instance() == this) setEnabled(true);
    });
    connect(fg1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int row = fg1->rowAt(at.y());
        if (row < 0) return;
        m_logic.selectRow(row);
        auto* main = static_cast<QWidget*>(mainWindowLink::window());
        if (QMenu* menu = main ? main->findChild<QMenu*>("mnuProjectOptions") : nullptr)
            menu->popup(fg1->viewport()->mapToGlobal(at));
    });
    fg1->installEventFilter(this);
    fg1->viewport()->installEventFilter(this);
    txtFindOrder->installEventFilter(this);
    for (QPushButton* b : {cmdNew, cmdEdit, cmdClose}) b->installEventFilter(this);

    gbl::BDValidationRecordOnly = false;
    m_logic.Form_Load();
    if (Option1[m_logic.DisplayOptions]) Option1[m_logic.DisplayOptions]->setChecked(true);
    chkMyOrders->setChecked(m_logic.chkMyOrders != 0);
    cmdRename->setVisible(false);
    cmdCopy->setVisible(false);
    cmdImport->setVisible(false);
    applyColumnWidths(true);
}

frmOrderList::~frmOrderList()
{
    unloadNow();
    m_logic.setView(nullptr);
}

QWidget* frmOrderList::frame()
{
    return parentWidget() ? parentWidget() : this;
}

frmOrderList* frmOrderList::Load()
{
    if (!instance()) {
        auto* w = new frmOrderList();
        if (mainWindowLink::addChild(w)) w->parentWidget()->hide();
    }
    return instance();
}

frmOrderList* frmOrderList::Show()
{
    frmOrderList* w = Load();
    if (w->parentWidget()) w->parentWidget()->showMaximized();
    w->show();
    return w;
}

void frmOrderList::unloadNow()
{
    if (instance() != this) return;
    unload();
    m_logic.Form_Unload();
}

void frmOrderList::Unload()
{
    frmOrderList* w = instance();
    if (!w) return;
    // The window goes at once as far as the program is concerned; the widget
    // itself is deleted once control returns to the event loop.
    w->unloadNow();
    QWidget* f = w->frame();
    f->hide();
    // A command of the list may be what unloads it (Edit, a new project's
    // OK): the widget goes once that command has returned.
    auto* idle = new QTimer(f);
    idle->setInterval(0);
    QObject::connect(idle, &QTimer::timeout, f, [w, f, idle] {
        if (w->m_logic.running()) return;
        idle->stop();
        f->deleteLater();
    });
    idle->start();
}

void frmOrderList::closeEvent(QCloseEvent* e)
{
    unloadNow();
    e->accept();
}

void frmOrderList::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (QWidget* f = parentWidget(); f && !f->property("eqActivationWatched").toBool()) {
        f->setProperty("eqActivationWatched", true);
        f->installEventFilter(this);
    }
}

void frmOrderList::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    applyColumnWidths(false);
}

void frmOrderList::applyColumnWidths(bool fitFirst)
{
    const double w = fg1->viewport()->width();
    auto part = [&](double n) { return std::max(20, static_cast<int>(std::lround(w / n))); };
    fg1->setColumnWidth(project::colProjectName, part(7));
    fg1->setColumnWidth(project::colCustomer, part(14));
    fg1->setColumnWidth(project::colDateCreated, part(10));
    fg1->setColumnWidth(project::colDateModified, part(10));
    fg1->setColumnWidth(project::colPath, part(14));
    if (fitFirst) fg1->resizeColumnToContents(project::colProjectName);
}

void frmOrderList::rowsChanged()
{
    m_syncing = true;
    model->reload();
    QItemSelectionModel* sel = fg1->selectionModel();
    sel->clearSelection();
    const int current = m_logic.currentRow();
    for (int r : m_logic.selectedRows())
        sel->select(model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (current >= 0) {
        sel->setCurrentIndex(model->index(current, 0), QItemSelectionModel::NoUpdate);
        fg1->scrollTo(model->index(m_logic.topRow() >= 0 ? m_logic.topRow() : current, 0),
                      QAbstractItemView::PositionAtTop);
        fg1->scrollTo(model->index(current, 0));
    }
    applyColumnWidths(true);
    m_syncing = false;
    afterRelease();
}

void frmOrderList::selectionFromGrid()
{
    if (m_syncing) return;
    std::vector<int> rows;
    for (const QModelIndex& i : fg1->selectionModel()->selectedRows()) rows.push_back(i.row());
    const QModelIndex cur = fg1->selectionModel()->currentIndex();
    m_logic.setSelection(rows, cur.isValid() ? cur.row() : -1);
}

void frmOrderList::afterRelease()
{
    m_logic.UpdateToolbarState();
    cmdEdit->setEnabled(m_logic.editEnabled);
}

void frmOrderList::headerClicked(int section)
{
    if (m_logic.rows().empty()) return;
    m_sortOrder = section == m_sortColumn && m_sortOrder == 1 ? 2 : 1;
    m_sortColumn = section;
    fg1->horizontalHeader()->setSortIndicator(section, m_sortOrder == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_logic.HeadingSort(section, m_sortOrder);
}

bool frmOrderList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate) {
        m_logic.Form_Activate();
        return false;
    }
    if (event->type() == QEvent::FocusIn && watched == txtFindOrder) {
        QMetaObject::invokeMethod(txtFindOrder, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == fg1->viewport()) {
        afterRelease();
        return false;
    }
    if (event->type() == QEvent::KeyRelease && watched == fg1) {
        afterRelease();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (m_logic.rows().empty()) return false;
    if (enter && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        cmdEdit->setFocus();
        ui::pumpEvents();
        m_logic.cmdEdit_Click();
        return true;
    }
    if (watched == fg1) {
        if (k->key() == Qt::Key_Delete && cmdDelete->isEnabled()) {
            m_logic.cmdDelete_Click();
            return true;
        }
        if (enter) {
            m_logic.cmdEdit_Click();
            return true;
        }
        return false;
    }
    if (watched == txtFindOrder && enter) {
        m_logic.cmdEdit_Click();
        return true;
    }
    const int last = static_cast<int>(m_logic.rows().size()) - 1;
    const int cur = m_logic.currentRow() < 0 ? 0 : m_logic.currentRow();
    switch (k->key()) {
    case Qt::Key_Down:
        if (cur < last) {
            m_logic.selectRow(cur + 1);
            return true;
        }
        return false;
    case Qt::Key_Up:
        if (cur > 0) {
            m_logic.selectRow(cur - 1);
            return true;
        }
        return false;
    case Qt::Key_PageDown:
        m_logic.selectRow(cur + 20 < last ? cur + 20 : last);
        return false;
    case Qt::Key_PageUp:
        m_logic.selectRow(cur - 20 > 0 ? cur - 20 : 0);
        return false;
    default:
        return false;
    }
}

// ---- project::OrderListView ------------------------------------------------------------------

void frmOrderList::setWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}
bool frmOrderList::windowVisible() const
{
    return isVisible();
}
void frmOrderList::hideWindow()
{
    frame()->hide();
}
void frmOrderList::unloadWindow()
{
    if (instance() == this) Unload();
}

void frmOrderList::showGeneralInfo()
{
    frmOrderGenInfo::ShowModal(this);
}

std::string frmOrderList::openFileDialog(const std::string& title, const std::string& initialFolder)
{
    return openDialog() ? openDialog()(this, title, initialFolder) : std::string();
}

std::string frmOrderList::saveFileDialog(const std::string& title, const std::string& fileName)
{
    return saveDialog() ? saveDialog()(this, title, fileName) : std::string();
}

void frmOrderList::focusEdit()
{
    cmdEdit->setFocus();
}

void frmOrderList::endProgram()
{
    if (auto* main = static_cast<QWidget*>(mainWindowLink::window()))
        main->close();
    else
        QCoreApplication::quit();
}
