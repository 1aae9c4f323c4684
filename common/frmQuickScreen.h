// The window of the general input dialog: one row of controls per item of
// the PromptSpec, OK and Cancel, a help line, keys that move between items or
// end the input, the calculator of number items and the position boxes.
#pragma once

#include "common/TracerControl.h"
#include "common/modDbsUtils_prompt.h"
#include "platform/ui/window.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

class frmQuickScreen : public ui::Form<QDialog> {
    Q_OBJECT
public:
    // Builds the window (hidden) for the PromptSpec; used by the prompt routine.
    frmQuickScreen(const std::string& caption, const std::string& spec, std::int16_t left, std::int16_t top,
                   std::int16_t showErase, QWidget* parent = nullptr);
    ~frmQuickScreen() override;

    // The prompt routine: builds the window, waits for it and completes the answer.
    static std::string QuickScreenPrompt(const std::string& caption, const std::string& spec, std::int16_t left,
                                         std::int16_t top, std::int16_t showErase);
    // Installs QuickScreenPrompt as the handler of modDbsUtils::QuickScreenPrompt.
    static void install();

    std::string m_sReturnString;
    bool NotFirstTime = false;
    std::int16_t m_iItemCount = 0;
    double m_dBaseHeight = 0;
    std::int16_t m_iCalcIndex = 0;

    // Indexed sets; element 0 is the hidden template, element i belongs to item i
    // (nullptr where item i has no such control).
    std::vector<QLabel*> lblPrompt, lblCrtlType, lblMinMax, lblStatus;
    std::vector<QPlainTextEdit*> Text;
    std::vector<QListWidget*> lst;
    std::vector<QLineEdit*> TextMin, TextMax;
    std::vector<QCheckBox*> Check1;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPlainTextEdit* txtMultiLineBar = nullptr;
    QStatusBar* stbMsg = nullptr;
    QLabel* stbMsgPanel1 = nullptr;
    TracerControl Tracer1;

    bool closedByUser() const { return m_closedByUser; }
    bool stickMode() const { return m_stickMode; }
    // The text of Text(i) as the program keeps it (lines ended by chr(13) chr(10)).
    std::string textOf(int i) const;
    void setTextOf(int i, const std::string& text);
    void Unload();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    // Returns true when the key is consumed.
    bool Form_KeyDown(int key, int index);
    void Text_GotFocus(int k);
    void Button_GotFocus(bool ok);
    void cmdOK_Click();
    void cmdCancel_Click();
    void Check1_Click(int k);
    void showHelpLine(int k);
    std::string kindOf(int k) const;
    int indexOf(QObject* control) const;
    void placeStatusBar();
    void focusItem(int k);

    modDbsUtils::PromptLayout m_layout;
    bool m_stickMode = false;
    bool m_closedByUser = false;
    bool m_unloaded = false;
    bool m_inOk = false;
};
