#include "fldatutils_fixture.h"

#include "catalog/partdata/FLDATUTILS_doorframe.h"
#include "platform/settings/settings.h"

#include <map>

namespace {

using namespace partdata_test;

const std::string R = C(255);

// A section of nested rows: its name, "\", rows of fields each ended by the
// marker and closed by chr(255); a section deeper than chr(251) is closed by
// the enclosing level's delimiter as it would be inside a sub-record.
std::string section(const std::string& name, const std::vector<std::vector<std::string>>& rows, int marker = 251)
{
    std::string s = name + "\\";
    for (const auto& row : rows) {
        for (const auto& f : row) s += f + C(marker);
        s += R;
    }
    if (marker > 251) s += C(marker - 1);
    return s;
}

// A door-group record of 60 chr(250)-ended fields.
std::string doorRecord(const std::map<int, std::string>& fields)
{
    std::string r;
    for (int i = 1; i <= 60; ++i) {
        auto it = fields.find(i);
        r += (it == fields.end() ? std::string() : it->second) + F;
    }
    return r;
}

struct DoorOut {
    std::string name, data, total, glass, bottomRail, panelRails, replacement, modDepths, adapters, groupType, rails,
        style, gaps = "kept", topRail;
    double width = -1, height = -1, price = -1, left = -7, right = -7;
    std::int32_t stock = -1, topRailWidth = -1;
    std::int16_t flush = 5;
};

class DoorRecall : public CatalogFixture {
protected:
    QTemporaryDir m_settingsDir;

    void SetUp() override
    {
        CatalogFixture::SetUp();
        settings::setStoreFile(m_settingsDir.path().toStdString() + "/settings.ini");
        edition("QVTMETAL");
        itemTable(catalog, "CATALOG PARTS", {"FUNCTION", "UOM", "VENDOR", "DESCRIPTION", "SECTION", "FEATURES"});
        addPart("GLASS-1", 1, "GLAZING");
        addPart("RAIL-A", 2, "HARDWARE");
        addPart("PULL", 3, "HARDWARE");
        addPart("CLOSER-C", 4, "HARDWARE", "CONCEALED OVERHEAD\\");
        addPart("CLOSER-S", 5, "HARDWARE", "SURFACE\\");
        addPart("OPT-1", 6, "HARDWARE");
        addPart("JAMB", 7, "EXTRUSION");
        addPart("HEAD", 8, "EXTRUSION");
        addPart("SILL", 9, "EXTRUSION");
        addPart("ADAPT", 10, "ADAPTER");
        addPart("NOWIDTH", 11, "ADAPTER");
        addPart("MULLASM", 12, "EXTRUSION");
        extruDesignTable();
        extruDesign("JAMB", 7, {"", "1.75", "", "0.5", "0.25"});
        extruDesign("HEAD", 8, {"", "2", "", "0.625", "0.375"});
        extruDesign("SILL", 9, {"", "4", "", "0.75", "0.5"});
        extruDesign("ADAPT", 10, {"", "1.5"});
        extruDesign("MULLASM", 12, {"", "3"});
        plainTable(catalog, "FL_PART PRICING",
                   {{"NAME", dao::FieldType::Text},
                    {"O4", dao::FieldType::Long},
                    {"Finish", dao::FieldType::Text},
                    {"PACKAGE", dao::FieldType::Text}},
                   {});
        add(catalog, "FL_PART PRICING", {"RAIL-A", 2, "#14 CLEAR", "10"});
        add(catalog, "FL_PART PRICING", {"PULL", 3, "#14 CLEAR", "100"});
        add(catalog, "FL_PART PRICING", {"PULL", 3, "#40 BLACK", "200"});
        add(catalog, "FL_PART PRICING", {"OPT-1", 6, "#14 CLEAR", "1000"});
        itemTable(catalog, "ASSEMBLY DATA", {"C3", "PART", "QTY"});
        add(catalog, "ASSEMBLY DATA", {"MULLASM", 12, "", "JAMB", "1"});
        plainTable(master, "FL_COLORS",
                   {{"FinishID", dao::FieldType::Long},
                    {"DESCRIPTION", dao::FieldType::Text},
                    {"FNLXFINISH", dao::FieldType::Text}},
                   {"FinishID"});
        add(master, "FL_COLORS", {1, "#14 CLEAR", "#14 CLEAR"});
        add(master, "FL_COLORS", {2, "#40 BLACK", "#40 BLACK"});
        plainTable(master, "FL_FRAME TYPE", {{"FL_FRAME TYPE", dao::FieldType::Text}}, {});
        for (int i = 1; i <= 29; ++i) add(master, "FL_FRAME TYPE", {"FT" + std::to_string(i)});
        assemblyList.clear();
        FLDATUTILS::services().FrameAssemblyList = [this] { return &assemblyList; };
        gbl::FnlxDB = master;
    }
    std::string assemblyList;   // the current frame's assembly data, as the frame engine holds it

