#include "catalog/store/catalogstore.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modDbsUtils_fields.h"
#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

#include <QDate>

#include <cmath>

namespace catalogstore {

Services& services()
{
    static Services h;
    return h;
}

void resetStoreState()
{
    detail::resetCache();
    detail::resetReader();
    detail::resetCounters();
    detail::resetKeywordCache();
}

namespace detail {

DatabasePtr masterDb()
{
    DatabasePtr db = masterDbOrNull();
    if (!db) throw vb::Error(91, "The master database is not open");
    return db;
}

DatabasePtr catalogDb()
{
    DatabasePtr db = catalogDbOrNull();
    if (!db) throw vb::Error(91, "The catalog database is not open");
    return db;
}

namespace {
std::size_t occurrences(std::string_view text, std::string_view delim)
{
    std::size_t n = 0;
    if (delim.empty()) return 0;
    for (std::size_t p = text.find(delim); p != std::string_view::npos; p = text.find(delim, p + delim.size())) ++n;
    return n;
}
}   // namespace

std::string trimmedField(std::string_view text, long n, std::string_view delim, bool& found)
{
    if (n < 1) n = 1;
    // The shared reader answers the whole text for a missing field; whether
    // the field exists is told by the number of delimiters.
    found = occurrences(vb::RTrim(text) + " ", delim) >= static_cast<std::size_t>(n);
    std::int32_t field = static_cast<std::int32_t>(n);
    return modDbsUtils::GetTrimmedField(std::string(text), field, std::string(delim));
}

std::string fieldOrAll(std::string_view list, long n, std::string_view delim, bool& found)
{
    found = n >= 1 && occurrences(list, delim) >= static_cast<std::size_t>(n);
    return VBGENIN::FIELD_OR_ALL(list, static_cast<std::int32_t>(n), delim);
}

std::vector<std::string> allPieces(std::string_view list, std::string_view delim)
{
    // The same cut as the shared field reader: a piece runs from the end of
    // the previous delimiter to the last character of its own but one.
    std::vector<std::string> out;
    if (list.empty() || delim.empty()) return out;
    const std::size_t pieces = occurrences(list, delim);   // as many as fieldOrAll finds
    std::size_t count = 0, prev = 0, first = 0;
    for (std::size_t p = list.find(delim); p != std::string_view::npos && count < pieces; p = list.find(delim, p + 1)) {
        ++count;
        if (count >= 2) first = prev + delim.size();
        const std::size_t end = p + delim.size() - 1;
        out.emplace_back(list.substr(first, end - first));
        prev = p;
    }
    return out;
}

bool likeMatch(std::string_view text, std::string_view pattern)
{
    // Iterative matcher with back-tracking on the last "*".
    std::size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == '#' ? (text[t] >= '0' && text[t] <= '9') : pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string code2(std::int64_t n)
{
    if (n < 0 || n > 62499)
        throw vb::Error(vb::ErrOverflow, "Keyword or address number out of range for a two-character code");
    std::string s;
    VBGENIN::ENCODE_2(static_cast<std::int32_t>(n), s);
    return s.substr(2, 2);
}

std::string valueText(const dao::Value& v, dao::FieldType type)
{
    // A yes/no field is never Null to its readers (Jet kept none): a row added
    // without it reads as "False", the value storing that text back writes.
    if (v.isNull()) return type == dao::FieldType::Boolean ? "False" : std::string();
    switch (type) {
    case dao::FieldType::Boolean:
        if (v.isText()) return v.toString();
        return v.toDouble() != 0.0 ? "True" : "False";
    case dao::FieldType::Date: {
        if (v.isText()) return v.toString();
        double d = v.toDouble();
        // A day number no date has (from a file written before dates were
        // checked) shows as the number it is.
        if (!(d >= dao::kFirstDay && d < dao::kLastDay + 1)) return modGblProcs::NullToString(v);
        QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d)));
        return day.toString("M/d/yyyy").toStdString();
    }
    default:
        return modGblProcs::NullToString(v);
    }
}

std::string fieldText(const dao::Recordset& rs, int index, dao::FieldType type)
{
    return valueText(rs.field(index), type);
}

namespace {
bool wholeNumber(const std::string& text, double& out)
{
    return vb::parseNumber(text, out);
}
}   // namespace

