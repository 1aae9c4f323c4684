#include "fldatutils_fixture.h"

#include "platform/vb/vb.h"

namespace {

using namespace partdata_test;

class MetalGroups : public CatalogFixture {
protected:
    std::shared_ptr<dao::Database> project;

    void SetUp() override
    {
        CatalogFixture::SetUp();
        itemTable(catalog, "FL_METAL GROUP", {"DESCRIP", "PRIMARY SECTION"});
        add(catalog, "FL_METAL GROUP", {"SF-450", 1, "Storefront 450", "SECTION A1"});
        add(catalog, "FL_METAL GROUP", {"BLANK", 2, "", ""});
        itemTable(catalog, "FL_METAL SPEC", {"TYPE OF GLAZING", "FAB RULE"});
        add(catalog, "FL_METAL SPEC", {"SF-450", 1, "CENTER", "SECTION C2"});
        itemTable(catalog, "WINDOW GROUP", {"DESCRIP"});
        add(catalog, "WINDOW GROUP", {"WIN-1", 1, "Window group"});
        itemTable(catalog, "CAD SECTION LOOKUP", {"KEY WORDS"});
        add(catalog, "CAD SECTION LOOKUP", {"SF-450", 1, "STOREFRONT\\2X4\\"});
        add(catalog, "CAD SECTION LOOKUP", {"MINE", 2, "OWN\\"});

        gbl::ProjectFolder = folder();
        gbl::CurrentProject = "Job1";
        project = dao::Database::create(folder() + "/Job1.mdb");
        plainTable(project, "MetalGroups",
                   {{"MetalGroup", dao::FieldType::Text},
                    {"MetalGroupData", dao::FieldType::Memo},
                    {"OriginalMetalGroup", dao::FieldType::Text}},
                   {});
        // Field 4 (chr(250)) is the description; field 7 counted at chr(251) the glazing type;
        // field 20 the primary section.
        std::string data = "MetalGroups\\MINE" + F + "9" + F + F + "My storefront" + F;
        for (int i = 5; i <= 19; ++i) data += F;
        data += "SECTION D1" + F;
        add(project, "MetalGroups", {"MINE", data, "SF-450"});
        add(project, "MetalGroups", {"O'BRIEN", "X" + F + F + F + F, "SF-450"});
        add(project, "MetalGroups", {"ORPHAN", dao::Value(), dao::Value()});
        std::string spec = "A" + C(251) + C(251) + C(251) + C(251) + C(251) + C(251) + "GLAZED" + C(251);
        add(project, "MetalGroups", {"SPEC", spec, ""});
        project->close();
    }
    void TearDown() override
    {
        gbl::ProjectFolder.clear();
        gbl::CurrentProject.clear();
        CatalogFixture::TearDown();
    }
};

TEST_F(MetalGroups, Descriptions)
{
    struct Case {
        const char* name;
        const char* description;
        const char* glazing;
    };
    const Case cases[] = {
        {"SF-450", "Storefront 450", "CENTER"},
        {"BLANK", "", "UNKNOWN"},   // an empty description stays empty
        {"WIN-1", "Window group", "Window group"},
        {"NONE", "UNKNOWN", "UNKNOWN"},
        {"prj:  MINE  ", "My storefront", "CENTER"},
        {"PRJ:O'BRIEN", "Storefront 450", "CENTER"},   // the quote is part of the name
        {"PRJ:ORPHAN", "UNKNOWN", "UNKNOWN"},
        {"PRJ:SPEC", "UNKNOWN", "GLAZED"},
        {"PRJ:MISSING", "UNKNOWN", "UNKNOWN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FLDATUTILS::RECALL_METAL_DESCRIPTION(c.name), c.description) << c.name;
        EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_DESCRIPTION(c.name), c.glazing) << c.name;
    }
    FLDATUTILS::RECALL_METAL_DESCRIPTION("SF-450");
    EXPECT_FALSE(modGblProcs::LookupOpenTable("FL_METAL GROUP").found);
    EXPECT_FALSE(modGblProcs::LookupOpenTable("WINDOW GROUP").found);
}

TEST_F(MetalGroups, CadKeyWords)
{
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_KEY_WORDS("SF-450"), "STOREFRONT\\2X4\\");
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_KEY_WORDS("PRJ:MINE"), "STOREFRONT\\2X4\\");
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_KEY_WORDS("PRJ: MINE"), "STOREFRONT\\2X4\\");
    // Not in the project: the catalog group of the same name.
    gbl::CurrentProject = "Job1";
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_KEY_WORDS("PRJ:SF-450"), "STOREFRONT\\2X4\\");
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_KEY_WORDS("NONE"), "");
    EXPECT_FALSE(modGblProcs::LookupOpenTable("CAD SECTION LOOKUP").found);
}

