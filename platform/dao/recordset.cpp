// Recordsets: dynasets and snapshots over SQL, the public operations of
// every kind, navigation, field access, editing and finds.  The cursor of
// table-type recordsets is in recordset_table.cpp.
//
// A value that does not fit its field (assignment or update) raises the Jet
// error and leaves both the row and the edit buffer as they were: the
// recordset stays in edit mode, as Jet does, so the caller may correct the
// value or cancel the update.
#include "platform/dao/recordset_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dao {

using namespace detail;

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
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        bool exp = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            ++j;
            exp = true;
        }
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

bool leapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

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
        if (ampm == "PM" && hh < 12)
            hh += 12;
        else if (ampm == "AM" && hh == 12)
            hh = 0;
        if (hh > 23 || mm > 59 || ss > 59) return false;
    }
    *out = day + (hh * 3600 + mm * 60 + ss) / 86400.0;
    return true;
}

[[noreturn]] void conversionError()
{
    raise(ErrTypeConversion, "Data type conversion error.");
}
[[noreturn]] void overflowError()
{
    raise(ErrNumericOverflow, "Numeric field overflow.");
}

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
        for (const char* w :
             {"WHERE", "ORDER", "LIMIT", "NATURAL", "LEFT", "RIGHT", "INNER", "CROSS", "FULL", "OUTER", "ON", "USING"})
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

}   // namespace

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

void Recordset::Impl::setTableDef(const TableDef& d)
{
    def = d;
    rowSelect.clear();
    statements.clear();
    names.clear();
    baseField.clear();
    declTypes.clear();
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        names.push_back(def.fields[i].name);
        baseField.push_back(static_cast<int>(i));
        declTypes.push_back(declTypeOf(def.fields[i]));
    }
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
                tableState = db->tableState(real);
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
    const std::uint64_t stamp = tableStamp();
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
    loaded = true;
    ++version;
}

void Recordset::Impl::ensureLoaded()
{
    if (!loaded && !isTable()) loadQuery();
}

