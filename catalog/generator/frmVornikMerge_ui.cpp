#include "catalog/generator/frmVornikMerge_ui.h"

#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

namespace {

int px(int twips)
{
    return ui::twipsToPixels(twips);
}

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height,
              double pointSize, Qt::Alignment align)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(px(left), px(top), px(width), px(height));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pointSize);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(align);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

}   // namespace

frmVornikMerge::frmVornikMerge(const std::string& appFolder, QWidget* parent)
    : Window("frmVornikMerge", parent), m_app(appFolder.empty() ? files::dataDir() : appFolder)
{
    setObjectName(QStringLiteral("frmVornikMerge"));
    setWindowTitle(QStringLiteral("Vornik Merge"));
    setFixedSize(px(10200), px(6120));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);

    generator::MergeHooks hooks;
    hooks.progressLabel = [this](const std::string& t) { progressLabel(t); };
    hooks.progressBar = [this](double v) { progressBar(v); };
    hooks.progressVisible = [this](bool v) { progressVisible(v); };
    hooks.progressCancelVisible = [](bool) {};
    hooks.pumpEvents = [] { ui::pumpEvents(); };
    hooks.message = [](const std::string& m) { ui::MsgBox(m, ui::vbOKOnly); };
    hooks.askYesNo = [](const std::string& m) { return ui::MsgBox(m, ui::vbYesNo) == ui::vbYes; };
    hooks.openFile = [this](const std::string& title, const std::string& filter) {
        const QString f = vb::toQString(filter.substr(0, filter.find('|')));
        return vb::fromQString(
            QFileDialog::getOpenFileName(this, vb::toQString(title), vb::toQString(m_logic->csvsFolder()), f));
    };
    m_logic = std::make_unique<generator::frmVornikMerge>(m_app, hooks);

    // Left panel: the program generator.
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("SSPanBuildProgram"));
    left->setFrameStyle(QFrame::Panel | QFrame::Raised);
    left->setGeometry(0, 0, px(3975), px(6135));
    label(left, "lblBuildPgm", "Program Generator", 120, 120, 3735, 375, 14.25, Qt::AlignCenter);
    auto developer = [](const char* name, const std::string& arg = {}) { ui::openWindow(name, arg); };
    auto* b = button(left, "SScmdMnuBuilder", "Menu Builder", 240, 480, 1575, 735, 12);
    connect(b, &QPushButton::clicked, this, [b, developer] {
        b->setEnabled(false);
        developer("frmMenuBuilder");
        b->setEnabled(true);
    });
    b = button(left, "SScmdScreenGen", "Screen Builder", 2160, 480, 1575, 735, 12);
    connect(b, &QPushButton::clicked, this, [b, developer] {
        b->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        developer("frmScreenBuilder");
        QApplication::restoreOverrideCursor();
        b->setEnabled(true);
    });
    b = button(left, "SScmdListBuilder", "List Builder", 240, 1320, 1575, 855, 12);
    connect(b, &QPushButton::clicked, this, [developer] { developer("frmListBuilder"); });
    b = button(left, "SScmdGenMerge", "Generic Data Merge", 2160, 1320, 1575, 855, 12);
    connect(b, &QPushButton::clicked, this, [developer] { developer("frmGenMerge"); });
    b = button(left, "SSCmdMultiplier", "Apply Multipliers", 1800, 2280, 1935, 495, 0);
    connect(b, &QPushButton::clicked, this,
            [this] { m_logic->MultiplierConvert(vb::fromQString(QFileDialog::getOpenFileName(this))); });
    b = button(left, "SScmdBigJoin", "Join Catalog SubScreens", 720, 2880, 2535, 735, 12);
    b->setToolTip(QStringLiteral("Click here to execute a subcreen join on a catalog."));
    connect(b, &QPushButton::clicked, this, [developer] {
        const std::string answer =
            vb::UCase(ui::InputBox("Enter the name of the monster join catalog:", "Monster Join", "CATALOG PARTS"));
        if (!answer.empty()) developer("CreateMonsterJoin", answer);
    });
    b = button(left, "SSCmdDBGen", "Create Database", 720, 3720, 2535, 495, 12);
    connect(b, &QPushButton::clicked, this, [this] {
        const std::string answer = ui::InputBox("Enter the name of the new database");
        try {
            m_logic->SSCmdDBGen(answer);
        } catch (const vb::Error& e) {
            ui::MsgBox(e.description());
        }
    });
    b = button(left, "SScmdDatMaint", "Database Maintainance", 720, 4320, 2535, 735, 12);
    connect(b, &QPushButton::clicked, this, [developer] { developer("frmDataMaintain"); });
    b = button(left, "SScmdIndexCheck", "Check Indexes", 360, 5160, 1335, 735, 12);
    connect(b, &QPushButton::clicked, this, [this] { m_logic->FindMissingIndexes(); });
    b = button(left, "SScmdKeywrdFix", "Arrange Keyword Data", 1800, 5160, 1815, 735, 12);
    connect(b, &QPushButton::clicked, this, [] { modGblProcs::ArrangeAllKeywords(0); });

    // Right panel: the merge program.
    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("SSPanMergeProgram"));
    right->setFrameStyle(QFrame::Panel | QFrame::Raised);
    right->setGeometry(px(3960), 0, px(6255), px(6135));
    label(right, "lblMerge", "Vornik Merge", 240, 120, 5775, 375, 14.25, Qt::AlignCenter);
    label(right, "lblHeaderFiles", "Header Files:", 240, 600, 1695, 615, 12, Qt::AlignRight | Qt::AlignTop);
    filMergeHeaders = new QListWidget(right);
    filMergeHeaders->setObjectName(QStringLiteral("filMergeHeaders"));
    filMergeHeaders->setGeometry(px(2040), px(600), px(3855), px(1290));
    b = button(right, "cmdDashStrip", "Strip Dashes from File Names", 360, 1200, 1215, 975, 0);
    connect(b, &QPushButton::clicked, this,
            [this] { m_logic->cmdDashStrip_Click(vb::fromQString(QFileDialog::getOpenFileName(this))); });
    label(right, "Label1", "Data Files:", 240, 2040, 1695, 615, 12, Qt::AlignRight | Qt::AlignTop);
    filMergeCsvs = new QListWidget(right);
    filMergeCsvs->setObjectName(QStringLiteral("filMergeCsvs"));
    filMergeCsvs->setGeometry(px(2040), px(2040), px(3855), px(1290));
    b = button(right, "cmdCreateDBase_0", "Create Database From Merge Files", 240, 3480, 2415, 735, 12);
    connect(b, &QPushButton::clicked, this, [this] {
        m_logic->cmdCreateDBase_Click(0);
        Form_Activate();
    });
    b = button(right, "cmdCreateMenus", "Create Menus From Merge Files", 3360, 3480, 2415, 735, 12);
    connect(b, &QPushButton::clicked, this, [this] { m_logic->cmdCreateMenus_Click(); });
    b = button(right, "cmdPartPricing", "Merge Part Pricing", 240, 4320, 2415, 735, 12);
    connect(b, &QPushButton::clicked, this, [this] { m_logic->cmdPartPricing_Click(); });
    b = button(right, "cmdBadO4Search", "Look for O4's of Zero", 3360, 4320, 1095, 735, 0);
    connect(b, &QPushButton::clicked, this, [this] { m_logic->cmdBadO4Search_Click(); });
    b = button(right, "cmdDupO4Search", "Look for Duplicate O4's", 4680, 4320, 1095, 735, 0);
    connect(b, &QPushButton::clicked, this, [] {
        std::string table = vb::UCase(ui::InputBox("Enter catalog name"));
        if (modGblProcs::CheckTableForDuplicateO4s(table, "")) ui::MsgBox("No duplicates found");
    });
    b = button(right, "cmdClearCurrentData", "Clear Current Data", 240, 5160, 2415, 735, 12);
    connect(b, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, QStringLiteral("Select a database to clear"), vb::toQString(m_app),
                                         QStringLiteral("Database Files (*.mdb)"));
        if (!file.isEmpty()) m_logic->cmdClearCurrentData_Click(vb::fromQString(file));
    });
    b = button(right, "cmdCreateDBase_1", "Merge Data Only (No Headers)", 3360, 5160, 2415, 735, 12);
    connect(b, &QPushButton::clicked, this, [this] {
        m_logic->cmdCreateDBase_Click(1);
        Form_Activate();
    });

    // Load: centred on the screen, with the master database open (or made).
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    m_logic->Form_Load();
}

