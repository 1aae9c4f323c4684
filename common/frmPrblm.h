// The problem window: collects the error reports until the user presses OK.
#pragma once

#include "common/TracerControl.h"

#include "platform/ui/window.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

class frmPrblm : public ui::Window<frmPrblm> {
    Q_OBJECT
    friend class ui::Window<frmPrblm>;

public:
    ~frmPrblm() override;
    // The error reporter's hook: loads the window when needed, shows the
    // accumulated text and brings the window to the front.
    static void ShowReport();
    static void Unload();

    QTextEdit* txtProbDesc = nullptr;
    QPushButton* OKButton = nullptr;
    TracerControl Tracer1;
    bool NotFirstTime = false;

    // Activation: the tag goes to the tracer; the first one also opens it.
    void Form_Activate();

    void OKButton_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    frmPrblm();
};

namespace modGblProcs {
// Places the window above the others without moving or resizing it.
void MakeFormTopmost(QWidget* window);
}   // namespace modGblProcs
