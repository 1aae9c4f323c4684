// The explorer's commands: OK on each tab, Cancel, and copy, rename and
// delete of projects, frame sets and frames.
#include "project/frmOpenProject_ui.h"

#include "common/gbl.h"
#include "common/modDbsUtils_names.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_projects.h"
#include "project/project_state.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>
#include <functional>

namespace pe = projectExplorer;
namespace fs = std::filesystem;

namespace {

const char* const kOkContext = "frmOpenProject: cmdOk_Click";
const std::string F(1, static_cast<char>(250));

std::string nodeKey(const QTreeWidgetItem* item)
{
    return item ? vb::fromQString(item->data(0, Qt::UserRole).toString()) : std::string();
}

void closeProjectDb()
{
    if (project_state::ProjectDB) project_state::ProjectDB->close();
    project_state::ProjectDB.reset();
}

// Opens the current project's database for one change to its frame sets or
// frames; a failure is reported under the command's name and shown.  True
// when the change was made.
bool changeCurrentProject(const char* context, const std::function<void(dao::Database&)>& change)
{
    try {
        auto db = dao::Database::open(pe::projectFile(gbl::ProjectFolder, gbl::CurrentProject));
        change(*db);
        db->close();
        return true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, context);
        ui::MsgBox(e.what(), ui::vbExclamation);
        return false;
    }
}

// The frame pictures of a project: "<name><set id><frame id>.jpg" for each
// of its frames, read before the project file goes, so that another project
// whose name begins the same keeps its pictures.
std::vector<std::string> framePictures(const std::string& folder, const std::string& name)
{
    std::vector<std::string> pictures;
    try {
        auto db = dao::Database::open(pe::projectFile(folder, name));
        auto rs = db->openRecordset("SELECT FRAMESETID, FRAMEID FROM Frames", dao::RecordsetType::Snapshot);
        for (int i = 0; !rs->eof() && i < 1'000'000; ++i) {
            pictures.push_back(name + rs->field(0).toString() + rs->field(1).toString() + ".jpg");
            rs->moveNext();
        }
        db->close();
    } catch (const std::exception&) {
        // Not a project database: it has no pictures of its own.
    }
    return pictures;
}

}   // namespace

void frmOpenProject::cmdCancel_Click()
{
    ProjectChosen = false;
    close();
}

// ---- OK --------------------------------------------------------------------------------------

