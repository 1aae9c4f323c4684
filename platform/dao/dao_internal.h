// Internals shared by the database layer: the Jet text order,
// statement helpers, error translation and the database's private state.
#pragma once

#include "platform/dao/dao.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dao::detail {

// Jet's text order over Windows-1252 bytes: case-insensitive; control
// characters, then punctuation and symbols, then digits, then letters
// (accented letters next to their base letter).  0 means equal.
int jetCompare(std::string_view a, std::string_view b);
// LIKE with % and _ (and an optional escape), case-insensitive under
// Windows-1252 folding.
bool jetLike(std::string_view pattern, std::string_view text, int escape = -1);

// Registers the JET collation and the like/upper/lower functions.
void registerFunctions(sqlite3* db);

[[noreturn]] void raise(int number, const std::string& description);
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const std::string& sql = {});

void bindValue(sqlite3_stmt* st, int index, const Value& v);
void bindAll(sqlite3_stmt* st, const std::vector<Value>& params, int first = 1);
Value columnValue(sqlite3_stmt* st, int col);

std::string upper(std::string_view s);   // Windows-1252 upper case, for map keys

// The storage class a value sorts in, as SQLite orders them.
int storageClass(const Value& v);   // 0 null, 1 number, 2 text
// SQLite's order of two values in a column using the JET collation.
int compareValues(const Value& a, const Value& b);

// Affinity of a declared column type (SQLite's rules).
enum class Affinity { Text, Numeric, Integer, Real, Blob };
Affinity affinityOf(std::string_view declType);
FieldType fieldTypeOf(std::string_view declType, bool rowidAlias, int* size);
std::string declTypeOf(const FieldDef& f);
// Column constraints that give a field Jet's rules: the JET collation for
// text, and named checks for type, range and length whose failures map to
// Jet's error numbers.
std::string jetConstraints(const FieldDef& f, bool withLength, bool withCollation);

// A statement that is reset (not finalized) when the use ends.
class Use {
public:
    explicit Use(sqlite3_stmt* st) : m_st(st) {}
    ~Use()
    {
        if (m_st) {
            sqlite3_reset(m_st);
            sqlite3_clear_bindings(m_st);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return m_st; }
    operator sqlite3_stmt*() const { return m_st; }

private:
    sqlite3_stmt* m_st;
};

// A statement owned by one user and finalized with it.
class Owned {
public:
    Owned() = default;
    explicit Owned(sqlite3_stmt* st) : m_st(st) {}
    ~Owned()
    {
        if (m_st) sqlite3_finalize(m_st);
    }
    Owned(Owned&& o) noexcept : m_st(o.m_st) { o.m_st = nullptr; }
    Owned& operator=(Owned&& o) noexcept
    {
        if (this != &o) {
            if (m_st) sqlite3_finalize(m_st);
            m_st = o.m_st;
            o.m_st = nullptr;
        }
        return *this;
    }
    sqlite3_stmt* get() const { return m_st; }
    operator sqlite3_stmt*() const { return m_st; }
    sqlite3_stmt* release()
    {
        sqlite3_stmt* st = m_st;
        m_st = nullptr;
        return st;
    }

private:
    sqlite3_stmt* m_st = nullptr;
};

// Names of our own bookkeeping tables.
inline constexpr const char* kIndexTable = "__eq_indexes";
inline constexpr const char* kQueryTable = "__eq_queries";
bool isInternalTable(std::string_view name);

// SQL tokens: words (keywords, names, numbers), quoted names, strings and
// single punctuation characters, with their parenthesis depth.
struct Token {
    std::size_t begin, end;
    int depth;
    bool word;
    bool ident;
};
std::vector<Token> tokenize(const std::string& sql);
std::string unquote(std::string_view quotedName);
// Gives the text columns of a CREATE TABLE / ALTER TABLE ADD COLUMN statement
// the JET collation and Jet's text type names their SQLite text forms.
std::string withJetText(const std::string& statement);

}   // namespace dao::detail

