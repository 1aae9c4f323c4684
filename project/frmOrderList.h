// The project list, its logic half: the project index "OrderList.mdb", its
// re-sync with the project files, the grid's rows in their order, the
// selection, and the project commands and job launchers.  The window half
// (frmOrderList_ui.h) shows the rows and hands the user's actions here;
// whatever the logic needs of a window goes through OrderListView.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace project {

// Columns of the project grid.
enum OrderListColumn : int {
    colProjectName = 0,
    colCustomer = 1,
    colFrameSetCount = 2,
    colFrameCount = 3,
    colDateCreated = 4,
    colDateModified = 5,
    colOrderID = 6,
    colPath = 7,
    colBidRecap = 8,      // first done-flag
    colSubmittals = 15,   // last done-flag
    colBlank = 16,
};
constexpr int OrderListColumnCount = 17;
const char* OrderListHeading(int column);
bool isFlagColumn(int column);
bool isDateColumn(int column);
bool isHiddenColumn(int column);

// One grid row: the cell texts as the index gives them ("True"/"False" for
// the flags, the general date format for the dates) and the dates as numbers
// for sorting.
struct OrderListRow {
    std::array<std::string, OrderListColumnCount> cells;
    std::optional<double> created, modified;
    bool flag(int column) const { return cells[static_cast<std::size_t>(column)] == "True"; }
};

// The system databases that Delete never deletes.
bool isSystemDatabaseName(const std::string& name);

// A name typed by the user for a project file: "" when it may be used, else
// the message that says why not.  Refuses separators, "..", a leading or
// trailing blank or period, chr(0)..chr(31), chr(127) and chr(249)..chr(255)
// (the record markers), and names longer than 50 characters.
std::string projectNameProblem(const std::string& name);

// The index file and its folders.
std::string orderListPath();          // <data folder>/OrderList.mdb
std::string builtInProjectFolder();   // <data folder>/Projects
// Opens the index, creating the file and its table when missing.
std::shared_ptr<dao::Database> OpenOrderListDB();
void CreateOrderListTable(dao::Database& db);
// The project file of a name in a folder (error 52 for a name that would leave it).
std::string projectFile(const std::string& folder, const std::string& name);
// True when the folder is the data folder itself (compared without regard to case).
bool isDataFolder(const std::string& folder);
// True when two folders name the same folder (upper-case forms compared).
bool sameFolder(const std::string& a, const std::string& b);
// The project name of a file name: cut at its last ".".
std::string projectNameOfFile(const std::string& fileName);
// The project files (names, no folder) of a folder, "*.mdb" in listing order;
// empty when the folder is missing.
std::vector<std::string> projectFiles(const std::string& folder);

// What the logic asks of the window half and of the windows it opens.
class OrderListView {
public:
    virtual ~OrderListView() = default;
    // The rows, the selection or the current row changed: show them.
    virtual void rowsChanged() = 0;
    virtual void setWindowEnabled(bool enabled) = 0;
    virtual bool windowVisible() const = 0;
    virtual void hideWindow() = 0;
    // Unloads the list (deferred: the window goes once control returns).
    virtual void unloadWindow() = 0;
    // Shows the general-information window modally for CurrentProject.
    virtual void showGeneralInfo() = 0;
    // File dialogs: the chosen full path, or "" when cancelled.
    virtual std::string openFileDialog(const std::string& title, const std::string& initialFolder) = 0;
    virtual std::string saveFileDialog(const std::string& title, const std::string& fileName) = 0;
    virtual void focusEdit() = 0;
    virtual void endProgram() = 0;
};

class frmOrderList {
public:
    explicit frmOrderList(OrderListView* view = nullptr);
    ~frmOrderList();
    frmOrderList(const frmOrderList&) = delete;
    frmOrderList& operator=(const frmOrderList&) = delete;

    void setView(OrderListView* view) { m_view = view; }
    OrderListView* view() const { return m_view; }

    // The loaded project list (between Form_Load and Form_Unload), or null.
    static frmOrderList* loaded();
    // Other windows enable the list again or unload it.
    void Enable() { setEnabled(true); }
    void UnloadList();

