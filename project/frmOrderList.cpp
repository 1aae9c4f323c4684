#include "project/frmOrderList.h"

#include "common/Module1_text.h"
#include "common/gbl.h"
#include "common/modBrowseFolder.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/projectDates.h"
#include "project/project_services.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <set>

namespace project {

// ---- services ----------------------------------------------------------------------

Services& services()
{
    static Services s;
    return s;
}

std::vector<std::string>& calls()
{
    static std::vector<std::string> c;
    return c;
}

// ---- columns and names -------------------------------------------------------------

namespace {

const char* const kHeadings[OrderListColumnCount] = {"Project Name",
                                                     "Customer",
                                                     "Frame Set Count",
                                                     "Frame Count",
                                                     "Date Created",
                                                     "Last Modified",
                                                     "OrderID",
                                                     "Path",
                                                     "Bid Recap",
                                                     "PO",
                                                     "Proposal",
                                                     "Metal Opt",
                                                     "Glass Opt",
                                                     "Cad Shops",
                                                     "Structural",
                                                     "Submittals",
                                                     ""};

std::string withoutTrailingSlash(std::string s)
{
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

frmOrderList* g_loaded = nullptr;

}   // namespace

const char* OrderListHeading(int column)
{
    return column >= 0 && column < OrderListColumnCount ? kHeadings[column] : "";
}
bool isFlagColumn(int column)
{
    return column >= colBidRecap && column <= colSubmittals;
}
bool isDateColumn(int column)
{
    return column == colDateCreated || column == colDateModified;
}
bool isHiddenColumn(int column)
{
    return column == colFrameSetCount || column == colFrameCount || column == colOrderID;
}

bool isSystemDatabaseName(const std::string& name)
{
    static const char* const kNames[] = {"BRENTAX", "FNLX",         "PURCHASEORDER", "PURCHASEORDERS",
                                         "CUTLIST", "MISCMETALOPT", "PROJECT",       "ORDERDATA"};
    const std::string u = vb::UCase(name);
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return u == n; });
}

std::string projectNameProblem(const std::string& name)
{
    if (name.empty()) return "The project name is empty.";
    if (name.size() > 50) return "The project name you entered is too long.  The name must be 50 charactors or less.";
    if (name.find("..") != std::string::npos || name.front() == '.' || name.back() == '.' || name.front() == ' ' ||
        name.back() == ' ')
        return "A project name may not begin or end with a blank or a period, nor hold \"..\".";
    for (unsigned char c : name)
        if (c < 32 || c == 127 || c >= 249 || c == '/' || c == '\\' || c == ':')
            return "A project name may not hold separators, control characters or record markers.";
    return {};
}

std::string builtInProjectFolder()
{
    return withoutTrailingSlash(files::resolve("Projects", files::dataDir()));
}

std::string orderListPath()
{
    return files::resolve("OrderList.mdb", files::dataDir());
}

void CreateOrderListTable(dao::Database& db)
{
    using dao::FieldType;
    auto field = [](const char* name, FieldType type, int size = 0) {
        dao::FieldDef f;
        f.name = name;
        f.type = type;
        f.size = size;
        if (type == FieldType::Boolean) f.defaultValue = dao::Value(0);
        return f;
    };
    dao::TableDef t;
    t.name = "Project";
    t.fields = {field("OrderID", FieldType::Long),       field("ProjectName", FieldType::Text, 255),
                field("Customer", FieldType::Text, 255), field("DateCreated", FieldType::Date),
                field("DateModified", FieldType::Date),  field("Path", FieldType::Memo),
                field("FrameSetCount", FieldType::Long), field("FrameCount", FieldType::Long),
                field("BidRecap", FieldType::Boolean),   field("PO", FieldType::Boolean),
                field("Proposal", FieldType::Boolean),   field("MetalOpt", FieldType::Boolean),
                field("GlassOpt", FieldType::Boolean),   field("CadShops", FieldType::Boolean),
                field("Structural", FieldType::Boolean), field("Submittals", FieldType::Boolean)};
    dao::IndexDef byName;
    byName.name = "ProjectName";
    byName.fields = {"ProjectName"};
    t.indexes = {byName};
    db.createTable(t);
}

