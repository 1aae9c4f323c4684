// The Qt backend on the offscreen platform: its event pump, and message box
// and input box answers as a user clicking the buttons gives them.
#include "platform/seam.h"
#include "platform/ui/qt_backend.h"
#include "platform/ui/ui.h"
#include "platform/ui/window.h"

#include "support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using testsupport::application;

// Acts on the modal dialog once it is up (polled, so it works whenever exec starts).
void whenModal(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer(&application());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start(5);
}

class QtBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application();
        ui::installQtBackend();
    }
    void TearDown() override { ui::setBackend(nullptr); }
};

TEST_F(QtBackendTest, PumpRunsQueuedEvents)
{
    bool ran = false;
    QMetaObject::invokeMethod(
        &application(), [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(ui::waitUntil([&] { return ran; }, 5000));

    const QSize pixels = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(ui::screenWidthTwips(), pixels.width() * 15);
    EXPECT_EQ(ui::screenHeightTwips(), pixels.height() * 15);
}

TEST_F(QtBackendTest, MessageBoxButtonsGiveTheirAnswers)
{
    const struct {
        int style;
        QMessageBox::StandardButton click;
        int answer;
    } cases[] = {
        {ui::vbOKOnly, QMessageBox::Ok, ui::vbOK},
        {ui::vbOKCancel, QMessageBox::Cancel, ui::vbCancel},
        {ui::vbYesNo + ui::vbQuestion, QMessageBox::No, ui::vbNo},
        {ui::vbYesNoCancel, QMessageBox::Yes, ui::vbYes},
        {ui::vbAbortRetryIgnore + ui::vbCritical, QMessageBox::Ignore, ui::vbIgnore},
        {ui::vbRetryCancel, QMessageBox::Retry, ui::vbRetry},
    };
    for (const auto& c : cases) {
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                w->close();
                ADD_FAILURE() << "no message box";
                return;
            }
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            box->button(c.click)->click();
        });
        EXPECT_EQ(ui::MsgBox("<b>5 \x96 6</b>", c.style), c.answer) << c.style;
        EXPECT_EQ(title, QStringLiteral("eQuarro"));
        EXPECT_EQ(text, QString::fromUtf8("<b>5 \u2013 6</b>"));   // Windows-1252 dash, shown as text
        EXPECT_EQ(format, Qt::PlainText);
    }
}

TEST_F(QtBackendTest, DefaultButtonAndEscape)
{
    whenModal([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            ADD_FAILURE() << "no message box";
            return;
        }
        box->defaultButton()->click();
    });
    EXPECT_EQ(ui::MsgBox("Save?", ui::vbYesNoCancel + ui::vbDefaultButton2), ui::vbNo);

    whenModal([](QWidget* w) { qobject_cast<QMessageBox*>(w)->escapeButton()->click(); });
    EXPECT_EQ(ui::MsgBox("Save?", ui::vbYesNoCancel), ui::vbCancel);
}

TEST_F(QtBackendTest, InputBoxTextOrCancel)
{
    whenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        if (!dialog) {
            w->close();
            ADD_FAILURE() << "no input dialog";
            return;
        }
        EXPECT_EQ(dialog->textValue(), QStringLiteral("Job"));
        dialog->setTextValue(QString::fromUtf8("Caf\u00E9 \u20AC"));
        dialog->accept();
    });
    EXPECT_EQ(ui::InputBox("Project name", "New project", "Job"), "Caf\xE9 \x80");

    whenModal([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    EXPECT_EQ(ui::InputBox("Project name", "", "Job"), "");
}

}   // namespace

// The single-instance window base: one instance, registered while loaded,
// shown as a child of the main window when there is one, unloaded on close.
class frmSample : public ui::Window<frmSample> {
    friend class ui::Window<frmSample>;
    frmSample() : Window("frmSample") {}
};

