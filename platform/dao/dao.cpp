// Databases: opening and creating files, statements, table definitions,
// schema changes, stored queries, compaction and transactions.
#include "platform/dao/dao_internal.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace dao {

using namespace detail;

namespace {

void updateHook(void* arg, int, const char*, const char* table, sqlite3_int64)
{
    auto* d = static_cast<Database::Impl*>(arg);
    // Rows of one table usually change in runs: the last table's state is kept at hand.
    if (!d->hookState || d->hookTable != table) {
        d->hookTable = table;
        d->hookState = d->tableState(table);
    }
    d->hookState->stamp = ++d->tick;
}

// Returning SQLITE_IGNORE for deletions keeps every deleted row visible to the
// update hook (SQLite would otherwise empty a table without reporting rows).
// DROP statements ask the same question about the dropped object and would be
// skipped by that answer, so the deletion that follows a DROP is let through.
int authorizer(void* arg, int action, const char* table, const char*, const char*, const char*)
{
    auto* d = static_cast<Database::Impl*>(arg);
    // A statement that changes the schema: the cached definitions are read
    // again at the next look-up.
    if ((action >= SQLITE_CREATE_INDEX && action <= SQLITE_CREATE_VIEW) ||
        (action >= SQLITE_DROP_INDEX && action <= SQLITE_DROP_VIEW) || action == SQLITE_ALTER_TABLE ||
        action == SQLITE_CREATE_VTABLE || action == SQLITE_DROP_VTABLE)
        d->schemaDirty = true;
    switch (action) {
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
        d->dropping = true;
        return SQLITE_OK;
    case SQLITE_DELETE:
        if (!table || std::strncmp(table, "sqlite_", 7) == 0) return SQLITE_OK;
        if (d->dropping) {
            d->dropping = false;
            return SQLITE_OK;
        }
        return SQLITE_IGNORE;
    default:
        return SQLITE_OK;
    }
}

bool firstWordIs(std::string_view sql, std::initializer_list<const char*> words)
{
    std::size_t i = 0;
    for (;;) {
        while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
        if (sql.substr(i, 2) == "--") {
            while (i < sql.size() && sql[i] != '\n') ++i;
        } else if (sql.substr(i, 2) == "/*") {
            const auto end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? sql.size() : end + 2;
        } else {
            break;
        }
    }
    std::size_t j = i;
    while (j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j]))) ++j;
    const std::string_view word = sql.substr(i, j - i);
    for (const char* w : words)
        if (vb::equalsNoCase(word, w)) return true;
    return false;
}

std::string sqlLiteral(const Value& v)
{
    if (v.isNull()) return "NULL";
    if (v.isText()) {
        std::string out = "'";
        for (char c : std::get<std::string>(v.raw())) {
            if (c == '\'') out += '\'';
            out += c;
        }
        return out + "'";
    }
    if (v.isInteger()) return std::to_string(std::get<std::int64_t>(v.raw()));
    // Never the locale's decimal comma: the literal is read back as SQL.
    return vb::exactNumber(std::get<double>(v.raw()));
}

Value parseDefault(const char* text)
{
    if (!text) return {};
    std::string s = text;
    if (s == "NULL") return {};
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') {
        std::string out;
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            out += s[i];
            if (s[i] == '\'' && s[i + 1] == '\'') ++i;
        }
        return Value(out);
    }
    char* end = nullptr;
    const long long i = std::strtoll(s.c_str(), &end, 10);
    if (end && *end == 0 && !s.empty()) return Value(i);
    double d = 0;
    if (vb::parseNumber(s, d)) return Value(d);
    return Value(s);
}

std::string tempNameNear(const fs::path& target)
{
    static std::atomic<int> counter{0};
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    return (dir / (target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++counter)))
        .string();
}

void setupConnection(Database::Impl* d)
{
    registerFunctions(d->db);
    sqlite3_busy_timeout(d->db, 5000);
    sqlite3_update_hook(d->db, updateHook, d);
    sqlite3_set_authorizer(d->db, authorizer, d);
    sqlite3_extended_result_codes(d->db, 1);
}

// Opens the file at path and checks with a real read that it is a database.
sqlite3* openChecked(const std::string& path, int flags)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0)
        raise(ErrCannotOpen, "Could not find file '" + path + "'.");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        raise(ErrCannotOpen, "Could not open '" + path + "': it is not a database or it is damaged.");
    }
    return db;
}

}   // namespace

// ---- TableDef ---------------------------------------------------------------------

const FieldDef* TableDef::field(std::string_view n) const
{
    for (const auto& f : fields)
        if (vb::equalsNoCase(f.name, n)) return &f;
    return nullptr;
}

const IndexDef* TableDef::index(std::string_view n) const
{
    for (const auto& i : indexes)
        if (vb::equalsNoCase(i.name, n)) return &i;
    return nullptr;
}

