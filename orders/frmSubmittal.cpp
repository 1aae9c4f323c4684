#include "orders/frmSubmittal.h"

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>
#include "platform/vb/vb.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

std::string frmSubmittal::ProjectFilePath;

namespace {
frmSubmittal* g_instance = nullptr;
}

frmSubmittal::frmSubmittal()
{
    setObjectName("frmSubmittal");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Submittals");
    auto* layout = new QVBoxLayout(this);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    layout->addWidget(lblStatus);
    g_instance = this;
    ui::registerWindow("frmSubmittal", this);
}

frmSubmittal::~frmSubmittal()
{
    if (g_instance == this) {
        ui::unregisterWindow("frmSubmittal", this);
        g_instance = nullptr;
    }
}

void frmSubmittal::closeEvent(QCloseEvent* e)
{
    if (g_instance == this) {
        ui::unregisterWindow("frmSubmittal", this);
        g_instance = nullptr;
    }
    e->accept();
}

frmSubmittal* frmSubmittal::instance() { return g_instance; }

frmSubmittal* frmSubmittal::Show()
{
    if (!g_instance) {
        auto* w = new frmSubmittal();
        if (!mainWindowLink::addChild(w)) w->show();
    }
    if (g_instance->parentWidget()) g_instance->parentWidget()->show();
    g_instance->show();
    return g_instance;
}

std::vector<std::string>& frmSubmittal::Handed()
{
    static std::vector<std::string> handed;
    return handed;
}

void frmSubmittal::GoSubmittal()
{
    Handed().push_back(ProjectFilePath);
    lblStatus->setText("Submittal package: " + vb::toQString(ProjectFilePath));
    QWidget* frame = parentWidget() ? parentWidget() : this;
    QTimer::singleShot(1500, frame, [frame] { frame->close(); });
}