std::shared_ptr<dao::Database> OpenOrderListDB()
{
    const std::string path = orderListPath();
    std::shared_ptr<dao::Database> db = files::exists(path) ? dao::Database::open(path) : dao::Database::create(path);
    if (!db->hasTable("Project")) CreateOrderListTable(*db);
    return db;
}

std::string projectFile(const std::string& folder, const std::string& name)
{
    return files::insideFolder(withoutTrailingSlash(folder), name + ".mdb");
}

bool sameFolder(const std::string& a, const std::string& b)
{
    return vb::UCase(withoutTrailingSlash(a)) == vb::UCase(withoutTrailingSlash(b));
}

bool isDataFolder(const std::string& folder)
{
    if (folder.empty()) return false;
    const QString a = QFileInfo(QString::fromStdString(withoutTrailingSlash(folder))).absoluteFilePath();
    const QString b = QFileInfo(QString::fromStdString(withoutTrailingSlash(files::dataDir()))).absoluteFilePath();
    return vb::UCase(a.toStdString()) == vb::UCase(b.toStdString());
}

std::string projectNameOfFile(const std::string& fileName)
{
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

std::vector<std::string> projectFiles(const std::string& folder)
{
    std::vector<std::string> out;
    if (folder.empty()) return out;
    const QDir dir(QString::fromStdString(folder));
    if (!dir.exists()) return out;
    // Hidden files are not listed, as a plain directory listing leaves them out.
    const auto list = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QFileInfo& fi : list) {
        const std::string n = vb::fromQString(fi.fileName());
        if (n.size() < 4 || vb::UCase(n.substr(n.size() - 4)) != ".MDB") continue;
        out.push_back(n);
    }
    return out;
}

// ---- the window's logic ---------------------------------------------------------------

frmOrderList::frmOrderList(OrderListView* view) : m_view(view) {}

frmOrderList::~frmOrderList()
{
    if (g_loaded == this) g_loaded = nullptr;
    if (OrderListDB) OrderListDB->close();
}

frmOrderList* frmOrderList::loaded()
{
    return g_loaded;
}

void frmOrderList::UnloadList()
{
    if (m_view) m_view->unloadWindow();
}