std::string quoteIdentifier(std::string_view name)
{
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// ---- Impl -------------------------------------------------------------------------

Database::Impl::~Impl()
{
    finalizeAll();
    if (db) sqlite3_close_v2(db);
}

void Database::Impl::check() const
{
    if (!db) raise(ErrObjectClosed, "Object invalid or no longer set.");
}

sqlite3_stmt* Database::Impl::prepare(const std::string& sql)
{
    check();
    if (auto it = cache.find(sql); it != cache.end()) {
        if (it->second.schema) schemaDirty = true;
        return it->second.st;
    }
    sqlite3_stmt* st = nullptr;
    dropping = false;
    const bool wasDirty = schemaDirty;
    schemaDirty = false;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr);
    const bool schema = schemaDirty;   // the authorizer saw a schema change
    schemaDirty = wasDirty || schema;
    if (rc != SQLITE_OK) raiseSqlite(db, rc, sql);
    remember(sql, st, schema);
    return st;
}

void Database::Impl::remember(const std::string& sql, sqlite3_stmt* st, bool schema)
{
    if (cache.size() >= 512) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (!sqlite3_stmt_busy(it->second.st)) {
                sqlite3_finalize(it->second.st);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (auto it = cache.find(sql); it != cache.end()) {
        sqlite3_finalize(st);
        return;
    }
    cache.emplace(sql, Cached{st, schema});
}

Owned Database::Impl::prepareOwned(const std::string& sql, int* rcOut)
{
    check();
    sqlite3_stmt* st = nullptr;
    dropping = false;
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr);
    if (rcOut) {
        *rcOut = rc;
        if (rc != SQLITE_OK) return Owned();
    } else if (rc != SQLITE_OK) {
        raiseSqlite(db, rc, sql);
    }
    return Owned(st);
}

void Database::Impl::exec(const std::string& sql, const std::vector<Value>& params)
{
    Use st(prepare(sql));
    bindAll(st, params);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) raiseSqlite(db, rc, sql);
}

void Database::Impl::finalizeAll()
{
    for (auto& [sql, c] : cache) sqlite3_finalize(c.st);
    cache.clear();
    ++generation;
}

Database::Impl::TableState* Database::Impl::tableState(std::string_view table)
{
    return &tables[upper(table)];
}

void Database::Impl::poll(bool atTransactionStart)
{
    check();
    if (polled || (inTransaction() && !atTransactionStart)) return;
    polled = true;
    Use st(
        prepare("SELECT (SELECT data_version FROM pragma_data_version),"
                " (SELECT schema_version FROM pragma_schema_version)"));
    if (sqlite3_step(st) != SQLITE_ROW) return;
    const std::int64_t data = sqlite3_column_int64(st, 0);
    const int schema = sqlite3_column_int(st, 1);
    if (dataVersion != -1 && data != dataVersion) bumpAll();
    dataVersion = data;
    if (schema != schemaVersion) schemaDirty = true;
}

void Database::Impl::refreshSchema()
{
    poll();
    if (!schemaDirty) return;
    schemaDirty = false;
    {
        Use st(prepare("PRAGMA schema_version"));
        if (sqlite3_step(st) == SQLITE_ROW) schemaVersion = sqlite3_column_int(st, 0);
    }
    if (metaReady || !tableList.empty()) bumpAll();
    defCache.clear();
    tableList.clear();
    Use st(prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    metaReady = false;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string name = columnValue(st, 0).toString();
        if (name == kIndexTable) metaReady = true;
        if (!isInternalTable(name)) tableList.push_back(std::move(name));
    }
}

void Database::Impl::ensureMeta()
{
    refreshSchema();
    if (metaReady) return;
    // Both bookkeeping tables in one transaction (one write to disk).
    const bool own = !inTransaction();
    if (own) exec("BEGIN");
    try {
        exec(std::string("CREATE TABLE IF NOT EXISTS ") + kIndexTable +
             " (tbl TEXT NOT NULL, name TEXT NOT NULL, sqlname TEXT, pos INTEGER, is_primary INTEGER,"
             " ignore_nulls INTEGER)");
        exec(std::string("CREATE TABLE IF NOT EXISTS ") + kQueryTable +
             " (name TEXT NOT NULL, sql TEXT NOT NULL, is_select INTEGER)");
        if (own) exec("COMMIT");
    } catch (...) {
        if (own && inTransaction()) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        schemaChanged();
        throw;
    }
    schemaChanged();
    refreshSchema();
}

std::string Database::Impl::findTable(std::string_view name) const
{
    for (const auto& t : tableList)
        if (vb::equalsNoCase(t, name)) return t;
    return {};
}

std::string Database::Impl::findView(std::string_view name) const
{
    Use st(const_cast<Impl*>(this)->prepare("SELECT name FROM sqlite_master WHERE type = 'view'"));
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string n = columnValue(st, 0).toString();
        if (vb::equalsNoCase(n, name)) return n;
    }
    return {};
}

