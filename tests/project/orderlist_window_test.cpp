// The project list and general-information windows driven offscreen: the
// grid's rows and check boxes, the heading sort, New through the
// general-information window, Enter as Tab and Ctrl+Enter as OK.
#include "common/qt_app_env.h"
#include "orderlist_fixture.h"

#include "project/frmOrderGenInfo_ui.h"
#include "project/frmOrderList_ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

class OrderListWindowTest : public testsupport::OrderListTest {
protected:
    void SetUp() override
    {
        OrderListTest::SetUp();
        ui::setBackend(scripted);   // the Qt backend of the environment is replaced by the script
    }
    void TearDown() override
    {
        frmOrderList::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OrderListTest::TearDown();
    }
    // Runs f on the general-information window once it is shown.
    static void whenGenInfoShows(std::function<void(frmOrderGenInfo&)> f)
    {
        auto* timer = new QTimer(QCoreApplication::instance());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, f, tries = 0]() mutable {
            frmOrderGenInfo* w = frmOrderGenInfo::instance();
            const bool shown = w && w->isVisible();
            if (shown || ++tries > 200) {
                timer->stop();
                timer->deleteLater();
            }
            if (shown) f(*w);
        });
        timer->start();
    }
};

TEST_F(OrderListWindowTest, TheGridShowsTheProjectsWithTheirFlagsAsCheckBoxes)
{
    makeProject(projects(), "Alpha.mdb");
    makeProject(projects(), "Beta.mdb");
    {
        frmOrderList::Load();   // creates the index
        frmOrderList::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto db = dao::Database::open(path("OrderList.mdb"));
        db->execute("UPDATE Project SET PO = -1 WHERE ProjectName = 'Alpha'");
    }
    frmOrderList* w = frmOrderList::Show();
    auto* grid = w->findChild<QTableView*>("fg1");
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 17);
    EXPECT_EQ(m->headerData(9, Qt::Horizontal).toString(), "PO");
    EXPECT_EQ(m->index(0, 0).data().toString(), "Beta");
    EXPECT_EQ(m->index(1, 9).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(m->index(0, 9).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(grid->isColumnHidden(6));
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_FALSE(grid->isColumnHidden(7));

    // A click on the heading sorts ascending and the order is kept.
    grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(m->index(0, 0).data().toString(), "Alpha");
    EXPECT_EQ(settings::GetSetting("frmOrderList", "Sort"), "0/1/");

    // Find by project.
    auto* find = w->findChild<QLineEdit*>("txtFindOrder");
    QTest::keyClicks(find, "be");
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_F(OrderListWindowTest, TheDemoProjectsOfTheBuiltDataFolderAreListed)
{
    for (const char* demo : {"Harbor Clinic.mdb", "Lincoln Middle School.mdb"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(EQ_DEMO_DATA_DIR) + "/Projects/" + demo),
                                QString::fromStdString(projects() + "/" + demo)))
            << demo;
    frmOrderList* w = frmOrderList::Show();
    QAbstractItemModel* m = w->fg1->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 0).data().toString(), "Lincoln Middle School");
    EXPECT_EQ(m->index(1, 1).data().toString(), "Coastal Builders");
    EXPECT_EQ(m->index(1, 8).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The quick-quote demo is refused the drawn jobs; the other starts them.
    w->logic().selectRow(0);
    w->CAD();
    EXPECT_TRUE(modDbsUtils::MenuResponses().empty());
    gbl::CurrentProject.clear();
    w->logic().selectRow(1);
    w->CAD();
    ASSERT_EQ(modDbsUtils::MenuResponses().size(), 1u);
    EXPECT_EQ(gbl::CurrentProject, "Harbor Clinic");
}

TEST_F(OrderListWindowTest, NewCreatesAProjectThroughTheGeneralInformationWindow)
{
    frmOrderList* w = frmOrderList::Show();
    whenGenInfoShows([](frmOrderGenInfo& g) {
        auto* name = g.findChild<QLineEdit*>("text1_0");
        name->setText("Window Job");
        g.findChild<QComboBox*>("cboCustomerName_0")->setEditText("Walk-in");
        g.findChild<QPushButton*>("cmdOK")->click();
    });
    w->findChild<QPushButton*>("cmdNew")->click();
    EXPECT_TRUE(files::exists(projects() + "/Window Job.mdb"));
    EXPECT_EQ(indexCount("ProjectName = 'Window Job' AND Customer = 'Walk-in'"), 1);
    // The new project replaces the list by the project item screen.
    EXPECT_EQ(frmOrderList::instance(), nullptr);
    EXPECT_EQ(project::calls(), (std::vector<std::string>{"frmOrderDetails Quote"}));
}

TEST_F(OrderListWindowTest, EnterMovesLikeTabAndCtrlEnterIsOkOnce)
{
    frmOrderList::Show();
    std::vector<std::string> focus;
    whenGenInfoShows([&focus](frmOrderGenInfo& g) {
        g.activateWindow();
        auto press = [&](const char* from, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            auto* w = g.findChild<QWidget*>(from);
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return, mods);
            QWidget* now = g.focusWidget();
            focus.push_back(now ? now->objectName().toStdString() : std::string("none"));
        };
        press("text1_0");
        press("DTPickStart");
        press("text1_9");
        g.findChild<QLineEdit*>("text1_0")->setText("Keyed");
        press("text1_0", Qt::ControlModifier);
    });
    frmOrderList::instance()->cmdNew_Click();
    ASSERT_EQ(focus.size(), 4u);
    EXPECT_EQ(focus[0], "text1_20");
    EXPECT_EQ(focus[1], "cboCustomerName_0");
    EXPECT_EQ(focus[2], "cmdOK");
    EXPECT_TRUE(files::exists(projects() + "/Keyed.mdb"));
    EXPECT_EQ(indexCount("ProjectName = 'Keyed'"), 1);
}

TEST_F(OrderListWindowTest, CancelLeavesTheListEnabledAndNothingCreated)
{
    frmOrderList* w = frmOrderList::Show();
    whenGenInfoShows([](frmOrderGenInfo& g) { g.findChild<QPushButton*>("cmdCancel")->click(); });
    w->cmdNew_Click();
    ASSERT_EQ(frmOrderList::instance(), w);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(project::projectFiles(projects()).empty());
}

}   // namespace
