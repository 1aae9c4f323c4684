// The ui seams as logic sees them: boxes with the program title, default
// answers when nobody is there, bounded waits and the loaded-window registry.
#include "platform/ui/ui.h"
#include "platform/seam.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

class UiSeams : public ::testing::Test {
protected:
    void SetUp() override
    {
        scripted = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(scripted);
    }
    void TearDown() override
    {
        ui::setBackend(nullptr);
        ui::setProgramTitle("eQuarro");
    }
    std::shared_ptr<ui::ScriptedBackend> scripted;
};

TEST(UiHeadless, WithoutABackendBoxesDecline)
{
    ui::setBackend(nullptr);
    const struct {
        int style;
        int declined;
        int byDefault;
    } cases[] = {
        {ui::vbOKOnly, ui::vbOK, ui::vbOK},
        {ui::vbOKCancel, ui::vbCancel, ui::vbOK},
        {ui::vbYesNo + ui::vbQuestion, ui::vbNo, ui::vbYes},
        {ui::vbYesNo + ui::vbDefaultButton2, ui::vbNo, ui::vbNo},
        {ui::vbYesNoCancel + ui::vbDefaultButton2, ui::vbCancel, ui::vbNo},
        {ui::vbYesNoCancel + ui::vbDefaultButton3, ui::vbCancel, ui::vbCancel},
        {ui::vbAbortRetryIgnore + ui::vbDefaultButton2, ui::vbAbort, ui::vbRetry},
        {ui::vbRetryCancel + ui::vbCritical, ui::vbCancel, ui::vbRetry},
        {ui::vbOKOnly + ui::vbDefaultButton3, ui::vbOK, ui::vbOK},   // no third button: the last one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::MsgBox("headless", c.style), c.declined) << c.style;
        EXPECT_EQ(ui::declineAnswer(c.style), c.declined) << c.style;
        EXPECT_EQ(ui::defaultAnswer(c.style), c.byDefault) << c.style;
    }
    EXPECT_FALSE(ui::askYesNo("Delete the project?"));
    EXPECT_EQ(ui::InputBox("Name?"), "");   // cancelled
    ui::pumpEvents();
    EXPECT_GT(ui::screenWidthTwips(), 0);
}

TEST_F(UiSeams, BoxesShowTheProgramTitleWhenGivenNone)
{
    ui::MsgBox("one");
    ui::MsgBox("two", ui::vbOKOnly, "Own title");
    ui::setProgramTitle("eQuarro Dealer");
    ui::MsgBox("three");
    ui::InputBox("four");
    EXPECT_EQ(scripted->shownMessages, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(scripted->shownTitles, (std::vector<std::string>{"eQuarro", "Own title", "eQuarro Dealer"}));
    EXPECT_EQ(scripted->inputPrompts, std::vector<std::string>{"four"});
    EXPECT_EQ(scripted->inputTitles, std::vector<std::string>{"eQuarro Dealer"});
}

TEST_F(UiSeams, ScriptedAnswersComeInOrder)
{
    scripted->msgBoxAnswers = {ui::vbNo, ui::vbYes, ui::vbCancel};
    EXPECT_FALSE(ui::askYesNo("Delete the project?"));
    EXPECT_TRUE(ui::askYesNo("Really?", "Delete"));
    EXPECT_EQ(ui::MsgBox("Save changes?", ui::vbYesNoCancel), ui::vbCancel);
    EXPECT_EQ(ui::MsgBox("Retry?", ui::vbRetryCancel), ui::vbCancel);   // queue empty: declined
    EXPECT_EQ(scripted->shownButtons[0], ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(scripted->shownTitles[1], "Delete");

    scripted->inputAnswers = {"Job 7", std::string("caf\xE9", 4)};
    EXPECT_EQ(ui::InputBox("Project name", "", "Job"), "Job 7");
    EXPECT_EQ(ui::InputBox("Customer"), std::string("caf\xE9", 4));
    EXPECT_EQ(ui::InputBox("More"), "");
}

TEST_F(UiSeams, WaitsAreBounded)
{
    // Holds already: nothing is pumped.
    EXPECT_TRUE(ui::waitUntil([] { return true; }, 1000));
    EXPECT_EQ(scripted->pumps, 0);

    // Becomes true while events run.
    EXPECT_TRUE(ui::waitUntil([&] { return scripted->pumps >= 3; }, 5000));
    EXPECT_EQ(scripted->pumps, 3);

    // Never true: gives up once the bound has passed, having let events run.
    scripted->pumps = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ui::waitUntil([] { return false; }, 30));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_GT(scripted->pumps, 0);
    EXPECT_FALSE(ui::waitUntil([] { return false; }, -5));
}

TEST_F(UiSeams, ScreenInTwips)
{
    scripted->widthTwips = 1920 * 15;
    scripted->heightTwips = 1080 * 15;
    EXPECT_EQ(ui::screenWidthTwips(), 28800);
    EXPECT_EQ(ui::twipsToPixels(ui::screenHeightTwips()), 1080);
    EXPECT_EQ(ui::pixelsToTwips(4), 60);
    EXPECT_EQ(ui::twipsToPixels(1439), 95);
}

TEST_F(UiSeams, RegistryOfLoadedWindows)
{
    // Tokens for three windows: the registry never looks inside a window.
    int tokens[3] = {};
    auto* main = reinterpret_cast<QWidget*>(&tokens[0]);
    auto* listA = reinterpret_cast<QWidget*>(&tokens[1]);
    auto* listB = reinterpret_cast<QWidget*>(&tokens[2]);
    ui::registerWindow("frmMain", main);
    ui::registerWindow("frmOrderList", listA);
    ui::registerWindow("frmOrderList", listB);
    ui::registerWindow("frmOrderList", listB);   // registering twice is once
    EXPECT_EQ(ui::loadedWindowCount(), 3);
    EXPECT_EQ(ui::loadedWindowNames(), (std::vector<std::string>{"frmMain", "frmOrderList", "frmOrderList"}));
    EXPECT_TRUE(ui::isFormLoaded("FRMORDERLIST"));
    EXPECT_EQ(ui::findWindow("frmorderlist"), listA);
    EXPECT_FALSE(ui::isFormLoaded("frmPrblm"));
    EXPECT_EQ(ui::findWindow("frmPrblm"), nullptr);

    ui::unregisterWindow("frmOrderList", listA);
    EXPECT_TRUE(ui::isFormLoaded("frmOrderList"));
    EXPECT_EQ(ui::findWindow("frmOrderList"), listB);
    ui::unregisterWindow("frmOrderList", listA);   // not there any more: no effect
    EXPECT_EQ(ui::loadedWindowCount(), 2);

    // A wait while the window is loaded ends when the user closes it ...
    scripted->onPump = [&] {
        if (scripted->pumps == 2) ui::unregisterWindow("frmOrderList", listB);
    };
    EXPECT_TRUE(ui::waitWhileLoaded("frmOrderList", 5000));
    EXPECT_FALSE(ui::isFormLoaded("frmOrderList"));

    // ... and is bounded when nobody does.
    scripted->onPump = nullptr;
    EXPECT_FALSE(ui::waitWhileLoaded("frmMain", 20));

    ui::registerWindow("frmMain", listA);
    ui::unregisterWindow("FRMMAIN", nullptr);   // every instance
    EXPECT_EQ(ui::loadedWindowCount(), 0);
}

}   // namespace

