#include "project/frmOrderGenInfo.h"

#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modDbsUtils_names.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/frmOrderList.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_projects.h"
#include "project/projectDates.h"
#include "project/project_services.h"
#include "project/project_state.h"

#include <cmath>

namespace project {

namespace {

// The text boxes and the header-row columns they show.
struct TextColumn {
    int index;
    const char* column;
};
const TextColumn kTexts[] = {
    {20, "Description"}, {25, "PrjLocStreet"},   {24, "PrjLocCity"},     {19, "PrjLocState"}, {23, "PrjLocZip"},
    {17, "Remarks"},     {10, "SoldToAddress1"}, {11, "SoldToAddress2"}, {12, "SoldToCity"},  {14, "SoldToState"},
    {13, "SoldToZip"},   {4, "ShipCompanyName"}, {5, "ShipAddress1"},    {6, "ShipAddress2"}, {7, "ShipCity"},
    {8, "ShipState"},    {9, "ShipZip"},         {1, "PONumber"},        {2, "ShipVia"},      {3, "FOB"},
};
const int kShipTexts[] = {4, 5, 6, 7, 8, 9};

std::string numberText(double v)
{
    if (!std::isfinite(v)) return "0";
    std::string s = vb::Str(v);
    return vb::Trim(s);
}

double dateOr(const dao::Value& v, double fallback)
{
    if (v.isNull()) return fallback;
    if (v.isText()) {
        if (auto d = projectDates::ParseDate(v.toString())) return *d;
        return fallback;
    }
    const double d = v.toDouble();
    return std::isfinite(d) ? d : fallback;
}

void defaultFolder()
{
    if (gbl::ProjectFolder.empty()) gbl::ProjectFolder = builtInProjectFolder();
}

}   // namespace

frmOrderGenInfo::~frmOrderGenInfo() = default;

void frmOrderGenInfo::restorePointer()
{
    mainWindowLink::setHourglass(false);
}

// ---- loading ---------------------------------------------------------------------------

void frmOrderGenInfo::loadCompanyRecord()
{
    for (int i : kShipTexts)
        if (i != 6) text1[static_cast<std::size_t>(i)].clear();
    try {
        if (!gbl::FnlxDB || !gbl::FnlxDB->hasTable("FL_INSTALL DATA")) {
            text1[6].clear();
            return;
        }
        auto rs = gbl::FnlxDB->openRecordset("FL_INSTALL DATA", dao::RecordsetType::Snapshot);
        if (rs->eof()) {
            text1[6].clear();
            return;
        }
        auto get = [&](const char* column) {
            return rs->fieldIndex(column) >= 0 ? modGblProcs::NullToString(rs->field(column)) : std::string();
        };
        text1[4] = get("CO NAME");
        text1[5] = get("Address");
        text1[7] = get("CITY");
        text1[8] = get("State");
        text1[9] = get("ZIP");
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: Form_Load");
    }
}

void frmOrderGenInfo::Form_Load()
{
    confirmed = false;
    statusText = "Ctrl-ENTER is a shortcut to OK.";
    openingName = gbl::CurrentProject;
    defaultFolder();
    // The index that OK writes to is made when it is missing.
    try {
        OpenOrderListDB()->close();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: Form_Load");
    }
    FillCustomerList(0, true);
    FillArchitectList(0, true);
    const double today = vb::Date();
    DTPickQuote = DTPickStart = DTPickRequired = today;
    if (!gbl::CurrentProject.empty()) {
        quickQuoteVisible = false;
        bool found = false;
        try {
            auto db = dao::Database::open(projectFile(gbl::ProjectFolder, gbl::CurrentProject));
            auto rs = db->openRecordset("SELECT * FROM Project WHERE ProjectName = ?", dao::RecordsetType::Dynaset,
                                        {dao::Value(gbl::CurrentProject)});
            if (!rs->eof()) {
                found = true;
                auto text = [&](const char* column) {
                    return rs->fieldIndex(column) >= 0 ? modGblProcs::NullToString(rs->field(column)) : std::string();
                };
                auto number = [&](const char* column) {
                    return rs->fieldIndex(column) >= 0 ? modGblProcs::NullToDouble(rs->field(column)) : 0.0;
                };
                text1[0] = gbl::CurrentProject;
                for (const TextColumn& t : kTexts) text1[static_cast<std::size_t>(t.index)] = text(t.column);
                text1[18] = text("NumOfAddendas");
                text1[15] = numberText(number("SalesTax"));
                text1[16] = numberText(number("Freight"));
                cboArchitectName = text("Architect");
                cboCustomerName[0] = text("SoldToCompanyName");
                cboTerms = text("Terms");
                DTPickQuote = dateOr(rs->field("DateOfPlans"), today);
                DTPickStart = dateOr(rs->field("BidDate"), today);
                DTPickRequired = dateOr(rs->field("RequiredDate"), today);
                if (text("ShipCompanyName").empty()) loadCompanyRecord();
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "frmOrderGenInfo: Form_Load");
        }
        // A project without its row is saved under its own name: the name
        // box shows it and cannot be changed (the row is looked up by it).
        text1[0] = gbl::CurrentProject;
        nameEnabled = false;
        (void)found;
    } else {
        text1[0] = "Temporary";
        nameEnabled = true;
        quickQuoteVisible = true;
        loadCompanyRecord();
    }
    LastCustomerName = cboCustomerName[0];
    LastArchitectName = cboArchitectName;
    restorePointer();
    if (m_view) m_view->fieldsChanged();
}

// ---- OK ----------------------------------------------------------------------------------------

void frmOrderGenInfo::cmdOK_Click()
{
    const double moment = vb::Now();
    auto stop = [this] {
        restorePointer();
        if (m_view) m_view->fieldsChanged();
    };
    if (!modDbsUtils::IsValidName(text1[0])) {
        ui::MsgBox("Invalid project file name.  Please remove any special characters and try again.",
                   ui::vbExclamation | ui::vbOKOnly);
        if (m_view) m_view->focusControl("text1_0");
        return;
    }
    mainWindowLink::setHourglass(true);
    defaultFolder();
    const bool existing = !gbl::CurrentProject.empty();
    const std::string name = vb::Trim(text1[0]);
    text1[0] = name;
    if (name.empty()) return stop();
    // Names the file system or the records cannot carry are refused before
    // any file is touched.
    if (const std::string problem = projectNameProblem(name); !problem.empty()) {
        ui::MsgBox(problem + "\r\nInvalid project file name.  Please remove any special characters and try again.",
                   ui::vbExclamation | ui::vbOKOnly);
        if (m_view) m_view->focusControl("text1_0");
        return stop();
    }
    gbl::CurrentProject = name;
    try {
        if (!existing || name != vb::Trim(openingName)) {
            if (files::exists(projectFile(gbl::ProjectFolder, name))) {
                if (ui::MsgBox("This job already exists. Do you want to overwrite this job?",
                               ui::vbYesNo | ui::vbExclamation, "Confirm Save") != ui::vbYes) {
                    if (!existing) gbl::CurrentProject.clear();
                    if (m_view) m_view->focusControl("text1_20");
                    return stop();
                }
                if (!modDbsUtils::DeleteProject(gbl::ProjectFolder, name)) return stop();
            }
        }
        if (!existing && !modDbsUtils::CreateProjectDbs()) {
            gbl::CurrentProject.clear();
            return stop();
        }
        {
            auto db = dao::Database::open(projectFile(gbl::ProjectFolder, name));
            auto rs = db->openRecordset("SELECT * FROM Project WHERE ProjectName = ?", dao::RecordsetType::Dynaset,
                                        {dao::Value(existing ? openingName : name)});
            const bool adding = rs->eof();
            if (adding)
                rs->addNew();
            else
                rs->edit();
            auto set = [&](const char* column, const dao::Value& v) {
                if (rs->fieldIndex(column) >= 0) rs->setField(column, v);
            };
            set("ProjectName", dao::Value(name));
            set("MainOrderName", dao::Value(name));
            for (const TextColumn& t : kTexts) set(t.column, dao::Value(text1[static_cast<std::size_t>(t.index)]));
            if (!text1[18].empty()) set("NumOfAddendas", dao::Value(text1[18]));
            set("Architect", dao::Value(cboArchitectName));
            set("SoldToCompanyName", dao::Value(cboCustomerName[0]));
            set("Customer", dao::Value(cboCustomerName[0]));
            set("Terms", dao::Value(cboTerms));
            set("Route", dao::Value(std::string()));
            set("SalesTax", dao::Value(vb::Val(text1[15])));
            set("Freight", dao::Value(vb::Val(text1[16])));
            set("DateOfPlans", dao::Value(std::floor(DTPickQuote)));
            set("BidDate", dao::Value(std::floor(DTPickStart)));
            set("RequiredDate", dao::Value(DTPickRequired));
            set("GlobalId", dao::Value(0));
            set("CreatedBy", dao::Value(std::string()));
            set("DateModified", dao::Value(moment));
            if (adding) {
                set("TotalFrameSetCount", dao::Value(0));
                set("DateCreated", dao::Value(moment));
            }
            rs->update();
            rs->close();
            db->execute("DELETE FROM Customer");
            if (!cboCustomerName[0].empty())
                db->execute("INSERT INTO Customer (NAME, O4) VALUES (?, 0)", {dao::Value(cboCustomerName[0])});
        }
        confirmed = true;
        frmOrderList* list = frmOrderList::loaded();
        if (existing && list) list->bFormWasCancelled = false;
        gbl::CurrentProject = name;
        modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, gbl::CurrentProject, moment, true);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: cmdOK_Click");
        if (!confirmed) return stop();
    }
    if (m_view) m_view->hideWindow();
    ui::pumpEvents();
    const bool order = orderChosen;
    unload();
    ui::pumpEvents();
    frmOrderList* list = frmOrderList::loaded();
    if (existing) {
        if (list) list->Enable();
    } else {
        if (list) list->UnloadList();
        ui::pumpEvents();
        gbl::CurrentFrameSetId = 1;
        // The item screen's Reports menu follows the Quote / Order choice.
        const std::string choice = order ? "Order" : "Quote";
        if (!ui::openWindow("frmOrderDetails", choice)) calls().push_back("frmOrderDetails " + choice);
    }
    restorePointer();
}

