#include "app/frmSLMenu.h"

#include "app/frmMain_ui.h"
#include "app/frmMenu.h"
#include "catalog/transfer/frmTransferMngr.h"
#include "common/gbl.h"
#include "common/modDbsUtils_menu.h"
#include "orders/frmProposalOptions.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/frmOrderList_ui.h"
#include "screens/modGblProcs_screens.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {
int px(double twips)
{
    return static_cast<int>(std::lround(twips / ui::TwipsPerPixel));
}
}   // namespace

frmSLMenu::frmSLMenu() : Window("frmSLMenu")
{
    using namespace menuTables;
    setWindowTitle("Menu Options");

    const EditionLook look = StartMenuLook(gbl::EditionCode);
    const QString colour = QString("background: rgb(%1,%2,%3);").arg(look.red).arg(look.green).arg(look.blue);
    setAutoFillBackground(true);
    setStyleSheet("frmSLMenu, QFrame#SSPanel1, QFrame#SSPanel2, QFrame#SSPanel3, QFrame#SSPanel4, QFrame#SSPanel5 {" +
                  colour + "}");

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setScaledContents(true);
    for (std::size_t i = 0; i < SSPanel.size(); ++i) {
        SSPanel[i] = new QFrame(this);
        SSPanel[i]->setObjectName(QString("SSPanel%1").arg(i + 1));
        SSPanel[i]->setFrameShape(QFrame::Panel);
        SSPanel[i]->setVisible(i == 0);
        SSPanel[i]->installEventFilter(this);
        SSPanel[i]->setMouseTracking(true);
    }
    QFont buttonFont("MS Sans Serif");
    for (const StartButton& b : StartMenuButtons()) {
        auto* p = new QPushButton(vb::toQString(b.caption), SSPanel[static_cast<std::size_t>(b.page) - 1]);
        p->setObjectName(QString("SSCommand1_%1").arg(b.index));
        p->setFont(buttonFont);
        p->installEventFilter(this);
        const int i = b.index;
        connect(p, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        SSCommand1[static_cast<std::size_t>(b.index)] = p;
    }
    QFont linkFont("MS Sans Serif");
    linkFont.setPointSize(12);
    auto link = [&](QLabel*& l, const char* name, const char* text, int left) {
        l = new QLabel(text, SSPanel[0]);
        l->setObjectName(name);
        l->setFont(linkFont);
        l->setStyleSheet("color: white; background: transparent;");
        l->move(px(left), px(60));
        l->adjustSize();
        l->installEventFilter(this);
        l->setMouseTracking(true);
    };
    link(LINKS, "LINKS", "Web Links:", 120);
    link(lblOGHomepageLink, "lblOGHomepageLink", "Fenlorix+ Downloads", 1800);
    link(lblBrentaxLink, "lblBrentaxLink", "Brentax Homepage", 5160);
    lblBrentaxLink->setToolTip(kManufacturerAddress);
    lblOGHomepageLink->setToolTip(kMakerAddress);
    setLinkUnderline(nullptr);
    for (QLabel* l : {lblOGHomepageLink, lblBrentaxLink}) {
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Banner: its proportions kept across the screen width.
    const QPixmap banner(vb::toQString(files::resolve(look.banner, files::dataDir())));
    if (!banner.isNull()) {
        Image1->setPixmap(banner);
        const double bannerWidth = ui::screenWidthTwips() - 30;
        const double w = std::round(static_cast<double>(ui::TwipsPerPixel) * banner.width());
        const double h = std::round(static_cast<double>(ui::TwipsPerPixel) * banner.height());
        const double bannerHeight = w > 0 ? bannerWidth / w * h : 0;
        Image1->resize(px(bannerWidth), px(bannerHeight));
    } else {
        Image1->resize(0, 0);
    }
    Image1->setVisible(true);
    Timer1->start();
}

frmSLMenu::~frmSLMenu() = default;

QWidget* frmSLMenu::frame()
{
    return parentWidget() ? parentWidget() : this;
}

frmSLMenu* frmSLMenu::Show()
{
    if (!instance()) {
        auto* w = new frmSLMenu();
        if (mainWindowLink::addChild(w)) {
            w->frame()->setWindowFlags(Qt::FramelessWindowHint);
        }
        w->LayoutMenu();
        ui::pumpEvents();
    }
    frmSLMenu* w = instance();
    w->frame()->showMaximized();
    w->show();
    w->Form_Activate();
    ui::pumpEvents();
    return w;
}

void frmSLMenu::Form_Activate()
{
    gbl::ActiveFormName = "frmSLMenu";
    Tracer1.activated("frmSLMenu", NotFirstTime);
}

void frmSLMenu::Unload()
{
    frmSLMenu* w = instance();
    if (!w) return;
    w->Tracer1.closing(reinterpret_cast<std::uintptr_t>(w));
    w->NotFirstTime = false;
    w->unload();
    w->Timer1->stop();
    w->frame()->hide();
    w->frame()->deleteLater();
}

void frmSLMenu::closeEvent(QCloseEvent* e)
{
    if (instance() == this) Timer1->stop();
    NotFirstTime = false;
    Window::closeEvent(e);
}

void frmSLMenu::LayoutMenu()
{
    using namespace menuTables;
    Image1->move(0, 0);
    Image1->resize(width(), Image1->height());
    for (QFrame* p : SSPanel) p->setGeometry(0, Image1->y() + Image1->height(), width(), height() - Image1->height());
    const double sw = ui::screenWidthTwips(), sh = ui::screenHeightTwips();
    const double sx = StartScaleX(sw), sy = StartScaleY(sh);
    const ButtonLayout l = StartButtonLayout(sw, sh);
    for (const StartButton& b : StartMenuButtons()) {
        QPushButton* p = SSCommand1[static_cast<std::size_t>(b.index)];
        p->resize(px(l.width), px(l.height));
        QFont f = p->font();
        f.setPointSizeF(std::max(1.0, l.fontSize));
        p->setFont(f);
        p->setVisible(true);
        p->move(px(b.x * sx), px(b.y * sy));
    }
}

void frmSLMenu::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LayoutMenu();
}

void frmSLMenu::turnTo(menuTables::Page page, bool letEventsRun)
{
    SSPanel[static_cast<std::size_t>(currentPage) - 1]->hide();
    SSPanel[static_cast<std::size_t>(page) - 1]->show();
    currentPage = page;
    if (letEventsRun) ui::pumpEvents();
}

void frmSLMenu::hideMenu(bool letEventsRun)
{
    frame()->hide();
    if (letEventsRun) ui::pumpEvents();
}

void frmSLMenu::setHourglass(bool on)
{
    mainWindowLink::setHourglass(on);
}

void frmSLMenu::showTransferManager()
{
    frmTransferMngr::Show();
}

void frmSLMenu::showProposalDefaults()
{
    frmProposalOptions::bInDefaultMode = true;
    frmProposalOptions dlg(static_cast<QWidget*>(mainWindowLink::window()));
    dlg.exec();
}

void frmSLMenu::SSCommand1_Click(int index)
{
    using namespace menuTables;
    const StartButton* b = nullptr;
    for (const auto& s : StartMenuButtons())
        if (s.index == index) b = &s;
    if (!b) return;
    CommandBusy = true;
    mainWindowLink::setHourglass(true);
    if (b->hide != HideMode::None) hideMenu(b->hide == HideMode::Hide);
    switch (b->command) {
    case StartCommand::ProjectList:
        frmOrderList::Show();
        break;
    case StartCommand::Keyword:
        modDbsUtils::RunMenuResponse(b->menuCode, nullptr, b->target);
        break;
    case StartCommand::Screen:
        modGblProcs::GoAnotherScreen(this, nullptr, b->target, "", "NAME", "", "", "", b->master, "", false, "");
        break;
    case StartCommand::TransferManager:
        showTransferManager();
        mainWindowLink::setHourglass(false);
        break;
    case StartCommand::ProposalDefaults:
        showProposalDefaults();
        break;
    case StartCommand::ToPage:
        turnTo(b->toPage, b->toPage != Page::Optimization);
        if (index == 10) SSCommand1[12]->setFocus();
        break;
    case StartCommand::Exit:
        if (auto* main = static_cast<QWidget*>(mainWindowLink::window())) main->close();
        return;
    }
    CommandBusy = false;
    mainWindowLink::setHourglass(false);
}

void frmSLMenu::Timer1_Timer()
{
    if (CommandBusy) return;
    if (gbl::OrderListOpen) {
        frame()->hide();
    } else if (ui::loadedWindowCount() == 2) {
        frame()->showMaximized();
        show();
    }
}

void frmSLMenu::SwitchToClassicMenu()
{
    Unload();
    gbl::MenuTop = 200;
    gbl::MenuLeft = 200;
    gbl::MenuSelectFirst = true;
    frmMenu* m = frmMenu::Show(mainWindowLink::window(), "200-1-0");
    (void)m;
    settings::SaveSetting("frmSLMenu", menuTables::MenuStyleKey(files::dataDir()), "1");
}

void frmSLMenu::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_M && e->modifiers() == Qt::ControlModifier) {
        SwitchToClassicMenu();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmSLMenu::setLinkUnderline(QLabel* underlined)
{
    for (QLabel* l : {lblOGHomepageLink, lblBrentaxLink}) {
        if (!l) continue;
        QFont f = l->font();
        f.setUnderline(l == underlined);
        l->setFont(f);
    }
}

bool frmSLMenu::eventFilter(QObject* watched, QEvent* e)
{
    // Key preview: the window sees every key before the focused button.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_M && k->modifiers() == Qt::ControlModifier) {
            SwitchToClassicMenu();
            return true;
        }
    }
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        if (watched == lblOGHomepageLink || watched == lblBrentaxLink)
            setLinkUnderline(static_cast<QLabel*>(watched));
        else if (watched == SSPanel[0] || qobject_cast<QPushButton*>(watched))
            setLinkUnderline(nullptr);
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == lblBrentaxLink)
            QDesktopServices::openUrl(QUrl(menuTables::kManufacturerAddress));
        else if (watched == lblOGHomepageLink)
            QDesktopServices::openUrl(QUrl(menuTables::kDownloadsAddress));
    }
    return QWidget::eventFilter(watched, e);
}
