// The database layer: DAO-style databases, table definitions and recordsets
// over SQLite files that keep the system's database file names ("Fnlx.mdb", ...).
//
// Text compares and sorts as Jet did: case-insensitively under Windows-1252
// folding, punctuation before digits before letters.  Text and memo values
// are exact byte strings.  Errors are dao::Error with Jet's numbers.
//
// Notes for SQL written against this layer:
// - Every text column uses the collation "JET" (createTable does it; CREATE
//   TABLE and ALTER TABLE ADD COLUMN run through execute() get it added, and
//   MEMO/STRING become LONGTEXT/TEXT).  LIKE uses % and _ and ignores case
//   under Windows-1252; upper()/lower() (also ucase()/lcase()) fold it too.
// - Numeric, date and yes/no columns refuse values that are not numbers
//   (ErrTypeConversion); Byte/Integer/Long columns refuse values out of range
//   (ErrNumericOverflow); TEXT(n) refuses more than n bytes (ErrFieldTooLong).
//   Dates are day numbers (doubles, 0 = 30 December 1899): bind them as such.
//   NaN and infinity are refused wherever they are bound (ErrTypeConversion).
//   Yes/no values are -1 (True) and 0: write -1, not SQL's TRUE (which is 1).
// - Each write outside a transaction is forced to disk on its own (several
//   milliseconds); bulk work goes faster inside beginTrans/commitTrans.
// - Jet SQL becomes SQLite SQL: DELETE FROM t, LIMIT n, bound parameters for
//   dates and every value from outside, CASE for IIf, || for &.
// - An index made by SQL is known by its name without a "<table>." prefix
//   (CREATE INDEX "Frames.FrameKey" ON Frames (FrameKey) is the index
//   "FrameKey" of Frames); a PRIMARY KEY of SQL is the index "PrimaryKey".
#pragma once

#include "platform/vb/vb.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace dao {

// The day numbers a Date field holds: 1 January 100 to 31 December 9999 (and
// its times), the range Jet accepted; other values are ErrTypeConversion.
constexpr long kFirstDay = -657434;
constexpr long kLastDay = 2958465;

// Jet error numbers the callers tell apart.
enum : int {
    ErrTableNotFound = 3011,
    ErrNoCurrentRecord = 3021,
    ErrDuplicateKey = 3022,
    ErrCannotOpen = 3024,       // database file missing or not a database
    ErrNotIndexed = 3015,       // index not found for this table
    ErrTypeConversion = 3421,   // data type conversion error
    ErrQueryTableNotFound = 3078,
    ErrSyntax = 3075,   // syntax error / missing operator in an expression or query
    ErrRecordDeleted = 3167,
    ErrUpdateWithoutEdit = 3020,
    ErrItemNotFound = 3265,   // item not found in this collection (field, index, table def)
    ErrFieldRequired = 3314,
    ErrObjectClosed = 3420,
    ErrDatabaseCorrupt = 3343,
    ErrFieldTooLong = 3163,
    ErrZeroLength = 3315,   // "" in a text field that does not allow zero length
    ErrInvalidOperation = 3219,
    ErrTableExists = 3010,
    ErrNumericOverflow = 3349,   // value out of the range of an integer field
    ErrValidationRule = 3317,
    ErrLocked = 3218,
    ErrReadOnly = 3027,   // database or recordset cannot be updated
    ErrResourceExceeded = 3035,
    ErrTooFewParameters = 3061,   // parameter count or unknown column name in SQL
    ErrGeneral = 3000,
    ErrDatabaseExists = 3204,
    ErrNoCurrentIndex = 3019,   // seek without an index
    ErrNotSupported = 3251,     // operation not supported for this type of recordset
    ErrFieldInIndex = 3280,     // cannot delete a field that is part of an index
    ErrInvalidBookmark = 3159,
    ErrFieldNotUpdatable = 3164,
    ErrObjectExists = 3012,   // a query of that name exists
    ErrIndexExists = 3284,
    ErrPrimaryExists = 3283,
    ErrFieldExists = 3191,
    ErrNoTransaction = 3034,   // commit or rollback without beginTrans
};

class Error : public vb::Error {
public:
    using vb::Error::Error;
};