void frmOrderGenInfo::CtrlEnter()
{
    if (busyGuard) return;
    busyGuard = true;
    ui::pumpEvents();
    cmdOK_Click();
    ui::pumpEvents();
    busyGuard = false;
}

void frmOrderGenInfo::cmdCancel_Click()
{
    unload();
}

void frmOrderGenInfo::unload()
{
    if (unloaded) return;
    Form_Unload();
    if (m_view) m_view->unloadWindow();
}

void frmOrderGenInfo::Form_Unload()
{
    if (unloaded) return;
    unloaded = true;
    if (!confirmed) {
        if (frmOrderList* list = frmOrderList::loaded()) list->Enable();
        restorePointer();
    }
}

// ---- quick quote -------------------------------------------------------------------------------------

void frmOrderGenInfo::cmdQuickQuote_Click()
{
    if (m_view) m_view->setWindowEnabled(false);
    mainWindowLink::setHourglass(true);
    auto refuse = [this] {
        gbl::CurrentProject.clear();
        if (m_view) m_view->setWindowEnabled(true);
        restorePointer();
    };
    const std::string name = vb::Trim(text1[0]);
    if (name.empty()) {
        ui::MsgBox("Please specify a name for your new project.", ui::vbExclamation | ui::vbOKOnly);
        if (m_view) m_view->setWindowEnabled(true);
        return restorePointer();
    }
    gbl::CurrentProject = name;
    defaultFolder();
    if (!modDbsUtils::IsValidName(name) || !projectNameProblem(name).empty()) {
        ui::MsgBox("Invalid project file name.", ui::vbExclamation | ui::vbOKOnly);
        return refuse();
    }
    try {
        if (files::exists(projectFile(gbl::ProjectFolder, name))) {
            if (ui::MsgBox("This project already exists, overwrite this project?", ui::vbYesNo | ui::vbExclamation,
                           "Confirm Save") != ui::vbYes)
                return refuse();
            if (!modDbsUtils::DeleteProject(gbl::ProjectFolder, name)) return refuse();
        }
        if (!modDbsUtils::CreateProjectDbs()) {
            ui::MsgBox("Error creating project database", ui::vbOKOnly);
            gbl::CurrentProject.clear();
            unload();
            return restorePointer();
        }
        project_state::ProjectDB = dao::Database::open(projectFile(gbl::ProjectFolder, name));
        modDbsUtils::AddProjectRecord();
        project_state::ProjectDB->execute("UPDATE Project SET QuickQuote = -1");
        modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, gbl::CurrentProject, vb::Now(), true);
        restorePointer();
        unload();
        modDbsUtils::AddQuickQuoteFrameSet(1);
        modDbsUtils::AddQuickEstFrame(1, 1, gbl::CurrentProject);
        if (!ui::openWindow("frmQuickEst")) calls().push_back("frmQuickEst");
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: cmdQuickQuote_Click");
        if (m_view) m_view->setWindowEnabled(true);
    }
    restorePointer();
}