void Recordset::Impl::sync()
{
    if (isTable()) {
        tableSync();
        return;
    }
    check();
    ensureLoaded();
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

const std::vector<Value>& Recordset::Impl::currentValues()
{
    if (mode != EditMode::None) return buf;
    sync();
    if (isTable()) {
        resolveFirst();
        if (at == At::Deleted) raise(ErrRecordDeleted, "Record is deleted.");
        if (at != At::Row) noCurrent();
        return cur;
    }
    if (onDeleted) raise(ErrRecordDeleted, "Record is deleted.");
    if (!hasCurrent()) noCurrent();
    Row& r = rows[static_cast<std::size_t>(pos)];
    if (hasRowid && type == RecordsetType::Dynaset) {
        const std::uint64_t stamp = tableStamp();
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
    case FieldType::Byte:
        return wholeNumber(v, 0, 255);
    case FieldType::Integer:
        return wholeNumber(v, -32768, 32767);
    case FieldType::Long:
    case FieldType::Counter:
        return wholeNumber(v, -2147483648.0, 2147483647.0);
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
    case FieldType::Double:
        return Value(numberOf(v));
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

std::unordered_set<std::int64_t> Recordset::Impl::matches(const std::string& criteria,
                                                          const std::vector<Value>& criteriaParams)
{
    // Rows with a row id are matched by asking their table; other rows through
    // a temporary copy of the recordset.
    if (hasRowid) {
        int rc = 0;
        Owned st = db->prepareOwned("SELECT rowid FROM " + quoteIdentifier(table) + " WHERE (" + criteria + ")", &rc);
        if (rc == SQLITE_OK) {
            bindAll(st, criteriaParams);
            std::unordered_set<std::int64_t> out;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) out.insert(sqlite3_column_int64(st, 0));
            if (rc != SQLITE_DONE) raiseSqlite(db->db, rc, criteria);
            return out;
        }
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
                for (std::size_t i = 0; i < rows[r].v.size(); ++i)
                    bindValue(ins, static_cast<int>(i) + 2, rows[r].v[i]);
                if (sqlite3_step(ins) != SQLITE_DONE) raiseSqlite(db->db, sqlite3_errcode(db->db));
                sqlite3_reset(ins);
            }
        }
        Owned st = db->prepareOwned("SELECT \"__eq_pos\" FROM " + temp + " WHERE (" + criteria + ")");
        bindAll(st, criteriaParams);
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

bool Recordset::Impl::find(const std::string& criteria, const std::vector<Value>& criteriaParams, long start, int step)
{
    sync();
    leaveEdit();
    const std::string key =
        serialize(criteria, criteriaParams) + '\x1e' + std::to_string(version) + '\x1e' + std::to_string(tableStamp());
    if (key != findKey) {
        findSet = matches(criteria, criteriaParams);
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
    Impl::Call call(d.get());
    d->refreshSchema();
    std::unique_ptr<Recordset> rs(new Recordset());
    auto& r = *rs->d;
    r.holder = shared_from_this();
    r.db = d.get();
    r.type = type == RecordsetType::ForwardOnly ? RecordsetType::Snapshot : type;
    r.params = params;
    auto notFound = [&] {
        raise(ErrTableNotFound,
              "The database engine could not find the object '" + source +
                  "'. Make sure the object exists and that you spell its name and the path name correctly.");
    };
    if (type == RecordsetType::Table) {
        const std::string real = d->findTable(source);
        if (real.empty()) {
            if (!querySql(source).empty()) raise(ErrInvalidOperation, "Invalid operation.");
            notFound();
        }
        r.table = real;
        r.tableState = d->tableState(real);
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
    r.seenStamp = r.tableStamp();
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

RecordsetType Recordset::type() const
{
    return d->type;
}

void Recordset::setIndex(std::string_view indexName)
{
    d->check();
    if (!d->isTable()) raise(ErrNotSupported, "Operation is not supported for this type of object.");
    Database::Impl::Call call(d->db);
    const IndexDef* idx = d->def.index(indexName);
    if (!idx) {
        // The definition may have grown since the recordset was opened.
        d->setTableDef(d->db->def(d->table));
        idx = d->def.index(indexName);
    }
    if (!idx)
        raise(ErrNotIndexed, "'" + std::string(indexName) +
                                 "' isn't an index in this table. Look in the Indexes collection of the TableDef "
                                 "object to determine the valid index names.");
    std::vector<int> keys;
    std::vector<bool> desc;
    for (std::size_t i = 0; i < idx->fields.size(); ++i) {
        const FieldDef* f = d->def.field(idx->fields[i]);
        if (!f) raise(ErrItemNotFound, "Item not found in this collection.");
        keys.push_back(static_cast<int>(f - d->def.fields.data()));
        desc.push_back(i < idx->descending.size() && idx->descending[i]);
    }
    d->leaveEdit();
    d->indexName = idx->name;
    d->keyFields = std::move(keys);
    d->keyDesc = std::move(desc);
    d->ignoreNulls = idx->ignoreNulls;
    d->countCache = -1;
    d->resetCursor();
}

const std::string& Recordset::index() const
{
    return d->indexName;
}

namespace {
const char* opText(SeekOp op)
{
    switch (op) {
    case SeekOp::EQ:
        return "=";
    case SeekOp::GE:
        return ">=";
    case SeekOp::GT:
        return ">";
    case SeekOp::LE:
        return "<=";
    case SeekOp::LT:
        return "<";
    }
    return "=";
}
}   // namespace

void Recordset::seek(SeekOp op, const Value& k1)
{
    seek(opText(op), {k1});
}
void Recordset::seek(SeekOp op, const Value& k1, const Value& k2)
{
    seek(opText(op), {k1, k2});
}
void Recordset::seek(SeekOp op, const Value& k1, const Value& k2, const Value& k3)
{
    seek(opText(op), {k1, k2, k3});
}

void Recordset::seek(std::string_view opText, const std::vector<Value>& keys)
{
    d->check();
    if (!d->isTable()) raise(ErrNotSupported, "Operation is not supported for this type of object.");
    if (d->indexName.empty()) raise(ErrNoCurrentIndex, "Operation invalid without a current index.");
    const SeekOp op = parseSeekOp(opText);
    if (keys.empty() || keys.size() > d->keyFields.size()) raise(ErrInvalidOperation, "Invalid number of seek keys.");
    d->leaveEdit();
    std::vector<Value> k;
    k.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        k.push_back(coerceKey(d->def.fields[static_cast<std::size_t>(d->keyFields[i])], keys[i]));
    d->tableSeek(op, k);
}

bool Recordset::noMatch() const
{
    return d->noMatch;
}

void Recordset::moveFirst()
{
    d->check();
    d->leaveEdit();
    if (d->isTable()) {
        d->resetCursor();
        d->resolveFirst();
        return;
    }
    d->db->poll();
    d->sync();
    d->onDeleted = false;
    d->pos = 0;
}

void Recordset::moveLast()
{
    d->check();
    d->leaveEdit();
    if (d->isTable()) {
        d->resetCursor();
        auto got = d->fetchFrom(false, {}, nullptr, true, 1);
        if (got.empty()) {
            d->at = Impl::At::Eof;
            d->seenStamp = d->tableStamp();
        } else {
            d->setRow(std::move(got.front()));
        }
        return;
    }
    d->db->poll();
    d->sync();
    d->onDeleted = false;
    d->pos = d->rows.empty() ? 0 : d->size() - 1;
}

void Recordset::moveNext()
{
    d->sync();
    d->leaveEdit();
    if (d->isTable()) {
        d->resolveFirst();
        if (d->at != Impl::At::Deleted && eof()) Impl::noCurrent();
        d->tableStep(true);
        return;
    }
    if (d->onDeleted) {
        d->onDeleted = false;
    } else {
        if (eof()) Impl::noCurrent();
        ++d->pos;
    }
    if (d->pos > d->size()) d->pos = d->size();
}

bool Recordset::moveNextMatch(int keyParts)
{
    d->check();
    if (!d->isTable()) raise(ErrNotSupported, "Operation is not supported for this type of object.");
    d->sync();
    d->leaveEdit();
    d->resolveFirst();
    return d->tableStepMatch(static_cast<std::size_t>(std::max(keyParts, 1)));
}

void Recordset::movePrevious()
{
    d->sync();
    d->leaveEdit();
    if (d->isTable()) {
        d->resolveFirst();
        if (d->at != Impl::At::Deleted && bof()) Impl::noCurrent();
        d->tableStep(false);
        return;
    }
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
    if (d->isTable()) {
        d->resolveFirst();
        if (n == 0) {
            if (d->at != Impl::At::Row) Impl::noCurrent();
            return;
        }
        if (d->tableEmpty()) Impl::noCurrent();
        d->tableMove(n);
        return;
    }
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
    if (d->isTable()) {
        d->resolveFirst();
        using At = Impl::At;
        return d->at == At::Bof || (d->at == At::Eof && d->tableEmpty());
    }
    return !d->onDeleted && (d->pos < 0 || d->rows.empty());
}

bool Recordset::eof() const
{
    d->sync();
    if (d->isTable()) {
        d->resolveFirst();
        using At = Impl::At;
        return d->at == At::Eof || (d->at == At::Bof && d->tableEmpty());
    }
    return !d->onDeleted && (d->pos >= d->size() || d->rows.empty());
}

long Recordset::recordCount() const
{
    d->sync();
    if (d->isTable()) return d->tableCount();
    return d->size();
}

long Recordset::absolutePosition() const
{
    d->sync();
    if (d->isTable()) {
        d->resolveFirst();
        return d->tablePosition();
    }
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
    if (index < 0 || index >= static_cast<int>(d->names.size()))
        raise(ErrItemNotFound, "Item not found in this collection.");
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
    if (index < 0 || index >= static_cast<int>(d->names.size()))
        raise(ErrItemNotFound, "Item not found in this collection.");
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
    if (index < 0 || index >= static_cast<int>(d->names.size()))
        raise(ErrItemNotFound, "Item not found in this collection.");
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
        if (f.type == FieldType::Counter)
            d->buf[i] = Value(static_cast<long long>(d->db->nextCounter(d->table)));
        else
            d->buf[i] = f.defaultValue;
    }
    d->addNewStamp = d->tableStamp();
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
    d->editRowid = d->isTable() ? d->atRowid : d->rows[static_cast<std::size_t>(d->pos)].rowid;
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
    auto fieldName = [&](std::size_t c) {
        return quoteIdentifier(r.def.fields[static_cast<std::size_t>(r.baseField[c])].name);
    };
    // The statement's shape: the kind and the columns written.
    auto shapeOf = [&](char kind) {
        std::string shape(1, kind);
        for (std::size_t c : cols) shape += std::to_string(r.baseField[c]) + ",";
        return shape;
    };
    auto run = [&](sqlite3_stmt* raw, const std::vector<Value>& values) {
        Use st(raw);
        bindAll(st, values);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) raiseSqlite(r.db->db, rc);
    };
    auto* ts = r.tableState;
    if (r.mode == EditMode::AddNew) {
        const std::uint64_t before = r.tableStamp();
        // The counter shown since addNew stays when it is still free: it is
        // when the table did not change since.
        if (before != r.addNewStamp) {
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
        }
        std::vector<Value> values;
        values.reserve(cols.size());
        for (std::size_t c : cols) values.push_back(r.buf[c]);
        run(r.statement(shapeOf('I'),
                        [&] {
                            std::string sql = "INSERT INTO " + quoteIdentifier(r.table);
                            if (cols.empty()) return sql + " DEFAULT VALUES";
                            std::string names, marks;
                            for (std::size_t c : cols) {
                                names += (names.empty() ? "" : ", ") + fieldName(c);
                                marks += marks.empty() ? "?" : ", ?";
                            }
                            return sql + " (" + names + ") VALUES (" + marks + ")";
                        }),
            values);
        rowid = sqlite3_last_insert_rowid(r.db->db);
        // The next counter follows from this row while nothing else changed.
        if (ts && ts->counterStamp == before) {
            ts->counterNext = std::max(ts->counterNext, rowid + 1);
            ts->counterStamp = r.tableStamp();
        }
    } else if (!cols.empty()) {
        std::vector<Value> values;
        values.reserve(cols.size() + 1);
        for (std::size_t c : cols) values.push_back(r.buf[c]);
        values.push_back(Value(static_cast<long long>(rowid)));
        run(r.statement(shapeOf('U'),
                        [&] {
                            std::string sql = "UPDATE " + quoteIdentifier(r.table) + " SET ";
                            for (std::size_t i = 0; i < cols.size(); ++i)
                                sql += (i ? ", " : "") + fieldName(cols[i]) + " = ?";
                            return sql + " WHERE rowid = ?";
                        }),
            values);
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
        r.tableAfterWrite(was, rowid);
        return;
    }
    // Dynaset: the row is read again when it is next visited.
    if (was == EditMode::AddNew) {
        if (!r.onDeleted && r.pos >= r.size()) ++r.pos;   // at the end it stays at the end
        Impl::Row row;
        row.rowid = rowid;
        row.v.assign(r.names.size(), Value());
        r.rows.push_back(std::move(row));   // added rows appear at the end of a dynaset
    } else if (r.hasCurrent() && r.rows[static_cast<std::size_t>(r.pos)].rowid == rowid) {
        r.rows[static_cast<std::size_t>(r.pos)].stamp = 0;
    } else {
        for (auto& existing : r.rows)
            if (existing.rowid == rowid) existing.stamp = 0;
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
    if (d->isTable()) {
        d->resolveFirst();
        if (d->at == Impl::At::Deleted) raise(ErrRecordDeleted, "Record is deleted.");
        if (d->at != Impl::At::Row) Impl::noCurrent();
    } else {
        if (d->onDeleted) raise(ErrRecordDeleted, "Record is deleted.");
        if (!d->hasCurrent()) Impl::noCurrent();
    }
    const std::int64_t rowid = d->isTable() ? d->atRowid : d->rows[static_cast<std::size_t>(d->pos)].rowid;
    {
        Use st(d->statement("D", [&] { return "DELETE FROM " + quoteIdentifier(d->table) + " WHERE rowid = ?"; }));
        sqlite3_bind_int64(st, 1, rowid);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) raiseSqlite(d->db->db, rc);
    }
    ++d->version;
    if (d->isTable()) {
        d->at = Impl::At::Deleted;
        d->clearAhead();
        d->seenStamp = d->tableStamp();
        return;
    }
    d->rows.erase(d->rows.begin() + d->pos);
    d->onDeleted = true;
}

EditMode Recordset::editMode() const
{
    return d->mode;
}

bool Recordset::findFirst(const std::string& criteria, const std::vector<Value>& params)
{
    if (d->isTable()) {
        d->sync();
        d->leaveEdit();
        return d->tableFind(criteria, params, true, true);
    }
    return d->find(criteria, params, 0, 1);
}

bool Recordset::findLast(const std::string& criteria, const std::vector<Value>& params)
{
    d->sync();
    if (d->isTable()) {
        d->leaveEdit();
        return d->tableFind(criteria, params, false, true);
    }
    return d->find(criteria, params, d->size() - 1, -1);
}

bool Recordset::findNext(const std::string& criteria, const std::vector<Value>& params)
{
    d->sync();
    if (d->isTable()) {
        d->leaveEdit();
        d->resolveFirst();
        return d->tableFind(criteria, params, true, false);
    }
    return d->find(criteria, params, d->onDeleted ? d->pos : d->pos + 1, 1);
}

bool Recordset::findPrevious(const std::string& criteria, const std::vector<Value>& params)
{
    d->sync();
    if (d->isTable()) {
        d->leaveEdit();
        d->resolveFirst();
        return d->tableFind(criteria, params, false, false);
    }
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
}   // namespace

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
    d->leaveEdit();
    if (d->isTable()) {
        d->countCache = -1;
        d->resetCursor();
        return;
    }
    Database::Impl::Call call(d->db);
    d->db->poll();
    d->loadQuery();
    d->pos = 0;
    d->onDeleted = false;
    d->noMatch = false;
}

void Recordset::close()
{
    d->closed = true;
    d->rows.clear();
    d->rows.shrink_to_fit();
    d->ahead.clear();
    d->statements.clear();
    d->mode = EditMode::None;
}

std::int64_t Recordset::bookmark() const
{
    d->sync();
    if (d->isTable()) {
        d->resolveFirst();
        if (d->at != Impl::At::Row) Impl::noCurrent();
        return d->atRowid;
    }
    if (!d->hasCurrent()) Impl::noCurrent();
    return d->rows[static_cast<std::size_t>(d->pos)].rowid;
}

void Recordset::setBookmark(std::int64_t bm)
{
    d->sync();
    d->leaveEdit();
    if (d->isTable()) {
        d->tableSetBookmark(bm);
        return;
    }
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

}   // namespace dao