    void TearDown() override
    {
        gbl::FnlxDB.reset();
        settings::setStoreFile({});
        CatalogFixture::TearDown();
    }
    void addPart(const std::string& name, int o4, const std::string& function, const std::string& features = "")
    {
        add(catalog, "CATALOG PARTS", {name, o4, function, "EACH", "", "", "", features});
    }

    DoorOut recall(std::string fdata, std::int16_t color = 1)
    {
        DoorOut o;
        std::string catalogName = "DOOR GROUP";
        FLDATUTILS::RECALL_DOOR_DATA(catalogName, fdata, color, o.name, o.data, o.width, o.height, o.total, o.price,
                                     o.glass, o.bottomRail, o.panelRails, o.replacement, o.modDepths, o.stock,
                                     o.adapters, o.groupType, o.rails, o.topRailWidth, o.flush, o.style, o.left,
                                     o.right, o.gaps, o.topRail);
        return o;
    }

    // QVTMETAL positions: group type 7, single/pair 9, width 10, height 11,
    // stile 12, handing 13, frame type 14, transom 15, door lite 18, stock 31,
    // bottom rail 32, standard-or-custom 6.
    static std::map<int, std::string> basicDoor()
    {
        return {{6, "STANDARD"}, {7, "door"},          {9, "S"},   {10, "3'"},
                {11, "7'"},      {12, "NARROW STILE"}, {13, "LH"}, {14, "FT3"}};
    }
};

TEST_F(DoorRecall, DoorCodeByStileLeavesHandingAndFrameWidth)
{
    struct Case {
        const char* edition;
        const char* stile;
        const char* sOrP;
        const char* hand;
        const char* frameType;
        const char* code;
    };
    const Case cases[] = {
        {"QVTMETAL", "H WIDE STILE", "P", "HRSO", "FT5", "WPDRO2.25"},
        {"QVTMETAL", "", "S", "XX", "NOPE", "NSS"},
        {"QVTMETAL", "MEDIUM STILE", "P", "DA", "FT2", "MPDPO2.0"},
        {"QVTMETAL", "NARROW STILE", "S", "LHR", "FT19", "NSSLO2.5"},
        {"PELIMARE", "NARROW STILE", "S", "HLSI", "FT9", "NSSLO2.5"},
        {"PELIMARE", "NARROW STILE", "S", "SO", "FT10", "NSSPO"},   // beyond the group's range
        {"HELDRONIX", "WIDE STILE", "S", "RH", "FT7", "WSSRO2.5"},
        {"MIRSO", "MEDIUM STILE", "P", "RHR", "FT21", "MPDRO2.5"},
        {"MORVCAT", "MEDIUM STILE", "S", "LH", "FT2", "MSSLO"},   // no frame-width group
    };
    for (const auto& c : cases) {
        edition(c.edition);
        auto fields = basicDoor();
        fields[12] = c.stile;
        fields[9] = c.sOrP;
        fields[13] = c.hand;
        fields[14] = c.frameType;
        fields[55] = "";   // no stop part
        DoorOut o = recall(doorRecord(fields));
        EXPECT_EQ(o.data, c.code) << c.edition << " " << c.stile;
        EXPECT_EQ(o.name, "DR");
        EXPECT_EQ(o.style, c.stile);
    }
}

TEST_F(DoorRecall, SizeStockGroupAndGlass)
{
    auto fields = basicDoor();
    fields[18] = "GLASS-1";
    DoorOut o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.width, 36);
    EXPECT_DOUBLE_EQ(o.height, 84);
    EXPECT_EQ(o.stock, 249);
    EXPECT_EQ(o.groupType, "DOOR");
    EXPECT_EQ(o.glass, "GLASS-1");
    EXPECT_EQ(o.flush, 0);
    EXPECT_EQ(o.bottomRail, "STD");
    EXPECT_EQ(o.total + o.rails + o.adapters + o.gaps, "");
    EXPECT_DOUBLE_EQ(o.left + o.right, -14);   // leaf widths only for MIRSO pairs