std::string frmOrderList::cell(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return {};
    return m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

std::string frmOrderList::rowFolder(int row) const
{
    const std::string folder = cell(row, colPath);
    return folder.empty() ? builtInProjectFolder() : folder;
}

void frmOrderList::setEnabled(bool on)
{
    windowEnabled = on;
    if (m_view) m_view->setWindowEnabled(on);
}

void frmOrderList::Form_Load()
{
    g_loaded = this;
    gbl::ProjectFolder.clear();
    gbl::OrderListOpen = true;
    bClearOpenFlag = true;
    bSkipRefresh = true;
    try {
        GetDefaultProjectPath();
    } catch (const std::exception& e) {
        ui::MsgBox(e.what(), ui::vbOKOnly, "frmOrderList:Form_Load");
    }
    try {
        OrderListDB = OpenOrderListDB();
    } catch (const std::exception& e) {
        OrderListDB.reset();
        ui::MsgBox(std::string("The project index \"OrderList.mdb\" cannot be opened: ") + e.what(), ui::vbOKOnly,
                   "frmOrderList:Form_Load");
    }
    try {
        int option = static_cast<int>(vb::CLng(vb::Val(settings::GetSetting("frmOrderList", "DisplayOptions", "0"))));
        if (option > 3 || option < 0) option = 0;
        DisplayOptions = option;
        const int my = static_cast<int>(vb::CLng(vb::Val(settings::GetSetting("frmOrderList", "chkMyOrders", "0"))));
        chkMyOrders = my >= 1 ? 1 : 0;
    } catch (const std::exception&) {
        DisplayOptions = 0;
        chkMyOrders = 0;
    }
    UpdateFlexGrid(false);
}

void frmOrderList::Form_Activate()
{
    // An activation while a command runs (a message box closing) leaves the
    // rows alone: the command refreshes them itself.
    if (m_running) return;
    if (!NotFirstTime) NotFirstTime = true;
    if (!bSkipRefresh) UpdateFlexGrid(false);
    bSkipRefresh = false;
}

void frmOrderList::Form_Unload()
{
    if (g_loaded == this) g_loaded = nullptr;
    if (bClearOpenFlag) gbl::OrderListOpen = false;
    if (OrderListDB) {
        try {
            OrderListDB->close();
        } catch (...) {
        }
        OrderListDB.reset();
    }
    NotFirstTime = false;
    try {
        settings::SaveSetting("frmOrderList", "DisplayOptions", std::to_string(DisplayOptions));
        settings::SaveSetting("frmOrderList", "chkMyOrders", std::to_string(chkMyOrders));
    } catch (...) {
    }
}

// ---- default project folder --------------------------------------------------------------

namespace {

// The master database's ProjectPath table as an updatable recordset, or null.
std::unique_ptr<dao::Recordset> openProjectPath()
{
    if (!gbl::FnlxDB || !gbl::FnlxDB->isOpen() || !gbl::FnlxDB->hasTable("ProjectPath")) return nullptr;
    return gbl::FnlxDB->openRecordset("ProjectPath", dao::RecordsetType::Dynaset);
}

// The stored default folder ("" when there is none) and the recordset to store a new one.
std::string readProjectPath(std::unique_ptr<dao::Recordset>& rs)
{
    try {
        rs = openProjectPath();
        if (rs && !rs->eof()) return modGblProcs::NullToString(rs->field("DefaultProjectPath"));
    } catch (const std::exception&) {
        rs.reset();
    }
    return {};
}

void storeProjectPath(dao::Recordset* rs, const std::string& folder)
{
    if (!rs) return;
    if (rs->eof() && rs->bof()) {
        rs->addNew();
    } else {
        rs->moveFirst();
        rs->edit();
    }
    rs->setField("DefaultProjectPath", dao::Value(folder));
    rs->update();
}

}   // namespace

void frmOrderList::GetDefaultProjectPath()
{
    std::unique_ptr<dao::Recordset> rs;
    std::string stored = readProjectPath(rs);
    gbl::ProjectFolder = stored;
    // A stored data folder would make the re-sync read the program's own
    // databases as projects: it is replaced like a missing folder.
    if (gbl::ProjectFolder.empty() || !files::isDirectory(gbl::ProjectFolder) || isDataFolder(gbl::ProjectFolder)) {
        gbl::ProjectFolder = builtInProjectFolder();
        files::makeDirs(gbl::ProjectFolder);
        try {
            storeProjectPath(rs.get(), gbl::ProjectFolder);
        } catch (const std::exception&) {
            // A read-only master database keeps its value; the folder still holds.
        }
    }
}

void frmOrderList::DefaultProjectPath()
{
    const Running running(m_running);
    mainWindowLink::setTimer1Enabled(false);
    std::unique_ptr<dao::Recordset> rs;
    std::string stored = readProjectPath(rs);
    if (stored.empty()) stored = builtInProjectFolder();
    const std::string chosen = modBrowseFolder::BrowseForFolder(nullptr, "Select A Project Folder", stored);
    if (!chosen.empty()) {
        if (isDataFolder(chosen)) {
            ui::MsgBox(
                "The program's own folder holds its databases and cannot be the project folder.  "
                "Please choose another folder.",
                ui::vbOKOnly | ui::vbExclamation);
        } else {
            gbl::ProjectFolder = modGblProcs::GetLongFileName(withoutTrailingSlash(chosen));
            try {
                storeProjectPath(rs.get(), gbl::ProjectFolder);
            } catch (const std::exception& e) {
                modGblProcs::ReportError(e, "frmOrderList: DefaultProjectPath");
            }
        }
    }
    rs.reset();
    UpdateFlexGrid(true);
}

// ---- quick quote -----------------------------------------------------------------------------

void frmOrderList::Check_Quick_Quote()
{
    if (m_rows.empty()) return;
    const int row = m_current >= 0 ? m_current : 0;
    if (gbl::CurrentProject.empty()) gbl::CurrentProject = cell(row, colProjectName);
    gbl::ProjectFolder = rowFolder(row);
    auto noRow = [this] {
        mainWindowLink::setHourglass(false);
        setEnabled(true);
    };
    try {
        const std::string path = projectFile(gbl::ProjectFolder, gbl::CurrentProject);
        if (!files::exists(path)) return noRow();
        auto db = dao::Database::open(path);
        auto rs = db->openRecordset("SELECT ProjectName, QuickQuote FROM Project WHERE ProjectName = ?",
                                    dao::RecordsetType::Dynaset, {dao::Value(gbl::CurrentProject)});
        if (rs->eof()) return noRow();
        gbl::CurrentProject = modGblProcs::NullToString(rs->field("ProjectName"));
        gbl::QuickQuoteProject = modGblProcs::NullToBoolean(rs->field("QuickQuote")) != 0;
    } catch (const std::exception&) {
        // A project file that cannot be opened or has no Project table is a
        // project without a matching row.
        noRow();
    }
}

// ---- refresh -------------------------------------------------------------------------------------

void frmOrderList::OrderListUpdate(bool bForceUpdate)
{
    UpdateFlexGrid(bForceUpdate);
}

std::string frmOrderList::SortSettingText(int column, int order)
{
    return std::to_string(column) + "/" + std::to_string(order) + "/";
}

void frmOrderList::UpdateFlexGrid(bool bForceUpdate)
{
    try {
        SyncOrderList(bForceUpdate);
    } catch (const std::exception&) {
    }
    std::string matchFolder = gbl::ProjectFolder;
    try {
        GetDefaultProjectPath();
    } catch (const std::exception&) {
    }
    if (matchFolder.empty()) matchFolder = gbl::ProjectFolder;
    fillRows(matchFolder);
    if (m_view) m_view->rowsChanged();
}

void frmOrderList::fillRows(const std::string& matchFolder)
{
    std::string setting;
    try {
        setting = settings::GetSetting("frmOrderList", "Sort", "");
    } catch (const std::exception&) {
    }
    std::int32_t field1 = 1, field2 = 2;
    std::string s1 = setting, s2 = setting;
    const std::string first = Module1::GetDelimitedField(s1, field1, "/");
    const std::string second = Module1::GetDelimitedField(s2, field2, "/");
    int column = 0;
    double v = 0;
    if (vb::parseNumber(first, v) && std::isfinite(v) && std::fabs(v) < 1e6) column = static_cast<int>(std::lround(v));
    const char* order = second == "1" ? "ASC" : "Desc";
    const char* field = "DateModified";
    switch (column) {
    case 0:
        field = "ProjectName";
        break;
    case 1:
        field = "CUSTOMER";
        break;
    case 4:
        field = "DateCreated";
        break;
    case 5:
        field = "DateModified";
        break;
    case 7:
        field = "Path";
        break;
    default:
        break;
    }

    const int previous = m_current;
    m_rows.clear();
    m_selected.clear();
    m_current = -1;
    bool found = false;
    if (OrderListDB) {
        try {
            auto rs = OrderListDB->openRecordset(
                std::string("SELECT OrderID, ProjectName, CUSTOMER, DateCreated, DateModified, Path, FrameSetCount, "
                            "FrameCount, BidRecap,PO,Proposal,MetalOpt,GlassOpt,CadShops,Structural,Submittals FROM "
                            "Project  ORDER BY ") +
                    field + " " + order + " , ProjectName;",
                dao::RecordsetType::Snapshot);
            static const char* const kFlags[] = {"BidRecap", "PO",       "Proposal",   "MetalOpt",
                                                 "GlassOpt", "CadShops", "Structural", "Submittals"};
            for (; !rs->eof(); rs->moveNext()) {
                OrderListRow r;
                auto text = [&](const char* name) { return modGblProcs::NullToString(rs->field(name)); };
                auto date = [&](const char* name, std::optional<double>& out) {
                    const dao::Value d = rs->field(name);
                    if (d.isNull()) return std::string();
                    out = d.toDouble();
                    return projectDates::GeneralDate(*out);
                };
                auto flag = [&](const char* name) {
                    const dao::Value d = rs->field(name);
                    return d.isNull() ? std::string() : std::string(d.toBool() ? "True" : "False");
                };
                r.cells[colProjectName] = text("ProjectName");
                r.cells[colCustomer] = text("Customer");
                r.cells[colFrameSetCount] = text("FrameSetCount");
                r.cells[colFrameCount] = text("FrameCount");
                r.cells[colDateCreated] = date("DateCreated", r.created);
                r.cells[colDateModified] = date("DateModified", r.modified);
                r.cells[colOrderID] = text("OrderID");
                r.cells[colPath] = text("Path");
                for (int i = 0; i < 8; ++i) r.cells[static_cast<std::size_t>(colBidRecap + i)] = flag(kFlags[i]);
                m_rows.push_back(std::move(r));
                const auto& last = m_rows.back();
                if (!found && last.cells[colProjectName] == gbl::CurrentProject && last.cells[colPath] == matchFolder) {
                    found = true;
                    m_current = static_cast<int>(m_rows.size()) - 1;
                }
            }
        } catch (const std::exception& e) {
            ui::MsgBox(e.what(), ui::vbOKOnly, "frmOrderList:UpdateFlexGrid");
        }
    }
    if (m_rows.empty()) {
        m_top = 0;
        return;
    }
    if (!found) {
        if (gbl::CurrentProject.empty() || previous < 0) {
            m_current = 0;
            m_top = 0;
        } else {
            m_current = std::min(previous, static_cast<int>(m_rows.size()) - 1);
        }
    } else {
        m_top = m_current;
    }
    m_selected = {m_current};
}

void frmOrderList::HeadingSort(int column, int order)
{
    if (m_rows.empty() || column < 0 || column >= OrderListColumnCount) return;
    std::string currentKey;
    if (m_current >= 0) currentKey = cell(m_current, colProjectName) + std::string(1, '\0') + cell(m_current, colPath);
    auto less = [column](const OrderListRow& a, const OrderListRow& b) {
        if (isDateColumn(column)) {
            const auto& x = column == colDateCreated ? a.created : a.modified;
            const auto& y = column == colDateCreated ? b.created : b.modified;
            if (!x || !y) return !x && y;
            return *x < *y;
        }
        if (isFlagColumn(column)) return !a.flag(column) && b.flag(column);
        const std::string& x = a.cells[static_cast<std::size_t>(column)];
        const std::string& y = b.cells[static_cast<std::size_t>(column)];
        if (column == colFrameSetCount || column == colFrameCount || column == colOrderID)
            return vb::Val(x) < vb::Val(y);
        return vb::UCase(x) < vb::UCase(y);
    };
    if (order == 1) {
        std::stable_sort(m_rows.begin(), m_rows.end(), less);
    } else {
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&](const OrderListRow& a, const OrderListRow& b) { return less(b, a); });
    }
    if (!currentKey.empty()) {
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].cells[colProjectName] + std::string(1, '\0') + m_rows[i].cells[colPath] == currentKey) {
                m_current = static_cast<int>(i);
                break;
            }
    }
    m_selected = {m_current};
    try {
        settings::SaveSetting("frmOrderList", "Sort", SortSettingText(column, order));
    } catch (const std::exception&) {
    }
    if (m_view) m_view->rowsChanged();
}

