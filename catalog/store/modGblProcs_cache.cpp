// Catalog databases and the cache of open catalog tables.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

using namespace catalogstore::detail;

namespace {

struct Slot {
    std::unique_ptr<dao::Recordset> rs;
    DatabasePtr db;
    std::string table;
    std::unique_ptr<dao::TableDef> def;   // read on first use
};

struct TableEntry {
    std::string table;   // as the caller gave it
    int slot = -1;
    std::string key;   // database key
};

struct CatalogEntry {
    std::string name;   // upper-case catalog name
    DatabasePtr db;
};

std::vector<Slot>& slots()
{
    static std::vector<Slot> s(OpenTableSlotCount);
    return s;
}
std::vector<TableEntry> g_tables;       // in opening order
std::vector<CatalogEntry> g_catalogs;   // index = the catalog's number

const CatalogEntry* findCatalog(const std::string& upper_name)
{
    for (const auto& c : g_catalogs)
        if (c.name == upper_name) return &c;
    return nullptr;
}

// The resolved database of a catalog argument, without opening anything yet.
struct Resolved {
    std::string key;    // FNLX, DATA or the catalog name
    std::string name;   // what the caller's argument becomes
    std::string path;   // file of another catalog not yet open
    DatabasePtr db;     // known database (nullptr: open path)
};

Resolved resolve(const std::string& table_name, const std::string& catalog)
{
    Resolved r;
    if (catalog.empty()) {
        DatabasePtr data = catalogDb();
        if (!table_name.empty() && data->hasTable(table_name)) {
            r.key = "DATA";
            r.db = data;
        } else {
            r.key = "FNLX";
            r.db = masterDb();
        }
        return r;
    }
    if (hasSeparator(catalog)) {
        r.name = catalogNameOfPath(catalog, false);
        r.path = catalog;
        // The path of a database already open is that database.
        DatabasePtr master = masterDbOrNull(), data = catalogDbOrNull();
        if (master && master->name() == catalog) {
            r.key = "FNLX";
            r.db = master;
            return r;
        }
        if (data && data->name() == catalog) {
            r.key = "DATA";
            r.db = data;
            return r;
        }
    } else {
        r.name = vb::UCase(catalog);
        // A bare catalog name is a file of the data folder; it never leaves it.
        files::insideFolder(files::dataDir(), catalog + ".MDB");
        r.path = catalog + ".MDB";
    }
    r.key = r.name;
    if (isMasterName(r.name)) {
        r.key = "FNLX";
        r.db = masterDb();
    } else if (isCatalogName(r.name)) {
        r.key = "DATA";
        r.db = catalogDb();
    } else if (const CatalogEntry* c = findCatalog(r.name)) {
        r.db = c->db;
    }
    return r;
}

DatabasePtr openOtherCatalog(const Resolved& r)
{
    const std::string file = hasSeparator(r.path) ? files::resolve(r.path) : files::resolve(r.path, files::dataDir());
    DatabasePtr db = dao::Database::open(file);
    g_catalogs.push_back({r.name, db});
    return db;
}

}   // namespace

namespace {
OpenTableEntry lookup(const std::string& table_name, const std::string* key)
{
    OpenTableEntry e;
    if (table_name.empty()) return e;
    for (const auto& t : g_tables) {
        if (vb::equalsNoCase(t.table, table_name) && (!key || t.key == *key)) {
            e.found = true;
            e.slot = t.slot;
            e.databaseKey = t.key;
            return e;
        }
    }
    return e;
}

void closeEntries(const std::string& table_name)
{
    for (auto it = g_tables.begin(); it != g_tables.end();) {
        if (vb::equalsNoCase(it->table, table_name)) {
            Slot& s = slots()[it->slot];
            std::unique_ptr<dao::Recordset> rs = std::move(s.rs);
            s.db.reset();
            s.def.reset();
            it = g_tables.erase(it);
            if (rs) rs->close();
        } else {
            ++it;
        }
    }
}
}   // namespace

OpenTableEntry LookupOpenTable(const std::string& table_name)
{
    return lookup(table_name, nullptr);
}

OpenTableEntry LookupOpenTable(const std::string& table_name, const std::string& database_key)
{
    return lookup(table_name, &database_key);
}