// ---- customer and architect ------------------------------------------------------------------------------

namespace {

std::vector<std::string> catalogNames(const char* table)
{
    std::vector<std::string> names;
    if (!gbl::FnlxDB || !gbl::FnlxDB->hasTable(table)) return names;
    auto rs =
        gbl::FnlxDB->openRecordset(std::string("SELECT * FROM ") + dao::quoteIdentifier(table) + " ORDER BY Name ASC;",
                                   dao::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) names.push_back(modGblProcs::NullToString(rs->field("Name")));
    return names;
}

}   // namespace

int frmOrderGenInfo::findEntry(const std::vector<std::string>& list, const std::string& text, bool exact)
{
    int found = -1;
    const std::string u = vb::UCase(text);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (exact ? list[i] == text : vb::UCase(list[i]) == u) found = static_cast<int>(i);
    return found;
}

void frmOrderGenInfo::FillCustomerList(int index, bool fillAll)
{
    const int other = index == 0 ? 1 : 0;
    const std::string remembered = cboCustomerName[static_cast<std::size_t>(other)];
    customerList.clear();
    cboCustomerName[0].clear();
    cboCustomerName[1].clear();
    try {
        customerList = catalogNames("CUSTOMER");
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: FillCustomerList");
    }
    if (!fillAll) cboCustomerName[static_cast<std::size_t>(index)] = remembered;
    if (m_view) m_view->fieldsChanged();
}

