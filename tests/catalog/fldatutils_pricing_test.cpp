#include "fldatutils_fixture.h"

namespace {

using namespace partdata_test;

class Pricing : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        partsTable();
        part("EX-1", 1, "EXTRUSION", "LF", "", "", "SECTION A1");
        part("EX-2", 2, "STOP", "LF", "", "", "SECTION C2");
        part("GL-1", 3, "GLAZING", "SF", "", "", "SECTION A1");
        part("HW-1", 4, "HARDWARE", "EACH", "", "", "SECTION D1");
        part("VN-1", 5, "VINYL");
        part("LB-1", 6, "SHOP FAB/LABOR", "EACH", "", "", "SECTION D1");
        part("WX-1", 7, "WEATHERING", "LF", "", "", "SECTION D1");
        extruDesignTable();
        extruDesign("EX-1", 1, {"", "1.75", "", "", "", "", "", "", "", "", "", "", "0.1875"});
        extruDesign("EX-2", 2, {"", "1", "", "", "", "", "", "", "", "", "", "", "0"});
        itemTable(catalog, "FL_STICK LENGTH", {"LENGTH"});
        add(catalog, "FL_STICK LENGTH", {"EX-1", 1, "252\\288\\"});
        add(catalog, "FL_STICK LENGTH", {"EX-2", 2, "240\\"});

        plainTable(catalog, "FL_EXTRU PRICING",
                   {{"NAME", dao::FieldType::Text},
                    {"O4", dao::FieldType::Long},
                    {"Finish", dao::FieldType::Text},
                    {"PACKAGE", dao::FieldType::Text},
                    {"DEALER COST", dao::FieldType::Text}},
                   {});
        add(catalog, "FL_EXTRU PRICING", {"EX-1", 1, "#14 CLEAR", "2.5", "0"});
        add(catalog, "FL_EXTRU PRICING", {"EX-1", 1, "#3K BRONZE", "4", "3"});
        add(catalog, "FL_EXTRU PRICING", {"EX-1", 1, "#40 BLACK", "6", "5"});
        plainTable(catalog, "FL_PART PRICING",
                   {{"NAME", dao::FieldType::Text},
                    {"O4", dao::FieldType::Long},
                    {"Finish", dao::FieldType::Text},
                    {"PACKAGE", dao::FieldType::Text},
                    {"DEALER COST", dao::FieldType::Text}},
                   {});
        add(catalog, "FL_PART PRICING", {"HW-1", 4, "#00 UNDEFINED", "10", "8"});
        add(catalog, "FL_PART PRICING", {"HW-1", 4, "#40 BLACK", "12", "9"});
        add(catalog, "FL_PART PRICING", {"WX-1", 7, "#14 CLEAR", "1.5", "0"});
        itemTable(catalog, "FL_GLAZING PRICING", {"PRICE", "MINIMUM CHARGE", "SURCHARGE"});
        add(catalog, "FL_GLAZING PRICING", {"GL-1", 3, "7.25", "30", "2"});
        itemTable(catalog, "FL_FAB PRICING", {"PRICE"});
        add(catalog, "FL_FAB PRICING", {"LB-1", 6, "45"});
        itemTable(catalog, "CMP_MATRIX", {"FINISH", "A1", "C2", "D1"});
        add(catalog, "CMP_MATRIX", {"DEFAULT\\#14 CLEAR", 1, "", "0.8", "", "0.5"});
        add(catalog, "CMP_MATRIX", {"#00 UNDEFINED", 2, "", "", "", "0.9"});
        add(catalog, "CMP_MATRIX", {"#14 CLEAR", 3, "", "", "", "0.7"});

        plainTable(master, "FL_COLORS",
                   {{"FinishID", dao::FieldType::Long},
                    {"FL_COLORS", dao::FieldType::Text},
                    {"DESCRIPTION", dao::FieldType::Text},
                    {"FNLXFINISH", dao::FieldType::Text},
                    {"LISTID", dao::FieldType::Long}},
                   {"FinishID"});
        add(master, "FL_COLORS", {1, "Clear", "CLEAR ANODIZED", "#14 CLEAR", 2});
        add(master, "FL_COLORS", {2, "Black", "BLACK ANODIZED", "#40 BLACK", 1});
        add(master, "FL_COLORS", {3, "Bronze", "BRONZE", "#3K BRONZE", 3});
        add(master, "FL_COLORS", {4, "Star", "*STAR*", "*S", 4});