namespace dao {

struct Database::Impl {
    sqlite3* db = nullptr;
    std::string path;
    OpenOptions options;
    struct Cached {
        sqlite3_stmt* st;
        bool schema;   // the statement changes the schema
    };
    std::map<std::string, Cached> cache;   // prepared statements by text
    int transDepth = 0;
    bool outerBegin = false;   // the outermost beginTrans ran BEGIN (not a savepoint)
    bool dropping = false;     // the authorizer is inside a DROP statement

    // Change stamps: a table's stamp moves on every row change of that table
    // (update hook) and every stamp moves together on schema changes,
    // rollbacks, compaction and changes made through other connections.
    std::uint64_t tick = 1;
    std::uint64_t allStamp = 1;
    struct TableState {
        std::uint64_t stamp = 0;
        // The next counter value, known while the table has not changed
        // since counterStamp (so that adding rows does not ask every time).
        std::uint64_t counterStamp = 0;
        std::int64_t counterNext = 0;
    };
    // By upper-case name; elements are never erased, so pointers to them stay valid.
    std::unordered_map<std::string, TableState> tables;
    std::string hookTable;   // the table the update hook saw last, as SQLite spelled it
    TableState* hookState = nullptr;
    std::int64_t dataVersion = -1;
    // Moves when the connection is closed or replaced (compaction), so that
    // statements prepared by recordsets on the old connection are dropped.
    std::uint64_t generation = 1;
    // Schema and change polls: at most one per public call (a Call marks
    // one), none inside a transaction unless the schema was changed here.
    int callDepth = 0;
    bool polled = false;
    bool schemaDirty = true;

    int schemaVersion = -1;
    std::map<std::string, TableDef> defCache;   // by upper-case name
    std::vector<std::string> tableList;         // cached with the schema version
    bool metaReady = false;

    ~Impl();
    void check() const;                                                     // ErrObjectClosed when closed
    sqlite3_stmt* prepare(const std::string& sql);                          // cached; use with detail::Use
    void remember(const std::string& sql, sqlite3_stmt* st, bool schema);   // takes st into the cache
    detail::Owned prepareOwned(const std::string& sql, int* rc = nullptr);
    void exec(const std::string& sql, const std::vector<Value>& params = {});
    void finalizeAll();

    TableState* tableState(std::string_view table);
    std::uint64_t stamp(std::string_view table) { return stamp(*tableState(table)); }
    std::uint64_t stamp(const TableState& t) const { return std::max(t.stamp, allStamp); }
    void bumpAll() { allStamp = ++tick; }
    bool inTransaction() const { return db && sqlite3_get_autocommit(db) == 0; }
    // One statement asks for the data and schema versions: changes by other
    // connections bump every stamp, a schema change drops the cached
    // definitions.  Skipped inside a transaction and after the first poll of
    // the current public call.
    void poll(bool atTransactionStart = false);   // true: right after BEGIN, as its first read
    void pollOtherConnections() { poll(); }
    void refreshSchema();   // reloads the table list when the schema changed
    void schemaChanged()
    {
        schemaDirty = true;
        bumpAll();
    }
    // Marks one public call: the first poll inside it asks, later ones do not.
    class Call {
    public:
        explicit Call(Impl* d) : m_d(d)
        {
            if (m_d->callDepth++ == 0) m_d->polled = false;
        }
        ~Call() { --m_d->callDepth; }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        Impl* m_d;
    };
    void ensureMeta();

    std::string findTable(std::string_view name) const;   // schema spelling or ""
    std::string findView(std::string_view name) const;
    TableDef loadTableDef(const std::string& name);
    const TableDef& def(std::string_view name);   // ErrTableNotFound when missing
    std::string createTableSql(const TableDef& def, const std::string& sqlName) const;
    void createIndexRaw(const std::string& table, const IndexDef& index, int position);
    void rebuildTable(const TableDef& from, const TableDef& to);
    std::int64_t nextCounter(const std::string& table);

    void savepoint(const char* name);
    void release(const char* name);
    void rollbackTo(const char* name);
};

}   // namespace dao