void frmOrderGenInfo::FillArchitectList(int /*index*/, bool fillAll)
{
    const std::string remembered = cboArchitectName;
    architectList.clear();
    cboArchitectName.clear();
    try {
        architectList = catalogNames("ARCHITECTS");
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: FillArchitectList");
    }
    if (!fillAll) cboArchitectName = remembered;
    if (m_view) m_view->fieldsChanged();
}

void frmOrderGenInfo::applyCustomer()
{
    const std::string context = "frmOrderGenInfo: cboCustomerName_Click";
    try {
        if (gbl::FnlxDB && gbl::FnlxDB->hasTable("CUSTOMER")) {
            auto rs = gbl::FnlxDB->openRecordset("SELECT * FROM CUSTOMER WHERE Name = ? ORDER BY Name ASC;",
                                                 dao::RecordsetType::Dynaset, {dao::Value(cboCustomerName[0])});
            if (!rs->eof()) {
                auto get = [&](const char* column) {
                    return rs->fieldIndex(column) >= 0 ? modGblProcs::NullToString(rs->field(column)) : std::string();
                };
                text1[10] = get("CUSTOMER ADDRESS1");
                text1[11] = get("CUSTOMER ADDRESS2");
                text1[12] = get("CUSTOMER CITY");
                text1[14] = get("CUSTOMER STATE");
                text1[13] = get("CUSTOMER ZIP");
                cboCustomerName[1] = cboCustomerName[0];
            }
        }
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, context);
    }
    LastCustomerName = cboCustomerName[0];
    if (m_view) m_view->fieldsChanged();
}

void frmOrderGenInfo::cboCustomerName_Click()
{
    applyCustomer();
}

void frmOrderGenInfo::cboArchitectName_Click()
{
    LastArchitectName = cboArchitectName;
    if (m_view) m_view->fieldsChanged();
}

