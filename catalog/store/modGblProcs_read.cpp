// Reading catalog items as record strings.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace modGblProcs {

using namespace catalogstore;
using namespace catalogstore::detail;

namespace {

std::unique_ptr<dao::Recordset> g_defaults;                   // master "DEFAULTS", PrimaryKey
std::unique_ptr<dao::Recordset> g_vertLists;                  // master "VertLists", PrimaryKey
std::string g_gridScreens;                                    // chr(255) NAME chr(255) ...
std::vector<std::pair<std::string, std::string>> g_reading;   // tables and keys being read, outermost first

const std::string kScreenName = "SCREEN NAME=";

bool isSubScreenColumn(const std::string& name)
{
    return name.compare(0, kScreenName.size(), kScreenName) == 0 && !likeMatch(name, "SCREEN NAME=PROCEDURE CAL*");
}

bool isCountedTable(const std::string& t)
{
    return t == "FL_DOOR GROUP2" || t == "FL_METAL GROUP" || t == "FL_DOOR FRAME";
}

// The master tables of default values and vertical-list labels, opened once.
// A master database without one of them has no defaults or no lists.
dao::Recordset* masterTable(std::unique_ptr<dao::Recordset>& held, const char* name)
{
    if (!held) {
        DatabasePtr master = masterDb();
        if (!master->hasTable(name)) return nullptr;
        auto rs = master->openRecordset(name, dao::RecordsetType::Table);
        rs->setIndex("PrimaryKey");
        held = std::move(rs);
    }
    return held.get();
}

bool isGridScreenWithSubScreens(const std::string& table)
{
    return g_gridScreens.find(kRowEnd + table + kRowEnd) != std::string::npos;
}

// The number after the last backslash of a name ending in "\" and one to three
// digits; -1 for any other name.
int rowNumberOf(const std::string& name)
{
    if (!(likeMatch(name, "*\\#") || likeMatch(name, "*\\##") || likeMatch(name, "*\\###"))) return -1;
    return vb::CInt(vb::Val(name.substr(name.rfind('\\') + 1)));
}

// A whole key seeks as an integer; any other (a fraction, or one beyond 64
// bits such as "1e300") as the double it is, which finds no record.
dao::Value keyValue(double key)
{
    std::int64_t whole = 0;
    if (vb::wholeNumber(key, whole)) return dao::Value(static_cast<long long>(whole));
    return dao::Value(key);
}

struct Reader {
    std::string key;
    int D;
    std::string table;
    bool expand;
    DatabasePtr db;
    std::string itemName;
    int rowNo;
    bool bare;

    std::string nested(const std::string& sub_table, const std::string& sub_key, const std::string& name, int row,
                       dao::Recordset* rs, bool same_slot) const
    {
        // A sub-screen kept in this very table moves the shared cursor: put it back.
        std::int64_t bm = 0;
        std::string idx;
        if (same_slot && !rs->eof() && !rs->bof()) {
            bm = rs->bookmark();
            idx = rs->index();
        }
        std::string text = TableToString(sub_key, D + 1, sub_table, expand, db, name, row, bare);
        if (same_slot && !idx.empty()) {
            rs->setIndex(idx);
            rs->setBookmark(bm);
        }
        return text;
    }
};

}   // namespace

