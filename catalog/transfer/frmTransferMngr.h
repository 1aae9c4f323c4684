// The transfer manager: catalog tree, transfer files, backups and merges.
// The shell only shows it; its work comes with the catalog transfer subsystem.
#pragma once

#include "platform/ui/window.h"

#include <QWidget>

class frmTransferMngr : public ui::Window<frmTransferMngr, QWidget> {
    Q_OBJECT
    friend class ui::Window<frmTransferMngr, QWidget>;

public:
    ~frmTransferMngr() override;
    // Loads it when needed and makes it visible as a child of the main window.

private:
    frmTransferMngr();
};