    struct Case {
        const char* standard;
        const char* frameType;
        std::int32_t stock;
    };
    for (const Case c : {Case{"CUSTOM", "FT1", 0}, Case{"Custom", "FT1", 249}, Case{"STANDARD", "FAB FT", 0}}) {
        fields[6] = c.standard;
        fields[14] = c.frameType;
        EXPECT_EQ(recall(doorRecord(fields)).stock, c.stock) << c.standard << " " << c.frameType;
    }
}

TEST_F(DoorRecall, MirsoLeafWidthsAndDoorGaps)
{
    edition("MIRSO");
    std::string setupSeen;
    std::int32_t rowsSeen = -1;
    FLDATUTILS::services().GET_DOOR_GAPS = [&](const std::string& setup, double& l, double& r, double& t, double& b,
                                               std::int32_t rows, double& middle, double& stop) {
        setupSeen = setup;
        rowsSeen = rows;
        l = 0.125;
        r = 0.25;
        t = 0.5;
        b = 0.75;
        middle = 1;
        stop = 99;   // not used
    };
    auto fields = basicDoor();
    fields[9] = "P";
    fields[10] = "72";
    fields[53] = "LEFT";
    fields[54] = "30 1/2";
    fields[55] = "JAMB";   // stop part: its framing width joins the middle gap
    fields[47] = section("DOOR SETUP2", {{"S1", "1"}, {"S2", "1"}});
    DoorOut o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.left, 30.5);
    EXPECT_DOUBLE_EQ(o.right, 41.5);
    EXPECT_EQ(o.gaps, "0.125\\0.25\\0.75\\0.5\\2.75\\");
    EXPECT_EQ(rowsSeen, 2);
    EXPECT_EQ(setupSeen.substr(0, 3), "\\S1");

    fields[53] = "RIGHT";
    o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.right, 30.5);
    EXPECT_DOUBLE_EQ(o.left, 41.5);
    fields[9] = "S";   // single doors keep the caller's leaf widths
    o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.left + o.right, -14);
}

TEST_F(DoorRecall, FlushDoorsOfTheVelstrandEdition)
{
    edition("VELSTRAND");
    auto fields = basicDoor();
    fields[50] = "PULL";
    EXPECT_EQ(recall(doorRecord(fields)).flush, -1);
    fields[50] = "NULL";
    EXPECT_EQ(recall(doorRecord(fields)).flush, 0);
    edition("QVTMETAL");
    fields[50] = "PULL";
    EXPECT_EQ(recall(doorRecord(fields)).flush, 0);
}

