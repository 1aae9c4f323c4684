// Finding items by keyword in the in-memory keyword strings.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_keywords.h"

#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

#include <cstring>

namespace modGblProcs {

using namespace catalogstore::detail;

namespace {

const std::string kFiller(2, '\0');

// Whether code occurs in slot at a code boundary (an even 0-based position).
bool hasCodeAtBoundary(std::string_view slot, std::string_view code)
{
    for (std::size_t p = slot.find(code); p != std::string_view::npos; p = slot.find(code, p + 1))
        if (p % 2 == 0) return true;
    return false;
}

std::uint16_t code16(const char* p)
{
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

bool slotHasCode(const char* slot, std::uint16_t code)
{
    for (int i = 0; i < 80; i += 2)
        if (code16(slot + i) == code) return true;
    return false;
}

// "*" becomes "%" outside quoted names and texts (from the ninth character
// on when the statement selects "*").
std::string replaceAsterisks(std::string s)
{
    std::size_t from = s.rfind("SELECT *", 0) == 0 ? 8 : 0;
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '*' && i >= from) {
            s[i] = '%';
        }
    }
    return s;
}

}   // namespace

std::string KeyWordSearchExtension(const std::string& item_table, const std::shared_ptr<dao::Database>& database,
                                   std::string& statement, const std::vector<std::int32_t>& addresses)
{
    const std::string scratch = item_table + " KeySrchExt";
    try {
        if (!database->hasTable(scratch)) {
            dao::TableDef def;
            def.name = scratch;
            def.fields.push_back(catalogstore::detail::columnDef("O4", dao::FieldType::Long));
            dao::IndexDef idx;
            idx.name = "O4Index";
            idx.fields = {"O4"};
            def.indexes.push_back(idx);
            database->createTable(def);
        }
    } catch (const std::exception& e) {
        ReportError(e, "KeyWordSearchExtension");
    }
    try {
        // The scratch table holds exactly this search's addresses.
        const std::string q = dao::quoteIdentifier(database->checkedTableName(scratch));
        const bool own = !database->inTransaction();
        if (own) database->beginTrans();
        try {
            database->execute("DELETE FROM " + q);
            for (std::int32_t a : addresses)
                database->execute("INSERT INTO " + q + " (" + dao::quoteIdentifier("O4") + ") VALUES (?)",
                                  {dao::Value(static_cast<long long>(a))});
            if (own) database->commitTrans();
        } catch (...) {
            if (own) database->rollback();
            throw;
        }
    } catch (const std::exception& e) {
        ReportError(e, "KeyWordSearchExtension");
    }
    const std::string qt = dao::quoteIdentifier(item_table);
    const std::string qs = dao::quoteIdentifier(scratch);
    const std::string o4 = dao::quoteIdentifier("O4");
    statement += " INNER JOIN " + qs + " ON " + qt + "." + o4 + " = " + qs + "." + o4;
    return statement;
}

