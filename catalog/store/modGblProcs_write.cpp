// Writing catalog items from record strings.
#include "catalog/store/catalogstore.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

#include <optional>

namespace modGblProcs {

using namespace catalogstore;
using namespace catalogstore::detail;

namespace {

const std::string kScreenName = "SCREEN NAME=";

struct KeywordChange {
    std::string table;
    std::int32_t o4;
    std::string previous;
    std::string next;
};

// One item's write: keyword changes wait for the commit, the first failure is
// kept for the report.
struct WriteContext {
    std::vector<KeywordChange> keywords;
    std::string failure;
    std::string failureNumber;
    void fail(const std::string& what, const std::string& number)
    {
        if (failure.empty()) {
            failure = what;
            failureNumber = number;
        }
    }
    void fail(const std::exception& e)
    {
        if (auto* v = dynamic_cast<const vb::Error*>(&e))
            fail(v->description(), std::to_string(v->number()));
        else
            fail(e.what(), "0");
    }
};

bool isRuleTable(const std::string& t)
{
    return t == "FL_METAL RULES" || t == "FL_GLASS RULES";
}

// The rows an item stored as several rows gives up before it is written anew.
void deleteRowsOfItem(const DatabasePtr& db, const std::string& table, const dao::Value& address,
                      const std::string& name)
{
    enum { Prefix, Exact, Address } rule = Address;
    std::string prefix;
    if (likeMatch(name, "*\\*\\#*")) {
        rule = Prefix;
        prefix = name.substr(0, name.rfind('\\') + 1);
    } else if (likeMatch(name, "*\\#*") && (likeMatch(name, "*\\#") || likeMatch(name, "*\\##"))) {
        rule = Exact;
    }
    const std::string t = db->checkedTableName(table);
    auto rs = db->openRecordset("SELECT * FROM " + dao::quoteIdentifier(t) + " WHERE " +
                                    dao::quoteIdentifier(db->checkedFieldName(t, "O4")) + " = ?",
                                dao::RecordsetType::Dynaset, {address});
    while (!rs->eof()) {
        const std::string rowName = NullToString(rs->field(0));
        bool match = true;
        if (rule == Prefix)
            match = rowName.size() >= prefix.size() && vb::equalsNoCase(rowName.substr(0, prefix.size()), prefix);
        else if (rule == Exact)
            match = vb::equalsNoCase(rowName, name);
        if (match) rs->remove();
        rs->moveNext();
    }
}

std::vector<std::string> splitFields(const std::string& row, char delim)
{
    // Fields each end with delim; a final piece without one is no field.
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t p = row.find(delim); p != std::string::npos; p = row.find(delim, start)) {
        f.push_back(vb::Trim(std::string_view(row).substr(start, p - start)));
        start = p + 1;
    }
    return f;
}

bool stringToTable(WriteContext& ctx, const std::string& record, int D, const DatabasePtr& db, bool is_new,
                   std::int32_t& item_o4, const std::string& new_name, bool skip_keyword_update, bool clear_master)
{
    const std::size_t bs = record.find('\\');
    if (bs == std::string::npos) return true;
    const std::string T = record.substr(0, bs);
    std::string body = record.substr(bs + 1);
    if (body.empty()) return true;

    const std::string sep = chr(D) + kRowEnd;
    const bool multi = body.find(sep) != std::string::npos;
    std::vector<std::string> rows;
    if (multi) {
        if (body.back() != '\xFF') body += kRowEnd;
        rows = allPieces(body, sep);
    } else {
        rows.push_back(body);
    }

    bool result = true;
    bool rowsReplaced = false;
    dao::Recordset* rs = nullptr;
    const dao::TableDef* defp = nullptr;
    try {
        if (!db->hasTable(T))
            throw dao::Error(dao::ErrTableNotFound, "The table " + T + " does not exist in " + db->name());
        const std::string key = DatabaseKeyOf(db);
        OpenTableEntry e = LookupOpenTable(T, key);
        const int slot = e.found ? e.slot : AddOpenTable(T, db, key);
        rs = OpenTableRecordset(slot);
        defp = &slotTableDef(slot);
        if (!rs) throw vb::Error(dao::ErrObjectClosed, "The table " + T + " is not open");
    } catch (const std::exception& ex) {
        ctx.fail(ex);
        return false;
    }
    const dao::TableDef& def = *defp;
    const int ncols = static_cast<int>(def.fields.size());
    int o4col = -1;
    for (int i = 0; i < ncols; ++i)
        if (def.fields[i].name == "O4") {
            o4col = i;
            break;
        }

    for (std::size_t n = 1; n <= rows.size(); ++n) {
        std::string row = rows[n - 1];
        try {
            if (!row.empty() && static_cast<unsigned char>(row[0]) > 250) row.erase(0, 1);
            const std::string name = row.substr(0, row.find(static_cast<char>(D)));
            if (T == "FL_DOOR GROUP2" || T == "FL_METAL GROUP" || T == "FL_DOOR FRAME")
                IncRecChangeCntr(vb::UCase(T), vb::UCase(name), db);

            rs->setIndex("NameIndex");
            rs->seek(dao::SeekOp::EQ, dao::Value(name));
            const bool found = !rs->noMatch();
            bool add = true;
            if (!found || is_new || (n >= 2 && !isRuleTable(T))) {
                rowsReplaced = true;
            } else {
                if (isRuleTable(T) && n >= 2) rowsReplaced = false;
                if (!multi) {
                    add = false;
                } else if (!rowsReplaced) {
                    try {
                        deleteRowsOfItem(db, T, rs->field("O4"), name);
                    } catch (const std::exception& ex) {
                        ctx.fail(ex);
                        result = false;
                    }
                    rowsReplaced = true;
                }
            }

            const std::vector<std::string> f = splitFields(row, static_cast<char>(D));
            auto present = [&](int i) { return i < static_cast<int>(f.size()); };

            // What the edited row holds before it is written.
            std::int64_t bookmark = 0;
            std::vector<dao::Value> before(ncols);
            if (!add) {
                bookmark = rs->bookmark();
                for (int i = 0; i < ncols; ++i) before[i] = rs->field(i);
            }

            // The item address (chosen before nested rows need it).
            std::optional<std::int32_t> o4Write;
            if (o4col >= 0) {
                if (item_o4 == 0 && is_new) {
                    const std::string v = present(o4col) ? f[o4col] : std::string();
                    dao::Value asked;
                    bool inUse = true;
                    if (!v.empty()) {
                        if (!convertForColumn(v, dao::FieldType::Long, asked))
                            throw vb::Error(vb::ErrTypeMismatch, "The item address " + v + " is not a number");
                        auto check = db->openRecordset(T, dao::RecordsetType::Table);
                        check->setIndex("O4Index");
                        check->seek(dao::SeekOp::EQ, asked);
                        inUse = !check->noMatch() || asked.toInt64() <= 0;
                        check->close();
                    }
                    const std::int32_t chosen = inUse ? nextO4In(T, db) : static_cast<std::int32_t>(asked.toInt64());
                    if (chosen <= 0) throw vb::Error(vb::ErrInvalidCall, "No free item address in " + T);
                    item_o4 = chosen;
                    o4Write = item_o4;
                } else if (item_o4 != 0) {
                    o4Write = item_o4;
                }
            }

            // Nested records of sub-screen columns.
            std::vector<std::optional<std::string>> subTable(ncols);
            for (int i = 0; i < ncols; ++i) {
                if (def.fields[i].name.compare(0, kScreenName.size(), kScreenName) != 0 || !present(i)) continue;
                const std::string& v = f[i];
                if (!stringToTable(ctx, v, D + 1, db, is_new, item_o4, new_name, skip_keyword_update, false))
                    result = false;
                const std::size_t p = v.find('\\');
                if (p != std::string::npos) subTable[i] = v.substr(0, p);
            }

            if (add) {
                rs->addNew();
            } else {
                rs->setIndex("NameIndex");
                rs->setBookmark(bookmark);
                rs->edit();
            }
            dao::Value second = add ? dao::Value() : before.size() > 1 ? before[1] : dao::Value();
            for (int i = 0; i < ncols; ++i) {
                const dao::FieldDef& col = def.fields[i];
                dao::Value value;
                bool write = false;
                if (i == o4col && o4Write) {
                    value = dao::Value(static_cast<long long>(*o4Write));
                    write = true;
                } else if (col.name.compare(0, kScreenName.size(), kScreenName) == 0) {
                    if (subTable[i]) {
                        value = dao::Value(*subTable[i]);
                        write = true;
                    }
                } else if (likeMatch(vb::UCase(col.name), "KEY WOR*")) {
                    if (!present(i)) continue;
                    if (!skip_keyword_update) {
                        std::int32_t o4 = 0;
                        try {
                            o4 = NullToLong(second);
                        } catch (...) {
                        }
                        ctx.keywords.push_back({T, o4, add ? std::string() : NullToString(before[i]), f[i]});
                    }
                    value = dao::Value(f[i]);
                    write = true;
                } else if (col.type == dao::FieldType::Text) {
                    if (i == 0 && !new_name.empty()) {
                        const std::string v = present(i) ? f[i] : std::string();
                        const std::size_t p = v.find('\\');
                        value = dao::Value(new_name + (p == std::string::npos ? std::string() : v.substr(p)));
                        write = true;
                    } else if (present(i)) {
                        value = dao::Value(f[i]);
                        write = true;
                    }
                } else if (col.type == dao::FieldType::Boolean) {
                    if (vb::UCase(col.name) == "MASTER" && clear_master) {
                        value = dao::Value(false);
                        write = true;
                    } else if (present(i)) {
                        write = convertForColumn(f[i], col.type, value);
                    }
                } else if (col.type == dao::FieldType::Memo || col.type == dao::FieldType::Date) {
                    if (present(i) && !f[i].empty()) write = convertForColumn(f[i], col.type, value);
                } else if (present(i)) {
                    write = convertForColumn(f[i], col.type, value);
                }
                if (!write) continue;
                try {
                    rs->setField(i, value);
                    if (i == 1) second = value;
                } catch (const dao::Error& ex) {
                    if (ex.number() != dao::ErrTypeConversion) throw;
                }
            }
            rs->update();
        } catch (const std::exception& ex) {
            ctx.fail(ex);
            result = false;
            try {
                if (rs && rs->editMode() != dao::EditMode::None) rs->cancelUpdate();
            } catch (...) {
            }
        }
    }
    return result;
}

// One item under its own savepoint: all of its rows, nested ones included,
// and its keyword upkeep, or none of them -- also when the caller holds a
// transaction, so that a failing item never leaves part of itself behind.
bool writeItem(const std::string& record, int D, const DatabasePtr& db, bool is_new, std::int32_t& item_o4,
               const std::string& new_name, bool skip_keyword_update, bool clear_master)
{
    WriteContext ctx;
    const std::int32_t o4Before = item_o4;
    bool ok = false;
    bool open = false;
    try {
        db->beginTrans();
        open = true;
        ok = stringToTable(ctx, record, D, db, is_new, item_o4, new_name, skip_keyword_update, clear_master);
        if (ok) {
            for (auto& k : ctx.keywords) ReconcileKeywordChange(k.table, k.o4, k.previous, k.next);
            open = false;
            db->commitTrans();
        }
    } catch (const std::exception& ex) {
        ctx.fail(ex);
        ok = false;
    }
    if (!ok) {
        if (open) {
            try {
                db->rollback();
            } catch (...) {
            }
        }
        // Handles may point at rows or tables the rollback took away.
        resetCounters();
        item_o4 = o4Before;
        const std::size_t bs = record.find('\\');
        ReportError(ctx.failure.empty() ? std::string("The record was not written") : ctx.failure,
                    ctx.failureNumber.empty() ? std::string("0") : ctx.failureNumber,
                    "StoreRecordString: " + (bs == std::string::npos ? record.substr(0, 40) : record.substr(0, bs)));
        return false;
    }
    return true;
}

// One transaction for a whole call (one sync to disk instead of one per
// item) on the item's database and, for keyword upkeep, on the master.
class CallTransaction {
public:
    CallTransaction(const DatabasePtr& db, bool keywords)
    {
        begin(db);
        DatabasePtr master = keywords ? masterDbOrNull() : nullptr;
        if (master && master != db) begin(master);
        beginKeywordBatch();
    }
    ~CallTransaction()
    {
        endKeywordBatch();   // the changed keyword pieces, inside the call's transaction
        for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
            try {
                (*it)->commitTrans();
            } catch (const std::exception& e) {
                ReportError(e, "StoreRecordString");
                try {
                    (*it)->rollback();
                } catch (...) {
                }
            }
        }
    }
    CallTransaction(const CallTransaction&) = delete;
    CallTransaction& operator=(const CallTransaction&) = delete;

private:
    void begin(const DatabasePtr& db)
    {
        if (db->inTransaction()) return;   // the caller's transaction holds the call
        db->beginTrans();
        m_open.push_back(db);
    }
    std::vector<DatabasePtr> m_open;
};

}   // namespace

