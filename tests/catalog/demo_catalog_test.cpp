// The demo catalog as the part-data routines read it: the databases are built
// from the merge files by the headless build, then the stock lengths, prices,
// part parameters, metal-group descriptions, colours and general parameters
// come back through the routines that the take-off and the bid recap use.
#include "catalog/generator/frmVornikMerge.h"
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modDbsUtils_fields.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

const std::string F(1, static_cast<char>(250));

class DemoCatalogData : public ::testing::Test {
protected:
    static inline QTemporaryDir* s_dir = nullptr;
    static inline std::shared_ptr<dao::Database> s_master;
    static inline std::shared_ptr<dao::Database> s_catalog;
    static inline std::string s_buildReport;
    static inline int s_buildResult = -1;

    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        modGblProcs::SetErrorReportText("");
        s_buildResult = generator::buildDatabases(EQ_DEMO_CSVS, s_dir->path().toStdString());
        s_buildReport = modGblProcs::ErrorReportText();
        if (s_buildResult != 0) return;
        s_master = dao::Database::open(s_dir->path().toStdString() + "/Fnlx.mdb");
        s_catalog = dao::Database::open(s_dir->path().toStdString() + "/BRENTAX.mdb");
    }

    static void TearDownTestSuite()
    {
        if (s_master) s_master->close();
        if (s_catalog) s_catalog->close();
        s_master.reset();
        s_catalog.reset();
        delete s_dir;
        s_dir = nullptr;
    }

    void SetUp() override
    {
        ASSERT_EQ(s_buildResult, 0) << s_buildReport;
        gbl::EditionCode = "BRENTAX";
        catalogstore::resetStoreState();
        gbl::FnlxDB = s_master;
        gbl::DataDB = s_catalog;
        FLDATUTILS::FLDATUTILS_PROLOGUE();
    }

    void TearDown() override
    {
        catalogstore::resetStoreState();
        catalogstore::services() = catalogstore::Services{};
        gbl::FnlxDB.reset();
        gbl::DataDB.reset();
    }

    static std::string field(const std::string& record, std::int32_t n)
    {
        return modDbsUtils::GetTrimmedField(record, n, F);
    }
};

TEST_F(DemoCatalogData, StockLengthsAndSawKerfOfTheExtrusions)
{
    struct Case {
        const char* part;
        const char* lengths;
        double kerf;
    };
    const Case cases[] = {
        {"BX-200H", "288", 0.125},          // one stock length
        {"BX-200V", "288\\252\\", 0.125},   // mullions come in two lengths
        {"BX-240SR", "288", 0.125},
        {"1 CLEAR INS AN", "288", 0.125},   // glass has no stock length: the defaults
    };
    for (const Case& c : cases) {
        std::string list = "stale";
        double kerf = -1;
        FLDATUTILS::RECALL_STOCK_SIZE(c.part, list, kerf);
        EXPECT_EQ(list, c.lengths) << c.part;
        EXPECT_DOUBLE_EQ(kerf, c.kerf) << c.part;
    }
}