bool convertForColumn(const std::string& text, dao::FieldType type, dao::Value& out)
{
    double d = 0;
    switch (type) {
    case dao::FieldType::Text:
    case dao::FieldType::Memo:
    case dao::FieldType::Binary:
        out = dao::Value(text);
        return true;
    case dao::FieldType::Boolean:
        try {
            out = dao::Value(modGblProcs::NullToBoolean(dao::Value(text)) != 0);
            return true;
        } catch (...) {
            return false;
        }
    case dao::FieldType::Date: {
        if (wholeNumber(text, d)) {
            out = dao::Value(d);
            return true;
        }
        const QString t = QString::fromLatin1(vb::Trim(text).c_str());
        QDate day;
        for (const char* f : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd"}) {
            day = QDate::fromString(t.section(' ', 0, 0), f);
            if (day.isValid()) break;
        }
        if (!day.isValid()) return false;
        out = dao::Value(static_cast<double>(QDate(1899, 12, 30).daysTo(day)));
        return true;
    }
    case dao::FieldType::Single:
    case dao::FieldType::Double:
    case dao::FieldType::Currency:
        if (!wholeNumber(text, d)) return false;
        out = dao::Value(d);
        return true;
    case dao::FieldType::Byte:
    case dao::FieldType::Integer:
    case dao::FieldType::Long:
    case dao::FieldType::Counter: {
        if (!wholeNumber(text, d)) return false;
        const double lo = type == dao::FieldType::Byte ? 0 : type == dao::FieldType::Integer ? -32768.0 : -2147483648.0;
        const double hi = type == dao::FieldType::Byte ? 255 : type == dao::FieldType::Integer ? 32767.0 : 2147483647.0;
        try {
            const std::int32_t v = vb::CLng(d);
            if (v < lo || v > hi) return false;
            out = dao::Value(static_cast<long long>(v));
            return true;
        } catch (...) {
            return false;
        }
    }
    }
    return false;
}

bool isMasterName(const std::string& upper_name)
{
    return upper_name == "FNLX";
}

bool isCatalogName(const std::string& upper_name)
{
    return upper_name == "BRENTAX" || upper_name == "DATA" || upper_name == vb::UCase(gbl::EditionCode);
}

bool hasSeparator(const std::string& s)
{
    return s.find_first_of("\\/") != std::string::npos;
}

std::string catalogNameOfPath(const std::string& path, bool cut_at_first)
{
    std::size_t sep = path.find_last_of("\\/");
    std::string name = vb::UCase(sep == std::string::npos ? path : path.substr(sep + 1));
    std::size_t dot = cut_at_first ? name.find('.') : name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

bool isItemRowName(std::string_view row_name, std::string_view item_name)
{
    if (vb::equalsNoCase(row_name, item_name)) return true;
    return row_name.size() > item_name.size() && row_name[item_name.size()] == '\\' &&
           vb::equalsNoCase(row_name.substr(0, item_name.size()), item_name);
}

std::unique_ptr<dao::Recordset> itemRows(const DatabasePtr& database, const std::string& table,
                                         const std::string& name_column, const std::string& item_name)
{
    // A coarse filter in SQL (LIKE with its wildcards escaped), then the exact
    // rule, case-insensitive under Windows-1252, by the caller through
    // isItemRowName.
    const std::string t = database->checkedTableName(table);
    const std::string c = database->checkedFieldName(t, name_column);
    std::string escaped;
    for (char ch : item_name) {
        if (ch == '%' || ch == '_' || ch == '!') escaped += '!';
        escaped += ch;
    }
    const std::string sql = "SELECT * FROM " + dao::quoteIdentifier(t) + " WHERE " + dao::quoteIdentifier(c) +
                            " = ? OR " + dao::quoteIdentifier(c) + " LIKE ? ESCAPE '!'";
    return database->openRecordset(sql, dao::RecordsetType::Dynaset,
                                   {dao::Value(item_name), dao::Value(escaped + "\\%")});
}

void checkKeywordAddress(std::int64_t item_o4)
{
    if (item_o4 < 0) throw vb::Error(vb::ErrInvalidCall, "Invalid item address");
    if (item_o4 > MaxKeywordAddress) {
        std::string text = "Overflow: the item address ";
        text.append(std::to_string(item_o4)).append(" is above the highest address the keyword index holds (");
        text.append(std::to_string(MaxKeywordAddress)).append(")");
        throw vb::Error(6, text);
    }
}

}   // namespace detail
}   // namespace catalogstore