TEST_F(MetalGroups, PrimarySectionOfAProjectCopy)
{
    EXPECT_EQ(FLDATUTILS::RECALL_MET_GRP_PRIMARY_SECTION("prj:MINE"), "SECTION D1");
    EXPECT_EQ(FLDATUTILS::RECALL_MET_GRP_PRIMARY_SECTION("PRJ:O'BRIEN"), "SECTION C2");   // its FAB RULE
    EXPECT_EQ(FLDATUTILS::RECALL_MET_GRP_PRIMARY_SECTION("PRJ:MISSING"), "");
    EXPECT_EQ(FLDATUTILS::RECALL_MET_GRP_PRIMARY_SECTION("SF-450"), "SECTION A1");
}

TEST_F(MetalGroups, ProjectNameNeverLeavesTheProjectFolder)
{
    gbl::CurrentProject = "../Job1";
    EXPECT_THROW(FLDATUTILS::RECALL_METAL_DESCRIPTION("PRJ:MINE"), vb::Error);
}

class ColumnLists : public CatalogFixture {};

TEST_F(ColumnLists, ValuesOfOneColumn)
{
    plainTable(master, "FL_COLORS",
               {{"FinishID", dao::FieldType::Long},
                {"FL_COLORS", dao::FieldType::Text},
                {"DESCRIPTION", dao::FieldType::Text},
                {"LISTID", dao::FieldType::Long}},
               {"FinishID"});
    add(master, "FL_COLORS", {1, "Clear", "CLEAR ANODIZED", 2});
    add(master, "FL_COLORS", {2, dao::Value(), "BLACK", 1});
    plainTable(master, "EMPTY LIST", {{"DESCRIPTION", dao::FieldType::Text}}, {});
    EXPECT_EQ(FLDATUTILS::GETCOLORDESCRIPTION("FL_COLORS"), "CLEAR ANODIZED\\BLACK\\");
    EXPECT_EQ(FLDATUTILS::GETCOLORDESCRIPTION("EMPTY LIST"), "");
    EXPECT_EQ(FLDATUTILS::GetListBYREF("FL_COLORS", "FinishID"), "1\\2\\");
    EXPECT_EQ(FLDATUTILS::GetColorPriceList(""), "Clear\\\\");
    EXPECT_EQ(FLDATUTILS::GetColorPriceList("LISTID"), "\\Clear\\");
    // Names from callers are checked against the schema, never spliced.
    EXPECT_THROW(FLDATUTILS::GetColorPriceList("LISTID; DROP TABLE FL_COLORS"), vb::Error);
    EXPECT_THROW(FLDATUTILS::GETCOLORDESCRIPTION("NO SUCH TABLE"), vb::Error);
    EXPECT_THROW(FLDATUTILS::GetListBYREF("FL_COLORS", "NOPE"), vb::Error);
}

class Reflect : public CatalogFixture {};

TEST_F(Reflect, DoorsMirroredIntoTheDoorList)
{
    auto db = dao::Database::create(folder() + "/Job2.mdb");
    plainTable(db, "DoorList",
               {{"FRAMESETID", dao::FieldType::Integer},
                {"FRAMEID", dao::FieldType::Integer},
                {"DoorKey", dao::FieldType::Integer},
                {"Panel", dao::FieldType::Long},
                {"ROW", dao::FieldType::Long},
                {"DoorColorId", dao::FieldType::Integer},
                {"FrameColorId", dao::FieldType::Integer}},
               {});
    std::int32_t panels = 4;   // the frame engine's current frame
    FLDATUTILS::services().ProjectDB = [db] { return db; };
    FLDATUTILS::services().FramePanels = [&panels] { return panels; };
    auto record = [](const std::string& name, const std::string& door, const std::string& frame) {
        std::string r = name + F;
        for (int i = 2; i <= 40; ++i) r += F;
        return r + door + F + frame + F;
    };
    auto entry = [](int panel, int row, const std::string& rec) {
        return C(panel) + C(row) + C(static_cast<int>(rec.size() / 250)) + C(static_cast<int>(rec.size() % 250)) + rec;
    };
    std::string a = record("A", "5", "7"), b = record("B", "6", "8");
    std::string doors = entry(1, 1, a) + entry(3, 2, b);
    FLDATUTILS::REFLECT_GLOBAL_DOOR_DATA(2, 9, doors);
    EXPECT_EQ(doors, entry(4, 1, a) + entry(2, 2, b));
    auto rs = db->openRecordset("SELECT * FROM DoorList ORDER BY DoorKey", dao::RecordsetType::Snapshot);
    std::vector<std::string> rows;
    for (; !rs->eof(); rs->moveNext()) {
        std::string r;
        for (const char* f : {"FRAMESETID", "FRAMEID", "DoorKey", "Panel", "ROW", "DoorColorId", "FrameColorId"})
            r += rs->field(f).toString() + ",";
        rows.push_back(r);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"2,9,1,4,1,5,7,", "2,9,2,2,2,6,8,"}));

    // A door beyond the frame's panels cannot be mirrored.
    panels = 1;
    std::string far = entry(3, 1, a);
    EXPECT_THROW(FLDATUTILS::REFLECT_GLOBAL_DOOR_DATA(2, 9, far), vb::Error);
    rs->close();
    db->close();
}

}   // namespace