TEST_F(DemoCatalogData, PricesPerFinishAndTheFinishMatrix)
{
    struct Case {
        std::int32_t o4;
        const char* part;
        const char* colour;
        const char* type;
        bool cmp;
        double multiplier;
        double price;
    };
    const Case cases[] = {
        {0, "BX-200H", "#14 CLEAR ANODIZED", "", true, 0, 3.85},                // matrix 1.00
        {1, "", "#40 DARK BRONZE ANODIZED", "PACKAGE", true, 0, 4.31 * 0.96},   // by address, matrix 0.96
        {0, "BX-200V", "#70 PAINTED", "DEALER COST", true, 0, 3.41 * 0.94},
        {0, "BX-200V", "#70 PAINTED", "PACKAGE", false, 0.9, 5.50 * 0.9},   // the caller's multiplier
        {0, "BX-220GS", "#40 DARK BRONZE ANODIZED", "PACKAGE", true, 0, 0.69 * 0.96},
        {0, "1 CLEAR INS AN", "#14 CLEAR ANODIZED", "PACKAGE", true, 0, 12.50},   // glass: price per square foot
        {0, "HW-PIVOT", "#40 DARK BRONZE ANODIZED", "PACKAGE", false, 0, 127.44},
        {0, "HW-CLOSER", "#14 CLEAR ANODIZED", "DEALER COST", false, 0, 147.00},
        {0, "HW-CLOSER", "#70 PAINTED", "PACKAGE", false, 0, 245.00},            // no painted row: undefined finish
        {0, "SIL-795", "#40 DARK BRONZE ANODIZED", "PACKAGE", false, 0, 9.85},   // sealant has one finish
        {0, "HW-SETBLOCK", "#14 CLEAR ANODIZED", "PACKAGE", true, 0, 0.85},
    };
    for (const Case& c : cases) {
        std::string code = c.part;
        std::string type = c.type;
        const double price = FLDATUTILS::RECALL_PART_PRICING(c.o4, 120, c.colour, code, type, c.multiplier, c.cmp, 0);
        EXPECT_NEAR(price, c.price, 1e-9) << c.part << " " << c.colour << " " << c.type;
        EXPECT_FALSE(code.empty()) << c.part;
        if (std::string(c.type).empty()) {
            EXPECT_EQ(type, "PACKAGE");
        }
    }
    // Every part the catalog sells has a price in every finish of the colour table.
    auto parts = s_catalog->openRecordset("SELECT NAME, FUNCTION FROM \"CATALOG PARTS\"", dao::RecordsetType::Snapshot);
    for (; !parts->eof(); parts->moveNext()) {
        std::string name = parts->field("NAME").toString();
        for (const char* colour : {"#14 CLEAR ANODIZED", "#40 DARK BRONZE ANODIZED", "#70 PAINTED"}) {
            std::string code = name;
            std::string type = "PACKAGE";
            EXPECT_GT(FLDATUTILS::RECALL_PART_PRICING(0, 0, colour, code, type, 0, true, 0), 0.0)
                << name << " (" << parts->field("FUNCTION").toString() << ") in " << colour;
        }
    }
}

TEST_F(DemoCatalogData, FinishMultipliersBySection)
{
    struct Case {
        const char* part;
        const char* colour;
        const char* metalGroup;
        double multiplier;
    };
    const Case cases[] = {
        {"BX-200H", "#40 DARK BRONZE ANODIZED", "", 0.96},
        {"BX-200H", "#70 PAINTED", "", 0.94},
        {"BX-200H", "#14 CLEAR ANODIZED", "", 1.0},
        {"1 CLEAR INS AN", "#70 PAINTED", "", 1.0},   // glass: section C1 is not discounted
    };
    for (const Case& c : cases) {
        std::string code = c.part;
        EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_PART_CMP_MULT(0, code, c.colour, c.metalGroup, ""), c.multiplier)
            << c.part << " " << c.colour << " " << c.metalGroup;
    }
}

TEST_F(DemoCatalogData, FinishCodesOfTheColourTable)
{
    EXPECT_EQ(FLDATUTILS::GET_CATALOG_COLOR_DESCRIPTION("#40 DARK BRONZE ANODIZED"), "#40 DARK BRONZE ANODIZED");
    EXPECT_EQ(FLDATUTILS::GET_CATALOG_COLOR_DESCRIPTION(" #70"), "#70 PAINTED");
    EXPECT_EQ(FLDATUTILS::GET_CATALOG_COLOR_DESCRIPTION("#99 MILL"), "NO COLOR FOUND");
}