        itemTable(catalog, "PRICING PROCEDURE", {"C3", "L9", "L1", "L2", "L5", "L4", "L3", "L7", "L8", "L6"});
        add(catalog, "PRICING PROCEDURE", {"DEFAULT", 1, "", "1", "1", "2", "1", "1", "1", "1", "1", "1"});
    }

    double price(std::int32_t o4, const std::string& color, std::string code, std::string type, double multiplier = 0,
                 bool cmp = false, std::int32_t level = 0)
    {
        return FLDATUTILS::RECALL_PART_PRICING(o4, 0, color, code, type, multiplier, cmp, level);
    }
};

TEST_F(Pricing, StockLengthsAndKerf)
{
    struct Case {
        const char* name;
        double kerfIn;
        const char* list;
        double kerf;
    };
    const Case cases[] = {
        {"EX-1", 0, "252\\288\\", 0.1875},
        {"EX-2", -1, "240\\", 0.125},   // a stored kerf of 0
        {"GL-1", 0.5, "288", 0.125},    // no stock lengths, whatever the kerf
        {"", 0.5, "", 0.5},
        {"NO RECORDS FOUND", 0.5, "", 0.5},
    };
    for (const auto& c : cases) {
        std::string list = "x";
        double kerf = c.kerfIn;
        FLDATUTILS::RECALL_STOCK_SIZE(c.name, list, kerf);
        EXPECT_EQ(list, c.list) << c.name;
        EXPECT_DOUBLE_EQ(kerf, c.kerf) << c.name;
    }
}

