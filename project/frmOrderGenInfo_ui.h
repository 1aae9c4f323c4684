// The general-information window ("General Project Information"): a modal
// tool window over the project list or the project item screen.  Its logic
// is project::frmOrderGenInfo; this half lays out the controls, moves the
// focus on Enter as Tab does and takes Ctrl+Enter as OK.
#pragma once

#include "platform/ui/window.h"
#include "project/frmOrderGenInfo.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QDateEdit;
class QEventLoop;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

class frmOrderGenInfo : public ui::Window<frmOrderGenInfo, QDialog>, public project::GenInfoView {
    Q_OBJECT
public:
    explicit frmOrderGenInfo(QWidget* parent = nullptr);
    ~frmOrderGenInfo() override;

    // Loads the window for CurrentProject and shows it modally until it is unloaded.
    static void ShowModal(QWidget* parent);

    project::frmOrderGenInfo& logic() { return m_logic; }

    void Form_Load();

    std::array<QLineEdit*, project::frmOrderGenInfo::TextCount> text1{};
    std::array<QComboBox*, 2> cboCustomerName{};
    QComboBox* cboArchitectName = nullptr;
    QComboBox* cboTerms = nullptr;
    QComboBox* cboRoute = nullptr;
    QDateEdit* DTPickQuote = nullptr;
    QDateEdit* DTPickStart = nullptr;
    QDateEdit* DTPickRequired = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QPushButton* cmdQuickQuote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The controls Enter moves through, in tab order.
    std::vector<QWidget*> tabOrder;

    // project::GenInfoView
    void fieldsChanged() override;
    void focusControl(const std::string& name) override;
    void hideWindow() override;
    void showWindow() override;
    void setWindowEnabled(bool enabled) override;
    void unloadWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void toLogic();
    void moveFocusFrom(QWidget* w);

    project::frmOrderGenInfo m_logic;
    QEventLoop* m_loop = nullptr;
    bool m_syncing = false;
    bool m_done = false;
};
