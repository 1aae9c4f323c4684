// Copying and deleting whole catalog items.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/modGblProcs.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore::detail;

namespace {
const std::string kScreenName = "SCREEN NAME=";

bool isCounted(const std::string& t)
{
    return t == "FL_DOOR GROUP2" || t == "FL_DOOR FRAME" || t == "FL_METAL GROUP";
}
}   // namespace

void DeleteItem(const std::string& table_name, std::string& item_name, const DatabasePtr& database, bool keep_keywords)
{
    DatabasePtr db;
    try {
        db = database;
        if (!db) {
            DatabasePtr data = catalogDb();
            db = data->hasTable(table_name) ? data : masterDb();
        }
        const std::string t = db->checkedTableName(table_name);
        const dao::TableDef def = db->tableDef(t);
        const int ncols = static_cast<int>(def.fields.size());
        int name1 = -1;
        int o4col = -1;
        for (int j = 0; j < ncols; ++j) {
            if (name1 < 0 && def.fields[j].name == "NAME1") name1 = j;
            if (o4col < 0 && def.fields[j].name == "O4") o4col = j;
        }
        if (o4col < 0) o4col = 1;

        // The item's rows: its own name, and its name followed by "\" and more.
        std::vector<std::vector<dao::Value>> rows;
        {
            auto rs = itemRows(db, t, def.fields.at(0).name, item_name);
            for (; !rs->eof(); rs->moveNext()) {
                if (!isItemRowName(NullToString(rs->field(0)), item_name)) continue;
                std::vector<dao::Value> r(ncols);
                for (int j = 0; j < ncols; ++j) r[j] = rs->field(j);
                rows.push_back(std::move(r));
            }
        }
        if (rows.empty()) return;

        const std::int32_t address = NullToLong(rows.front()[1]);
        // Every row's sub-screens and keyword slot, so that no sub-item is left behind.
        for (const auto& r : rows) {
            for (int j = 0; j < ncols; ++j) {
                const std::string& col = def.fields[j].name;
                if (j == 1) continue;
                if (col.find(kScreenName) != std::string::npos) {
                    std::string sub = NullToString(r[j]);
                    if (sub.empty() || sub == "HIDDEN") sub = col.size() > 12 ? col.substr(12) : std::string();
                    if (sub.empty() || !db->hasTable(sub)) continue;   // a procedure call or a missing table
                    if (name1 >= 0) {
                        if (!item_name.empty() && item_name.back() == '\\') item_name.pop_back();
                        std::string nested = item_name + "\\" + NullToString(r[name1]) + "\\";
                        DeleteItem(sub, nested, db, keep_keywords);
                    } else {
                        std::string nested = item_name;
                        DeleteItem(sub, nested, db, keep_keywords);
                    }
                } else if (col == "KEY WORDS" && !keep_keywords) {
                    RemoveKeywordData(table_name, NullToLong(r[o4col]));
                }
            }
        }

        {
            auto rs = itemRows(db, t, def.fields.at(0).name, item_name);
            for (; !rs->eof(); rs->moveNext()) {
                if (!isItemRowName(NullToString(rs->field(0)), item_name)) continue;
                try {
                    rs->remove();
                } catch (const dao::Error& e) {
                    if (e.number() != dao::ErrRecordDeleted) throw;
                }
            }
        }

        // Rows that the screen map's sub-screen tables hold for the item's address.
        DatabasePtr master = masterDb();
        auto map = master->openRecordset("SELECT " + dao::quoteIdentifier("SubScreen") + " FROM " +
                                             dao::quoteIdentifier(master->checkedTableName("ScreenMap")) + " WHERE " +
                                             dao::quoteIdentifier("MasterScreen") + " = ?",
                                         dao::RecordsetType::Snapshot, {dao::Value(table_name)});
        std::vector<std::string> subs;
        for (; !map->eof(); map->moveNext()) subs.push_back(NullToString(map->field(0)));
        for (const auto& sub : subs) {
            if (!db->hasTable(sub)) {
                ui::MsgBox("The Table:  " + sub + " does not exist in " + db->name() +
                               " but is found in screenmap for:  " + table_name,
                           ui::vbOKOnly);
                return;
            }
            const std::string st = db->checkedTableName(sub);
            db->execute("DELETE FROM " + dao::quoteIdentifier(st) + " WHERE " +
                            dao::quoteIdentifier(db->checkedFieldName(st, "O4")) + " = ?",
                        {dao::Value(static_cast<long long>(address))});
        }
    } catch (const std::exception& e) {
        ReportError(e, "Delete Item");
    }
    if (db && isCounted(table_name)) DeleteRecChngCntr(table_name, vb::UCase(item_name), db);
}

std::string CopyItem(const std::string& table_name, const std::string& item_name, const std::string& new_item_name,
                     std::int32_t& new_o4, const DatabasePtr& database)
{
    try {
        DatabasePtr db = database;
        if (!db) {
            DatabasePtr data = catalogDb();
            db = data->hasTable(table_name) ? data : masterDb();
        }
        const std::string key = DatabaseKeyOf(db);
        // The catalog argument names the item's own database: its key, which
        // resolves to the handle even when its file name is not the usual one.
        std::string catalog = database ? key : std::string();
        OpenCatalog(table_name, catalog);
        const OpenTableEntry e = LookupOpenTable(table_name, key);
        if (!e.found) throw dao::Error(dao::ErrTableNotFound, "The table " + table_name + " could not be opened");

        std::string source = item_name;
        std::string table = table_name;
        std::string record;
        int delimiter = 250;
        std::int32_t counter = 0;
        if (recallFromEntry(source, table, record, true, false, delimiter, counter, true, e.slot, key)) {
            std::string target = new_item_name;
            std::string table2 = table_name;
            std::string existing;
            delimiter = 250;
            if (recallFromEntry(target, table2, existing, true, false, delimiter, counter, true, e.slot, key))
                return "NEW ITEM ALREADY EXISTS";
            // Stored as one item, so that every row of a several-row item is copied.
            StoreRecordString(record, true, new_item_name, true, catalog, false, true, new_o4);
        }
        CloseCatalog(table_name);
    } catch (const std::exception& e) {
        ReportError(e, "Copy Item");
    }
    return {};
}

}   // namespace modGblProcs
