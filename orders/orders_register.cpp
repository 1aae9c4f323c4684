#include "orders/orders_register.h"

#include "orders/frmSubmittal.h"
#include "platform/ui/ui.h"

namespace orders {

void registerServices()
{
    // The submittal window takes the full path of a packed submittal cabinet
    // and hands it to the submittal program.
    ui::addWindow("frmSubmittal", [](const std::string& cabinetPath) {
        frmSubmittal::ProjectFilePath = cabinetPath;
        frmSubmittal::Show()->GoSubmittal();
    });
}

}   // namespace orders
