// The catalog database generator: merge headers, the tables and screen rows
// built from them, triggers, defaults, lists, menus and the headless build.
#include "catalog/generator/PRINTFILE.h"
#include "catalog/generator/frmVornikMerge.h"
#include "catalog/generator/master_support.h"
#include "catalog/generator/merge_header.h"
#include "catalog/generator/screen_tables.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/seam.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;
using namespace generator;

namespace {

const std::string C200(1, static_cast<char>(200));
const std::string C250(1, static_cast<char>(250));
const std::string C253(1, static_cast<char>(253));

void writeFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

std::vector<std::vector<std::string>> rows(dao::Database& db, const std::string& sql,
                                           const std::vector<dao::Value>& p = {})
{
    std::vector<std::vector<std::string>> out;
    auto rs = db.openRecordset(sql, dao::RecordsetType::Snapshot, p);
    while (!rs->eof()) {
        std::vector<std::string> r;
        for (int i = 0; i < rs->fieldCount(); ++i) r.push_back(modGblProcs::NullToString(rs->field(i)));
        out.push_back(r);
        rs->moveNext();
    }
    return out;
}

std::vector<std::string> fieldNames(const dao::TableDef& def)
{
    std::vector<std::string> n;
    for (const auto& f : def.fields) n.push_back(f.name);
    return n;
}

// A data folder with an empty "csvs" and a loaded merge window over it.
struct Folder {
    QTemporaryDir tmp;
    std::string app = tmp.path().toStdString();
    std::string csvs = app + "/csvs";
    std::vector<std::string> messages;
    std::vector<bool> answers;   // Yes/No answers, consumed in order (Yes when none left)
    std::unique_ptr<frmVornikMerge> merge;

    Folder()
    {
        fs::create_directories(csvs + "/temp");
        MergeHooks hooks;
        hooks.message = [this](const std::string& m) { messages.push_back(m); };
        hooks.askYesNo = [this](const std::string& m) {
            messages.push_back(m);
            if (answers.empty()) return true;
            const bool a = answers.front();
            answers.erase(answers.begin());
            return a;
        };
        merge = std::make_unique<frmVornikMerge>(app, hooks);
        modGblProcs::SetErrorReportText("");
        merge->Form_Load();
    }
    dao::Database& master() { return *merge->MasterDB(); }
    std::string problems() const { return modGblProcs::ErrorReportText(); }
};

// A small parts screen: name, address, part number, description, a yes/no
// and a list field.
std::vector<std::string> partsHeader(const std::string& db = "SHOP")
{
    return {db + "\\PARTS\\\\V",
            "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,CHARACTER INPUT,BOOLEAN,SINGLE CHOICE,",
            "SCREEN DEFINITION",
            "FIELD MAP\\NAME\\O4\\PART NUMBER\\DESCRIPTION\\STOCKED\\FINISH\\",
            "FIELD LABELS\\Description\\Stocked\\Finish\\END,",
            "FIELD SIZES\\30\\8\\20\\40\\5\\15\\",
            "LIST FINISHES,CLEAR\\BRONZE\\"};
}

}   // namespace

// --- text helpers -------------------------------------------------------------

