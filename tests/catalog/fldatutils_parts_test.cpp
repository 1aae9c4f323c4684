#include "fldatutils_fixture.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace {

using namespace partdata_test;

class PartData : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        partsTable();
        part("ab-100", 12, "EXTRUSION", "LF", "ALCO\\SECOND", "Jamb", "SECTION A1");
        part("cl-5-NC", 40, "MISC.", "EACH", "", "Clip");
        part("GL-1", 20, "GLAZING", "SF", "", "Clear glass");
        part("HW-1", 30, "HARDWARE", "EACH", "HWCO", "Pull");
        part("SP-1", 31, "IG SPACER", "LF");
        part("FT-1", 32, "FT-CHARGE", "LF");
        part("TOP", 9900, "MISC.");
        extruDesignTable();
        extruDesign("AB-100", 12,
                    {"", "1 3/4", "2", "1/2", "0.375", "4.5", "1.25", "0.5", "0.75", "", "", "2", "0.1875", "1.1"});
        extruDesign("SP-1", 31, {"", "0.5", "", "", "", "0.25", "", "", "", "", "", "0.125"});
        extruDesign("FT-1", 32, {"", "2", "1", "", "", "3", "9", "8", "7"});
        itemTable(catalog, "FL_GLAZING DESIGN PARAM", {"C3", "THICKNESS", "RACK", "WEIGHT"});
        add(catalog, "FL_GLAZING DESIGN PARAM", {"GL-1", 20, "", "1", "1", "6.5"});
        itemTable(catalog, "FL_PART DESIGN PARAM", {"C3", "BOX", "WEIGHT"});
        add(catalog, "FL_PART DESIGN PARAM", {"HW-1", 30, "", "10", "0.25"});
    }
};

TEST_F(PartData, PartNameByAddressOrName)
{
    struct Case {
        const char* what;
        std::int32_t o4;
        const char* nameIn;
        const char *name, *uom, *function, *desc;
    };
    const Case cases[] = {
        {"address, cleaned and upper-cased", 12, "", "AB-100", "LF", "EXTRUSION", "Jamb"},
        {"address, trailing -NC dropped", 40, "", "CL-5", "EACH", "OTHER", "NO RECORDS FOUND"},
        {"address wins over a given name", 20, "HW-1", "GL-1", "SF", "GLAZING", "Clear glass"},
        {"address 9900 is still looked up", 9900, "", "TOP", "EACH", "MISC.", ""},
        {"name as stored", 0, "hw-1", "HW-1", "EACH", "HARDWARE", "Pull"},
        {"unknown name", 0, "NOPE", "NO RECORDS FOUND", "EACH", "OTHER", "NO RECORDS FOUND"},
        {"unknown address", 77, "", "NO RECORDS FOUND", "EACH", "OTHER", "NO RECORDS FOUND"},
    };
    for (const auto& c : cases) {
        std::string name = c.nameIn, uom = "u", function = "f", desc = "d";
        FLDATUTILS::RECALL_PART_NAME(c.o4, name, uom, function, desc);
        EXPECT_EQ(name, c.name) << c.what;
        EXPECT_EQ(uom, c.uom) << c.what;
        EXPECT_EQ(function, c.function) << c.what;
        EXPECT_EQ(desc, c.desc) << c.what;
    }
}

TEST_F(PartData, PartNameWithoutLookupLeavesOtherOutputs)
{
    struct Case {
        std::int32_t o4;
        const char* name;
    };
    for (const Case c : {Case{9901, "NULL"}, Case{0, "NO RECORDS FOUND"}, Case{-3, "NO RECORDS FOUND"}}) {
        std::string name, uom = "u", function = "f", desc = "d";
        FLDATUTILS::RECALL_PART_NAME(c.o4, name, uom, function, desc);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(uom + function + desc, "ufd");
    }
}

