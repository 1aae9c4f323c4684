// Jet text semantics on SQLite connections, value binding, type mapping and
// translation of SQLite failures into Jet's error numbers.
#include "platform/dao/dao_internal.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

namespace dao::detail {

namespace {

// Primary weight (class and position within the class) and secondary weight
// (accent) of each Windows-1252 byte.
struct Weights {
    std::array<std::uint16_t, 256> primary{};
    std::array<std::uint8_t, 256> secondary{};
};

Weights makeWeights()
{
    Weights w;
    auto letter = [&](unsigned char c, char base, bool accented) {
        w.primary[c] = static_cast<std::uint16_t>(0x300 + (base - 'A'));
        w.secondary[c] = accented ? vb::upperChar(c) : 0;
    };
    for (int c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        const bool control = b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        w.primary[b] = static_cast<std::uint16_t>(control ? b : 0x100 + b);
        w.secondary[b] = 0;
    }
    for (int c = '0'; c <= '9'; ++c) w.primary[c] = static_cast<std::uint16_t>(0x200 + (c - '0'));
    for (int c = 'A'; c <= 'Z'; ++c) {
        letter(static_cast<unsigned char>(c), static_cast<char>(c), false);
        letter(static_cast<unsigned char>(c + 32), static_cast<char>(c), false);
    }
    // Accented and special letters of Windows-1252, next to their base letter.
    const struct {
        unsigned char c;
        char base;
    } extra[] = {
        {0x83, 'F'}, {0x8A, 'S'}, {0x8C, 'O'}, {0x8E, 'Z'}, {0x9A, 'S'}, {0x9C, 'O'}, {0x9E, 'Z'}, {0x9F, 'Y'},
        {0xAA, 'A'}, {0xBA, 'O'}, {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC5, 'A'},
        {0xC6, 'A'}, {0xC7, 'C'}, {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'},
        {0xCE, 'I'}, {0xCF, 'I'}, {0xD0, 'D'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'},
        {0xD6, 'O'}, {0xD8, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'}, {0xDF, 'S'},
        {0xE0, 'A'}, {0xE1, 'A'}, {0xE2, 'A'}, {0xE3, 'A'}, {0xE4, 'A'}, {0xE5, 'A'}, {0xE6, 'A'}, {0xE7, 'C'},
        {0xE8, 'E'}, {0xE9, 'E'}, {0xEA, 'E'}, {0xEB, 'E'}, {0xEC, 'I'}, {0xED, 'I'}, {0xEE, 'I'}, {0xEF, 'I'},
        {0xF0, 'D'}, {0xF1, 'N'}, {0xF2, 'O'}, {0xF3, 'O'}, {0xF4, 'O'}, {0xF5, 'O'}, {0xF6, 'O'}, {0xF8, 'O'},
        {0xF9, 'U'}, {0xFA, 'U'}, {0xFB, 'U'}, {0xFC, 'U'}, {0xFD, 'Y'}, {0xFF, 'Y'},
    };
    for (const auto& e : extra) letter(e.c, e.base, true);
    // Thorn sorts after Z.
    w.primary[0xDE] = w.primary[0xFE] = 0x300 + 26;
    w.secondary[0xDE] = w.secondary[0xFE] = 0;
    return w;
}

const Weights& weights()
{
    static const Weights w = makeWeights();
    return w;
}

int collate(void*, int na, const void* a, int nb, const void* b)
{
    return jetCompare(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                      std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

std::string_view textArg(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    return p ? std::string_view(p, static_cast<std::size_t>(n)) : std::string_view();
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    int escape = -1;
    if (argc == 3) {
        const std::string_view e = textArg(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = static_cast<unsigned char>(e[0]);
    }
    // like(pattern, text): SQLite passes the pattern first.
    const std::string pattern(textArg(argv[0]));
    const std::string text(textArg(argv[1]));
    sqlite3_result_int(ctx, jetLike(pattern, text, escape) ? 1 : 0);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv, bool toUpper)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string s(textArg(argv[0]));
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(toUpper ? vb::upperChar(u) : vb::lowerChar(u));
    }
    sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// Texts are Windows-1252 bytes, one character each: lengths, positions and
// substrings count bytes (SQLite would count UTF-8 sequences).
std::string_view bytesArg(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_BLOB) {
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view();
    }
    return textArg(v);
}

void lengthFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(bytesArg(argv[0]).size()));
}

void instrFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const std::string haystack(bytesArg(argv[0]));
    const std::string needle(bytesArg(argv[1]));
    const auto at = haystack.find(needle);
    sqlite3_result_int64(ctx, at == std::string::npos ? 0 : static_cast<sqlite3_int64>(at) + 1);
}

// SQLite's substr() rules (negative start from the end, negative length
// before the start), on bytes.
void substrFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        (argc == 3 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool blob = sqlite3_value_type(argv[0]) == SQLITE_BLOB;
    const std::string s(bytesArg(argv[0]));
    const auto len = static_cast<std::int64_t>(s.size());
    std::int64_t p1 = sqlite3_value_int64(argv[1]);
    std::int64_t p2 = len + 1;
    bool negP2 = false;
    if (argc == 3) {
        p2 = sqlite3_value_int64(argv[2]);
        if (p2 < 0) {
            p2 = -p2;
            negP2 = true;
        }
    }
    if (p1 < 0) {
        p1 += len;
        if (p1 < 0) {
            p2 += p1;
            if (p2 < 0) p2 = 0;
            p1 = 0;
        }
    } else if (p1 > 0) {
        --p1;
    } else if (p2 > 0) {
        --p2;
    }
    if (negP2) {
        p1 -= p2;
        if (p1 < 0) {
            p2 += p1;
            p1 = 0;
        }
    }
    if (p1 > len) p1 = len;
    if (p1 + p2 > len) p2 = len - p1;
    if (p2 < 0) p2 = 0;
    const char* start = s.data() + p1;
    if (blob)
        sqlite3_result_blob(ctx, start, static_cast<int>(p2), SQLITE_TRANSIENT);
    else
        sqlite3_result_text(ctx, start, static_cast<int>(p2), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    caseFunction(ctx, argc, argv, true);
}
void lowerFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    caseFunction(ctx, argc, argv, false);
}

bool startsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && vb::equalsNoCase(s.substr(0, prefix.size()), prefix);
}

}   // namespace

int jetCompare(std::string_view a, std::string_view b)
{
    const Weights& w = weights();
    const std::size_t n = std::min(a.size(), b.size());
    int accent = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        if (w.primary[x] != w.primary[y]) return w.primary[x] < w.primary[y] ? -1 : 1;
        if (accent == 0 && w.secondary[x] != w.secondary[y]) accent = w.secondary[x] < w.secondary[y] ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return accent;
}

bool jetLike(std::string_view pattern, std::string_view text, int escape)
{
    // Iterative matcher with backtracking to the last %.
    std::size_t p = 0, t = 0;
    std::size_t starP = std::string_view::npos, starT = 0;
    auto fold = [](char c) { return vb::upperChar(static_cast<unsigned char>(c)); };
    while (t < text.size()) {
        if (p < pattern.size()) {
            const char pc = pattern[p];
            if (escape >= 0 && static_cast<unsigned char>(pc) == escape && p + 1 < pattern.size()) {
                if (fold(pattern[p + 1]) == fold(text[t])) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == '%') {
                starP = p++;
                starT = t;
                continue;
            } else if (pc == '_' || fold(pc) == fold(text[t])) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP == std::string_view::npos) return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == '%') ++p;
    return p == pattern.size();
}

void registerFunctions(sqlite3* db)
{
    sqlite3_create_collation(db, "JET", SQLITE_UTF8, nullptr, collate);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "upper", 1, flags, nullptr, upperFunction, nullptr, nullptr);
    sqlite3_create_function(db, "lower", 1, flags, nullptr, lowerFunction, nullptr, nullptr);
    sqlite3_create_function(db, "ucase", 1, flags, nullptr, upperFunction, nullptr, nullptr);
    sqlite3_create_function(db, "lcase", 1, flags, nullptr, lowerFunction, nullptr, nullptr);
    sqlite3_create_function(db, "length", 1, flags, nullptr, lengthFunction, nullptr, nullptr);
    sqlite3_create_function(db, "instr", 2, flags, nullptr, instrFunction, nullptr, nullptr);
    for (const char* name : {"substr", "substring"}) {
        sqlite3_create_function(db, name, 2, flags, nullptr, substrFunction, nullptr, nullptr);
        sqlite3_create_function(db, name, 3, flags, nullptr, substrFunction, nullptr, nullptr);
    }
}

