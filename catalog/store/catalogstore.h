// Helpers shared by the files of the catalog record store; not for callers.
#pragma once

#include "catalog/store/catalogstore_services.h"
#include "platform/dao/dao.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogstore::detail {

// The highest item address the keyword index holds a slot for (80 characters
// per address from 0 up, so about 80 MB of text).  A higher address would make
// the in-memory keyword string grow without a useful bound; it is refused
// with an overflow error, which the keyword procedures report.
constexpr std::int32_t MaxKeywordAddress = 999999;
void checkKeywordAddress(std::int64_t item_o4);

// The main window's databases; vb::Error 91 when the shell has not set them.
DatabasePtr masterDb();
DatabasePtr catalogDb();

inline const std::string kFieldEnd(1, '\xFA');   // chr(250)
inline const std::string kRowEnd(1, '\xFF');     // chr(255)
inline std::string chr(int code)
{
    return std::string(1, static_cast<char>(code));
}

// Field n (from 1) of a text whose fields each end with delim, blanks removed
// at both ends.  found is false when the text holds fewer than n delimiters
// (a final piece without a delimiter after it is no field).
std::string trimmedField(std::string_view text, long n, std::string_view delim, bool& found);
// The text after the (n-1)-th occurrence of delim through the first
// len(delim)-1 characters of the n-th; the whole text when n is 0 or the
// n-th occurrence is missing (found false).
std::string fieldOrAll(std::string_view list, long n, std::string_view delim, bool& found);
// Every piece fieldOrAll finds (n = 1, 2, ... while found), in one pass.
std::vector<std::string> allPieces(std::string_view list, std::string_view delim);
// Simple wildcard match: "*" any run, "#" one digit, anything else itself.
bool likeMatch(std::string_view text, std::string_view pattern);
// Two-character base-250 code of n (0 .. 62,499); vb::Error 6 outside.
std::string code2(std::int64_t n);

// A field of the current row as record-string text: empty for Null, yes/no
// columns "True"/"False", dates in short-date form, numbers as VB writes them.
std::string fieldText(const dao::Recordset& rs, int index, dao::FieldType type);
std::string valueText(const dao::Value& v, dao::FieldType type);

// A text as the value of a column of that type, as the engine would take it;
// false when it does not convert (the column is then left as it was).
bool convertForColumn(const std::string& text, dao::FieldType type, dao::Value& out);

// A column definition for tables the store creates.
inline dao::FieldDef columnDef(const std::string& name, dao::FieldType type, int size = 0)
{
    dao::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Whether the catalog argument names the master database, the catalog
// database, or neither (upper-cased name compared).
bool isMasterName(const std::string& upper_name);
bool isCatalogName(const std::string& upper_name);
// The catalog name of a path: the part after its last "\" or "/", upper-cased,
// cut before its last "." (first "." when cut_at_first).
std::string catalogNameOfPath(const std::string& path, bool cut_at_first);
bool hasSeparator(const std::string& s);

// The reader, for a table entry chosen by the caller.
bool recallFromEntry(std::string& item_key, std::string& table_name, std::string& record, bool expand_sub_screens,
                     bool by_o4, int& delimiter, std::int32_t& change_counter, bool bare_if_missing, int slot,
                     const std::string& database_key);

// The address for a new item, read from the given database; 0 after a
// reported failure.
std::int32_t nextO4In(const std::string& table_name, const DatabasePtr& database);

// Rows of table whose first column equals name or begins with name and "\"
// (compared without case), as a dynaset; the table name is checked.
std::unique_ptr<dao::Recordset> itemRows(const DatabasePtr& database, const std::string& table,
                                         const std::string& name_column, const std::string& item_name);
bool isItemRowName(std::string_view row_name, std::string_view item_name);

// The database a cache slot's table was opened from (nullptr when free).
DatabasePtr slotDatabase(int slot);
// The table definition of a slot's table, read once while the slot is open.
const dao::TableDef& slotTableDef(int slot);
// The master or catalog database when the shell has set it, else nullptr.
DatabasePtr masterDbOrNull();
DatabasePtr catalogDbOrNull();

// Reads of one call in one read transaction (one lock and one look at the
// file instead of one per statement); nothing when the caller holds one.
class ReadTransaction {
public:
    explicit ReadTransaction(const DatabasePtr& db)
    {
        if (db && db->isOpen() && !db->inTransaction()) {
            db->beginTrans();
            m_db = db;
        }
    }
    ~ReadTransaction()
    {
        if (!m_db) return;
        try {
            if (m_db->isOpen() && m_db->inTransaction()) m_db->commitTrans();
        } catch (...) {
        }
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    DatabasePtr m_db;
};

// A batch of keyword upkeep (one store call): the pieces of the keyword
// indexes it changes are written once, when the outermost batch ends.
void beginKeywordBatch();
void endKeywordBatch();

// Drops the in-memory keyword string of one item table.
void dropKeywordString(const std::string& item_table);

// Per-file state resets, called by resetStoreState.
void resetCache();
void resetReader();
void resetCounters();
void resetKeywordCache();

}   // namespace catalogstore::detail
