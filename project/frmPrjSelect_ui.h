// The project selection dialog: a list of the projects of the projects folder
// with OK and Browse.  OK in the mode "Open" opens the metal optimisation's
// frame selection on the chosen project; the dialog stays until it is closed.
#pragma once

#include "platform/ui/window.h"
#include "project/frmPrjSelect.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmPrjSelect : public ui::Window<frmPrjSelect, QDialog> {
    Q_OBJECT
    friend class ui::Window<frmPrjSelect, QDialog>;

public:
    project::frmPrjSelect logic;

    QComboBox* cboSelPrj = nullptr;     // the project names and the chosen or typed name
    QListWidget* filSelPrj = nullptr;   // hidden file list
    QPushButton* SScmdOk = nullptr;
    QPushButton* SScmdBrowse = nullptr;
    QLabel* lblPrompt = nullptr;

    // Sets the mode ("Open" or "SAVE") and the caption that goes with it.
    void setMode(const std::string& mode);
    // Lists the project files of folder in the combo (the first chosen);
    // false when it holds none.
    bool fillList(const std::string& folder);
    std::string comboText() const;

    void SScmdOk_Click();
    void SScmdBrowse_Click();

    // The file-open dialog (tests replace it): the chosen path or "".
    using FileDialog = std::function<std::string(QWidget* parent, const std::string& folder)>;
    static FileDialog& openDialog();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    frmPrjSelect();
};