TEST_F(DemoCatalogData, DesignParametersOfTheFramingParts)
{
    std::int32_t o4 = 0;
    std::string code = "BX-200V", function, uom, assembly;
    double fw = 0, fd = 0, saw = 0, b1 = 0, b2 = 0, ixx = 0, iyy = 0, sxx = 0, weight = 0;
    std::int16_t pockets = 0;
    FLDATUTILS::RECALL_ALL_PART_PARAMS(o4, code, function, uom, fw, fd, saw, pockets, b1, b2, ixx, iyy, sxx, weight,
                                       assembly);
    EXPECT_EQ(code, "BX-200V");
    EXPECT_EQ(o4, 4);
    EXPECT_EQ(function, "EXTRUSION");
    EXPECT_EQ(uom, "LINEAL FOOT");
    EXPECT_DOUBLE_EQ(fw, 2.0);
    EXPECT_DOUBLE_EQ(fd, 4.5);
    EXPECT_EQ(pockets, 2);
    EXPECT_DOUBLE_EQ(b1, 0.375);
    EXPECT_DOUBLE_EQ(b2, 0.375);
    EXPECT_DOUBLE_EQ(ixx, 1.544);

    struct Case {
        const char* part;
        double width, depth, weight;
    };
    const Case cases[] = {
        {"BX-200H", 2.0, 4.5, 1.284},
        {"BX-200HC", 2.25, 4.5, 0.804},
        {"BX-220GS", 0.625, 1.0, 0.142},
        {"BX-230AD", 1.25, 2.0, 0.276},
    };
    for (const Case& c : cases) {
        std::string name = c.part;
        EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FRAMING_WIDTH(0, name), c.width) << c.part;
        name = c.part;
        EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_FRAMING_DEPTH(0, name), c.depth) << c.part;
        name = c.part;
        EXPECT_DOUBLE_EQ(FLDATUTILS::RECALL_UNIT_WEIGHT(0, name), c.weight) << c.part;
        // The plain-number reader of the framing width agrees with the dimension reader.
        double plain = -1;
        if (std::string(c.part) != "BX-220GS" && std::string(c.part) != "BX-230AD") {
            FLDATUTILS::RECALL_PART_FWID(c.part, plain);
            EXPECT_DOUBLE_EQ(plain, c.width) << c.part;
        }
    }
}

TEST_F(DemoCatalogData, MetalGroupDescriptionGlazingAndKeyWords)
{
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_DESCRIPTION("BX-200 STOREFRONT"), "BX-200 2 X 4-1/2 CENTER GLAZED STOREFRONT");
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_DESCRIPTION("BX-200 STOREFRONT"), "CENTER GLAZED");
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_SPEC_KEY_WORDS("BX-200 STOREFRONT"), "STOREFRONT\\CENTER\\");
    EXPECT_EQ(FLDATUTILS::RECALL_METAL_DESCRIPTION("NO SUCH GROUP"), "UNKNOWN");
}

TEST_F(DemoCatalogData, GeneralParametersHoldTheFieldsTheirReadersParse)
{
    std::string table = "FL_GENERAL PARAMETERS", record;
    FLDATUTILS::RECALL_SCREEN_DATA(table, record);
    ASSERT_FALSE(record.empty());
    enum Kind { Length, Number, YesNo };
    struct Case {
        std::int32_t n;
        Kind kind;
        double value;   // lengths and numbers
    };
    const Case cases[] = {
        {4, Length, 0.125}, {5, Length, 0.0625}, {6, Number, 8.25},  {7, Number, 15},   {8, Number, 8.25},
        {9, Number, 12},    {10, Number, 8.25},  {11, Number, 15},   {12, Number, 0},   {13, Number, 10},
        {14, Number, 0},    {15, Number, 10},    {16, Number, 8.25}, {17, Number, 10},  {18, Number, 0},
        {19, Number, 0},    {20, Length, 24},    {21, Length, 0},    {22, Length, 0.5}, {23, Number, 3},
        {24, YesNo, 0},     {25, YesNo, 0},      {26, YesNo, 0},     {27, YesNo, 0},    {28, YesNo, 0},
        {29, YesNo, 0},     {33, Length, 0.125}, {34, YesNo, 0},     {35, YesNo, 0},    {36, YesNo, 0},
    };
    for (const Case& c : cases) {
        const std::string text = field(record, c.n);
        ASSERT_FALSE(text.empty()) << "field " << c.n;
        ASSERT_EQ(text.find(F), std::string::npos) << "field " << c.n << " is missing";
        if (c.kind == YesNo) {
            const std::string upper = vb::UCase(text);
            EXPECT_TRUE(upper == "TRUE" || upper == "FALSE") << "field " << c.n << ": " << text;
        } else {
            double v = -1;
            VBGENIN::DIMENSION_VALUE(text, v);
            EXPECT_DOUBLE_EQ(v, c.value) << "field " << c.n << ": " << text;
        }
    }
    EXPECT_EQ(field(record, 29), "False");   // the catalog is in inches
}