TableDef Database::Impl::loadTableDef(const std::string& name)
{
    TableDef def;
    def.name = name;
    struct Col {
        std::string type;
        int pk;
    };
    std::vector<Col> cols;
    {
        Owned st = prepareOwned("PRAGMA table_info(" + quoteIdentifier(name) + ")");
        while (sqlite3_step(st) == SQLITE_ROW) {
            FieldDef f;
            f.name = columnValue(st, 1).toString();
            cols.push_back({columnValue(st, 2).toString(), sqlite3_column_int(st, 5)});
            f.required = sqlite3_column_int(st, 3) != 0;
            f.defaultValue = parseDefault(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)));
            def.fields.push_back(std::move(f));
        }
    }
    // Zero-length texts refused by a check of ours.
    std::string tableSql;
    {
        Use st(prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        bindValue(st, 1, Value(name));
        if (sqlite3_step(st) == SQLITE_ROW) tableSql = columnValue(st, 0).toString();
    }
    for (auto& f : def.fields)
        f.allowZeroLength =
            tableSql.find("CONSTRAINT " + quoteIdentifier("eq_zero_" + f.name) + " CHECK") == std::string::npos;
    int pkCount = 0, pkCol = -1;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].pk > 0) {
            ++pkCount;
            pkCol = static_cast<int>(i);
        }
    const bool rowidAlias = pkCount == 1 && upper(cols[static_cast<std::size_t>(pkCol)].type) == "INTEGER";
    for (std::size_t i = 0; i < cols.size(); ++i) {
        int size = 0;
        def.fields[i].type = fieldTypeOf(cols[i].type, rowidAlias && static_cast<int>(i) == pkCol, &size);
        def.fields[i].size = size;
        if (def.fields[i].type == FieldType::Counter) def.fields[i].required = false;
    }

    // Our own index names, in definition order.
    struct Meta {
        std::string name, sqlname;
        bool primary, ignoreNulls;
    };
    std::vector<Meta> meta;
    bool managed = false;
    if (metaReady) {
        Use st(prepare(std::string("SELECT name, sqlname, is_primary, ignore_nulls FROM ") + kIndexTable +
                       " WHERE tbl = ? ORDER BY pos"));
        bindValue(st, 1, Value(name));
        while (sqlite3_step(st) == SQLITE_ROW) {
            managed = true;
            Meta m{columnValue(st, 0).toString(), columnValue(st, 1).toString(), sqlite3_column_int(st, 2) != 0,
                   sqlite3_column_int(st, 3) != 0};
            if (!m.name.empty()) meta.push_back(std::move(m));
        }
    }

    // SQLite's indexes of the table in creation order.
    struct SqlIndex {
        std::string name;
        IndexDef def;
    };
    std::vector<SqlIndex> found;
    {
        std::vector<std::string> names;
        {
            Use st(prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY rowid"));
            bindValue(st, 1, Value(name));
            while (sqlite3_step(st) == SQLITE_ROW) names.push_back(columnValue(st, 0).toString());
        }
        std::map<std::string, std::pair<bool, std::string>> listInfo;   // unique, origin
        {
            Owned st = prepareOwned("PRAGMA index_list(" + quoteIdentifier(name) + ")");
            while (sqlite3_step(st) == SQLITE_ROW)
                listInfo[columnValue(st, 1).toString()] = {sqlite3_column_int(st, 2) != 0,
                                                           columnValue(st, 3).toString()};
        }
        for (const auto& n : names) {
            IndexDef idx;
            Owned st = prepareOwned("PRAGMA index_xinfo(" + quoteIdentifier(n) + ")");
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (sqlite3_column_int(st, 5) == 0) continue;   // not a key column
                const int cid = sqlite3_column_int(st, 1);
                if (cid < 0 || cid >= static_cast<int>(def.fields.size())) continue;
                idx.fields.push_back(def.fields[static_cast<std::size_t>(cid)].name);
                idx.descending.push_back(sqlite3_column_int(st, 3) != 0);
            }
            const auto info = listInfo[n];
            idx.unique = info.first;
            if (info.second == "pk") {
                idx.primary = true;
                idx.name = "PrimaryKey";
            } else {
                const std::string prefix = name + ".";
                idx.name = n.size() > prefix.size() && vb::equalsNoCase(n.substr(0, prefix.size()), prefix)
                               ? n.substr(prefix.size())
                               : n;
            }
            found.push_back({n, std::move(idx)});
        }
    }
    for (const auto& m : meta) {
        for (auto& f : found) {
            if (f.name == m.sqlname && !f.def.fields.empty()) {
                f.def.name = m.name;
                f.def.primary = m.primary;
                f.def.ignoreNulls = m.ignoreNulls;
                def.indexes.push_back(f.def);
                f.def.fields.clear();   // taken
            }
        }
    }
    bool hasPrimary = false;
    for (const auto& i : def.indexes) hasPrimary = hasPrimary || i.primary;
    if (rowidAlias && !managed && !hasPrimary) {
        IndexDef pk;
        pk.name = "PrimaryKey";
        pk.fields = {def.fields[static_cast<std::size_t>(pkCol)].name};
        pk.primary = pk.unique = true;
        def.indexes.push_back(pk);
    }
    for (auto& f : found)
        if (!f.def.fields.empty()) def.indexes.push_back(std::move(f.def));
    return def;
}

