// Recordsets: table-type (index order, seek), dynasets and snapshots over
// SQL, navigation, field access, editing and finds.
//
// A table-type recordset keeps the row ids of its table in index order
// (with the key values, for seeks) and reads the current row when asked; it
// reloads when the table changed behind it.  Dynasets and snapshots keep the
// rows of their query; a dynaset over one table re-reads a row that changed
// since it was loaded and can be edited.
//
// A value that does not fit its field (assignment or update) raises the Jet
// error and leaves both the row and the edit buffer as they were: the
// recordset stays in edit mode, as Jet does, so the caller may correct the
// value or cancel the update.
#include "platform/dao/dao_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_set>

namespace dao {

using namespace detail;

struct Recordset::Impl {
    std::shared_ptr<Database> holder;
    Database::Impl* db = nullptr;
    RecordsetType type = RecordsetType::Dynaset;
    bool closed = false;

    std::vector<std::string> names;
    std::vector<int> baseField;    // field of the base table a column shows, -1 when none
    std::vector<std::string> declTypes;

    std::string table;             // base table (schema spelling), "" when none
    TableDef def;
    bool updatable = false;
    bool hasRowid = false;

    std::string sql;               // the query of a dynaset or snapshot
    std::vector<Value> params;

    std::string rowSelect;         // reads one row of the base table by row id
    std::string indexName;         // table-type
    std::vector<int> keyFields;
    std::vector<bool> keyDesc;
    bool ignoreNulls = false;

    struct Row {
        std::int64_t rowid = 0;
        std::vector<Value> v;       // keys (table-type) or the column values
        std::uint64_t stamp = 0;
    };
    std::vector<Row> rows;
    bool loaded = false;
    struct CachedOrder {
        std::vector<Row> rows;
        std::uint64_t loadedStamp = 0;
    };
    std::map<std::string, CachedOrder> indexCache;   // rows in the order of indexes used before
    long pos = 0;
    bool onDeleted = false;        // the current row was removed; pos is the row after it
    bool noMatch = false;
    std::uint64_t loadedStamp = 0;
    std::uint64_t version = 0;     // moves with every change of rows

    std::int64_t curRowid = -1;    // table-type: the current row's values
    std::vector<Value> cur;
    std::uint64_t curStamp = 0;

    EditMode mode = EditMode::None;
    std::vector<Value> buf;
    std::vector<bool> dirty;
    std::int64_t editRowid = 0;
    std::int64_t lastModified = 0;

    // The last find's matches, reused while nothing changes.
    std::string findKey;
    std::unordered_set<std::int64_t> findSet;

    void check() const
    {
        if (closed) raise(ErrObjectClosed, "Object invalid or no longer set.");
        db->check();
    }
    bool isTable() const { return type == RecordsetType::Table; }
    long size() const { return static_cast<long>(rows.size()); }
    bool hasCurrent() const { return !onDeleted && pos >= 0 && pos < size(); }
    [[noreturn]] static void noCurrent() { raise(ErrNoCurrentRecord, "No current record."); }
    int column(std::string_view name) const;
    int columnOrThrow(std::string_view name) const
    {
        const int c = column(name);
        if (c < 0) raise(ErrItemNotFound, "Item not found in this collection.");
        return c;
    }

    void setTableDef(const TableDef& d)
    {
        def = d;
        rowSelect.clear();
        indexCache.clear();
        names.clear();
        baseField.clear();
        declTypes.clear();
        for (std::size_t i = 0; i < def.fields.size(); ++i) {
            names.push_back(def.fields[i].name);
            baseField.push_back(static_cast<int>(i));
            declTypes.push_back(declTypeOf(def.fields[i]));
        }
        curRowid = -1;
    }
    std::string keySelect() const;
    void loadTable();
    void loadQuery();
    void ensureLoaded();
    void sync();
    bool applyChanges();
    void leaveEdit() { mode = EditMode::None; }
    const std::vector<Value>& currentValues();
    std::vector<Value> readBaseRow(std::int64_t rowid, bool* found);
    bool readKeys(std::int64_t rowid, std::vector<Value>* keys);
    // Order of a row against keys (a prefix of the index), then against a row id when given.
    int compareRow(const Row& r, const std::vector<Value>& keys, const std::int64_t* rowid = nullptr) const;
    long insertSorted(Row row);
    Value convert(int col, const Value& v) const;
    std::unordered_set<std::int64_t> matches(const std::string& criteria, const std::vector<Value>& params);
    bool find(const std::string& criteria, const std::vector<Value>& params, long start, int step);
};

namespace {

std::string trimmed(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

// A whole text that reads as a number: blanks, sign, digits, point, exponent.
bool parseNumber(std::string_view text, double* out)
{
    const std::string s = trimmed(text);
    if (s.empty()) return false;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; digits = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; digits = true; }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        bool exp = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; exp = true; }
        if (!exp) return false;
        i = j;
    }
    if (i != s.size()) return false;
    return vb::parseNumber(s, *out);
}

// Day number of a civil date (days since 30 December 1899); the year within
// 100..9999, the month 1..12.
double dayNumber(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days1970 = static_cast<long>(era) * 146097 + doe - 719468;
    return static_cast<double>(days1970 + 25569);
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : days[m - 1];
}

// Reads an unsigned run of digits at s[i]; false when there is none or it
// has more than `most` digits (so it always fits an int).
bool readCount(const std::string& s, std::size_t& i, int most, int& out)
{
    const std::size_t b = i;
    out = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        if (static_cast<int>(i - b) == most) return false;
        out = out * 10 + (s[i++] - '0');
    }
    return i > b;
}

bool readChar(const std::string& s, std::size_t& i, char c)
{
    if (i < s.size() && s[i] == c) {
        ++i;
        return true;
    }
    return false;
}