void frmOrderList::FindByProject(const std::string& text)
{
    const std::string t = vb::UCase(vb::Trim(text));
    if (t.empty()) return;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const std::string name = vb::UCase(m_rows[i].cells[colProjectName]);
        if (name.size() >= t.size() && name.compare(0, t.size(), t) == 0) {
            selectRow(static_cast<int>(i));
            return;
        }
    }
}

void frmOrderList::setSelection(const std::vector<int>& rows, int current)
{
    m_selected.clear();
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(m_rows.size())) m_selected.push_back(r);
    m_current = current >= 0 && current < static_cast<int>(m_rows.size()) ? current : -1;
}

void frmOrderList::selectRow(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    m_current = row;
    m_selected = {row};
    m_top = row;
    if (m_view) m_view->rowsChanged();
}

void frmOrderList::moveSelection(int delta)
{
    if (m_rows.empty()) return;
    const int last = static_cast<int>(m_rows.size()) - 1;
    const int from = m_current < 0 ? 0 : m_current;
    selectRow(std::clamp(from + delta, 0, last));
}

void frmOrderList::UpdateToolbarState()
{
    const bool several = m_selected.size() >= 2;
    editEnabled = !several;
    mainWindowLink::severalProjectsSelected(several);
}

void frmOrderList::reselectAfterRemoval(int r)
{
    if (m_rows.empty()) {
        m_current = -1;
        m_selected.clear();
        if (m_view) m_view->rowsChanged();
        return;
    }
    const int last = static_cast<int>(m_rows.size()) - 1;
    int target = 0;
    if (r > 0) target = r - 1 <= last ? r - 1 : last;
    selectRow(target);
}

