// The project list window: a maximised child of the main window with the
// project grid, the find box and the New, Edit and Exit buttons.  Its logic
// (index, re-sync, commands, jobs) is project::frmOrderList; this half shows
// the rows and hands the user's actions over.
#pragma once

#include "platform/ui/window.h"
#include "project/frmOrderList.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;

// The grid's rows, read from the logic half.
class OrderListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit OrderListModel(const project::frmOrderList& logic, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void reload();

private:
    const project::frmOrderList& m_logic;
};

class frmOrderList : public ui::Window<frmOrderList>, public project::OrderListView {
    Q_OBJECT
public:
    ~frmOrderList() override;

    // Loads the window when it is not loaded (not shown).
    static frmOrderList* Load();
    // Loads and shows it, maximised, as a child of the main window.
    static frmOrderList* Show();
    // Unloads the loaded window, if any.
    static void Unload();

    project::frmOrderList& logic() { return m_logic; }

    // Project operations (the main window's menu and tool bar call them).
    void cmdNew_Click() { m_logic.cmdNew_Click(); }
    void cmdEdit_Click() { m_logic.cmdEdit_Click(); }
    void cmdCopy_Click() { m_logic.cmdCopy_Click(); }
    void cmdRename_Click() { m_logic.cmdRename_Click(); }
    void cmdDelete_Click() { m_logic.cmdDelete_Click(); }
    void GeneralInfo() { m_logic.GeneralInfo(); }
    void Import() { m_logic.Import(); }
    void SaveAs() { m_logic.SaveAs(); }
    void DeleteItem() { m_logic.DeleteItem(); }
    void DefaultProjectPath() { m_logic.DefaultProjectPath(); }
    void OrderListUpdate(bool bForceUpdate) { m_logic.OrderListUpdate(bForceUpdate); }
    void Check_Quick_Quote() { m_logic.Check_Quick_Quote(); }
    void cmdSubmittal() { m_logic.cmdSubmittal(); }

    // Jobs on the selected project.
    void BidRecap() { m_logic.BidRecap(); }
    void PO() { m_logic.PO(); }
    void Proposal() { m_logic.Proposal(); }
    void BOM() { m_logic.BOM(); }
    void AltBid() { m_logic.AltBid(); }
    void CAD() { m_logic.CAD(); }
    void Structural() { m_logic.Structural(); }
    void MetalOpt() { m_logic.MetalOpt(); }
    void GlassOpt() { m_logic.GlassOpt(); }
    void MiscMetal() { m_logic.MiscMetal(); }
    void MiscMetalMerge() { m_logic.MiscMetalMerge(); }
    void MiscGlass() { m_logic.MiscGlass(); }

    // Applies the column widths (column 0 fitted to its texts when asked).
    void applyColumnWidths(bool fitFirst);

    // The file dialogs (tests replace them): the chosen path or "".
    using FileDialog = std::function<std::string(QWidget* parent, const std::string& title, const std::string& name)>;
    static FileDialog& openDialog();
    static FileDialog& saveDialog();

    QTableView* fg1 = nullptr;
    OrderListModel* model = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtFindOrder = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdGenInfo = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QRadioButton* Option1[4] = {};
    QCheckBox* chkMyOrders = nullptr;
    QStatusBar* sbStatusBar = nullptr;

    // project::OrderListView
    void rowsChanged() override;
    void setWindowEnabled(bool enabled) override;
    bool windowVisible() const override;
    void hideWindow() override;
    void unloadWindow() override;
    void showGeneralInfo() override;
    std::string openFileDialog(const std::string& title, const std::string& initialFolder) override;
    std::string saveFileDialog(const std::string& title, const std::string& fileName) override;
    void focusEdit() override;
    void endProgram() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    frmOrderList();
    void selectionFromGrid();
    void afterRelease();
    void headerClicked(int section);
    void unloadNow();
    QWidget* frame();

    project::frmOrderList m_logic;
    bool m_syncing = false;
    int m_sortColumn = -1;
    int m_sortOrder = 2;
};
