// Change counters of door-group, metal-group and door-frame items.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore::detail;

namespace {

// One handle per counted table and database: a counter is always kept in the
// catalog that holds the item.
struct Handle {
    std::string table;
    dao::Database* db = nullptr;
    DatabasePtr keep;
    std::unique_ptr<dao::Recordset> rs;
};
std::vector<Handle> g_handles;

bool isCounted(const std::string& upper_table)
{
    return upper_table == "FL_DOOR GROUP2" || upper_table == "FL_METAL GROUP" || upper_table == "FL_DOOR FRAME";
}

// The open handle, or nullptr when the counter table does not exist and create is false.
dao::Recordset* handleFor(const std::string& table_name, const DatabasePtr& database, bool create)
{
    const std::string counted = vb::UCase(table_name);
    for (auto& h : g_handles)
        if (h.table == counted && h.db == database.get()) return h.rs.get();
    const std::string counterTable = table_name + "-ChngInc";
    if (!database->hasTable(counterTable)) {
        if (!create) return nullptr;
        dao::TableDef def;
        def.name = counterTable;
        def.fields.push_back(columnDef("MasterScreen", dao::FieldType::Text, 50));
        def.fields.push_back(columnDef("ItemName", dao::FieldType::Text, 255));
        def.fields.push_back(columnDef("ModNum", dao::FieldType::Long, 0));
        dao::IndexDef idx;
        idx.name = "PrimaryKey";
        idx.fields = {"MasterScreen", "ItemName"};
        def.indexes.push_back(idx);
        database->createTable(def);
    }
    auto rs = database->openRecordset(counterTable, dao::RecordsetType::Table);
    rs->setIndex("PrimaryKey");
    g_handles.push_back({counted, database.get(), database, std::move(rs)});
    return g_handles.back().rs.get();
}

}   // namespace

void IncRecChangeCntr(const std::string& table_name, const std::string& item_name, const DatabasePtr& database)
{
    if (!isCounted(vb::UCase(table_name))) return;
    try {
        if (!database) throw vb::Error(91, "No database for the change counter");
        dao::Recordset* rs = handleFor(table_name, database, true);
        rs->seek(dao::SeekOp::EQ, dao::Value(table_name), dao::Value(item_name));
        if (rs->noMatch()) {
            rs->addNew();
            rs->setField("MasterScreen", dao::Value(table_name));
            rs->setField("ItemName", dao::Value(item_name));
            rs->setField("ModNum", dao::Value(0));
        } else {
            const std::int32_t n = NullToLong(rs->field("ModNum"));
            rs->edit();
            rs->setField("ModNum", dao::Value(static_cast<long long>(n) + 1));
        }
        rs->update();
    } catch (const std::exception& e) {
        ReportError(e, "IncRecChangeCntr");
    }
}

std::int32_t GetRecChngCntr(const std::string& table_name, std::string& item_name, const DatabasePtr& database)
{
    item_name = vb::UCase(item_name);
    std::int32_t n = 0;
    if (!isCounted(vb::UCase(table_name))) return 0;
    try {
        if (!database) return 0;
        dao::Recordset* rs = handleFor(table_name, database, false);
        if (!rs) return 0;
        rs->seek(dao::SeekOp::EQ, dao::Value(table_name), dao::Value(item_name));
        if (!rs->noMatch()) n = NullToLong(rs->field("ModNum"));
    } catch (const std::exception& e) {
        ReportError(e, "GetRecChngCntr");
    }
    return n;
}

void DeleteRecChngCntr(const std::string& table_name, const std::string& item_name, const DatabasePtr& database)
{
    if (!isCounted(vb::UCase(table_name))) return;
    try {
        if (!database) return;
        dao::Recordset* rs = handleFor(table_name, database, false);
        if (!rs) return;
        rs->seek(dao::SeekOp::EQ, dao::Value(table_name), dao::Value(item_name));
        if (!rs->noMatch()) rs->remove();
    } catch (const std::exception& e) {
        ReportError(e, "GetRecChngCntr");
    }
}

}   // namespace modGblProcs

namespace catalogstore::detail {
void resetCounters()
{
    modGblProcs::g_handles.clear();
}
}   // namespace catalogstore::detail
