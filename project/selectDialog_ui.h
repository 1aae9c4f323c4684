// What the project and catalog selection dialogs share: their layout (an
// editable name over its list, OK and Browse to its right, a prompt below and
// a hidden file list) and their file-open dialog for database files.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QComboBox;
class QDialog;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace selectDialog {

// The dialog's members that take the controls.
struct Controls {
    QComboBox*& combo;
    QListWidget*& files;   // hidden
    QPushButton*& ok;
    QPushButton*& browse;
    QLabel*& prompt;
};

// The object names of the controls.
struct Names {
    const char* combo;
    const char* files;
    const char* ok;
};

// Builds the controls on the dialog into its members.  OK and Browse call
// onOk and onBrowse; choosing an entry of the list, or Enter in the combo,
// calls onOk when the combo names something (Enter with an empty combo does
// nothing).
void build(QDialog* dialog, const Controls& c, const Names& names, const QString& prompt, std::function<void()> onOk,
           std::function<void()> onBrowse);

// The file-open dialog for "*.mdb" files, starting in folder: the chosen path or "".
std::string openDatabaseFile(QWidget* parent, const std::string& folder);

}   // namespace selectDialog
