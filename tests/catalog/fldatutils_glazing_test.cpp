#include "fldatutils_fixture.h"

#include "platform/vb/vb.h"

namespace {

using namespace partdata_test;

class Glazing : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        partsTable();
        part("GL-1", 1, "GLAZING");
        part("GL-2", 2, "GLAZING");
        part("GL-3", 3, "GLAZING");
        part("SL-1", 4, "SEALANT");
        part("SL-2", 5, "SEALANT");
        part("EX-1", 6, "EXTRUSION");
        part("HW-1", 7, "HARDWARE");
        part("HW-2", 8, "DOOR");
        part("GL-4", 9, "GLAZING");
        itemTable(catalog, "FL_GLAZING DESIGN PARAM",
                  {"C3", "THICKNESS", "RACK", "WEIGHT", "UVALUE", "MINSQFT", "TYPE", "SI"});
        add(catalog, "FL_GLAZING DESIGN PARAM", {"GL-1", 1, "", "1", "2", "2.5", "0.3", "3", "CLEAR", ""});
        add(catalog, "FL_GLAZING DESIGN PARAM", {"GL-2", 2, "", "0.25", "1", "1", "", "", "TINT", ""});
        add(catalog, "FL_GLAZING DESIGN PARAM", {"GL-3", 3, "", "thick", "4", "1", "", "", "", "I"});
        add(catalog, "FL_GLAZING DESIGN PARAM", {"GL-4", 9, "", "1", "", "1", "", "", "", ""});
        itemTable(catalog, "FL_SEALANT PARAM", {"C3", "COVERAGE", "LABOR"});
        add(catalog, "FL_SEALANT PARAM", {"SL-1", 4, "", "24", "50"});
        add(catalog, "FL_SEALANT PARAM", {"SL-2", 5, "", "", "25"});
        itemTable(catalog, "FL_PART DESIGN PARAM", {"C3", "BOX"});
        add(catalog, "FL_PART DESIGN PARAM", {"HW-1", 7, "", "12"});
        extruDesignTable();
        extruDesign("EX-1", 6, {"", "2", "2", "1/2", "3/8"});
    }
};

TEST_F(Glazing, GlazingParameters)
{
    struct Case {
        const char* name;
        const char* thickness;
        double rack;
        const char* weight;
        const char* type;
        const char* single;
    };
    const Case cases[] = {
        {"GL-1", "1", 2, "25000", "CLEAR", "I"},   // unit weight scaled to model units
        {"GL-2", "0.25", 1, "10000", "TINT", "S"},
        {"GL-3", "thick", 4, "10000", "", "I"},
    };
    for (const auto& c : cases) {
        std::int32_t o4 = 0;
        std::string code = c.name, thickness, weight, uvalue, minsqft, type, single;
        double rack = 0;
        FLDATUTILS::RECALL_GLAZING_PARAMS(o4, code, thickness, rack, weight, uvalue, minsqft, type, single);
        EXPECT_GT(o4, 0) << c.name;
        EXPECT_EQ(thickness, c.thickness) << c.name;
        EXPECT_DOUBLE_EQ(rack, c.rack) << c.name;
        EXPECT_EQ(weight, c.weight) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(single, c.single) << c.name;
    }
}

TEST_F(Glazing, GlazingParametersOfOtherPartsAndBadRacks)
{
    std::int32_t o4 = 0;
    std::string code = "SL-1", thickness = "t", weight = "w", uvalue, minsqft, type, single;
    double rack = 7;
    FLDATUTILS::RECALL_GLAZING_PARAMS(o4, code, thickness, rack, weight, uvalue, minsqft, type, single);
    EXPECT_EQ(o4, 4);
    EXPECT_EQ(thickness + weight, "tw");
    EXPECT_DOUBLE_EQ(rack, 7);

    o4 = 0;
    code = "NOPE";
    FLDATUTILS::RECALL_GLAZING_PARAMS(o4, code, thickness, rack, weight, uvalue, minsqft, type, single);
    EXPECT_EQ(o4, 0);

    // An empty rack schedule is a conversion error after the address and thickness.
    code = "GL-4";
    thickness = "t";
    EXPECT_THROW(FLDATUTILS::RECALL_GLAZING_PARAMS(o4, code, thickness, rack, weight, uvalue, minsqft, type, single),
                 vb::Error);
    EXPECT_EQ(o4, 9);
    EXPECT_EQ(thickness, "1");
    EXPECT_EQ(weight, "w");

    o4 = 2;
    code = "";
    FLDATUTILS::RECALL_GLAZING_THICKNESS(o4, code, thickness);
    EXPECT_EQ(code, "GL-2");
    EXPECT_EQ(thickness, "0.25");
}

