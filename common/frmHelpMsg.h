// The small window in which data-entry screens show a field's help text.
// Set HelpMsg, then the caption (which loads and sizes the window), show it;
// any key hides it, and the caller closes it.
#pragma once

#include "common/TracerControl.h"
#include "platform/ui/window.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QFrame;
class QLabel;

class frmHelpMsg : public ui::Form<QDialog> {
    Q_OBJECT
public:
    explicit frmHelpMsg(QWidget* parent = nullptr);

    // The text to show, lines separated by chr(13).  Setting it does not load the window.
    std::string HelpMsg;
    bool NotFirstTime = false;

    // Setting the caption loads the window (sizing it from HelpMsg) when it is not loaded yet.
    void setCaption(const std::string& caption);
    bool isLoaded() const { return m_loaded; }
    // Unloads the window (deferred deletion).
    void Unload();

    QFrame* SSPanHelp = nullptr;
    QLabel* lblHelpMsg = nullptr;
    QLabel* lblContinue = nullptr;
    TracerControl Tracer1;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown();
    void Form_Unload();

    bool m_loaded = false;
    bool m_unloaded = false;
};
