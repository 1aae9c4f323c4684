// Database upkeep the shell runs at start-up and shutdown: compaction of
// oversized databases, the start-up data repairs and update packages, and the
// closing of the supporting catalog databases.
#pragma once

#include <cstdint>
#include <string>

namespace modGblProcs {

// When the master, catalog or cut-list database of the data folder is larger
// than 30,000,000 bytes, compacts all three in place.  Must run before any of
// them is opened.  Errors are reported with the context " On DatabaseCompaction".
void DatabaseCompaction();
// The same for a given folder, edition and size limit (the start-up passes the
// data folder, EditionCode and 30,000,000).
void DatabaseCompactionIn(const std::string& folder, const std::string& editionCode, std::int64_t limitBytes);

// Start-up data repairs and the pending update package; sets RestartRequired
// when a package was applied.  Always returns to its caller.
void GenericDataAutoUpdate();

// Closes the supporting catalog databases that the record store keeps open.
void CloseSupDBases();

}   // namespace modGblProcs
