// Stock lengths, part prices by finish and pricing type, price multipliers,
// glass prices, catalog finish codes and the part data of a frame's stick.
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/partdata/FLDATUTILS_support.h"
#include "catalog/store/catalogstore_services.h"
#include "common/modDbsUtils_prompt.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/vb/vb.h"

namespace FLDATUTILS {

using namespace support;

namespace {

const char* Undefined = "#00 UNDEFINED";
const double DefaultKerf = 0.125;

bool editionHas(std::string_view code)
{
    return gbl::EditionCode.find(code) != std::string::npos;
}

std::string sectionCode(const std::string& section)
{
    return section.size() > 8 ? section.substr(8) : std::string();
}

double cmpCell(const std::string& row, const std::string& column)
{
    open("CMP_MATRIX");
    return text::value(field(row, "CMP_MATRIX", column));
}

}   // namespace

void RECALL_STOCK_SIZE(std::string PC, std::string& STOCK_SIZE_LIST, double& SAW_KERF)
{
    STOCK_SIZE_LIST.clear();
    if (PC == NotFound || PC.empty()) return;
    try {
        open("FL_STICK LENGTH");
        open("FL_EXTRU DESIGN PARAM");
        STOCK_SIZE_LIST = field(PC, "FL_STICK LENGTH", "LENGTH");
        if (STOCK_SIZE_LIST == NotFound || STOCK_SIZE_LIST.empty()) {
            SAW_KERF = DefaultKerf;
            STOCK_SIZE_LIST = "288";
            return;
        }
        SAW_KERF = text::value(field(PC, "FL_EXTRU DESIGN PARAM", "KERF"));
        if (SAW_KERF <= 0) SAW_KERF = DefaultKerf;
    } catch (const std::exception&) {
        // Stock lengths never fail their caller: the kerf stays usable.
        if (SAW_KERF <= 0) SAW_KERF = DefaultKerf;
    }
}

double RECALL_PART_PRICING(std::int32_t O4, double /*Length*/, std::string COLOR, std::string& PRODUCT_CODE,
                           std::string& PRICING_TYPE, double MULTIPLIER, bool CMP_PRICING, std::int32_t COLOR_ID)
{
    const bool pelimare = editionHas("PELIMARE");
    std::string pelimareFinish = PRICING_TYPE == "DEALER COST" ? COLOR : std::string("#3K BRONZE");
    if (PRICING_TYPE.empty()) PRICING_TYPE = "PACKAGE";
    COLOR = GET_CATALOG_COLOR_DESCRIPTION(COLOR);

    open(CatalogParts);
    if (PRODUCT_CODE.empty() || O4 != 0) PRODUCT_CODE = fieldByO4(O4, CatalogParts, "NAME");
    PRODUCT_CODE = text::upperKeepMarks(text::cleanItemName(PRODUCT_CODE));
    std::string section = sectionCode(field(PRODUCT_CODE, CatalogParts, "SECTION"));
    std::string function = field(PRODUCT_CODE, CatalogParts, "FUNCTION");

    const bool dealer = PRICING_TYPE == "DEALER COST";
    auto priceFor = [&](const char* table, const std::string& finish) {
        std::string t = fieldForFinish(PRODUCT_CODE, table, PRICING_TYPE, finish);
        if (dealer && text::value(t) == 0) t = fieldForFinish(PRODUCT_CODE, table, "PACKAGE", finish);
        return t;
    };

    double price = 0;
    double multiplier = 0;
    if (isExtrusionKind(function) || function == "FT-CHARGE" || function == "IG SPACER") {
        open("FL_EXTRU PRICING");
        std::string t = priceFor("FL_EXTRU PRICING", pelimare ? pelimareFinish : COLOR);
        if (pelimare && !dealer) APPLY_PRICING_PROCEDURE_FACTOR(t, COLOR_ID);
        price = text::value(t);
        multiplier = CMP_PRICING ? cmpCell("DEFAULT\\" + COLOR, section) : MULTIPLIER;
    } else if (function == "GLAZING") {
        open("FL_GLAZING PRICING");
        price = text::value(field(PRODUCT_CODE, "FL_GLAZING PRICING", "PRICE"));
        multiplier = 1;
    } else if (isHardwareKind(function) || function == "WEATHERING" || function == "SHOP FAB/LABOR" ||
               function == "FIELD FAB/LABOR") {
        std::string t;
        if (isHardwareKind(function)) {
            open("FL_PART PRICING");
            if (pelimare) {
                t = priceFor("FL_PART PRICING", pelimareFinish);
                if (t == NotFound || t.empty() || t == "0") {
                    COLOR = Undefined;
                    t = fieldForFinish(PRODUCT_CODE, "FL_PART PRICING", PRICING_TYPE, Undefined);
                }
                APPLY_PRICING_PROCEDURE_FACTOR(t, COLOR_ID);
            } else {
                t = priceFor("FL_PART PRICING", COLOR);
                if (t == NotFound || t.empty()) {
                    COLOR = Undefined;
                    t = fieldForFinish(PRODUCT_CODE, "FL_PART PRICING", "PACKAGE", Undefined);
                }
                if (t == NotFound) t.clear();
            }
        } else if (function == "WEATHERING") {
            open("FL_PART PRICING");
            t = priceFor("FL_PART PRICING", COLOR);
        } else {
            open("FL_FAB PRICING");
            t = field(PRODUCT_CODE, "FL_FAB PRICING", "PRICE");
        }
        price = text::value(t);
        multiplier = CMP_PRICING ? cmpCell(COLOR, section) : MULTIPLIER;
    } else {
        return 0;
    }
    if (multiplier == 0) multiplier = 1;
    return price * multiplier;
}

void APPLY_PRICING_PROCEDURE_FACTOR(std::string& price, std::int32_t& level)
{
    static const long fieldOfLevel[] = {5, 6, 9, 8, 7, 12, 10, 11, 4};
    std::string table = "PRICING PROCEDURE";
    std::string record;
    RECALL_SCREEN_DATA(table, record);
    long n = (level >= 1 && level <= 9) ? fieldOfLevel[level - 1] : static_cast<long>(level) + 2;
    double factor = text::value(recField(record, n));
    if (factor <= 0) factor = 1;
    price = text::numberText(text::value(price) * factor);
}

void BUILD_PART(std::int32_t O4, std::int32_t& stick, std::string& PRODUCT_CODE, std::string& UNIT_OF_MEASURE,
                std::string& PART_FUNCTION, std::string& PART_DESC, std::int32_t& STICK_LENGTH,
                std::string& STICK_COLOR, double& SAW_KERF, std::int32_t& PANEL, std::int32_t& ROW,
                std::string /*STICK_FUNCTION*/, std::string& STOCK_SIZE_LIST)
{
    const Services& s = services();
    STICK_COLOR = support::colorForPricing(vb::CInt(s.StickBackFinish ? s.StickBackFinish(stick) : 0));
    RECALL_PART_NAME(O4, PRODUCT_CODE, UNIT_OF_MEASURE, PART_FUNCTION, PART_DESC);
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    RECALL_STOCK_SIZE(PRODUCT_CODE, STOCK_SIZE_LIST, SAW_KERF);
    STICK_LENGTH = services().LENGTH_OF_STICK_ ? services().LENGTH_OF_STICK_(stick) : 0;
    PANEL = (s.StickPanel ? s.StickPanel(stick) : 0) + 1;
    ROW = s.StickRow ? s.StickRow(stick) : 0;
}

void RECALL_GLASS_PRICING(std::string& PRODUCT_CODE, double& MINPRICE, double& PRICEPERSQFT, double& SPECIALGLASSCHARGE,
                          double& MINSIZE)
{
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    open("FL_GLAZING DESIGN PARAM");
    open("FL_GLAZING PRICING");
    PRICEPERSQFT = text::value(field(PRODUCT_CODE, "FL_GLAZING PRICING", "PRICE"));
    MINPRICE = text::value(field(PRODUCT_CODE, "FL_GLAZING PRICING", "MINIMUM CHARGE"));
    SPECIALGLASSCHARGE = text::value(field(PRODUCT_CODE, "FL_GLAZING PRICING", "SURCHARGE"));
    MINSIZE = text::value(field(PRODUCT_CODE, "FL_GLAZING DESIGN PARAM", "MIN GLASS SIZE"));
}

std::string GET_CATALOG_COLOR_DESCRIPTION(std::string COLOR_NAME)
{
    std::string search = vb::Trim(COLOR_NAME);
    const bool brentax = editionHas("BRENTAX");
    if (brentax) search = vb::Trim(vb::Left(search, 3));
    auto db = support::masterDatabase();
    if (!db) return "NO COLOR FOUND";
    // The colour name is compared as a value, character for character
    // (without case): no character of it is a pattern character.
    auto rs = db->openRecordset("FL_COLORS", dao::RecordsetType::Snapshot);
    const std::string column = brentax ? "FNLXFINISH" : "DESCRIPTION";
    auto beginsWith = [&](const std::string& v) {
        return v.size() >= search.size() && vb::equalsNoCase(std::string_view(v).substr(0, search.size()), search);
    };
    for (int pass = 0; pass < 2; ++pass) {
        if (rs->recordCount() == 0) break;
        rs->moveFirst();
        while (!rs->eof()) {
            bool hit = pass == 0 ? beginsWith(modGblProcs::NullToString(rs->field(column)))
                                 : vb::equalsNoCase(modGblProcs::NullToString(rs->field("FNLXFINISH")), COLOR_NAME);
            if (hit) return modGblProcs::NullToString(rs->field("Fnlxfinish"));
            rs->moveNext();
        }
    }
    return "NO COLOR FOUND";
}

double RECALL_PART_CMP_MULT(std::int32_t O4, std::string& PRODUCT_CODE, std::string COLOR, std::string METAL_GRP_NAME,
                            std::string /*CUSTOMER_NAME*/)
{
    open("CMP_MATRIX");
    if (O4 != 0 || PRODUCT_CODE.empty()) {
        open(CatalogParts);
        PRODUCT_CODE = fieldByO4(O4, CatalogParts, "NAME");
    }
    PRODUCT_CODE = text::cleanItemName(PRODUCT_CODE);
    std::string section;
    if (!METAL_GRP_NAME.empty()) section = RECALL_MET_GRP_PRIMARY_SECTION(METAL_GRP_NAME);
    if (section.empty()) {
        open(CatalogParts);
        section = field(PRODUCT_CODE, CatalogParts, "SECTION");
    }
    std::string finish = GET_CATALOG_COLOR_DESCRIPTION(COLOR);
    if (finish == "BW BONE WHT") finish = "BW BONE WHITE";
    double v = text::value(field("DEFAULT\\" + finish, "CMP_MATRIX", sectionCode(section)));
    return (v > 0 && v <= 1) ? v : 1;
}

}   // namespace FLDATUTILS

