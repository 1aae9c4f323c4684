// The project list's commands: open, create and edit a project, copy, rename,
// delete, import and save as, and the job launchers.
#include "project/frmOrderList.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modDbsUtils_menu.h"
#include "common/modDbsUtils_names.h"
#include "common/modDbsUtils_prompt.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_projects.h"
#include "project/projectDates.h"
#include "project/project_services.h"
#include "project/project_state.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace project {

namespace {

constexpr int kFileWaitMs = 5000;   // the longest wait for a deleted file to go
constexpr int kMaxPrompts = 100;    // a user who keeps giving bad names ends here

const std::string kFA = "\xFA";
const std::string kFF = "\xFF";

void busy(bool on)
{
    mainWindowLink::setHourglass(on);
}

// Deletes a file and waits, letting window events run, until it is gone.
bool deleteAndWait(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    if (!QFile::remove(file) && QFileInfo::exists(file)) return false;
    return ui::waitUntil([&] { return !QFileInfo::exists(QString::fromStdString(path)); }, kFileWaitMs);
}

// Sends a file to the trash and waits until it is gone from its folder.
bool trashAndWait(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.exists()) return true;
    if (!f.moveToTrash()) return false;
    return ui::waitUntil([&] { return !QFileInfo::exists(QString::fromStdString(path)); }, kFileWaitMs);
}