namespace {

TEST(WindowBase, OneInstanceRegisteredWhileLoaded)
{
    application();
    ASSERT_EQ(frmSample::instance(), nullptr);
    std::vector<QWidget*> children;
    const seam::Guard<mainWindowLink::Services> main(mainWindowLink::services(), {});
    QWidget mainWindow;
    mainWindowLink::services().window = [&] { return &mainWindow; };
    mainWindowLink::services().addChild = [&](QWidget* w) { children.push_back(w); };

    frmSample* first = frmSample::Show();
    EXPECT_EQ(frmSample::Show(), first);   // shown again, not made again
    EXPECT_EQ(frmSample::Load(), first);
    EXPECT_EQ(children, std::vector<QWidget*>{first});
    EXPECT_EQ(first->objectName(), "frmSample");
    EXPECT_TRUE(ui::isFormLoaded("frmSample"));
    EXPECT_EQ(ui::findWindow("frmSample"), first);

    first->close();   // unloads at once, deletion follows
    EXPECT_EQ(frmSample::instance(), nullptr);
    EXPECT_FALSE(ui::isFormLoaded("frmSample"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmSample* second = frmSample::Load();   // a fresh one after unloading
    EXPECT_TRUE(ui::isFormLoaded("frmSample"));
    delete second;   // destroyed without closing: unloaded too
    EXPECT_EQ(frmSample::instance(), nullptr);
    EXPECT_FALSE(ui::isFormLoaded("frmSample"));
}

}   // namespace

// A window of which several load at once, and a form its caller owns.
class frmSeveral : public ui::Window<frmSeveral, QWidget, ui::Instances::Several> {
    friend class ui::Window<frmSeveral, QWidget, ui::Instances::Several>;
    frmSeveral() : Window("frmSeveral") {}
};
class frmOwned : public ui::Form<QDialog> {
public:
    explicit frmOwned(ui::Loading loading = ui::Loading::AtOnce) : Form("frmOwned", nullptr, loading) {}
    using Form::load;
    using Form::unload;
};

namespace {

TEST(WindowBase, SeveralInstancesListedInLoadOrder)
{
    application();
    const seam::Guard<mainWindowLink::Services> main(mainWindowLink::services(), {});
    frmSeveral* a = frmSeveral::Show();
    frmSeveral* b = frmSeveral::Show();   // a second one, not the first again
    ASSERT_NE(a, b);
    EXPECT_EQ(frmSeveral::loaded(), (std::vector<frmSeveral*>{a, b}));
    EXPECT_EQ(frmSeveral::instance(), b);
    a->close();   // the first goes; the second stays loaded
    EXPECT_EQ(frmSeveral::loaded(), std::vector<frmSeveral*>{b});
    EXPECT_EQ(ui::findWindow("frmSeveral"), b);
    delete b;
    EXPECT_TRUE(frmSeveral::loaded().empty());
    EXPECT_FALSE(ui::isFormLoaded("frmSeveral"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WindowBase, AFormCountsAsLoadedUntilItUnloadsOrGoes)
{
    application();
    {
        frmOwned dialog;
        EXPECT_EQ(dialog.objectName(), "frmOwned");
        EXPECT_EQ(ui::findWindow("frmOwned"), &dialog);
        dialog.unload();   // at once, while the object lives on
        EXPECT_FALSE(ui::isFormLoaded("frmOwned"));
        dialog.unload();
    }
    {
        frmOwned dialog;
        EXPECT_TRUE(ui::isFormLoaded("frmOwned"));
    }
    EXPECT_FALSE(ui::isFormLoaded("frmOwned"));
}

TEST(WindowBase, AFormThatLoadsLaterCountsFromItsLoadOnly)
{
    application();
    {
        frmOwned dialog(ui::Loading::Later);
        EXPECT_EQ(dialog.objectName(), "frmOwned");
        EXPECT_FALSE(ui::isFormLoaded("frmOwned"));
        dialog.load();
        dialog.load();   // once
        EXPECT_EQ(ui::findWindow("frmOwned"), &dialog);
        dialog.unload();
        EXPECT_FALSE(ui::isFormLoaded("frmOwned"));
        dialog.load();   // an unloaded form does not come back
        EXPECT_FALSE(ui::isFormLoaded("frmOwned"));
    }
    {
        frmOwned never(ui::Loading::Later);   // goes without loading: nothing to undo
    }
    {
        frmOwned dialog(ui::Loading::Later);
        dialog.load();
    }
    EXPECT_FALSE(ui::isFormLoaded("frmOwned"));
}

}   // namespace
