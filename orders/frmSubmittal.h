// The submittal window: hands a packed submittal cabinet to the separate
// submittal program.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;

class frmSubmittal : public QWidget {
    Q_OBJECT
public:
    ~frmSubmittal() override;
    static frmSubmittal* instance();
    static frmSubmittal* Show();

    // Full path of the packed submittal cabinet.
    static std::string ProjectFilePath;
    // Starts the submittal program for the data folder and the cabinet's name
    // and closes the window shortly after.
    void GoSubmittal();

    // Cabinets handed on, in order (the submittal program is not part of
    // this installation).
    static std::vector<std::string>& Handed();

    QLabel* lblStatus = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    frmSubmittal();
};
