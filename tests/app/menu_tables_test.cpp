#include "app/menuTables.h"
#include "common/modDbsUtils_menu.h"
#include "fixtures.h"
#include "screens/modGblProcs_screens.h"

#include <gtest/gtest.h>

#include <set>

using namespace menuTables;

namespace {

// Records what a command asks of the windows, in order.
class RecordingHost : public MainHost {
public:
    std::vector<std::string> steps;
    void setTimer1Enabled(bool on) override { steps.push_back(on ? "timer on" : "timer off"); }
    void setHourglass(bool on) override { steps.push_back(on ? "hourglass" : "arrow"); }
    void checkQuickQuote() override { steps.push_back("check quick quote"); }
    void unloadActiveChild() override { steps.push_back("unload child"); }
    void setToolbarEnabled(bool on) override { steps.push_back(on ? "toolbar enabled" : "toolbar disabled"); }
    void setToolbarVisible(bool on) override { steps.push_back(on ? "toolbar shown" : "toolbar hidden"); }
    void showTransferManager() override { steps.push_back("transfer manager"); }
    void showProposalDefaults() override { steps.push_back("proposal defaults"); }
    QWidget* window() override { return nullptr; }   // no window behind the recording
};

class MenuActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::resetState();
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
        modDbsUtils::ClearMenuResponses();
        modGblProcs::ClearOpenedScreens();
        auto db = testsupport::buildCatalogDatabases(dir.path().toStdString(), true, "").master;
        for (const char* name : {"CATALOG PARTS", "FL_DOOR GROUP2", "FL_METAL GROUP", "CUSTOMER", "VENDOR",
                                 "ARCHITECTS", "FL_LABOR DATA", "CAD SECTION LOOKUP", "FL_CAD LOOKUP",
                                 "FL_MISC PARAMETERS", "FL_INSTALL DATA", "FL_DOOR FRAME", "FAB LOOKUP"})
            db->execute("INSERT INTO SCREENS (ScreenName, ScreenType) VALUES (?, 'V')", {dao::Value(name)});
        gbl::FnlxDB = std::move(db);
    }
    void TearDown() override
    {
        gbl::FnlxDB.reset();
        ui::setBackend(nullptr);
        fixtures::resetState();
    }
    QTemporaryDir dir;
    std::shared_ptr<ui::ScriptedBackend> backend;
    RecordingHost host;
};

}   // namespace

TEST_F(MenuActionTest, KeywordCommandsGoToTheDispatcher)
{
    struct Case {
        int number;
        const char* code;
        const char* keyword;
    };
    const Case cases[] = {
        {3, "200-21-0", "BILLOFMATERIALANDPRINTERDRAWINGS"},
        {4, "200-22-0", "BIDRECAP"},
        {6, "200-22-0", "PURCHASEORDERGENERATOR"},
        {8, "200-22-0", "PROPOSALGENERATOR"},
        {26, "601-1-0", "SELECTLOGO"},
        {28, "OPTIMIZE PROJECT", "METALOPT"},
        {29, "OPTIMIZE PROJECT", "OPTIMIZEMISCMATERIAL"},
        {30, "OPTIMIZE PROJECT", "MERGECUTLIST"},
        {32, "200-21-0", "STRUCTURALANALYSIS"},
        {33, "REPORT MENU", "BIDRECAPREPORTS"},
        {34, "REPORT MENU", "PURCHASEORDERS"},
        {36, "OPTIMIZE GLASS", "GLASSOPT"},
        {37, "OPTIMIZE GLASS", "OPTIMIZEMISCGLASS"},
        {49, "200-22-0", "PROPOSALREPORTS"},
    };
    for (const auto& c : cases) {
        modDbsUtils::ClearMenuResponses();
        MenuAction(host, c.number, false);
        ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u) << c.number;
        EXPECT_EQ(modDbsUtils::MenuResponses()[0].first, c.code) << c.number;
        EXPECT_EQ(modDbsUtils::MenuResponses()[0].second, c.keyword) << c.number;
    }
    EXPECT_TRUE(modGblProcs::OpenedScreens().empty());
}

