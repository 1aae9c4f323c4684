// The catalog selection window: the user picks or types the catalog database
// name, or browses to a catalog file.
#pragma once

#include "platform/ui/window.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmCatSelect : public ui::Form<QDialog> {
    Q_OBJECT
public:
    frmCatSelect(QWidget* parent = nullptr);

    QLabel* lblPrompt = nullptr;
    QComboBox* cboSelCat = nullptr;     // the list and the typed or chosen text
    QListWidget* filSelCat = nullptr;   // hidden file list: folder and pattern
    QPushButton* SScmdOK = nullptr;
    QPushButton* SScmdBrowse = nullptr;
    std::string filSelCatPath;
    std::string filSelCatPattern = "*.mdb";

    void SScmdOK_Click();
    void SScmdBrowse_Click();
    std::string ListText() const;

    // The file-open dialog (tests replace it): returns the chosen path or "".
    static std::function<std::string(QWidget* parent, const std::string& folder)>& openDialog();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
