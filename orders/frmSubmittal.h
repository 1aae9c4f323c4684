// The submittal window: hands a packed submittal cabinet to the separate
// submittal program.
#pragma once

#include "platform/ui/window.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;

class frmSubmittal : public ui::Window<frmSubmittal, QWidget> {
    Q_OBJECT
    friend class ui::Window<frmSubmittal, QWidget>;

public:
    ~frmSubmittal() override;

    // Full path of the packed submittal cabinet.
    static std::string ProjectFilePath;
    // Starts the submittal program for the data folder and the cabinet's name
    // and closes the window shortly after.
    void GoSubmittal();

    // Cabinets handed on, in order (the submittal program is not part of
    // this installation).
    static std::vector<std::string>& Handed();

    QLabel* lblStatus = nullptr;

private:
    frmSubmittal();
};
