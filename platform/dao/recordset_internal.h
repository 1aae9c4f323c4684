// The private state of a recordset, shared by the files that implement it.
//
// A table-type recordset is a cursor over SQLite's own index: it keeps the
// keys and row id of its current row (or of the row it removed) and every
// seek or move is a query on the index from that place, in index order with
// equal keys in row-id (insertion) order.  Opening one costs the same on any
// table size; rows added or changed behind it are seen by the next move.
// Rows read ahead of a run of moves in one direction are kept until the
// table changes.
//
// Dynasets and snapshots keep the rows of their query; a dynaset over one
// table re-reads a row that changed since it was loaded and can be edited.
#pragma once

#include "platform/dao/dao_internal.h"

#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace dao {

struct Recordset::Impl {
    std::shared_ptr<Database> holder;
    Database::Impl* db = nullptr;
    RecordsetType type = RecordsetType::Dynaset;
    bool closed = false;

    std::vector<std::string> names;
    std::vector<int> baseField;   // field of the base table a column shows, -1 when none
    std::vector<std::string> declTypes;

    std::string table;   // base table (schema spelling), "" when none
    Database::Impl::TableState* tableState = nullptr;
    TableDef def;
    bool updatable = false;
    bool hasRowid = false;

    std::string sql;   // the query of a dynaset or snapshot
    std::vector<Value> params;

    std::string rowSelect;   // reads one row of the base table by row id
    std::string indexName;   // table-type
    std::vector<int> keyFields;
    std::vector<bool> keyDesc;
    bool ignoreNulls = false;

    std::uint64_t tableStamp() const { return tableState ? db->stamp(*tableState) : 0; }

    // ---- dynaset and snapshot rows ----
    struct Row {
        std::int64_t rowid = 0;
        std::vector<Value> v;      // the column values
        std::uint64_t stamp = 0;   // 0: not read yet
    };
    std::vector<Row> rows;
    bool loaded = false;
    long pos = 0;
    bool onDeleted = false;      // the current row was removed; pos is the row after it
    std::uint64_t version = 0;   // moves with every change of rows

    // ---- table-type cursor ----
    enum class At { First, Bof, Eof, Row, Deleted };
    At at = At::First;   // First: the first row, found when first needed
    std::int64_t atRowid = 0;
    std::vector<Value> atKeys;     // keys of the current row, or of the row removed (Deleted)
    std::vector<Value> cur;        // every field of the current row
    std::uint64_t seenStamp = 0;   // the table's stamp when the cursor and cur were read
    struct Ahead {
        std::int64_t rowid;
        std::vector<Value> v;
    };
    std::deque<Ahead> ahead;   // rows after the current one in the direction of travel
    bool aheadForward = true;
    bool aheadAll = false;   // ahead holds every remaining row
    int aheadBatch = 0;
    // Of the rows ahead, how many (from the front) share their first
    // runParts key parts with the current row; runEnds: no row after them
    // does, so walking the matches of an equal seek needs no further read.
    long runAhead = 0;
    bool runEnds = false;
    std::size_t runParts = 0;
    long countCache = -1;
    std::uint64_t countStamp = 0;
    // Statements of this recordset by their shape, dropped when the
    // connection is replaced.
    std::unordered_map<std::string, detail::Owned> statements;
    std::uint64_t statementsGeneration = 0;

    bool noMatch = false;

    EditMode mode = EditMode::None;
    std::vector<Value> buf;
    std::vector<bool> dirty;
    std::int64_t editRowid = 0;
    std::uint64_t addNewStamp = 0;   // the table's stamp when addNew showed the counter
    std::int64_t lastModified = 0;

    // The last find's matches (dynasets), reused while nothing changes.
    std::string findKey;
    std::unordered_set<std::int64_t> findSet;

    void check() const
    {
        if (closed) detail::raise(ErrObjectClosed, "Object invalid or no longer set.");
        db->check();
    }
    bool isTable() const { return type == RecordsetType::Table; }
    long size() const { return static_cast<long>(rows.size()); }
    bool hasCurrent() const { return !onDeleted && pos >= 0 && pos < size(); }
    [[noreturn]] static void noCurrent() { detail::raise(ErrNoCurrentRecord, "No current record."); }
    int column(std::string_view name) const;
    int columnOrThrow(std::string_view name) const
    {
        const int c = column(name);
        if (c < 0) detail::raise(ErrItemNotFound, "Item not found in this collection.");
        return c;
    }
    void setTableDef(const TableDef& d);
    void loadQuery();
    void ensureLoaded();
    void sync();
    void leaveEdit() { mode = EditMode::None; }
    const std::vector<Value>& currentValues();
    std::vector<Value> readBaseRow(std::int64_t rowid, bool* found);
    Value convert(int col, const Value& v) const;
    std::unordered_set<std::int64_t> matches(const std::string& criteria, const std::vector<Value>& criteriaParams);
    bool find(const std::string& criteria, const std::vector<Value>& params, long start, int step);
    sqlite3_stmt* statement(const std::string& shape, const std::function<std::string()>& sql);

    // ---- table-type (recordset_table.cpp) ----
    // A condition of a probe on one key part (or on the row id, key -1).
    struct Cond {
        int key;   // -1 the row id; -2 every key part and the row id as one row value
        char op;   // '=' IS, '<' '>' '[' (<=) ']' (>=), 'n' IS NULL, 'N' IS NOT NULL
        Value v;
        std::vector<Value> row;   // the row value's parts (key -2)
    };
    using Probe = std::vector<Cond>;
    // The probes for the rows after (or before) a place; with fixedParts,
    // only rows whose first fixedParts key parts equal the place's.
    std::vector<Probe> probesFrom(bool forward, const std::vector<Value>& keys, const std::int64_t* rowid,
                                  bool inclusive, std::size_t fixedParts = 0) const;
    std::vector<Ahead> fetch(bool forward, const std::vector<Probe>& probes, long limit,
                             const std::string* criteria = nullptr, const std::vector<Value>* criteriaParams = nullptr);
    std::vector<Ahead> fetchFrom(bool forward, const std::vector<Value>& keys, const std::int64_t* rowid,
                                 bool inclusive, long limit);
    void setRow(Ahead&& row);
    void tableSync();
    void resolveFirst();
    bool tableStep(bool forward);             // moveNext/movePrevious; false at the end
    bool tableStepMatch(std::size_t parts);   // moveNextMatch
    void tableMove(long n);
    long tableCount();
    long tablePosition();
    bool tableEmpty();
    void tableSeek(SeekOp op, const std::vector<Value>& keys);
    bool tableFind(const std::string& criteria, const std::vector<Value>& params, bool forward, bool fromEnd);
    void tableSetBookmark(std::int64_t bm);
    void tableAfterWrite(EditMode was, std::int64_t rowid);
    void resetCursor();
    void clearAhead();
    bool inIndex(const std::vector<Value>& values) const;   // false: a row the ignore-nulls index leaves out
    std::string orderBy(bool forward) const;
    std::string nullFilter() const;
};

}   // namespace dao
