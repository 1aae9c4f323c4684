#include "common/frmProgress.h"

#include "common/gbl.h"
#include "common/modDbsUtils_names.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace {
int px(int twips)
{
    return ui::twipsToPixels(twips);
}

// A whole number with the thousands grouped.
std::string grouped(long long v)
{
    std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    int n = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (n && n % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++n;
    }
    return v < 0 ? "-" + out : out;
}
}   // namespace

frmProgress* frmProgress::get(QWidget* parent)
{
    if (!instance()) new frmProgress(parent);
    return instance();
}

frmProgress* frmProgress::loaded()
{
    return instance();
}

bool frmProgress::isShowing()
{
    frmProgress* w = loaded();
    return w && w->isVisible();
}

frmProgress::frmProgress(QWidget* parent) : Window("frmProgress", parent)
{
    // It goes only through Unload, after its tracer closes: Escape (a
    // dialog's reject) merely hides it, which the operation reads as Cancel.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle("Progress");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    setFixedSize(px(7650), px(1830));

    panel = new QFrame(this);
    panel->setObjectName("SSPanel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(0, 0, width(), height());

    labSearching = new QLabel("Searching...", panel);
    labSearching->setObjectName("labSearching");
    labSearching->setAlignment(Qt::AlignCenter);
    labSearching->setWordWrap(true);
    QFont big("Arial");
    big.setPointSize(12);
    big.setBold(true);
    labSearching->setFont(big);
    labSearching->setGeometry(px(120), px(60), px(7290), px(500));

    ProgressBar = new QProgressBar(panel);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setGeometry(px(120), px(600), px(7290), px(300));

    QFont small("Arial");
    small.setPointSize(9);
    small.setBold(true);
    lblEstTime_0 = new QLabel("Estimated Time Remaining:", panel);
    lblEstTime_0->setObjectName("lblEstTime_0");
    lblEstTime_0->setFont(small);
    lblEstTime_0->setGeometry(px(120), px(960), px(2700), px(255));
    lblEstTime_0->hide();
    lblEstTime_1 = new QLabel(panel);
    lblEstTime_1->setObjectName("lblEstTime_1");
    lblEstTime_1->setFont(small);
    lblEstTime_1->setGeometry(px(2880), px(960), px(2700), px(255));
    lblEstTime_1->hide();

    cmdCancel = new QPushButton("&Cancel", panel);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(px(6240), px(960), px(1170), px(375));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    filFiles = new QListWidget(panel);
    filFiles->setObjectName("filFiles");
    filFiles->hide();
    Dir1 = new QListWidget(panel);
    Dir1->setObjectName("Dir1");
    Dir1->hide();

    Form_Load();
}

void frmProgress::Form_Load()
{
    // Centred in the screen (the main window's client area stands for it).
    move(px(ui::screenWidthTwips() / 2 - 7650 / 2), px(ui::screenHeightTwips() / 2 - 1830 / 2));
    ui::pumpEvents();
}

bool frmProgress::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmProgress::Form_Activate()
{
    gbl::ActiveFormName = "frmProgress";
    Tracer1.activated("frmProgress", NotFirstTime);
}

void frmProgress::cmdCancel_Click()
{
    Unload();
}

void frmProgress::Unload()
{
    if (instance() != this) return;
    Form_Unload();
    hide();
    deleteLater();
}

void frmProgress::Form_Unload()
{
    unload();
    Tracer1.closing(static_cast<std::uintptr_t>(winId()));
}

void frmProgress::closeEvent(QCloseEvent* e)
{
    e->ignore();
    Unload();
}

std::string frmProgress::TimeLeftText(std::int32_t t)
{
    if (t < 60) return std::to_string(t) + " seconds";
    if (t < 3600) {
        const long long minutes = static_cast<long long>(std::floor(t / 60.0 + 0.5));   // halves away from zero
        return grouped(minutes) + " minutes ";
    }
    return grouped(t / 3600) + "hrs " + grouped((t % 3600) / 60) + " mins";
}

void frmProgress::ShowTimeLeft(const std::int32_t& TimeLeft)
{
    try {
        const QString before = lblEstTime_1->text();
        const QString text = vb::toQString(TimeLeftText(TimeLeft));
        if (text != before) lblEstTime_1->setText(text);
    } catch (...) {
    }
}

void frmProgress::refreshFileList(const std::string& folder, const std::string& pattern)
{
    filFiles->clear();
    const auto list = modDbsUtils::GetFileList(folder + "\\" + pattern, 0);
    for (long i = 1; i <= list.UBound(); ++i) filFiles->addItem(vb::toQString(list(i)));
}