// "yyyy-mm-dd", "m/d/yy[yy]" or a time alone, a date followed by a time
// "h:mm[:ss] [AM|PM]".  Days that do not exist, years outside 100..9999 and
// times outside a day are not dates.
bool parseDate(std::string_view text, double* out)
{
    const std::string s = trimmed(text);
    int a = 0, b = 0, c = 0, hh = 0, mm = 0, ss = 0;
    double day = 0;
    std::size_t i = 0;
    bool hasDate = true;
    if (!readCount(s, i, 5, a)) return false;
    if (readChar(s, i, '-')) {
        if (a < 100 || !readCount(s, i, 2, b) || !readChar(s, i, '-') || !readCount(s, i, 2, c)) return false;
        if (a > 9999 || b < 1 || b > 12 || c < 1 || c > daysInMonth(a, b)) return false;
        day = dayNumber(a, b, c);
    } else if (readChar(s, i, '/')) {
        if (!readCount(s, i, 2, b) || !readChar(s, i, '/') || !readCount(s, i, 5, c)) return false;
        if (c < 100) c += c < 30 ? 2000 : 1900;
        if (c > 9999 || a < 1 || a > 12 || b < 1 || b > daysInMonth(c, a)) return false;
        day = dayNumber(c, a, b);
    } else {
        hasDate = false;
        i = 0;
    }
    std::string t = trimmed(s.substr(i));
    if (!hasDate && t.empty()) return false;
    if (!t.empty()) {
        std::size_t j = 0;
        if (!readCount(t, j, 2, hh) || !readChar(t, j, ':') || !readCount(t, j, 2, mm)) return false;
        if (readChar(t, j, ':') && !readCount(t, j, 2, ss)) return false;
        const std::string ampm = vb::UCase(trimmed(t.substr(j)));
        if (!ampm.empty() && ampm != "AM" && ampm != "PM") return false;
        if (!ampm.empty() && (hh < 1 || hh > 12)) return false;
        if (ampm == "PM" && hh < 12) hh += 12;
        else if (ampm == "AM" && hh == 12) hh = 0;
        if (hh > 23 || mm > 59 || ss > 59) return false;
    }
    *out = day + (hh * 3600 + mm * 60 + ss) / 86400.0;
    return true;
}

[[noreturn]] void conversionError() { raise(ErrTypeConversion, "Data type conversion error."); }
[[noreturn]] void overflowError() { raise(ErrNumericOverflow, "Numeric field overflow."); }

double numberOf(const Value& v)
{
    if (v.isText()) {
        const auto& s = std::get<std::string>(v.raw());
        double d = 0;
        if (vb::equalsNoCase(trimmed(s), "True")) return -1;
        if (vb::equalsNoCase(trimmed(s), "False")) return 0;
        if (!parseNumber(s, &d)) conversionError();
        return d;
    }
    const double d = v.toDouble();
    if (!std::isfinite(d)) conversionError();
    return d;
}

// A day number a Date field holds, or the conversion error.
Value dateValue(double d)
{
    if (!(d >= kFirstDay && d < kLastDay + 1)) conversionError();
    return Value(d);
}

Value wholeNumber(const Value& v, double lo, double hi)
{
    if (v.isInteger()) {
        const auto i = std::get<std::int64_t>(v.raw());
        if (i < lo || i > hi) overflowError();
        return v;
    }
    const double r = std::nearbyint(numberOf(v));
    if (!(r >= lo && r <= hi)) overflowError();
    return Value(static_cast<long long>(r));
}

// A seek key in the form the key column stores values.
Value coerceKey(const FieldDef& f, const Value& v)
{
    if (v.isNull()) return v;
    // NaN and infinity are no value of any field (SQLite would keep NaN as Null).
    if (const auto* d = std::get_if<double>(&v.raw()); d && !std::isfinite(*d)) conversionError();
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return v.isText() ? v : Value(v.toString());
    case FieldType::Binary:
        return v;
    default:
        if (v.isText()) {
            double d = 0;
            if (parseNumber(std::get<std::string>(v.raw()), &d)) {
                if (d == std::nearbyint(d) && std::fabs(d) < 9e15) return Value(static_cast<long long>(d));
                return Value(d);
            }
        }
        return v;
    }
}

// Recognises "SELECT <list> FROM <table> [[AS] alias] [WHERE|ORDER|LIMIT ...]"
// and returns the statement with the table's row id as its first column.
bool singleTableSelect(const std::string& sql, std::string* table, std::string* rewritten)
{
    const auto toks = tokenize(sql);
    auto text = [&](std::size_t i) { return std::string_view(sql).substr(toks[i].begin, toks[i].end - toks[i].begin); };
    auto isWord = [&](std::size_t i, const char* w) {
        return i < toks.size() && toks[i].word && toks[i].depth == 0 && vb::equalsNoCase(text(i), w);
    };
    if (toks.empty() || !isWord(0, "SELECT")) return false;
    std::size_t listStart = 1;
    if (isWord(1, "DISTINCT")) return false;
    if (isWord(1, "ALL")) listStart = 2;
    std::size_t from = 0;
    for (std::size_t i = 1; i < toks.size(); ++i) {
        if (toks[i].depth != 0) continue;
        for (const char* w : {"UNION", "INTERSECT", "EXCEPT", "GROUP", "HAVING", "JOIN", "WINDOW", "VALUES"})
            if (isWord(i, w)) return false;
        if (from == 0 && isWord(i, "FROM")) from = i;
        if (from != 0 && i > from && !toks[i].word && !toks[i].ident && text(i) == ",") return false;
    }
    if (from == 0 || from + 1 >= toks.size()) return false;
    const std::size_t t = from + 1;
    if (!(toks[t].word || toks[t].ident) || toks[t].depth != 0) return false;
    std::size_t j = t + 1;
    std::size_t qualifier = t;
    auto isClause = [&](std::size_t i) {
        for (const char* w : {"WHERE", "ORDER", "LIMIT", "NATURAL", "LEFT", "RIGHT", "INNER", "CROSS", "FULL", "OUTER", "ON", "USING"})
            if (isWord(i, w)) return true;
        return false;
    };
    if (isWord(j, "AS")) {
        if (j + 1 >= toks.size()) return false;
        qualifier = j + 1;
        j += 2;
    } else if (j < toks.size() && (toks[j].word || toks[j].ident) && !isClause(j)) {
        qualifier = j;
        ++j;
    }
    if (j < toks.size() && !(isWord(j, "WHERE") || isWord(j, "ORDER") || isWord(j, "LIMIT") || text(j) == ";"))
        return false;
    const std::string tableText(text(t));
    if (toks[t].word && tableText.find('.') != std::string::npos) return false;   // schema-qualified
    *table = unquote(tableText);
    const std::size_t at = toks[listStart - 1].end;
    *rewritten = sql.substr(0, at) + " " + std::string(text(qualifier)) + ".rowid AS \"__eq_rowid\"," + sql.substr(at);
    return true;
}