// ---- prices asked from the estimator ---------------------------------------------------

namespace FLDATUTILS {

namespace {

// The entry of CURRENT_PRICE_DATA that holds the key (anywhere), through its chr(255).
bool findPriceEntry(const std::string& data, const std::string& key, std::string& entry)
{
    std::size_t at = data.find(key);
    if (at == std::string::npos) return false;
    std::size_t end = data.find(static_cast<char>(255), at);
    entry = end == std::string::npos ? data.substr(at) : data.substr(at, end + 1 - at);
    return true;
}

double askPrice(const std::string& caption, const std::string& label, const std::string& help)
{
    const std::string F = text::chr(250);
    std::string spec = label + F + "DOLLAR" + F + "0" + F + "99999" + F + help + F + "0" + F + text::chr(255);
    std::string answer;
    answer = modDbsUtils::QuickScreenPrompt(caption, spec, 0, 0, 0);
    return text::dimensionValue(text::fieldOf(answer, 1, F));
}

}   // namespace

void RECALL_PRICE_FROM_USER(std::string& PRODUCT_CODE, std::string COLOR, std::string& CURRENT_PRICE_DATA,
                            double& PRICE_PER, double SIZE, std::string UOM, std::string PART_DESC)
{
    const std::string F = text::chr(250);
    std::string function = RECALL_FUNCTION(0, PRODUCT_CODE);
    std::string key = PRODUCT_CODE + F + COLOR + F + function + F + "0" + F;
    std::string entry;
    if (findPriceEntry(CURRENT_PRICE_DATA, key, entry)) {
        PRICE_PER = text::dimensionValue(text::fieldOf(entry, 6, F));
        return;
    }
    std::string label = "  Enter Price For " + PRODUCT_CODE + " - " + PART_DESC;
    if (!COLOR.empty()) label += " - " + COLOR;
    label += " :";
    std::string upper = vb::UCase(function);
    std::string help;
    if (upper == "GLAZING" || upper == "GLASS")
        help = vb::UCase(UOM) == "EACH" ? " Enter Price Per UNIT  " : " Enter Price Per SQUARE FOOT  ";
    else
        help = "This Product Has a Price of Zero Enter Price Per ";
    PRICE_PER = askPrice("PRICE PER UNIT", label, help);
    CURRENT_PRICE_DATA += key + text::numberText(SIZE) + F + text::numberText(PRICE_PER) + F + text::chr(255);
}

void RECALL_MIN_SQFT_PRICE_FROM_USER(std::string PRODUCT_CODE, std::string COLOR, std::string& CURRENT_PRICE_DATA,
                                     double& PRICE_PER, double SIZE)
{
    const std::string F = text::chr(250);
    std::string function = RECALL_FUNCTION(0, PRODUCT_CODE);
    std::string key = "MINPRICE" + PRODUCT_CODE + F + COLOR + F + function + F + "1" + F;
    std::string entry;
    if (findPriceEntry(CURRENT_PRICE_DATA, key, entry) && function == "GLAZING" &&
        text::dimensionValue(text::fieldOf(entry, 5, F)) == SIZE) {
        PRICE_PER = text::dimensionValue(text::fieldOf(entry, 6, F));
        return;
    }
    PRICE_PER = askPrice("MINIMUM PRICE", "Enter Price For " + PRODUCT_CODE + " - " + COLOR + " :",
                         "Enter MINIMUM Price Per UNIT ");
    CURRENT_PRICE_DATA += key + text::numberText(SIZE) + F + text::numberText(PRICE_PER) + F + text::chr(255);
}

}   // namespace FLDATUTILS