bool StringToTable(const std::string& record, int delimiter, const DatabasePtr& database, bool is_new,
                   std::int32_t& item_o4, const std::string& new_name, bool skip_keyword_update, bool clear_master)
{
    if (!database) return false;
    CallTransaction call(database, !skip_keyword_update);
    return writeItem(record, delimiter, database, is_new, item_o4, new_name, skip_keyword_update, clear_master);
}

bool StoreRecordString(std::string& record, bool is_new, const std::string& new_name, bool as_one_item,
                       std::string& catalog, bool skip_keyword_update, bool clear_master, std::int32_t& item_o4)
{
    const std::string original = record;
    bool shifted = false;
    bool result = false;
    try {
        try {
            TraceLog(record);
        } catch (...) {
        }
        const std::size_t bs = record.find('\\');
        if (bs == std::string::npos) throw vb::Error(vb::ErrInvalidCall, "The record names no table");
        const std::string T = vb::UCase(record.substr(0, bs));

        DatabasePtr db;
        if (!catalog.empty()) {
            const std::size_t sep = catalog.find_last_of("\\/");
            if (sep != std::string::npos) catalog = catalog.substr(sep + 1);
            // Cut at the last "." as the cache does, so that a file name with
            // several dots names the same catalog everywhere.
            const std::size_t dot = catalog.rfind('.');
            if (dot != std::string::npos) catalog = catalog.substr(0, dot);
            const std::string up = vb::UCase(catalog);
            if (isMasterName(up))
                db = masterDb();
            else if (isCatalogName(up))
                db = catalogDb();
            else
                db = GetDBase(catalog, "");
        } else {
            DatabasePtr data = catalogDb();
            db = data->hasTable(T) ? data : masterDb();
        }
        if (!db) throw vb::Error(91, "No database for the catalog " + catalog);

        const bool refused = catalogstore::services().checkForNetUpdate
                                 ? catalogstore::services().checkForNetUpdate(T, record, db->name())
                                 : false;
        if (!refused) {
            CallTransaction call(db, !skip_keyword_update);
            if (record.find('\xFA') == std::string::npos) {
                int c = 0;
                for (int k = 251; k <= 254 && !c; ++k)
                    if (record.find(static_cast<char>(k)) != std::string::npos) c = k;
                if (c) {
                    shifted = true;
                    for (char& ch : record) {
                        const int k = static_cast<unsigned char>(ch);
                        if (k >= c && k <= 254) ch = static_cast<char>(k - c + 250);
                    }
                }
            }
            if (as_one_item) {
                result = writeItem(record, 250, db, is_new, item_o4, new_name, skip_keyword_update, clear_master);
            } else if (record.find('\xFF') != std::string::npos) {
                result = true;
                if (record.back() != '\xFF') record += kRowEnd;
                for (const std::string& piece : allPieces(record, kFieldEnd + kRowEnd))
                    if (!writeItem(piece, 250, db, is_new, item_o4, new_name, skip_keyword_update, clear_master))
                        result = false;
            } else {
                result = writeItem(record, 250, db, is_new, item_o4, new_name, skip_keyword_update, clear_master);
            }
        }
    } catch (const std::exception& e) {
        ReportError(e, "StoreRecordString");
        result = false;
    }
    if (shifted) record = original;
    return result;
}

}   // namespace modGblProcs