TEST(GetTrimmedField, TakesTheNthDelimiterEndedField)
{
    struct Case {
        std::string text;
        int n;
        std::string delimiter, expected;
    } cases[] = {
        {"a\\b\\c\\", 2, "\\", "b"},   {" a \\ b \\", 1, "\\", "a"},
        {"a\\b", 2, "\\", "a\\b"},       // text after the last delimiter is no field
        {"a\\b\\", 3, "\\", "a\\b\\"},   // fewer delimiters: the whole text, trimmed
        {"a\\b\\", 0, "\\", "a"},        // n below 1 counts as 1
        {"one two", 2, " ", "two"},      // a blank delimiter takes the last word
        {"x,,y,", 2, ",", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTrimmedField(c.text, c.n, c.delimiter), c.expected) << c.text << " " << c.n;
    EXPECT_THROW(GetTrimmedField("a\\", 20001, "\\"), vb::Error);
}

TEST(MergeDataLine, QuotedValuesKeepTheirCommas)
{
    struct Case {
        std::string line;
        std::vector<std::string> values;
    } cases[] = {
        {"A, 1 ,b c,", {"A", "1", "b c"}},
        {"A,\"1/2,1/2,\",x,", {"A", "1/2,1/2,", "x"}},
        {"A,\"say \"\"hi\"\"\",", {"A", "say \"hi\""}},
        {"A,B", {"A"}},                   // no comma after the last value
        {"A,a\"b\",", {"A", "a\"b\""}},   // a quote inside a value belongs to it
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitDataLine(c.line), c.values) << c.line;
}

// --- merge headers ---------------------------------------------------------------

TEST(MergeHeader, TitleLineGivesDatabaseScreenCustomisationAndType)
{
    struct Case {
        std::string line, db, screen, cust, type;
    } cases[] = {
        {"NONE\\COLORS\\CUST1\\X\\RM", "FNLX", "COLORS", "CUST1", "R"},
        {"BRENTAX\\CATALOG PARTS\\\\V", "BRENTAX", "CATALOG PARTS", "", "V"},
        {"DATA\\A/B\\C\\M", "DATA", "A/B", "C", "M"},
    };
    for (const Case& c : cases) {
        MergeHeader h;
        readTitleLine(c.line, h);
        EXPECT_EQ(h.databaseName, c.db);
        EXPECT_EQ(h.screenName, c.screen);
        EXPECT_EQ(h.custName, c.cust);
        EXPECT_EQ(h.screenType, c.type);
    }
    MergeHeader h;
    EXPECT_THROW(readTitleLine("DB\\SCREEN\\V", h), vb::Error);
}

TEST(MergeHeader, TriggerBlockKeyedLinesAndBody)
{
    MergeHeader withTriggers;
    readHeaderBody({"T", "BODY2", "TRIGGERS\\1\\", "TRIGGER_OBJECTS\\O\\", "TRIGGER FIELDS\\2\\", "RESTRICTED\\R",
                    "HELP DATA\\first", "HELP DATA\\second", "FIELD MAP\\A\\", "", "POSITION DATA\\1,2,"},
                   withTriggers);
    EXPECT_EQ(withTriggers.triggerBlock,
              "TRIGGERS\\1\\\r\nTRIGGER_OBJECTS\\O\\\r\nTRIGGER FIELDS\\2\\\r\nRESTRICTED\\R");
    EXPECT_EQ(withTriggers.helpData, "second");   // a repeated key: the later line counts
    EXPECT_EQ(withTriggers.positionData, "1,2,");
    EXPECT_EQ(withTriggers.body, "BODY2\r\nFIELD MAP\\A\\\r\n");
    EXPECT_EQ(withTriggers.section("FIELD MAP\\"), "A\\");

    MergeHeader without;
    readHeaderBody({"T", "FIELD TYPES\\X,", "no block here", "CATALOG\\C", "MORE"}, without);
    EXPECT_TRUE(without.triggerBlock.empty());
    EXPECT_EQ(without.catalog, "C");   // line 4 is the first one tested for keys
    EXPECT_EQ(without.body, "FIELD TYPES\\X,\r\nMORE");

    MergeHeader shortBlock;
    EXPECT_THROW(readHeaderBody({"T", "B", "TRIGGERS\\", "x"}, shortBlock), vb::Error);
}

TEST(MergeHeader, PositionTextGroupsFourNumbersPerField)
{
    EXPECT_EQ(buildPositionText("2,3,2,10,4,3,4,10,"), "\\\\\\2-3-2-10-\\4-3-4-10-\\");
    EXPECT_EQ(buildPositionText(""), "\\\\\\");
    const std::string six = buildPositionText("1,2,3,4,5,6,");
    EXPECT_EQ(GetTrimmedField(six, 4, "\\"), "1-2-3-4-");
    EXPECT_EQ(GetTrimmedField(six, 5, "\\"), six);   // no closing backslash: the whole text
}

TEST(MergeHeader, ExtractFieldTextReadsRecordGroups)
{
    const std::string help = "FIELD NO\\1\\x\\x\\x\\Title1\\Msg1\\" + C200 + "FIELD NO\\2\\x\\x\\x\\Title2\\Msg2\\" +
                             C200 + "a\\b\\c\\d\\e\\T2b\\M2b\\" + C200 + "FIELD NO\\3\\short\\" + C200;
    struct Case {
        int row;
        std::string kind, expected;
    } cases[] = {
        {0, "TITLE", "Title1\\\\"},
        {0, "MESSAGE", "Msg1\\\\"},
        {1, "TITLE", "Title2\\T2b\\\\"},
        {2, "TITLE", ""},   // a record with too few items ends without a backslash
        {5, "TITLE", "activity\\"},
        {5, "MESSAGE", "no help data available\\"},
        {5, "PROMPT", "no prompt data available\\"},
        {5, "CATALOG", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtractFieldText(c.row, help, c.kind), c.expected) << c.row << c.kind;

    std::vector<std::string> notices;
    const std::string restrict = "FIELD NO\\4\\x\\x\\KEY WORDS\\OPTION\\DOOR\\" + C200;
    EXPECT_EQ(ExtractFieldText(3, restrict, "RESTRICT", [&](const std::string& m) { notices.push_back(m); }),
              "KEY WORDS\\OPTION\\DOOR\\\\\\");
    EXPECT_EQ(notices, std::vector<std::string>{"Optional restrictions with keywords not yet written"});

    const std::string far = std::string(32800, 'x') + "FIELD NO\\1\\a\\b\\c\\T\\M\\" + C200;
    EXPECT_THROW(ExtractFieldText(0, far, "TITLE"), vb::Error);
}

TEST(MergeHeader, FieldRecordsFromTheSections)
{
    MergeHeader h;
    readTitleLine("NONE\\SCR\\CUSTOM\\R", h);
    readHeaderBody(
        {"",
         "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,SINGLE CHOICE,RESTRICTED Y OR N,"
         "KEY WORDS,NONE TYPE,CATALOG DATA,",
         "x", "FIELD MAP\\NAME\\O4\\DESC\\LIST1\\FLAG\\KW\\NONE\\A.B\\", "FIELD LABELS\\L4\\L5\\L6\\L7\\L8\\,",
         "FIELD SIZES\\30\\8\\20\\10\\5\\40\\7\\9\\", "MAX VALUE\\\\\\\\99\\", "POSITION DATA\\1,2,3,4,5,6,7,8,",
         "CATALOG\\FIELD NO\\8\\x\\x\\BRENTAX" + std::string(1, char(201)) + "CATALOG PARTS\\" + C200},
        h);
    std::array<MergeField, 51> f;
    const int rows = buildFieldRecords(h, buildPositionText(h.positionData), "FIRST\\SECOND\\", f);
    EXPECT_EQ(rows, 8);   // the ninth label holds a comma
    EXPECT_EQ(f[0].FieldName, "NAME");
    EXPECT_EQ(f[0].Label, "");
    EXPECT_EQ(f[3].Label, "L4");
    EXPECT_EQ(f[3].SourceName, "FIRST");
    EXPECT_EQ(f[3].Coordinates, "1-2-3-4-");
    EXPECT_EQ(f[3].MaxVal, "99");
    EXPECT_EQ(f[4].FieldType, "BOOLEAN");
    EXPECT_EQ(f[5].SourceName, "SECOND");   // a KEY WORDS field takes the next list name
    EXPECT_EQ(f[6].FieldName, "Field7");
    EXPECT_EQ(f[7].FieldName, "Field8");
    EXPECT_EQ(f[7].SourceName, "BRENTAX" + std::string(1, char(201)) + "CATALOG PARTS\\\\");
    EXPECT_EQ(f[2].CustName, "CUSTOM");
    EXPECT_EQ(f[2].HelpMsg, "no help data available\\");
}

// --- master database -------------------------------------------------------------

TEST(MasterDatabase, NewMasterHoldsEveryScreenDefinitionTable)
{
    Folder f;
    const std::vector<std::string> names = f.master().tableNames();
    const std::vector<std::string> created = {"SCREENS",     "MENUS",        "TRIGGERS",  "DEFAULTS",
                                              "VERTLISTS",   "ToolBars",     "TabNames",  "ScreenMap",
                                              "TabSettings", "ScreenPopUps", "ListNames", "Resources"};
    std::size_t at = 0;
    for (const std::string& n : names)
        if (at < created.size() && n == created[at]) ++at;
    EXPECT_EQ(at, created.size()) << "the twelve tables in their order";

    const dao::TableDef screens = f.master().tableDef("SCREENS");
    std::vector<std::string> cols = fieldNames(screens);
    ASSERT_GE(cols.size(), 30u);
    EXPECT_EQ(cols[0], "ScreenName");
    EXPECT_EQ(cols[29], "FieldHeight");
    EXPECT_EQ(cols[30], "ScreenCaption");
    EXPECT_NE(screens.field("Format"), nullptr);
    EXPECT_NE(screens.field("MetricConversion"), nullptr);
    EXPECT_NE(screens.index("ScreenName"), nullptr);

    struct IndexCase {
        std::string table, index;
        std::vector<std::string> fields;
        bool primary;
    } indexes[] = {
        {"SCREENS", "ScreenName", {"ScreenName"}, false},
        {"TRIGGERS", "ScreenName", {"ScreenName"}, false},
        {"DEFAULTS", "PrimaryKey", {"ScreenName", "FieldNo", "OptionNo"}, false},
        {"VERTLISTS", "PrimaryKey", {"ScreenName"}, false},
        {"TabSettings", "PrimaryKey", {"ScreenName"}, true},
        {"PriceBookLookUp", "Item", {"Item"}, false},
        {"KEY WORDS CATALOG PARTS", "NameIndex", {"KEY WORDS CATALOG PARTS"}, false},
    };
    for (const IndexCase& c : indexes) {
        const dao::TableDef def = f.master().tableDef(c.table);
        const dao::IndexDef* i = def.index(c.index);
        ASSERT_NE(i, nullptr) << c.table << " " << c.index;
        EXPECT_EQ(i->fields, c.fields) << c.table;
        EXPECT_EQ(i->primary, c.primary) << c.table;
    }
    EXPECT_TRUE(f.master().tableDef("MENUS").indexes.empty());

    // A second table row of the same screen is refused by the primary index;
    // an empty menu name is refused, an empty label accepted.
    f.master().execute("INSERT INTO TabSettings (ScreenName, TabOrientation, TabsPerRow) VALUES ('S', 'Top', 4)");
    EXPECT_THROW(
        f.master().execute("INSERT INTO TabSettings (ScreenName, TabOrientation, TabsPerRow) VALUES ('S', 'Left', 2)"),
        dao::Error);
    const dao::TableDef menus = menusTableDef();
    EXPECT_FALSE(menus.field("MenuName")->allowZeroLength);
    EXPECT_TRUE(menus.field("Label")->allowZeroLength);
}

TEST(MasterDatabase, ExistingTablesAreReportedAndLeftAlone)
{
    Folder f;
    f.master().execute("INSERT INTO ScreenMap (MasterScreen, SubScreen) VALUES ('A', 'B')");
    std::vector<std::string> labels;
    std::vector<std::string> reports;
    CreateMasterDBTables(
        f.master(), [&](const std::string& l) { labels.push_back(l); },
        [&](const std::string& d, int n) { reports.push_back(d + std::to_string(n)); });
    EXPECT_EQ(reports.size(), 10u);   // tables 3 to 12; Screens and Menus are skipped quietly
    EXPECT_EQ(labels.front(), "Creating New Master Database:  " + f.master().name() + "...");
    EXPECT_EQ(rows(f.master(), "SELECT SubScreen FROM ScreenMap").size(), 1u);
}

// --- catalog tables from headers and data files -------------------------------------

TEST(CreateTable, BuildsColumnsIndexesAndLoadsTheDataFile)
{
    Folder f;
    writeFile(f.csvs + "/parts.hed", partsHeader());
    writeFile(f.csvs + "/parts.csv", {"shop", "PARTS", "ignored", "ignored", " P1 , 1, N1, First part,N,CLEAR,",
                                      "P2,2,N2,\"Sill, 4-1/2\",n,BRONZE,", "P3,3,N3,Third,,,"});
    f.merge->cmdCreateDBase_Click(0, false);
    EXPECT_EQ(f.problems(), "");

    auto db = dao::Database::open(f.app + "/SHOP.mdb");
    const dao::TableDef def = db->tableDef("PARTS");
    EXPECT_EQ(fieldNames(def),
              (std::vector<std::string>{"NAME", "O4", "PART NUMBER", "DESCRIPTION", "STOCKED", "FINISH"}));
    EXPECT_EQ(def.fields[1].type, dao::FieldType::Long);
    EXPECT_EQ(def.fields[4].type, dao::FieldType::Boolean);
    ASSERT_NE(def.index("NameIndex"), nullptr);
    ASSERT_NE(def.index("O4Index"), nullptr);
    EXPECT_EQ(def.index("O4Index")->fields, std::vector<std::string>{"O4"});

    const auto r = rows(*db, "SELECT NAME, O4, DESCRIPTION, STOCKED FROM PARTS ORDER BY O4");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"P1", "1", "First part", "0"}));   // "N" is No
    EXPECT_EQ(r[1][2], "Sill, 4-1/2");
    EXPECT_EQ(r[1][3], "-1");   // "n" is Yes
    EXPECT_EQ(r[2][3], "-1");   // so is an empty value

    EXPECT_TRUE(fs::exists(f.csvs + "/processed/PARTS.csv"));
    EXPECT_TRUE(fs::exists(f.csvs + "/processed/PARTS.hed"));
    EXPECT_FALSE(fs::exists(f.csvs + "/parts.csv"));
    EXPECT_FALSE(fs::exists(f.csvs + "/parts.hed"));

    // The screen rows, the list and its name.
    const auto screen = rows(f.master(),
                             "SELECT FieldNo, Label, FieldName, FieldType, SourceName, FieldSize, LabelSize, "
                             "DBaseName FROM SCREENS WHERE ScreenName = ? ORDER BY FieldNo",
                             {"PARTS"});
    ASSERT_EQ(screen.size(), 6u);
    EXPECT_EQ(screen[5],
              (std::vector<std::string>{"6", "Finish", "FINISH", "SINGLE CHOICE", "FINISHES", "15", "15", "SHOP"}));
    EXPECT_EQ(rows(f.master(), "SELECT FINISHES, Vendor FROM FINISHES ORDER BY FINISHES"),
              (std::vector<std::vector<std::string>>{{"BRONZE", "SHOP"}, {"CLEAR", "SHOP"}}));
    EXPECT_EQ(rows(f.master(), "SELECT Name FROM ListNames").size(), 1u);
}

