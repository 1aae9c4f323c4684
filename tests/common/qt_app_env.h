// One QApplication for the window tests, with the Qt backend of the ui seams.
#pragma once

#include "platform/ui/qt_backend.h"

#include <QApplication>
#include <gtest/gtest.h>

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_common_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) m_app = new QApplication(argc, argv);
        ui::installQtBackend();
    }
    void TearDown() override
    {
        ui::setBackend(nullptr);
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};