int AddOpenTable(const std::string& table_name, const DatabasePtr& database, const std::string& database_key)
{
    if (!database) throw vb::Error(91, "No database for table " + table_name);
    auto& s = slots();
    int free = -1;
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
        if (!s[i].rs) {
            free = i;
            break;
        }
    }
    if (free < 0)
        throw vb::Error(vb::ErrOutOfMemory, "No free slot for table " + table_name + ": all catalog tables are in use");
    std::unique_ptr<dao::Recordset> rs = database->openRecordset(table_name, dao::RecordsetType::Table);
    s[free].rs = std::move(rs);
    s[free].db = database;
    s[free].table = table_name;
    s[free].def.reset();
    g_tables.push_back({table_name, free, database_key});
    try {
        s[free].rs->setIndex("O4Index");
    } catch (const std::exception& e) {
        ReportError(e, "OpenCatalog");
    }
    return free;
}

void OpenCatalog(const std::string& table_name, std::string& catalog)
{
    try {
        Resolved r = resolve(table_name, catalog);
        if (lookup(table_name, &r.key).found) return;
        catalog = r.name;
        DatabasePtr db = r.db ? r.db : openOtherCatalog(r);
        if (table_name.empty()) return;
        AddOpenTable(table_name, db, r.key);
    } catch (const std::exception& e) {
        ReportError(e, "OpenCatalog");
    }
}

DatabasePtr GetDBase(const std::string& catalog, const std::string& table_name)
{
    try {
        std::string name = vb::UCase(catalog);
        if (const CatalogEntry* c = findCatalog(name)) return c->db;
        OpenCatalog(table_name, name);
        if (const CatalogEntry* c = findCatalog(name)) return c->db;
        if (isCatalogName(name)) return catalogDb();
        if (isMasterName(name)) return masterDb();
    } catch (const std::exception& e) {
        ReportError(e, "GetDBase");
    }
    return nullptr;
}

void CloseCatalog(const std::string& table_name)
{
    closeEntries(table_name);
    DatabasePtr master = masterDb();
    auto rs = master->openRecordset("SELECT " + dao::quoteIdentifier("SubScreen") + " FROM " +
                                        dao::quoteIdentifier(master->checkedTableName("ScreenMap")) + " WHERE " +
                                        dao::quoteIdentifier("MasterScreen") + " = ?",
                                    dao::RecordsetType::Snapshot, {dao::Value(table_name)});
    std::vector<std::string> subs;
    for (; !rs->eof(); rs->moveNext()) subs.push_back(NullToString(rs->field(0)));
    for (const auto& sub : subs)
        if (!sub.empty()) closeEntries(sub);
}

std::string DatabaseKeyOf(const DatabasePtr& database)
{
    if (!database) return {};
    if (database == masterDbOrNull()) return "FNLX";
    if (database == catalogDbOrNull()) return "DATA";
    const std::string path = vb::UCase(database->name());
    if (path.find("FNLX.MDB") != std::string::npos) return "FNLX";
    if (path.find(vb::UCase(gbl::EditionCode) + ".MDB") != std::string::npos) return "DATA";
    return catalogNameOfPath(path, false);
}

DatabasePtr DatabaseForKey(const std::string& key)
{
    if (key == "FNLX") return masterDb();
    if (key == "DATA") return catalogDb();
    return GetDBase(key, "");
}

dao::Recordset* OpenTableRecordset(int slot)
{
    if (slot < 0 || slot >= OpenTableSlotCount) return nullptr;
    return slots()[slot].rs.get();
}

std::vector<DatabasePtr> OpenCatalogDatabases()
{
    std::vector<DatabasePtr> v;
    for (const auto& c : g_catalogs) v.push_back(c.db);
    return v;
}

std::vector<std::string> OpenCatalogNames()
{
    std::vector<std::string> v;
    for (const auto& c : g_catalogs) v.push_back(c.name);
    return v;
}

}   // namespace modGblProcs

namespace catalogstore::detail {

DatabasePtr slotDatabase(int slot)
{
    if (slot < 0 || slot >= modGblProcs::OpenTableSlotCount) return nullptr;
    return modGblProcs::slots()[slot].db;
}

const dao::TableDef& slotTableDef(int slot)
{
    auto& s = modGblProcs::slots().at(slot);
    if (!s.rs || !s.db) throw vb::Error(dao::ErrObjectClosed, "The catalog table is not open");
    if (!s.def) s.def = std::make_unique<dao::TableDef>(s.db->tableDef(s.table));
    return *s.def;
}

DatabasePtr masterDbOrNull()
{
    return gbl::FnlxDB;
}
DatabasePtr catalogDbOrNull()
{
    return gbl::DataDB;
}

void resetCache()
{
    for (auto& s : modGblProcs::slots()) {
        if (s.rs) {
            try {
                s.rs->close();
            } catch (...) {
            }
        }
        s.rs.reset();
        s.db.reset();
        s.def.reset();
    }
    modGblProcs::g_tables.clear();
    modGblProcs::g_catalogs.clear();
}

}   // namespace catalogstore::detail