TEST(CreateTable, AReplacedTableKeepsItsRowsForALaterHeader)
{
    Folder f;
    // The first build makes the table; the second finds it and replaces it
    // once; the third adds its rows to it.
    for (int run = 0; run < 3; ++run) {
        writeFile(f.csvs + "/parts.hed", partsHeader());
        writeFile(f.csvs + "/parts.csv",
                  {"SHOP", "PARTS", "", "", std::string("R").append(std::to_string(run)).append(",1,N,D,Y,CLEAR,")});
        f.merge->cmdCreateDBase_Click(0, false);
    }
    auto db = dao::Database::open(f.app + "/SHOP.mdb");
    EXPECT_EQ(rows(*db, "SELECT NAME FROM PARTS ORDER BY NAME"),
              (std::vector<std::vector<std::string>>{{"R1"}, {"R2"}}));
    EXPECT_EQ(f.merge->ReplacedTables, "PARTS\\");
    // Building the screen again leaves one set of screen rows.
    EXPECT_EQ(rows(f.master(), "SELECT FieldNo FROM SCREENS WHERE ScreenName = ?", {"PARTS"}).size(), 6u);
}

TEST(CreateTable, DataFilesMatchDatabaseAndTableExactly)
{
    Folder f;
    writeFile(f.csvs + "/parts.hed", partsHeader());
    writeFile(f.csvs + "/a_other_table.csv", {"SHOP", "parts", "", "", "X,9,N,D,Y,CLEAR,"});   // table case differs
    writeFile(f.csvs + "/b_other_db.csv", {"OTHER", "PARTS", "", "", "X,9,N,D,Y,CLEAR,"});
    writeFile(f.csvs + "/c_first.csv", {"shop", "PARTS", "", "", "A,1,N,D,Y,CLEAR,"});
    writeFile(f.csvs + "/d_second.csv", {"SHOP", "PARTS", "", "", "B,2,N,D,Y,CLEAR,"});
    f.merge->cmdCreateDBase_Click(0, false);
    auto db = dao::Database::open(f.app + "/SHOP.mdb");
    EXPECT_EQ(rows(*db, "SELECT NAME FROM PARTS"), (std::vector<std::vector<std::string>>{{"A"}}));
    EXPECT_TRUE(fs::exists(f.csvs + "/a_other_table.csv"));
    EXPECT_TRUE(fs::exists(f.csvs + "/b_other_db.csv"));
    EXPECT_TRUE(fs::exists(f.csvs + "/d_second.csv"));   // one data file per call
}

TEST(CreateTable, MergeDataOnlyLoadsIntoTheExistingTable)
{
    Folder f;
    writeFile(f.csvs + "/parts.hed", partsHeader());
    writeFile(f.csvs + "/parts.csv", {"SHOP", "PARTS", "", "", "A,1,N,D,Y,CLEAR,"});
    f.merge->cmdCreateDBase_Click(0, false);
    const auto screensBefore = rows(f.master(), "SELECT * FROM SCREENS");

    writeFile(f.csvs + "/parts.hed", partsHeader());
    writeFile(f.csvs + "/parts.csv", {"SHOP", "PARTS", "", "", "B,2,N,D,Y,CLEAR,"});
    f.merge->cmdCreateDBase_Click(1, false);
    auto db = dao::Database::open(f.app + "/SHOP.mdb");
    EXPECT_EQ(rows(*db, "SELECT NAME FROM PARTS ORDER BY NAME"), (std::vector<std::vector<std::string>>{{"A"}, {"B"}}));
    EXPECT_EQ(rows(f.master(), "SELECT * FROM SCREENS"), screensBefore);
    EXPECT_FALSE(fs::exists(f.csvs + "/parts.hed"));

    // A header naming a column the table lacks: the file goes to "temp".
    std::vector<std::string> h = partsHeader();
    h[3] = "FIELD MAP\\NAME\\O4\\PART NUMBER\\DESCRIPTION\\STOCKED\\COLOUR\\";
    writeFile(f.csvs + "/parts.hed", h);
    writeFile(f.csvs + "/parts.csv", {"SHOP", "PARTS", "", "", "C,3,N,D,Y,CLEAR,"});
    f.merge->cmdCreateDBase_Click(1, false);
    EXPECT_TRUE(fs::exists(f.csvs + "/temp/parts.csv"));
    EXPECT_FALSE(fs::exists(f.csvs + "/parts.csv"));
    EXPECT_NE(f.problems().find("COLOUR"), std::string::npos);
}

TEST(CreateTable, BadDataLinesAreReportedWithFileAndLine)
{
    struct Case {
        std::string line, report;
    } cases[] = {
        {"A,1,N,D,Y,", "Too few values (5 of 6) in parts.csv, line 6"},
        {"A,1,N,D,Y,CLEAR,extra,", "Too many values (7 of 6) in parts.csv, line 6"},
        {"A,one,N,D,Y,CLEAR,", "is no whole number for column O4 in parts.csv, line 6"},
        // Numbers no Long holds are refused before any conversion to an integer.
        {"A,1e300,N,D,Y,CLEAR,", "\"1e300\" is no whole number for column O4 in parts.csv, line 6"},
        {"A,-1e300,N,D,Y,CLEAR,", "\"-1e300\" is no whole number for column O4 in parts.csv, line 6"},
        {"A,2147483648,N,D,Y,CLEAR,", "is no whole number for column O4 in parts.csv, line 6"},
        {"A,9.3e18,N,D,Y,CLEAR,", "is no whole number for column O4 in parts.csv, line 6"},
        {"A,2.5,N,D,Y,CLEAR,", "is no whole number for column O4 in parts.csv, line 6"},
        {"P0,7,N,D,Y,CLEAR,", "Duplicate item P0 (O4 7) in parts.csv, line 6"},
        {"P0,1,N,D,Y,CLEAR,", "Duplicate item P0 (O4 1) in parts.csv, line 6"},
    };
    for (const Case& c : cases) {
        Folder f;
        writeFile(f.csvs + "/parts.hed", partsHeader());
        writeFile(f.csvs + "/parts.csv", {"SHOP", "PARTS", "", "", "P0,1,N,D,Y,CLEAR,", c.line, "Z,9,N,D,Y,CLEAR,"});
        f.merge->cmdCreateDBase_Click(0, false);
        EXPECT_NE(f.problems().find(c.report), std::string::npos) << f.problems();
        EXPECT_NE(f.problems().find("CreateTable:  parts.hed"), std::string::npos);
        EXPECT_GT(f.merge->failureCount(), 0);
        auto db = dao::Database::open(f.app + "/SHOP.mdb");
        // The lines after the bad one are still loaded, and the file has a copy in "temp".
        EXPECT_EQ(rows(*db, "SELECT NAME FROM PARTS WHERE NAME = 'Z'").size(), 1u) << c.line;
        EXPECT_TRUE(fs::exists(f.csvs + "/temp/parts.csv"));
    }
}

