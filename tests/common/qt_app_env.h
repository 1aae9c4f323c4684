// One QApplication for the window tests, with the Qt backend of the ui seams.
#pragma once

#include "platform/ui/qt_backend.h"
#include "support/qt_app.h"

#include <gtest/gtest.h>
#include <QApplication>

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        testsupport::application();
        ui::installQtBackend();
    }
    void TearDown() override { ui::setBackend(nullptr); }
};