TEST_F(Pricing, PricesByKindFinishAndType)
{
    struct Case {
        const char* what;
        std::int32_t o4;
        const char* code;
        const char* color;
        const char* type;
        double multiplier;
        bool cmp;
        double expected;
    };
    const Case cases[] = {
        {"extrusion package", 0, "EX-1", "#14 CLEAR", "PACKAGE", 0, false, 2.5},
        {"dealer cost of 0 falls back to package", 0, "EX-1", "#14 CLEAR", "DEALER COST", 0, false, 2.5},
        {"dealer cost", 1, "", "#40 BLACK", "DEALER COST", 2, false, 10},
        {"glazing ignores multipliers", 0, "GL-1", "#14 CLEAR", "PACKAGE", 3, true, 7.25},
        {"unknown kind costs 0", 0, "VN-1", "#14 CLEAR", "PACKAGE", 1, false, 0},
        {"extrusion matrix row DEFAULT\\finish", 0, "EX-1", "#14 CLEAR", "PACKAGE", 5, true, 2.0},
        {"no matrix cell: multiplier 1", 0, "EX-1", "#40 BLACK", "PACKAGE", 5, true, 6},
        {"hardware finish price", 0, "HW-1", "#40 BLACK", "PACKAGE", 0, false, 12},
        {"hardware falls back to #00 UNDEFINED package", 0, "HW-1", "#14 CLEAR", "DEALER COST", 0, false, 10},
        {"fallback finish keys the matrix row", 0, "HW-1", "#14 CLEAR", "PACKAGE", 0, true, 9},
        {"hardware matrix row is the bare finish", 0, "HW-1", "#40 BLACK", "PACKAGE", 0, true, 12},
        {"weathering", 0, "WX-1", "#14 CLEAR", "DEALER COST", 2, false, 3},
        {"labour", 0, "LB-1", "#14 CLEAR", "PACKAGE", 0, true, 31.5},
        {"unknown colour", 0, "EX-1", "Purple", "PACKAGE", 0, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(price(c.o4, c.color, c.code, c.type, c.multiplier, c.cmp), c.expected) << c.what;
}

TEST_F(Pricing, EmptyPricingTypeComesBackAsPackage)
{
    std::string code = "ex-1", type;
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_PART_PRICING(0, 0, "#14 CLEAR", code, type, 0, false, 0), 2.5);
    EXPECT_EQ(type, "PACKAGE");
    EXPECT_EQ(code, "EX-1");
}

TEST_F(Pricing, PelimareFinishAndPricingProcedure)
{
    edition("PELIMARE");
    // Dealer cost: the colour as passed, no factor.
    EXPECT_DOUBLE_EQ(price(0, "#40 BLACK", "EX-1", "DEALER COST"), 5);
    // Package: finish "#3K BRONZE" times the factor of the level (level 2 -> field 6 = 2).
    EXPECT_DOUBLE_EQ(price(0, "#40 BLACK", "EX-1", "PACKAGE", 0, false, 2), 8);
    // Hardware without a bronze price: "#00 UNDEFINED" with the pricing type
    // asked, and the factor whatever the type.
    EXPECT_DOUBLE_EQ(price(0, "#40 BLACK", "HW-1", "PACKAGE", 0, false, 2), 20);
    EXPECT_DOUBLE_EQ(price(0, "#40 BLACK", "HW-1", "DEALER COST", 0, false, 2), 18);
}

TEST_F(Pricing, CatalogFinishCodeOfAColour)
{
    struct Case {
        const char* edition;
        const char* color;
        const char* finish;
    };
    const Case cases[] = {
        {"BRENTAX", " #40 anything", "#40 BLACK"},
        {"BRENTAX", "#14", "#14 CLEAR"},
        {"BRENTAX", "#99 NONE", "NO COLOR FOUND"},
        {"PELIMARE", "black anod", "#40 BLACK"},
        {"PELIMARE", "#40 BLACK", "#40 BLACK"},    // second search: the finish code itself
        {"PELIMARE", "*", "*S"},                   // a literal star
        {"PELIMARE", "*ANOD", "NO COLOR FOUND"},   // "*" is no wildcard
        {"PELIMARE", "*STAR", "*S"},
        {"BRENTAX", "?S", "NO COLOR FOUND"},
    };
    for (const auto& c : cases) {
        edition(c.edition);
        EXPECT_EQ(FLDATUTILS::GET_CATALOG_COLOR_DESCRIPTION(c.color), c.finish) << c.edition << " " << c.color;
    }
}

TEST_F(Pricing, MultiplierOfAPart)
{
    itemTable(catalog, "FL_METAL GROUP", {"PRIMARY SECTION"});
    add(catalog, "FL_METAL GROUP", {"SF-450", 1, "SECTION D1"});
    add(catalog, "CMP_MATRIX", {"DEFAULT\\#40 BLACK", 4, "", "1.2", "0", "-0.5"});
    struct Case {
        const char* what;
        const char* code;
        const char* color;
        const char* group;
        double expected;
    };
    const Case cases[] = {
        {"cell 0.8", "EX-1", "#14", "", 0.8},     {"metal group section wins", "EX-1", "#14", "SF-450", 0.5},
        {"above 1", "EX-1", "#40", "", 1},        {"zero", "EX-2", "#40", "", 1},
        {"negative", "HW-1", "#40", "", 1},       {"no such column", "VN-1", "#14", "", 1},
        {"no such colour", "EX-1", "#77", "", 1},
    };
    for (const auto& c : cases) {
        std::string code = c.code;
        EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_PART_CMP_MULT(0, code, c.color, c.group, "ANY"), c.expected) << c.what;
    }
}

TEST_F(Pricing, GlassPrices)
{
    itemTable(catalog, "FL_GLAZING DESIGN PARAM", {"MIN GLASS SIZE"});
    add(catalog, "FL_GLAZING DESIGN PARAM", {"GL-1", 3, "2"});
    std::string code = "GL-1\\A";
    double minPrice = -1, perSqFt = -1, surcharge = -1, minSize = -1;
    FLDATUTILS::RECALL_GLASS_PRICING(code, minPrice, perSqFt, surcharge, minSize);
    EXPECT_EQ(code, "GL-1");
    EXPECT_DOUBLE_EQ(perSqFt, 7.25);
    EXPECT_DOUBLE_EQ(minPrice, 30);
    EXPECT_DOUBLE_EQ(surcharge, 2);
    EXPECT_DOUBLE_EQ(minSize, 2);
    code = "NOPE";
    FLDATUTILS::RECALL_GLASS_PRICING(code, minPrice, perSqFt, surcharge, minSize);
    EXPECT_DOUBLE_EQ(minPrice + perSqFt + surcharge + minSize, 0);
}