// --- triggers, defaults, vertical lists ----------------------------------------------

TEST(ScreenRows, TriggersDefaultsAndVerticalLists)
{
    Folder f;
    const std::string block =
        "TRIGGERS\\T1\\\\T3\\\r\nTRIGGER_OBJECTS\\O1\\O2\\O3\\\r\nTRIGGER FIELDS\\12\\\\7\\\r\n"
        "RESTRICTED\\FIELD NO\\5\\x\\x\\V1\\" +
        C200 + "more\\x\\x\\x\\V2\\" + C200 + "FIELD NO\\6\\x\\x\\W\\";
    f.master().execute("INSERT INTO TRIGGERS (ScreenName, FieldNo) VALUES ('S', 99)");
    f.merge->AddTriggers("S", block);
    EXPECT_EQ(rows(f.master(),
                   "SELECT FieldNo, TrigFieldNo, Triggers, TriggerObj, Restricted FROM TRIGGERS "
                   "WHERE ScreenName = ? ORDER BY FieldNo",
                   {"S"}),
              (std::vector<std::vector<std::string>>{
                  {"4", "12", "T1", "O1", ""}, {"5", "", "", "O2", "V1\\V2\\\\"}, {"6", "7", "T3", "O3", "W\\\\"}}));

    // A block whose list lacks its line break fails before anything changes.
    EXPECT_THROW(
        f.merge->AddTriggers("S", "TRIGGERS\\1\\\r\nTRIGGER_OBJECTS\\O\\\r\nRESTRICTED\\R\r\nTRIGGER FIELDS\\2\\"),
        vb::Error);
    EXPECT_EQ(rows(f.master(), "SELECT FieldNo FROM TRIGGERS WHERE ScreenName = ?", {"S"}).size(), 3u);
    f.merge->AddTriggers("S", "");   // no block: nothing changes
    EXPECT_EQ(rows(f.master(), "SELECT FieldNo FROM TRIGGERS WHERE ScreenName = ?", {"S"}).size(), 3u);

    f.merge->AddDefaults("S", "a\\5\\b\\2\\RED\\" + C200 + "x\\6\\OPTION\\OPTION\\BLUE\\" + C200);
    EXPECT_EQ(rows(f.master(),
                   "SELECT FieldNo, OptionNo, \"Default\" FROM DEFAULTS WHERE ScreenName = ? ORDER BY FieldNo", {"S"}),
              (std::vector<std::vector<std::string>>{{"5", "2", "RED"}, {"6", "", ""}}));
    EXPECT_THROW(f.merge->AddDefaults("S", "a\\five\\b\\1\\X\\" + C200), vb::Error);

    f.merge->AddVertLists("M1", "Doors\\VERTICAL LIST\\A\\B\\C\\\r\nmore lines");
    f.merge->AddVertLists("M1", "Doors\\VERTICAL LIST\\A\\B\\C\\\r\nmore lines");
    f.merge->AddVertLists("M2", "Title\\X\\Y\\");
    EXPECT_EQ(rows(f.master(), "SELECT ScreenName, VertTitle, VertList FROM VERTLISTS ORDER BY ScreenName"),
              (std::vector<std::vector<std::string>>{{"M1", "Doors", "A\\B\\C\\"}, {"M2", "Title", "X\\Y\\"}}));
    EXPECT_THROW(f.merge->AddVertLists("M3", "no backslash"), vb::Error);
}

TEST(ScreenRows, MissingTablesAreCreatedWithoutIndexes)
{
    Folder f;
    f.master().dropTable("TRIGGERS");
    f.master().dropTable("DEFAULTS");
    f.merge->AddTriggers("S", "TRIGGERS\\A\\\r\nTRIGGER_OBJECTS\\B\\\r\nTRIGGER FIELDS\\1\\\r\nRESTRICTED\\R");
    f.merge->AddDefaults("S", "a\\4\\b\\1\\D\\" + C200);
    EXPECT_TRUE(f.master().tableDef("TRIGGERS").indexes.empty());
    EXPECT_EQ(fieldNames(f.master().tableDef("DEFAULTS")),
              (std::vector<std::string>{"ScreenName", "Default", "FieldNo", "OptionNo"}));
    EXPECT_EQ(rows(f.master(), "SELECT FieldNo FROM TRIGGERS").size(), 1u);
}

// --- lists ------------------------------------------------------------------------

TEST(Lists, ListsAndOptionalListsMakeTablesAndNames)
{
    Folder f;
    const std::string names =
        f.merge->CreateLists("CAT", "\r\nLIST COLORS,RED\\GREEN\\BLUE\\LIST FINISHES,CLEAR\\\\BRONZE\\");
    EXPECT_EQ(names, "COLORS\\FINISHES\\");
    EXPECT_EQ(rows(f.master(), "SELECT COLORS, Vendor FROM COLORS").size(), 3u);
    EXPECT_EQ(rows(f.master(), "SELECT FINISHES FROM FINISHES"),
              (std::vector<std::vector<std::string>>{{"CLEAR"}, {" "}, {"BRONZE"}}));

    const std::string optional = f.merge->CreateOptionalLists(
        "CAT", "OPTIONAL LISTS\\SIZES\\S\\M\\L\\" + C250 + "SIZES\\XL\\" + C250 + "FL_COLORS\\NEW\\" + C250);
    EXPECT_EQ(optional, "SIZES\\FL_COLORS\\");
    EXPECT_EQ(rows(f.master(), "SELECT SIZES FROM SIZES").size(), 3u);

    // An existing colour table is never replaced; any other list table is.
    f.merge->CreateOptionalLists("CAT", "OPTIONAL LISTS\\FL_COLORS\\OTHER\\" + C250);
    EXPECT_EQ(rows(f.master(), "SELECT FL_COLORS FROM FL_COLORS"), (std::vector<std::vector<std::string>>{{"NEW"}}));
    f.merge->CreateLists("CAT", "\r\nLIST COLORS,BLACK\\");
    EXPECT_EQ(rows(f.master(), "SELECT COLORS FROM COLORS"), (std::vector<std::vector<std::string>>{{"BLACK"}}));
    EXPECT_EQ(rows(f.master(), "SELECT Name FROM ListNames ORDER BY Name").size(), 4u);
}

// --- menus ------------------------------------------------------------------------

TEST(Menus, MenuMergeWritesItemsWithTargets)
{
    Folder f;
    const std::string dir = f.app + "/menus";
    fs::create_directories(dir);
    writeFile(dir + "/Main.cnv", {"MENU ID\\200-1-0", "x", "Parts\\Exit\\Twelve\\", "DEFAULT\\2", "", "",
                                  "Parts help" + C250 + "Exit help" + C250 + "last", C250 + "MENU ID\\SUB", "x",
                                  "One\\Two", "DEFAULT\\1", "", "", "h1" + C250});
    writeFile(dir + "/PathWays.cnv", {"200-1-0 1) SUB", "200-1-0 2) " + C253 + "CMNACT-END", "200-1-0 3) end of path",
                                      "SUB 1) " + C253 + "CATALOG PARTS"});
    f.merge->MenuMerge(dir + "/Main.cnv");
    EXPECT_EQ(f.problems(), "");
    EXPECT_EQ(rows(f.master(),
                   "SELECT MenuName, Level, \"Index\", Label, SubMenu, ScreenName, Help, \"Default\" FROM MENUS "
                   "ORDER BY MenuName, \"Index\""),
              (std::vector<std::vector<std::string>>{
                  {"200-1-0", "0", "0", "Parts", "SUB", "", "Parts help", "2"},
                  {"200-1-0", "0", "1", "Exit", "", "CMNACT-END", "Exit help", "2"},
                  {"200-1-0", "0", "2", "Twelve", "", "", "last\r\n", "2"},   // the marker line ends it
                  {"SUB", "1", "0", "One", "", "CATALOG PARTS", "h1", "1"},
              }));

    // Merging again: No keeps the menu, Yes replaces it.
    f.answers = {false, true};
    f.master().execute("UPDATE MENUS SET Label = 'kept' WHERE MenuName = '200-1-0'");
    f.merge->MenuMerge(dir + "/Main.cnv");
    EXPECT_EQ(rows(f.master(), "SELECT Label FROM MENUS WHERE MenuName = '200-1-0' AND Label = 'kept'").size(), 3u);
    EXPECT_EQ(rows(f.master(), "SELECT Label FROM MENUS WHERE MenuName = 'SUB'").size(), 1u);
}

