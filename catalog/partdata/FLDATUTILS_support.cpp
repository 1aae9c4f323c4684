#include "catalog/partdata/FLDATUTILS_support.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/store/catalogstore_services.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS::support {

std::shared_ptr<dao::Database> masterDatabase()
{
    return gbl::FnlxDB;
}

void open(const std::string& table)
{
    std::string catalog;
    modGblProcs::OpenCatalog(table, catalog);
}

std::string field(const std::string& name, const std::string& table, const std::string& column)
{
    return modGblProcs::GetItemField(name, table, column);
}

std::string fieldByO4(std::int32_t o4, const std::string& table, const std::string& column)
{
    return modGblProcs::GetItemField(vb::CStr(o4), table, column, {}, true);
}

std::string fieldForFinish(const std::string& name, const std::string& table, const std::string& column,
                           const std::string& finish)
{
    return modGblProcs::GetItemField(name, table, column, finish);
}

std::string recordByName(const std::string& name, const std::string& table, int delimiter)
{
    std::string record;
    recordByNameInto(name, table, delimiter, record);
    return record;
}

void recordByNameInto(const std::string& name, const std::string& table, int delimiter, std::string& record)
{
    std::string key = name;
    std::string t = table;
    int d = delimiter;
    std::int32_t counter = 0;
    modGblProcs::RecallRecordString(key, t, record, true, false, d, counter);
}

std::string recField(const std::string& record, long n, int delimiter)
{
    return text::delimitedField(record, n, text::chr(delimiter));
}

bool isExtrusionKind(const std::string& f)
{
    return f == "EXTRUSION" || f == "STOP" || f == "ADAPTER" || f == "FLASHING";
}

bool isHardwareKind(const std::string& f)
{
    return f == "HARDWARE" || f == "DOOR" || f == "FRAME" || f == "ENTRANCE" || f == "SEALANT" || f == "MISC.";
}

double length(const std::string& t)
{
    if (t == NotFound) return 0;
    return text::dimensionValue(t);
}

std::int32_t whole(double v)
{
    return vb::CLng(v);
}
std::int16_t whole16(double v)
{
    return vb::CInt(v);
}

// The editor's finish code of a colour id.
std::string colorForPricing(std::int16_t colorId)
{
    if (services().GET_COLOR_FOR_PRICING) return services().GET_COLOR_FOR_PRICING(colorId);
    auto db = masterDatabase();
    if (!db) return "#00 UNDEFINED";
    auto rs = db->openRecordset("SELECT FNLXFINISH FROM FL_COLORS WHERE FinishID = ?", dao::RecordsetType::Snapshot,
                                {dao::Value(static_cast<int>(colorId))});
    if (rs->eof()) return "#00 UNDEFINED";
    return modGblProcs::NullToString(rs->field(0));
}

std::string columnList(const std::string& table, const std::string& column, const std::string& orderBy)
{
    auto db = masterDatabase();
    if (!db) vb::raise(vb::ErrInvalidCall, "No master database");
    // Table and column names come from callers: checked against the master
    // database's definitions and quoted, never spliced as given.
    std::string t = db->checkedTableName(table);
    std::string c = db->checkedFieldName(t, column.empty() ? t : column);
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

}   // namespace FLDATUTILS::support