const TableDef& Database::Impl::def(std::string_view name)
{
    refreshSchema();
    const std::string key = upper(name);
    if (auto it = defCache.find(key); it != defCache.end()) return it->second;
    std::string real = findTable(name);
    if (real.empty()) {
        raise(ErrTableNotFound,
              "The database engine could not find the object '" + std::string(name) +
                  "'. Make sure the object exists and that you spell its name and the path name correctly.");
    }
    return defCache.emplace(key, loadTableDef(real)).first->second;
}

std::string Database::Impl::createTableSql(const TableDef& def, const std::string& sqlName) const
{
    std::string sql = "CREATE TABLE " + quoteIdentifier(sqlName) + " (";
    bool first = true;
    for (const auto& f : def.fields) {
        if (!first) sql += ", ";
        first = false;
        const std::string q = quoteIdentifier(f.name);
        sql += q + " " + declTypeOf(f);
        if (f.type == FieldType::Counter) {
            sql += " PRIMARY KEY AUTOINCREMENT";
            continue;
        }
        if (f.required) sql += " NOT NULL";
        if (!f.defaultValue.isNull()) sql += " DEFAULT " + sqlLiteral(f.defaultValue);
        sql += jetConstraints(f, true, true);
    }
    return sql + ")";
}

void Database::Impl::createIndexRaw(const std::string& table, const IndexDef& index, int position)
{
    std::string sqlName = table + "." + index.name;
    for (int n = 2;; ++n) {
        Use st(prepare("SELECT count(*) FROM sqlite_master WHERE lower(name) = lower(?)"));
        bindValue(st, 1, Value(sqlName));
        sqlite3_step(st);
        if (sqlite3_column_int(st, 0) == 0) break;
        sqlName = table + "." + index.name + "#" + std::to_string(n);
    }
    std::string sql = std::string(index.unique || index.primary ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                      quoteIdentifier(sqlName) + " ON " + quoteIdentifier(table) + " (";
    for (std::size_t i = 0; i < index.fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoteIdentifier(index.fields[i]);
        if (i < index.descending.size() && index.descending[i]) sql += " DESC";
    }
    exec(sql + ")");
    exec(std::string("INSERT INTO ") + kIndexTable +
             " (tbl, name, sqlname, pos, is_primary, ignore_nulls) VALUES (?, ?, ?, ?, ?, ?)",
         {Value(table), Value(index.name), Value(sqlName), Value(position), Value(index.primary ? 1 : 0),
          Value(index.ignoreNulls ? 1 : 0)});
}

void Database::Impl::rebuildTable(const TableDef& from, const TableDef& to)
{
    const std::string temp = "__eq_rebuild_" + from.name;
    exec("DROP TABLE IF EXISTS " + quoteIdentifier(temp));
    exec(createTableSql(to, temp));
    std::string targets, sources;
    const FieldDef* newCounter = nullptr;
    for (const auto& f : to.fields)
        if (f.type == FieldType::Counter) newCounter = &f;
    bool rowidCopied = false;
    for (const auto& f : to.fields) {
        const FieldDef* old = from.field(f.name);
        std::string source;
        if (old && (old->type == FieldType::Counter || &f != newCounter))
            source = quoteIdentifier(old->name);
        else if (&f == newCounter)
            source = "rowid";
        else
            continue;
        if (&f == newCounter) rowidCopied = true;
        if (!targets.empty()) {
            targets += ", ";
            sources += ", ";
        }
        targets += quoteIdentifier(f.name);
        sources += source;
    }
    if (!rowidCopied) {
        targets = "rowid" + std::string(targets.empty() ? "" : ", ") + targets;
        sources = "rowid" + std::string(sources.empty() ? "" : ", ") + sources;
    }
    exec("INSERT INTO " + quoteIdentifier(temp) + " (" + targets + ") SELECT " + sources + " FROM " +
         quoteIdentifier(from.name));
    exec("DROP TABLE " + quoteIdentifier(from.name));
    exec("PRAGMA legacy_alter_table = ON");
    try {
        exec("ALTER TABLE " + quoteIdentifier(temp) + " RENAME TO " + quoteIdentifier(to.name));
    } catch (...) {
        exec("PRAGMA legacy_alter_table = OFF");
        throw;
    }
    exec("PRAGMA legacy_alter_table = OFF");
    exec(std::string("DELETE FROM ") + kIndexTable + " WHERE tbl = ? AND name <> ''", {Value(from.name)});
    int pos = 0;
    for (const auto& idx : to.indexes) createIndexRaw(to.name, idx, pos++);
    refreshSchema();
}

std::int64_t Database::Impl::nextCounter(const std::string& table)
{
    TableState* ts = tableState(table);
    if (ts->counterStamp == stamp(*ts)) return ts->counterNext;
    std::int64_t next = 0;
    {
        Use st(prepare("SELECT max(rowid) FROM " + quoteIdentifier(table)));
        if (sqlite3_step(st) == SQLITE_ROW) next = sqlite3_column_int64(st, 0);
    }
    bool hasSequence = false;
    {
        Use st(prepare("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'"));
        hasSequence = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
    }
    if (hasSequence) {
        Use st(prepare("SELECT seq FROM sqlite_sequence WHERE name = ?"));
        bindValue(st, 1, Value(table));
        if (sqlite3_step(st) == SQLITE_ROW) next = std::max<std::int64_t>(next, sqlite3_column_int64(st, 0));
    }
    ts->counterNext = next + 1;
    ts->counterStamp = stamp(*ts);
    return next + 1;
}

void Database::Impl::savepoint(const char* name)
{
    exec(std::string("SAVEPOINT ") + name);
}
void Database::Impl::release(const char* name)
{
    exec(std::string("RELEASE ") + name);
}
void Database::Impl::rollbackTo(const char* name)
{
    try {
        exec(std::string("ROLLBACK TO ") + name);
        exec(std::string("RELEASE ") + name);
    } catch (...) {
    }
    schemaChanged();   // definitions may have changed back
}

namespace {
// Runs a schema change as one unit: all of it or nothing.
template <class F>
void atomically(Database::Impl* d, F&& f)
{
    d->savepoint("eq_schema");
    try {
        f();
        d->release("eq_schema");
    } catch (...) {
        d->rollbackTo("eq_schema");
        throw;
    }
    d->schemaChanged();
    d->refreshSchema();
}
}   // namespace

// ---- Database ---------------------------------------------------------------------

Database::Database() : d(std::make_unique<Impl>()) {}
Database::~Database() = default;

std::shared_ptr<Database> Database::open(const std::string& path, const OpenOptions& options)
{
    std::shared_ptr<Database> db(new Database());
    db->d->path = path;
    db->d->options = options;
    db->d->db = openChecked(path, options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    setupConnection(db->d.get());
    Impl::Call call(db->d.get());
    db->d->refreshSchema();
    return db;
}

std::shared_ptr<Database> Database::create(const std::string& path)
{
    std::error_code ec;
    if (fs::exists(path, ec)) raise(ErrDatabaseExists, "Database already exists.");
    std::shared_ptr<Database> db(new Database());
    db->d->path = path;
    sqlite3* h = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(h);
        raise(ErrCannotOpen, "Could not create '" + path + "'.");
    }
    db->d->db = h;
    setupConnection(db->d.get());
    Impl::Call call(db->d.get());
    db->d->ensureMeta();
    return db;
}

void Database::compactDatabase(const std::string& source, const std::string& destination)
{
    std::error_code ec;
    if (fs::exists(destination, ec)) raise(ErrDatabaseExists, "Database already exists.");
    sqlite3* h = openChecked(source, SQLITE_OPEN_READONLY);
    registerFunctions(h);
    const std::string temp = tempNameNear(destination);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(h, "VACUUM INTO ?", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, temp.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        fs::remove(temp, ec);
        try {
            raiseSqlite(h, rc);
        } catch (...) {
            sqlite3_close_v2(h);
            throw;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(h);
    fs::rename(temp, destination, ec);
    if (ec) {
        fs::remove(temp, ec);
        raise(ErrCannotOpen, "Could not write '" + destination + "'.");
    }
}

void Database::close()
{
    if (!d->db) return;
    d->finalizeAll();
    d->hookState = nullptr;
    sqlite3_close_v2(d->db);
    d->db = nullptr;
    d->transDepth = 0;
}

bool Database::isOpen() const
{
    return d->db != nullptr;
}
const std::string& Database::name() const
{
    return d->path;
}
sqlite3* Database::handle() const
{
    return d->db;
}

long Database::execute(const std::string& sql, const std::vector<Value>& params)
{
    d->check();
    auto run = [&](sqlite3_stmt* st, const std::string& text) {
        bindAll(st, params);
        int step;
        while ((step = sqlite3_step(st)) == SQLITE_ROW) {}
        if (step != SQLITE_DONE) raiseSqlite(d->db, step, text);
        return static_cast<long>(sqlite3_changes(d->db));
    };
    // A statement run before (the common case) comes from the statement cache.
    if (auto it = d->cache.find(sql); it != d->cache.end() && !it->second.schema) {
        Use st(it->second.st);
        return run(st, sql);
    }
    // Several statements are allowed without parameters (schema scripts).
    const char* tail = sql.c_str();
    const char* end = tail + sql.size();
    long changes = 0;
    int count = 0;
    bool cacheable = false;
    Owned last;
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        const char* next = nullptr;
        d->dropping = false;
        const bool wasDirty = d->schemaDirty;
        d->schemaDirty = false;
        const int rc = sqlite3_prepare_v2(d->db, tail, static_cast<int>(end - tail), &raw, &next);
        const bool schema = d->schemaDirty;   // the authorizer saw a schema change
        d->schemaDirty = wasDirty || schema;
        if (rc != SQLITE_OK) raiseSqlite(d->db, rc, sql);
        Owned st(raw);
        std::string text(tail, static_cast<std::size_t>(next - tail));
        tail = next;
        if (!raw) continue;   // blank or comment
        bool rewritten = false;
        if (firstWordIs(text, {"CREATE", "ALTER"})) {
            // Text columns made by SQL compare and sort as Jet's do.
            const std::string jet = withJetText(text);
            if (jet != text) {
                text = jet;
                st = d->prepareOwned(text);
                rewritten = true;
            }
        }
        if (count > 0 && !params.empty()) raise(ErrSyntax, "Only one statement may take parameters.");
        ++count;
        changes = run(st, text);
        const bool ddl = schema || firstWordIs(text, {"CREATE", "DROP", "ALTER"});
        if (ddl) d->schemaChanged();
        cacheable = !ddl && !rewritten;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        last = std::move(st);
    }
    // One plain statement: kept for the next time it is run.
    if (count == 1 && cacheable) d->remember(sql, last.release(), false);
    return changes;
}

std::vector<std::string> Database::tableNames() const
{
    d->check();
    Impl::Call call(d.get());
    d->refreshSchema();
    return d->tableList;
}

bool Database::hasTable(std::string_view name) const
{
    d->check();
    Impl::Call call(d.get());
    d->refreshSchema();
    return !d->findTable(name).empty();
}

TableDef Database::tableDef(std::string_view name) const
{
    d->check();
    Impl::Call call(d.get());
    d->refreshSchema();
    if (d->findTable(name).empty()) raise(ErrItemNotFound, "Item not found in this collection.");
    return d->def(name);
}

void Database::createTable(const TableDef& def)
{
    d->check();
    Impl::Call call(d.get());
    d->ensureMeta();
    if (def.name.empty() || isInternalTable(def.name))
        raise(ErrInvalidOperation, "Invalid table name '" + def.name + "'.");
    if (!d->findTable(def.name).empty() || !d->findView(def.name).empty())
        raise(ErrTableExists, "Table '" + def.name + "' already exists.");
    if (def.fields.empty()) raise(ErrInvalidOperation, "No field defined--cannot append TableDef or Index.");
    int counters = 0;
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        if (def.fields[i].name.empty()) raise(ErrInvalidOperation, "Invalid field name.");
        for (std::size_t j = 0; j < i; ++j)
            if (vb::equalsNoCase(def.fields[i].name, def.fields[j].name))
                raise(ErrFieldExists, "Can't define field more than once.");
        if (def.fields[i].type == FieldType::Counter) ++counters;
    }
    if (counters > 1) raise(ErrInvalidOperation, "A table can have only one AutoNumber field.");
    atomically(d.get(), [&] {
        d->exec(d->createTableSql(def, def.name), {});
        d->exec(std::string("INSERT INTO ") + kIndexTable + " (tbl, name, pos) VALUES (?, '', -1)", {Value(def.name)});
        d->refreshSchema();
        TableDef empty = def;
        empty.indexes.clear();
        int pos = 0;
        for (const auto& idx : def.indexes) {
            createIndexChecked(empty, idx);
            d->createIndexRaw(def.name, idx, pos++);
            empty.indexes.push_back(idx);
        }
    });
}

void Database::createIndexChecked(const TableDef& def, const IndexDef& index) const
{
    if (index.name.empty()) raise(ErrInvalidOperation, "Invalid index name.");
    if (index.fields.empty()) raise(ErrInvalidOperation, "No field defined--cannot append TableDef or Index.");
    if (def.index(index.name)) raise(ErrIndexExists, "Index already exists.");
    if (index.primary)
        for (const auto& i : def.indexes)
            if (i.primary) raise(ErrPrimaryExists, "Primary key already exists.");
    for (const auto& f : index.fields)
        if (!def.field(f)) raise(ErrItemNotFound, "Item not found in this collection.");
}

void Database::dropTable(std::string_view name)
{
    d->check();
    Impl::Call call(d.get());
    d->refreshSchema();
    const std::string real = d->findTable(name);
    if (real.empty()) raise(ErrItemNotFound, "Item not found in this collection.");
    atomically(d.get(), [&] {
        d->exec("DROP TABLE " + quoteIdentifier(real));
        if (d->metaReady) d->exec(std::string("DELETE FROM ") + kIndexTable + " WHERE tbl = ?", {Value(real)});
    });
}

void Database::addField(std::string_view table, const FieldDef& field)
{
    d->check();
    Impl::Call call(d.get());
    d->ensureMeta();
    const TableDef from = d->def(table);
    if (field.name.empty()) raise(ErrInvalidOperation, "Invalid field name.");
    if (from.field(field.name)) raise(ErrFieldExists, "Can't define field more than once.");
    TableDef to = from;
    to.fields.push_back(field);
    if (field.type == FieldType::Counter)
        for (const auto& f : from.fields)
            if (f.type == FieldType::Counter) raise(ErrInvalidOperation, "A table can have only one AutoNumber field.");
    const bool simple = field.type != FieldType::Counter && !(field.required && field.defaultValue.isNull());
    atomically(d.get(), [&] {
        if (simple) {
            // The column definition is the one a new table would get.
            TableDef one;
            one.fields = {field};
            std::string sql = d->createTableSql(one, "x");
            const auto open = sql.find('(');
            sql = sql.substr(open + 1, sql.size() - open - 2);
            d->exec("ALTER TABLE " + quoteIdentifier(from.name) + " ADD COLUMN " + sql);
        } else {
            d->rebuildTable(from, to);
        }
    });
}

void Database::dropField(std::string_view table, std::string_view field)
{
    d->check();
    Impl::Call call(d.get());
    d->ensureMeta();
    const TableDef from = d->def(table);
    const FieldDef* f = from.field(field);
    if (!f) raise(ErrItemNotFound, "Item not found in this collection.");
    for (const auto& idx : from.indexes)
        for (const auto& k : idx.fields)
            if (vb::equalsNoCase(k, field))
                raise(ErrFieldInIndex, "Can't delete a field that is part of an index or is needed by the system.");
    if (from.fields.size() == 1) raise(ErrInvalidOperation, "A table must keep at least one field.");
    TableDef to = from;
    to.fields.erase(to.fields.begin() + (f - from.fields.data()));
    atomically(d.get(), [&] { d->rebuildTable(from, to); });
}

void Database::createIndex(std::string_view table, const IndexDef& index)
{
    d->check();
    Impl::Call call(d.get());
    d->ensureMeta();
    const TableDef def = d->def(table);
    createIndexChecked(def, index);
    IndexDef idx = index;
    for (auto& f : idx.fields) f = def.field(f)->name;
    int pos = 0;
    {
        Use st(d->prepare(std::string("SELECT coalesce(max(pos), -1) + 1 FROM ") + kIndexTable + " WHERE tbl = ?"));
        bindValue(st, 1, Value(def.name));
        if (sqlite3_step(st) == SQLITE_ROW) pos = sqlite3_column_int(st, 0);
    }
    atomically(d.get(), [&] { d->createIndexRaw(def.name, idx, pos); });
}

void Database::dropIndex(std::string_view table, std::string_view index)
{
    d->check();
    Impl::Call call(d.get());
    d->ensureMeta();
    const TableDef def = d->def(table);
    const IndexDef* idx = def.index(index);
    if (!idx) raise(ErrItemNotFound, "Item not found in this collection.");
    std::string sqlName;
    {
        Use st(d->prepare(std::string("SELECT sqlname FROM ") + kIndexTable + " WHERE tbl = ? AND name = ?"));
        bindValue(st, 1, Value(def.name));
        bindValue(st, 2, Value(idx->name));
        if (sqlite3_step(st) == SQLITE_ROW) sqlName = columnValue(st, 0).toString();
    }
    if (sqlName.empty()) {
        // An index made by SQL: its SQLite name is the table-qualified or the plain name.
        for (const std::string& candidate : {def.name + "." + idx->name, idx->name}) {
            Use st(d->prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ? AND sql IS NOT NULL"));
            bindValue(st, 1, Value(candidate));
            if (sqlite3_step(st) == SQLITE_ROW) {
                sqlName = candidate;
                break;
            }
        }
    }
    if (sqlName.empty())
        raise(ErrInvalidOperation, "The index '" + idx->name + "' belongs to the table's key and cannot be deleted.");
    atomically(d.get(), [&] {
        d->exec("DROP INDEX " + quoteIdentifier(sqlName));
        d->exec(std::string("DELETE FROM ") + kIndexTable + " WHERE tbl = ? AND name = ?",
                {Value(def.name), Value(idx->name)});
    });
}

std::string Database::checkedTableName(std::string_view name) const
{
    d->check();
    Impl::Call call(d.get());
    d->refreshSchema();
    std::string real = d->findTable(name);
    if (real.empty()) real = d->findView(name);
    if (real.empty())
        raise(ErrTableNotFound,
              "The database engine could not find the object '" + std::string(name) +
                  "'. Make sure the object exists and that you spell its name and the path name correctly.");
    return real;
}

std::string Database::checkedFieldName(std::string_view table, std::string_view field) const
{
    d->check();
    Impl::Call call(d.get());
    const std::string real = checkedTableName(table);
    Owned st = d->prepareOwned("PRAGMA table_info(" + quoteIdentifier(real) + ")");
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string n = columnValue(st, 1).toString();
        if (vb::equalsNoCase(n, field)) return n;
    }
    raise(ErrItemNotFound, "Item not found in this collection.");
}

std::string Database::querySql(std::string_view name, bool* isSelect) const
{
    d->check();
    Impl::Call call(d.get());
    d->refreshSchema();
    if (d->metaReady) {
        Use st(d->prepare(std::string("SELECT name, sql, is_select FROM ") + kQueryTable));
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (vb::equalsNoCase(columnValue(st, 0).toString(), name)) {
                if (isSelect) *isSelect = sqlite3_column_int(st, 2) != 0;
                return columnValue(st, 1).toString();
            }
        }
    }
    const std::string view = d->findView(name);
    if (!view.empty()) {
        if (isSelect) *isSelect = true;
        return "SELECT * FROM " + quoteIdentifier(view);
    }
    return {};
}

