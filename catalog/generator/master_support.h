// Tables the master database carries beside the screen definitions whose
// layout is not that of a catalog screen (no item name and address in front):
// the default project folder, the price-book and chart look-ups, the default
// proposal, the report list and the keyword dictionaries and indexes.  Their
// rows come from ordinary merge data files, loaded by the table's own columns.
#pragma once

#include "platform/dao/dao.h"

#include <functional>
#include <string>
#include <vector>

namespace generator {

std::vector<dao::TableDef> masterSupportTableDefs();

// Creates the support tables the master database lacks.
void CreateMasterSupportTables(dao::Database& masterDB);

// Loads the rows of one merge data file into an existing table of db, value j
// of a line into column j of the table.  Failures go to `report` with the
// file name and line; returns false when anything failed.
bool loadRowsByTableColumns(dao::Database& db, const std::string& dataFile, const std::string& tableName,
                            const std::function<void(const std::string& description, long number)>& report);

// Values of a merge data line (each followed by a comma; a value that begins
// with a double quote may hold commas).
std::vector<std::string> splitDataLine(const std::string& line);

}   // namespace generator