bool isSqlText(std::string_view source)
{
    std::size_t i = 0;
    while (i < source.size() && (std::isspace(static_cast<unsigned char>(source[i])) || source[i] == '(')) ++i;
    std::size_t j = i;
    while (j < source.size() && std::isalpha(static_cast<unsigned char>(source[j]))) ++j;
    const std::string_view w = source.substr(i, j - i);
    return j < source.size() && !std::isalpha(static_cast<unsigned char>(source[j])) &&
           (vb::equalsNoCase(w, "SELECT") || vb::equalsNoCase(w, "WITH") || vb::equalsNoCase(w, "VALUES"));
}

std::string serialize(const std::string& criteria, const std::vector<Value>& params)
{
    std::string k = criteria;
    for (const auto& p : params) {
        k += '\x1f';
        k += std::to_string(p.raw().index());
        k += ':';
        k += p.toString();
    }
    return k;
}

}  // namespace

// ---- Impl -------------------------------------------------------------------------

int Recordset::Impl::column(std::string_view name) const
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (vb::equalsNoCase(names[i], name)) return static_cast<int>(i);
    // "Table.Field" names the field of a joined table.
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
        const std::string_view field = name.substr(dot + 1);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (vb::equalsNoCase(names[i], field)) return static_cast<int>(i);
    }
    return -1;
}

std::string Recordset::Impl::keySelect() const
{
    std::string cols = "rowid";
    for (int k : keyFields) cols += ", " + quoteIdentifier(def.fields[static_cast<std::size_t>(k)].name);
    return cols;
}

void Recordset::Impl::loadTable()
{
    std::string sql = "SELECT " + keySelect() + " FROM " + quoteIdentifier(table);
    if (ignoreNulls && !keyFields.empty()) {
        sql += " WHERE ";
        for (std::size_t i = 0; i < keyFields.size(); ++i)
            sql += std::string(i ? " OR " : "") + quoteIdentifier(def.fields[static_cast<std::size_t>(keyFields[i])].name) +
                   " IS NOT NULL";
    }
    sql += " ORDER BY ";
    for (std::size_t i = 0; i < keyFields.size(); ++i)
        sql += quoteIdentifier(def.fields[static_cast<std::size_t>(keyFields[i])].name) + " COLLATE JET" +
               (keyDesc[i] ? " DESC, " : ", ");
    sql += "rowid";
    const std::uint64_t stamp = db->stamp(table);
    Owned st = db->prepareOwned(sql);
    rows.clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row r;
        r.rowid = sqlite3_column_int64(st, 0);
        for (std::size_t i = 0; i < keyFields.size(); ++i) r.v.push_back(columnValue(st, static_cast<int>(i) + 1));
        rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) raiseSqlite(db->db, rc, sql);
    loadedStamp = stamp;
    loaded = true;
    ++version;
    curRowid = -1;
}

void Recordset::Impl::loadQuery()
{
    std::string base, rewritten;
    Owned st;
    hasRowid = false;
    updatable = false;
    if (singleTableSelect(sql, &base, &rewritten)) {
        db->refreshSchema();
        const std::string real = db->findTable(base);
        if (!real.empty()) {
            int rc = 0;
            st = db->prepareOwned(rewritten, &rc);
            if (rc == SQLITE_OK) {
                table = real;
                def = db->def(real);
                rowSelect.clear();
                hasRowid = true;
                updatable = type == RecordsetType::Dynaset && !db->options.readOnly;
            }
        }
    }
    if (!hasRowid) {
        table.clear();
        st = db->prepareOwned(sql);
    }
    bindAll(st, params);
    const int first = hasRowid ? 1 : 0;
    const int n = sqlite3_column_count(st);
    names.clear();
    baseField.clear();
    declTypes.clear();
    for (int i = first; i < n; ++i) {
        names.emplace_back(sqlite3_column_name(st, i));
        const char* decl = sqlite3_column_decltype(st, i);
        declTypes.emplace_back(decl ? decl : "");
        int bf = -1;
        if (hasRowid) {
            const char* t = sqlite3_column_table_name(st, i);
            const char* o = sqlite3_column_origin_name(st, i);
            if (t && o && vb::equalsNoCase(t, table))
                if (const FieldDef* f = def.field(o)) bf = static_cast<int>(f - def.fields.data());
        }
        baseField.push_back(bf);
    }
    const std::uint64_t stamp = hasRowid ? db->stamp(table) : 0;
    rows.clear();
    int rc;
    std::int64_t counter = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row r;
        r.rowid = hasRowid ? sqlite3_column_int64(st, 0) : counter++;
        r.stamp = stamp;
        for (int i = first; i < n; ++i) r.v.push_back(columnValue(st, i));
        rows.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) raiseSqlite(db->db, rc, sql);
    loadedStamp = stamp;
    loaded = true;
    ++version;
}

void Recordset::Impl::ensureLoaded()
{
    if (loaded) return;
    if (isTable()) loadTable();
    else loadQuery();
}

// Follows the row changes listed since the load; false when they are not all
// listed or too many to follow one by one.
bool Recordset::Impl::applyChanges()
{
    if (db->allStamp > loadedStamp) return false;
    const auto it = db->changes.find(upper(table));
    if (it == db->changes.end() || it->second.floor > loadedStamp) return false;
    std::vector<std::int64_t> changed;
    std::unordered_set<std::int64_t> seen;
    for (auto e = it->second.entries.rbegin(); e != it->second.entries.rend() && e->stamp > loadedStamp; ++e)
        if (seen.insert(e->rowid).second) changed.push_back(e->rowid);
    if (changed.size() > 64 && changed.size() > rows.size() / 8) return false;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Row& r) { return seen.count(r.rowid) > 0; }), rows.end());
    for (std::int64_t rowid : changed) {
        Row row;
        row.rowid = rowid;
        if (!readKeys(rowid, &row.v)) continue;
        if (ignoreNulls && std::all_of(row.v.begin(), row.v.end(), [](const Value& v) { return v.isNull(); })) continue;
        insertSorted(std::move(row));
    }
    loadedStamp = db->stamp(table);
    ++version;
    curRowid = -1;
    return true;
}

