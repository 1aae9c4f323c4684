// Small utilities of the general module: messages, confirmation, angles,
// trimming and the extremes of two values.
#include "common/VBGENIN.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr double kHalfPi = 3.1415926535898 / 2;

class WithScriptedUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(backend);
    }
    std::shared_ptr<ui::ScriptedBackend> backend;
};

TEST_F(WithScriptedUi, ShowMessageBreaksTheFirstBackslashOnly)
{
    std::string prompt = "LINE 1\\LINE 2\\LINE 3";
    VBGENIN::SHOW_MESSAGE(prompt);
    EXPECT_EQ(prompt, "LINE 1\r\nLINE 2\\LINE 3");
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0], "LINE 1\r\nLINE 2\\LINE 3");
    EXPECT_EQ(backend->shownTitles[0], ui::programTitle());
    VBGENIN::PAUSE();
    EXPECT_EQ(backend->shownMessages.back(), "PAUSE");
}

TEST_F(WithScriptedUi, ConfirmAnswersOneForYesOnly)
{
    backend->msgBoxAnswers = {ui::vbYes, ui::vbNo};
    EXPECT_EQ(VBGENIN::CONFIRM_YES_NO("Delete?"), 1);
    EXPECT_EQ(VBGENIN::CONFIRM_YES_NO("Delete?"), 0);
    EXPECT_EQ(VBGENIN::CONFIRM_YES_NO("Delete?"), 0);   // no answer: declined
    EXPECT_EQ(backend->shownTitles[0], "Confirm (Y/N)");
}

TEST_F(WithScriptedUi, ConfirmWindowGrowsWithLongPrompts)
{
    backend->widthTwips = 15360;
    auto g = VBGENIN::CONFIRM_GEOMETRY(std::string(40, 'x'));
    EXPECT_EQ(g.left, 15360 / 2 - 2500);
    EXPECT_EQ(g.top, 300);
    EXPECT_EQ(g.width, 4000);
    EXPECT_EQ(g.height, 1500);
    g = VBGENIN::CONFIRM_GEOMETRY(std::string(54, 'x'));
    EXPECT_EQ(g.width, 4200);
    EXPECT_EQ(g.height, 1900);
}

TEST(GeneralUtils, ArcsineAndArccosine)
{
    struct Case {
        double x, asin;
    };
    for (const Case& c : {Case{1, kHalfPi}, Case{1.00005, kHalfPi}, Case{-1, -kHalfPi},
                          Case{0.5, std::atan(0.5 / std::sqrt(0.75))}, Case{2, 0}, Case{-1.5, 0}, Case{0, 0}}) {
        double x = c.x;
        EXPECT_DOUBLE_EQ(VBGENIN::ARCSIN(x), c.asin) << c.x;
    }
    double zero = 0, two = 2;
    EXPECT_DOUBLE_EQ(VBGENIN::ARCCOS(zero), kHalfPi);
    EXPECT_DOUBLE_EQ(VBGENIN::ARCCOS(two), kHalfPi);
}

TEST(GeneralUtils, ExtremesSwapsAndTrims)
{
    EXPECT_EQ(VBGENIN::MAX_LONG(3, 3), 3);
    EXPECT_EQ(VBGENIN::MAX_LONG(-3, 2), 2);
    EXPECT_DOUBLE_EQ(VBGENIN::MIN_REAL(2.5, -1), -1);
    EXPECT_DOUBLE_EQ(VBGENIN::MAX_REAL(NAN, 4), 4);   // unordered: b
    std::int32_t a = 1, b = 2;
    VBGENIN::SWAP_LONG(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string t = "  two words  ";
    EXPECT_EQ(VBGENIN::TRIM_TEXT(t), "two words");
    EXPECT_EQ(t, "two words");
    std::string blanks = "   ";
    EXPECT_EQ(VBGENIN::TRIM_TO_VARIANT(blanks), "");
    std::string dest;
    EXPECT_EQ(VBGENIN::COPY_TEXT(dest, "src"), "src");
    EXPECT_EQ(dest, "src");
}

}   // namespace