TEST_F(Pricing, PricesAskedOnceAndRemembered)
{
    int asked = 0;
    std::string caption, spec, answer = "12.5" + F + C(255);
    const seam::Guard<modDbsUtils::Services> restore(modDbsUtils::services());
    modDbsUtils::services().quickScreenPrompt = [&](const std::string& c, const std::string& s, std::int16_t,
                                                    std::int16_t, std::int16_t) {
        ++asked;
        caption = c;
        spec = s;
        return answer;
    };
    std::string data, code = "hw-1";
    double per = 0;
    FLDATUTILS::RECALL_PRICE_FROM_USER(code, "", data, per, 10, "EACH", "Pull");
    EXPECT_EQ(code, "hw-1");
    EXPECT_DOUBLE_EQ(per, 12.5);
    EXPECT_EQ(caption, "PRICE PER UNIT");
    EXPECT_EQ(spec.substr(0, spec.find(F)), "  Enter Price For hw-1 - Pull :");
    EXPECT_NE(spec.find("This Product Has a Price of Zero Enter Price Per "), std::string::npos);
    answer.clear();
    FLDATUTILS::RECALL_PRICE_FROM_USER(code, "", data, per, 99, "EACH", "Pull");   // other size: reused
    EXPECT_EQ(asked, 1);
    EXPECT_DOUBLE_EQ(per, 12.5);

    // Minimum prices of a glass are reused only for the same size.
    answer = "40" + F + C(255);
    FLDATUTILS::RECALL_MIN_SQFT_PRICE_FROM_USER("GL-1", "Clear", data, per, 20);
    FLDATUTILS::RECALL_MIN_SQFT_PRICE_FROM_USER("GL-1", "Clear", data, per, 20);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(caption, "MINIMUM PRICE");
    answer = "45" + F + C(255);
    FLDATUTILS::RECALL_MIN_SQFT_PRICE_FROM_USER("GL-1", "Clear", data, per, 30);
    EXPECT_EQ(asked, 3);
    EXPECT_DOUBLE_EQ(per, 45);
    // A part that is no glass is asked every time.
    FLDATUTILS::RECALL_MIN_SQFT_PRICE_FROM_USER("HW-1", "Clear", data, per, 20);
    FLDATUTILS::RECALL_MIN_SQFT_PRICE_FROM_USER("HW-1", "Clear", data, per, 20);
    EXPECT_EQ(asked, 5);
}

TEST_F(Pricing, PartDataOfAStick)
{
    // Stick 2 of the frame engine's current frame: finish 2, panel 1 (from 0), row 3.
    std::int32_t finish = 2;
    FLDATUTILS::services().StickBackFinish = [&finish](std::int32_t stick) { return stick == 2 ? finish : 0; };
    FLDATUTILS::services().StickPanel = [](std::int32_t stick) { return stick == 2 ? 1 : 0; };
    FLDATUTILS::services().StickRow = [](std::int32_t stick) { return stick == 2 ? 3 : 0; };
    FLDATUTILS::services().LENGTH_OF_STICK_ = [](std::int32_t stick) { return stick * 1000; };
    std::int32_t stick = 2, length = 0, panel = 0, row = 0;
    std::string name, uom, function, desc, color, stock;
    double kerf = 0;
    FLDATUTILS::BUILD_PART(1, stick, name, uom, function, desc, length, color, kerf, panel, row, "", stock);
    EXPECT_EQ(name, "EX-1");
    EXPECT_EQ(function, "EXTRUSION");
    EXPECT_EQ(color, "#40 BLACK");
    EXPECT_EQ(stock, "252\\288\\");
    EXPECT_DOUBLE_EQ(kerf, 0.1875);
    EXPECT_EQ(length, 2000);
    EXPECT_EQ(panel, 2);
    EXPECT_EQ(row, 3);

    finish = 9;   // no such colour
    FLDATUTILS::BUILD_PART(1, stick, name, uom, function, desc, length, color, kerf, panel, row, "", stock);
    EXPECT_EQ(color, "#00 UNDEFINED");
}

}   // namespace
