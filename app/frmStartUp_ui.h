// The start-up window: splash picture, two-second wait, then the main window.
#pragma once

#include "platform/ui/window.h"

#include <QWidget>

class QLabel;

class frmMain;

class frmStartUp : public ui::Form<QWidget> {
    Q_OBJECT
public:
    frmStartUp();

    QLabel* Image1 = nullptr;
    QLabel* VersionNumber = nullptr;
    bool NotFirstTime = false;

    // The Load event's steps 2-13 (the single-instance test runs in main).
    void Load();
    // The first activation: wait (waitMs), show the main window, close.
    // Returns the main window, or null when the program must end.
    frmMain* FirstActivation(int waitMs = 2000);

protected:
    void closeEvent(QCloseEvent* e) override;
};
