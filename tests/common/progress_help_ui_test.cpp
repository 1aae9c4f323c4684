#include "common/frmHelpMsg.h"
#include "common/frmProgress.h"
#include "common/gbl.h"
#include "qt_app_env.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

TEST(ProgressTimeText, SecondsMinutesHours)
{
    struct {
        std::int32_t t;
        std::string text;
    } cases[] = {
        {59, "59 seconds"},
        {-5, "-5 seconds"},
        {0, "0 seconds"},
        {60, "1 minutes "},
        {89, "1 minutes "},
        {90, "2 minutes "},
        {3599, "60 minutes "},
        {3600, "1hrs 0 mins"},
        {3725, "1hrs 2 mins"},
        {7199, "1hrs 59 mins"},
        {3600 * 1500, "1,500hrs 0 mins"},
    };
    for (const auto& c : cases) EXPECT_EQ(frmProgress::TimeLeftText(c.t), c.text) << c.t;
}

TEST(ProgressWindow, CancelEndsTheOperationAtItsNextStep)
{
    frmProgress* w = frmProgress::get();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Progress");
    EXPECT_EQ(w->labSearching->text(), "Searching...");
    EXPECT_EQ(w->ProgressBar->maximum(), 100);
    EXPECT_TRUE(ui::isFormLoaded("frmProgress"));

    w->labSearching->setText("Optimising");
    w->lblEstTime_0->show();
    w->lblEstTime_1->show();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(gbl::ActiveFormName, "frmProgress");
    EXPECT_EQ(w->Tracer1.tag(), "frmProgress");
    EXPECT_EQ(w->Tracer1.firstActivations(), 1);

    // The operation: steps with a visibility check; the user clicks Cancel at step 3.
    int steps = 0;
    for (int step = 1; step <= 10; ++step) {
        frmProgress* p = frmProgress::loaded();
        if (!frmProgress::isShowing()) break;
        p->ProgressBar->setValue(step * 10);
        p->ShowTimeLeft(10 - step);
        ++steps;
        if (step == 3) QTest::mouseClick(p->cmdCancel, Qt::LeftButton);
        ui::pumpEvents();
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(frmProgress::isShowing());
    EXPECT_EQ(frmProgress::loaded(), nullptr);   // the check never makes a new window
    EXPECT_FALSE(ui::isFormLoaded("frmProgress"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ProgressWindow, TimeLabelAndHiddenCancel)
{
    frmProgress* w = frmProgress::get();
    w->ShowTimeLeft(3725);
    EXPECT_EQ(w->lblEstTime_1->text(), "1hrs 2 mins");
    EXPECT_FALSE(w->lblEstTime_1->isVisible());   // the caller shows the labels
    w->cmdCancel->hide();
    w->show();
    EXPECT_TRUE(frmProgress::isShowing());
    w->Unload();
    EXPECT_FALSE(frmProgress::isShowing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HelpWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_w) m_w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmHelpMsg* open(const std::string& text)
    {
        m_w = new frmHelpMsg;
        m_w->HelpMsg = text;
        EXPECT_FALSE(m_w->isLoaded());
        m_w->setCaption("FIELD HELP");
        return m_w;
    }
    frmHelpMsg* m_w = nullptr;
};

TEST_F(HelpWindow, SizesToItsLines)
{
    const int h = QFontMetrics(QFont([] {
                      QFont f("Arial");
                      f.setPointSizeF(9.75);
                      f.setBold(true);
                      return f;
                  }()))
                      .height();
    struct {
        std::string text;
        int lines;
    } cases[] = {
        {"One line", 1},
        {"One\rTwo\rThree", 3},
        {"Ends with a break\r", 2},
        {"Dos\r\nbreaks", 2},
    };
    for (const auto& c : cases) {
        frmHelpMsg* w = open(c.text);
        EXPECT_EQ(w->windowTitle(), "FIELD HELP");
        const int label = (5 + h) * c.lines;
        EXPECT_EQ(w->lblHelpMsg->height(), label) << c.text;
        EXPECT_EQ(w->SSPanHelp->height(), label + (c.lines == 1 ? 25 : 10)) << c.text;
        EXPECT_EQ(w->height(), w->SSPanHelp->height() + 25);
        EXPECT_EQ(w->width(), 512);
        EXPECT_EQ(w->lblContinue->y(), w->SSPanHelp->height() - 17 - 5);
        EXPECT_EQ(w->y(), ui::screenHeightTwips() / 15 - w->height() - 50);
        EXPECT_EQ(w->lblContinue->text(), "Press Any Key To Continue");
        EXPECT_EQ(w->lblHelpMsg->text().count('\n'), c.lines - 1);
        w->Unload();
        m_w = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HelpWindow, AnyKeyHidesButLeavesItLoaded)
{
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_A, Qt::Key_Escape}) {
        frmHelpMsg* w = open("Help");
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(w->Tracer1.tag(), "frmHelpMsg");
        EXPECT_TRUE(w->NotFirstTime);
        QTest::keyClick(w, key);
        EXPECT_FALSE(w->isVisible()) << key;
        EXPECT_TRUE(ui::isFormLoaded("frmHelpMsg"));
        w->Unload();
        m_w = nullptr;
        EXPECT_FALSE(ui::isFormLoaded("frmHelpMsg"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}   // namespace

#include "common/modDbsUtils_combo.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

TEST(ComboDropWidth, WidestEntryWithinTheBoxAndTheLimit)
{
    QComboBox combo;
    combo.resize(200, 24);
    combo.addItems({"a", "bb"});
    modDbsUtils::SetComboDropWidth(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), 240);   // narrower entries: the box width + 40

    const QString wide(60, QChar('W'));
    combo.addItem(wide);
    const int entry = QFontMetrics(combo.font()).horizontalAdvance(wide) + 8;
    ASSERT_GT(entry, 200);
    modDbsUtils::SetComboDropWidth(&combo, -1);
    EXPECT_EQ(combo.view()->minimumWidth(), std::min(entry, ui::screenWidthTwips() / 15 - 16) + 40);
    modDbsUtils::SetComboDropWidth(&combo, 250);
    EXPECT_EQ(combo.view()->minimumWidth(), 290);

    QComboBox empty;
    empty.resize(120, 24);
    modDbsUtils::SetComboDropWidth(&empty);
    EXPECT_EQ(empty.view()->minimumWidth(), 160);
}

}   // namespace