// --- the whole build ---------------------------------------------------------------------

TEST(Build, HeadersOfTheFolderAreTakenOnceAndMovedAway)
{
    Folder f;
    writeFile(f.csvs + "/MASTR.HED", {"junk"});
    writeFile(f.csvs + "/parts.hed", partsHeader());
    writeFile(f.csvs + "/parts.csv", {"SHOP", "PARTS", "", "", "A,1,N,D,Y,CLEAR,"});
    std::vector<std::string> colors = partsHeader("NONE");
    colors[0] = "NONE\\MY/COLORS/X\\\\G";
    writeFile(f.csvs + "/zcolors.hed", colors);
    writeFile(f.csvs + "/broken.hed", {"only a title"});
    f.merge->cmdCreateDBase_Click(0, false);
    EXPECT_FALSE(fs::exists(f.csvs + "/MASTR.HED"));
    EXPECT_FALSE(fs::exists(f.csvs + "/parts.hed"));
    EXPECT_TRUE(fs::exists(f.csvs + "/broken.hed"));   // reported, kept, not taken again
    EXPECT_NE(f.problems().find("CreateDBase: broken.hed"), std::string::npos);
    // A screen name with two "/" keeps its header where it was: the copy fails.
    EXPECT_TRUE(fs::exists(f.csvs + "/zcolors.hed"));
    EXPECT_TRUE(f.master().hasTable("MY/COLORS/X"));   // a master-database screen lives in the master
    EXPECT_EQ(rows(f.master(), "SELECT DBaseName FROM SCREENS WHERE ScreenName = ?", {"MY/COLORS/X"})[0][0], "FNLX");
}

TEST(Build, ClearingAsksTwiceAndClearsEachDatabaseOnce)
{
    Folder f;
    {
        auto db = dao::Database::create(f.app + "/SHOP.mdb");
        dao::TableDef t;
        t.name = "OLD";
        dao::FieldDef c;
        c.name = "A";
        t.fields = {c};
        db->createTable(t);
        t.name = "Screens";
        db->createTable(t);
    }
    writeFile(f.csvs + "/a.hed", partsHeader());
    writeFile(f.csvs + "/a.csv", {"SHOP", "PARTS", "", "", "A,1,N,D,Y,CLEAR,"});
    f.answers = {true, true};
    f.merge->cmdCreateDBase_Click(0, true);
    auto db = dao::Database::open(f.app + "/SHOP.mdb");
    EXPECT_FALSE(db->hasTable("OLD"));
    EXPECT_TRUE(db->hasTable("Screens"));
    EXPECT_TRUE(db->hasTable("PARTS"));
    EXPECT_EQ(f.merge->ClearedDatabases, "SHOP.mdb\\");
    EXPECT_EQ(f.messages.at(0), "Would you clear out existing data?");
}

TEST(Build, HeadlessBuildOfTheDemoData)
{
    QTemporaryDir out;
    const std::string dir = out.path().toStdString();
    modGblProcs::SetErrorReportText("");
    EXPECT_EQ(buildDatabases(EQ_DEMO_CSVS, dir), 0) << modGblProcs::ErrorReportText();
    ASSERT_TRUE(fs::exists(dir + "/Fnlx.mdb"));
    ASSERT_TRUE(fs::exists(dir + "/BRENTAX.mdb"));
    auto master = dao::Database::open(dir + "/Fnlx.mdb");
    auto catalog = dao::Database::open(dir + "/BRENTAX.mdb");
    EXPECT_GE(rows(*catalog, "SELECT NAME FROM \"CATALOG PARTS\"").size(), 25u);
    EXPECT_EQ(rows(*catalog, "SELECT NAME FROM \"FL_METAL GROUP\"").size(), 1u);
    EXPECT_EQ(rows(*catalog, "SELECT NAME FROM \"FL_DOOR GROUP2\"").size(), 1u);
    // Field 29 of the general parameters keeps the catalog in inches.
    const auto gp = rows(*catalog, "SELECT * FROM \"FL_GENERAL PARAMETERS\" WHERE O4 = 1");
    ASSERT_EQ(gp.size(), 1u);
    ASSERT_GE(gp[0].size(), 36u);
    EXPECT_EQ(gp[0][4], "1/16");
    EXPECT_EQ(gp[0][28], "False");
    EXPECT_EQ(rows(*master, "SELECT FNLXFINISH FROM FL_COLORS WHERE DESCRIPTION = ?", {"PAINTED, KYNAR 70%"}).size(),
              1u);
    EXPECT_EQ(rows(*catalog, "SELECT * FROM \"FL_MET HORIZ FAB\" WHERE \"HORIZ FAB\" = ?", {"1/8,1/8,0,0,"}).size(),
              3u);
    EXPECT_GE(rows(*master, "SELECT Label FROM MENUS WHERE MenuName = ?", {"CATALOG MAINTENANCE"}).size(), 5u);
    EXPECT_GE(rows(*master, "SELECT * FROM SCREENS WHERE ScreenName = ?", {"CATALOG PARTS"}).size(), 12u);
    EXPECT_EQ(rows(*master, "SELECT * FROM \"KEY WORDS CATALOG PARTS\"").empty(), false);
    // The keyword index holds 80 characters per item address, from address 0.
    const auto index = rows(*master, "SELECT List FROM \"ITEM KEY WORDS CATALOG PARTS\" ORDER BY ID");
    std::size_t encoded = 0;
    for (const auto& r : index) encoded += r[0].size();
    EXPECT_EQ(encoded, 80u * (rows(*catalog, "SELECT NAME FROM \"CATALOG PARTS\"").size() + 1));
    for (const char* t : {"SPEC STD LOCK ACCESSORIES", "SPECIAL OFFSET PIVOT", "SPECIAL BUTT HINGE",
                          "SPECIAL CONCEALED EXIT", "SPECIAL RIM EXIT", "SPECIAL KESTROVA EXIT",
                          "SPECIAL CONTINUOUS HINGE", "SPECIAL STANDARD LOCK", "CONCEALED EXIT"})
        EXPECT_TRUE(catalog->hasTable(t)) << t;
    EXPECT_EQ(fieldNames(catalog->tableDef("CONCEALED EXIT")).back(), "FIN8");
}

TEST(Build, HeadlessBuildOfOneCatalogTableSucceeds)
{
    // The master's keyword dictionaries of catalogs this build does not make
    // are no failure of the build.
    QTemporaryDir src;
    QTemporaryDir out;
    const std::string s = src.path().toStdString();
    writeFile(s + "/parts.hed", partsHeader());
    writeFile(s + "/parts.csv", {"SHOP", "PARTS", "", "", "A,1,N,D,Y,CLEAR,", "B,2,N,D,Y,CLEAR,"});
    modGblProcs::SetErrorReportText("");
    EXPECT_EQ(buildDatabases(s, out.path().toStdString()), 0) << modGblProcs::ErrorReportText();
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
    auto shop = dao::Database::open(out.path().toStdString() + "/SHOP.mdb");
    EXPECT_EQ(rows(*shop, "SELECT NAME FROM PARTS ORDER BY O4").size(), 2u);
}