void raise(int number, const std::string& description)
{
    throw Error(number, description, "DAO");
}

void raiseSqlite(sqlite3* db, int rc, const std::string& sql)
{
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    auto after = [&](std::string_view prefix) {
        const auto at = msg.find(prefix);
        return at == std::string::npos ? std::string() : msg.substr(at + prefix.size());
    };
    switch (ext) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        raise(ErrDuplicateKey,
              "The changes you requested to the table were not successful because they would create duplicate "
              "values in the index, primary key, or relationship.");
    case SQLITE_CONSTRAINT_NOTNULL:
        raise(ErrFieldRequired,
              "The field '" + after("failed: ") +
                  "' cannot contain a Null value because the Required property for this field is set to True.");
    case SQLITE_CONSTRAINT_CHECK: {
        // The kind of check is the start of the failed constraint's name; the
        // rest is the field's name, which may hold any text (even "eq_zero_").
        const std::string name = after("CHECK constraint failed: ");
        auto kindIs = [&](std::string_view prefix) { return name.compare(0, prefix.size(), prefix) == 0; };
        if (kindIs("eq_type_")) raise(ErrTypeConversion, "Data type conversion error.");
        if (kindIs("eq_range_")) raise(ErrNumericOverflow, "Numeric field overflow.");
        if (kindIs("eq_date_")) raise(ErrTypeConversion, "Data type conversion error.");
        if (kindIs("eq_zero_")) raise(ErrZeroLength, "Field '" + name.substr(8) + "' cannot be a zero-length string.");
        if (kindIs("eq_len_"))
            raise(ErrFieldTooLong, "The field is too small to accept the amount of data you attempted to add.");
        raise(ErrValidationRule,
              "One or more values are prohibited by the validation rule set for the table. (" + msg + ")");
    }
    default:
        break;
    }
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        raise(ErrLocked, "Could not update; currently locked.");
    case SQLITE_READONLY:
        raise(ErrReadOnly, "Cannot update. Database or object is read-only.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        raise(ErrDatabaseCorrupt, "Unrecognized database format.");
    case SQLITE_CANTOPEN:
        raise(ErrCannotOpen, "Could not find file.");
    case SQLITE_FULL:
        raise(ErrResourceExceeded, "System resource exceeded.");
    default:
        break;
    }
    if (startsWithNoCase(msg, "no such table: "))
        raise(ErrQueryTableNotFound, "The database engine cannot find the input table or query '" +
                                         after("no such table: ") +
                                         "'. Make sure it exists and that its name is spelled correctly.");
    if (startsWithNoCase(msg, "no such column: "))
        raise(ErrTooFewParameters, "Too few parameters. Expected 1. (unknown name " + after("no such column: ") + ")");
    if (msg.find("already exists") != std::string::npos) raise(ErrTableExists, msg);
    if (msg.find("syntax error") != std::string::npos || msg.find("incomplete input") != std::string::npos ||
        msg.find("unrecognized token") != std::string::npos)
        raise(ErrSyntax, "Syntax error in query expression '" + sql + "'. (" + msg + ")");
    raise(ErrGeneral, msg + (sql.empty() ? std::string() : " [" + sql + "]"));
}

