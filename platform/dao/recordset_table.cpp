// Table-type recordsets: a cursor over SQLite's own index.
//
// Rows are in the order of the current index (its key parts with their
// directions, then the row id, so that equal keys come in insertion order);
// without an index, in row-id order.  Every seek and move asks the index for
// the rows after (or before) a place, given as the keys and row id of a row:
// "after (k1, k2, r)" is answered by a few probes, each a range of the index
// (k1 = v1 AND k2 = v2 AND rowid > r, then k1 = v1 AND k2 > v2, then
// k1 > v1), which SQLite serves from the index without reading the table.
// Key parts compare with their column's collation (JET for text), so the
// order is the index's own.  NULL sorts before every value, as in SQLite.
#include "platform/dao/recordset_internal.h"

#include <algorithm>
#include <optional>

namespace dao {

using namespace detail;

namespace {

const char* condSql(char op)
{
    switch (op) {
    case '=':
        return " IS ?";
    case '<':
        return " < ?";
    case '>':
        return " > ?";
    case '[':
        return " <= ?";
    case ']':
        return " >= ?";
    case 'n':
        return " IS NULL";
    default:
        return " IS NOT NULL";
    }
}

bool bindsValue(char op)
{
    return op != 'n' && op != 'N';
}

}   // namespace

std::string Recordset::Impl::orderBy(bool forward) const
{
    std::string s = " ORDER BY ";
    for (std::size_t i = 0; i < keyFields.size(); ++i)
        s += quoteIdentifier(def.fields[static_cast<std::size_t>(keyFields[i])].name) +
             (keyDesc[i] == forward ? " DESC, " : ", ");
    return s + (forward ? "rowid" : "rowid DESC");
}

std::string Recordset::Impl::nullFilter() const
{
    if (!ignoreNulls || keyFields.empty()) return {};
    std::string s = "(";
    for (std::size_t i = 0; i < keyFields.size(); ++i)
        s += (i ? " OR " : "") + quoteIdentifier(def.fields[static_cast<std::size_t>(keyFields[i])].name) +
             " IS NOT NULL";
    return s + ")";
}

std::vector<Recordset::Impl::Probe> Recordset::Impl::probesFrom(bool forward, const std::vector<Value>& keys,
                                                                const std::int64_t* rowid, bool inclusive,
                                                                std::size_t fixedParts) const
{
    std::vector<Probe> out;
    // Forward from a whole row of an ascending index with no NULL key: one
    // range of the index, (k1, ..., kn, rowid) > (v1, ..., vn, r).  (A NULL
    // part, a descending part or the backward direction needs the probes
    // below: a row value with a NULL compares as unknown.)
    if (fixedParts == 0 && forward && rowid && !inclusive && !keys.empty() && keys.size() == keyFields.size() &&
        std::none_of(keyDesc.begin(), keyDesc.end(), [](bool d) { return d; }) &&
        std::none_of(keys.begin(), keys.end(), [](const Value& v) { return v.isNull(); })) {
        Cond c{-2, '>', {}, keys};
        c.row.push_back(Value(static_cast<long long>(*rowid)));
        out.push_back({std::move(c)});
        return out;
    }
    auto equalPrefix = [&](std::size_t n) {
        Probe p;
        for (std::size_t i = 0; i < n; ++i) p.push_back({static_cast<int>(i), '=', keys[i], {}});
        return p;
    };
    bool incl = inclusive;
    if (rowid) {
        Probe p = equalPrefix(keys.size());
        p.push_back({-1, forward ? (incl ? ']' : '>') : (incl ? '[' : '<'), Value(static_cast<long long>(*rowid)), {}});
        out.push_back(std::move(p));
        incl = false;
    } else if (keys.empty()) {
        out.emplace_back();   // every row
    }
    for (std::size_t level = keys.size(); level-- > fixedParts;) {
        const Value& v = keys[level];
        const int k = static_cast<int>(level);
        // Towards larger values in SQLite's order (NULL smallest) or towards smaller ones.
        const bool up = forward != keyDesc[level];
        std::vector<std::optional<Cond>> alternatives;   // nullopt: no condition on this part
        if (up) {
            if (v.isNull())
                alternatives.push_back(incl ? std::nullopt : std::optional<Cond>(Cond{k, 'N', {}, {}}));
            else
                alternatives.push_back(Cond{k, incl ? ']' : '>', v, {}});
        } else {
            if (v.isNull()) {
                if (incl) alternatives.push_back(Cond{k, 'n', {}, {}});
            } else {
                alternatives.push_back(Cond{k, incl ? '[' : '<', v, {}});
                alternatives.push_back(Cond{k, 'n', {}, {}});
            }
        }
        for (auto& a : alternatives) {
            Probe p = equalPrefix(level);
            if (a) p.push_back(std::move(*a));
            out.push_back(std::move(p));
        }
        incl = false;
    }
    return out;
}

sqlite3_stmt* Recordset::Impl::statement(const std::string& shape, const std::function<std::string()>& sqlText)
{
    if (statementsGeneration != db->generation) {
        statements.clear();
        statementsGeneration = db->generation;
    }
    if (auto it = statements.find(shape); it != statements.end()) return it->second;
    Owned st = db->prepareOwned(sqlText());
    sqlite3_stmt* raw = st;
    statements.emplace(shape, std::move(st));
    return raw;
}

std::vector<Recordset::Impl::Ahead> Recordset::Impl::fetch(bool forward, const std::vector<Probe>& probes, long limit,
                                                           const std::string* criteria,
                                                           const std::vector<Value>* criteriaParams)
{
    std::vector<Ahead> out;
    const int fields = static_cast<int>(def.fields.size());
    for (const Probe& p : probes) {
        if (static_cast<long>(out.size()) >= limit) break;
        // The statement's shape: direction and the operator of each condition.
        std::string shape = "S" + indexName;
        shape += forward ? '\x01' : '\x02';
        for (const Cond& c : p) {
            shape += static_cast<char>(c.key + 2);
            shape += c.op;
        }
        auto text = [&] {
            std::string select = "SELECT rowid";
            for (const auto& f : def.fields) select += ", " + quoteIdentifier(f.name);
            select += " FROM " + quoteIdentifier(table) + " WHERE ";
            std::string where;
            if (criteria) where = "(" + *criteria + ")";
            const std::string nulls = nullFilter();
            if (!nulls.empty()) where += (where.empty() ? "" : " AND ") + nulls;
            for (const Cond& c : p) {
                if (c.key == -2) {
                    std::string cols, marks;
                    for (int k : keyFields) {
                        cols += quoteIdentifier(def.fields[static_cast<std::size_t>(k)].name) + ", ";
                        marks += "?, ";
                    }
                    where += (where.empty() ? "(" : " AND (") + cols + "rowid) > (" + marks + "?)";
                    continue;
                }
                const std::string col =
                    c.key < 0
                        ? std::string("rowid")
                        : quoteIdentifier(
                              def.fields[static_cast<std::size_t>(keyFields[static_cast<std::size_t>(c.key)])].name);
                where += (where.empty() ? "" : " AND ") + col + condSql(c.op);
            }
            if (where.empty()) where = "1";
            return select + where + orderBy(forward) + " LIMIT ?";
        };
        sqlite3_stmt* raw = nullptr;
        int first = 1;
        if (criteria) {
            raw = db->prepare(text());   // finds are cached by their text
            if (criteriaParams) {
                bindAll(raw, *criteriaParams);
                first += static_cast<int>(criteriaParams->size());
            }
        } else {
            raw = statement(shape, text);
        }
        Use st(raw);
        int slot = first;
        for (const Cond& c : p) {
            if (c.key == -2) {
                for (const Value& v : c.row) bindValue(st, slot++, v);
            } else if (bindsValue(c.op)) {
                bindValue(st, slot++, c.v);
            }
        }
        sqlite3_bind_int64(st, slot, limit - static_cast<long>(out.size()));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            Ahead row;
            row.rowid = sqlite3_column_int64(st, 0);
            row.v.reserve(static_cast<std::size_t>(fields));
            for (int i = 0; i < fields; ++i) row.v.push_back(columnValue(st, i + 1));
            out.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE) raiseSqlite(db->db, rc, criteria ? *criteria : std::string());
    }
    return out;
}

