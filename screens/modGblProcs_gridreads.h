// What the catalog record store asks of the screen engine: the ordered read of
// a grid table and the list of grid screens that carry sub-screens.
#pragma once

#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace modGblProcs {

// The table name and "\", then every row of `table` in `database` whose O4
// equals the address `key`, ordered by the comma-separated columns that the
// table's "GridOrderColumns" row of the master database lists (stored order
// without such a row); each value as null-safe text followed by chr(D), each
// row followed by chr(255).  Errors are reported with "SortedTableToString"
// and the text built so far is returned.
std::string SortedTableToString(const std::string& key, int D, const std::string& table,
                                const std::shared_ptr<dao::Database>& database);

// chr(255), then each screen of type "G" of the master database's SCREENS
// table that has a field of type "ANOTHER SCREEN", once, followed by chr(255).
// Errors are reported with "GetGrdScrnsWithSubScreens"; what was built so far
// is returned.
std::string GetGrdScrnsWithSubScreens();

}   // namespace modGblProcs
