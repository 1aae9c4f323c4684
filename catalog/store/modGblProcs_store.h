// The catalog record store: catalog tables kept open in one cache, items read
// and written as record strings, single fields and finish prices, change
// counters, copy and delete of whole items, item addresses and look-ups.
//
// These procedures belong to the shell's shared module modGblProcs (callers
// write modGblProcs::OpenCatalog ...); they live here, beside the catalog.
#pragma once

#include "catalog/store/catalogstore_services.h"
#include "platform/dao/dao.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace modGblProcs {

using DatabasePtr = std::shared_ptr<dao::Database>;

// ---- catalog databases and the open-table cache -----------------------------

// Number of slots of the open-table cache.
constexpr int OpenTableSlotCount = 101;

// Ensures that table_name of the catalog argument is open in the cache.  The
// cache is keyed by database and table: the same table of two catalogs has two
// entries.  When an entry is new, catalog comes back as the upper-case catalog
// name (a path reduced to its bare file name); an empty argument stays empty.
void OpenCatalog(const std::string& table_name, std::string& catalog);
// The database of a catalog argument; nullptr when there is none.
DatabasePtr GetDBase(const std::string& catalog, const std::string& table_name);
// Closes every entry of the table and the open tables of its sub-screens.
void CloseCatalog(const std::string& table_name);

struct OpenTableEntry {
    bool found = false;
    int slot = -1;
    std::string databaseKey;
};
// The first entry of the table (table names compared without case).
OpenTableEntry LookupOpenTable(const std::string& table_name);
// The entry of the table for one database key.
OpenTableEntry LookupOpenTable(const std::string& table_name, const std::string& database_key);
// Opens the table in table mode into the first free slot and returns it.
// Throws when no slot is free or the table cannot be opened; a table without
// "O4Index" is reported and stays open with its default order.
int AddOpenTable(const std::string& table_name, const DatabasePtr& database, const std::string& database_key);
// "FNLX", "DATA" or the upper-case bare file name of another catalog.
std::string DatabaseKeyOf(const DatabasePtr& database);
DatabasePtr DatabaseForKey(const std::string& key);
// The recordset of a slot (nullptr when free).
dao::Recordset* OpenTableRecordset(int slot);
// The other catalog databases opened so far, by their numbers.
std::vector<DatabasePtr> OpenCatalogDatabases();
std::vector<std::string> OpenCatalogNames();

// ---- reading -----------------------------------------------------------------

bool RecallRecordString(std::string& item_key, std::string& table_name, std::string& record, bool expand_sub_screens,
                        bool by_o4, int& delimiter, std::int32_t& change_counter, bool bare_if_missing = false);
std::string TableToString(const std::string& key, int delimiter, const std::string& table_name, bool expand_sub_screens,
                          const DatabasePtr& database, const std::string& item_name, int row_no, bool bare_if_missing);

// ---- writing -----------------------------------------------------------------

// Each item (or each record of a list) is written in one transaction: all of
// its rows or none.  A failure is reported and gives False.
bool StoreRecordString(std::string& record, bool is_new, const std::string& new_name, bool as_one_item,
                       std::string& catalog, bool skip_keyword_update, bool clear_master, std::int32_t& item_o4);
bool StringToTable(const std::string& record, int delimiter, const DatabasePtr& database, bool is_new,
                   std::int32_t& item_o4, const std::string& new_name, bool skip_keyword_update, bool clear_master);

// ---- single fields and prices ------------------------------------------------

std::string GetItemField(const std::string& item_key, const std::string& table_name, const std::string& field_name,
                         const std::string& finish = {}, bool by_o4 = false, bool by_item_index = false);

// ---- change counters -----------------------------------------------------------

void IncRecChangeCntr(const std::string& table_name, const std::string& item_name, const DatabasePtr& database);
std::int32_t GetRecChngCntr(const std::string& table_name, std::string& item_name, const DatabasePtr& database);
void DeleteRecChngCntr(const std::string& table_name, const std::string& item_name, const DatabasePtr& database);

// ---- whole items -----------------------------------------------------------------

void DeleteItem(const std::string& table_name, std::string& item_name, const DatabasePtr& database, bool keep_keywords);
// "" or "NEW ITEM ALREADY EXISTS".
std::string CopyItem(const std::string& table_name, const std::string& item_name, const std::string& new_item_name,
                     std::int32_t& new_o4, const DatabasePtr& database);

// ---- item addresses and look-ups ---------------------------------------------------

// The lowest free address from 1 up; 0 after a reported failure.
std::int32_t GetNextO4(const std::string& table_name, const std::string& catalog);
std::string GetO4ByName(const std::string& table_name, const std::string& item_name, const DatabasePtr& database,
                        bool prefix_match);
bool IsItemValid(const std::string& item_name, const std::string& table_name);
bool CheckTableForDuplicateO4s(const std::string& table_name, const std::string& catalog);

// ---- direct-order part validation ------------------------------------------------------

void CheckValidXMLCatPart(std::string& part_number);

}   // namespace modGblProcs
