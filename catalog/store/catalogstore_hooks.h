// Seams through which the record store reaches services of other subsystems
// that live above it (the server check, the screen engine's sorted reads, the
// part-data vendor recall, the bid recap's export flag and the progress
// window), and the master and catalog databases.  Their
// owners register the real services at start-up; tests register doubles.  A
// hook left unset behaves as documented beside it.
#pragma once

#include "platform/dao/dao.h"

#include <functional>
#include <memory>
#include <string>

namespace catalogstore {

using DatabasePtr = std::shared_ptr<dao::Database>;

struct Hooks {
    // The master database ("Fnlx.mdb") and the catalog database.  Unset: the
    // main window's gbl::FnlxDB and gbl::DataDB.
    std::function<DatabasePtr()> masterDatabase;
    std::function<DatabasePtr()> catalogDatabase;

    // The server check run before a record is written: true asks the store
    // not to write it.  Unset: false (nothing is refused).
    std::function<bool(const std::string& table, const std::string& record, const std::string& path)>
        checkForNetUpdate;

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

    // The bid recap's flag of the direct-order export validation.  Unset:
    // the program-wide gbl::DirectExportPartsValid.
    std::function<bool()> getDirectExportPartsValid;
    std::function<void(bool)> setDirectExportPartsValid;

    // The shared progress window.  Unset: nothing is shown.
    std::function<void(const std::string& caption, bool cancel_visible)> progressShow;
    std::function<void(int value)> progressValue;
    std::function<void()> progressClose;
};

// The registered hooks (one set for the whole program).
Hooks& hooks();

// Empties every cache of the store (open tables, other catalogs, keyword
// strings, counter handles, master tables held open, the grid-screen list)
// as at program start.  Used by start-up and by tests between cases.
void resetStoreState();

}  // namespace catalogstore