void frmOrderGenInfo::leaveCheck(bool customer)
{
    std::string& box = customer ? cboCustomerName[0] : cboArchitectName;
    const auto& list = customer ? customerList : architectList;
    if (box.empty()) return;
    const int found = findEntry(list, box);
    if (found >= 0) {
        box = list[static_cast<std::size_t>(found)];
        if (customer)
            cboCustomerName_Click();
        else
            cboArchitectName_Click();
        return;
    }
    const std::string what = customer ? "customer" : "architect";
    if (ui::MsgBox("This " + what + " was not found in the catalog, \r\nwould you like to add this " + what + "? ",
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Confirm") != ui::vbYes) {
        box = customer ? LastCustomerName : LastArchitectName;
        if (m_view) m_view->fieldsChanged();
        return;
    }
    addition(customer, box, true);
}

void frmOrderGenInfo::addition(bool customer, const std::string& text, bool maximiseList)
{
    if (m_view) m_view->hideWindow();
    const std::string copy = text;
    const bool refill = customer ? AddCustomer(copy) : AddArchitect(copy);
    if (refill) {
        if (customer)
            FillCustomerList(0, false);
        else
            FillArchitectList(0, false);
        const auto& list = customer ? customerList : architectList;
        const int found = findEntry(list, copy, true);
        if (found >= 0) {
            if (customer) {
                cboCustomerName[0] = list[static_cast<std::size_t>(found)];
                cboCustomerName_Click();
            } else {
                cboArchitectName = list[static_cast<std::size_t>(found)];
                cboArchitectName_Click();
            }
        }
    }
    (void)maximiseList;   // the list stays maximised as the main window keeps it
    if (m_view) m_view->showWindow();
}

void frmOrderGenInfo::cboCustomerName_LostFocus()
{
    leaveCheck(true);
}
void frmOrderGenInfo::cboArchitectName_LostFocus()
{
    leaveCheck(false);
}

void frmOrderGenInfo::cboCustomerName_KeyDown(int keyCode)
{
    if (cboCustomerName[0].empty()) return;
    if (keyCode == 13) {
        const int found = findEntry(customerList, cboCustomerName[0]);
        if (found >= 0) {
            cboCustomerName[0] = customerList[static_cast<std::size_t>(found)];
            cboCustomerName_Click();
            return;
        }
        if (ui::MsgBox("This customer was not found in the catalog, \r\nwould you like to add this customer? ",
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Confirm") == ui::vbYes)
            addition(true, cboCustomerName[0], true);
    } else if (keyCode == 113) {
        const int found = findEntry(customerList, cboCustomerName[0]);
        if (found >= 0) {
            cboCustomerName[0] = customerList[static_cast<std::size_t>(found)];
            cboCustomerName_Click();
            if (m_view) m_view->hideWindow();
            bool cancelled = false;
            std::string item = cboCustomerName[0];
            if (services().showScreen)
                services().showScreen("CUSTOMER", cancelled, item);
            else
                calls().push_back("ShowScreen CUSTOMER " + item);
            applyCustomer();
            if (m_view) m_view->showWindow();
        } else if (ui::MsgBox("This customer was not found in the catalog, \r\nwould you like to add this customer? ",
                              ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Confirm") == ui::vbYes) {
            addition(true, cboCustomerName[0], false);
        }
    }
}

void frmOrderGenInfo::cboArchitectName_KeyDown(int keyCode)
{
    if (cboArchitectName.empty()) return;
    if (keyCode == 13) {
        const int found = findEntry(architectList, cboArchitectName);
        if (found >= 0) {
            cboArchitectName = architectList[static_cast<std::size_t>(found)];
            cboArchitectName_Click();
            return;
        }
        if (ui::MsgBox("This architect was not found in the catalog, \r\nwould you like to add this architect? ",
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Confirm") == ui::vbYes)
            addition(false, cboArchitectName, true);
    } else if (keyCode == 113) {
        const int found = findEntry(architectList, cboArchitectName);
        if (found >= 0) {
            cboArchitectName = architectList[static_cast<std::size_t>(found)];
            cboArchitectName_Click();
            if (m_view) m_view->hideWindow();
            bool cancelled = false;
            std::string item = cboArchitectName;
            if (services().showScreen)
                services().showScreen("ARCHITECTS", cancelled, item);
            else
                calls().push_back("ShowScreen ARCHITECTS " + item);
            if (m_view) m_view->showWindow();
        } else if (ui::MsgBox("This architect was not found in the catalog, \r\nwould you like to add this architect? ",
                              ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Confirm") == ui::vbYes) {
            addition(false, cboArchitectName, false);
        }
    }
}

bool frmOrderGenInfo::addItem(const std::string& table, const std::string& name)
{
    const std::string fa = "\xFA";
    std::int32_t address = 0;
    try {
        address = modGblProcs::GetNextO4(table, "");
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderGenInfo: Add" + table);
    }
    std::string record = services().recallDefaults
                             ? services().recallDefaults(table, fa, std::max<std::int32_t>(address, 1), name, "", 0)
                             : std::string("ERROR");
    bool stored = false;
    if (record != "ERROR") {
        try {
            std::string catalog;
            std::int32_t o4 = 0;
            stored = modGblProcs::StoreRecordString(record, true, "", false, catalog, false, false, o4);
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "frmOrderGenInfo: Add" + table);
        }
    }
    if (!stored) return true;
    bool cancelled = false;
    std::string item = name;
    std::string shown;
    if (services().showScreen)
        shown = services().showScreen(table, cancelled, item);
    else
        calls().push_back("ShowScreen " + table + " " + item);
    return !(!cancelled && shown.empty());
}

bool frmOrderGenInfo::AddCustomer(const std::string& name)
{
    return addItem("CUSTOMER", name);
}
bool frmOrderGenInfo::AddArchitect(const std::string& name)
{
    return addItem("ARCHITECTS", name);
}

}   // namespace project
