// Ends the test program's QApplication once every test has run.
//
// The window tests create the application on first use and keep it for the
// whole program. Left to process exit, Qt never releases its font database
// (fontconfig's caches stay allocated) and the leak checker reports them;
// deleting the application while main is still running lets Qt clean up in
// order, with the event loop and the other statics still alive.
#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

namespace {

class QtAppTeardown : public ::testing::Environment {
public:
    void TearDown() override
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        // Windows a test left open go first, while the application still runs.
        if (qobject_cast<QApplication*>(app)) {
            for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        delete app;
    }
};

const auto* const kTeardown = ::testing::AddGlobalTestEnvironment(new QtAppTeardown);

}   // namespace