TEST_F(MenuActionTest, ScreenCommandsOpenTheirScreenWithTheMasterFlag)
{
    struct Case {
        int number;
        const char* screen;
        bool master;
    };
    const Case cases[] = {
        {12, "CATALOG PARTS", true},    {13, "FL_DOOR GROUP2", true},
        {14, "FL_METAL GROUP", true},   {15, "CUSTOMER", true},
        {16, "VENDOR", true},           {17, "ARCHITECTS", true},
        {18, "FL_LABOR DATA", false},   {19, "CAD SECTION LOOKUP", true},
        {20, "FL_CAD LOOKUP", true},    {23, "FL_MISC PARAMETERS", false},
        {24, "FL_INSTALL DATA", false}, {46, "FL_DOOR FRAME", true},
        {47, "FAB LOOKUP", true},
    };
    for (const auto& c : cases) {
        modGblProcs::ClearOpenedScreens();
        MenuAction(host, c.number, false);
        ASSERT_EQ(modGblProcs::OpenedScreens().size(), 1u) << c.number;
        const auto& r = modGblProcs::OpenedScreens()[0];
        EXPECT_EQ(r.screenName, c.screen);
        EXPECT_EQ(r.master, c.master) << c.number;
        EXPECT_EQ(r.itemType, "NAME");
        EXPECT_FALSE(r.showMode);
    }
    EXPECT_TRUE(modDbsUtils::MenuResponses().empty());
}

TEST_F(MenuActionTest, StepsAroundEveryCommand)
{
    MenuAction(host, 4, true);
    const std::vector<std::string> expected = {"timer off", "hourglass",      "check quick quote", "unload child",
                                               "arrow",     "toolbar hidden", "timer on"};
    EXPECT_EQ(host.steps, expected);

    host.steps.clear();
    MenuAction(host, 22, false);
    const std::vector<std::string> transfer = {"timer off", "hourglass", "unload child",   "transfer manager",
                                               "arrow",     "arrow",     "toolbar hidden", "timer on"};
    EXPECT_EQ(host.steps, transfer);
}

TEST_F(MenuActionTest, QuickQuoteProjectsRefuseThreeJobs)
{
    gbl::QuickQuoteProject = true;
    struct Case {
        int number;
        const char* message;
    };
    const Case refused[] = {
        {28, "Metal Optimization not available on Quick Quote projects."},
        {32, "Structural Analysis not available on Quick Quote projects."},
        {36, "Glass Optimization not available on Quick Quote projects."},
    };
    for (const auto& c : refused) {
        host.steps.clear();
        backend->shownMessages.clear();
        MenuAction(host, c.number, true);
        ASSERT_EQ(backend->shownMessages.size(), 1u);
        EXPECT_EQ(backend->shownMessages[0], c.message);
        EXPECT_NE(std::find(host.steps.begin(), host.steps.end(), "toolbar enabled"), host.steps.end());
        EXPECT_EQ(host.steps.back(), "timer on");
    }
    EXPECT_TRUE(modDbsUtils::MenuResponses().empty());
    // Purchase order and proposal never ask.
    MenuAction(host, 6, false);
    MenuAction(host, 8, false);
    EXPECT_EQ(modDbsUtils::MenuResponses().size(), 2u);
    EXPECT_EQ(backend->shownMessages.size(), 1u);
}

TEST_F(MenuActionTest, DoorGroupsSwitchOnDoorValidation)
{
    MenuAction(host, 13, false);
    EXPECT_TRUE(gbl::BDValidationOn);
    EXPECT_TRUE(gbl::BDValidationRecordOnly);
}

TEST_F(MenuActionTest, UnknownScreenTellsTheUser)
{
    gbl::FnlxDB->execute("DELETE FROM SCREENS WHERE ScreenName = 'VENDOR'");
    MenuAction(host, 16, false);
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0], "Screen Format Data Not Found");
    EXPECT_TRUE(modGblProcs::OpenedScreens().empty());
    EXPECT_EQ(host.steps.back(), "timer on");
}