TEST_F(DoorRecall, EditionWithoutPositionsReadsNoFields)
{
    edition("ZANDORIX");
    auto fields = basicDoor();
    fields[1] = "S";   // would be read as a field of its own if position 0 meant field 1
    DoorOut o = recall(doorRecord(fields));
    EXPECT_EQ(o.data, "NPD");
    EXPECT_DOUBLE_EQ(o.width, 0);
    EXPECT_EQ(o.adapters + o.gaps, "");

    // An empty door-group record reads as empty fields.
    edition("QVTMETAL");
    o = recall("");
    EXPECT_EQ(o.data, "NPD");
    EXPECT_EQ(o.stock, 249);
    EXPECT_DOUBLE_EQ(o.price, 0);
    EXPECT_EQ(o.replacement, "");
}

TEST_F(DoorRecall, EditionsWithTheirOwnDoorCatalogs)
{
    int brentaxCalls = 0, dralCalls = 0;
    auto& sv = FLDATUTILS::services();
    sv.RECALL_BRENTAX_DOOR_DATA = [&](std::string&, std::string&, std::int16_t&, std::string& name, std::string&,
                                      double&, double&, std::string&, double& price, std::string&, std::string&,
                                      std::string&, std::string&, std::string&, std::int32_t&, std::string&,
                                      std::string&, std::string&, std::int32_t&, double& left, double&) {
        ++brentaxCalls;
        name = "BX";
        price = 12;
        left = 18;
    };
    sv.RECALL_DRAL_DOOR_DATA = [&](std::string&, std::string&, std::int16_t&, std::string& name, std::string&, double&,
                                   double&, std::string&, double&, std::string&, std::string&, std::string&,
                                   std::string&, std::string&, std::int32_t&, std::string&, std::string&, std::string&,
                                   std::int32_t&, std::int16_t& flush) {
        ++dralCalls;
        name = "DL";
        flush = -1;
    };
    edition("CBRENTAX");
    DoorOut o = recall(doorRecord({{16, "MEDIUM STILE"}}));
    EXPECT_EQ(brentaxCalls, 1);
    EXPECT_EQ(o.name, "BX");
    EXPECT_DOUBLE_EQ(o.price, 12);
    EXPECT_DOUBLE_EQ(o.left, 18);
    EXPECT_EQ(o.style, "MEDIUM STILE");
    EXPECT_EQ(o.gaps, "kept");   // the caller's value, untouched

    edition("DRAL");
    o = recall(doorRecord({{12, "WIDE STILE"}}));
    EXPECT_EQ(dralCalls, 1);
    EXPECT_EQ(o.name, "DL");
    EXPECT_EQ(o.flush, 5);   // the flag of its own is dropped
    EXPECT_EQ(o.style, "");
}

TEST_F(DoorRecall, PricesOfItemsStockAndOptions)
{
    auto fields = basicDoor();
    // Field 27: six items; every third from the first is priced (items 1 and 4).
    std::string items;
    for (int i = 1; i <= 6; ++i) {
        std::string qty = std::to_string(i);
        items += "I" + C(251) + C(251) + C(251) + "PULL" + C(251) + qty + C(251) + C(251) + "DEFAULT" + C(251) + R;
    }
    fields[27] = items;
    DoorOut o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.price, (1 + 4) * 100);

    // Stock items: quantity, part, colour at sub-fields i+4..i+6.
    fields.erase(27);
    std::string S = C(251);
    fields[31] = S + S + S + S + "2" + S + "PULL" + S + "#40 BLACK" + S;
    o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.price, 400);

    // Stock options: a quantity only gates, each chosen option is priced once.
    fields.erase(31);
    std::string options = "FL_STOCK OPTIONS2\\OPT" + S + "1" + S + S + S + "3" + S + "OPT-1" + S + "" + S + "0" + S +
                          "PULL" + S + "DEFAULT" + S + R;
    fields[40] = options;
    o = recall(doorRecord(fields));
    EXPECT_DOUBLE_EQ(o.price, 1000);
}

