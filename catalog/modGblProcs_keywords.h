// Rebuilding the keyword data of every catalog that has a keyword table.
#pragma once

#include <string>
#include <vector>

namespace modGblProcs {

// For every table of the master database whose upper-case name matches
// "KEY WORDS *", rebuilds the keyword data of the catalog named by the table
// name from its 11th character on.  With quiet True errors pass unreported.
// The rebuild itself comes with the keyword subsystem: until then the catalogs
// are listed in ArrangedCatalogs().
void ArrangeAllKeywords(bool quiet);
const std::vector<std::string>& ArrangedCatalogs();

}  // namespace modGblProcs