void frmOpenProject::cmdOK_Click()
{
    if (OKRunning) return;
    OKRunning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{OKRunning};
    const int tab = vaTabPro1->currentIndex();
    std::string frameKey;
    if (tab == TabNew) {
        const std::string name = vb::Trim(vb::fromQString(txtNewFileName->text()));
        if (name.empty()) {
            ui::MsgBox("Please specify a name for your new project.", ui::vbExclamation);
            return;
        }
        gbl::CurrentProject = name;
        gbl::ProjectFolder = folderNew();
        if (!modDbsUtils::IsValidName(name) || !pe::typedNameProblem(name).empty() ||
            pe::isProgramDatabase(folderNew(), name)) {
            ui::MsgBox("Invalid project file name.", ui::vbExclamation);
            gbl::CurrentProject.clear();
            return;
        }
        if (pe::projectFileExists(folderNew(), name)) {
            if (ui::MsgBox("This project already exists, overwrite this project?", ui::vbYesNo + ui::vbExclamation,
                           "Confirm Save") != ui::vbYes) {
                gbl::CurrentProject.clear();
                return;
            }
            const std::vector<std::string> pictures = framePictures(folderNew(), name);
            try {
                pe::RemoveProject(folderNew(), name, false);
            } catch (const std::exception& e) {
                modGblProcs::ReportError(e, kOkContext);
                ui::MsgBox(e.what(), ui::vbExclamation);
                gbl::CurrentProject.clear();
                return;
            }
            for (const std::string& picture : pictures) {
                std::error_code ec;
                fs::remove(fs::path(pe::projectFile(folderNew(), name)).parent_path() / picture, ec);
            }
        }
        const QListWidgetItem* lib = lstFsLib->currentItem();
        const std::string library = lib ? vb::fromQString(lib->text()) : std::string();
        const bool withLibrary = !library.empty() && library != pe::kNoLibraryFrameSet;
        if (!pe::CreateProject(folderNew(), name, withLibrary ? library : std::string())) {
            gbl::CurrentProject.clear();
            close();
            return;
        }
        ProjectChosen = true;
        if (!withLibrary) {
            // A new, empty project goes to the project manager.
            const std::string created = gbl::CurrentProject;
            close();
            if (!ui::openWindow("frmPrjMgr2", "NEW"))
                ui::MsgBox(
                    "Project \"" + created + "\" was created, but the project manager is not available to open it.",
                    ui::vbExclamation);
            return;
        }
    } else if (tab == TabExisting) {
        if (tvwOpenPrj->topLevelItemCount() == 0) {
            ui::MsgBox("A Project Is Not Selected.  Click OK And Select a Project First.", ui::vbInformation,
                       "No Project Selected");
            gbl::CurrentProject.clear();
            return;
        }
        if (frameNodeCount() == 0) {
            ui::MsgBox(
                "This Project Does Not Have Any Frames.  Click OK And Select A Project That Has At Least 1 "
                "Frame.",
                ui::vbInformation, "No Frames In Project");
            gbl::CurrentProject.clear();
            return;
        }
        ProjectChosen = true;
        std::string name = vb::Trim(selectedFile());
        if (name.empty()) {
            ui::MsgBox("Please select a project.", ui::vbExclamation);
            gbl::CurrentProject.clear();
            return;
        }
        if (name.size() > 4 && vb::UCase(name.substr(name.size() - 4)) == ".MDB") name.resize(name.size() - 4);
        gbl::CurrentProject = name;
        gbl::ProjectFolder = folderExisting();
        if (!pe::projectFileExists(gbl::ProjectFolder, name)) {
            ui::MsgBox("Project not found.", ui::vbExclamation);
            gbl::CurrentProject.clear();
            gbl::ProjectFolder.clear();
            return;
        }
        if (SelectedNodeKey.rfind("FR", 0) == 0)
            frameKey = pe::keyField(SelectedNodeKey, 3) + F + pe::keyField(SelectedNodeKey, 5) + F;
    } else {
        const QTreeWidgetItem* item = lvwRecent->currentItem();
        if (!item) return;
        gbl::CurrentProject = vb::fromQString(item->text(0));
        gbl::ProjectFolder = vb::fromQString(item->text(1));
        ProjectChosen = true;
        if (!pe::projectFileExists(gbl::ProjectFolder, gbl::CurrentProject)) {
            ui::MsgBox("Project not found.", ui::vbExclamation);
            gbl::CurrentProject.clear();
            gbl::ProjectFolder.clear();
            LoadRecentFiles();
            return;
        }
    }
    openChosen(frameKey);
}

void frmOpenProject::openChosen(const std::string& selectedFrameKey)
{
    std::string frameKey = selectedFrameKey;
    try {
        closeProjectDb();
        project_state::ProjectDB = dao::Database::open(pe::projectFile(gbl::ProjectFolder, gbl::CurrentProject));
        if (frameKey.empty()) frameKey = modDbsUtils::GetLastFrameKey();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, kOkContext);
    }
    if (frameKey.empty()) {
        ui::MsgBox("Error loading Frame");
        closeProjectDb();
        gbl::CurrentProject.clear();
        return;
    }
    std::int16_t setId = 0, frameId = 0;
    bool found = false;
    try {
        setId = pe::keyId(frameKey, 1);
        frameId = pe::keyId(frameKey, 2);
        found = modDbsUtils::GetFrameSpecs(setId, frameId);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, kOkContext);
    }
    close();
    // The graphics editor takes the stored frame with ProjectDB open.
    if (found && !ui::openWindow("GRAPHICSFR1", std::to_string(setId) + "," + std::to_string(frameId))) {
        // Nothing takes the open project: it is closed again, and the user
        // learns that the frame was not opened.
        closeProjectDb();
        ui::MsgBox("The graphics editor is not available to open the frame.", ui::vbExclamation);
    }
}

