#include "common/frmQuickScreen.h"
#include "common/gbl.h"
#include "platform/vb/vb.h"
#include "qt_app_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

const std::string U = "\xFA";
const std::string Y = "\xFF";
const std::string M = "\xFE";

std::string item(std::initializer_list<std::string> fields)
{
    std::string s;
    for (const auto& f : fields) s += f + U;
    return s + Y;
}

class PromptWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        frmQuickScreen::install();
        modDbsUtils::Services svc = modDbsUtils::services();
        svc.readLength = [](const std::string& t, double& v) { v = vb::Val(t); };
        svc.formatLength = [](double v, std::int16_t) { return vb::CStr(v); };
        svc.calculator = [this] { return m_calculatorValue; };
        modDbsUtils::services() = svc;
        gbl::InputStatus = 0;
    }
    void TearDown() override
    {
        modDbsUtils::services() = {};
        modDbsUtils::services().quickScreenPrompt = nullptr;
        ui::installQtBackend();
    }

    // Runs the prompt; act runs once the window is up and must end it.
    std::string run(const std::string& spec, const std::function<void(frmQuickScreen*)>& act,
                    std::int16_t showErase = 0, const std::string& caption = "TEST")
    {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmQuickScreen*>(QApplication::activeModalWidget());
            if (!w) return;
            if (!QTest::qWaitForWindowActive(w)) ADD_FAILURE() << "window not active";
            acted = true;
            act(w);
        });
        // A prompt left open by a failing test is closed rather than hanging the run.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* w = qobject_cast<frmQuickScreen*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "prompt left open";
                w->close();
            }
        });
        guard.start(10000);
        const std::string answer = modDbsUtils::QuickScreenPrompt(caption, spec, 0, 0, showErase);
        EXPECT_TRUE(acted);
        return answer;
    }

    static QPlainTextEdit* text(frmQuickScreen* w, int i) { return w->Text[static_cast<std::size_t>(i)]; }
    double m_calculatorValue = 0;
};

TEST_F(PromptWindow, TextItemsAnswerTheirText)
{
    EXPECT_EQ(run(item({"Name", "TEXT"}), [](frmQuickScreen* w) { QTest::mouseClick(w->cmdOK, Qt::LeftButton); }),
              U + Y);
    EXPECT_EQ(run(item({"Name", "TEXT", "", "", "", "old"}),
                  [](frmQuickScreen* w) {
                      EXPECT_EQ(QApplication::focusWidget(), text(w, 1));
                      EXPECT_EQ(text(w, 1)->textCursor().selectedText(), "old");   // whole text selected
                      QTest::keyClicks(text(w, 1), "abc");
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "abc" + U + Y);
    EXPECT_FALSE(ui::isFormLoaded("frmQuickScreen"));
}

TEST_F(PromptWindow, ListSelections)
{
    const std::string spec = item({"Pick", "LISTBOX", "", "", "", "one", "two", "three"});
    EXPECT_EQ(run(spec, [](frmQuickScreen* w) { QTest::mouseClick(w->cmdOK, Qt::LeftButton); }), Y);
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      QListWidget* l = w->lst[1];
                      EXPECT_EQ(l->currentRow(), 0);
                      l->item(1)->setSelected(true);
                      l->item(2)->setSelected(true);
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "two" + U + "three" + U + Y);
}

TEST_F(PromptWindow, StickLocationMarks)
{
    const std::string spec = item({"Enter Stick Location:", "NUMBER", "", "", "", "24"});
    EXPECT_EQ(run(spec, [](frmQuickScreen* w) { QTest::mouseClick(w->cmdCancel, Qt::LeftButton); }), M + "BOH" + M);
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      ASSERT_EQ(w->Check1.size(), 4u);
                      EXPECT_EQ(w->Check1[1]->text(), "BOH");
                      EXPECT_EQ(w->Check1[2]->toolTip(), "CENTER LINE OF HORIZONTAL");
                      QTest::mouseClick(w->Check1[2], Qt::LeftButton);
                      EXPECT_FALSE(w->Check1[1]->isChecked());
                      EXPECT_TRUE(w->Check1[2]->isChecked());
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "24" + U + Y + M + "CENTER" + M);
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      QTest::mouseClick(w->Check1[2], Qt::LeftButton);
                      QTest::mouseClick(w->Check1[2], Qt::LeftButton);   // clicking the checked one leaves none
                      for (int k = 1; k <= 3; ++k) EXPECT_FALSE(w->Check1[static_cast<std::size_t>(k)]->isChecked());
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "24" + U + Y);
}

