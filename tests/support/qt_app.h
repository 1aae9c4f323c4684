// The one QApplication of a test program, made on first use on the offscreen
// platform and kept for the whole program (tests/qt_app_teardown.cpp ends it
// after the last test).
#pragma once

#include <QApplication>

namespace testsupport {

inline QApplication& application()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "equarro_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed here: tearing Qt down among other static objects at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}   // namespace testsupport
