#include "common/frmPrblm.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextEdit>

namespace {
int tw(int twips)
{
    return ui::twipsToPixels(twips);
}
}   // namespace

namespace modGblProcs {
void MakeFormTopmost(QWidget* window)
{
    if (!window) return;
    QWidget* frame = window->parentWidget() && qobject_cast<QMdiSubWindow*>(window->parentWidget())
                         ? window->parentWidget()
                         : window;
    if (frame->isWindow()) frame->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    frame->show();
    frame->raise();
    frame->activateWindow();
}
}   // namespace modGblProcs

frmPrblm::frmPrblm() : Window("frmPrblm")
{
    setWindowTitle(QString());
    setFixedSize(tw(6030), tw(3195));
    txtProbDesc = new QTextEdit(this);
    txtProbDesc->setObjectName("txtProbDesc");
    txtProbDesc->setGeometry(tw(360), tw(240), tw(5295), tw(2295));
    txtProbDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtProbDesc->setAcceptRichText(false);
    QFont f("MS Sans Serif");
    f.setPointSizeF(9.75);
    f.setBold(true);
    txtProbDesc->setFont(f);
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    OKButton->setGeometry(tw(2400), tw(2640), tw(1215), tw(375));
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
}

frmPrblm::~frmPrblm()
{
    // Closed without Unload: the text lives only as long as the window.
    if (instance() == this) modGblProcs::SetErrorReportText({});
}

void frmPrblm::closeEvent(QCloseEvent* e)
{
    if (instance() == this) modGblProcs::SetErrorReportText({});
    Window::closeEvent(e);
}

void frmPrblm::ShowReport()
{
    bool fresh = false;
    if (!instance()) {
        // A window loaded now starts with the entries reported since the last one closed.
        Load();
        fresh = true;
    }
    frmPrblm* w = instance();
    w->txtProbDesc->setPlainText(vb::toQString(modGblProcs::ErrorReportText()));
    if (fresh) {
        if (mainWindowLink::addChild(w)) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
                sub->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
                sub->move(tw(2760), tw(3750));
            }
        } else {
            w->move(tw(2760), tw(3750));
        }
    }
    if (w->parentWidget()) w->parentWidget()->show();
    w->show();
    modGblProcs::MakeFormTopmost(w);
    w->Form_Activate();
}

void frmPrblm::Form_Activate()
{
    setProperty("Tag", "frmPrblm");
    gbl::ActiveFormName = "frmPrblm";
    Tracer1.activated("frmPrblm", NotFirstTime);
}

void frmPrblm::Unload()
{
    frmPrblm* w = instance();
    if (!w) return;
    w->Tracer1.closing(reinterpret_cast<std::uintptr_t>(w));
    w->unload();
    modGblProcs::SetErrorReportText({});
    QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
    frame->hide();
    frame->deleteLater();
}

void frmPrblm::OKButton_Click()
{
    Unload();
}
