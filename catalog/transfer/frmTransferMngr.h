// The transfer manager: catalog tree, transfer files, backups and merges.
// The shell only shows it; its work comes with the catalog transfer subsystem.
#pragma once

#include <QWidget>

class frmTransferMngr : public QWidget {
    Q_OBJECT
public:
    ~frmTransferMngr() override;
    static frmTransferMngr* instance();
    // Loads it when needed and makes it visible as a child of the main window.
    static frmTransferMngr* Show();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    frmTransferMngr();
};