TEST_F(PromptWindow, NotesEraseBoxAndKeys)
{
    const std::string spec =
        item({"Frame Notes:", "NOTE", "", "", "CHECK ERASE BOX TO REMOVE THIS SET OF NOTES.", "a"});
    EXPECT_EQ(run(
                  spec,
                  [](frmQuickScreen* w) {
                      EXPECT_TRUE(w->Check1[0]->isVisible());
                      EXPECT_EQ(w->Check1[0]->text(), "Check Box to Erase Note");
                      QTest::keyClick(text(w, 1), Qt::Key_End, Qt::ControlModifier);
                      QTest::keyClick(text(w, 1), Qt::Key_Return);   // a new line, never a move
                      QTest::keyClicks(text(w, 1), "b");
                      QTest::keyClick(text(w, 1), Qt::Key_Escape);   // nothing in a note
                      EXPECT_TRUE(w->isVisible());
                      QTest::mouseClick(w->Check1[0], Qt::LeftButton);
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  },
                  -1, "NOTES:"),
              "a\r\nb" + U + Y + "ERASE STRING");
    // Cancelled with the erase box checked: the mark alone.
    EXPECT_EQ(run(
                  spec,
                  [](frmQuickScreen* w) {
                      QTest::mouseClick(w->Check1[0], Qt::LeftButton);
                      QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
                  },
                  -1),
              "ERASE STRING");
    // Without the flag the box is never shown.
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      EXPECT_FALSE(w->Check1[0]->isVisible());
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "a" + U + Y);
}

TEST_F(PromptWindow, CloseBoxAnswersNothing)
{
    EXPECT_EQ(run(item({"Enter Stick Location:", "NUMBER", "", "", "", "24"}), [](frmQuickScreen* w) { w->close(); }),
              "");
    EXPECT_FALSE(ui::isFormLoaded("frmQuickScreen"));
}

TEST_F(PromptWindow, EnterAndEscapeMoveBetweenItems)
{
    const std::string spec = item({"A", "TEXT", "", "", "", "1"}) + item({"B", "TEXT", "", "", "", "2"}) +
                             item({"C", "TEXT", "", "", "", "3"});
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      EXPECT_EQ(w->m_iItemCount, 3);
                      QTest::keyClick(text(w, 1), Qt::Key_Return);
                      EXPECT_EQ(QApplication::focusWidget(), text(w, 2));
                      QTest::keyClick(text(w, 2), Qt::Key_Return);
                      EXPECT_EQ(QApplication::focusWidget(), text(w, 3));
                      QTest::keyClick(text(w, 3), Qt::Key_Escape);
                      EXPECT_EQ(QApplication::focusWidget(), text(w, 2));
                      EXPECT_EQ(w->textOf(2), "2");   // no line break got in
                      QTest::keyClick(text(w, 2), Qt::Key_Return);
                      QTest::keyClick(text(w, 3), Qt::Key_Return);   // Enter in the last item is OK
                  }),
              "1" + U + Y + "2" + U + Y + "3" + U + Y);
    EXPECT_EQ(run(spec, [](frmQuickScreen* w) { QTest::keyClick(text(w, 1), Qt::Key_Escape); }), "");
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      w->cmdOK->setFocus();
                      QTest::keyClick(w->cmdOK, Qt::Key_Escape);   // Escape on a button cancels
                  }),
              "");
}

TEST_F(PromptWindow, ArrowsAndEndSetTheInputStatus)
{
    struct {
        Qt::Key key;
        std::int32_t status;
    } keys[] = {
        {Qt::Key_Right, 11}, {Qt::Key_Left, 10}, {Qt::Key_Down, 9}, {Qt::Key_Up, 6}, {Qt::Key_End, 3},
    };
    for (const auto& k : keys) {
        gbl::InputStatus = 0;
        run(item({"A", "TEXT"}), [&](frmQuickScreen* w) {
            QTest::keyClick(text(w, 1), k.key);
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        });
        EXPECT_EQ(gbl::InputStatus, k.status) << k.key;
    }
    // With a list as the first item the arrows set nothing; End still does.
    const std::string spec = item({"L", "LISTBOX", "", "", "", "x", "y"}) + item({"A", "TEXT"});
    gbl::InputStatus = 0;
    run(spec, [](frmQuickScreen* w) {
        QTest::keyClick(text(w, 2), Qt::Key_Right);
        EXPECT_EQ(gbl::InputStatus, 0);
        QTest::keyClick(text(w, 2), Qt::Key_End);
        EXPECT_EQ(gbl::InputStatus, 3);
        QTest::keyClick(text(w, 2), Qt::Key_Escape);   // back to the list
        EXPECT_EQ(QApplication::focusWidget(), w->lst[1]);
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    });
}

