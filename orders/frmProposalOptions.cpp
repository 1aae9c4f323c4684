#include "orders/frmProposalOptions.h"

#include "platform/ui/ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

bool frmProposalOptions::bInDefaultMode = false;

frmProposalOptions::frmProposalOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmProposalOptions");
    setWindowTitle(bInDefaultMode ? "Proposal Defaults" : "Proposal Options");
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(bInDefaultMode ? "Default proposal header and body texts." : "Proposal options.", this);
    note->setObjectName("lblMode");
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::registerWindow("frmProposalOptions", this);
}

frmProposalOptions::~frmProposalOptions()
{
    ui::unregisterWindow("frmProposalOptions", this);
    bInDefaultMode = false;
}
