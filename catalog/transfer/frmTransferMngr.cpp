#include "catalog/transfer/frmTransferMngr.h"

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>

#include <QLabel>
#include <QVBoxLayout>

frmTransferMngr::frmTransferMngr() : Window("frmTransferMngr")
{
    setWindowTitle("Transfer Manager");
    auto* layout = new QVBoxLayout(this);
    auto* tree = new QLabel(this);
    tree->setObjectName("tvwCatalog");
    layout->addWidget(tree);
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(6000));
}

frmTransferMngr::~frmTransferMngr() = default;
