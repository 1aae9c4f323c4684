// Column lists of master-database tables (colour lists and drop-downs).
#include "catalog/FLDATUTILS.h"
#include "catalog/catalog_hooks.h"

#include "app/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

namespace {

// Every value of one column of a master-database query, each followed by "\".
// Table and column names come from callers: they are checked against the
// master database's definitions and quoted.
std::string columnList(const std::string& table, const std::string& column, const std::string& orderBy)
{
    auto db = catalogstore::hooks().masterDatabase ? catalogstore::hooks().masterDatabase() : nullptr;
    if (!db) vb::raise(vb::ErrInvalidCall, "No master database");
    std::string t = db->checkedTableName(table);
    std::string c = db->checkedFieldName(t, column);
    std::string sql = "SELECT " + dao::quoteIdentifier(c) + " FROM " + dao::quoteIdentifier(t);
    if (!orderBy.empty()) sql += " ORDER BY " + dao::quoteIdentifier(db->checkedFieldName(t, orderBy));
    auto rs = db->openRecordset(sql, dao::RecordsetType::Snapshot);
    std::string out;
    while (!rs->eof()) {
        out += modGblProcs::NullToString(rs->field(0)) + "\\";
        rs->moveNext();
    }
    rs->close();
    return out;
}

}  // namespace

std::string GETCOLORDESCRIPTION(std::string ListName) { return columnList(ListName, "DESCRIPTION", {}); }

std::string GetListBYREF(std::string ListName, std::string REFERENCE_TYPE)
{
    return columnList(ListName, REFERENCE_TYPE, {});
}

std::string GetColorPriceList(std::string OrderByField) { return columnList("FL_COLORS", "FL_COLORS", OrderByField); }

}  // namespace FLDATUTILS