// Table-type: brings the rows up to date when the table changed behind us,
// keeping the current row (or the place of a row that went away).
void Recordset::Impl::sync()
{
    check();
    ensureLoaded();
    if (!isTable() || db->stamp(table) == loadedStamp) return;
    enum class Anchor { Current, Next, Bof, Eof } kind = Anchor::Eof;
    Row anchor;
    if (hasCurrent()) kind = Anchor::Current;
    else if (onDeleted && pos < size()) kind = Anchor::Next;
    else if (!onDeleted && pos < 0) kind = Anchor::Bof;
    if (kind == Anchor::Current || kind == Anchor::Next) anchor = rows[static_cast<std::size_t>(pos)];
    if (!applyChanges()) loadTable();
    switch (kind) {
    case Anchor::Bof: pos = -1; return;
    case Anchor::Eof: pos = size(); return;
    default: break;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rowid == anchor.rowid) {
            pos = static_cast<long>(i);
            return;
        }
    // The row went away: moving goes on from where it was.
    pos = static_cast<long>(std::partition_point(rows.begin(), rows.end(), [&](const Row& r) {
                                return compareRow(r, anchor.v, &anchor.rowid) < 0;
                            }) - rows.begin());
    onDeleted = true;
}

std::vector<Value> Recordset::Impl::readBaseRow(std::int64_t rowid, bool* found)
{
    // The fields as the recordset knows them, by name: a schema change after
    // opening shows as an error rather than as values in the wrong fields.
    if (rowSelect.empty()) {
        for (const auto& f : def.fields) rowSelect += (rowSelect.empty() ? "" : ", ") + quoteIdentifier(f.name);
        rowSelect = "SELECT " + rowSelect + " FROM " + quoteIdentifier(table) + " WHERE rowid = ?";
    }
    Use st(db->prepare(rowSelect));
    sqlite3_bind_int64(st, 1, rowid);
    std::vector<Value> v;
    const int rc = sqlite3_step(st);
    *found = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) v.push_back(columnValue(st, i));
    } else if (rc != SQLITE_DONE) {
        raiseSqlite(db->db, rc);
    }
    return v;
}

bool Recordset::Impl::readKeys(std::int64_t rowid, std::vector<Value>* keys)
{
    bool found = false;
    const auto all = readBaseRow(rowid, &found);
    keys->clear();
    if (!found) return false;
    for (int k : keyFields) keys->push_back(all[static_cast<std::size_t>(k)]);
    return true;
}

const std::vector<Value>& Recordset::Impl::currentValues()
{
    if (mode != EditMode::None) return buf;
    sync();
    if (onDeleted) raise(ErrRecordDeleted, "Record is deleted.");
    if (!hasCurrent()) noCurrent();
    Row& r = rows[static_cast<std::size_t>(pos)];
    if (isTable()) {
        const std::uint64_t stamp = db->stamp(table);
        if (curRowid != r.rowid || curStamp != stamp) {
            bool found = false;
            cur = readBaseRow(r.rowid, &found);
            if (!found) raise(ErrRecordDeleted, "Record is deleted.");
            curRowid = r.rowid;
            curStamp = stamp;
        }
        return cur;
    }
    if (hasRowid && type == RecordsetType::Dynaset) {
        const std::uint64_t stamp = db->stamp(table);
        if (r.stamp != stamp) {
            bool found = false;
            const auto all = readBaseRow(r.rowid, &found);
            if (!found) raise(ErrRecordDeleted, "Record is deleted.");
            for (std::size_t i = 0; i < r.v.size(); ++i)
                if (baseField[i] >= 0) r.v[i] = all[static_cast<std::size_t>(baseField[i])];
            r.stamp = stamp;
        }
    }
    return r.v;
}

int Recordset::Impl::compareRow(const Row& r, const std::vector<Value>& keys, const std::int64_t* rowid) const
{
    for (std::size_t i = 0; i < keys.size() && i < r.v.size(); ++i) {
        int c = compareValues(r.v[i], keys[i]);
        if (keyDesc[i]) c = -c;
        if (c != 0) return c;
    }
    if (!rowid) return 0;
    return r.rowid < *rowid ? -1 : (r.rowid > *rowid ? 1 : 0);
}

long Recordset::Impl::insertSorted(Row row)
{
    const auto it = std::partition_point(rows.begin(), rows.end(),
                                         [&](const Row& r) { return compareRow(r, row.v, &row.rowid) < 0; });
    const long at = static_cast<long>(it - rows.begin());
    rows.insert(it, std::move(row));
    return at;
}

Value Recordset::Impl::convert(int col, const Value& v) const
{
    const int bf = baseField[static_cast<std::size_t>(col)];
    if (bf < 0) raise(ErrFieldNotUpdatable, "Field can't be updated.");
    const FieldDef& f = def.fields[static_cast<std::size_t>(bf)];
    if (v.isNull()) return v;
    // NaN and infinity are no value of any field (SQLite would keep NaN as Null).
    if (const auto* d = std::get_if<double>(&v.raw()); d && !std::isfinite(*d)) conversionError();
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        std::string s = v.isText() ? std::get<std::string>(v.raw()) : v.toString();
        if (s.empty() && !f.allowZeroLength)
            raise(ErrZeroLength, "Field '" + f.name + "' cannot be a zero-length string.");
        if (f.type == FieldType::Text && s.size() > static_cast<std::size_t>(f.size > 0 ? f.size : 255))
            raise(ErrFieldTooLong, "The field is too small to accept the amount of data you attempted to add.");
        return Value(std::move(s));
    }
    case FieldType::Binary:
        return v.isText() ? v : Value(v.toString());
    case FieldType::Boolean: {
        if (v.isText()) {
            const std::string s = trimmed(std::get<std::string>(v.raw()));
            for (const char* t : {"True", "Yes", "On"})
                if (vb::equalsNoCase(s, t)) return Value(-1);
            for (const char* t : {"False", "No", "Off"})
                if (vb::equalsNoCase(s, t)) return Value(0);
        }
        return Value(numberOf(v) != 0 ? -1 : 0);
    }
    case FieldType::Byte: return wholeNumber(v, 0, 255);
    case FieldType::Integer: return wholeNumber(v, -32768, 32767);
    case FieldType::Long:
    case FieldType::Counter: return wholeNumber(v, -2147483648.0, 2147483647.0);
    case FieldType::Currency: {
        const double d = numberOf(v);
        if (!(std::fabs(d) <= 922337203685477.0)) overflowError();
        return Value(std::nearbyint(d * 10000.0) / 10000.0);
    }
    case FieldType::Single: {
        const double d = numberOf(v);
        if (!(std::fabs(d) <= 3.402823466e38)) overflowError();
        return Value(static_cast<double>(static_cast<float>(d)));
    }
    case FieldType::Double: return Value(numberOf(v));
    case FieldType::Date: {
        if (v.isText()) {
            double d = 0;
            const auto& s = std::get<std::string>(v.raw());
            if (parseNumber(s, &d) || parseDate(s, &d)) return dateValue(d);
            conversionError();
        }
        return dateValue(v.toDouble());
    }
    }
    return v;
}