TEST_F(DoorRecall, CrossRailsRailsAndClosers)
{
    auto fields = basicDoor();
    fields[12] = "MEDIUM STILE";
    // Cross rails: part, colour, a, b, ..., d at sub-field 13; fields 15/16 of the section.
    std::vector<std::string> rail = {"R1", "1", "", "RAIL-A", "DEFAULT", "12", "30",  "",
                                     "",   "",  "", "",       "D",       "",   "X15", "X16"};
    std::vector<std::string> noB = {"R2", "1", "", "RAIL-A", "#40", "12", "", "", "", "", "", "", "", "", "", ""};
    fields[41] = section("DOOR CROSS RAILS", {rail, noB});
    fields[42] = section("FL_CLOSER", {{"C1", "1", "", "CLOSER-C"}, {"C2", "1", "", "CLOSER-S"}});
    fields[32] = "B" + C(251) + C(251) + C(251) + C(251) + "10 INCH" + C(251);
    fields[56] = "T" + C(251) + C(251) + C(251) + C(251) + "4 INCH" + C(251);
    DoorOut o = recall(doorRecord(fields));
    EXPECT_EQ(o.panelRails, "RAIL-A" + F + "#14 CLEAR" + F + "12" + F + "30" + F + "D" + F + "X15" + F + "X16" + F + R);
    EXPECT_EQ(o.topRailWidth, 36875);
    EXPECT_EQ(o.bottomRail, "10 INCH");
    EXPECT_EQ(o.topRail, "4 INCH");
    // Each rail row's part is priced once in its colour (no price for the second row's finish).
    EXPECT_DOUBLE_EQ(o.price, 10);
}

TEST_F(DoorRecall, HeldronixStandardBottomRail)
{
    edition("HELDRONIX");
    addPart("K-44P", 20, "HARDWARE");
    add(catalog, "FL_PART PRICING", {"K-44P", 20, "#14 CLEAR", "55"});
    const std::string S = C(251);
    auto fields = basicDoor();
    fields[32] = "STANDARD BOTTOM RAIL\\" + S + S + S + "10 IN RAIL" + S + "IGNORED" + S;
    fields[56] = "T" + S + S + S + S + "4 INCH" + S;
    DoorOut o = recall(doorRecord(fields));
    EXPECT_EQ(o.bottomRail, "10 IN RAIL");
    EXPECT_DOUBLE_EQ(o.price, 55);
    EXPECT_EQ(o.topRail, "");   // not read on this path

    fields[32] = "STANDARD BOTTOM RAIL\\" + S + S + S + "PLAIN" + S;
    o = recall(doorRecord(fields));
    EXPECT_EQ(o.bottomRail, "STD");
    EXPECT_DOUBLE_EQ(o.price, 0);
}

TEST_F(DoorRecall, AdapterWidths)
{
    auto fields = basicDoor();
    fields[14] = "FT16";
    std::vector<std::vector<std::string>> rows(17, std::vector<std::string>{"S", "1", "", "NULL"});
    rows[14][3] = "ADAPT";
    rows[15][3] = "NOWIDTH";
    rows[16][3] = "NOPE";
    fields[43] = "X" + C(251) + section("FL_DOOR STOPS2", rows, 252);
    DoorOut o = recall(doorRecord(fields));
    EXPECT_EQ(o.adapters, "1.5\\0.75\\0.75\\");
    fields[14] = "FT15";
    EXPECT_EQ(recall(doorRecord(fields)).adapters, "");
}

