// Single fields, finish prices, item addresses and look-ups by name.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/modGblProcs.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore::detail;

std::string GetItemField(const std::string& item_key, const std::string& table_name, const std::string& field_name,
                         const std::string& finish, bool by_o4, bool by_item_index)
{
    std::string answer;
    try {
        if (finish.empty()) {
            OpenTableEntry e = LookupOpenTable(table_name);
            if (!e.found) {
                std::string catalog;
                OpenCatalog(table_name, catalog);
                e = LookupOpenTable(table_name);
                if (!e.found)
                    throw dao::Error(dao::ErrTableNotFound, "The table " + table_name + " could not be opened");
            }
            dao::Recordset* rs = OpenTableRecordset(e.slot);
            const dao::TableDef& def = slotTableDef(e.slot);
            rs->setIndex(by_o4 ? "O4Index" : by_item_index ? "ItemIndex" : "NameIndex");
            if (by_o4)
                rs->seek(dao::SeekOp::EQ, dao::Value(static_cast<long long>(vb::CLng(vb::Val(item_key)))));
            else
                rs->seek(dao::SeekOp::EQ, dao::Value(item_key));
            if (rs->noMatch()) {
                answer = "NO RECORDS FOUND";
            } else {
                const dao::FieldDef* f = def.field(field_name);
                if (!f) throw dao::Error(dao::ErrItemNotFound, "Item not found in this collection.");
                answer = valueText(rs->field(f->name), f->type);
            }
        } else {
            // Price rows differ by finish: a query on the catalog database.
            DatabasePtr db = catalogDb();
            const std::string t = db->checkedTableName(table_name);
            const std::string c = db->checkedFieldName(t, field_name);
            const std::string keyCol = db->checkedFieldName(t, by_o4 ? "O4" : "NAME");
            const std::string sql = "SELECT " + dao::quoteIdentifier(c) + " FROM " + dao::quoteIdentifier(t) +
                                    " WHERE " + dao::quoteIdentifier(db->checkedFieldName(t, "Finish")) + " = ? AND " +
                                    dao::quoteIdentifier(keyCol) + " = ?";
            dao::Value key = by_o4 ? dao::Value(vb::Val(item_key)) : dao::Value(item_key);
            auto rs = db->openRecordset(sql, dao::RecordsetType::Snapshot, {dao::Value(finish), key});
            answer = rs->eof() ? std::string("NO RECORDS FOUND") : NullToString(rs->field(0));
        }
    } catch (const vb::Error& e) {
        answer = "ERROR-" + e.description() + std::to_string(e.number());
    } catch (const std::exception& e) {
        answer = std::string("ERROR-") + e.what() + "0";
    }
    if (vb::UCase(field_name) == "DESCRIPTION" && answer.size() > 50) answer.resize(50);
    return answer;
}

namespace {

// The database of a catalog argument for the address operations.
DatabasePtr addressDatabase(const std::string& table_name, const std::string& catalog)
{
    if (catalog.empty()) {
        DatabasePtr data = catalogDb();
        return data->hasTable(table_name) ? data : masterDb();
    }
    std::string name = hasSeparator(catalog) ? catalogNameOfPath(catalog, false) : vb::UCase(catalog);
    if (isMasterName(name)) return masterDb();
    if (isCatalogName(name)) return catalogDb();
    DatabasePtr db = GetDBase(name, "");
    if (!db) throw vb::Error(91, "Catalog Not Found");
    return db;
}

}   // namespace

std::int32_t GetNextO4(const std::string& table_name, const std::string& catalog)
{
    try {
        return nextO4In(table_name, addressDatabase(table_name, catalog));
    } catch (const std::exception& e) {
        ReportError(e, "GetNextO4");
    }
    return 0;
}

std::string GetO4ByName(const std::string& table_name, const std::string& item_name, const DatabasePtr& database,
                        bool prefix_match)
{
    if (!database) throw vb::Error(91, "No database given");
    const std::string t = database->checkedTableName(table_name);
    const dao::TableDef def = database->tableDef(t);
    auto rs = itemRows(database, t, def.fields.at(0).name, item_name);
    for (; !rs->eof(); rs->moveNext()) {
        const std::string name = NullToString(rs->field(0));
        const bool match = prefix_match ? (isItemRowName(name, item_name) && !vb::equalsNoCase(name, item_name))
                                        : vb::equalsNoCase(name, item_name);
        if (match) return NullToString(rs->field("O4"));
    }
    return {};
}

bool IsItemValid(const std::string& item_name, const std::string& table_name)
{
    try {
        DatabasePtr db = catalogDb();
        if (!db->hasTable(table_name)) db = masterDb();
        const std::string t = db->checkedTableName(table_name);
        const std::string c = db->tableDef(t).fields.at(0).name;
        auto rs = db->openRecordset("SELECT " + dao::quoteIdentifier(c) + " FROM " + dao::quoteIdentifier(t) +
                                        " WHERE " + dao::quoteIdentifier(c) + " = ?",
                                    dao::RecordsetType::Snapshot, {dao::Value(vb::UCase(item_name))});
        return !rs->eof();
    } catch (const std::exception& e) {
        ReportError(e, "IsItemValid");
    }
    return false;
}

bool CheckTableForDuplicateO4s(const std::string& table_name, const std::string& catalog)
{
    bool result = true;
    try {
        DatabasePtr db = addressDatabase(table_name, catalog);
        const std::string t = db->checkedTableName(table_name);
        const std::string c = db->checkedFieldName(t, "O4");
        auto rs = db->openRecordset("SELECT " + dao::quoteIdentifier(c) + " FROM " + dao::quoteIdentifier(t) +
                                        " ORDER BY " + dao::quoteIdentifier(c) + " ASC",
                                    dao::RecordsetType::Snapshot);
        std::int64_t p = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const std::int64_t o4 = NullToLong(rs->field(0));
            if (o4 == p) {
                result = false;
                ui::MsgBox("Duplicate O4 found in:  " + table_name + "  O4 = " + std::to_string(p), ui::vbOKOnly);
            }
            p = o4;
        }
    } catch (const std::exception&) {
        ui::MsgBox("Catalog Not Found", ui::vbOKOnly);
        return false;
    }
    return result;
}

}   // namespace modGblProcs

namespace catalogstore::detail {

std::int32_t nextO4In(const std::string& table_name, const DatabasePtr& database)
{
    try {
        if (!database) throw vb::Error(91, "No database for " + table_name);
        const std::string t = database->checkedTableName(table_name);
        const std::string c = database->checkedFieldName(t, "O4");
        auto rs = database->openRecordset("SELECT " + dao::quoteIdentifier(c) + " FROM " + dao::quoteIdentifier(t) +
                                              " ORDER BY " + dao::quoteIdentifier(c) + " ASC",
                                          dao::RecordsetType::Snapshot);
        // The lowest address from 1 up that no row uses; rows at or below the
        // candidate (address 0, repeats) never make it answer a used address.
        std::int64_t n = 1;
        for (; !rs->eof(); rs->moveNext()) {
            const dao::Value v = rs->field(0);
            if (v.isNull()) continue;
            const std::int64_t o4 = v.toInt64();
            if (o4 == n)
                ++n;
            else if (o4 > n)
                break;
        }
        if (n > 2147483647) throw vb::Error(vb::ErrOverflow, "Overflow");
        return static_cast<std::int32_t>(n);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "GetNextO4");
    }
    return 0;
}

}   // namespace catalogstore::detail