// ---- copy, rename and delete ---------------------------------------------------------------------

int frmOpenProject::frameNodeCount(const std::string& exceptSet) const
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tvwOpenPrj); *it; ++it) {
        const std::string key = nodeKey(*it);
        if (key.rfind("FR", 0) == 0 && (exceptSet.empty() || pe::keyField(key, 3) != exceptSet)) ++count;
    }
    return count;
}

void frmOpenProject::disableProjectButtons()
{
    for (QPushButton* b : {cmdRename, cmdCopyPrj, cmdDelete}) b->setEnabled(false);
}

void frmOpenProject::cmdCopyPrj_Click()
{
    const std::string source = selectedFile();
    if (source.empty()) {
        ui::MsgBox("A project is not currently selected.  Please select a project and try again.", ui::vbInformation,
                   "No Project Selected");
        return;
    }
    pe::NamePrompt prompt;
    prompt.caption = "Copy Project";
    prompt.label = "New Project Name:";
    prompt.help = "Enter A New Project Name";
    prompt.firstDefault = "Copy of " + source;
    prompt.blankTitle = "No Project Name Entered";
    prompt.blankMessage = "The name field was left blank.  Click OK and enter a project name.";
    prompt.tooLongMessage = "The project name you entered is too long.  The name must be 50 charactors or less.";
    prompt.isRename = false;
    for (int round = 0; round < 100; ++round) {
        const std::string name = pe::AskName(prompt, nullptr);
        if (name.empty()) return;
        gbl::ProjectFolder = folderExisting();
        if (pe::projectFileExists(folderExisting(), name) &&
            ui::MsgBox("This project already exists.  Overwrite this project?", ui::vbYesNo + ui::vbExclamation,
                       "Confirm Save") != ui::vbYes) {
            prompt.firstDefault = name;
            continue;
        }
        try {
            pe::CopyProject(folderExisting(), source, name);
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "frmOpenProject: cmdCopyPrj_Click");
            ui::MsgBox(e.what(), ui::vbExclamation);
            return;
        }
        FillProjectFileList();
        selectProjectFile(name);
        return;
    }
}

void frmOpenProject::cmdRename_Click()
{
    if (tvwOpenPrj->topLevelItemCount() == 0) return;
    QTreeWidgetItem* node = selectedNode();
    if (!node) return;
    gbl::ProjectFolder = folderExisting();
    if (!selectedFile().empty()) gbl::CurrentProject = selectedFile();
    const std::string key = nodeKey(node);
    const std::string kind = vb::UCase(key.substr(0, 2));
    if (kind == "FS") return renameFrameSet(node);
    if (kind == "FR") return renameFrame(node);
    if (key.rfind("A", 0) != 0) return;

    const std::string old = gbl::CurrentProject;
    pe::NamePrompt prompt;
    prompt.caption = "Change Project Name";
    prompt.label = "Enter New Name For:  \"" + old + "\"";
    prompt.help = "Enter A New Project Name";
    prompt.blankTitle = "No Project Name Entered";
    prompt.blankMessage = "The name field was left blank.  Click OK and enter a project name.";
    prompt.tooLongMessage = "The project name you entered is too long.  The name must be 50 charactors or less.";
    const std::string folder = folderExisting();
    const std::string name = pe::AskName(prompt, [&](const std::string& n) {
        const vb::Array<std::string> files = modDbsUtils::GetFileList(folder + "/*.mdb", 0);
        for (std::int32_t i = 1; i <= files.UBound(); ++i)
            if (vb::UCase(files(i)) == vb::UCase(n + ".mdb")) return true;
        return false;
    });
    if (name.empty()) return;
    try {
        pe::RenameProject(folder, old, name);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: cmdRename_Click");
        ui::MsgBox(e.what(), ui::vbExclamation);
        return;
    }
    node->setData(0, Qt::UserRole, vb::toQString(pe::projectNodeKey(name)));
    node->setText(0, vb::toQString(name));
    SelectedNodeKey = pe::projectNodeKey(name);
    gbl::CurrentProject = name;
    FillProjectFileList();
    selectProjectFile(name);
}

