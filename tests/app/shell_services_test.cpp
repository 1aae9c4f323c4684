#include "common/modGblProcs.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

class ShellServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        folder = std::make_unique<fixtures::DataFolder>("BRENTAX");
        gbl::FnlxDB = dao::Database::open(folder->file("Fnlx.mdb"));
        modGblProcs::SetErrorReportText({});
    }
    void TearDown() override
    {
        gbl::FnlxDB.reset();
        modGblProcs::services() = {};
        modGblProcs::SetErrorReportText({});
        ui::setBackend(nullptr);
    }
    void lookUpTable(const std::string& name, const std::vector<std::vector<std::string>>& rows)
    {
        dao::TableDef def;
        def.name = name;
        def.fields = {fixtures::text("Item"), fixtures::text("Document"), fixtures::text("PAGE")};
        dao::IndexDef index;
        index.name = "Item";
        index.fields = {"Item"};
        def.indexes.push_back(index);
        gbl::FnlxDB->createTable(def);
        for (const auto& r : rows)
            gbl::FnlxDB->execute(
                "INSERT INTO " + dao::quoteIdentifier(name) + " (Item, Document, PAGE) VALUES (?, ?, ?)",
                {dao::Value(r[0]), dao::Value(r[1]), dao::Value(r[2])});
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
    std::unique_ptr<fixtures::DataFolder> folder;
};

}   // namespace

TEST_F(ShellServicesTest, ErrorReportsAccumulateExactly)
{
    int shown = 0;
    modGblProcs::services().showProblemWindow = [&] { ++shown; };
    modGblProcs::ReportError("Disk full", "94", "modDbsUtils: SaveFrame");
    EXPECT_EQ(modGblProcs::ErrorReportText(), "\r\nERROR Disk full-ErrNum(94) \r\n\tmodDbsUtils: SaveFrame");
    modGblProcs::ReportError(vb::Error(6, "Overflow"), "GetPrinterInfo");
    EXPECT_EQ(
        modGblProcs::ErrorReportText(),
        "\r\nERROR Disk full-ErrNum(94) \r\n\tmodDbsUtils: SaveFrame\r\nERROR Overflow-ErrNum(6) \r\n\tGetPrinterInfo");
    EXPECT_EQ(shown, 2);
    // A failing window does not reach the caller; the text is emptied.
    modGblProcs::services().showProblemWindow = [] { throw std::runtime_error("no window"); };
    EXPECT_NO_THROW(modGblProcs::ReportError("x", "1", "y"));
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}

TEST_F(ShellServicesTest, ErrorReportsOnTheTerminalFollowItsCharacterSet)
{
    // Without a problem window the report goes to standard error: the
    // Windows-1252 text of the catalog in the terminal's set, here UTF-8.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    testing::internal::CaptureStderr();
    modGblProcs::ReportError(
        "Part 3\xB0 \x93"
        "corner\x94 missing",
        "3021", "caf\xE9: Load");
    const std::string err = testing::internal::GetCapturedStderr();
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(err, "ERROR Part 3\u00b0 \u201ccorner\u201d missing-ErrNum(3021) caf\u00e9: Load\n");
    // The collected report keeps the program's own bytes.
    EXPECT_EQ(modGblProcs::ErrorReportText(),
              "\r\nERROR Part 3\xB0 \x93"
              "corner\x94 missing-ErrNum(3021) \r\n\tcaf\xE9: Load");
}

TEST(CountOccurrences, CountsOverlappingMatches)
{
    struct Case {
        const char* text;
        const char* searched;
        int count;
    };
    const Case cases[] = {{"aaa", "aa", 2}, {"abcabc", "abc", 2}, {"abc", "x", 0},       {"ABC", "abc", 0},
                          {"", "a", 0},     {"abc", "", 0},       {"a\\b\\c\\", "\\", 3}};
    for (const auto& c : cases) EXPECT_EQ(modGblProcs::CountOccurrences(c.text, c.searched), c.count) << c.text;
}

TEST_F(ShellServicesTest, ColumnListsReadTheMasterDatabase)
{
    dao::TableDef colors;
    colors.name = "FL_COLORS";
    colors.fields = {fixtures::text("DESCRIPTION"), fixtures::longField("LISTID")};
    gbl::FnlxDB->createTable(colors);
    std::string column = "DESCRIPTION";
    EXPECT_EQ(modGblProcs::GetColumnList("FL_COLORS", "", column), "");
    gbl::FnlxDB->execute("INSERT INTO FL_COLORS (DESCRIPTION, LISTID) VALUES ('Bronze', 3), ('Clear', 1), (NULL, 2)");
    EXPECT_EQ(modGblProcs::GetColumnList("FL_COLORS", "", column), "Clear\\\\Bronze\\");

    dao::TableDef finishes;
    finishes.name = "FINISH";
    finishes.fields = {fixtures::text("FINISH")};
    gbl::FnlxDB->createTable(finishes);
    gbl::FnlxDB->execute("INSERT INTO FINISH (FINISH) VALUES ('Dark')");
    std::string empty;
    EXPECT_EQ(modGblProcs::GetColumnList("FINISH", "", empty), "Dark\\");
    EXPECT_EQ(empty, "FINISH");

    // Names from outside are checked against the schema, never spliced in.
    std::string bad = "DESCRIPTION] FROM FL_COLORS; DROP TABLE FL_COLORS; --";
    EXPECT_THROW(modGblProcs::GetColumnList("FL_COLORS", "", bad), vb::Error);
    EXPECT_TRUE(gbl::FnlxDB->hasTable("FL_COLORS"));
}

