#include "catalog/fldatutils_support.h"

#include "platform/vb/vb.h"

namespace FLDATUTILS::support {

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

std::int32_t whole(double v) { return vb::CLng(v); }
std::int16_t whole16(double v) { return vb::CInt(v); }

}  // namespace FLDATUTILS::support
