// The window PRINTFILE ("PRINT FILE"): chooses a merge file of procedures and
// merges the ticked ones into the source file of the same base name.
#pragma once

#include "catalog/generator/PRINTFILE.h"
#include "platform/ui/window.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class PRINTFILE : public ui::Window<PRINTFILE> {
    Q_OBJECT
public:
    // appFolder: the folder listed first (empty: the data folder).
    explicit PRINTFILE(const std::string& appFolder = {}, QWidget* parent = nullptr);

    void PASS_MERGE_LIST(std::string& pcList, std::string& stList) const { m_logic.PASS_MERGE_LIST(pcList, stList); }
    [[noreturn]] static void HALT_PROGRAM() { generator::PRINTFILE::HALT_PROGRAM(); }
    // The ticked entries of a list of names each followed by "/", each followed
    // by a backslash, in ticking order (empty when cancelled).
    static std::string pickNames(QWidget* owner, const std::string& list, const std::string& caption);

    QLineEdit* txtFileName = nullptr;
    QListWidget* lstFile = nullptr;
    QComboBox* lstDrv = nullptr;
    QListWidget* lstDir = nullptr;
    QComboBox* cboFileType = nullptr;
    QPushButton* MERGE_DATA = nullptr;
    QPushButton* EXIT_MERGE = nullptr;
    QPlainTextEdit* Text2 = nullptr;

private:
    void showFolder(const QString& folder);
    void MERGE_DATA_Click();

    QString m_folder;
    QString m_pattern = QStringLiteral("*.DOC");
    generator::PRINTFILE m_logic;
};