std::vector<Recordset::Impl::Ahead> Recordset::Impl::fetchFrom(bool forward, const std::vector<Value>& keys,
                                                               const std::int64_t* rowid, bool inclusive, long limit)
{
    return fetch(forward, probesFrom(forward, keys, rowid, inclusive), limit);
}

void Recordset::Impl::setRow(Ahead&& row)
{
    at = At::Row;
    atRowid = row.rowid;
    cur = std::move(row.v);
    atKeys.clear();
    for (int k : keyFields) atKeys.push_back(cur[static_cast<std::size_t>(k)]);
    seenStamp = tableStamp();
}

void Recordset::Impl::clearAhead()
{
    ahead.clear();
    aheadAll = false;
    aheadBatch = 0;
    runAhead = 0;
    runEnds = false;
}

bool Recordset::Impl::inIndex(const std::vector<Value>& values) const
{
    // An index that ignores nulls leaves out rows whose key parts are all Null.
    if (!ignoreNulls || keyFields.empty()) return true;
    return std::any_of(keyFields.begin(), keyFields.end(),
                       [&](int k) { return !values[static_cast<std::size_t>(k)].isNull(); });
}

void Recordset::Impl::resetCursor()
{
    at = At::First;
    clearAhead();
    noMatch = false;
}

// Follows changes made behind the cursor: the current row is read again (its
// keys may have moved it) or, when it went away, becomes a removed row whose
// place moving goes on from.
void Recordset::Impl::tableSync()
{
    check();
    const std::uint64_t now = tableStamp();
    if (now == seenStamp) return;
    clearAhead();
    seenStamp = now;
    if (at != At::Row) return;
    bool found = false;
    auto values = readBaseRow(atRowid, &found);
    found = found && inIndex(values);
    if (found)
        setRow({atRowid, std::move(values)});
    else
        at = At::Deleted;
}