    // ---- life ----------------------------------------------------------------
    void Form_Load();
    // Activation: refreshes unless it is the first one after loading.
    void Form_Activate();
    void Form_Unload();

    // ---- index and grid ------------------------------------------------------
    void GetDefaultProjectPath();
    void DefaultProjectPath();
    void Check_Quick_Quote();
    void OrderListUpdate(bool bForceUpdate);
    void UpdateFlexGrid(bool bForceUpdate);
    void SyncOrderList(bool& bForceUpdate);
    // The heading sort: the rows are ordered by the column (order 1 ascending)
    // and the order is stored as "Sort".
    void HeadingSort(int column, int order);
    // Find by project: selects the first row whose name begins with the text.
    void FindByProject(const std::string& text);
    // The user's selection in the grid: rows in selection order; current row.
    void setSelection(const std::vector<int>& rows, int current);
    void selectRow(int row);   // the one selected row, current and top row
    // Key navigation of the window keys (Down, Up, Page Down, Page Up).
    void moveSelection(int delta);
    // The toolbar rule after a key or mouse button is released on the grid.
    void UpdateToolbarState();

    // ---- commands ------------------------------------------------------------
    void cmdEdit_Click();
    void cmdNew_Click();
    void GeneralInfo();
    void cmdClose_Click();
    void cmdSubmittal();
    void cmdCopy_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void DeleteItem();
    void Import();
    void SaveAs();
    void chkMyOrders_Click();

    // ---- jobs ------------------------------------------------------------------
    void BidRecap();
    void AltBid();
    void BOM();
    void CAD();
    void PO();
    void MiscMetal();
    void MiscGlass();
    void MiscMetalMerge();
    void Proposal();
    void Structural();
    void MetalOpt();
    void GlassOpt();

    // ---- state -----------------------------------------------------------------
    const std::vector<OrderListRow>& rows() const { return m_rows; }
    // True while a command runs (the window must not go away under it).
    bool running() const { return m_running > 0; }
    int currentRow() const { return m_current; }   // 0-based, -1 none
    const std::vector<int>& selectedRows() const { return m_selected; }
    int topRow() const { return m_top; }
    std::shared_ptr<dao::Database> OrderListDB;
    bool NotFirstTime = false;
    bool bSkipRefresh = false;
    bool bClearOpenFlag = false;
    bool bFormWasCancelled = false;
    bool bNewInProgress = false;
    int DisplayOptions = 0;   // the selected Option1 button
    int chkMyOrders = 0;
    bool editEnabled = true;   // cmdEdit
    bool windowEnabled = true;

    // The "Sort" setting of the grid.
    static std::string SortSettingText(int column, int order);

private:
    std::string rowFolder(int row) const;
    std::string cell(int row, int column) const;
    void setEnabled(bool on);
    void reselectAfterRemoval(int r);
    void fillRows(const std::string& matchFolder);
    // Adds the index row of a project file that has none (the full scan).
    void addScannedProject(const std::string& folder, const std::string& fileName);
    bool refuseQuickQuote(const std::string& message);
    void launch(const std::string& menuCode, const std::string& keyword, bool folderFromRow);
    // The start of Delete and DeleteItem: the window disabled, the rows to
    // delete and the current row's name; false (after the message) when the
    // list is empty.
    bool startDelete(const std::string& emptyMessage, std::vector<int>& selected, std::string& name);
    // The name prompt of Copy and Rename; "" when cancelled.
    std::string askName(bool copy, const std::string& oldName);

    // Marks a command as running for its whole length (commands may nest).
    struct Running {
        explicit Running(int& depth) : m_depth(depth) { ++m_depth; }
        ~Running() { --m_depth; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        int& m_depth;
    };

    OrderListView* m_view = nullptr;
    int m_running = 0;
    std::vector<OrderListRow> m_rows;
    int m_current = -1;
    std::vector<int> m_selected;
    int m_top = 0;
};

}   // namespace project