TEST_F(DoorRecall, FrameMembersFromTheDoorGroup)
{
    auto fields = basicDoor();
    const std::string S = C(252);
    // Nine named rows: the ninth writes nothing but its assembly is still listed.
    std::vector<std::vector<std::string>> members;
    const char* parts[] = {"JAMB", "JAMB", "HEAD", "HEAD", "SILL", "NULL", "SILL", "JAMB", "MULLASM"};
    for (const char* p : parts) members.push_back({"M", "1", "", p});
    fields[44] = "X" + C(251) + section("FL_FRAME PC2", members, 252);
    fields[45] = "X" + C(251) +
                 section("FL_DOOR JAMB FAB2",
                         {{"J1", "1", "", "", "0.1"},
                          {"J2", "1", "", "", "0.2"},
                          {"J3", "1", "", "", "0.3"},
                          {"J4", "1", "", "", "0.4"},
                          {"J5", "1", "", "", "0.5"}},
                         252);
    fields[46] = "X" + C(251) +
                 section("FL_DOOR HEAD FAB2",
                         {{"H1", "1", "", "", "1.1"}, {"H2", "1", "", "", "1.2"}, {"H3", "1", "", "", "1.3"}}, 252);
    int putFrames = 0;
    FLDATUTILS::services().PUT_FRAME = [&](std::int32_t v, std::int32_t r, const std::string& n) {
        EXPECT_EQ(v, -1);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(n, "");
        ++putFrames;
    };
    DoorOut o = recall(doorRecord(fields));
    // QVT rows: 1 J1 (second pocket H3), 2 J2, 3 H2, 4 H1, 5 J5, 7 catalog pockets, 8 J2.
    std::vector<std::string> expected(7);
    expected[0] = "LEFT TERM JAMB\\1.75\\0.1\\1.3\\7\\";
    expected[2] = "LEFT SIDE JAMB\\1.75\\0.2\\0\\7\\";
    expected[4] = "DOOR HEADER\\2\\1.2\\0\\8\\";
    expected[5] = "TRANSOM HEADER\\2\\1.1\\0\\8\\";
    expected[6] = "THRESHOLD\\4\\0.5\\0\\9\\";
    expected[1] = "RIGHT TERM JAMB\\4\\0.75\\0.5\\9\\";
    expected[3] = "RIGHT SIDE JAMB\\1.75\\0.2\\0\\7\\";
    std::string list;
    for (const auto& e : expected) list += e + F;
    EXPECT_EQ(o.replacement, list);
    EXPECT_NE(assemblyList.find(C(0) + C(12) + C(252)), std::string::npos);
    EXPECT_EQ(putFrames, 1);

    // A first row without a part starts the members at the left terminating jamb.
    auto cut = fields;
    cut[44] = "X" + C(251) +
              section("FL_FRAME PC2", {{"M", "1", "", "NULL"}, {"G\\LEFT TERMINATING JAMB", "1", "", "SILL"}}, 252);
    o = recall(doorRecord(cut));
    EXPECT_EQ(o.replacement, "LEFT TERM JAMB\\4\\0.1\\1.3\\9\\" + F);

    fields[7] = "entrance";   // upper-cased first
    o = recall(doorRecord(fields));
    EXPECT_EQ(o.groupType, "ENTRANCE");
    EXPECT_EQ(o.replacement, "");
}

// ---- door frame members from the catalog door frame ------------------------------------

class DoorFrames : public DoorRecall {
protected:
    void SetUp() override
    {
        DoorRecall::SetUp();
        // FL_DOOR FRAME items with three sub-screens, and their keywords.
        testsupport::itemTable(
            *catalog, "FL_DOOR FRAME",
            {testsupport::field("SCREEN NAME=FL_DOOR JAMB FAB"), testsupport::field("SCREEN NAME=FL_DOOR HEAD FAB"),
             testsupport::field("SCREEN NAME=FL_FRAME PC")});
        itemTable(catalog, "FL_DOOR JAMB FAB", {"C3", "C4", "POCKET"});
        itemTable(catalog, "FL_DOOR HEAD FAB", {"C3", "C4", "POCKET"});
        itemTable(catalog, "FL_FRAME PC", {"C3", "PART"});
        frame(1, "SINGLE-NT", {"JAMB", "JAMB", "HEAD", "HEAD", "SILL", "NULL"});
        frame(2, "PAIR-T-A", {"NULL", "JAMB", "HEAD", "NULL", "NULL", "HEAD"});
        frame(3, "PAIR-T-B", {"JAMB", "NULL", "NULL", "NULL", "NULL", "NULL"});
        keywords({{"SINGLE", 1}, {"PAIR", 2}, {"TRANSOM", 3}, {"NON-TRANSOM", 4}, {"CENTER", 5}, {"SINGLE ACTING", 6}},
                 {{1, {1, 4, 5, 6}}, {2, {2, 3, 5}}, {3, {2, 3, 5}}});
    }