void bindValue(sqlite3_stmt* st, int index, const Value& v)
{
    const auto& r = v.raw();
    if (auto* i = std::get_if<std::int64_t>(&r))
        sqlite3_bind_int64(st, index, *i);
    else if (auto* d = std::get_if<double>(&r)) {
        // SQLite would keep NaN as Null and infinity as a number no field holds.
        if (!std::isfinite(*d)) raise(ErrTypeConversion, "Data type conversion error.");
        sqlite3_bind_double(st, index, *d);
    } else if (auto* s = std::get_if<std::string>(&r))
        sqlite3_bind_text(st, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(st, index);
}

void bindAll(sqlite3_stmt* st, const std::vector<Value>& params, int first)
{
    const int count = sqlite3_bind_parameter_count(st);
    if (static_cast<int>(params.size()) + first - 1 != count)
        raise(ErrTooFewParameters, "Too few parameters. Expected " + std::to_string(count - first + 1) + ".");
    for (std::size_t i = 0; i < params.size(); ++i) bindValue(st, static_cast<int>(i) + first, params[i]);
}

Value columnValue(sqlite3_stmt* st, int col)
{
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
        return Value(static_cast<long long>(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(st, col));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return Value(std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col))));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
        const int n = sqlite3_column_bytes(st, col);
        return Value(p ? std::string(p, static_cast<std::size_t>(n)) : std::string());
    }
    default:
        return Value();
    }
}

std::string upper(std::string_view s)
{
    return vb::UCase(s);
}