void Database::createQueryDef(const std::string& name, const std::string& sql)
{
    d->check();
    Impl::Call call(d.get());
    d->ensureMeta();
    if (name.empty() || isInternalTable(name)) raise(ErrInvalidOperation, "Invalid query name '" + name + "'.");
    if (!d->findTable(name).empty() || hasQueryDef(name))
        raise(ErrObjectExists, "Object '" + name + "' already exists.");
    const bool isSelect = firstWordIs(sql, {"SELECT", "WITH", "VALUES"});
    // Checks the statement now, as defining the query would.
    int params = 0;
    {
        Owned st = d->prepareOwned(sql);
        params = sqlite3_bind_parameter_count(st);
    }
    atomically(d.get(), [&] {
        d->exec(std::string("INSERT INTO ") + kQueryTable + " (name, sql, is_select) VALUES (?, ?, ?)",
                {Value(name), Value(sql), Value(isSelect ? 1 : 0)});
        if (isSelect && params == 0) d->exec("CREATE VIEW " + quoteIdentifier(name) + " AS " + sql);
    });
}

bool Database::hasQueryDef(std::string_view name) const
{
    return !querySql(name).empty();
}

long Database::runQueryDef(std::string_view name, const std::vector<Value>& params)
{
    d->check();
    Impl::Call call(d.get());
    bool isSelect = false;
    const std::string sql = querySql(name, &isSelect);
    if (sql.empty()) raise(ErrItemNotFound, "Item not found in this collection.");
    if (isSelect) raise(ErrInvalidOperation, "Cannot execute a select query.");
    return execute(sql, params);
}