    void frame(int o4, const std::string& name, const std::vector<std::string>& parts)
    {
        add(catalog, "FL_DOOR FRAME", {name, o4, "HIDDEN", "HIDDEN", "HIDDEN"});
        for (int r = 1; r <= 3; ++r)
            add(catalog, "FL_DOOR JAMB FAB", {name + "J" + std::to_string(r), o4, "", "", "0." + std::to_string(r)});
        for (int r = 1; r <= 3; ++r)
            add(catalog, "FL_DOOR HEAD FAB", {name + "H" + std::to_string(r), o4, "", "", "1." + std::to_string(r)});
        for (std::size_t i = 0; i < parts.size(); ++i)
            add(catalog, "FL_FRAME PC", {name + "P" + std::to_string(i + 1), o4, "", parts[i]});
    }

    // The keyword dictionary and the keyword index of FL_DOOR FRAME.
    void keywords(const std::vector<std::pair<std::string, int>>& words, const std::map<int, std::vector<int>>& items)
    {
        const std::string d = "KEY WORDS FL_DOOR FRAME";
        plainTable(master, d,
                   {{d, dao::FieldType::Text}, {"Spare", dao::FieldType::Text}, {"ID", dao::FieldType::Long}}, {"ID"});
        dao::IndexDef byName;
        byName.name = "NameIndex";
        byName.fields = {d};
        byName.unique = true;
        master->createIndex(d, byName);
        for (const auto& [w, id] : words) add(master, d, {w, "", id});
        plainTable(master, "ITEM KEY WORDS FL_DOOR FRAME",
                   {{"ID", dao::FieldType::Long}, {"List", dao::FieldType::Memo}}, {"ID"});
        std::string list(80 * 4, '\0');
        for (const auto& [o4, ids] : items)
            for (std::size_t i = 0; i < ids.size(); ++i) {
                list[80 * o4 + 2 * i] = static_cast<char>(ids[i] / 250);
                list[80 * o4 + 2 * i + 1] = static_cast<char>(ids[i] % 250);
            }
        add(master, "ITEM KEY WORDS FL_DOOR FRAME", {0, list});
    }

    std::string build(const std::map<int, std::string>& fields)
    {
        std::string replacement = "old", depths = "old";
        FLDATUTILS::BUILD_DOOR_FRAME_PARTS(doorRecord(fields), replacement, depths);
        EXPECT_EQ(depths, "");
        return replacement;
    }
};

TEST_F(DoorFrames, KeywordsOfADoor)
{
    auto k = FLDATUTILS::doorFrameKeywords("P", "true", "CENTER", "HLDA");
    EXPECT_EQ(k.size(), 11u);
    EXPECT_EQ(k[0] + "|" + k[1] + "|" + k[2] + "|" + k[3] + "|" + k[4], "PAIR|TRANSOM|CENTER|DOUBLE ACTING|");
    k = FLDATUTILS::doorFrameKeywords("S", "Y", "", "LH");
    EXPECT_EQ(k[0] + "|" + k[1] + "|" + k[2] + "|" + k[3], "SINGLE|TRANSOM||SINGLE ACTING");
    k = FLDATUTILS::doorFrameKeywords("", "False", "X", "");
    EXPECT_EQ(k[0] + "|" + k[1], "SINGLE|NON-TRANSOM");
}