int storageClass(const Value& v)
{
    if (v.isNull()) return 0;
    if (v.isText()) return 2;
    return 1;
}

int compareValues(const Value& a, const Value& b)
{
    const int ca = storageClass(a), cb = storageClass(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
    if (ca == 2) return jetCompare(std::get<std::string>(a.raw()), std::get<std::string>(b.raw()));
    if (a.isInteger() && b.isInteger()) {
        const auto x = std::get<std::int64_t>(a.raw()), y = std::get<std::int64_t>(b.raw());
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

Affinity affinityOf(std::string_view declType)
{
    const std::string t = upper(declType);
    if (t.find("INT") != std::string::npos) return Affinity::Integer;
    if (t.find("CHAR") != std::string::npos || t.find("CLOB") != std::string::npos ||
        t.find("TEXT") != std::string::npos)
        return Affinity::Text;
    if (t.empty() || t.find("BLOB") != std::string::npos) return Affinity::Blob;
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return Affinity::Real;
    return Affinity::Numeric;
}

FieldType fieldTypeOf(std::string_view declType, bool rowidAlias, int* size)
{
    std::string t = upper(declType);
    int n = 0;
    if (auto open = t.find('('); open != std::string::npos) {
        // The size of "TEXT(n)"; a size no field can have counts as none.
        const double declared = vb::Val(std::string_view(t).substr(open + 1));
        n = declared >= 0 && declared <= 65535 ? vb::CLng(declared) : 0;
        t = t.substr(0, open);
    }
    while (!t.empty() && t.back() == ' ') t.pop_back();
    *size = 0;
    if (rowidAlias) {
        *size = 4;
        return FieldType::Counter;
    }
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (t == name) return true;
        return false;
    };
    if (is({"BIT", "YESNO", "BOOLEAN", "BOOL", "LOGICAL"})) {
        *size = 1;
        return FieldType::Boolean;
    }
    if (is({"BYTE", "TINYINT", "INTEGER1"})) {
        *size = 1;
        return FieldType::Byte;
    }
    if (is({"SMALLINT", "SHORT", "INTEGER2"})) {
        *size = 2;
        return FieldType::Integer;
    }
    if (is({"INTEGER", "INT", "LONG", "INTEGER4", "BIGINT"})) {
        *size = 4;
        return FieldType::Long;
    }
    if (is({"COUNTER", "AUTOINCREMENT", "AUTONUMBER"})) {
        *size = 4;
        return FieldType::Counter;
    }
    if (is({"CURRENCY", "MONEY"})) {
        *size = 8;
        return FieldType::Currency;
    }
    if (is({"REAL", "SINGLE", "FLOAT4", "IEEESINGLE"})) {
        *size = 4;
        return FieldType::Single;
    }
    if (is({"DOUBLE", "FLOAT", "FLOAT8", "IEEEDOUBLE", "NUMBER", "NUMERIC", "DECIMAL", "DOUBLE PRECISION"})) {
        *size = 8;
        return FieldType::Double;
    }
    if (is({"DATETIME", "DATE", "TIME", "TIMESTAMP"})) {
        *size = 8;
        return FieldType::Date;
    }
    if (is({"MEMO", "LONGTEXT", "LONGCHAR", "NOTE", "CLOB", "NTEXT"})) return FieldType::Memo;
    if (is({"TEXT", "VARCHAR", "CHAR", "NVARCHAR", "NCHAR", "STRING", "ALPHANUMERIC", "CHARACTER"})) {
        *size = n > 0 ? n : 255;
        return FieldType::Text;
    }
    if (is({"BINARY", "VARBINARY"})) {
        *size = n > 0 ? n : 255;
        return FieldType::Binary;
    }
    if (is({"BLOB", "LONGBINARY", "OLEOBJECT", "IMAGE", "GENERAL"})) return FieldType::Binary;
    // Anything else follows SQLite's affinity.
    switch (affinityOf(declType)) {
    case Affinity::Integer:
        *size = 4;
        return FieldType::Long;
    case Affinity::Text:
        *size = 255;
        return FieldType::Text;
    case Affinity::Blob:
        return FieldType::Binary;
    default:
        *size = 8;
        return FieldType::Double;
    }
}

std::string declTypeOf(const FieldDef& f)
{
    switch (f.type) {
    case FieldType::Boolean:
        return "BIT";
    case FieldType::Byte:
        return "BYTE";
    case FieldType::Integer:
        return "SMALLINT";
    case FieldType::Long:
        return "INTEGER";
    case FieldType::Counter:
        return "INTEGER";
    case FieldType::Currency:
        return "CURRENCY";
    case FieldType::Single:
        return "REAL";
    case FieldType::Double:
        return "DOUBLE";
    case FieldType::Date:
        return "DATETIME";
    case FieldType::Text:
        return "TEXT(" + std::to_string(f.size > 0 ? f.size : 255) + ")";
    case FieldType::Binary:
        return f.size > 0 ? "VARBINARY(" + std::to_string(f.size) + ")" : "BLOB";
    case FieldType::Memo:
        return "LONGTEXT";
    }
    return "BLOB";
}

std::vector<Token> tokenize(const std::string& s)
{
    std::vector<Token> out;
    int depth = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const auto e = s.find("*/", i + 2);
            i = e == std::string::npos ? s.size() : e + 2;
            continue;
        }
        const std::size_t b = i;
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            ++i;
            while (i < s.size()) {
                if (s[i] == close) {
                    if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({b, i, depth, false, c != '\''});
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
            static_cast<unsigned char>(c) >= 0x80) {
            while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '$' ||
                                    static_cast<unsigned char>(s[i]) >= 0x80 || s[i] == '.'))
                ++i;
            out.push_back({b, i, depth, true, false});
            continue;
        }
        if (c == '(') {
            out.push_back({b, b + 1, depth, false, false});
            ++depth;
            ++i;
            continue;
        }
        if (c == ')') --depth;
        out.push_back({b, b + 1, depth, false, false});
        ++i;
    }
    return out;
}