namespace {

TEST(UiWindowsByName, OpenRegisteredWindowsWithTheirArgument)
{
    ui::clearWindows();
    std::vector<std::string> opened;
    ui::addWindow("frmMenuBuilder", [&](const std::string& arg) { opened.push_back("menu:" + arg); });
    ui::addWindow("CreateMonsterJoin", [&](const std::string& arg) { opened.push_back("join:" + arg); });
    EXPECT_TRUE(ui::openWindow("FRMMENUBUILDER"));   // names ignore case
    EXPECT_TRUE(ui::openWindow("CreateMonsterJoin", "DOORS"));
    EXPECT_FALSE(ui::openWindow("frmScreenBuilder"));   // not built: nothing happens
    ui::addWindow("frmmenubuilder", [&](const std::string&) { opened.push_back("again"); });   // replaces
    EXPECT_TRUE(ui::openWindow("frmMenuBuilder"));
    EXPECT_EQ(opened, (std::vector<std::string>{"menu:", "join:DOORS", "again"}));
    EXPECT_EQ(ui::windowNames(), (std::vector<std::string>{"frmMenuBuilder", "CreateMonsterJoin"}));
    ui::clearWindows();
    EXPECT_FALSE(ui::hasWindow("frmMenuBuilder"));
}

TEST(UiProgress, ScriptedProgressRecordsWhatTheWindowWouldShow)
{
    auto progress = std::make_shared<ui::ScriptedProgress>();
    ui::setProgress(progress);
    ui::progress().show("Working", true);
    ui::progress().value(40);
    ui::progress().close();
    ui::setProgress(nullptr);
    ui::progress().show("Nobody sees this", false);   // without a window nothing is shown or kept
    EXPECT_EQ(progress->shown, (std::vector<std::pair<std::string, bool>>{{"Working", true}}));
    EXPECT_EQ(progress->values, std::vector<int>{40});
    EXPECT_EQ(progress->closes, 1);
    EXPECT_FALSE(progress->visible);
}

TEST(SeamGuard, RestoresTheValueAlsoWhenTheScopeEndsWithAnError)
{
    struct Services {
        std::function<int()> answer;
    } services{[] { return 1; }};
    try {
        const seam::Guard<Services> guard(services, {[] { return 2; }});
        EXPECT_EQ(services.answer(), 2);
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(services.answer(), 1);
    {
        const seam::Guard<Services> guard(services);
        services.answer = nullptr;
    }
    ASSERT_TRUE(services.answer);
    EXPECT_EQ(services.answer(), 1);
}

}   // namespace