std::unordered_set<std::int64_t> Recordset::Impl::matches(const std::string& criteria, const std::vector<Value>& params)
{
    // Rows with a row id are matched by asking their table; other rows through
    // a temporary copy of the recordset.
    if (hasRowid || isTable()) {
        int rc = 0;
        Owned st = db->prepareOwned("SELECT rowid FROM " + quoteIdentifier(table) + " WHERE (" + criteria + ")", &rc);
        if (rc == SQLITE_OK) {
            bindAll(st, params);
            std::unordered_set<std::int64_t> out;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.insert(sqlite3_column_int64(st, 0));
            if (rc != SQLITE_DONE) raiseSqlite(db->db, rc, criteria);
            return out;
        }
        if (isTable()) raiseSqlite(db->db, rc, criteria);
    }
    const std::string temp = "temp.\"__eq_find\"";
    db->exec("DROP TABLE IF EXISTS " + temp);
    std::string create = "CREATE TABLE " + temp + " (\"__eq_pos\" INTEGER";
    std::string insert = "INSERT INTO " + temp + " VALUES (?";
    for (std::size_t i = 0; i < names.size(); ++i) {
        create += ", " + quoteIdentifier(names[i]) + " " + declTypes[i];
        if (affinityOf(declTypes[i]) == Affinity::Text || declTypes[i].empty()) create += " COLLATE JET";
        insert += ", ?";
    }
    db->exec(create + ")");
    std::unordered_set<std::int64_t> out;
    try {
        {
            Owned ins = db->prepareOwned(insert + ")");
            for (std::size_t r = 0; r < rows.size(); ++r) {
                sqlite3_bind_int64(ins, 1, rows[r].rowid);
                for (std::size_t i = 0; i < rows[r].v.size(); ++i) bindValue(ins, static_cast<int>(i) + 2, rows[r].v[i]);
                if (sqlite3_step(ins) != SQLITE_DONE) raiseSqlite(db->db, sqlite3_errcode(db->db));
                sqlite3_reset(ins);
            }
        }
        Owned st = db->prepareOwned("SELECT \"__eq_pos\" FROM " + temp + " WHERE (" + criteria + ")");
        bindAll(st, params);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.insert(sqlite3_column_int64(st, 0));
        if (rc != SQLITE_DONE) raiseSqlite(db->db, rc, criteria);
    } catch (...) {
        db->exec("DROP TABLE IF EXISTS " + temp);
        throw;
    }
    db->exec("DROP TABLE IF EXISTS " + temp);
    return out;
}

bool Recordset::Impl::find(const std::string& criteria, const std::vector<Value>& params, long start, int step)
{
    sync();
    leaveEdit();
    const std::string key = serialize(criteria, params) + '\x1e' + std::to_string(version) + '\x1e' +
                            std::to_string(table.empty() ? 0 : db->stamp(table));
    if (key != findKey) {
        findSet = matches(criteria, params);
        findKey = key;
    }
    for (long i = start; i >= 0 && i < size(); i += step) {
        if (findSet.count(rows[static_cast<std::size_t>(i)].rowid)) {
            pos = i;
            onDeleted = false;
            noMatch = false;
            return true;
        }
    }
    noMatch = true;
    return false;
}

// ---- Database::openRecordset ----------------------------------------------------

std::unique_ptr<Recordset> Database::openRecordset(const std::string& source, RecordsetType type,
                                                   const std::vector<Value>& params)
{
    d->check();
    d->pollOtherConnections();
    d->refreshSchema();
    std::unique_ptr<Recordset> rs(new Recordset());
    auto& r = *rs->d;
    r.holder = shared_from_this();
    r.db = d.get();
    r.type = type == RecordsetType::ForwardOnly ? RecordsetType::Snapshot : type;
    r.params = params;
    auto notFound = [&] {
        raise(ErrTableNotFound, "The database engine could not find the object '" + source +
                                    "'. Make sure the object exists and that you spell its name and the path name correctly.");
    };
    if (type == RecordsetType::Table) {
        const std::string real = d->findTable(source);
        if (real.empty()) {
            if (!querySql(source).empty()) raise(ErrInvalidOperation, "Invalid operation.");
            notFound();
        }
        r.table = real;
        r.setTableDef(d->def(real));
        r.updatable = !d->options.readOnly;
        r.hasRowid = true;
        if (!params.empty()) raise(ErrInvalidOperation, "A table takes no parameters.");
    } else if (isSqlText(source)) {
        r.sql = source;
    } else {
        const std::string real = d->findTable(source);
        if (!real.empty()) {
            r.sql = "SELECT * FROM " + quoteIdentifier(real);
        } else {
            bool isSelect = false;
            r.sql = querySql(source, &isSelect);
            if (r.sql.empty()) notFound();
            if (!isSelect) raise(ErrInvalidOperation, "Cannot open an action query as a recordset.");
        }
    }
    if (!r.isTable()) r.ensureLoaded();   // a table loads when first used, usually after setIndex
    if (d->options.readOnly) r.updatable = false;
    r.pos = 0;
    return rs;
}

// ---- Recordset --------------------------------------------------------------------