std::string TableToString(const std::string& key, int delimiter, const std::string& table_name, bool expand_sub_screens,
                          const DatabasePtr& database, const std::string& item_name, int row_no, bool bare_if_missing)
{
    const std::string fe = chr(delimiter);
    std::string out;
    try {
        const int parentRow = row_no;
        int counter = row_no;
        if (table_name.empty()) return fe;
        if (table_name == "BALANCE MATRIX" || table_name == "BALANCE MATRIX SUPER" ||
            table_name == "BALANCE WEIGHT MATRIX") {
            if (catalogstore::services().sortedTableToString)
                return catalogstore::services().sortedTableToString(key, delimiter, table_name, database);
            return table_name + "\\";
        }
        out = table_name + "\\";
        if (!database) throw vb::Error(91, "No database for table " + table_name);
        // Each sub-screen level takes the next delimiter, and chr(255) ends
        // rows: sub-screens nested deeper stop there.  A sub-screen that
        // leads back to a table and key being read (a column naming its own
        // table) stops at once: read again, it would repeat itself at every
        // level, each time for every row.
        if (delimiter > 254)
            throw vb::Error(vb::ErrInvalidCall,
                            "The sub-screens of " + table_name + " nest deeper than a record holds");
        for (const auto& [t, k] : g_reading)
            if (vb::equalsNoCase(t, table_name) && k == key)
                throw vb::Error(vb::ErrInvalidCall, "The sub-screen " + table_name + " of " + key + " contains itself");
        g_reading.emplace_back(table_name, key);
        struct Leave {
            ~Leave() { g_reading.pop_back(); }
        } leave;

        const std::string dbKey = DatabaseKeyOf(database);
        OpenTableEntry e = LookupOpenTable(table_name, dbKey);
        const int slot = e.found ? e.slot : AddOpenTable(table_name, database, dbKey);
        dao::Recordset* rs = OpenTableRecordset(slot);
        if (!rs) throw vb::Error(dao::ErrObjectClosed, "The table " + table_name + " is not open");
        const dao::TableDef& def = slotTableDef(slot);
        const int ncols = static_cast<int>(def.fields.size());

        rs->setIndex(table_name == "WIN PART FORMULA" ? "O4SortIndex" : "O4Index");
        const double keyNum = vb::Val(key);
        rs->seek(dao::SeekOp::EQ, keyValue(keyNum));
        bool present = !rs->noMatch();

        const bool filterByName = likeMatch(item_name, "*\\*\\#*");
        // The item's rows are walked with moveNextMatch: it stops at the last
        // of them without reading the row after, and the seek above has
        // usually read them all already.
        auto named = [&] { return vb::equalsNoCase(NullToString(rs->field(0)), item_name); };
        if (present && filterByName) {
            bool more = true;
            while (more && !named()) more = rs->moveNextMatch(1);
            if (!more) {
                // Not among the item's rows: looked for in the rows after
                // them, where a row of that name shows the item empty.
                do rs->moveNext();
                while (!rs->eof() && !named());
                if (rs->eof()) present = false;
            }
        }

        int name1 = -1;
        if (table_name != "CUSTOMER") {
            for (int j = 0; j < ncols; ++j) {
                if (def.fields[j].name == "NAME1") {
                    name1 = j;
                    break;
                }
            }
        }
        auto subKey = [&](dao::Recordset* r) {
            if (name1 < 0 || !r || r->eof() || r->bof()) return key;
            std::string k = key;
            if (!k.empty() && k.back() == '\\') k.pop_back();
            return k + "\\" + NullToString(r->field(name1)) + "\\";
        };
        Reader reader{key, delimiter, table_name, expand_sub_screens, database, item_name, row_no, bare_if_missing};

        if (!present) {
            if (bare_if_missing) return out;
            dao::Recordset* defaults = masterTable(g_defaults, "DEFAULTS");
            for (int j = 0; j < ncols; ++j) {
                const std::string& col = def.fields[j].name;
                if (defaults) defaults->seek(dao::SeekOp::EQ, dao::Value(table_name), dao::Value(j + 1), dao::Value(1));
                if (!defaults || defaults->noMatch()) {
                    out += (j == 0 ? item_name : j == 1 ? key : std::string()) + fe;
                    continue;
                }
                const std::string dflt = NullToString(defaults->field("Default"));
                if (isSubScreenColumn(col)) {
                    const std::string own = col.substr(kScreenName.size());
                    if (expand_sub_screens && (dflt.empty() || dflt == "HIDDEN"))
                        out += TableToString(key, delimiter + 1, own, expand_sub_screens, database, item_name, 0,
                                             bare_if_missing) +
                               fe;
                    else if (expand_sub_screens && dflt == "\\1")
                        out += TableToString(key, delimiter + 1, own, expand_sub_screens, database, item_name + "\\1",
                                             0, bare_if_missing) +
                               fe;
                    else
                        out += fe;
                } else {
                    out += dflt + fe;
                }
            }
            out += kRowEnd;
            return out;
        }

        const std::string firstName = NullToString(rs->field(0));
        if (likeMatch(firstName, "*\\*") && !likeMatch(firstName, "*\\#") && !likeMatch(firstName, "*\\##")) {
            // A vertical-list item: one row per label of the screen's list.
            std::string list;
            if (dao::Recordset* lists = masterTable(g_vertLists, "VertLists")) {
                lists->seek(dao::SeekOp::EQ, dao::Value(table_name));
                if (!lists->noMatch()) list = NullToString(lists->field("VertList"));
            }
            rs->setIndex("O4SortIndex");
            const long labels = static_cast<long>(std::count(list.begin(), list.end(), '\\'));
            for (long i = 1; i <= labels; ++i) {
                rs->seek(dao::SeekOp::EQ, keyValue(keyNum), dao::Value(static_cast<long long>(i)));
                if (!rs->noMatch()) {
                    for (int j = 0; j < ncols; ++j) {
                        const std::string& col = def.fields[j].name;
                        if (isSubScreenColumn(col)) {
                            if (!expand_sub_screens) {
                                out += fe;
                                continue;
                            }
                            const std::string v = NullToString(rs->field(j));
                            const std::string sub = (v.empty() || v == "HIDDEN") ? col.substr(kScreenName.size()) : v;
                            out += reader.nested(sub, subKey(rs), item_name, 0, rs, vb::equalsNoCase(sub, table_name)) +
                                   fe;
                        } else {
                            out += fieldText(*rs, j, def.fields[j].type) + fe;
                        }
                    }
                } else {
                    bool found = false;
                    const std::string label = trimmedField(list, i, "\\", found);
                    for (int j = 0; j < ncols; ++j) {
                        if (j == 0)
                            out += item_name + "\\" + label;
                        else if (j == 1)
                            out += key;
                        else if (j == ncols - 1)
                            out += std::to_string(i);
                        out += fe;
                    }
                }
                out += kRowEnd;
            }
            return out;
        }

        const bool grid = isGridScreenWithSubScreens(table_name);
        if (grid) counter = 0;
        while (!rs->eof() && !rs->bof() && rs->field("O4").toDouble() == keyNum) {
            bool keep = !(filterByName && !vb::equalsNoCase(NullToString(rs->field(0)), item_name));
            if (keep) {
                ++counter;
                std::string row;
                for (int j = 0; j < ncols && keep; ++j) {
                    const std::string& col = def.fields[j].name;
                    if (isSubScreenColumn(col)) {
                        if (!expand_sub_screens) {
                            row += fe;
                            continue;
                        }
                        const std::string v = NullToString(rs->field(j));
                        if (v.empty() || v == "HIDDEN") {
                            const std::string own = col.substr(kScreenName.size());
                            row += reader.nested(own, subKey(rs), item_name, counter, rs,
                                                 vb::equalsNoCase(own, table_name));
                        } else if (name1 >= 0) {
                            row +=
                                reader.nested(v, subKey(rs), item_name, counter, rs, vb::equalsNoCase(v, table_name));
                        } else if (likeMatch(v, "PROCEDURE CAL*")) {
                        } else if (grid) {
                            row += reader.nested(v, key, item_name + "\\" + std::to_string(counter), counter, rs,
                                                 vb::equalsNoCase(v, table_name));
                        } else {
                            row += reader.nested(v, key, item_name, counter, rs, vb::equalsNoCase(v, table_name));
                        }
                        row += fe;
                    } else if (j == 0) {
                        std::string name = NullToString(rs->field(0));
                        const int number = rowNumberOf(name);
                        if (number >= 0 && number != parentRow) {
                            // Rows numbered after their parent row: find the one of this parent.
                            bool found = false;
                            for (bool more = rs->moveNextMatch(1); more; more = rs->moveNextMatch(1)) {
                                if (rowNumberOf(NullToString(rs->field(0))) == parentRow) {
                                    found = true;
                                    break;
                                }
                            }
                            if (!found) {
                                keep = false;
                                break;
                            }
                            name = NullToString(rs->field(0));
                        }
                        row += name + fe;
                    } else {
                        std::string v = fieldText(*rs, j, def.fields[j].type);
                        if (likeMatch(v, "*\\*" + chr(201) + "*")) v = v.substr(0, v.find('\\'));
                        row += v + fe;
                    }
                }
                if (keep) out += row + kRowEnd;
            }
            if (rs->eof() || rs->bof() || !rs->moveNextMatch(1)) break;
        }
        return out;
    } catch (const std::exception& e) {
        ReportError(e, "TableToString");
    }
    return out;
}

}   // namespace modGblProcs

