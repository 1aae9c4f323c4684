#include "server/server_register.h"

#include "catalog/store/catalogstore_services.h"
#include "server/modNetDB.h"

namespace server {

void registerServices()
{
    catalogstore::services().checkForNetUpdate = modNetDB::CheckForNetUpdate;
}

}   // namespace server
