// The general-information window, its logic half: names and creates a
// project, loads and stores its header row (the row of table Project in the
// project's own database), creates a quick-quote project, and handles the
// customer and architect boxes.  The window half (frmOrderGenInfo_ui.h) shows
// these values and hands the user's actions here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace project {

// What the logic asks of the window half.
class GenInfoView {
public:
    virtual ~GenInfoView() = default;
    // The values changed: show them.
    virtual void fieldsChanged() = 0;
    // Gives the named control the focus ("text1_20", "cboCustomerName_0", ...).
    virtual void focusControl(const std::string& name) = 0;
    virtual void hideWindow() = 0;
    virtual void showWindow() = 0;
    virtual void setWindowEnabled(bool enabled) = 0;
    // Unloads the window (deferred: it goes once control returns).
    virtual void unloadWindow() = 0;
};

class frmOrderGenInfo {
public:
    explicit frmOrderGenInfo(GenInfoView* view = nullptr) : m_view(view) {}
    ~frmOrderGenInfo();
    frmOrderGenInfo(const frmOrderGenInfo&) = delete;
    frmOrderGenInfo& operator=(const frmOrderGenInfo&) = delete;
    void setView(GenInfoView* view) { m_view = view; }

    static constexpr int TextCount = 26;
    // text1(i): the text boxes of the window, by their index.
    std::array<std::string, TextCount> text1;
    // cboCustomerName(0) (Sold To) and (1) (hidden Ship To copy); one list for both.
    std::array<std::string, 2> cboCustomerName;
    std::vector<std::string> customerList;
    std::string cboArchitectName;
    std::vector<std::string> architectList;
    std::string cboTerms, cboRoute;
    double DTPickQuote = 0, DTPickStart = 0, DTPickRequired = 0;   // day numbers
    bool orderChosen = false;                                      // Option1(1) "Order"; Option1(0) "Quote" otherwise
    bool nameEnabled = true;
    bool quickQuoteVisible = true;
    std::string statusText;

    bool confirmed = false;
    bool busyGuard = false;
    bool unloaded = false;
    std::string openingName;
    std::string LastCustomerName, LastArchitectName;

    // ---- window events --------------------------------------------------------
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdQuickQuote_Click();
    // Ctrl+Enter: OK once, even when pressed again while OK runs.
    void CtrlEnter();
    // Unloading (Cancel, the close box, or after OK): an unconfirmed window
    // enables the project list again.
    void Form_Unload();

    // ---- customer and architect ------------------------------------------------
    void FillCustomerList(int index, bool fillAll);
    void FillArchitectList(int index, bool fillAll);
    void cboCustomerName_Click();
    void cboArchitectName_Click();
    void cboCustomerName_LostFocus();
    void cboArchitectName_LostFocus();
    // Key codes: 13 Enter, 113 F2; others pass.
    void cboCustomerName_KeyDown(int keyCode);
    void cboArchitectName_KeyDown(int keyCode);
    bool AddCustomer(const std::string& name);
    bool AddArchitect(const std::string& name);

    // The last list entry equal to text without regard to case; -1 when none.
    static int findEntry(const std::vector<std::string>& list, const std::string& text, bool exact = false);

private:
    void loadCompanyRecord();
    void applyCustomer();
    void leaveCheck(bool customer);
    void addition(bool customer, const std::string& text, bool maximiseList);
    bool addItem(const std::string& table, const std::string& name);
    void unload();
    void restorePointer();

    GenInfoView* m_view = nullptr;
};

}   // namespace project
