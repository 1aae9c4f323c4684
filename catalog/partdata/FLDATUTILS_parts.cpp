// Part parameters, names and descriptions: what the rest of the system asks
// about a catalog part known by name or by item address.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_support.h"
#include "catalog/store/catalogstore_services.h"
#include "common/gbl.h"

#include "platform/vb/vb.h"

namespace FLDATUTILS {

using namespace support;

namespace {

const char* ExtruDesign = "FL_EXTRU DESIGN PARAM";
const char* GlazingDesign = "FL_GLAZING DESIGN PARAM";
const char* PartDesign = "FL_PART DESIGN PARAM";

bool directExportCheckOn()
{
    return gbl::DirectExportPartsValid;
}

// The three extrusion columns share one procedure.
double extrusionColumn(std::int32_t O4, std::string& PRODUCT_CODE, const char* column, bool igSpacer)
{
    open(CatalogParts);
    if (PRODUCT_CODE.empty() || O4 != 0) {
        std::string uom, function, desc;
        RECALL_PART_NAME(O4, PRODUCT_CODE, uom, function, desc);
    } else {
        PRODUCT_CODE = field(PRODUCT_CODE, CatalogParts, "NAME");
    }
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    std::string function = field(PRODUCT_CODE, CatalogParts, "FUNCTION");
    bool kind = isExtrusionKind(function) || function == "FT-CHARGE" || (igSpacer && function == "IG SPACER");
    if (!kind) return 0;
    open(ExtruDesign);
    return length(field(PRODUCT_CODE, ExtruDesign, column));
}

}   // namespace

void RECALL_PART_NAME(std::int32_t O4, std::string& PRODUCT_CODE, std::string& UNIT_OF_MEASURE,
                      std::string& PART_FUNCTION, std::string& PART_DESC)
{
    open(CatalogParts);
    std::string name;
    if (O4 > 0) {
        PRODUCT_CODE.clear();
        // Addresses above 9,900 name no catalog part.
        if (O4 > 9900) {
            PRODUCT_CODE = "NULL";
            return;
        }
        name = vb::UCase(fieldByO4(O4, CatalogParts, "NAME"));
    } else if (!PRODUCT_CODE.empty()) {
        name = field(PRODUCT_CODE, CatalogParts, "NAME");
    } else {
        PRODUCT_CODE = NotFound;
        return;
    }
    PRODUCT_CODE = text::upperKeepMarks(text::cleanItemName(name));
    if (directExportCheckOn()) {
        // The check normalises its own copy: the caller keeps the catalog's name.
        std::string checked = PRODUCT_CODE;
        modGblProcs::CheckValidXMLCatPart(checked);
    }
    PART_DESC = field(PRODUCT_CODE, CatalogParts, "DESCRIPTION");
    PART_FUNCTION = field(PRODUCT_CODE, CatalogParts, "FUNCTION");
    UNIT_OF_MEASURE = field(PRODUCT_CODE, CatalogParts, "UOM");
    if (UNIT_OF_MEASURE == NotFound) UNIT_OF_MEASURE = "EACH";
    if (PART_FUNCTION == NotFound) PART_FUNCTION = "OTHER";
}

void RECALL_PART_DESCRIPTION(std::string PRODUCT_CODE, std::string& PART_DESC)
{
    open(CatalogParts);
    PART_DESC = field(PRODUCT_CODE, CatalogParts, "DESCRIPTION");
    if (PART_DESC == NotFound) PART_DESC = "UNKNOWN";
}

std::string RECALL_UNIT_OF_MEASURE(std::string& PRODUCT_CODE)
{
    open(CatalogParts);
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    return field(PRODUCT_CODE, CatalogParts, "UOM");
}

std::string RECALL_FUNCTION(std::int32_t O4, std::string& PROD_CODE)
{
    open(CatalogParts);
    if (PROD_CODE.empty() || O4 != 0) {
        PROD_CODE = text::cleanItemName(fieldByO4(O4, CatalogParts, "NAME"));
    } else {
        PROD_CODE = text::cleanItemName(PROD_CODE);
        if (!(text::value(field(PROD_CODE, CatalogParts, "O4")) >= 1)) return {};
    }
    return field(PROD_CODE, CatalogParts, "FUNCTION");
}

std::string RECALL_PART_VENDOR(std::int32_t O4, std::string& PRODUCT_CODE)
{
    if (PRODUCT_CODE.empty() && O4 > 0) {
        std::string uom, function, desc;
        RECALL_PART_NAME(O4, PRODUCT_CODE, uom, function, desc);
    }
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    open(CatalogParts);
    std::string vendor = field(PRODUCT_CODE, CatalogParts, "VENDOR");
    std::size_t slash = vendor.find('\\');
    if (slash != std::string::npos) vendor.resize(slash);
    if (vendor.empty()) vendor = "NULL";
    return text::cleanItemName(vendor);
}

std::string RECALL_PART_SECTION(std::string& PRODUCT_CODE)
{
    open(CatalogParts);
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    std::string section = field(PRODUCT_CODE, CatalogParts, "SECTION");
    return section.size() > 8 ? section.substr(8) : std::string();
}

void FIND_O4_ADDRESS(std::string C8, std::int32_t& O4)
{
    C8 = vb::Trim(C8);
    if (C8.empty() || C8 == "DEFAULT") {
        O4 = 0;
        return;
    }
    open(CatalogParts);
    std::size_t slash = C8.find('\\');
    if (slash != std::string::npos) C8.resize(slash);
    O4 = whole(text::value(field(C8, CatalogParts, "O4")));
}

double RECALL_UNIT_WEIGHT(std::int32_t /*O4*/, std::string& PRODUCT_CODE)
{
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    open(CatalogParts);
    std::string function = field(PRODUCT_CODE, CatalogParts, "FUNCTION");
    const char* table = nullptr;
    long n = 0;
    if (isExtrusionKind(function) || function == "IG SPACER") {
        table = ExtruDesign;
        n = 16;
    } else if (function == "GLAZING") {
        table = GlazingDesign;
        n = 6;
    } else if (isHardwareKind(function)) {
        table = PartDesign;
        n = 5;
    } else {
        return 0;
    }
    open(table);
    std::string record = recordByName(PRODUCT_CODE, table);
    if (record.empty()) return 0;
    return text::value(recField(record, n));
}

double RECALL_FRAMING_WIDTH(std::int32_t O4, std::string& PRODUCT_CODE)
{
    return extrusionColumn(O4, PRODUCT_CODE, "FRAMING WIDTH", true);
}

double RECALL_FIN_HEIGHT(std::int32_t O4, std::string& PRODUCT_CODE)
{
    return extrusionColumn(O4, PRODUCT_CODE, "FIN HEIGHT", false);
}

double RECALL_FRAMING_DEPTH(std::int32_t O4, std::string& PRODUCT_CODE)
{
    return extrusionColumn(O4, PRODUCT_CODE, "FRAMING DEPTH", true);
}

void RECALL_PART_FWID(std::string PRODUCT_CODE, double& FRAMING_WIDTH)
{
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    if (PRODUCT_CODE == NotFound || PRODUCT_CODE.empty()) return;
    open(CatalogParts);
    std::string function = field(PRODUCT_CODE, CatalogParts, "FUNCTION");
    if (function != "EXTRUSION" && function != "IG SPACER") return;
    open(ExtruDesign);
    FRAMING_WIDTH = text::strictValue(field(PRODUCT_CODE, ExtruDesign, "FRAMING WIDTH"));
}

void RECALL_ALL_PART_PARAMS(std::int32_t& O4, std::string& PRODUCT_CODE, std::string& PFUNCTION,
                            std::string& UNIT_OF_MEASURE, double& FRAMING_WIDTH, double& FRAMING_DEPTH,
                            double& /*SAW_CUT*/, std::int16_t& no_of_pockets, double& GLASS_BITE_ONE,
                            double& GLASS_BITE_TWO, double& IXX, double& IYY, double& SXX, double& /*UNIT_WEIGHT*/,
                            std::string& ASSEMBLY_DATA)
{
    open(CatalogParts);
    if (PRODUCT_CODE.empty() || O4 != 0) PRODUCT_CODE = fieldByO4(O4, CatalogParts, "NAME");
    O4 = whole(text::value(field(PRODUCT_CODE, CatalogParts, "O4")));
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    PFUNCTION = field(PRODUCT_CODE, CatalogParts, "FUNCTION");
    UNIT_OF_MEASURE = field(PRODUCT_CODE, CatalogParts, "UOM");

    // The assembly table is read only when a caller has opened it.
    recordByNameInto(PRODUCT_CODE, "ASSEMBLY DATA", 251, ASSEMBLY_DATA);
    if (PRODUCT_CODE == "NULL") ASSEMBLY_DATA.clear();
    if (ASSEMBLY_DATA.size() > 1) ASSEMBLY_DATA = ASSEMBLY_DATA.size() > 14 ? ASSEMBLY_DATA.substr(14) : std::string();

    if (isExtrusionKind(PFUNCTION) || PFUNCTION == "FT-CHARGE") {
        open(ExtruDesign);
        std::string r = recordByName(PRODUCT_CODE, ExtruDesign);
        if (r.empty()) return;
        O4 = whole(text::value(recField(r, 2)));
        FRAMING_WIDTH = length(recField(r, 4));
        FRAMING_DEPTH = length(recField(r, 8));
        GLASS_BITE_ONE = length(recField(r, 6));
        GLASS_BITE_TWO = length(recField(r, 7));
        IXX = length(recField(r, 9));
        IYY = length(recField(r, 10));
        SXX = length(recField(r, 11));
        no_of_pockets = whole16(length(recField(r, 5)));
        return;
    }
    const char* table = PFUNCTION == "GLAZING" ? GlazingDesign : (isHardwareKind(PFUNCTION) ? PartDesign : nullptr);
    if (!table) return;
    open(table);
    std::string r = recordByName(PRODUCT_CODE, table);
    if (r.empty()) return;
    O4 = whole(text::value(recField(r, 2)));
    FRAMING_WIDTH = FRAMING_DEPTH = GLASS_BITE_ONE = GLASS_BITE_TWO = IXX = IYY = SXX = 0;
    no_of_pockets = 0;
}

void RECALL_AND_DECODE_CATALOG_DATA(std::int32_t O4, std::string& SCREEN_NAME, std::string& CAT_DATA)
{
    if (SCREEN_NAME.empty()) SCREEN_NAME = CatalogParts;
    open(SCREEN_NAME);
    std::string name = fieldByO4(O4, SCREEN_NAME, "NAME");
    int delimiter = 250;
    std::int32_t counter = 0;
    modGblProcs::RecallRecordString(name, SCREEN_NAME, CAT_DATA, true, false, delimiter, counter);
    std::size_t slash = CAT_DATA.find('\\');
    if (slash != std::string::npos) CAT_DATA = CAT_DATA.substr(slash + 1);
}

void RECALL_SCREEN_DATA(std::string& SCREEN_NAME, std::string& FData)
{
    open(SCREEN_NAME);
    std::string key = "1";
    int delimiter = 250;
    std::int32_t counter = 0;
    modGblProcs::RecallRecordString(key, SCREEN_NAME, FData, true, true, delimiter, counter);
}

}   // namespace FLDATUTILS