TEST_F(PromptWindow, RangeFailureKeepsTheWindowOpen)
{
    const std::string spec = item({"Height", "NUMBER", "0", "96", "", "97"});
    EXPECT_EQ(run(spec,
                  [](frmQuickScreen* w) {
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                      EXPECT_TRUE(w->isVisible());
                      EXPECT_EQ(w->stbMsgPanel1->text(), "Values must be between: 0 and 96.");
                      EXPECT_EQ(w->textOf(1), "97 ");
                      EXPECT_EQ(QApplication::focusWidget(), text(w, 1));
                      w->setTextOf(1, "96");
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "96 " + U + Y);
    EXPECT_EQ(run(item({"Height", "NUMBER", "", "", "", "abc"}),
                  [](frmQuickScreen* w) { QTest::mouseClick(w->cmdOK, Qt::LeftButton); }),
              "abc" + U + Y);
}

TEST_F(PromptWindow, HelpLineGrowsWithLongTexts)
{
    struct {
        std::size_t length;
        int growth;
        bool bar;
    } cases[] = {
        {50, 0, false}, {51, 150, true}, {100, 150, true}, {101, 250, true}, {150, 250, true}, {151, 500, true},
    };
    for (const auto& c : cases) {
        run(item({"A", "TEXT", "", "", std::string(c.length, 'h')}), [&](frmQuickScreen* w) {
            EXPECT_EQ(w->txtMultiLineBar->isVisible(), c.bar) << c.length;
            EXPECT_EQ(w->stbMsg->isVisible(), !c.bar);
            EXPECT_EQ(w->height(), static_cast<int>(std::lround((w->m_dBaseHeight + c.growth) / 15))) << c.length;
            if (!c.bar) {
                EXPECT_EQ(w->stbMsgPanel1->text().size(), 50);
            }
            w->cmdOK->setFocus();
            QTest::qWait(1);
            EXPECT_EQ(w->stbMsgPanel1->text(), "Accept entries");
            EXPECT_FALSE(w->txtMultiLineBar->isVisible());
            QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        });
    }
}

TEST_F(PromptWindow, MinimumPriceWarning)
{
    auto scripted = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(scripted);
    run(item({"A", "TEXT"}) + item({"Price", "DOLLAR", "", "", "enter the Minimum Price per Unit"}),
        [](frmQuickScreen* w) {
            QTest::keyClick(text(w, 1), Qt::Key_Return);
            QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        });
    ASSERT_EQ(scripted->shownMessages.size(), 1u);
    EXPECT_EQ(scripted->shownTitles[0], "WARNING - MINIMUM PRICE PER UNIT");
    EXPECT_EQ(scripted->shownMessages[0],
              "This is asking for a MINIMUM PRICE PER UNIT.  Please enter the total price for this product.");
}

TEST_F(PromptWindow, CalculatorKey)
{
    m_calculatorValue = 12.5;
    EXPECT_EQ(run(item({"Width", "NUMBER", "", "", "", "3"}),
                  [](frmQuickScreen* w) {
                      QTest::keyClick(text(w, 1), Qt::Key_C);
                      EXPECT_EQ(w->textOf(1), "12.5");
                      EXPECT_EQ(QApplication::focusWidget(), text(w, 1));
                      EXPECT_EQ(w->m_iCalcIndex, 0);
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "12.5" + U + Y);
    m_calculatorValue = 0;   // cancelled calculator: the box keeps its text
    EXPECT_EQ(run(item({"Width", "NUMBER", "", "", "", "3"}),
                  [](frmQuickScreen* w) {
                      QTest::keyClick(text(w, 1), Qt::Key_C);
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "3" + U + Y);
    // In a text item C is only a letter.
    EXPECT_EQ(run(item({"Name", "TEXT"}),
                  [](frmQuickScreen* w) {
                      QTest::keyClicks(text(w, 1), "c");
                      QTest::mouseClick(w->cmdOK, Qt::LeftButton);
                  }),
              "c" + U + Y);
}

TEST_F(PromptWindow, LayoutOfNumberRows)
{
    run(item({"Width", "NUMBER", "0", "96"}) + item({"Odd", "WHATEVER"}), [](frmQuickScreen* w) {
        QLabel* label = w->lblPrompt[1];
        QPlainTextEdit* box = text(w, 1);
        // The right-aligned label ends just left of its box, slightly below its top.
        EXPECT_NEAR(label->x() + label->width(), box->x() - 4, 1);
        EXPECT_NEAR(label->y(), box->y() + 1, 1);
        EXPECT_TRUE(w->lblMinMax[1]->isVisible());
        EXPECT_EQ(w->lblMinMax[1]->text(), "(Min:0 Max:96)");
        EXPECT_EQ(w->lblPrompt[2], nullptr);
        EXPECT_EQ(w->m_iItemCount, 1);
        EXPECT_EQ(w->lblCrtlType[0]->text(), "lblCrtlType");
        EXPECT_EQ(w->objectName(), "frmQuickScreen");
        EXPECT_EQ(w->cmdOK->objectName(), "cmdOK_0");
        EXPECT_EQ(box->objectName(), "Text_1");
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    });
}

}   // namespace
