#include "catalog/catalog_register.h"

#include "catalog/generator/PRINTFILE_ui.h"
#include "catalog/generator/frmVornikMerge_ui.h"
#include "catalog/partdata/FLDATUTILS.h"
#include "common/modDbsUtils_services.h"
#include "platform/ui/ui.h"

namespace catalog {

void registerServices()
{
    // The developer windows, one of each, on the data folder.
    ui::addWindow("frmVornikMerge", [](const std::string&) { ::frmVornikMerge::Show(); });
    ui::addWindow("PRINTFILE", [](const std::string&) { ::PRINTFILE::Show(); });
    modDbsUtils::services().calculator = [] {
        double value = 0.0;
        FLDATUTILS::CALL_CALCULATOR(value);
        return value;
    };
}

}   // namespace catalog