TEST_F(DoorFrames, OneFittingFrameGivesItsMembers)
{
    std::string out = build({{9, "S"}, {15, "False"}, {14, "CENTER"}, {13, "LH"}});
    std::string expected = "LEFT TERM JAMB\\1.75\\0.1\\0\\7\\" + F + "RIGHT TERM JAMB\\1.75\\0.1\\0\\7\\" + F +
                           "LEFT SIDE JAMB\\1.75\\0.2\\0\\7\\" + F + "RIGHT SIDE JAMB\\1.75\\0.2\\0\\7\\" + F +
                           "DOOR HEADER\\2\\1.2\\-0.125\\8\\" + F + "TRANSOM HEADER\\2\\1.1\\0\\8\\" + F +
                           "THRESHOLD\\4\\0.75\\0.5\\9\\" + F;
    EXPECT_EQ(out, "old" + expected);
}

TEST_F(DoorFrames, SeveralFittingFramesGiveTheStandardTransomFrame)
{
    // Two pair frames fit: the edition's standard transom frame is used.
    settings::SaveSetting("Door Catalog", "Standard Transom Frame", "PAIR-T-B");
    std::string out = build({{9, "P"}, {15, "TRUE"}, {14, "CENTER"}, {13, "LH"}});
    EXPECT_EQ(out,
              "old" + std::string("LEFT TERM JAMB\\1.75\\0.1\\0\\7\\") + F + "RIGHT TERM JAMB\\1.75\\0.1\\0\\7\\" + F);
}

TEST_F(DoorFrames, SeveralFramesWithoutAStandardFrameGiveNoMembers)
{
    EXPECT_EQ(build({{9, "P"}, {15, "TRUE"}, {14, "CENTER"}, {13, "LH"}}), "old");
    std::string replacement = "kept", depths = "x";
    FLDATUTILS::BUILD_DOOR_FRAME_PARTS("", replacement, depths);
    EXPECT_EQ(replacement, "kept");
    EXPECT_EQ(depths, "");
}

TEST_F(DoorFrames, MirsoPlacesMembersAtFixedPositions)
{
    edition("MIRSO");
    std::string out;
    std::string depths;
    FLDATUTILS::BUILD_DOOR_FRAME_PARTS(doorRecord({{9, "S"}, {15, "False"}, {14, "CENTER"}, {13, "LH"}}), out, depths);
    // Rows: 1 JAMB as door header (jamb row 1), 2 JAMB side jambs (head row 2),
    // 3 HEAD terminating jambs, 4-5 nothing, 6 NULL.
    std::string expected = "LEFT TERM JAMB\\2\\0\\0\\8\\" + F + "RIGHT TERM JAMB\\2\\0\\0\\8\\" + F +
                           "LEFT SIDE JAMB\\1.75\\1.2\\0\\7\\" + F + "RIGHT SIDE JAMB\\1.75\\1.2\\0\\7\\" + F +
                           "DOOR HEADER\\1.75\\0.1\\-0.125\\7\\" + F;
    EXPECT_EQ(out, expected);
}

TEST_F(DoorFrames, FrameOfTheDoorScreenSelection)
{
    std::string data;
    FLDATUTILS::RECALL_DOOR_SCREEN_FRAME_DATA("", data);   // no selection: nothing
    EXPECT_EQ(data, "");
    FLDATUTILS::services().DoorScreenSelection = [] { return std::string("S\\False\\LH\\CENTER\\5\\GROUP\\"); };
    FLDATUTILS::RECALL_DOOR_SCREEN_FRAME_DATA("", data);
    EXPECT_EQ(data.substr(0, 12), "SINGLE-NT" + F + "1" + F);
    data = "kept";
    FLDATUTILS::RECALL_DOOR_SCREEN_FRAME_DATA("", data);
    EXPECT_EQ(data, "kept");
}

TEST_F(DoorFrames, DoorRecallWithoutOwnMembersUsesTheCatalogFrame)
{
    auto fields = basicDoor();
    fields[14] = "CENTER";
    fields[15] = "False";
    DoorOut o = recall(doorRecord(fields));
    EXPECT_EQ(o.replacement.substr(0, 29), "LEFT TERM JAMB\\1.75\\0.1\\0\\7\\" + F);
}

}   // namespace