TEST_F(ShellServicesTest, DocumentLookUpsOpenThePageOrTellTheUser)
{
    lookUpTable("PriceBookLookUp", {{"TUBE 2X4", "Storefront", "12"}, {"ROGUE", "../../etc/passwd", "1"}});
    lookUpTable("ChartLookUp", {{"MULLION", "Charts", "x"}, {"CLIP", "OTHER", "1"}});
    std::vector<std::pair<std::string, int>> opened;
    modGblProcs::services().openDocument = [&](const std::string& path, std::int32_t page, bool) {
        opened.emplace_back(path, page);
    };

    modGblProcs::PriceBookLookUp("TUBE 2X4", false);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, folder->path + "/pricebook/Storefront.pdf");
    EXPECT_EQ(opened[0].second, 12);

    modGblProcs::PriceBookLookUp("NOTHING", false);
    modGblProcs::ChartLookUp("NOTHING", false);
    modGblProcs::ChartLookUp("CLIP", false);
    const std::vector<std::string> messages = {"No pricebook document found for:  NOTHING",
                                               "No Windload/Deadload document found for:  NOTHING",
                                               "Select the main component of this part to view the charts"};
    EXPECT_EQ(backend->shownMessages, messages);
    EXPECT_EQ(backend->shownTitles[0], "Item Not Found");
    EXPECT_EQ(opened.size(), 1u);

    modGblProcs::ChartLookUp("MULLION", true);   // a page that is no number opens page 1
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].second, 1);

    modGblProcs::PriceBookLookUp("ROGUE", false);   // a document name cannot leave its folder
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_NE(modGblProcs::ErrorReportText().find("PriceBookLookUp"), std::string::npos);
}

TEST_F(ShellServicesTest, HelpOpensThePageOfTheContext)
{
    std::vector<std::string> pages;
    int closed = 0;
    modGblProcs::services().showHelpPage = [&](const std::string& p) { pages.push_back(p); };
    modGblProcs::services().closeHelpWindows = [&] { ++closed; };
    modGblProcs::ShowHelp(0);
    modGblProcs::ShowHelp(1100);
    modGblProcs::CloseHelp();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], folder->path + "/help/1001.html");
    EXPECT_EQ(pages[1], folder->path + "/help/1100.html");
    EXPECT_EQ(closed, 1);
}

TEST_F(ShellServicesTest, PrinterMarginsInInches)
{
    modGblProcs::services().readPrinter = [](modGblProcs::PrinterMetrics& m) {
        m.dpiX = 600;
        m.dpiY = 300;
        m.offsetX = 150;
        m.offsetY = 75;
        m.physicalWidth = 5100;
        m.physicalHeight = 3300;
        m.printableWidth = 4800;
        m.printableHeight = 3150;
        return true;
    };
    modGblProcs::GetPrinterInfo();
    EXPECT_EQ(gbl::NoPrinter, 0);
    EXPECT_DOUBLE_EQ(gbl::PrinterLeftOffset, 0.25);
    EXPECT_DOUBLE_EQ(gbl::PrinterTopOffset, 0.25);
    EXPECT_DOUBLE_EQ(gbl::PrinterRightMargin, 0.25);
    EXPECT_DOUBLE_EQ(gbl::PrinterBottomMargin, 0.25);

    modGblProcs::services().readPrinter = [](modGblProcs::PrinterMetrics&) { return false; };
    modGblProcs::GetPrinterInfo();
    EXPECT_EQ(gbl::NoPrinter, -1);
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0].rfind("There are currently no printers installed", 0), 0u);
}

TEST(LongFileNames, PathsComeBackUnchanged)
{
    EXPECT_EQ(modGblProcs::GetLongFileName("/no/such/place"), "/no/such/place");
    EXPECT_FALSE(modGblProcs::ApiFunctionExists("GetLongPathNameA", "kernel32"));
}

TEST(ColorSelection, DoorColorsAskWithTheirOwnCaptions)
{
    std::vector<modGblProcs::ColorRequest> asked;
    modGblProcs::services().selectColors = [&](modGblProcs::ColorRequest& r) {
        asked.push_back(r);
        r.face = 7;   // the user picks colour 7 for the first member
    };
    std::int32_t door = 3, frame = 4;
    modGblProcs::SelectDoorColors(door, frame, 2, 1);
    std::int32_t face = -1, back = 9;
    modGblProcs::SelectFrameColors(face, back);
    modGblProcs::services().selectColors = nullptr;
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "Select Door ColorsPANEL = 2 ROW =1");
    EXPECT_EQ(asked[0].faceCaption, "Door Color");
    EXPECT_EQ(asked[0].backCaption, "Door Frame Color");
    EXPECT_EQ(asked[0].face, 3);
    EXPECT_EQ(asked[0].back, 4);
    EXPECT_EQ(door, 7);
    EXPECT_EQ(frame, 4);
    EXPECT_EQ(asked[1].caption, "");   // the window keeps "Select Frame Colors"
    EXPECT_EQ(face, 7);
    EXPECT_EQ(back, 9);
}
