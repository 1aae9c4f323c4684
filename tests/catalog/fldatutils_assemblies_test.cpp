#include "fldatutils_fixture.h"

namespace {

using namespace partdata_test;

const std::string D = C(251), S = C(252), R = C(255), E = C(254);

class Assemblies : public CatalogFixture {
protected:
    void SetUp() override
    {
        CatalogFixture::SetUp();
        partsTable();
        part("ASM-1", 1, "EXTRUSION");
        part("MULL", 2, "EXTRUSION");
        part("CAP", 3, "STOP");
        part("CLIP", 4, "HARDWARE");
        part("ASM-2", 5, "MISC.");
        part("STD CLIP", 6, "HARDWARE");
        extruDesignTable();
        extruDesign("MULL", 2, {"", "2", "", "", "", "", "3", "4", "1.5"});
        extruDesign("CAP", 3, {"", "1", "", "", "", "", "0.5", "0.25", "0.125"});
        itemTable(catalog, "ASSEMBLY DATA", {"C3", "PART", "QTY", "EXTRA", "RULE", "COND", "C9", "C10", "C11", "FREQ"});
        add(catalog, "ASSEMBLY DATA", {"ASM-1", 1, "", "MULL", "1", "x", "", "STANDARD", "", "", "", "PER UNIT"});
        add(catalog, "ASSEMBLY DATA", {"ASM-1", 1, "", "CAP", "2", "", "", "", "", "", "", "PER UNIT"});
        add(catalog, "ASSEMBLY DATA", {"ASM-2", 5, "", "NULL", "1", "", "", "", "", "", "", ""});
    }
};

TEST_F(Assemblies, IsAssemblyAndRecord)
{
    EXPECT_FALSE(FLDATUTILS::IS_ASSEMBLY(0));
    EXPECT_TRUE(modGblProcs::LookupOpenTable("ASSEMBLY DATA").found);   // opened even for address 0
    EXPECT_TRUE(FLDATUTILS::IS_ASSEMBLY(1));
    EXPECT_FALSE(FLDATUTILS::IS_ASSEMBLY(5));   // first member has no part
    EXPECT_FALSE(FLDATUTILS::IS_ASSEMBLY(2));   // no assembly record

    std::string rec = FLDATUTILS::RECALL_ASSEMBLY(1);
    EXPECT_EQ(rec.substr(0, 20), "ASSEMBLY DATA\\ASM-1" + D);
    EXPECT_EQ(FLDATUTILS::RECALL_ASSEMBLY(2), "");
    EXPECT_EQ(FLDATUTILS::RECALL_ASSEMBLY(0), "");
}

TEST_F(Assemblies, CheckAssemblyNormalisesMembers)
{
    auto scripted = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(scripted);   // the fixture removes it
    const std::vector<std::string>& messages = scripted->shownMessages;
    auto row = [](const std::string& name, const std::string& part, const std::string& rule) {
        return name + D + "9" + D + D + part + D + "1" + D + D + rule + D + R;
    };
    std::string data = "ASSEMBLY DATA\\" + row("A", "MULL", "FL_METAL RULES\\") + row("A", "NULL", "") +
                       row("A", "GHOST[1]", "FL_GLASS RULES\\");
    FLDATUTILS::CHECK_ASSEMBLY(data);
    std::string metal =
        "FL_METAL RULES\\ASSEMBLY DATA\\A" + S + "9" + S + S + "NOMINAL LENGTH" + S + "0" + S + "100" + S + R;
    EXPECT_EQ(data,
              "ASSEMBLY DATA\\" + row("A", "2", metal) + row("A", "NULL", "") + row("A", "0", "FL_GLASS RULES\\"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "A HAS DAMAGED ASSEMBLY DATA OR MAY NOT BE IN THE CATALOG ");

    std::string empty;
    FLDATUTILS::CHECK_ASSEMBLY(empty);
    EXPECT_EQ(empty, "");
    std::string noParts = "ASSEMBLY DATA\\" + row("A", "NULL", "") + row("A", "", "");
    FLDATUTILS::CHECK_ASSEMBLY(noParts);
    EXPECT_EQ(noParts, "");
}

TEST_F(Assemblies, ConvertForTheStickEditor)
{
    // Member fields: 1 name, 2 O4, 3, 4 part, 5 qty, 6 extra, 7 rules, 8 condition, 9-11, 12 frequency.
    auto member = [](const std::string& part, const std::string& rule) {
        return "A" + D + "9" + D + D + part + D + "2" + D + "x" + D + rule + D + "STANDARD" + D + D + D + D +
               "PER UNIT" + D + R;
    };
    std::string metal =
        "FL_METAL RULES\\A" + S + "9" + S + S + "NOMINAL LENGTH" + S + "0" + S + "100" + S + S + S + S + "V9" + S + R;
    std::string glass = "FL_GLASS RULES\\G" + S + "9" + S + S + "G4" + S + "G5" + S + "G6" + S + "G7" + S + "G8" + S +
                        "G9" + S + "G10" + S + "G11" + S + R;
    std::string record = "ASSEMBLY DATA\\" + member("2", metal) + member("3", glass);
    std::string key = C(0) + C(1);
    std::string list = E + key + S + record + E;
    FLDATUTILS::CONVERT_ASSEMBLY_DATA_FOR_STICK_EDITOR(list);
    // The record's head goes with the first member's name: items keep no names.
    std::string item1 = "2\\2\\x\\PER UNIT\\STANDARD\\V9\\METAL RULES\\NOMINAL LENGTH\\0\\100\\" + D + R;
    // The glazing member carries the value of the metal member before it.
    std::string item2 = "3\\2\\x\\PER UNIT\\STANDARD\\V9\\GLAZING RULES\\G4\\G5\\G6\\G7\\G8\\G9\\G10\\G11\\" + D + R;
    EXPECT_EQ(list, E + key + S + item1 + item2 + E);

    // Without entries, or with an entry whose record has no delimiter, nothing changes.
    std::string none = E + key + S + record;
    FLDATUTILS::CONVERT_ASSEMBLY_DATA_FOR_STICK_EDITOR(none);
    EXPECT_EQ(none, E + key + S + record);
    std::string plain = E + key + S + "NO DELIMITERS" + E;
    FLDATUTILS::CONVERT_ASSEMBLY_DATA_FOR_STICK_EDITOR(plain);
    EXPECT_EQ(plain, E + key + S + "NO DELIMITERS" + E);
}

TEST_F(Assemblies, SectionProperties)
{
    std::int32_t part = 0;   // the part of stick 1, as the frame engine holds it
    FLDATUTILS::services().StickPart = [&part](std::int32_t stick) { return stick == 1 ? part : 0; };
    struct Stick {
        std::int32_t code;
        double ixx;
    };
    // 10,000 is one part's address (none here); 20,003 is MULL and CAP.
    for (const Stick s : {Stick{2, 3}, Stick{3, 0.5}, Stick{20003, 3.5}, Stick{10000, 0}, Stick{0, 0}, Stick{4, 0}}) {
        part = s.code;
        double ixx = -1;
        FLDATUTILS::RECALL_SXX_VALUES(1, ixx);
        EXPECT_DOUBLE_EQ(ixx, s.ixx) << s.code;
    }

    double x = -1, y = -1, z = -1;
    FLDATUTILS::RECALL_SXX_VALUES_BY_O4(2, x, y, z);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 4);
    EXPECT_DOUBLE_EQ(z, 1.5);
    FLDATUTILS::RECALL_SXX_VALUES_BY_O4(4, x, y, z);   // hardware: no section properties
    EXPECT_DOUBLE_EQ(x + y + z, 0);

    FLDATUTILS::IS_ASSEMBLY(1);   // opens ASSEMBLY DATA
    x = y = z = 0;
    FLDATUTILS::RECALL_ASSEMBLY_IXX_IYY(1, x, y, z);   // MULL + CAP, each once
    EXPECT_DOUBLE_EQ(x, 3.5);
    EXPECT_DOUBLE_EQ(y, 4.25);
    EXPECT_DOUBLE_EQ(z, 1.625);
    x = 0;
    y = 0;
    z = 0.5;
    FLDATUTILS::RECALL_ASSEMBLY_IXX_IYY(1, x, y, z);   // own properties: unchanged
    EXPECT_DOUBLE_EQ(x + y + z, 0.5);
    x = y = z = 0;
    FLDATUTILS::RECALL_ASSEMBLY_IXX_IYY(4, x, y, z);   // no assembly
    EXPECT_DOUBLE_EQ(x + y + z, 0);
}

TEST_F(Assemblies, PrimarySectionOfACatalogGroup)
{
    itemTable(catalog, "FL_METAL GROUP", {"PRIMARY SECTION"});
    add(catalog, "FL_METAL GROUP", {"SF-450", 1, "SECTION A1"});
    EXPECT_EQ(FLDATUTILS::RECALL_MET_GRP_PRIMARY_SECTION("SF-450"), "SECTION A1");
    EXPECT_EQ(FLDATUTILS::RECALL_MET_GRP_PRIMARY_SECTION("NONE"), "");
    EXPECT_FALSE(modGblProcs::LookupOpenTable("FL_METAL GROUP").found);
}

TEST_F(Assemblies, ExplodeADoorAssembly)
{
    part("DA-1", 10, "DOOR");
    part("A", 11, "HARDWARE");
    part("B", 12, "HARDWARE");
    add(catalog, "ASSEMBLY DATA", {"DA-1", 10, "", "A", "2", "", "", "", "", "", "", ""});
    add(catalog, "ASSEMBLY DATA", {"DA-1", 10, "", "STD CLIP", "4", "", "", "", "", "", "", ""});
    add(catalog, "ASSEMBLY DATA", {"DA-1", 10, "", "B[2]\\LEFT", "1", "", "", "", "", "", "", ""});
    add(catalog, "ASSEMBLY DATA", {"DA-1", 10, "", "C", "0", "", "", "", "", "", "", ""});
    std::string names = "old";
    std::int32_t count = 9;
    FLDATUTILS::EXPLODE_DOOR_ASSEM(10, names, count);
    EXPECT_EQ(names, "A\\A\\B\\");
    EXPECT_EQ(count, 0);
    FLDATUTILS::EXPLODE_DOOR_ASSEM(12, names, count);   // no assembly
    EXPECT_EQ(names, "");
}

}   // namespace