// ---- re-sync ----------------------------------------------------------------------------------------

namespace {

// A date column of a project row: the value when it holds a date, else the
// file's time (marked, so that it is written back).
double projectDate(const dao::Value& v, const double* fileTime, bool& marked)
{
    if (!v.isNull()) {
        if (!v.isText()) {
            const double d = v.toDouble();
            if (std::isfinite(d)) return d;
        } else if (auto parsed = projectDates::ParseDate(v.toString())) {
            return *parsed;
        }
    }
    marked = true;
    return fileTime ? *fileTime : vb::Now();
}

}   // namespace

void frmOrderList::SyncOrderList(bool& bForceUpdate)
{
    if (!OrderListDB) return;
    dao::Database& index = *OrderListDB;

    // Step 1, folders.  The program's own folder is never scanned: its
    // databases are not projects.
    gbl::ProjectFolder = modGblProcs::GetLongFileName(gbl::ProjectFolder);
    const std::string builtIn = modGblProcs::GetLongFileName(builtInProjectFolder());
    std::vector<std::string> folders;
    if (!isDataFolder(builtIn)) folders.push_back(builtIn);
    if (!gbl::ProjectFolder.empty() && !sameFolder(gbl::ProjectFolder, builtIn) && !isDataFolder(gbl::ProjectFolder))
        folders.push_back(withoutTrailingSlash(gbl::ProjectFolder));

    // Step 2, clean-up pass over the index: rows whose files are gone go.
    modGblProcs::RunStep("", [&] {
        index.beginTrans();
        try {
            auto rs = index.openRecordset("SELECT ProjectName, Path FROM Project", dao::RecordsetType::Dynaset);
            for (; !rs->eof(); rs->moveNext()) {
                const std::string name = modGblProcs::NullToString(rs->field("ProjectName"));
                const std::string path = modGblProcs::NullToString(rs->field("Path"));
                bool present = false;
                std::string file;
                if (!name.empty() && !path.empty() && files::isSafeName(name + ".mdb")) {
                    file = withoutTrailingSlash(path) + "/" + name + ".mdb";
                    const QFileInfo fi(QString::fromStdString(files::resolve(file)));
                    present = fi.exists() && fi.isFile() && !fi.isHidden();
                }
                try {
                    if (!present) {
                        rs->remove();
                    } else if (file.find('~') != std::string::npos) {
                        const std::string longForm = modGblProcs::GetLongFileName(file);
                        const auto slash = longForm.find_last_of('/');
                        const auto ext = vb::UCase(longForm).find(".MDB", slash == std::string::npos ? 0 : slash);
                        rs->edit();
                        if (slash != std::string::npos && ext != std::string::npos) {
                            rs->setField("Path", dao::Value(longForm.substr(0, slash)));
                            rs->setField("ProjectName", dao::Value(longForm.substr(slash + 1, ext - slash - 1)));
                        }
                        rs->update();
                    }
                } catch (const std::exception&) {
                    if (rs->editMode() != dao::EditMode::None) rs->cancelUpdate();
                }
            }
            index.commitTrans();
        } catch (...) {
            index.rollback();
            throw;
        }
    });

    // Step 3, count check.  Names that differ only in letter case are one
    // project here, so they count once.
    std::vector<std::vector<std::string>> listings;
    for (const std::string& folder : folders) listings.push_back(projectFiles(folder));
    if (!bForceUpdate) {
        modGblProcs::RunStep("", [&] {
            auto rs =
                index.openRecordset("SELECT COUNT(*) AS TotalPrjCount FROM Project;", dao::RecordsetType::Snapshot);
            const long rows = rs->eof() ? 0 : static_cast<long>(modGblProcs::NullToLong(rs->field(0)));
            long count = 0;
            for (const auto& listing : listings) {
                std::set<std::string> names;
                for (const auto& f : listing) names.insert(vb::UCase(projectNameOfFile(f)));
                count += static_cast<long>(names.size());
            }
            if (rows != count) bForceUpdate = true;
        });
    }

    // Step 4, full scan: a row for every project file that has none.
    if (bForceUpdate) {
        modGblProcs::RunStep("", [&] {
            std::set<std::string> known;   // upper-case name, chr(0), upper-case folder
            {
                auto rs = index.openRecordset("SELECT ProjectName, Path FROM Project", dao::RecordsetType::Snapshot);
                for (; !rs->eof(); rs->moveNext())
                    known.insert(vb::UCase(modGblProcs::NullToString(rs->field(0))) + std::string(1, '\0') +
                                 vb::UCase(withoutTrailingSlash(modGblProcs::NullToString(rs->field(1)))));
            }
            index.beginTrans();
            try {
                for (std::size_t f = 0; f < folders.size(); ++f) {
                    const std::string& folder = folders[f];
                    for (const std::string& fileName : listings[f]) {
                        const std::string name = projectNameOfFile(fileName);
                        const std::string key = vb::UCase(name) + std::string(1, '\0') + vb::UCase(folder);
                        if (known.count(key)) continue;
                        addScannedProject(folder, fileName);
                        known.insert(key);
                    }
                }
                index.commitTrans();
            } catch (...) {
                index.rollback();
                throw;
            }
        });
    }

    // Step 5, duplicates: each group keeps its last row.
    modGblProcs::RunStep("", [&] {
        struct Group {
            std::string name, path;
            long count;
        };
        std::vector<Group> groups;
        {
            auto rs = index.openRecordset(
                "SELECT ProjectName, Path, COUNT(ProjectName) AS TotalDuplicates FROM Project GROUP BY ProjectName, "
                "Path HAVING COUNT(ProjectName) > 1;",
                dao::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                groups.push_back({modGblProcs::NullToString(rs->field(0)), modGblProcs::NullToString(rs->field(1)),
                                  static_cast<long>(modGblProcs::NullToLong(rs->field(2)))});
        }
        for (Group& g : groups) {
            auto rs = index.openRecordset("SELECT * FROM Project WHERE ProjectName = ? AND Path = ?",
                                          dao::RecordsetType::Dynaset, {dao::Value(g.name), dao::Value(g.path)});
            for (; !rs->eof() && g.count > 1; rs->moveNext()) {
                rs->remove();
                --g.count;
            }
        }
    });
}

void frmOrderList::addScannedProject(const std::string& folder, const std::string& fileName)
{
    const std::string name = projectNameOfFile(fileName);
    const std::string path = folder + "/" + fileName;
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> prj;
    try {
        db = dao::Database::open(path);
        prj = db->openRecordset("Project", dao::RecordsetType::Dynaset);
    } catch (const std::exception&) {
        return;   // not a database, damaged or not a project: passed over
    }
    try {
        // A database whose Project table is empty is no project: it is left as it is.
        if (prj->eof()) return;
        double fileTimeValue = 0;
        const double* fileTime = vb::FileDateTime(path, fileTimeValue) ? &fileTimeValue : nullptr;
        bool createdMarked = false, modifiedMarked = false;
        // A column the file lacks reads as Null.
        auto column = [&](const char* n) { return prj->fieldIndex(n) >= 0 ? prj->field(n) : dao::Value(); };
        const double created = projectDate(column("DateCreated"), fileTime, createdMarked);
        double modified = projectDate(column("DateModified"), fileTime, modifiedMarked);
        if (modified < created) {
            modified = created;
            modifiedMarked = true;
        }
        std::string storedName = modGblProcs::NullToString(column("ProjectName"));
        if (vb::UCase(storedName) != vb::UCase(name) || createdMarked || modifiedMarked) {
            try {
                prj->edit();
                prj->setField("ProjectName", dao::Value(name));
                prj->setField("DateCreated", dao::Value(created));
                prj->setField("DateModified", dao::Value(modified));
                prj->update();
                storedName = name;
            } catch (const std::exception&) {
                // A read-only file keeps its row; the index still gets its entry.
                if (prj->editMode() != dao::EditMode::None) prj->cancelUpdate();
            }
        }
        auto number = [&](const char* n) -> long long {
            try {
                return prj->fieldIndex(n) >= 0 ? modGblProcs::NullToLong(prj->field(n)) : 0;
            } catch (const std::exception&) {
                return 0;
            }
        };
        const std::string customer =
            prj->fieldIndex("Customer") >= 0 ? modGblProcs::NullToString(prj->field("Customer")) : "";
        OrderListDB->execute(
            "INSERT INTO Project (DateCreated, ProjectName, Customer, FrameSetCount, FrameCount, DateModified, "
            "OrderID, Path) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
            {dao::Value(created), dao::Value(storedName), dao::Value(customer), dao::Value(number("FrameSetCount")),
             dao::Value(number("FrameCount")), dao::Value(modified), dao::Value(folder)});
    } catch (const std::exception&) {
    }
}

}   // namespace project