void Recordset::Impl::resolveFirst()
{
    if (at != At::First) return;
    auto got = fetchFrom(true, {}, nullptr, true, 1);
    if (got.empty()) {
        at = At::Eof;
        seenStamp = tableStamp();
    } else {
        setRow(std::move(got.front()));
    }
}

bool Recordset::Impl::tableEmpty()
{
    return fetchFrom(true, {}, nullptr, true, 1).empty();
}

bool Recordset::Impl::tableStep(bool forward)
{
    if (!ahead.empty() && aheadForward == forward && at == At::Row) {
        Ahead next = std::move(ahead.front());
        ahead.pop_front();
        if (runAhead > 0)
            --runAhead;
        else
            runEnds = false;
        setRow(std::move(next));
        return true;
    }
    const bool fromPlace = at == At::Row || at == At::Deleted;
    if (fromPlace && ahead.empty() && aheadAll && aheadForward == forward && at == At::Row) {
        at = forward ? At::Eof : At::Bof;
        aheadAll = false;
        return false;
    }
    // Rows are read ahead in growing batches while the moves go on in one direction.
    const long batch = aheadBatch == 0 || aheadForward != forward ? 2 : std::min<long>(aheadBatch * 4L, 256);
    std::vector<Ahead> got =
        fromPlace ? fetchFrom(forward, atKeys, &atRowid, false, batch) : fetchFrom(forward, {}, nullptr, true, batch);
    ahead.clear();
    runAhead = 0;
    runEnds = false;
    aheadForward = forward;
    aheadBatch = static_cast<int>(batch);
    aheadAll = static_cast<long>(got.size()) < batch;
    if (got.empty()) {
        at = forward ? At::Eof : At::Bof;
        aheadAll = false;
        return false;
    }
    for (std::size_t i = 1; i < got.size(); ++i) ahead.push_back(std::move(got[i]));
    setRow(std::move(got.front()));
    return true;
}

// The next row with the same first key parts as the current one, or false
// (staying put).  The rows of an equal seek read with it are taken first;
// when the seek saw the end of its matches nothing is read.
bool Recordset::Impl::tableStepMatch(std::size_t parts)
{
    if (at != At::Row && at != At::Deleted) return false;
    parts = std::min(parts, keyFields.size());
    if (at == At::Row && aheadForward && runAhead > 0 && !ahead.empty() && parts <= runParts) {
        Ahead next = std::move(ahead.front());
        ahead.pop_front();
        --runAhead;
        setRow(std::move(next));
        return true;
    }
    if (at == At::Row && runEnds && parts == runParts) return false;
    const long batch = aheadBatch <= 1 ? 4 : std::min<long>(aheadBatch * 4L, 256);
    std::vector<Ahead> got = fetch(true, probesFrom(true, atKeys, &atRowid, false, parts), batch);
    clearAhead();
    aheadForward = true;
    aheadBatch = static_cast<int>(batch);
    runEnds = static_cast<long>(got.size()) < batch;
    runParts = parts;
    if (got.empty()) return false;
    for (std::size_t i = 1; i < got.size(); ++i) ahead.push_back(std::move(got[i]));
    runAhead = static_cast<long>(ahead.size());
    setRow(std::move(got.front()));
    return true;
}

void Recordset::Impl::tableMove(long n)
{
    const bool forward = n > 0;
    const long k = n > 0 ? n : -n;
    std::vector<Ahead> got;
    if (at == At::Row || at == At::Deleted)
        got = fetchFrom(forward, atKeys, &atRowid, false, k);
    else if ((at == At::Bof && forward) || (at == At::Eof && !forward))
        got = fetchFrom(forward, {}, nullptr, true, k);
    clearAhead();
    if (static_cast<long>(got.size()) == k)
        setRow(std::move(got.back()));
    else
        at = forward ? At::Eof : At::Bof;
}

