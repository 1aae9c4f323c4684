#include "catalog/catalog_register.h"

#include "catalog/generator/PRINTFILE_ui.h"
#include "catalog/generator/frmVornikMerge_ui.h"
#include "catalog/partdata/FLDATUTILS.h"
#include "common/modDbsUtils_services.h"
#include "platform/files/files.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QPointer>
#include <QWidget>

namespace catalog {

namespace {

// One instance of a developer window, shown as a child window of the main
// window (or on its own without one), raised when it is already open.
template <class Window>
void openSingle(QPointer<QWidget>& slot)
{
    if (!slot) {
        slot = new Window(files::dataDir());
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (!mainWindowLink::addChild(slot.data())) slot->show();
    } else {
        slot->show();
    }
    slot->raise();
    slot->activateWindow();
}

}   // namespace

void registerServices()
{
    static QPointer<QWidget> merge, printFile;
    ui::addWindow("frmVornikMerge", [](const std::string&) { openSingle<frmVornikMerge>(merge); });
    ui::addWindow("PRINTFILE", [](const std::string&) { openSingle<PRINTFILE>(printFile); });
    modDbsUtils::services().calculator = [] {
        double value = 0.0;
        FLDATUTILS::CALL_CALCULATOR(value);
        return value;
    };
}

}   // namespace catalog
