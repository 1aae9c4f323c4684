// The project list: the first working window, a child of the main window.
// The list itself and its project operations grow with the project-list
// subsystem; what the shell needs of it is here: loading and unloading, the
// selected project, and the job operations that hand a project to a job.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

class frmOrderList : public QWidget {
    Q_OBJECT
public:
    ~frmOrderList() override;

    // The loaded window, or null.
    static frmOrderList* instance();
    // Loads the window when it is not loaded (not shown).
    static frmOrderList* Load();
    // Loads and shows it as a child of the main window, not modal.
    static frmOrderList* Show();
    // Unloads the loaded window, if any.
    static void Unload();

    // Project operations.
    void cmdNew_Click();
    void cmdCopy_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void GeneralInfo();
    void Import();
    void SaveAs();
    void DefaultProjectPath();
    void OrderListUpdate(bool bForceUpdate);
    void Check_Quick_Quote();
    void cmdSubmittal();

    // Jobs on the selected project.
    void BidRecap();
    void PO();
    void Proposal();
    void BOM();
    void AltBid();
    void CAD();
    void Structural();
    void MetalOpt();
    void GlassOpt();
    void MiscMetal();
    void MiscMetalMerge();
    void MiscGlass();

    // The project rows: name and folder (empty folder: the default one).
    int projectRows() const;
    void addProjectRow(const std::string& name, const std::string& folder);
    void selectRow(int row);

    // Operations that wait for the project-list subsystem, in call order.
    static std::vector<std::string>& Calls();

    QPushButton* cmdNew = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QTableWidget* grdOrderList = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    frmOrderList();
    int selectedRow() const;
    std::string rowName(int row) const;
    std::string rowFolder(int row) const;
    void runJob(const std::string& menuCode, const std::string& keyword, bool setFolder);
    bool refuseOnQuickQuote(const std::string& message);
};