long Recordset::Impl::tableCount()
{
    const std::uint64_t now = tableStamp();
    if (countCache >= 0 && countStamp == now) return countCache;
    const std::string nulls = nullFilter();
    Use st(db->prepare("SELECT count(*) FROM " + quoteIdentifier(table) + (nulls.empty() ? "" : " WHERE " + nulls)));
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) raiseSqlite(db->db, rc);
    countCache = static_cast<long>(sqlite3_column_int64(st, 0));
    countStamp = now;
    return countCache;
}

long Recordset::Impl::tablePosition()
{
    if (at != At::Row) return -1;
    long before = 0;
    for (const Probe& p : probesFrom(false, atKeys, &atRowid, false)) {
        std::string where = nullFilter();
        for (const Cond& c : p) {
            const std::string col =
                c.key < 0 ? std::string("rowid")
                          : quoteIdentifier(
                                def.fields[static_cast<std::size_t>(keyFields[static_cast<std::size_t>(c.key)])].name);
            where += (where.empty() ? "" : " AND ") + col + condSql(c.op);
        }
        Use st(
            db->prepare("SELECT count(*) FROM " + quoteIdentifier(table) + (where.empty() ? "" : " WHERE " + where)));
        int i = 1;
        for (const Cond& c : p)
            if (bindsValue(c.op)) bindValue(st, i++, c.v);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) raiseSqlite(db->db, rc);
        before += static_cast<long>(sqlite3_column_int64(st, 0));
    }
    return before;
}

void Recordset::Impl::tableSeek(SeekOp op, const std::vector<Value>& keys)
{
    clearAhead();
    std::vector<Ahead> got;
    switch (op) {
    case SeekOp::EQ: {
        Probe p;
        for (std::size_t i = 0; i < keys.size(); ++i) p.push_back({static_cast<int>(i), '=', keys[i], {}});
        // A few rows: further ones of the same keys are the next rows in
        // index order, kept for the moves that usually follow; fewer than
        // asked for are all the matches, so walking them reads no more.
        constexpr long kSeekRows = 4;
        got = fetch(true, {p}, kSeekRows);
        runEnds = static_cast<long>(got.size()) < kSeekRows;
        runParts = keys.size();
        if (got.size() > 1) {
            for (std::size_t i = 1; i < got.size(); ++i) ahead.push_back(std::move(got[i]));
            got.resize(1);
            aheadForward = true;
            aheadBatch = 1;
            runAhead = static_cast<long>(ahead.size());
        }
        break;
    }
    case SeekOp::GE:
        got = fetchFrom(true, keys, nullptr, true, 1);
        break;
    case SeekOp::GT:
        got = fetchFrom(true, keys, nullptr, false, 1);
        break;
    case SeekOp::LE:
        got = fetchFrom(false, keys, nullptr, true, 1);
        break;
    case SeekOp::LT:
        got = fetchFrom(false, keys, nullptr, false, 1);
        break;
    }
    noMatch = got.empty();
    if (noMatch) {
        at = At::Eof;
        seenStamp = tableStamp();
    } else {
        setRow(std::move(got.front()));
    }
}

bool Recordset::Impl::tableFind(const std::string& criteria, const std::vector<Value>& criteriaParams, bool forward,
                                bool fromEnd)
{
    std::vector<Probe> probes;
    if (fromEnd) {
        probes = probesFrom(forward, {}, nullptr, true);
    } else if (at == At::Row || at == At::Deleted) {
        probes = probesFrom(forward, atKeys, &atRowid, false);
    } else if ((at == At::Bof && forward) || (at == At::Eof && !forward)) {
        probes = probesFrom(forward, {}, nullptr, true);
    } else {
        noMatch = true;
        return false;
    }
    auto got = fetch(forward, probes, 1, &criteria, &criteriaParams);
    if (got.empty()) {
        noMatch = true;
        return false;
    }
    clearAhead();
    setRow(std::move(got.front()));
    noMatch = false;
    return true;
}

void Recordset::Impl::tableSetBookmark(std::int64_t bm)
{
    bool found = false;
    auto values = readBaseRow(bm, &found);
    found = found && inIndex(values);
    if (!found) raise(ErrInvalidBookmark, "Not a valid bookmark.");
    clearAhead();
    setRow({bm, std::move(values)});
}

// After our own update: an edited row stays current at its new place; an
// added row leaves the cursor where it was.
void Recordset::Impl::tableAfterWrite(EditMode was, std::int64_t rowid)
{
    clearAhead();
    if (was == EditMode::Edit) {
        bool found = false;
        auto values = readBaseRow(rowid, &found);
        found = found && inIndex(values);
        if (found) {
            setRow({rowid, std::move(values)});
            return;
        }
        if (at == At::Row && atRowid == rowid) at = At::Deleted;
    }
    seenStamp = tableStamp();
}

}   // namespace dao