TEST_F(PartData, SingleFieldRecalls)
{
    std::string code = "hw-1[2]\\X";
    EXPECT_EQ(FLDATUTILS::RECALL_UNIT_OF_MEASURE(code), "EACH");   // names compare without case
    EXPECT_EQ(code, "hw-1");
    code = "NOPE";
    EXPECT_EQ(FLDATUTILS::RECALL_UNIT_OF_MEASURE(code), "NO RECORDS FOUND");

    code = "NOPE";
    EXPECT_EQ(FLDATUTILS::RECALL_FUNCTION(0, code), "");
    code = "";
    EXPECT_EQ(FLDATUTILS::RECALL_FUNCTION(30, code), "HARDWARE");
    EXPECT_EQ(code, "HW-1");
    code = "GL-1";
    EXPECT_EQ(FLDATUTILS::RECALL_FUNCTION(55, code), "NO RECORDS FOUND");

    code = "AB-100";
    EXPECT_EQ(FLDATUTILS::RECALL_PART_VENDOR(0, code), "ALCO");
    code = "";
    EXPECT_EQ(FLDATUTILS::RECALL_PART_VENDOR(20, code), "NULL");
    EXPECT_EQ(code, "GL-1");
    code = "NOPE";
    EXPECT_EQ(FLDATUTILS::RECALL_PART_VENDOR(0, code), "NO RECORDS FOUND");

    code = "AB-100";
    EXPECT_EQ(FLDATUTILS::RECALL_PART_SECTION(code), "A1");

    std::string desc;
    FLDATUTILS::RECALL_PART_DESCRIPTION("HW-1", desc);
    EXPECT_EQ(desc, "Pull");
    FLDATUTILS::RECALL_PART_DESCRIPTION("NOPE", desc);
    EXPECT_EQ(desc, "UNKNOWN");
}

TEST_F(PartData, ItemAddressOfAName)
{
    struct Case {
        const char* name;
        std::int32_t o4;
    };
    const Case cases[] = {{"HW-1", 30}, {"  HW-1\\LEFT", 30}, {" DEFAULT ", 0}, {"", 0}, {"NOPE", 0}};
    for (const auto& c : cases) {
        std::int32_t o4 = -1;
        FLDATUTILS::FIND_O4_ADDRESS(c.name, o4);
        EXPECT_EQ(o4, c.o4) << c.name;
    }
}

TEST_F(PartData, ExtrusionColumnsByKind)
{
    std::string code = "SP-1";
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FRAMING_WIDTH(0, code), 0.5);
    code = "SP-1";
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FRAMING_DEPTH(0, code), 0.25);
    code = "SP-1";
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FIN_HEIGHT(0, code), 0);   // not for spacers
    code = "";
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FRAMING_WIDTH(12, code), 1.75);
    EXPECT_EQ(code, "AB-100");
    code = "AB-100";
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FIN_HEIGHT(0, code), 2);
    code = "HW-1";
    EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FRAMING_WIDTH(0, code), 0);

    double width = 9;
    FLDATUTILS::RECALL_PART_FWID("SP-1", width);
    EXPECT_DOUBLE_EQ(width, 0.5);
    FLDATUTILS::RECALL_PART_FWID("HW-1", width);
    EXPECT_DOUBLE_EQ(width, 0.5);
    FLDATUTILS::RECALL_PART_FWID("", width);
    EXPECT_DOUBLE_EQ(width, 0.5);
    // The stored width is converted strictly: "1 3/4" is no plain number.
    EXPECT_THROW(FLDATUTILS::RECALL_PART_FWID("AB-100", width), vb::Error);
}

TEST_F(PartData, UnitWeightByKind)
{
    struct Case {
        const char* name;
        double weight;
    };
    const Case cases[] = {{"AB-100", 1.1}, {"GL-1", 6.5}, {"HW-1", 0.25}, {"FT-1", 0}, {"NOPE", 0}, {"TOP", 0}};
    for (const auto& c : cases) {
        std::string code = c.name;
        EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_UNIT_WEIGHT(0, code), c.weight) << c.name;
    }
}

TEST_F(PartData, AllPartParameters)
{
    std::int32_t o4 = 0;
    std::string code = "FT-1", function, uom, assembly = "k";
    double fw = -1, fd = -1, saw = -1, b1 = -1, b2 = -1, ixx = -1, iyy = -1, sxx = -1, weight = -1;
    std::int16_t pockets = -1;
    FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, code, function, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy, sxx, weight,
                                       assembly);
    EXPECT_EQ(o4, 32);
    EXPECT_EQ(function, "FT-CHARGE");
    EXPECT_EQ(assembly, "k");   // ASSEMBLY DATA is not open
    EXPECT_DOUBLE_EQ(fw, 2);
    EXPECT_DOUBLE_EQ(fd, 3);
    EXPECT_EQ(pockets, 1);
    EXPECT_DOUBLE_EQ(ixx + iyy + sxx, 24);
    EXPECT_DOUBLE_EQ(saw + weight, -2);

    o4 = 12;
    code = "";
    FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, code, function, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy, sxx, weight,
                                       assembly);
    EXPECT_EQ(code, "ab-100");   // cleaned, not upper-cased
    EXPECT_DOUBLE_EQ(fw, 1.75);
    EXPECT_DOUBLE_EQ(b1, 0.5);
    EXPECT_DOUBLE_EQ(b2, 0.375);
    EXPECT_EQ(pockets, 2);

    o4 = 0;
    code = "GL-1";
    FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, code, function, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy, sxx, weight,
                                       assembly);
    EXPECT_EQ(o4, 20);
    EXPECT_DOUBLE_EQ(fw + fd + b1 + b2 + ixx + iyy + sxx, 0);
    EXPECT_EQ(pockets, 0);
}