TEST(MenuTree, EveryCommandIsReachableAndNamedOnce)
{
    std::set<std::string> names;
    std::set<std::string> parents = {""};
    for (const auto& e : MainMenu()) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(parents.count(e.parent)) << e.name << " under " << e.parent;
        if (e.kind == MenuKind::TopMenu || e.kind == MenuKind::SubMenu) parents.insert(e.caption);
        if (e.kind == MenuKind::Numbered || e.kind == MenuKind::Job) {
            EXPECT_NE(FindCommand(e.number), nullptr) << e.name;
        }
    }
    // Menu numbers match the start menu's buttons for the commands both have.
    for (const auto& b : StartMenuButtons()) {
        if (b.command == StartCommand::Keyword && FindCommand(b.index)) {
            EXPECT_EQ(FindCommand(b.index)->target, b.target) << b.index;
            EXPECT_EQ(FindCommand(b.index)->menuCode, b.menuCode) << b.index;
        }
        if (b.command == StartCommand::Screen) {
            ASSERT_NE(FindCommand(b.index), nullptr) << b.index;
            EXPECT_EQ(FindCommand(b.index)->target, b.target);
            EXPECT_EQ(FindCommand(b.index)->master, b.master);
        }
    }
}

TEST(StartMenu, ButtonsScaleWithTheScreen)
{
    struct Case {
        double width, height;
        double buttonW, buttonH, font;
    };
    const Case cases[] = {
        {16000, 11860, 4330, 1030, 15},
        {12000, 11860, 4330 * 0.75, 1030, 12},
        {12001, 11860, 4330 * 12001 / 16000.0, 1030, 14},
        {20000, 11860, 4330 * 1.25, 1030, 15},
        {20000, 300 + 11560 * 0.6, 4330 * 1.25, 1030 * 0.6, 9},
    };
    for (const auto& c : cases) {
        const ButtonLayout l = StartButtonLayout(c.width, c.height);
        EXPECT_NEAR(l.width, c.buttonW, 1e-9) << c.width;
        EXPECT_NEAR(l.height, c.buttonH, 1e-9) << c.height;
        EXPECT_NEAR(l.fontSize, c.font, 1e-9) << c.width << "x" << c.height;
    }
    EXPECT_EQ(StartMenuButtons().size(), 38u);
    for (std::size_t i = 0; i < StartMenuButtons().size(); ++i)
        EXPECT_EQ(StartMenuButtons()[i].index, static_cast<int>(i));
}

TEST(StartMenu, ColourAndBannerFollowTheEdition)
{
    struct Case {
        const char* edition;
        int r, g, b;
        const char* banner;
    };
    const Case cases[] = {
        {"PELIMARE", 1, 90, 68, "PELMENUBAR.bmp"},     {"BRENTAX", 64, 69, 151, "FNLXMENUBAR.jpg"},
        {"brentax", 64, 69, 151, "FNLXMENUBAR.jpg"},   {"QVTMETAL", 54, 60, 146, "EQuarrSplash.jpg"},
        {"CBRENTAX", 54, 60, 146, "EQuarrSplash.jpg"},
    };
    for (const auto& c : cases) {
        const EditionLook l = StartMenuLook(c.edition);
        EXPECT_EQ(l.red, c.r) << c.edition;
        EXPECT_EQ(l.green, c.g) << c.edition;
        EXPECT_EQ(l.blue, c.b) << c.edition;
        EXPECT_EQ(l.banner, c.banner) << c.edition;
    }
    EXPECT_EQ(MenuStyleKey("/data/a"), "MenuStyle/data/a");
}

TEST(MenuResponseWindows, DeveloperToolsOpenTheirWindows)
{
    struct Case {
        const char* code;
        const char* keyword;
        bool common;
        const char* window;   // "" when none opens
    };
    const Case cases[] = {
        {"200-1-0", "OSMERGE", false, "PRINTFILE"},
        {"200-1-0", "osmerge", false, "PRINTFILE"},
        {"200-1-0", "BIDRECAP", false, ""},
        {"100-1-0", "OSMERGE", false, ""},
        {"", "CMNACT-VORNIK MERGE", true, "frmVornikMerge"},
        {"", "CMNACT-END", true, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> opened;
        for (const char* name : {"PRINTFILE", "frmVornikMerge"})
            ui::addWindow(name, [&opened, name](const std::string&) { opened.push_back(name); });
        if (c.common)
            modDbsUtils::RunCommonMenuAction(c.keyword);
        else
            modDbsUtils::RunMenuResponse(c.code, nullptr, c.keyword);
        const std::vector<std::string> expected =
            std::string(c.window).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.window};
        EXPECT_EQ(opened, expected) << c.code << " " << c.keyword;
    }
    ui::clearWindows();
    modDbsUtils::ClearMenuResponses();
}