void frmOpenProject::renameFrameSet(QTreeWidgetItem* node)
{
    const std::string key = nodeKey(node);
    pe::NamePrompt prompt;
    prompt.caption = "Rename Frame Set";
    prompt.label = "Enter new name for (" + pe::keyField(key, 2) + ").";
    prompt.help = "Enter A New Frame Set Name";
    prompt.blankMessage = "The name field was left blank.  Click OK and enter a frame set name.";
    prompt.tooLongMessage = "The frame set name you entered is too long.  The name must be 50 charactors or less.";
    const std::string name = pe::AskName(prompt, [&](const std::string& n) {
        for (QTreeWidgetItemIterator it(tvwOpenPrj); *it; ++it) {
            const std::string k = nodeKey(*it);
            if (k.rfind("FS", 0) == 0 && vb::UCase(pe::keyField(k, 2)) == vb::UCase(n)) return true;
        }
        return false;
    });
    if (name.empty()) return;
    const std::string set = pe::keyField(key, 3);
    if (!changeCurrentProject("frmOpenProject: cmdRename_Click",
                              [&](dao::Database& db) { pe::RenameFrameSet(db, pe::keyId(key, 3), name); }))
        return;
    node->setData(0, Qt::UserRole, vb::toQString(pe::withKeyField(key, 2, name)));
    node->setText(0, vb::toQString(name));
    SelectedNodeKey = pe::withKeyField(key, 2, name);
    for (QTreeWidgetItemIterator it(tvwOpenPrj); *it; ++it) {
        const std::string k = nodeKey(*it);
        if (k.rfind("FR", 0) == 0 && pe::keyField(k, 3) == set)
            (*it)->setData(0, Qt::UserRole, vb::toQString(pe::withKeyField(k, 2, name)));
    }
}

void frmOpenProject::renameFrame(QTreeWidgetItem* node)
{
    const std::string key = nodeKey(node);
    const std::string set = pe::keyField(key, 3);
    pe::NamePrompt prompt;
    prompt.caption = "Rename Frame";
    prompt.label = "Enter New Name For (" + pe::keyField(key, 4) + ").";
    prompt.help = "Enter A New Frame Name";
    prompt.blankMessage = "The name field was left blank.  Click OK and enter a frame name.";
    prompt.tooLongMessage = "The frame name you entered is too long.  The name must be 50 characters or less.";
    prompt.blanksEnd = true;
    const std::string name = pe::AskName(prompt, [&](const std::string& n) {
        for (QTreeWidgetItemIterator it(tvwOpenPrj); *it; ++it) {
            const std::string k = nodeKey(*it);
            if (k.rfind("FR", 0) == 0 && pe::keyField(k, 3) == set && vb::UCase(pe::keyField(k, 4)) == vb::UCase(n))
                return true;
        }
        return false;
    });
    if (name.empty()) return;
    if (!changeCurrentProject("frmOpenProject: cmdRename_Click", [&](dao::Database& db) {
            pe::RenameFrame(db, pe::keyId(key, 3), pe::keyId(key, 5), name);
        }))
        return;
    node->setData(0, Qt::UserRole, vb::toQString(pe::withKeyField(key, 4, name)));
    node->setText(0, vb::toQString(name));
    SelectedNodeKey = pe::withKeyField(key, 4, name);
}