// A field value: Null, a whole number, a real number or a text (exact bytes).
// Yes/no fields hold -1 (True) or 0; dates hold the day number as a double.
class Value {
public:
    Value() = default;   // Null
    Value(std::nullptr_t) {}
    Value(int v) : m_v(static_cast<std::int64_t>(v)) {}
    Value(long v) : m_v(static_cast<std::int64_t>(v)) {}
    Value(long long v) : m_v(static_cast<std::int64_t>(v)) {}
    Value(bool v) : m_v(static_cast<std::int64_t>(v ? -1 : 0)) {}
    Value(double v) : m_v(v) {}
    Value(std::string v) : m_v(std::move(v)) {}
    Value(const char* v) : m_v(std::string(v)) {}
    Value(std::string_view v) : m_v(std::string(v)) {}
    // Copies and moves are out of line: inlined into callers that move a freshly
    // made temporary, GCC 12 at -O3 wrongly reports the variant's unused
    // alternatives as maybe uninitialized.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_v); }
    bool isReal() const { return std::holds_alternative<double>(m_v); }
    bool isText() const { return std::holds_alternative<std::string>(m_v); }

    // Conversions as VB does them on a Variant; a Null converts to ""/0.
    std::string toString() const;   // numbers in VB's CStr form
    double toDouble() const;        // texts through vb::Val
    std::int64_t toInt64() const;   // rounding half to even
    bool toBool() const;            // non-zero is True; "True"/"Yes" texts too

    bool operator==(const Value& o) const { return m_v == o.m_v; }

    const std::variant<std::monostate, std::int64_t, double, std::string>& raw() const { return m_v; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> m_v;
};

enum class FieldType {
    Boolean,   // yes/no
    Byte,
    Integer,   // 16-bit
    Long,      // 32-bit
    Currency,
    Single,
    Double,
    Date,
    Text,   // size = maximum length (255 when 0)
    Binary,
    Memo,
    Counter,   // Long, auto-numbered
};

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
    int size = 0;
    bool required = false;
    bool allowZeroLength = true;
    Value defaultValue;
};

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;   // key fields in order
    std::vector<bool> descending;      // per field; empty = all ascending
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;   // in definition order
    std::vector<IndexDef> indexes;
    const FieldDef* field(std::string_view name) const;   // case-insensitive, nullptr if none
    const IndexDef* index(std::string_view name) const;
};

enum class RecordsetType { Table, Dynaset, Snapshot, ForwardOnly };

class Recordset;

struct OpenOptions {
    bool readOnly = false;
    bool exclusive = false;
    std::string password;   // accepted for compatibility; files are not encrypted
};

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing file; ErrCannotOpen when it is missing, empty or not a database.
    static std::shared_ptr<Database> open(const std::string& path, const OpenOptions& options = {});
    // Creates a new empty database; ErrDatabaseExists (3204) when the file exists.
    static std::shared_ptr<Database> create(const std::string& path);
    // Copies a closed database into a compacted file (VACUUM INTO then atomic
    // rename); ErrDatabaseExists when the destination exists.
    static void compactDatabase(const std::string& source, const std::string& destination);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void close();
    bool isOpen() const;
    const std::string& name() const;   // the path it was opened with

    // Runs one SQL statement with bound parameters; returns rows affected.
    // Without parameters several statements separated by ";" may be given (a
    // schema script); the count is then that of the last one.
    long execute(const std::string& sql, const std::vector<Value>& params = {});
    // Table type: source is a table name (ErrTableNotFound when missing).
    // Dynaset/snapshot: a table name, a stored query's name or a SELECT (a
    // table the SELECT names that is missing: ErrQueryTableNotFound).  A
    // dynaset over one table (no join, grouping or DISTINCT) can be edited;
    // other dynasets and snapshots are read-only (ErrReadOnly).
    // ForwardOnly is served as a snapshot.
    std::unique_ptr<Recordset> openRecordset(const std::string& source, RecordsetType type = RecordsetType::Dynaset,
                                             const std::vector<Value>& params = {});

    // Schema, in definition order.
    std::vector<std::string> tableNames() const;
    bool hasTable(std::string_view name) const;       // case-insensitive
    TableDef tableDef(std::string_view name) const;   // ErrItemNotFound when missing
    void createTable(const TableDef& def);
    void dropTable(std::string_view name);
    void addField(std::string_view table, const FieldDef& field);
    void dropField(std::string_view table, std::string_view field);
    void createIndex(std::string_view table, const IndexDef& index);
    void dropIndex(std::string_view table, std::string_view index);
    // The spelling a table or column has in the schema, or ErrTableNotFound /
    // ErrItemNotFound: the way to check a name that came from data.
    std::string checkedTableName(std::string_view name) const;
    std::string checkedFieldName(std::string_view table, std::string_view field) const;

    // Stored queries: select queries become views, action queries named statements.
    void createQueryDef(const std::string& name, const std::string& sql);
    bool hasQueryDef(std::string_view name) const;
    long runQueryDef(std::string_view name, const std::vector<Value>& params = {});

    void compact();   // VACUUM INTO a temporary file, then atomic rename; stays open
    // SQLite's whole-file check: "ok", or the problems it found, one a line.
    std::string integrityCheck();
    // Transactions nest (savepoints); commit/rollback without one: ErrNoTransaction.
    void beginTrans();
    void commitTrans();
    void rollback();
    bool inTransaction() const;

    sqlite3* handle() const;

    struct Impl;   // the implementation's private state

