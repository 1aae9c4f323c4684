// The merge program window: the catalog maker's workbench.  Its right half
// builds databases and screens from the merge files of the data folder's
// "csvs", merges menus and offers the maintenance tools; its left half opens
// the developer windows of other subsystems.  The work is done by the logic
// half, generator::frmVornikMerge.
#pragma once

#include "catalog/generator/frmVornikMerge.h"
#include "platform/ui/window.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QProgressDialog;
class QPushButton;

class frmVornikMerge : public ui::Window<frmVornikMerge> {
    Q_OBJECT
public:
    // appFolder: the data folder (empty: the program's data folder).
    explicit frmVornikMerge(const std::string& appFolder = {}, QWidget* parent = nullptr);
    ~frmVornikMerge() override;

    generator::frmVornikMerge& logic() { return *m_logic; }
    // Points both file lists at the "csvs" folder and refreshes them.
    void Form_Activate();

    QListWidget* filMergeHeaders = nullptr;
    QListWidget* filMergeCsvs = nullptr;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QPushButton* button(QWidget* panel, const char* name, const char* caption, int left, int top, int width, int height,
                        int pointSize);
    void progressLabel(const std::string& text);
    void progressBar(double value);
    void progressVisible(bool visible);

    std::string m_app;
    std::unique_ptr<generator::frmVornikMerge> m_logic;
    QProgressDialog* m_progress = nullptr;
    bool m_activated = false;
};
