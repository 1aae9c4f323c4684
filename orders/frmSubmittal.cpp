#include "orders/frmSubmittal.h"

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"

#include <QCloseEvent>
#include "platform/vb/vb.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

std::string frmSubmittal::ProjectFilePath;

frmSubmittal::frmSubmittal() : Window("frmSubmittal")
{
    setWindowTitle("Submittals");
    auto* layout = new QVBoxLayout(this);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    layout->addWidget(lblStatus);
}

frmSubmittal::~frmSubmittal() = default;

std::vector<std::string>& frmSubmittal::Handed()
{
    static std::vector<std::string> handed;
    return handed;
}

void frmSubmittal::GoSubmittal()
{
    Handed().push_back(ProjectFilePath);
    lblStatus->setText("Submittal package: " + vb::toQString(ProjectFilePath));
    QWidget* frame = parentWidget() ? parentWidget() : this;
    QTimer::singleShot(1500, frame, [frame] { frame->close(); });
}
