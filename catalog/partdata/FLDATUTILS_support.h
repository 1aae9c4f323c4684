// Catalog access shared by the part-data methods: tables opened through the
// open-table cache, single fields and whole records through the record store.
#pragma once

#include "catalog/partdata/FLDATUTILS_text.h"
#include "catalog/store/modGblProcs_store.h"

#include <cstdint>
#include <memory>
#include <string>

namespace FLDATUTILS::support {

inline const char* NotFound = "NO RECORDS FOUND";
inline const char* CatalogParts = "CATALOG PARTS";

// Opens a catalog table with an empty catalog argument.
void open(const std::string& table);
// One column of an item by name ("NO RECORDS FOUND" when absent).
std::string field(const std::string& name, const std::string& table, const std::string& column);
// One column of an item by item address.
std::string fieldByO4(std::int32_t o4, const std::string& table, const std::string& column);
// The price-style lookup of a column for an item name and finish.
std::string fieldForFinish(const std::string& name, const std::string& table, const std::string& column,
                           const std::string& finish);
// The record string of an item by name, sub-screens expanded; empty when the
// item is absent or the table is not open.
std::string recordByName(const std::string& name, const std::string& table, int delimiter = 250);
// As recordByName, but the caller's record is left as it was when the table
// is not open.
void recordByNameInto(const std::string& name, const std::string& table, int delimiter, std::string& record);
// Record fields (chr(250) unless given), counted with the counted-field reader.
std::string recField(const std::string& record, long n, int delimiter = 250);

// Part kinds.
bool isExtrusionKind(const std::string& function);   // EXTRUSION, STOP, ADAPTER, FLASHING
bool isHardwareKind(const std::string& function);    // HARDWARE, DOOR, FRAME, ENTRANCE, SEALANT, MISC.

// Length text in inches (0 for the not-found text).
double length(const std::string& text);
// Whole number, halves to even.
std::int32_t whole(double v);
std::int16_t whole16(double v);

// The master database: the one the record store was given, else the main
// window's FnlxDB.
std::shared_ptr<dao::Database> masterDatabase();
// The editor's finish code of a colour id ("#00 UNDEFINED" when unknown).
std::string colorForPricing(std::int16_t colorId);
// Values of one column of a master-database table, each followed by "\"
// (an empty column: the column named like the table).
std::string columnList(const std::string& table, const std::string& column, const std::string& orderBy);

}   // namespace FLDATUTILS::support
