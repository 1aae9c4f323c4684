// The proposal options window.  In default mode it edits the default proposal
// texts; the fields of one proposal are hidden.  Its editing comes with the
// proposal subsystem.
#pragma once

#include "platform/ui/window.h"

#include <QDialog>

class QPushButton;

class frmProposalOptions : public ui::Form<QDialog> {
    Q_OBJECT
public:
    explicit frmProposalOptions(QWidget* parent = nullptr);
    ~frmProposalOptions() override;

    // Set before the window is shown; the Unload sets it back to False.
    static bool bInDefaultMode;

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