std::string unquote(std::string_view t)
{
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '`' || t.front() == '[')) {
        const char close = t.front() == '[' ? ']' : t.front();
        std::string out;
        for (std::size_t i = 1; i + 1 < t.size(); ++i) {
            out += t[i];
            if (t[i] == close && close != ']' && t[i + 1] == close) ++i;
        }
        return out;
    }
    return std::string(t);
}

std::string jetConstraints(const FieldDef& f, bool withLength, bool withCollation)
{
    std::string sql;
    const std::string q = quoteIdentifier(f.name);
    auto check = [&](const char* kind, const std::string& expr) {
        sql += " CONSTRAINT " + quoteIdentifier(std::string("eq_") + kind + "_" + f.name) + " CHECK (" + expr + ")";
    };
    const std::string numeric = "typeof(" + q + ") IN ('integer', 'real', 'null')";
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (withCollation) sql += " COLLATE JET";
        if (!f.allowZeroLength) check("zero", "length(CAST(" + q + " AS BLOB)) > 0");
        if (f.type == FieldType::Text && withLength)
            check("len", "length(CAST(" + q + " AS BLOB)) <= " + std::to_string(f.size > 0 ? f.size : 255));
        break;
    case FieldType::Byte:
        check("type", numeric);
        check("range", q + " BETWEEN 0 AND 255");
        break;
    case FieldType::Integer:
        check("type", numeric);
        check("range", q + " BETWEEN -32768 AND 32767");
        break;
    case FieldType::Long:
        check("type", numeric);
        check("range", q + " BETWEEN -2147483648 AND 2147483647");
        break;
    case FieldType::Boolean:
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        check("type", numeric);
        break;
    case FieldType::Date:
        check("type", numeric);
        // 1 January 100 to the last moment of 31 December 9999, as Jet took.
        check("date", q + " >= " + std::to_string(kFirstDay) + " AND " + q + " < " + std::to_string(kLastDay + 1));
        break;
    default:
        break;
    }
    return sql;
}

