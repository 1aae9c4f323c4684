// Glazing, sealant, rack, box-quantity and labour parameters.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_support.h"

#include "common/gbl.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

using namespace support;

namespace {

// Resolves the part as the design-parameter recalls do and returns its kind.
std::string resolvePart(std::int32_t& O4, std::string& PRODUCT_CODE)
{
    open(CatalogParts);
    if (PRODUCT_CODE.empty() || O4 != 0) PRODUCT_CODE = fieldByO4(O4, CatalogParts, "NAME");
    O4 = whole(text::value(text::cleanItemName(field(PRODUCT_CODE, CatalogParts, "O4"))));
    return field(PRODUCT_CODE, CatalogParts, "FUNCTION");
}

std::string designRecord(const char* table, const std::string& name)
{
    open(table);
    return recordByName(name, table);
}

}   // namespace

void RECALL_GLAZING_PARAMS(std::int32_t& O4, std::string& PRODUCT_CODE, std::string& THICKNESS, double& RACK_SCHEDULE,
                           std::string& UNIT_WEIGHT, std::string& UVALUE, std::string& MINSQFT, std::string& GLASS_TYPE,
                           std::string& SINGLE_OR_INSULATED)
{
    if (resolvePart(O4, PRODUCT_CODE) != "GLAZING") return;
    std::string r = designRecord("FL_GLAZING DESIGN PARAM", PRODUCT_CODE);
    if (r.empty()) return;
    O4 = whole(text::value(recField(r, 2)));
    THICKNESS = recField(r, 4);
    RACK_SCHEDULE = text::strictValue(recField(r, 5));
    UNIT_WEIGHT = recField(r, 6);
    UVALUE = recField(r, 7);
    MINSQFT = recField(r, 8);
    GLASS_TYPE = recField(r, 9);
    SINGLE_OR_INSULATED = recField(r, 10);
    UNIT_WEIGHT = text::numberText(text::value(UNIT_WEIGHT) * gbl::ModelUnitsPerInch);
    if (SINGLE_OR_INSULATED.empty()) SINGLE_OR_INSULATED = text::value(THICKNESS) >= 1 ? 'I' : 'S';
}

void RECALL_GLAZING_THICKNESS(std::int32_t& O4, std::string& PRODUCT_CODE, std::string& THICKNESS)
{
    if (resolvePart(O4, PRODUCT_CODE) != "GLAZING") return;
    std::string r = designRecord("FL_GLAZING DESIGN PARAM", PRODUCT_CODE);
    if (r.empty()) return;
    O4 = whole(text::value(recField(r, 2)));
    THICKNESS = recField(r, 4);
}

void RECALL_SEALANT_PARAMS(std::int32_t& O4, std::string& PRODUCT_CODE, double& COVERAGE, double& LABOR)
{
    if (resolvePart(O4, PRODUCT_CODE) != "SEALANT") return;
    std::string r = designRecord("FL_SEALANT PARAM", PRODUCT_CODE);
    if (r.empty()) return;
    COVERAGE = text::value(recField(r, 4)) / 12;
    LABOR = text::value(recField(r, 5)) / 100;
    if (COVERAGE == 0) COVERAGE = 1;
}

void RECALL_BOX_QTY(std::int32_t& O4, std::string& PRODUCT_CODE, std::int16_t& BOX_QTY)
{
    std::string function = resolvePart(O4, PRODUCT_CODE);
    if (isExtrusionKind(function) || function == "IG SPACER") {
        BOX_QTY = 1;
        return;
    }
    if (!isHardwareKind(function) && function != "WEATHERING") return;
    std::string r = designRecord("FL_PART DESIGN PARAM", PRODUCT_CODE);
    BOX_QTY = r.empty() ? 1 : whole16(text::value(recField(r, 4)));
}

void RECALL_POCKETS(std::int32_t O4, double& POCKET1, double& POCKET2)
{
    std::string name, uom, function, desc;
    RECALL_PART_NAME(O4, name, uom, function, desc);
    name = text::cleanItemName(name);
    open(CatalogParts);
    function = field(name, CatalogParts, "FUNCTION");
    if (!isExtrusionKind(function) && function != "FT-CHARGE" && function != "IG SPACER") return;
    std::string r = designRecord("FL_EXTRU DESIGN PARAM", name);
    if (r.empty()) return;
    POCKET1 = length(recField(r, 6));
    POCKET2 = length(recField(r, 7));
}

void FIND_NUMBER_OF_MEN(double UNIT_INCH, double RACK, double& NUMBER_OF_MEN, double dWeight)
{
    if (RACK != 1 && RACK != 2 && RACK != 3 && RACK != 4) return;
    std::string table = "FL_RACK SCHEDULE " + vb::CStr(RACK);
    std::string r = designRecord(table.c_str(), "DEFAULT");
    std::string rows = r.size() > 19 ? r.substr(19) : std::string();
    const std::string end = text::chr(255);
    std::size_t start = 0;
    while (start < rows.size()) {
        std::size_t stop = rows.find(end, start);
        if (stop == std::string::npos) break;
        std::string row = rows.substr(start, stop - start);
        start = stop + 1;
        std::string size = recField(row, 4);
        bool applies = (size != "0" && !size.empty()) ? !(UNIT_INCH > text::value(size))
                                                      : !(dWeight > text::value(recField(row, 6)));
        if (applies) {
            NUMBER_OF_MEN = text::value(recField(row, 5));
            return;
        }
    }
}

void RECALL_LABOR_BASED_ON_ZONE(std::string ZONE, std::string LABOR_TYPE, const std::string& LABOR, double& SHOP_RATE,
                                double& FIELD_RATE)
{
    SHOP_RATE = 0;
    FIELD_RATE = 0;
    std::size_t at = LABOR_TYPE.empty() ? 0 : LABOR.find(LABOR_TYPE);
    if (at == std::string::npos) return;
    std::size_t end = LABOR.find(static_cast<char>(255), at);
    std::string row = end == std::string::npos ? std::string() : LABOR.substr(at, end + 1 - at);
    long first = 0;
    if (ZONE == "ZONE 1")
        first = 4;
    else if (ZONE == "ZONE 2")
        first = 6;
    else if (ZONE == "ZONE 3")
        first = 8;
    else if (ZONE == "ZONE 4")
        first = 10;
    else
        return;
    SHOP_RATE = text::value(recField(row, first));
    FIELD_RATE = text::value(recField(row, first + 1));
}

void GET_FRAME_DEFAULTS(std::int32_t FRAME_SET_ID, std::int32_t FRAME_ID, std::string& DEFAULT_GLASS,
                        std::int32_t /*DEFAULT_SEAL*/)
{
    DEFAULT_GLASS.clear();
    std::string infill;
    if (services().GetInfillDefaults) infill = services().GetInfillDefaults(vb::CInt(FRAME_SET_ID), vb::CInt(FRAME_ID));
    const std::string sep = text::chr(250);
    for (long k = 1; k <= 2; ++k) {
        std::string glass = text::fieldOf(infill, k, sep);
        std::int32_t o4 = 0;
        FIND_O4_ADDRESS(glass, o4);
        std::string thickness, weight, uvalue, minsqft, type, single;
        double rack = 0;
        RECALL_GLAZING_PARAMS(o4, glass, thickness, rack, weight, uvalue, minsqft, type, single);
        DEFAULT_GLASS += vb::CStr(o4) + "\\" + thickness + "\\" + type + "\\" + sep;
    }
}

}   // namespace FLDATUTILS