namespace catalogstore::detail {

bool recallFromEntry(std::string& item_key, std::string& table_name, std::string& record, bool expand_sub_screens,
                     bool by_o4, int& delimiter, std::int32_t& change_counter, bool bare_if_missing, int slot,
                     const std::string& database_key)
{
    using namespace modGblProcs;
    if (delimiter == 0) delimiter = 250;
    DatabasePtr db = slotDatabase(slot);
    if (!db) db = DatabaseForKey(database_key);
    if (by_o4) {
        record = TableToString(item_key, delimiter, table_name, expand_sub_screens, db, "DEFAULT", 0, bare_if_missing);
        return true;
    }
    table_name = vb::UCase(table_name);
    if (isCountedTable(table_name)) change_counter = GetRecChngCntr(table_name, item_key, db);
    dao::Recordset* rs = OpenTableRecordset(slot);
    if (!rs) return false;
    rs->setIndex("NameIndex");
    rs->seek(dao::SeekOp::EQ, dao::Value(item_key));
    if (rs->noMatch()) {
        record.clear();
        return false;
    }
    const std::string o4 = NullToString(rs->field("O4"));
    record = TableToString(o4, delimiter, table_name, expand_sub_screens, db, item_key, 0, bare_if_missing);
    return true;
}

void resetReader()
{
    modGblProcs::g_defaults.reset();
    modGblProcs::g_vertLists.reset();
    modGblProcs::g_gridScreens.clear();
}

}   // namespace catalogstore::detail

namespace modGblProcs {

bool RecallRecordString(std::string& item_key, std::string& table_name, std::string& record, bool expand_sub_screens,
                        bool by_o4, int& delimiter, std::int32_t& change_counter, bool bare_if_missing)
{
    try {
        if (g_gridScreens.empty() && catalogstore::services().gridScreensWithSubScreens)
            g_gridScreens = catalogstore::services().gridScreensWithSubScreens();
        OpenTableEntry e = LookupOpenTable(table_name);
        if (!e.found) return false;
        DatabasePtr db = slotDatabase(e.slot);
        ReadTransaction read(db ? db : DatabaseForKey(e.databaseKey));
        return recallFromEntry(item_key, table_name, record, expand_sub_screens, by_o4, delimiter, change_counter,
                               bare_if_missing, e.slot, e.databaseKey);
    } catch (...) {
        return false;
    }
}

}   // namespace modGblProcs