TEST_F(PartData, GlazingWithoutDesignRecordKeepsOutputs)
{
    part("GL-2", 21, "GLAZING");
    std::int32_t o4 = 0;
    std::string code = "GL-2", function, uom, assembly;
    double fw = 5, fd = 5, saw = 0, b1 = 5, b2 = 5, ixx = 5, iyy = 5, sxx = 5, weight = 0;
    std::int16_t pockets = 5;
    FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, code, function, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy, sxx, weight,
                                       assembly);
    EXPECT_EQ(o4, 21);
    EXPECT_DOUBLE_EQ(fw + fd + b1 + b2 + ixx + iyy + sxx, 35);
    EXPECT_EQ(pockets, 5);
}

TEST_F(PartData, RecordOfAnItemByAddress)
{
    itemTable(catalog, "FL_METAL GROUP", {"DESCRIP"});
    add(catalog, "FL_METAL GROUP", {"SF-450", 7, "Storefront"});
    std::string table = "FL_METAL GROUP", data;
    FLDATUTILS::RECALL_AND_DECODE_CATALOG_DATA(7, table, data);
    EXPECT_EQ(data, "SF-450" + F + "7" + F + "Storefront" + F + C(255));

    table = "";
    FLDATUTILS::RECALL_AND_DECODE_CATALOG_DATA(30, table, data);
    EXPECT_EQ(table, "CATALOG PARTS");
    EXPECT_EQ(data.substr(0, 8), "HW-1" + F + "30" + F);

    itemTable(catalog, "FL_GENERAL PARAMETERS", {"A"});
    add(catalog, "FL_GENERAL PARAMETERS", {"DEFAULT", 1, "x"});
    table = "FL_GENERAL PARAMETERS";
    FLDATUTILS::RECALL_SCREEN_DATA(table, data);
    EXPECT_EQ(data, "FL_GENERAL PARAMETERS\\DEFAULT" + F + "1" + F + "x" + F + C(255));
}

}   // namespace

// With no recap registered, the program-wide flag drives the check of the
// direct-order export: the first unlisted part of the manufacturer clears it
// with one message; a listed part sets it again.
TEST_F(PartData, DirectExportFlagIsTheProgramWideOne)
{
    auto backend = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(backend);
    testsupport::itemTable(*master, "VALIDXMLCATPARTS", {});
    add(master, "VALIDXMLCATPARTS", {"E23000", 1});
    part("E2300", 60, "HARDWARE", "EACH", "BRENTAX INC");
    part("ZZ-9", 61, "HARDWARE", "EACH", "BRENTAX INC");

    gbl::DirectExportPartsValid = true;
    std::string name, uom, function, desc;
    FLDATUTILS::RECALL_PART_NAME(61, name, uom, function, desc);
    EXPECT_EQ(name, "ZZ-9");
    EXPECT_FALSE(gbl::DirectExportPartsValid);
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0],
              "ZZ-9 is not a valid part to create a BrentaxDirect export file.  The Recap will now continue.");

    // Cleared: later parts are not checked and no further message is shown.
    name.clear();
    FLDATUTILS::RECALL_PART_NAME(61, name, uom, function, desc);
    EXPECT_EQ(backend->shownMessages.size(), 1u);

    gbl::DirectExportPartsValid = true;
    name.clear();
    FLDATUTILS::RECALL_PART_NAME(60, name, uom, function, desc);
    EXPECT_EQ(name, "E2300");
    EXPECT_TRUE(gbl::DirectExportPartsValid);
    EXPECT_EQ(backend->shownMessages.size(), 1u);

    gbl::DirectExportPartsValid = false;
    ui::setBackend(nullptr);
}