frmVornikMerge::~frmVornikMerge()
{
    try {
        m_logic->Form_Unload();
    } catch (...) {
    }
}

QPushButton* frmVornikMerge::button(QWidget* panel, const char* name, const char* caption, int left, int top, int width,
                                    int height, int pointSize)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(px(left), px(top), px(width), px(height));
    if (pointSize) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(pointSize);
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

void frmVornikMerge::Form_Activate()
{
    const QDir dir(vb::toQString(m_logic->csvsFolder()));
    auto fill = [&](QListWidget* list, const std::vector<std::string>& files) {
        list->clear();
        for (const std::string& f : files) list->addItem(QFileInfo(vb::toQString(f)).fileName());
    };
    fill(filMergeCsvs, m_logic->dataFiles());
    fill(filMergeHeaders, m_logic->headerFiles());
    setProperty("tag", QStringLiteral("frmVornikMerge"));
    m_activated = true;
}

void frmVornikMerge::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmVornikMerge::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Form_Activate();
}

void frmVornikMerge::progressLabel(const std::string& text)
{
    progressVisible(true);
    m_progress->setLabelText(vb::toQString(text));
}

void frmVornikMerge::progressBar(double value)
{
    progressVisible(true);
    m_progress->setValue(static_cast<int>(value));
}

void frmVornikMerge::progressVisible(bool visible)
{
    if (!m_progress) {
        if (!visible) return;
        m_progress = new QProgressDialog(this);
        m_progress->setObjectName(QStringLiteral("frmProgress"));
        m_progress->setWindowTitle(QStringLiteral("Progress"));
        m_progress->setCancelButton(nullptr);
        m_progress->setRange(0, 100);
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        m_progress->setMinimumDuration(0);
        m_progress->setLabelText(QStringLiteral("Searching..."));
    }
    m_progress->setVisible(visible);
}