std::int32_t orderIdOf(const std::string& text)
{
    const double v = vb::Val(text);
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return 0;
    return vb::CLng(v);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string titleOf(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}   // namespace

// ---- opening a project -----------------------------------------------------------------

void frmOrderList::cmdEdit_Click()
{
    const Running running(m_running);
    if (m_rows.empty()) return;
    const int row = m_current >= 0 ? m_current : 0;
    if (cell(row, colProjectName).empty()) {
        ui::MsgBox("There are currently no orders to edit.", ui::vbOKOnly);
        busy(false);
        return;
    }
    try {
        busy(true);
        setEnabled(false);
        gbl::CurrentProject = cell(row, colProjectName);
        gbl::ProjectFolder = rowFolder(row);
        gbl::CurrentOrderId = orderIdOf(cell(row, colOrderID));
        gbl::CurrentFrameSetId = 1;
        const std::string path = projectFile(gbl::ProjectFolder, gbl::CurrentProject);
        if (!files::exists(path)) {
            ui::MsgBox("The file associated with this project does not exist and will be removed from the list.",
                       ui::vbInformation, "No File Found");
            const int r = m_current;
            modDbsUtils::DeleteProject(gbl::ProjectFolder, gbl::CurrentProject);
            UpdateFlexGrid(false);
            reselectAfterRemoval(r);
            busy(false);
            setEnabled(true);
            return;
        }
        modDbsUtils::RemoveExtraProjectRows(gbl::ProjectFolder, gbl::CurrentProject);
        bool quickQuote = false;
        {
            auto db = dao::Database::open(path);
            auto rs = db->openRecordset("Project", dao::RecordsetType::Dynaset);
            if (rs->eof()) {
                busy(false);
                setEnabled(true);
                return;
            }
            gbl::CurrentProject = modGblProcs::NullToString(rs->field("ProjectName"));
            quickQuote = modGblProcs::NullToBoolean(rs->field("QuickQuote")) != 0;
        }
        gbl::QuickQuoteProject = quickQuote;
        if (m_view) m_view->hideWindow();
        ui::pumpEvents();
        bClearOpenFlag = false;
        const std::string customer = cell(row, colCustomer);
        if (!quickQuote) {
            if (m_view) m_view->unloadWindow();
            gbl::CurrentFrameSetId = 1;
            if (!ui::openWindow("frmOrderDetails")) calls().push_back("frmOrderDetails");
        } else {
            project_state::ProjectDB = dao::Database::open(projectFile(gbl::ProjectFolder, gbl::CurrentProject));
            if (m_view) m_view->unloadWindow();
            gbl::CurrentFrameSetId = 1;
            if (!ui::openWindow("frmQuickEst", customer)) calls().push_back("frmQuickEst " + customer);
        }
        busy(false);
    } catch (const std::exception& e) {
        const auto* ve = dynamic_cast<const vb::Error*>(&e);
        ui::MsgBox(ve && ve->number() == dao::ErrItemNotFound ? std::string("Invalid Project") : std::string(e.what()),
                   ui::vbInformation);
        setEnabled(true);
        busy(false);
    }
}

void frmOrderList::cmdNew_Click()
{
    const Running running(m_running);
    setEnabled(false);
    gbl::CurrentFrameSetId = 1;
    if (bNewInProgress) return;
    bClearOpenFlag = false;
    bNewInProgress = true;
    busy(true);
    if (gbl::ProjectFolder.empty()) GetDefaultProjectPath();
    gbl::CurrentProject.clear();
    gbl::CurrentOrderId = 0;
    if (m_view) m_view->showGeneralInfo();
    bNewInProgress = false;
    bClearOpenFlag = false;
}

void frmOrderList::GeneralInfo()
{
    const Running running(m_running);
    if (m_rows.empty()) return;
    const int row = m_current >= 0 ? m_current : 0;
    setEnabled(false);
    gbl::ProjectFolder = rowFolder(row);
    gbl::CurrentProject = cell(row, colProjectName);
    gbl::CurrentOrderId = orderIdOf(cell(row, colOrderID));
    bFormWasCancelled = true;
    if (m_view) m_view->showGeneralInfo();
    if (!bFormWasCancelled) UpdateFlexGrid(false);
    gbl::CurrentProject.clear();
    setEnabled(true);
}

void frmOrderList::cmdClose_Click()
{
    bClearOpenFlag = true;
    if (m_view) {
        m_view->unloadWindow();
        m_view->endProgram();
    }
}

void frmOrderList::cmdSubmittal()
{
    mainWindowLink::setTimer1Enabled(false);
    if (!m_rows.empty()) gbl::CurrentProject = cell(m_current >= 0 ? m_current : 0, colProjectName);
}

void frmOrderList::chkMyOrders_Click()
{
    if (bSkipRefresh) return;
    busy(true);
    UpdateFlexGrid(false);
    busy(false);
}

// ---- copy and rename ----------------------------------------------------------------------

std::string frmOrderList::askName(bool copy, const std::string& oldName)
{
    const std::string label = copy ? "New Project Name:" : "Enter New Name For:  \"" + oldName + "\"";
    std::string spec = label + kFA + "TEXT" + kFA + kFA + kFA + "Enter A New Project Name" + kFA +
                       (copy ? "Copy of " + oldName : std::string()) + kFA + kFF;
    const std::string caption = copy ? "Copy Project" : "Change Project Name";
    const std::string folder = gbl::ProjectFolder;
    auto setDefault = [&](const std::string& text) {
        std::string item = spec.substr(0, spec.size() - 1);
        VBGENIN::SET_FIELD(text, item, 6, kFA);
        spec = item + kFF;
    };
    for (int attempt = 0; attempt < kMaxPrompts; ++attempt) {
        const std::string answer = modDbsUtils::QuickScreenPrompt(caption, spec, 0, 0, 0);
        if (answer.empty()) return {};
        if (answer == kFA + kFF) {
            ui::MsgBox("The name field was left blank.  Click OK and enter a project name.", ui::vbInformation,
                       "No Project Name Entered");
            if (!copy) setDefault("");
            continue;
        }
        const std::string name = vb::Trim(answer.substr(0, answer.size() - 2));
        if (name.empty()) continue;
        if (!copy) {
            bool exists = false;
            for (const std::string& f : projectFiles(folder))
                if (vb::UCase(f.substr(0, f.size() - 4)) == vb::UCase(name)) exists = true;
            if (exists) {
                ui::MsgBox("\"" + name + "\" already exists.  Click OK and enter a different name.", ui::vbInformation);
                setDefault(name);
                continue;
            }
        }
        const bool accepted = modDbsUtils::IsValidNameWithColon(name);
        if (name.size() > 50) {
            ui::MsgBox("The project name you entered is too long.  The name must be 50 charactors or less.",
                       ui::vbInformation, "Name Is Too Long");
            setDefault(vb::Trim(name.substr(0, 50)));
            continue;
        }
        if (!accepted) continue;
        // Names that the file system or the record markers cannot carry.
        if (const std::string problem = projectNameProblem(name); !problem.empty()) {
            ui::MsgBox(problem, ui::vbInformation);
            continue;
        }
        if (copy && vb::UCase(name) == vb::UCase(oldName)) {
            ui::MsgBox("\"" + name + "\" is the project being copied.  Click OK and enter a different name.",
                       ui::vbInformation);
            continue;
        }
        return name;
    }
    return {};
}

void frmOrderList::cmdCopy_Click()
{
    const Running running(m_running);
    busy(true);
    const int row = m_current >= 0 ? m_current : 0;
    gbl::CurrentProject = cell(row, colProjectName);
    gbl::ProjectFolder = rowFolder(row);
    if (gbl::CurrentProject.empty()) {
        ui::MsgBox("A project is not currently selected.  Please select a project and try again.", ui::vbInformation,
                   "No Project Selected");
        busy(false);
        return;
    }
    try {
        const std::string source = projectFile(gbl::ProjectFolder, gbl::CurrentProject);
        for (int attempt = 0; attempt < kMaxPrompts; ++attempt) {
            const std::string newName = askName(true, gbl::CurrentProject);
            if (newName.empty()) break;
            const std::string target = projectFile(gbl::ProjectFolder, newName);
            if (files::exists(target)) {
                if (ui::MsgBox("This project already exists.  Overwrite this project?", ui::vbYesNo | ui::vbExclamation,
                               "Confirm Save") != ui::vbYes)
                    continue;
                if (!deleteAndWait(target)) {
                    ui::MsgBox("The project file \"" + target + "\" cannot be deleted; nothing was copied.",
                               ui::vbExclamation);
                    break;
                }
            }
            modDbsUtils::APIFileCopy2(source, target, "");
            if (!files::exists(target)) break;
            project_state::ProjectDB = dao::Database::open(target);
            project_state::ProjectDB->execute("UPDATE Project SET ProjectName = ?", {dao::Value(newName)});
            modDbsUtils::UpdateOrderListEntry(gbl::ProjectFolder, newName, vb::Now(), true);
            project_state::ProjectDB->close();
            project_state::ProjectDB.reset();
            gbl::CurrentProject = newName;
            UpdateFlexGrid(false);
            break;
        }
    } catch (const std::exception& e) {
        if (project_state::ProjectDB) project_state::ProjectDB.reset();
        modGblProcs::ReportError(e, "frmOrderList: cmdCopy_Click");
    }
    gbl::CurrentProject.clear();
    busy(false);
}

void frmOrderList::cmdRename_Click()
{
    const Running running(m_running);
    // An empty list has nothing to rename.
    if (m_rows.empty()) return;
    const int row = m_current >= 0 ? m_current : 0;
    const std::string oldName = cell(row, colProjectName);
    if (oldName.empty()) return;
    gbl::ProjectFolder = rowFolder(row);
    const std::string newName = askName(false, oldName);
    if (newName.empty()) return;
    try {
        const std::string oldPath = projectFile(gbl::ProjectFolder, oldName);
        const std::string newPath = projectFile(gbl::ProjectFolder, newName);
        {
            auto db = dao::Database::open(oldPath);
            db->execute("UPDATE Project SET ProjectName = ?", {dao::Value(newName)});
        }
        if (!QFile::rename(QString::fromStdString(oldPath), QString::fromStdString(newPath))) {
            // The file keeps its name: so does its row inside.
            try {
                auto db = dao::Database::open(oldPath);
                db->execute("UPDATE Project SET ProjectName = ?", {dao::Value(oldName)});
            } catch (const std::exception&) {
            }
            ui::MsgBox("The project file \"" + oldPath + "\" cannot be renamed; the project keeps its name.",
                       ui::vbExclamation);
            return;
        }
        if (OrderListDB)
            OrderListDB->execute("UPDATE Project SET ProjectName = ? WHERE ProjectName = ?",
                                 {dao::Value(newName), dao::Value(oldName)});
        gbl::CurrentProject = newName;
        UpdateFlexGrid(false);
        gbl::CurrentProject.clear();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOrderList: cmdRename_Click");
    }
}

// ---- delete ------------------------------------------------------------------------------------

bool frmOrderList::startDelete(const std::string& emptyMessage, std::vector<int>& selected, std::string& name)
{
    setEnabled(false);
    busy(true);
    if (m_rows.empty()) {
        ui::MsgBox(emptyMessage, ui::vbInformation);
        busy(false);
        setEnabled(true);
        return false;
    }
    selected = m_selected;
    if (selected.empty()) selected = {m_current >= 0 ? m_current : 0};
    name = cell(m_current >= 0 ? m_current : selected.front(), colProjectName);
    return true;
}

void frmOrderList::cmdDelete_Click()
{
    const Running running(m_running);
    std::vector<int> selected;
    std::string name;
    if (!startDelete("There are no projects to delete.", selected, name)) return;
    const auto finish = [this] {
        busy(false);
        setEnabled(true);
    };
    const bool several = selected.size() >= 2;
    const int style = ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2;
    if (ui::MsgBox(several ? "Are you sure you want to delete the selected Projects?"
                           : "Are you sure you want to delete the Project: " + name + "?",
                   style, "Confirm Delete") != ui::vbYes)
        return finish();
    if (ui::MsgBox(several
                       ? "Do you wish to also delete stored Recaps and Purchase Orders for the selected Projects?"
                       : "Do you wish to also delete stored Recaps and Purchase Orders for the Project: " + name + "?",
                   style, "Confirm Delete") == ui::vbYes) {
        for (int r : selected)
            modGblProcs::RunStep("frmOrderList: cmdDelete_Click",
                                 [&] { modDbsUtils::DeleteRecapByName(cell(r, colProjectName)); });
    }
    const int current = m_current;
    struct Target {
        std::string name, folder;
    };
    std::vector<Target> targets;
    for (int r : selected) targets.push_back({cell(r, colProjectName), rowFolder(r)});
    for (const Target& t : targets) {
        gbl::CurrentProject = t.name;
        gbl::ProjectFolder = t.folder;
        if (isSystemDatabaseName(t.name) || isDataFolder(t.folder)) continue;
        try {
            const std::string path = projectFile(t.folder, t.name);
            if (!trashAndWait(path)) {
                // No trash here (or no right to move the file): the user may
                // delete it for good; otherwise the project stays as it is.
                if (ui::MsgBox("The project file \"" + path +
                                   "\" could not be moved to the trash.  Delete it "
                                   "permanently?",
                               ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, "Confirm Delete") != ui::vbYes)
                    continue;
                if (!deleteAndWait(path)) {
                    ui::MsgBox("The project file \"" + path + "\" cannot be deleted; the project stays.",
                               ui::vbExclamation);
                    continue;
                }
            }
            if (OrderListDB) {
                OrderListDB->execute("DELETE FROM Project WHERE ProjectName = ? AND Path = ?",
                                     {dao::Value(t.name), dao::Value(t.folder)});
                OrderListDB->execute("DELETE FROM Project WHERE ProjectName IS NULL;");
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "frmOrderList: cmdDelete_Click");
        }
    }
    UpdateFlexGrid(false);
    reselectAfterRemoval(current);
    finish();
}

void frmOrderList::DeleteItem()
{
    const Running running(m_running);
    std::vector<int> selected;
    std::string name;
    if (!startDelete("There are no jobs to archive.", selected, name)) return;
    const auto finish = [this] {
        busy(false);
        setEnabled(true);
    };
    if (ui::MsgBox(selected.size() >= 2 ? "Are you sure you want to delete the selected projects?"
                                        : "Are you sure you want to archive the project: " + name + "?",
                   ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2, "Confirm Archive") != ui::vbYes)
        return finish();
    const int current = m_current;
    std::vector<std::pair<std::string, std::string>> targets;
    for (int r : selected) targets.emplace_back(cell(r, colProjectName), cell(r, colPath));
    for (const auto& [n, folder] : targets) {
        gbl::ProjectFolder = folder;
        gbl::CurrentProject = n;
        // The program's own folder holds no project to delete.
        if (folder.empty() || isDataFolder(folder)) continue;
        if (!modDbsUtils::DeleteProject(folder, n)) break;
    }
    UpdateFlexGrid(false);
    reselectAfterRemoval(current);
    finish();
}

// ---- import and save as -----------------------------------------------------------------------------

void frmOrderList::Import()
{
    const Running running(m_running);
    mainWindowLink::setTimer1Enabled(false);
    if (gbl::CurrentProject.empty() && !m_rows.empty())
        gbl::CurrentProject = cell(m_current >= 0 ? m_current : 0, colProjectName);
    const std::string chosen = m_view ? m_view->openFileDialog("Import", {}) : std::string();
    const std::string builtIn = builtInProjectFolder();
    if (!chosen.empty() && chosen.find_first_of("/\\") != std::string::npos) {
        try {
            const std::string title = titleOf(chosen);
            const std::string name = projectNameOfFile(title);
            gbl::ProjectFolder = folderOf(chosen);
            gbl::CurrentProject = name;
            if (sameFolder(gbl::ProjectFolder, builtIn) || sameFolder(chosen, builtIn + "/" + title)) {
                ui::MsgBox("You cannot import a project into itself. ", ui::vbInformation);
                gbl::CurrentProject.clear();
                mainWindowLink::setTimer1Enabled(true);
                return;
            }
            if (title.find('.') == std::string::npos || !projectNameProblem(name).empty() ||
                vb::UCase(title.substr(title.size() - std::min<std::size_t>(4, title.size()))) != ".MDB") {
                ui::MsgBox("\"" + title + "\" is not a project database (a file name ending in \".mdb\").",
                           ui::vbInformation);
                throw std::runtime_error("refused");
            }
            bool compatible = false;
            try {
                compatible = modDbsUtils::ProjectHasWindowFabs();
            } catch (const std::exception&) {
                ui::MsgBox("\"" + chosen + "\" cannot be opened as a project database.", ui::vbInformation);
                throw std::runtime_error("refused");
            }
            if (!compatible) {
                ui::MsgBox(
                    "Project is not compatible with this version. Contact the Orvane Group to update the "
                    "project.",
                    ui::vbOKOnly);
                throw std::runtime_error("refused");
            }
            const std::string target = builtIn + "/" + title;
            bool dateFlag = false;
            if (files::exists(target)) {
                if (ui::MsgBox("This project already exists.  Overwrite this project?", ui::vbYesNo | ui::vbExclamation,
                               "Confirm Save") != ui::vbYes)
                    throw std::runtime_error("refused");
                if (!modDbsUtils::DeleteProject(builtIn, name)) {
                    mainWindowLink::setTimer1Enabled(true);
                    return;
                }
                dateFlag = true;
            }
            modDbsUtils::APIFileCopy2(chosen, target, "");
            modDbsUtils::UpdateOrderListEntry(builtIn, name, vb::Now(), dateFlag);
        } catch (const std::exception&) {
            // Refused above with its message; the list is refreshed below.
        }
    }
    GetDefaultProjectPath();
    UpdateFlexGrid(false);
    mainWindowLink::setTimer1Enabled(true);
}

void frmOrderList::SaveAs()
{
    const Running running(m_running);
    mainWindowLink::setTimer1Enabled(false);
    if (m_rows.empty()) {
        mainWindowLink::setTimer1Enabled(true);
        return;
    }
    const int row = m_current >= 0 ? m_current : 0;
    if (gbl::CurrentProject.empty()) gbl::CurrentProject = cell(row, colProjectName);
    const std::string sourceFolder = rowFolder(row);
    if (m_view) m_view->hideWindow();
    ui::pumpEvents();
    const std::string chosen = m_view ? m_view->saveFileDialog("Save As", gbl::CurrentProject + ".mdb") : std::string();
    if (!chosen.empty() && chosen.find_first_of("/\\") != std::string::npos) {
        try {
            const std::string source = projectFile(sourceFolder, gbl::CurrentProject);
            const QString a = QFileInfo(QString::fromStdString(source)).absoluteFilePath();
            const QString b = QFileInfo(QString::fromStdString(chosen)).absoluteFilePath();
            if (a.compare(b, Qt::CaseInsensitive) == 0) {
                ui::MsgBox("A project cannot be saved over itself.  Please choose another file name.",
                           ui::vbInformation);
            } else if (isDataFolder(folderOf(chosen))) {
                ui::MsgBox("The program's own folder holds its databases; a project cannot be saved there.",
                           ui::vbInformation);
            } else {
                bool go = true;
                if (files::exists(chosen)) {
                    if (ui::MsgBox("This project already exists.  Overwrite this project?",
                                   ui::vbYesNo | ui::vbExclamation, "Confirm Save") != ui::vbYes) {
                        UpdateFlexGrid(false);
                        mainWindowLink::setTimer1Enabled(true);
                        return;
                    }
                    if (!deleteAndWait(chosen)) {
                        ui::MsgBox("The file \"" + chosen + "\" cannot be deleted; nothing was saved.",
                                   ui::vbExclamation);
                        go = false;
                    }
                }
                if (go) modDbsUtils::APIFileCopy2(source, chosen, "");
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "frmOrderList: SaveAs");
        }
    }
    UpdateFlexGrid(false);
    mainWindowLink::setTimer1Enabled(true);
}

// ---- job launchers ------------------------------------------------------------------------------------

bool frmOrderList::refuseQuickQuote(const std::string& message)
{
    Check_Quick_Quote();
    if (!gbl::QuickQuoteProject) return false;
    ui::MsgBox(message, ui::vbOKOnly);
    mainWindowLink::setToolbarEnabled(true);
    return true;
}

void frmOrderList::launch(const std::string& menuCode, const std::string& keyword, bool folderFromRow)
{
    const Running running(m_running);
    mainWindowLink::setTimer1Enabled(false);
    if (!m_rows.empty()) {
        const int row = m_current >= 0 ? m_current : 0;
        if (gbl::CurrentProject.empty()) gbl::CurrentProject = cell(row, colProjectName);
        if (folderFromRow) gbl::ProjectFolder = rowFolder(row);
    }
    if (m_view) m_view->hideWindow();
    ui::pumpEvents();
    modDbsUtils::RunMenuResponse(menuCode, nullptr, keyword);
    mainWindowLink::setTimer1Enabled(true);
}

void frmOrderList::BidRecap()
{
    launch("200-22-0", "BIDRECAP", true);
}
void frmOrderList::PO()
{
    launch("200-22-0", "PURCHASEORDERGENERATOR", true);
}
void frmOrderList::Proposal()
{
    launch("200-22-0", "PROPOSALGENERATOR", true);
}
void frmOrderList::BOM()
{
    launch("200-21-0", "BILLOFMATERIALANDPRINTERDRAWINGS", true);
}
void frmOrderList::MiscMetal()
{
    launch("OPTIMIZE PROJECT", "OPTIMIZEMISCMATERIAL", false);
}
void frmOrderList::MiscMetalMerge()
{
    launch("OPTIMIZE PROJECT", "MERGECUTLIST", false);
}
void frmOrderList::MiscGlass()
{
    launch("OPTIMIZE GLASS", "OPTIMIZEMISCGLASS", false);
}

void frmOrderList::AltBid()
{
    Check_Quick_Quote();
    bSkipRefresh = false;
    if (gbl::QuickQuoteProject) {
        ui::MsgBox("Alternate Bids not available on Quick Quote projects.", ui::vbOKOnly);
    } else {
        launch("26-15-0", "ALTBID", true);
    }
    mainWindowLink::setToolbarEnabled(true);
}

void frmOrderList::CAD()
{
    if (!refuseQuickQuote("Cad Shop Drawings not available on Quick Quote projects."))
        launch("CAD", "CREATESHOPDRAWINGS", true);
}

void frmOrderList::Structural()
{
    if (!refuseQuickQuote("Structural Analysis not available on Quick Quote projects."))
        launch("200-21-0", "STRUCTURALANALYSIS", true);
}

void frmOrderList::MetalOpt()
{
    if (!refuseQuickQuote("Metal Optimization not available on Quick Quote projects."))
        launch("OPTIMIZE PROJECT", "METALOPT", true);
}

void frmOrderList::GlassOpt()
{
    if (!refuseQuickQuote("Glass Optimization not available on Quick Quote projects."))
        launch("OPTIMIZE GLASS", "GLASSOPT", true);
}

}   // namespace project