void Database::compact()
{
    d->check();
    if (d->transDepth > 0) raise(ErrInvalidOperation, "Cannot compact inside a transaction.");
    const std::string temp = tempNameNear(d->path);
    d->finalizeAll();
    {
        Owned st = d->prepareOwned("VACUUM INTO ?");
        sqlite3_bind_text(st, 1, temp.c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            std::error_code ec;
            fs::remove(temp, ec);
            raiseSqlite(d->db, rc);
        }
    }
    sqlite3_close_v2(d->db);
    d->db = nullptr;
    std::error_code ec;
    fs::rename(temp, d->path, ec);
    if (ec) {
        std::error_code cleanup;   // the rename's failure must survive the clean-up
        fs::remove(temp, cleanup);
    }
    // Reopen whatever is there now (the compacted file, or the original when the rename failed).
    d->db = openChecked(d->path, d->options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    setupConnection(d.get());
    d->schemaVersion = -1;
    d->dataVersion = -1;
    ++d->generation;
    d->schemaChanged();
    d->polled = false;
    d->refreshSchema();
    if (ec) raise(ErrGeneral, "The compacted copy could not replace '" + d->path + "'.");
}

std::string Database::integrityCheck()
{
    d->check();
    Owned st = d->prepareOwned("PRAGMA integrity_check");
    std::string result;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        result += (result.empty() ? "" : "\n") + columnValue(st, 0).toString();
    if (rc != SQLITE_DONE) raiseSqlite(d->db, rc);
    return result;
}

void Database::beginTrans()
{
    d->check();
    // Changes made by others before the transaction are noticed at its start:
    // inside it nothing is asked again.  The outermost level is a plain transaction: a savepoint there would make
    // SQLite keep track of every page it changes for a rollback to it.  Its
    // first read asks for changes made by others (one lock for both).
    if (d->transDepth == 0 && !d->inTransaction()) {
        d->exec("BEGIN");
        d->outerBegin = true;
        try {
            Impl::Call call(d.get());
            d->poll(true);
            d->refreshSchema();
        } catch (...) {
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } else {
        if (d->transDepth == 0) {
            Impl::Call call(d.get());
            d->refreshSchema();
        }
        d->savepoint("eq_trans");
        if (d->transDepth == 0) d->outerBegin = false;
    }
    ++d->transDepth;
}

void Database::commitTrans()
{
    d->check();
    if (d->transDepth == 0)
        raise(ErrNoTransaction, "You tried to commit or rollback a transaction without first beginning a transaction.");
    if (d->transDepth == 1 && d->outerBegin)
        d->exec("COMMIT");
    else
        d->release("eq_trans");
    --d->transDepth;
}

void Database::rollback()
{
    d->check();
    if (d->transDepth == 0)
        raise(ErrNoTransaction, "You tried to commit or rollback a transaction without first beginning a transaction.");
    if (d->transDepth == 1 && d->outerBegin) {
        try {
            d->exec("ROLLBACK");
        } catch (...) {
        }
        d->schemaChanged();   // definitions may have changed back
    } else {
        d->rollbackTo("eq_trans");
    }
    --d->transDepth;
}

bool Database::inTransaction() const
{
    return d->transDepth > 0;
}

}   // namespace dao