TEST_F(Glazing, SealantBoxQuantityAndPockets)
{
    std::int32_t o4 = 0;
    std::string code = "SL-1";
    double coverage = -1, labor = -1;
    FLDATUTILS::RECALL_SEALANT_PARAMS(o4, code, coverage, labor);
    EXPECT_DOUBLE_EQ(coverage, 2);
    EXPECT_DOUBLE_EQ(labor, 0.5);
    o4 = 0;
    code = "SL-2";
    FLDATUTILS::RECALL_SEALANT_PARAMS(o4, code, coverage, labor);
    EXPECT_DOUBLE_EQ(coverage, 1);
    EXPECT_DOUBLE_EQ(labor, 0.25);

    struct Box {
        const char* name;
        std::int16_t expected;
    };
    for (const Box b : {Box{"EX-1", 1}, Box{"HW-1", 12}, Box{"HW-2", 1}, Box{"GL-1", -5}, Box{"NOPE", -5}}) {
        std::int32_t a = 0;
        std::string c = b.name;
        std::int16_t qty = -5;
        FLDATUTILS::RECALL_BOX_QTY(a, c, qty);
        EXPECT_EQ(qty, b.expected) << b.name;
    }

    double p1 = -1, p2 = -1;
    FLDATUTILS::RECALL_POCKETS(6, p1, p2);
    EXPECT_DOUBLE_EQ(p1, 0.5);
    EXPECT_DOUBLE_EQ(p2, 0.375);
    p1 = p2 = -1;
    FLDATUTILS::RECALL_POCKETS(7, p1, p2);
    EXPECT_DOUBLE_EQ(p1 + p2, -2);
}

TEST_F(Glazing, CrewSizeFromTheRackSchedule)
{
    itemTable(catalog, "FL_RACK SCHEDULE 1", {"C3", "SIZE", "MEN", "WEIGHT"});
    add(catalog, "FL_RACK SCHEDULE 1", {"DEFAULT", 1, "", "100", "1", ""});
    add(catalog, "FL_RACK SCHEDULE 1", {"DEFAULT", 1, "", "0", "3", "150"});
    add(catalog, "FL_RACK SCHEDULE 1", {"DEFAULT", 1, "", "200", "4", ""});
    struct Case {
        double inches, rack, weight, expected;
    };
    const Case cases[] = {
        {100, 1, 999, 1},                      // exactly at the size limit
        {150, 1, 150, 3},                      // decided by weight
        {150, 1, 151, 4}, {250, 1, 999, -1},   // beyond every limit
        {50, 2.5, 1, -1},                      // no such schedule
        {50, 0, 1, -1},   {50, 2, 1, -1},      // schedule table missing
    };
    for (const auto& c : cases) {
        double men = -1;
        FLDATUTILS::FIND_NUMBER_OF_MEN(c.inches, c.rack, men, c.weight);
        EXPECT_DOUBLE_EQ(men, c.expected) << c.inches << " " << c.rack << " " << c.weight;
    }
}

TEST_F(Glazing, LabourRatesOfAZone)
{
    const std::string R = C(255);
    std::string matrix = "FL_LABOR MATRIX\\DEFAULT" + F + "1" + F + "x" + F + R + "METAL FABRICATION" + F + F + F +
                         "10" + F + "11" + F + "20" + F + "21" + F + "30" + F + "31" + F + "40" + F + "41" + F + R;
    struct Case {
        const char* zone;
        const char* type;
        double shop, field;
    };
    const Case cases[] = {{"ZONE 1", "METAL FABRICATION", 10, 11},
                          {"ZONE 4", "METAL FABRICATION", 40, 41},
                          {"ZONE 5", "METAL FABRICATION", 0, 0},
                          {"ZONE 1", "GLAZING", 0, 0}};
    for (const auto& c : cases) {
        double shop = -1, field = -1;
        FLDATUTILS::RECALL_LABOR_BASED_ON_ZONE(c.zone, c.type, matrix, shop, field);
        EXPECT_DOUBLE_EQ(shop, c.shop) << c.zone << " " << c.type;
        EXPECT_DOUBLE_EQ(field, c.field) << c.zone << " " << c.type;
    }
}

TEST_F(Glazing, FrameDefaultGlass)
{
    FLDATUTILS::services().GetInfillDefaults = [](std::int16_t set, std::int16_t frame) {
        return set == 1 && frame == 2 ? "GL-1" + F + "GL-2" + F + "X" + F + F + F : std::string();
    };
    std::string glass = "old";
    FLDATUTILS::GET_FRAME_DEFAULTS(1, 2, glass, 0);
    EXPECT_EQ(glass, "1\\1\\CLEAR\\" + F + "2\\0.25\\TINT\\" + F);
}

}   // namespace