void KeywordSearch(std::int32_t asterisk_flag, std::string table, const std::string& /*unused*/, std::string& result,
                   std::vector<std::string>& keywords, std::int32_t list_flag, std::int32_t exact_flag)
{
    std::vector<std::string> saved;
    bool encoded = false;
    // The caller's keyword texts come back on every way out.
    struct Restore {
        std::vector<std::string>& kw;
        std::vector<std::string>& copy;
        bool& active;
        ~Restore()
        {
            if (!active) return;
            for (std::size_t i = 0; i < copy.size() && i < kw.size() && i < 101; ++i) {
                if (copy[i].empty()) break;
                kw[i] = copy[i];
            }
        }
    } restore{keywords, saved, encoded};

    const std::string noHitList = "ALL PRODUCTS\\";
    std::shared_ptr<dao::Database> db;
    std::string t;
    try {
        const std::size_t mark = table.find('\xC9');
        if (mark == std::string::npos) {
            db = catalogDb();
            t = table;
        } else {
            db = table.rfind("FNLX\xC9", 0) == 0 ? masterDb() : catalogDb();
            t = table.substr(mark + 1);
        }
        t = db->checkedTableName(t);
    } catch (const std::exception& e) {
        ReportError(e, "Keyword Search");
        result = list_flag ? noHitList : std::string();
        return;
    }

    ReadTransaction read(db);
    const std::string qt = dao::quoteIdentifier(t);
    const std::string name = dao::quoteIdentifier("NAME");
    std::string columns = name;
    try {
        for (const auto& f : db->tableDef(t).fields) {
            if (vb::UCase(f.name).find("DESCRIP") != std::string::npos) {
                columns = name + ", " + dao::quoteIdentifier(vb::UCase(f.name));
                break;
            }
        }
    } catch (const std::exception& e) {
        ReportError(e, "Keyword Search");
    }

    std::size_t n = 0;
    while (n < keywords.size() && !keywords[n].empty()) ++n;

    std::vector<std::int32_t> hits;
    if (n > 0) {
        try {
            const std::int32_t slot = OpenKeyWrdStr(t);
            const std::string& s = KeywordStringSlot(slot);
            saved = keywords;
            encoded = true;
            EncodeKeywordArray(t, keywords, static_cast<std::int32_t>(n));
            for (std::size_t active = n; active > 0; --active) {
                // A keyword that is not in the dictionary matches nothing.
                bool unknown = false;
                for (std::size_t i = 0; i < active; ++i)
                    if (keywords[i].size() != 2 || keywords[i] == kFiller) unknown = true;
                if (!unknown) {
                    // Each slot holds 40 codes of two bytes: compared as 16-bit values.
                    std::vector<std::uint16_t> codes(active);
                    for (std::size_t i = 0; i < active; ++i) codes[i] = code16(keywords[i].data());
                    const std::size_t slots = s.size() / 80;
                    for (std::size_t k = 0; k < slots; ++k) {
                        const char* codesOfSlot = s.data() + 80 * k;
                        bool all = true;
                        for (std::size_t i = 0; i < active && all; ++i) all = slotHasCode(codesOfSlot, codes[i]);
                        if (all) hits.push_back(static_cast<std::int32_t>(k));
                    }
                    // A final slot shorter than 80 characters is searched as far as it goes.
                    if (const std::size_t rest = s.size() % 80; rest >= 2) {
                        const std::string_view tail = std::string_view(s).substr(80 * slots);
                        bool all = true;
                        for (std::size_t i = 0; i < active && all; ++i) all = hasCodeAtBoundary(tail, keywords[i]);
                        if (all) hits.push_back(static_cast<std::int32_t>(slots));
                    }
                }
                if (!hits.empty() || exact_flag) break;
            }
        } catch (const std::exception& e) {
            ReportError(e, "Keyword Search");
        }
    }

    const std::string notMarker = " " + name + " <> '" + kFieldEnd + "'";
    std::string statement;
    if (hits.empty()) {
        if (list_flag) {
            result = noHitList;
            return;
        }
        result = "SELECT " + columns + " FROM " + qt + " WHERE" + notMarker + " ORDER BY " + name;
        return;
    }
    if (hits.size() <= 40) {
        statement = "SELECT " + columns + " FROM " + qt + " WHERE (";
        for (std::size_t i = 0; i < hits.size(); ++i)
            statement += (i ? " OR " : "") + dao::quoteIdentifier("O4") + " = " + std::to_string(hits[i]);
        statement += ")";
        if (asterisk_flag == 0) statement = replaceAsterisks(statement);
        statement += " AND" + notMarker + " ORDER BY " + name;
    } else {
        // Many hits go in one list of addresses: the search writes nothing to the catalog.
        statement = "SELECT " + columns + " FROM " + qt + " WHERE " + dao::quoteIdentifier("O4") + " IN (";
        for (std::size_t i = 0; i < hits.size(); ++i) statement += (i ? "," : "") + std::to_string(hits[i]);
        statement += ") AND" + notMarker + " ORDER BY " + name;
    }
    if (!list_flag) {
        result = statement;
        return;
    }
    result.clear();
    try {
        auto rs = db->openRecordset(statement, dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) result += NullToString(rs->field(0)) + "\\";
    } catch (const std::exception& e) {
        ReportError(e, "Keyword Search");
    }
}

}   // namespace modGblProcs