SeekOp parseSeekOp(std::string_view op)
{
    const std::string s = trimmed(op);
    if (s == "=") return SeekOp::EQ;
    if (s == ">=") return SeekOp::GE;
    if (s == ">") return SeekOp::GT;
    if (s == "<=") return SeekOp::LE;
    if (s == "<") return SeekOp::LT;
    raise(ErrInvalidOperation, "Invalid seek comparison '" + s + "'.");
}

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;

RecordsetType Recordset::type() const { return d->type; }

void Recordset::setIndex(std::string_view indexName)
{
    d->check();
    if (!d->isTable()) raise(ErrNotSupported, "Operation is not supported for this type of object.");
    const IndexDef* idx = d->def.index(indexName);
    if (!idx) {
        // The definition may have grown since the recordset was opened.
        d->setTableDef(d->db->def(d->table));
        idx = d->def.index(indexName);
    }
    if (!idx)
        raise(ErrNotIndexed, "'" + std::string(indexName) +
                                 "' isn't an index in this table. Look in the Indexes collection of the TableDef object to determine the valid index names.");
    d->leaveEdit();
    d->pos = 0;
    d->onDeleted = false;
    d->noMatch = false;
    if (d->loaded && vb::equalsNoCase(d->indexName, idx->name)) {
        d->sync();
        d->pos = 0;
        return;
    }
    // Callers switch between a table's indexes for every look-up: the rows in
    // each order are kept and brought up to date instead of read again.
    if (d->loaded) d->indexCache[upper(d->indexName)] = {std::move(d->rows), d->loadedStamp};
    d->indexName = idx->name;
    d->keyFields.clear();
    d->keyDesc.clear();
    for (std::size_t i = 0; i < idx->fields.size(); ++i) {
        const FieldDef* f = d->def.field(idx->fields[i]);
        if (!f) raise(ErrItemNotFound, "Item not found in this collection.");
        d->keyFields.push_back(static_cast<int>(f - d->def.fields.data()));
        d->keyDesc.push_back(i < idx->descending.size() && idx->descending[i]);
    }
    d->ignoreNulls = idx->ignoreNulls;
    const auto cached = d->indexCache.find(upper(idx->name));
    if (cached == d->indexCache.end()) {
        d->loadTable();
    } else {
        d->rows = std::move(cached->second.rows);
        d->loadedStamp = cached->second.loadedStamp;
        d->indexCache.erase(cached);
        d->loaded = true;
        ++d->version;
        d->curRowid = -1;
        if (d->db->stamp(d->table) != d->loadedStamp && !d->applyChanges()) d->loadTable();
    }
    d->pos = 0;
}

const std::string& Recordset::index() const { return d->indexName; }

namespace {
const char* opText(SeekOp op)
{
    switch (op) {
    case SeekOp::EQ: return "=";
    case SeekOp::GE: return ">=";
    case SeekOp::GT: return ">";
    case SeekOp::LE: return "<=";
    case SeekOp::LT: return "<";
    }
    return "=";
}
}  // namespace

void Recordset::seek(SeekOp op, const Value& k1) { seek(opText(op), {k1}); }
void Recordset::seek(SeekOp op, const Value& k1, const Value& k2) { seek(opText(op), {k1, k2}); }
void Recordset::seek(SeekOp op, const Value& k1, const Value& k2, const Value& k3) { seek(opText(op), {k1, k2, k3}); }

void Recordset::seek(std::string_view opText, const std::vector<Value>& keys)
{
    d->check();
    if (!d->isTable()) raise(ErrNotSupported, "Operation is not supported for this type of object.");
    if (d->indexName.empty()) raise(ErrNoCurrentIndex, "Operation invalid without a current index.");
    const SeekOp op = parseSeekOp(opText);
    if (keys.empty() || keys.size() > d->keyFields.size()) raise(ErrInvalidOperation, "Invalid number of seek keys.");
    d->db->pollOtherConnections();
    d->sync();
    d->leaveEdit();
    std::vector<Value> k;
    for (std::size_t i = 0; i < keys.size(); ++i)
        k.push_back(coerceKey(d->def.fields[static_cast<std::size_t>(d->keyFields[i])], keys[i]));
    auto& rows = d->rows;
    const auto lower = std::partition_point(rows.begin(), rows.end(), [&](const Impl::Row& r) { return d->compareRow(r, k) < 0; });
    const auto upper = std::partition_point(rows.begin(), rows.end(), [&](const Impl::Row& r) { return d->compareRow(r, k) <= 0; });
    long found = -1;
    const long lo = static_cast<long>(lower - rows.begin()), hi = static_cast<long>(upper - rows.begin());
    switch (op) {
    case SeekOp::EQ: found = lo < hi ? lo : -1; break;
    case SeekOp::GE: found = lo < d->size() ? lo : -1; break;
    case SeekOp::GT: found = hi < d->size() ? hi : -1; break;
    case SeekOp::LE: found = hi - 1; break;
    case SeekOp::LT: found = lo - 1; break;
    }
    d->onDeleted = false;
    d->noMatch = found < 0;
    d->pos = found < 0 ? d->size() : found;
}

bool Recordset::noMatch() const { return d->noMatch; }

void Recordset::moveFirst()
{
    d->check();
    d->db->pollOtherConnections();
    d->sync();
    d->leaveEdit();
    d->onDeleted = false;
    d->pos = 0;
}

void Recordset::moveLast()
{
    d->check();
    d->db->pollOtherConnections();
    d->sync();
    d->leaveEdit();
    d->onDeleted = false;
    d->pos = d->rows.empty() ? 0 : d->size() - 1;
}

void Recordset::moveNext()
{
    d->sync();
    d->leaveEdit();
    if (d->onDeleted) {
        d->onDeleted = false;
    } else {
        if (eof()) Impl::noCurrent();
        ++d->pos;
    }
    if (d->pos > d->size()) d->pos = d->size();
}

void Recordset::movePrevious()
{
    d->sync();
    d->leaveEdit();
    if (d->onDeleted) {
        d->onDeleted = false;
        --d->pos;
    } else {
        if (bof()) Impl::noCurrent();
        --d->pos;
    }
    if (d->pos < -1) d->pos = -1;
}