void frmOpenProject::cmdDelete_Click()
{
    const std::string file = selectedFile();
    if (file.empty()) return;
    QTreeWidgetItem* node = selectedNode();
    if (!node) {
        if (ui::MsgBox("Do you want to delete " + file + "?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2) !=
            ui::vbYes)
            return;
        gbl::ProjectFolder = folderExisting();
        if (!pe::projectFileExists(folderExisting(), file)) {
            ui::MsgBox("\"" + file + "\" cannot be deleted at this time because it is locked.");
            return;
        }
        gbl::CurrentProject = file;
        return removeCurrentProject(true);
    }
    gbl::ProjectFolder = folderExisting();
    gbl::CurrentProject = file;
    const std::string key = nodeKey(node);
    if (key.rfind("FR", 0) == 0) return deleteFrame(node);
    if (key.rfind("FS", 0) == 0) return deleteFrameSet(node);
    if (key.rfind("A", 0) != 0) return;
    if (pe::isProgramDatabase(gbl::ProjectFolder, gbl::CurrentProject)) {
        ui::MsgBox("\"" + gbl::CurrentProject + "\"  is not a project and can only be deleted!", ui::vbCritical,
                   "Error");
        return;
    }
    if (ui::MsgBox("Are you sure you want to delete \"" + gbl::CurrentProject + "\" ?",
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Delete Project") != ui::vbYes)
        return;
    removeCurrentProject(true);
}

void frmOpenProject::removeCurrentProject(bool toTrash)
{
    try {
        pe::RemoveProject(gbl::ProjectFolder, gbl::CurrentProject, toTrash);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: cmdDelete_Click");
        ui::MsgBox(e.what(), ui::vbExclamation);
        return;
    }
    FillProjectFileList();
    if (toTrash)
        LoadRecentFiles();
    else
        clearPreview();
    tvwOpenPrj->clear();
    SelectedNodeKey.clear();
    gbl::CurrentProject.clear();
    disableProjectButtons();
}

void frmOpenProject::offerWholeProject(bool fromFrameSet)
{
    if (ui::MsgBox("Projects must have at least one frame.  However, you can delete the entire project.\r\n\r\n"
                   "Do you want to delete  \"" +
                       gbl::CurrentProject + "\"?",
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, "Delete Entire Project?") != ui::vbYes)
        return;
    if (pe::isProgramDatabase(gbl::ProjectFolder, gbl::CurrentProject)) {
        ui::MsgBox("\"" + gbl::CurrentProject + "\"  is not a project and can only be deleted!", ui::vbCritical,
                   "Error");
        return;
    }
    removeCurrentProject(!fromFrameSet);
}

void frmOpenProject::afterFrameDeletion()
{
    const std::string project = gbl::CurrentProject;
    InitTreeView();
    if (QTreeWidgetItem* first = tvwOpenPrj->topLevelItem(0)) {
        tvwOpenPrj->setCurrentItem(first);
        tvwOpenPrj_Click();
    }
    gbl::CurrentProject = project;
}

void frmOpenProject::deleteFrame(QTreeWidgetItem* node)
{
    const std::string key = nodeKey(node);
    if (frameNodeCount() < 2) return offerWholeProject(false);
    if (ui::MsgBox("Are you sure you want to delete the frame: " + vb::fromQString(node->text(0)),
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, "Confirm Delete") != ui::vbYes)
        return;
    if (!changeCurrentProject("frmOpenProject: cmdDelete_Click",
                              [&](dao::Database& db) { pe::DeleteFrame(db, pe::keyId(key, 3), pe::keyId(key, 5)); }))
        return;
    afterFrameDeletion();
}

void frmOpenProject::deleteFrameSet(QTreeWidgetItem* node)
{
    const std::string key = nodeKey(node);
    if (frameNodeCount(pe::keyField(key, 3)) == 0) return offerWholeProject(true);
    if (ui::MsgBox("Are you sure you want to delete Frame Set: " + vb::fromQString(node->text(0)),
                   ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2, "Confirm Delete") != ui::vbYes)
        return;
    if (!changeCurrentProject("frmOpenProject: cmdDelete_Click",
                              [&](dao::Database& db) { pe::DeleteFrameSet(db, pe::keyId(key, 3)); }))
        return;
    afterFrameDeletion();
}