TEST_F(DemoCatalogData, TheDoorGroupRecordHoldsItsFieldsWhereTheEditionsPositionsSayAndNamesCatalogParts)
{
    std::string noCatalog;
    modGblProcs::OpenCatalog("FL_DOOR GROUP2", noCatalog);
    std::string key = "BX-200 NARROW STILE DOOR", table = "FL_DOOR GROUP2", record;
    int delimiter = 0;
    std::int32_t counter = 0;
    ASSERT_TRUE(modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter));

    struct Text {
        std::int32_t position;
        const char* what;
        const char* expected;
    };
    const Text texts[] = {
        {FLDATUTILS::S_OR_P_FLD, "single or pair", "S"},
        {FLDATUTILS::HAND_FLD, "hand", "RH"},
        {FLDATUTILS::STILE_FLD, "stile", "NARROW STILE"},
        {FLDATUTILS::STANDARD_OR_CUSTOM, "standard or custom", "STANDARD"},
        {FLDATUTILS::GRP_TYPE_FLD, "group type", "STOREFRONT"},
        {FLDATUTILS::DOOR_SIZE_FLD, "door size", "3070"},
    };
    for (const Text& t : texts) {
        ASSERT_GT(t.position, 0) << t.what;
        EXPECT_EQ(field(record, t.position), t.expected) << t.what;
    }
    double width = 0, height = 0;
    VBGENIN::DIMENSION_VALUE(field(record, FLDATUTILS::WID_FLD), width);
    VBGENIN::DIMENSION_VALUE(field(record, FLDATUTILS::HEIGHT_FLD), height);
    EXPECT_DOUBLE_EQ(width, 36.0);
    EXPECT_DOUBLE_EQ(height, 84.0);

    // The parts a door group names are parts of the catalog that have a price.
    struct Part {
        std::int32_t position;
        const char* what;
        const char* function;
    };
    const Part parts[] = {
        {FLDATUTILS::HINGE_FLD, "hinges", "DOOR"},
        {FLDATUTILS::CLOSER_FLD, "closer", "DOOR"},
        {FLDATUTILS::LOCK_FLD, "lock", "DOOR"},
        {FLDATUTILS::FRAMING_PC_FLD, "framing part", "EXTRUSION"},
        {FLDATUTILS::DOORLITE_FLD, "door lite", "GLAZING"},
    };
    auto priced = [](const std::string& name) {
        std::string code = name, type = "PACKAGE";
        return FLDATUTILS::RECALL_PART_PRICING(0, 0, "#14 CLEAR ANODIZED", code, type, 0, true, 0);
    };
    for (const Part& p : parts) {
        std::string name = field(record, p.position);
        EXPECT_EQ(FLDATUTILS::RECALL_FUNCTION(0, name), p.function) << p.what << " = " << name;
        EXPECT_GT(priced(name), 0.0) << p.what << " = " << name;
    }
    // The door hardware is a chr(251) list of parts.
    const std::string hardware = field(record, 12);
    const std::string D(1, static_cast<char>(251));
    int count = 0;
    for (std::size_t at = 0, next; (next = hardware.find(D, at)) != std::string::npos; at = next + 1, ++count) {
        std::string name = hardware.substr(at, next - at);
        EXPECT_EQ(FLDATUTILS::RECALL_FUNCTION(0, name), "DOOR") << name;
        EXPECT_GT(priced(name), 0.0) << name;
    }
    EXPECT_GE(count, 3) << hardware;
}

}   // namespace