TEST(Build, HeadlessBuildFailsOnBadInput)
{
    QTemporaryDir src;
    QTemporaryDir out;
    const std::string s = src.path().toStdString();
    writeFile(s + "/parts.hed", partsHeader());
    writeFile(s + "/parts.csv", {"SHOP", "PARTS", "", "", "A,1,N,D,Y,CLEAR,", "B,x,N,D,Y,CLEAR,"});
    std::vector<std::string> second = partsHeader();
    second[0] = "SHOP\\NODATA\\\\V";
    writeFile(s + "/nodata.hed", second);
    writeFile(s + "/stray.csv", {"SHOP", "NOSUCHTABLE", "", "", "A,1,"});
    modGblProcs::SetErrorReportText("");
    EXPECT_EQ(buildDatabases(s, out.path().toStdString()), 1);
    const std::string text = modGblProcs::ErrorReportText();
    EXPECT_NE(text.find("parts.csv, line 6"), std::string::npos) << text;
    EXPECT_NE(text.find("No data file for table 'NODATA'"), std::string::npos) << text;
    EXPECT_NE(text.find("stray.csv"), std::string::npos) << text;
    // The source folder is left as it was.
    EXPECT_TRUE(fs::exists(s + "/parts.hed"));
    EXPECT_TRUE(fs::exists(s + "/parts.csv"));
}

// --- part pricing ---------------------------------------------------------------------

