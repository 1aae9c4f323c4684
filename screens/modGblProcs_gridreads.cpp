#include "screens/modGblProcs_gridreads.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

#include <vector>

namespace modGblProcs {

namespace {

const char RowEnd = static_cast<char>(255);

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The ORDER BY clause for the listed columns, each checked against the
// table's definition and quoted; an unknown column is an error.
std::string orderClause(const std::string& list, const dao::TableDef& def)
{
    std::string clause;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string col = trimmed(list.substr(start, comma - start));
        if (col.size() >= 2 && col.front() == '[' && col.back() == ']') col = trimmed(col.substr(1, col.size() - 2));
        if (!col.empty()) {
            const dao::FieldDef* found = nullptr;
            for (const auto& f : def.fields)
                if (vb::equalsNoCase(f.name, col)) found = &f;
            if (!found) throw vb::Error(3061, "Unknown column " + col + " in the sort order of " + def.name);
            clause.append(clause.empty() ? " ORDER BY " : ", ");
            clause.append(dao::quoteIdentifier(found->name));
        }
        start = comma + 1;
    }
    return clause;
}

}   // namespace

std::string SortedTableToString(const std::string& key, int D, const std::string& table,
                                const std::shared_ptr<dao::Database>& database)
{
    std::string out = table;
    out.append("\\");
    try {
        if (!database) throw vb::Error(91, "Object variable or With block variable not set");
        const dao::TableDef def = database->tableDef(table);
        std::string order;
        if (gbl::FnlxDB && gbl::FnlxDB->hasTable("GridOrderColumns")) {
            auto rs = gbl::FnlxDB->openRecordset("SELECT * FROM GridOrderColumns WHERE ScreenName = ?",
                                                 dao::RecordsetType::Snapshot, {dao::Value(table)});
            if (!rs->eof() && rs->fieldCount() >= 2) order = orderClause(NullToString(rs->field(1)), def);
        }
        std::string sql = "SELECT * FROM ";
        sql.append(dao::quoteIdentifier(def.name)).append(" WHERE O4 = ?").append(order);
        auto rows = database->openRecordset(sql, dao::RecordsetType::Snapshot, {dao::Value(vb::Val(key))});
        const std::string fe(1, static_cast<char>(D));
        for (; !rows->eof(); rows->moveNext()) {
            for (int j = 0; j < rows->fieldCount(); ++j) out.append(NullToString(rows->field(j))).append(fe);
            out.push_back(RowEnd);
        }
    } catch (const vb::Error& e) {
        ReportError(e, "SortedTableToString");
    } catch (const std::exception& e) {
        ReportError(e, "SortedTableToString");
    }
    return out;
}

std::string GetGrdScrnsWithSubScreens()
{
    std::string list(1, RowEnd);
    try {
        if (!gbl::FnlxDB) throw vb::Error(91, "Object variable or With block variable not set");
        auto rs = gbl::FnlxDB->openRecordset(
            "SELECT DISTINCT ScreenName FROM SCREENS WHERE ScreenType = 'G' AND FieldType = 'ANOTHER SCREEN' "
            "ORDER BY ScreenName",
            dao::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) list.append(NullToString(rs->field(0))).push_back(RowEnd);
    } catch (const vb::Error& e) {
        ReportError(e, "GetGrdScrnsWithSubScreens");
    } catch (const std::exception& e) {
        ReportError(e, "GetGrdScrnsWithSubScreens");
    }
    return list;
}

}   // namespace modGblProcs
