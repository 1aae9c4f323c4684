#include "catalog/transfer/frmTransferMngr.h"

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>

#include <QLabel>
#include <QVBoxLayout>

namespace {
frmTransferMngr* g_instance = nullptr;
}

frmTransferMngr::frmTransferMngr()
{
    setObjectName("frmTransferMngr");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Transfer Manager");
    auto* layout = new QVBoxLayout(this);
    auto* tree = new QLabel(this);
    tree->setObjectName("tvwCatalog");
    layout->addWidget(tree);
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(6000));
    g_instance = this;
    ui::registerWindow("frmTransferMngr", this);
}

frmTransferMngr::~frmTransferMngr()
{
    if (g_instance == this) {
        ui::unregisterWindow("frmTransferMngr", this);
        g_instance = nullptr;
    }
}

void frmTransferMngr::closeEvent(QCloseEvent* e)
{
    if (g_instance == this) {
        ui::unregisterWindow("frmTransferMngr", this);
        g_instance = nullptr;
    }
    e->accept();
}

frmTransferMngr* frmTransferMngr::instance() { return g_instance; }

frmTransferMngr* frmTransferMngr::Show()
{
    if (!g_instance) {
        auto* w = new frmTransferMngr();
        if (!mainWindowLink::addChild(w)) w->show();
    }
    if (g_instance->parentWidget()) g_instance->parentWidget()->show();
    g_instance->show();
    return g_instance;
}