void Recordset::move(long n)
{
    d->sync();
    d->leaveEdit();
    if (n == 0) {
        if (!d->hasCurrent()) Impl::noCurrent();
        return;
    }
    if (d->rows.empty()) Impl::noCurrent();
    long p = d->pos;
    if (d->onDeleted && n > 0) --p;
    d->onDeleted = false;
    p += n;
    d->pos = std::clamp(p, -1L, d->size());
}

bool Recordset::bof() const
{
    d->sync();
    return !d->onDeleted && (d->pos < 0 || d->rows.empty());
}

bool Recordset::eof() const
{
    d->sync();
    return !d->onDeleted && (d->pos >= d->size() || d->rows.empty());
}

long Recordset::recordCount() const
{
    d->sync();
    return d->size();
}

long Recordset::absolutePosition() const
{
    d->sync();
    return d->hasCurrent() ? d->pos : -1;
}

int Recordset::fieldCount() const
{
    d->check();
    return static_cast<int>(d->names.size());
}

std::string Recordset::fieldName(int index) const
{
    d->check();
    if (index < 0 || index >= static_cast<int>(d->names.size())) raise(ErrItemNotFound, "Item not found in this collection.");
    return d->names[static_cast<std::size_t>(index)];
}

int Recordset::fieldIndex(std::string_view name) const
{
    d->check();
    return d->column(name);
}

Value Recordset::field(std::string_view name) const
{
    d->check();
    const int c = d->columnOrThrow(name);
    return d->currentValues()[static_cast<std::size_t>(c)];
}

Value Recordset::field(int index) const
{
    d->check();
    if (index < 0 || index >= static_cast<int>(d->names.size())) raise(ErrItemNotFound, "Item not found in this collection.");
    return d->currentValues()[static_cast<std::size_t>(index)];
}

void Recordset::setField(std::string_view name, const Value& v)
{
    d->check();
    setField(d->columnOrThrow(name), v);
}

