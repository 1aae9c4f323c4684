// Column lists of master-database tables (colour lists and drop-downs).
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_support.h"

#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

using support::columnList;

std::string GETCOLORDESCRIPTION(std::string ListName)
{
    return columnList(ListName, "DESCRIPTION", {});
}

std::string GetListBYREF(std::string ListName, std::string REFERENCE_TYPE)
{
    return columnList(ListName, REFERENCE_TYPE, {});
}

std::string GetColorPriceList(std::string OrderByField)
{
    return columnList("FL_COLORS", "FL_COLORS", OrderByField);
}

}   // namespace FLDATUTILS