private:
    Database();
    void createIndexChecked(const TableDef& def, const IndexDef& index) const;
    // The statement of a stored query (or "SELECT * FROM" a view); "" when none.
    std::string querySql(std::string_view name, bool* isSelect = nullptr) const;
    std::unique_ptr<Impl> d;
    friend class Recordset;
};

// Quotes an identifier for SQL ("[" "]" are not used: double quotes, doubled inside).
std::string quoteIdentifier(std::string_view name);

enum class SeekOp { EQ, GE, GT, LE, LT };
SeekOp parseSeekOp(std::string_view op);   // "=", ">=", ">", "<=", "<"

enum class EditMode { None, Edit, AddNew };

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    RecordsetType type() const;
    // Table-type only: chooses the index the next seek and the row order use.
    void setIndex(std::string_view indexName);   // ErrNotIndexed when missing
    const std::string& index() const;
    // Seeks on 1-3 key parts of the current index.  On a match the current row
    // is the first matching row in index order (equal keys in insertion order);
    // "<" and "<=" search backwards from the end and stop at the last row that
    // satisfies them.  No match: noMatch() and no current row.  Keys are
    // compared as the key column stores them ("5" finds 5 in a number column).
    // ErrNoCurrentIndex without an index, ErrNotSupported on other types.
    void seek(SeekOp op, const Value& k1);
    void seek(SeekOp op, const Value& k1, const Value& k2);
    void seek(SeekOp op, const Value& k1, const Value& k2, const Value& k3);
    void seek(std::string_view op, const std::vector<Value>& keys);
    bool noMatch() const;

    // Table-type: moves to the next row in index order when its first
    // keyParts key parts equal the current row's, and returns true; otherwise
    // returns false and the current row stays.  After an equal seek on those
    // parts this walks its matches, and reads nothing more once the seek has
    // seen the last of them.  ErrNotSupported on other types.
    bool moveNextMatch(int keyParts);

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(long rows);
    bool bof() const;
    bool eof() const;
    long recordCount() const;   // rows of the recordset (fully populated)
    long absolutePosition() const;

    int fieldCount() const;
    std::string fieldName(int index) const;        // 0-based
    int fieldIndex(std::string_view name) const;   // -1 when none
    Value field(std::string_view name) const;      // ErrItemNotFound when missing
    Value field(int index) const;                  // 0-based
    // Only between edit/addNew and update (ErrUpdateWithoutEdit otherwise).
    // The value is converted to the field's type at once; one that does not
    // convert raises ErrTypeConversion (ErrNumericOverflow out of range,
    // ErrFieldTooLong for a long text) and the buffer and row stay as they
    // were, still in edit mode: correct the value or cancelUpdate().
    // Reading a field while editing gives the edited value.
    void setField(std::string_view name, const Value& v);
    void setField(int index, const Value& v);

    // addNew shows the default values and the next counter value at once.
    // After update the row that was current stays current: an added row takes
    // its place in index order (table-type) or at the end (dynaset); an edited
    // row of a table-type recordset stays current at its new place.
    void addNew();
    void edit();
    void update();   // failure (duplicate key, required field): Jet error, row unchanged, still editing
    void cancelUpdate();
    // "Delete": the current row goes; reading it raises ErrRecordDeleted and
    // moveNext/movePrevious go on from its place.
    void remove();
    EditMode editMode() const;

    // Criteria as SQL expression with ? parameters ("Name = ?"), or column/op/value
    // (op one of = <> < <= > >= LIKE).  Not found: noMatch() and the current
    // row is kept.
    bool findFirst(const std::string& criteria, const std::vector<Value>& params = {});
    bool findNext(const std::string& criteria, const std::vector<Value>& params = {});
    bool findPrevious(const std::string& criteria, const std::vector<Value>& params = {});
    bool findLast(const std::string& criteria, const std::vector<Value>& params = {});
    bool findFirst(std::string_view column, std::string_view op, const Value& v);
    bool findNext(std::string_view column, std::string_view op, const Value& v);

    void requery();
    void close();

    // Bookmarks: an opaque row identity valid for this recordset.
    std::int64_t bookmark() const;
    void setBookmark(std::int64_t bm);
    // The bookmark of the row most recently added or changed through this
    // recordset (ErrInvalidBookmark before any).
    std::int64_t lastModified() const;

    struct Impl;   // the implementation's private state

private:
    friend class Database;
    Recordset();
    std::unique_ptr<Impl> d;
};

}   // namespace dao
