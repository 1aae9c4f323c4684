#include "screens/screens_register.h"

#include "catalog/store/catalogstore_services.h"
#include "screens/modGblProcs_gridreads.h"

namespace screens {

void registerServices()
{
    catalogstore::Services& store = catalogstore::services();
    store.sortedTableToString = modGblProcs::SortedTableToString;
    store.gridScreensWithSubScreens = modGblProcs::GetGrdScrnsWithSubScreens;
}

}   // namespace screens