TEST(PartPricing, PricesGoToThePartsPricingTableByFinish)
{
    Folder f;
    writeFile(
        f.csvs + "/parts.hed",
        {"BRENTAX\\CATALOG PARTS\\\\V", "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,ANOTHER SCREEN,",
         "SCREEN DEFINITION", "FIELD MAP\\NAME\\O4\\PART NUMBER\\SCREEN NAME=FL_PART PRICING\\",
         "FIELD LABELS\\Pricing\\,", "FIELD SIZES\\20\\5\\20\\20\\"});
    writeFile(f.csvs + "/parts.csv", {"BRENTAX", "CATALOG PARTS", "", "", "BX-1,7,BX-1,FL_EXTRU PRICING,",
                                      "HW-9,8,HW-9,HIDDEN,", "X,9,X,NOTHING,"});
    for (const char* t : {"FL_EXTRU PRICING", "FL_PART PRICING"})
        writeFile(f.csvs + "/" + std::string(t) + ".hed",
                  {std::string("BRENTAX\\") + t + "\\\\G",
                   "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,SINGLE CHOICE,REAL INPUT,",
                   "SCREEN DEFINITION", "FIELD MAP\\NAME\\O4\\PART\\FINISH\\PACKAGE\\",
                   "FIELD LABELS\\Finish\\Package\\,", "FIELD SIZES\\20\\5\\20\\20\\8\\"});
    writeFile(
        f.csvs + "/colors2.hed",
        {"NONE\\FL_COLORS2\\\\G", "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,", "SCREEN DEFINITION",
         "FIELD MAP\\NAME\\O4\\FNLXFINISH\\", "FIELD LABELS\\,", "FIELD SIZES\\20\\5\\20\\"});
    writeFile(f.csvs + "/colors2.csv", {"NONE", "FL_COLORS2", "", "", "a,1,#50 BLACK,", "b,2,#5 BRONZE,",
                                        "c,3,#00 UNDEFINED,", "d,4,CLEAR ANODIZED,"});
    f.merge->cmdCreateDBase_Click(0, false);
    ASSERT_EQ(f.problems(), "");

    const std::string prices = f.app + "/prices.csv";
    writeFile(prices, {"\"0BX-1\",5,12.50", "BX-1,5,13.75,ignored", "BX-1,clear,4", "HW-9,0,$7", "NOPART,1,1", "X,1,1",
                       "", "BX-1,1,99"});
    gbl::EditionCode = "BRENTAX";
    auto db = dao::Database::open(f.app + "/BRENTAX.mdb");
    catalogstore::resetStoreState();
    {
        const seam::Guard<std::shared_ptr<dao::Database>> masterDb(
            gbl::FnlxDB, std::shared_ptr<dao::Database>(&f.master(), [](dao::Database*) {}));
        const seam::Guard<std::shared_ptr<dao::Database>> catalogDb(gbl::DataDB, db);
        f.merge->MergePartPricing(prices);
    }
    catalogstore::resetStoreState();

    EXPECT_EQ(rows(*db, "SELECT NAME, O4, PART, FINISH, PACKAGE FROM \"FL_EXTRU PRICING\" ORDER BY FINISH"),
              (std::vector<std::vector<std::string>>{{"BX-1", "7", "BX-1", "#50 BLACK", "13.75"},   // 5 takes #50 first
                                                     {"BX-1", "7", "BX-1", "CLEAR ANODIZED", "4"}}));
    EXPECT_EQ(rows(*db, "SELECT NAME, FINISH, PACKAGE FROM \"FL_PART PRICING\""),
              (std::vector<std::vector<std::string>>{{"HW-9", "#00 UNDEFINED", "0"}}));
    EXPECT_NE(f.problems().find("PartNotFound-ErrNum(0) \r\n\tPartName = NOPART"), std::string::npos) << f.problems();
    std::ifstream err(f.app + "/PricingErr.txt", std::ios::binary);
    const std::string listed((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_EQ(listed, "NOPART\r\n");
    // The empty line ends the run: the last line is not read.
    EXPECT_EQ(std::count(f.messages.begin(), f.messages.end(), "the file you have selected is not formated correctly"),
              1);
    EXPECT_EQ(std::count(f.messages.begin(), f.messages.end(), "no pricing screenfound"), 1);
}

// --- maintenance tools -------------------------------------------------------------------

namespace {

void makeTable(dao::Database& db, const std::string& name, const std::vector<std::string>& columns,
               const std::vector<std::string>& indexes = {})
{
    dao::TableDef t;
    t.name = name;
    for (const std::string& c : columns) {
        dao::FieldDef f;
        f.name = c;
        f.type = c == "O4" ? dao::FieldType::Long : dao::FieldType::Text;
        t.fields.push_back(f);
    }
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        dao::IndexDef ix;
        ix.name = indexes[i];
        ix.fields = {columns[i]};
        t.indexes.push_back(ix);
    }
    db.createTable(t);
}

}   // namespace

TEST(Maintenance, ClearDBaseKeepsDefinitionTablesAndClearsEachFileOnce)
{
    Folder f;
    auto db = dao::Database::create(f.app + "/CAT.mdb");
    for (const char* t : {"Screens", "menus", "TabSettings", "PARTS"}) makeTable(*db, t, {"A"});
    db->close();
    f.merge->ClearDBase(f.app + "/CAT.mdb");
    db = dao::Database::open(f.app + "/CAT.mdb");
    EXPECT_EQ(db->tableNames(), (std::vector<std::string>{"Screens", "menus"}));
    makeTable(*db, "NEW", {"A"});
    db->close();
    f.merge->ClearDBase(f.app + "/other/CAT.mdb");   // the same file name: not cleared again
    f.merge->ClearDBase(f.app + "/AT.mdb");          // a name that is the tail of one cleared: not either
    db = dao::Database::open(f.app + "/CAT.mdb");
    EXPECT_TRUE(db->hasTable("NEW"));
}

TEST(Maintenance, ItemTablesIndexesAndAddressesOfZero)
{
    Folder f;
    gbl::EditionCode = "BRENTAX";
    {
        auto cat = dao::Database::create(f.app + "/BRENTAX.mdb");
        makeTable(*cat, "GOOD", {"NAME", "O4", "C"}, {"NameIndex", "O4Index"});
        makeTable(*cat, "SWAPPED", {"NAME", "O4", "C"}, {"O4Index", "NameIndex"});
        makeTable(*cat, "BARE", {"NAME", "O4", "C"});
        makeTable(*cat, "TWO", {"NAME", "O4"});
        makeTable(*cat, "LOWER", {"NAME", "o4", "C"}, {"NameIndex", "O4Index"});
        cat->execute("INSERT INTO GOOD (NAME, O4) VALUES ('A', 0)");
        cat->execute("INSERT INTO LOWER (NAME, o4) VALUES ('B', 0)");
        cat->execute("INSERT INTO TWO (NAME, O4) VALUES ('C', 3)");
    }
    f.merge->FindMissingIndexes();
    const std::string list = f.problems();
    EXPECT_EQ(list.rfind("Looking for missing indexes...", 0), 0u);
    EXPECT_NE(list.find("BRENTAX      Table:  SWAPPED"), std::string::npos);
    EXPECT_NE(list.find("BRENTAX      Table:  BARE"), std::string::npos);
    EXPECT_EQ(list.find("Table:  GOOD"), std::string::npos);
    EXPECT_EQ(list.find("Table:  TWO"), std::string::npos);
    EXPECT_NE(list.find("FNLX      Table:  TRIGGERS"), std::string::npos);

    f.merge->cmdBadO4Search_Click();
    std::ifstream in(f.app + "/o4check.txt", std::ios::binary);
    const std::string found((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(found, "GOOD   BRENTAX\r\n");   // "o4" is no item-address column

    f.answers = {false};
    f.merge->cmdClearCurrentData_Click("/elsewhere/brentax.mdb");
    f.merge->cmdClearCurrentData_Click("/elsewhere/other.mdb");
    EXPECT_EQ(f.messages.back(), "This is not a recognized database name");
    f.merge->cmdClearCurrentData_Click("/elsewhere/brentax.mdb");   // Yes this time
    auto cat = dao::Database::open(f.app + "/BRENTAX.mdb");
    EXPECT_TRUE(rows(*cat, "SELECT * FROM GOOD").empty());
    EXPECT_TRUE(rows(*cat, "SELECT * FROM TWO").empty());
    EXPECT_EQ(rows(*cat, "SELECT * FROM LOWER").size(), 1u);
}

TEST(Maintenance, AssemblyPointersAndDashes)
{
    Folder f;
    gbl::EditionCode = "BRENTAX";
    {
        auto cat = dao::Database::create(f.app + "/BRENTAX.mdb");
        makeTable(*cat, "CATALOG PARTS", {"NAME", "O4"});
        makeTable(
            *cat, "FL_EXTRU OPTIONS",
            {"Name", "O4", "DESIGN", "SCREEN NAME=FL_EXTRU DESIGN PARAM", "ASSEMB DATA", "SCREEN NAME=ASSEMBLY DATA"});
        cat->execute("INSERT INTO \"CATALOG PARTS\" (NAME, O4) VALUES ('A/100', 1), ('A/200', 2), ('B/300', 3)");
        cat->execute("INSERT INTO \"FL_EXTRU OPTIONS\" (Name, O4) VALUES ('A/200', 2)");
    }
    f.merge->FixAssemblyPointers();
    f.merge->FixAssemblyPointers();
    auto cat = dao::Database::open(f.app + "/BRENTAX.mdb");
    EXPECT_EQ(rows(*cat, "SELECT Name, O4, \"SCREEN NAME=ASSEMBLY DATA\" FROM \"FL_EXTRU OPTIONS\" ORDER BY O4"),
              (std::vector<std::vector<std::string>>{{"A/100", "1", "ASSEMBLY DATA"}, {"A/200", "2", ""}}));

    const std::string dir = f.app + "/dies";
    fs::create_directories(dir);
    for (const char* n : {"a-b-c.dxf", "x.d-x", "plain.txt", "k-1.txt", "k1.txt"}) writeFile(dir + "/" + n, {"x"});
    f.merge->cmdDashStrip_Click(dir + "/plain.txt");
    for (const char* n : {"abc.dxf", "x.dx", "plain.txt", "k-1.txt", "k1.txt"})
        EXPECT_TRUE(fs::exists(dir + "/" + n)) << n;
    EXPECT_NE(f.problems().find("k1.txt exists already"), std::string::npos);
}

TEST(Multipliers, EveryRowOfAnItemTakesTheBronzeListPriceTimesItsMultiplier)
{
    Folder f;
    const std::string path = f.app + "/prices.mdb";
    {
        auto db = dao::Database::create(path);
        dao::TableDef t;
        t.name = "FinalPartList";
        for (auto [name, type] :
             std::vector<std::pair<std::string, dao::FieldType>>{{"O4", dao::FieldType::Long},
                                                                 {"Item", dao::FieldType::Text},
                                                                 {"FINISH", dao::FieldType::Text},
                                                                 {"List", dao::FieldType::Double},
                                                                 {"MULTIPLIER", dao::FieldType::Double}}) {
            dao::FieldDef fd;
            fd.name = name;
            fd.type = type;
            t.fields.push_back(fd);
        }
        db->createTable(t);
        const char* sql = "INSERT INTO FinalPartList (O4, Item, FINISH, List, MULTIPLIER) VALUES (?, ?, ?, ?, ?)";
        db->execute(sql, {1, "A", "#3K BRONZE", 10.0, 1.5});
        db->execute(sql, {1, "A", "#14 CLEAR", 99.0, 2.0});
        db->execute(sql, {1, "A", "#70 PAINT", 99.0, dao::Value()});   // no multiplier: 0
        db->execute(sql, {3, "B", "#14 CLEAR", 7.0, 3.0});             // no base row: kept
        db->execute(sql, {4, "C", "#3K BRONZE", dao::Value(), 2.0});   // empty base price: 0
        db->execute(sql, {0, "Z", "#3K BRONZE", 5.0, 2.0});            // below 1: never changed
    }
    f.merge->MultiplierConvert(path);
    auto db = dao::Database::open(path);
    EXPECT_EQ(rows(*db, "SELECT Item, FINISH, List FROM FinalPartList ORDER BY O4, FINISH"),
              (std::vector<std::vector<std::string>>{{"Z", "#3K BRONZE", "5"},
                                                     {"A", "#14 CLEAR", "20"},
                                                     {"A", "#3K BRONZE", "15"},
                                                     {"A", "#70 PAINT", "0"},
                                                     {"B", "#14 CLEAR", "7"},
                                                     {"C", "#3K BRONZE", "0"}}));
    f.merge->MultiplierConvert("");
    EXPECT_NE(f.problems().find("MultiplierConvert"), std::string::npos);
}

// --- the demo catalog through the record store ---------------------------------------------

TEST(DemoCatalog, TheRecordStoreRecallsTheMetalGroupAndAPart)
{
    QTemporaryDir out;
    const std::string dir = out.path().toStdString();
    modGblProcs::SetErrorReportText("");
    ASSERT_EQ(buildDatabases(EQ_DEMO_CSVS, dir), 0) << modGblProcs::ErrorReportText();
    auto master = dao::Database::open(dir + "/Fnlx.mdb");
    auto catalog = dao::Database::open(dir + "/BRENTAX.mdb");
    gbl::EditionCode = "BRENTAX";
    catalogstore::resetStoreState();
    const seam::Guard<std::shared_ptr<dao::Database>> masterDb(gbl::FnlxDB, master);
    const seam::Guard<std::shared_ptr<dao::Database>> catalogDb(gbl::DataDB, catalog);

    const std::string E(1, char(250));
    std::string noCatalog;
    modGblProcs::OpenCatalog("FL_METAL GROUP", noCatalog);
    std::string key = "BX-200 STOREFRONT", table = "FL_METAL GROUP", record;
    int delimiter = 0;
    std::int32_t counter = 0;
    ASSERT_TRUE(modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter));
    EXPECT_EQ(record.rfind("FL_METAL GROUP\\BX-200 STOREFRONT" + E + "1" + E, 0), 0u) << record;
    EXPECT_EQ(GetTrimmedField(record, 4, E), "BX-200 2 X 4-1/2 CENTER GLAZED STOREFRONT");
    EXPECT_EQ(GetTrimmedField(record, 20, E), "BX-200V");   // the primary section
    EXPECT_NE(record.find("FL_MET FRAME\\"), std::string::npos);
    EXPECT_NE(record.find("HEAD CHANNEL"), std::string::npos) << record;
    // The member rows in the order of the vertical list, each with its part.
    const std::size_t frame = record.find("FL_MET FRAME\\");
    ASSERT_NE(frame, std::string::npos);
    const std::string D(1, char(251));
    const std::string head =
        "FL_MET FRAME\\BX-200 STOREFRONT\\HEAD" + D + "1" + D + "1" + D + "BX-200H" + D + "DEFAULT" + D;
    EXPECT_EQ(record.compare(frame, head.size(), head), 0) << record.substr(frame, 80);
    EXPECT_NE(record.find("HORIZ FAB\\BX-200 STOREFRONT\\HORIZONTAL" + std::string(1, char(251)) + "1" +
                          std::string(1, char(251)) + "1" + std::string(1, char(251)) + "1/8,1/8,0,0,"),
              std::string::npos);

    noCatalog.clear();
    modGblProcs::OpenCatalog("CATALOG PARTS", noCatalog);
    key = "BX-200H";
    table = "CATALOG PARTS";
    delimiter = 0;
    ASSERT_TRUE(modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter));
    EXPECT_EQ(record.rfind("CATALOG PARTS\\BX-200H" + E + "1" + E, 0), 0u) << record;
    EXPECT_EQ(GetTrimmedField(record, 5, E), "EXTRUSION");
    EXPECT_NE(record.find("FL_EXTRU PRICING\\"), std::string::npos) << record;
    catalogstore::resetStoreState();
}

// --- source procedure merge ---------------------------------------------------------------

TEST(SourceMerge, TheHaltStopsWithAnErrorAndTheListsStayEmpty)
{
    QTemporaryDir dir;
    PRINTFILE w(
        dir.path().toStdString(), [](const std::string&, const std::string&) { return std::string(); },
        [](const std::string&) {});
    std::string pc = "old", st = "old";
    w.PASS_MERGE_LIST(pc, st);
    EXPECT_EQ(pc, "");
    EXPECT_EQ(st, "");
    EXPECT_THROW(PRINTFILE::HALT_PROGRAM(), vb::Error);
}

TEST(SourceMerge, NameListsFollowTheKeywords)
{
    const std::string merge =
        "public sub  Alpha(x)\r\nEND SUB\r\nprivate sub  Beta()\r\nEND SUB\r\n"
        "public function Gamma(y)\r\nEND FUNCTION\r\n"
        "private function " +
        std::string(40, 'L') + "(\r\nEND FUNCTION\r\npublic sub NoParen\r\n";
    EXPECT_EQ(PRINTFILE::SubList(merge), "Alpha/Beta/");
    EXPECT_EQ(PRINTFILE::FunctionList(merge), "Gamma/");   // "(" beyond position 49 for a private function
}

TEST(SourceMerge, TickedProceduresReplaceTheirOldVersions)
{
    QTemporaryDir dir;
    const std::string app = dir.path().toStdString();
    fs::create_directories(app + "/in");
    std::ofstream(app + "/in/MODULE.TXT", std::ios::binary)
        << "public sub  Two()\r\n  new two\r\nEND SUB\r\npublic function Three()\r\n  new three\r\nEND FUNCTION\r\n"
           "public sub  Four()\r\nEND SUB\r\n";
    std::ofstream(app + "/MODULE.FRM", std::ios::binary) << "";   // empty: the .BAS is used
    std::ofstream(app + "/MODULE.BAS", std::ios::binary)
        << "Public Sub One()\r\nEnd Sub\r\nPublic Sub Two()\r\n  old two\r\nEnd Sub\r\n"
           "Public Function Three()\r\n  old\r\nEnd Function\r\nPublic Sub Five()\r\nEnd Sub\r\n";
    std::vector<std::string> captions;
    std::vector<std::string> messages;
    PRINTFILE w(
        app,
        [&](const std::string& list, const std::string& caption) {
            captions.push_back(caption + ":" + list);
            if (caption == "SELECT PROCEDURES") return std::string("Two\\Missing\\");
            if (caption == "SELECT FUNCTIONS") return std::string("Three\\");
            return std::string();
        },
        [&](const std::string& m) { messages.push_back(m); });
    w.MERGE_DATA_Click(app + "/in/MODULE.TXT");
    std::ifstream in(app + "/MODULE.BAS", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              "Public Sub One()\r\nEnd Sub\r\nPublic Sub Five()\r\nEnd Sub\r\n"
              "public sub  Two()\r\n  new two\r\nEND SUB\rpublic function Three()\r\n  new three\r\nEND FUNCTION\r");
    EXPECT_EQ(w.completedList(), "Two/---------FUNCTIONS BELOW-----------/Three/");
    EXPECT_EQ(captions.back(), "COMPLETED ITEMS:Two/---------FUNCTIONS BELOW-----------/Three/");

    // A ticked procedure that the source file lacks stops the merge with nothing written.
    std::ofstream(app + "/in/OTHER.TXT", std::ios::binary) << "public sub  Two()\r\nEND SUB\r\n";
    std::ofstream(app + "/OTHER.BAS", std::ios::binary) << "Public Sub One()\r\nEnd Sub\r\n";
    EXPECT_THROW(w.MERGE_DATA_Click(app + "/in/OTHER.TXT"), vb::Error);
    EXPECT_EQ(fs::file_size(app + "/OTHER.BAS"), 27u);

    struct Case {
        std::string file, content, message;
    } cases[] = {
        {"/in/TINY.TXT", "1234", "NO MERGE FILE EXISTS ON DRIVE "},
        {"/in", "", "NO FILE WAS SELECTED"},
    };
    for (const Case& c : cases) {
        if (!c.content.empty()) std::ofstream(app + c.file, std::ios::binary) << c.content;
        w.MERGE_DATA_Click(app + c.file);
        EXPECT_EQ(messages.back(), c.message);
    }
    std::ofstream(app + "/in/NOSRC.TXT", std::ios::binary) << "public sub  X()\r\nEND SUB\r\n";
    EXPECT_THROW(w.MERGE_DATA_Click(app + "/in/NOSRC.TXT"), vb::Error);
    EXPECT_EQ(messages.back(), "UNABLE TO FIND NOSRC.BAS FILE ON DRIVE");
}

TEST(CreateTable, NumberedRowsGetALongSortOrderAndTheirIndex)
{
    Folder f;
    writeFile(
        f.csvs + "/rows.hed",
        {"SHOP\\ROWS\\\\M", "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,REAL INPUT,INTEGER INPUT,",
         "SCREEN DEFINITION", "FIELD MAP\\NAME\\O4\\ROW\\BITE\\SortOrder\\", "FIELD LABELS\\Bite\\Row\\,",
         "FIELD SIZES\\20\\5\\5\\8\\4\\", "VERTICAL TITLE\\Members\\VERTICAL LIST\\HEAD\\SILL\\"});
    writeFile(f.csvs + "/rows.csv", {"SHOP", "ROWS", "", "", "G\\SILL,1,2,3/8,2,", "G\\HEAD,1,1,1/2,1,"});
    f.merge->cmdCreateDBase_Click(0, false);
    ASSERT_EQ(f.problems(), "");
    auto db = dao::Database::open(f.app + "/SHOP.mdb");
    const dao::TableDef def = db->tableDef("ROWS");
    EXPECT_EQ(def.fields.back().type, dao::FieldType::Long);
    ASSERT_NE(def.index("O4SortIndex"), nullptr);
    EXPECT_EQ(def.index("O4SortIndex")->fields, (std::vector<std::string>{"O4", "SortOrder"}));
    EXPECT_EQ(rows(f.master(), "SELECT VertTitle, VertList FROM VERTLISTS WHERE ScreenName = ?", {"ROWS"}),
              (std::vector<std::vector<std::string>>{{"Members", "HEAD\\SILL\\"}}));
}

TEST(Build, NamesFromHeadersStayInsideTheirFolders)
{
    Folder f;
    std::vector<std::string> outside = partsHeader();
    outside[0] = "../ESCAPE\\PARTS\\\\V";
    writeFile(f.csvs + "/a.hed", outside);
    std::vector<std::string> climbing = partsHeader();
    climbing[0] = "SHOP\\X/../../UP\\\\V";
    writeFile(f.csvs + "/b.hed", climbing);
    writeFile(f.csvs + "/b.csv", {"SHOP", "X/../../UP", "", "", "A,1,N,D,Y,CLEAR,"});
    f.merge->cmdCreateDBase_Click(0, false);
    EXPECT_FALSE(fs::exists(f.app + "/../ESCAPE.mdb"));
    EXPECT_NE(f.problems().find("The database name \"../ESCAPE\" is no plain file name"), std::string::npos);
    EXPECT_FALSE(fs::exists(f.csvs + "/../UP.hed"));
    EXPECT_FALSE(fs::exists(f.app + "/../UP.csv"));
    EXPECT_TRUE(fs::exists(f.csvs + "/a.hed"));   // both headers stay where they were
    EXPECT_TRUE(fs::exists(f.csvs + "/b.hed"));
}