namespace {

bool wordIs(const std::string& sql, const Token& t, std::initializer_list<const char*> words)
{
    if (!t.word) return false;
    const std::string_view w = std::string_view(sql).substr(t.begin, t.end - t.begin);
    for (const char* x : words)
        if (vb::equalsNoCase(w, x)) return true;
    return false;
}

// Rewrites one column definition (tokens [b, e)) into out; returns the new text.
std::string jetColumn(const std::string& sql, const std::vector<Token>& toks, std::size_t b, std::size_t e)
{
    const std::size_t partBegin = toks[b].begin, partEnd = toks[e - 1].end;
    std::string part = sql.substr(partBegin, partEnd - partBegin);
    if (wordIs(sql, toks[b], {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})) return part;
    // The type: words after the name up to the first constraint, with its size.
    std::size_t i = b + 1, typeEnd = b + 1;
    while (i < e && toks[i].word &&
           !wordIs(sql, toks[i],
                   {"CONSTRAINT", "PRIMARY", "NOT", "NULL", "UNIQUE", "CHECK", "DEFAULT", "COLLATE", "REFERENCES",
                    "GENERATED", "AS"})) {
        typeEnd = ++i;
    }
    std::string base = upper(
        sql.substr(toks[b + 1 < e ? b + 1 : b].begin, typeEnd > b + 1 ? toks[typeEnd - 1].end - toks[b + 1].begin : 0));
    std::string args;
    std::size_t argsEnd = typeEnd;
    if (typeEnd > b + 1 && typeEnd < e && sql[toks[typeEnd].begin] == '(') {
        std::size_t j = typeEnd;
        const int depth = toks[typeEnd].depth;
        while (j < e && !(sql[toks[j].begin] == ')' && toks[j].depth == depth)) ++j;
        if (j < e) {
            args = sql.substr(toks[typeEnd].begin, toks[j].end - toks[typeEnd].begin);
            argsEnd = j + 1;
        }
    }
    std::string type;
    if (base == "MEMO" || base == "LONGCHAR" || base == "NOTE")
        type = "LONGTEXT";
    else if (base == "STRING" || base == "ALPHANUMERIC")
        type = "TEXT" + args;
    bool hasCollate = false, hasPrimary = false;
    for (std::size_t k = b; k < e; ++k) {
        hasCollate = hasCollate || wordIs(sql, toks[k], {"COLLATE"});
        hasPrimary = hasPrimary || wordIs(sql, toks[k], {"PRIMARY"});
    }
    if (!type.empty()) {
        const std::size_t tb = toks[b + 1].begin - partBegin, te = toks[argsEnd - 1].end - partBegin;
        part = part.substr(0, tb) + type + part.substr(te);
    }
    FieldDef f;
    f.name = unquote(std::string_view(sql).substr(toks[b].begin, toks[b].end - toks[b].begin));
    int size = 0;
    f.type = fieldTypeOf(type.empty() ? base + args : type, hasPrimary && base == "INTEGER", &size);
    f.size = size;
    part += jetConstraints(f, !args.empty(), !hasCollate);
    return part;
}

}   // namespace

std::string withJetText(const std::string& sql)
{
    const auto toks = tokenize(sql);
    std::size_t i = 0;
    auto is = [&](std::size_t k, std::initializer_list<const char*> w) {
        return k < toks.size() && wordIs(sql, toks[k], w);
    };
    if (is(0, {"CREATE"})) {
        i = 1;
        if (is(i, {"TEMP", "TEMPORARY"})) ++i;
        if (!is(i, {"TABLE"})) return sql;
        ++i;
        if (is(i, {"IF"})) i += 3;
        ++i;                                                                                   // the name
        if (i >= toks.size() || sql[toks[i].begin] != '(' || toks[i].depth != 0) return sql;   // CREATE TABLE ... AS
        const std::size_t open = i;
        std::size_t close = open + 1;
        while (close < toks.size() && !(sql[toks[close].begin] == ')' && toks[close].depth == 0)) ++close;
        if (close >= toks.size()) return sql;
        std::string out = sql.substr(0, toks[open].end);
        std::size_t start = open + 1;
        for (std::size_t k = open + 1; k <= close; ++k) {
            const bool comma =
                k < close && toks[k].depth == 1 && sql[toks[k].begin] == ',' && !toks[k].ident && !toks[k].word;
            if (!comma && k != close) continue;
            if (start < k) {
                if (start != open + 1) out += ", ";
                out += jetColumn(sql, toks, start, k);
            }
            start = k + 1;
        }
        return out + sql.substr(toks[close].begin);
    }
    if (is(0, {"ALTER"}) && is(1, {"TABLE"})) {
        for (i = 2; i < toks.size() && !is(i, {"ADD"}); ++i) {}
        if (i >= toks.size()) return sql;
        ++i;
        if (is(i, {"COLUMN"})) ++i;
        std::size_t end = i;
        while (end < toks.size() && sql[toks[end].begin] != ';') ++end;
        if (end <= i) return sql;
        return sql.substr(0, toks[i].begin) + jetColumn(sql, toks, i, end) + sql.substr(toks[end - 1].end);
    }
    return sql;
}

bool isInternalTable(std::string_view name)
{
    return startsWithNoCase(name, "__eq_") || startsWithNoCase(name, "sqlite_");
}

}   // namespace dao::detail
