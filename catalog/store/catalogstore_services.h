// Services of subsystems above the record store that it calls: the server
// check, the screen engine's sorted reads and grid-screen list, and the part
// data's vendor recall.  Their owners fill them in their folder's
// registration; tests replace them through seam::Guard.  A service left unset
// behaves as documented beside it.  The store reads the master and catalog
// databases (gbl::FnlxDB, gbl::DataDB) and shows progress (ui::progress())
// directly: those live below it.
#pragma once

#include "platform/dao/dao.h"

#include <functional>
#include <memory>
#include <string>

namespace catalogstore {

using DatabasePtr = std::shared_ptr<dao::Database>;

struct Services {
    // The server check run before a record is written: true asks the store
    // not to write it.  Unset: false (nothing is refused).
    std::function<bool(const std::string& table, const std::string& record, const std::string& path)> checkForNetUpdate;

    // The screen engine's ordered read of a balance matrix table (key,
    // delimiter code, table, database).  Unset: the head alone.
    std::function<std::string(const std::string& key, int delimiter, const std::string& table,
                              const DatabasePtr& database)>
        sortedTableToString;

    // The screen engine's list of grid screens with sub-screens: chr(255) and
    // each name followed by chr(255).  Unset: no screen is such a grid screen.
    std::function<std::string()> gridScreensWithSubScreens;

    // The part-data vendor recall by address or part number; cleans the part
    // number in place.  Unset: an empty vendor (no part is checked).
    std::function<std::string(std::int32_t o4, std::string& part)> recallPartVendor;
};

// The registered services (one set for the whole program).
Services& services();

// Empties every cache of the store (open tables, other catalogs, keyword
// strings, counter handles, master tables held open, the grid-screen list)
// as at program start.  Used by start-up and by tests between cases.
void resetStoreState();

}   // namespace catalogstore
