#include "orders/frmProposalOptions.h"

#include "platform/ui/ui.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

bool frmProposalOptions::bInDefaultMode = false;

frmProposalOptions::frmProposalOptions(QWidget* parent) : Form("frmProposalOptions", parent)
{
    setWindowTitle(bInDefaultMode ? "Proposal Defaults" : "Proposal Options");
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(bInDefaultMode ? "Default proposal header and body texts." : "Proposal options.", this);
    note->setObjectName("lblMode");
    layout->addWidget(note);
    layout->addLayout(okCancelRow(cmdOK, cmdCancel, "&OK", "&Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmProposalOptions::~frmProposalOptions()
{
    bInDefaultMode = false;
}