void Recordset::setField(int index, const Value& v)
{
    d->check();
    if (index < 0 || index >= static_cast<int>(d->names.size())) raise(ErrItemNotFound, "Item not found in this collection.");
    if (d->mode == EditMode::None) raise(ErrUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    Value converted = d->convert(index, v);   // throws before anything changes
    d->buf[static_cast<std::size_t>(index)] = std::move(converted);
    d->dirty[static_cast<std::size_t>(index)] = true;
}

void Recordset::addNew()
{
    d->sync();
    if (!d->updatable) raise(ErrReadOnly, "Cannot update. Database or object is read-only.");
    d->buf.assign(d->names.size(), Value());
    d->dirty.assign(d->names.size(), false);
    for (std::size_t i = 0; i < d->names.size(); ++i) {
        const int bf = d->baseField[i];
        if (bf < 0) continue;
        const FieldDef& f = d->def.fields[static_cast<std::size_t>(bf)];
        if (f.type == FieldType::Counter) d->buf[i] = Value(static_cast<long long>(d->db->nextCounter(d->table)));
        else d->buf[i] = f.defaultValue;
    }
    d->mode = EditMode::AddNew;
}

void Recordset::edit()
{
    d->sync();
    if (!d->updatable) raise(ErrReadOnly, "Cannot update. Database or object is read-only.");
    d->leaveEdit();
    std::vector<Value> values = d->currentValues();
    d->buf = std::move(values);
    d->dirty.assign(d->names.size(), false);
    d->editRowid = d->rows[static_cast<std::size_t>(d->pos)].rowid;
    d->mode = EditMode::Edit;
}

void Recordset::update()
{
    d->check();
    if (d->mode == EditMode::None) raise(ErrUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    d->sync();   // changes made behind us first, so that ours are followed on top of them
    Impl& r = *d;
    // Columns to write: the assigned ones (each base field once).
    std::vector<std::size_t> cols;
    std::vector<bool> seen(r.def.fields.size(), false);
    for (std::size_t i = 0; i < r.names.size(); ++i) {
        const int bf = r.baseField[i];
        if (bf < 0 || seen[static_cast<std::size_t>(bf)]) continue;
        const bool isCounter = r.def.fields[static_cast<std::size_t>(bf)].type == FieldType::Counter;
        if (r.dirty[i] || (r.mode == EditMode::AddNew && isCounter && !r.buf[i].isNull())) {
            cols.push_back(i);
            seen[static_cast<std::size_t>(bf)] = true;
        }
    }
    std::int64_t rowid = r.editRowid;
    if (r.mode == EditMode::AddNew) {
        // The counter shown since addNew stays when it is still free.
        for (auto it = cols.begin(); it != cols.end();) {
            const int bf = r.baseField[*it];
            if (!r.dirty[*it] && r.def.fields[static_cast<std::size_t>(bf)].type == FieldType::Counter) {
                Use st(r.db->prepare("SELECT count(*) FROM " + quoteIdentifier(r.table) + " WHERE rowid = ?"));
                bindValue(st, 1, r.buf[*it]);
                sqlite3_step(st);
                if (sqlite3_column_int(st, 0) > 0) {
                    it = cols.erase(it);
                    continue;
                }
            }
            ++it;
        }
        std::string sql = "INSERT INTO " + quoteIdentifier(r.table);
        std::vector<Value> values;
        if (cols.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string names, marks;
            for (std::size_t c : cols) {
                names += (names.empty() ? "" : ", ") + quoteIdentifier(r.def.fields[static_cast<std::size_t>(r.baseField[c])].name);
                marks += marks.empty() ? "?" : ", ?";
                values.push_back(r.buf[c]);
            }
            sql += " (" + names + ") VALUES (" + marks + ")";
        }
        r.db->exec(sql, values);
        rowid = sqlite3_last_insert_rowid(r.db->db);
    } else if (!cols.empty()) {
        std::string sql = "UPDATE " + quoteIdentifier(r.table) + " SET ";
        std::vector<Value> values;
        for (std::size_t c : cols) {
            sql += (values.empty() ? "" : ", ") + quoteIdentifier(r.def.fields[static_cast<std::size_t>(r.baseField[c])].name) + " = ?";
            values.push_back(r.buf[c]);
        }
        sql += " WHERE rowid = ?";
        values.push_back(Value(static_cast<long long>(rowid)));
        r.db->exec(sql, values);
        if (sqlite3_changes(r.db->db) == 0) {
            // Deleted behind our back while we were editing it.
            r.mode = EditMode::None;
            raise(ErrRecordDeleted, "Record is deleted.");
        }
    }
    const EditMode was = r.mode;
    r.mode = EditMode::None;
    r.lastModified = rowid;
    ++r.version;
    if (r.isTable()) {
        // Keep the list in index order without reloading it.
        if (was == EditMode::Edit) {
            for (std::size_t i = 0; i < r.rows.size(); ++i)
                if (r.rows[i].rowid == rowid) {
                    r.rows.erase(r.rows.begin() + static_cast<long>(i));
                    if (static_cast<long>(i) < r.pos) --r.pos;
                    break;
                }
        }
        Impl::Row row;
        row.rowid = rowid;
        bool include = r.readKeys(rowid, &row.v);
        if (include && r.ignoreNulls) {
            include = false;
            for (const auto& k : row.v) include = include || !k.isNull();
        }
        if (include) {
            const long at = r.insertSorted(std::move(row));
            if (was == EditMode::Edit) r.pos = at;   // the edited row stays current at its new place
            else if (at <= r.pos) ++r.pos;
        }
        r.loadedStamp = r.db->stamp(r.table);
        r.curRowid = -1;
    } else {
        bool found = false;
        const auto all = r.readBaseRow(rowid, &found);
        Impl::Row row;
        row.rowid = rowid;
        row.stamp = r.db->stamp(r.table);
        for (std::size_t i = 0; i < r.names.size(); ++i)
            row.v.push_back(r.baseField[i] >= 0 && found ? all[static_cast<std::size_t>(r.baseField[i])] : Value());
        if (was == EditMode::AddNew) {
            if (!r.onDeleted && r.pos >= r.size()) ++r.pos;   // at the end it stays at the end
            r.rows.push_back(std::move(row));   // added rows appear at the end of a dynaset
        } else {
            for (auto& existing : r.rows)
                if (existing.rowid == rowid) {
                    for (std::size_t i = 0; i < r.names.size(); ++i)
                        if (r.baseField[i] >= 0) existing.v[i] = row.v[i];
                    existing.stamp = row.stamp;
                }
        }
    }
}

void Recordset::cancelUpdate()
{
    d->check();
    if (d->mode == EditMode::None) raise(ErrUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
    d->mode = EditMode::None;
}

void Recordset::remove()
{
    d->sync();
    if (!d->updatable) raise(ErrReadOnly, "Cannot update. Database or object is read-only.");
    d->leaveEdit();
    if (d->onDeleted) raise(ErrRecordDeleted, "Record is deleted.");
    if (!d->hasCurrent()) Impl::noCurrent();
    const std::int64_t rowid = d->rows[static_cast<std::size_t>(d->pos)].rowid;
    d->db->exec("DELETE FROM " + quoteIdentifier(d->table) + " WHERE rowid = ?", {Value(static_cast<long long>(rowid))});
    d->rows.erase(d->rows.begin() + d->pos);
    d->onDeleted = true;
    ++d->version;
    if (d->isTable()) d->loadedStamp = d->db->stamp(d->table);
}

EditMode Recordset::editMode() const { return d->mode; }

bool Recordset::findFirst(const std::string& criteria, const std::vector<Value>& params)
{
    return d->find(criteria, params, 0, 1);
}

bool Recordset::findLast(const std::string& criteria, const std::vector<Value>& params)
{
    d->sync();
    return d->find(criteria, params, d->size() - 1, -1);
}

bool Recordset::findNext(const std::string& criteria, const std::vector<Value>& params)
{
    d->sync();
    return d->find(criteria, params, d->onDeleted ? d->pos : d->pos + 1, 1);
}

bool Recordset::findPrevious(const std::string& criteria, const std::vector<Value>& params)
{
    d->sync();
    return d->find(criteria, params, std::min(d->pos - 1, d->size() - 1), -1);
}

namespace {
std::string criteriaOf(const Recordset::Impl& r, std::string_view column, std::string_view op)
{
    const int c = r.columnOrThrow(column);
    std::string o = vb::UCase(trimmed(op));
    if (o != "=" && o != "<>" && o != "<" && o != "<=" && o != ">" && o != ">=" && o != "LIKE")
        raise(ErrSyntax, "Syntax error in query expression: invalid operator '" + std::string(op) + "'.");
    std::string name = r.names[static_cast<std::size_t>(c)];
    if (r.baseField[static_cast<std::size_t>(c)] >= 0)
        name = r.def.fields[static_cast<std::size_t>(r.baseField[static_cast<std::size_t>(c)])].name;
    return quoteIdentifier(name) + " " + o + " ?";
}
}  // namespace

bool Recordset::findFirst(std::string_view column, std::string_view op, const Value& v)
{
    d->check();
    return findFirst(criteriaOf(*d, column, op), {v});
}

bool Recordset::findNext(std::string_view column, std::string_view op, const Value& v)
{
    d->check();
    return findNext(criteriaOf(*d, column, op), {v});
}

void Recordset::requery()
{
    d->check();
    d->db->pollOtherConnections();
    d->leaveEdit();
    if (d->isTable()) d->loadTable();
    else d->loadQuery();
    d->pos = 0;
    d->onDeleted = false;
    d->noMatch = false;
}

void Recordset::close()
{
    d->closed = true;
    d->rows.clear();
    d->rows.shrink_to_fit();
    d->mode = EditMode::None;
}

std::int64_t Recordset::bookmark() const
{
    d->sync();
    if (!d->hasCurrent()) Impl::noCurrent();
    return d->rows[static_cast<std::size_t>(d->pos)].rowid;
}

void Recordset::setBookmark(std::int64_t bm)
{
    d->sync();
    d->leaveEdit();
    for (std::size_t i = 0; i < d->rows.size(); ++i)
        if (d->rows[i].rowid == bm) {
            d->pos = static_cast<long>(i);
            d->onDeleted = false;
            return;
        }
    raise(ErrInvalidBookmark, "Not a valid bookmark.");
}

std::int64_t Recordset::lastModified() const
{
    d->check();
    if (d->lastModified == 0) raise(ErrInvalidBookmark, "Not a valid bookmark.");
    return d->lastModified;
}

}  // namespace dao
