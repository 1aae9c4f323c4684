#include "common/frmHelpMsg.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {
int px(int twips)
{
    return ui::twipsToPixels(twips);
}
constexpr int kWidth = 7680;
}   // namespace

frmHelpMsg::frmHelpMsg(QWidget* parent) : Form("frmHelpMsg", parent, ui::Loading::Later)
{
    setWindowTitle("Help Title");
    setWindowFlags(Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    setFixedSize(px(kWidth), px(1800));

    SSPanHelp = new QFrame(this);
    SSPanHelp->setObjectName("SSPanHelp");
    SSPanHelp->setFrameShape(QFrame::Panel);
    SSPanHelp->setFrameShadow(QFrame::Raised);
    SSPanHelp->setGeometry(0, 0, px(7695), px(1815));

    lblHelpMsg = new QLabel(SSPanHelp);
    lblHelpMsg->setObjectName("lblHelpMsg");
    lblHelpMsg->setStyleSheet("color: white; background: transparent;");
    lblHelpMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHelpMsg->setGeometry(px(120), px(120), px(7455), px(1215));

    lblContinue = new QLabel("Press Any Key To Continue", SSPanHelp);
    lblContinue->setObjectName("lblContinue");
    lblContinue->setStyleSheet("color: white; background: transparent;");
    lblContinue->setGeometry(px(2640), px(1440), px(2655), px(255));
}

void frmHelpMsg::setCaption(const std::string& caption)
{
    if (!m_loaded) Form_Load();
    setWindowTitle(vb::toQString(caption));
}

void frmHelpMsg::Form_Load()
{
    m_loaded = true;
    load();
    const int t = ui::TwipsPerPixel;                   // vertical twips per pixel
    const int h = QFontMetrics(font()).height() * t;   // height of "A" in the window's font
    const int lines = 1 + static_cast<int>(std::count(HelpMsg.begin(), HelpMsg.end(), '\r'));

    // Lines are separated by chr(13) alone; the label shows them as lines.
    QString shown = vb::toQString(HelpMsg);
    shown.replace("\r\n", "\n").replace('\r', '\n');
    lblHelpMsg->setText(shown);
    const int labelHeight = (5 * t + h) * lines;
    lblHelpMsg->setGeometry(px(120), px(120), px(7455), px(labelHeight));

    const int panelHeight = labelHeight + (lines == 1 ? 25 : 10) * t;
    SSPanHelp->setGeometry(0, 0, px(7695), px(panelHeight));
    lblContinue->move(px(2640), px(panelHeight - 255 - 5 * ui::TwipsPerPixel));

    const int windowHeight = panelHeight + 25 * t;
    setFixedSize(px(kWidth), px(windowHeight));
    move(px(ui::screenWidthTwips() / 2 - kWidth / 2), px(ui::screenHeightTwips() - windowHeight - 50 * t));
}

bool frmHelpMsg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmHelpMsg::Form_Activate()
{
    Tracer1.activated("frmHelpMsg", NotFirstTime);
}

void frmHelpMsg::keyPressEvent(QKeyEvent*)
{
    Form_KeyDown();
}

void frmHelpMsg::Form_KeyDown()
{
    // Any key, Shift alone and the arrows included, hides the window; the caller closes it.
    hide();
}

void frmHelpMsg::Unload()
{
    if (m_unloaded) return;
    Form_Unload();
    hide();
    deleteLater();
}

void frmHelpMsg::Form_Unload()
{
    m_unloaded = true;
    Tracer1.closing(static_cast<std::uintptr_t>(winId()));
    unload();
}

void frmHelpMsg::closeEvent(QCloseEvent* e)
{
    e->ignore();
    Unload();
}
