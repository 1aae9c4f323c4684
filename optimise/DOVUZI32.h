// The window of the file-driven linear optimiser.  It has no controls:
// loading it runs the optimiser on "DOVUZI.STK" and reads the plan files
// back, then the window closes.  Nothing in the program opens it.
#pragma once

#include "optimise/DOVUZI32_engine.h"
#include "platform/ui/window.h"

#include <QWidget>

#include <string>

class DOVUZI32 : public ui::Form<QWidget> {
    Q_OBJECT
public:
    explicit DOVUZI32(QWidget* parent = nullptr);

    // The load handler: the whole run, then the window closes itself.
    void Form_Load();

    optimise::DOVUZI32Engine engine;
    std::string cutText;     // "DOVUZI.CUT" as read back after the run
    std::string yieldText;   // "DOVUZI.YLD"
};
