#include "project/projectExplorer.h"
#include "project/projectExplorer_services.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modDbsUtils_names.h"
#include "common/modDbsUtils_prompt.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_projects.h"
#include "project/project_state.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace projectExplorer {

namespace {

const char kDelim = static_cast<char>(250);
const std::string kSection = "frmOpenProject";

std::string withoutTrailingSeparator(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

std::string upper(const std::string& s)
{
    return vb::UCase(s);
}

// The program's own databases of the data folder, by name in capitals.
bool isNamedProgramDatabase(const std::string& nameUpper)
{
    static const char* const kNames[] = {"FNLX",          "BRENTAX",        "ORDERLIST",     "RECAP",
                                         "CUTLIST",       "FRAMESETLIB",    "SUBMITTALDATA", "PROJECT",
                                         "PURCHASEORDER", "PURCHASEORDERS", "MISCMETALOPT",  "ORDERDATA"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return nameUpper == n; });
}

void refuse(const std::string& message)
{
    throw vb::Error(vb::ErrPermissionDenied, message);
}

void guardProgramDatabase(const std::string& folder, const std::string& name)
{
    if (isProgramDatabase(folder, name)) refuse("\"" + name + "\" is a program database, not a project.");
}

// Closes the shared project connection when it is open on this file, so the
// file can be copied, renamed or removed.
void releaseFile(const std::string& path)
{
    auto& db = project_state::ProjectDB;
    if (!db) return;
    std::error_code ec;
    if (fs::equivalent(fs::path(db->name()), fs::path(path), ec)) {
        db->close();
        db.reset();
    }
}

void renameProjectRows(const std::string& path, const std::string& name)
{
    auto db = dao::Database::open(path);
    db->execute("UPDATE Project SET ProjectName = ?", {dao::Value(name)});
    db->close();
}

// Runs the statements in one transaction on the database.
void runAll(dao::Database& db, const std::vector<std::pair<std::string, std::vector<dao::Value>>>& statements)
{
    db.beginTrans();
    try {
        for (const auto& [sql, params] : statements) db.execute(sql, params);
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

std::string slotKey(const char* word, int n)
{
    return word + files::dataDir() + std::to_string(n);
}

}   // namespace

Services& services()
{
    static Services s;
    return s;
}

// ---- names and program databases ----------------------------------------------

bool isDataFolder(const std::string& folder)
{
    if (folder.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(fs::path(files::resolve(folder)), fs::path(files::dataDir()), ec)) return true;
    return upper(withoutTrailingSeparator(folder)) == upper(withoutTrailingSeparator(files::dataDir()));
}

bool isProgramDatabase(const std::string& folder, const std::string& name)
{
    if (isSystemDatabaseName(name)) return true;
    if (!isDataFolder(folder)) return false;
    if (isNamedProgramDatabase(upper(name))) return true;
    // Catalogs and any other database of the program folder: everything that
    // is not a project database.
    std::string path;
    try {
        path = projectFile(folder, name);
    } catch (const vb::Error&) {
        return true;
    }
    return fs::exists(path) && !isProjectDatabase(path);
}

std::string typedNameProblem(const std::string& name)
{
    if (name.empty()) return "The name is empty.";
    if (name.size() > 50) return "The name you entered is too long.  The name must be 50 charactors or less.";
    if (name.find("..") != std::string::npos || name.front() == '.' || name.back() == '.')
        return "A name may not begin or end with a period, nor hold \"..\".";
    for (unsigned char c : name)
        if (c < 32 || c == 127 || c >= 249 || c == '/' || c == '\\')
            return "A name may not hold separators, control characters or record markers.";
    return {};
}

std::string projectFile(const std::string& folder, const std::string& name)
{
    return files::insideFolder(files::resolve(withoutTrailingSeparator(folder)), name + ".mdb");
}

bool projectFileExists(const std::string& folder, const std::string& name)
{
    try {
        return fs::is_regular_file(projectFile(folder, name));
    } catch (const vb::Error&) {
        return false;
    }
}

bool isProjectDatabase(const std::string& path)
{
    try {
        dao::OpenOptions options;
        options.readOnly = true;
        auto db = dao::Database::open(path, options);
        const auto names = db->tableNames();
        db->close();
        return std::find(names.begin(), names.end(), "WindowFabs") != names.end();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> ProjectFileList(const std::string& folder)
{
    std::vector<std::string> names;
    std::string resolved;
    try {
        resolved = files::resolve(withoutTrailingSeparator(folder));
    } catch (const std::exception&) {
        return names;
    }
    const bool programFolder = isDataFolder(folder);
    const vb::Array<std::string> found = modDbsUtils::GetFileList(resolved + "/*.mdb", 0);
    for (std::int32_t i = 1; i <= found.UBound(); ++i) {
        const std::string& file = found(i);
        if (file.size() <= 4) continue;
        const std::string name = file.substr(0, file.size() - 4);
        if (programFolder && isProgramDatabase(folder, name)) continue;
        names.push_back(name);
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    return names;
}

// ---- node keys -------------------------------------------------------------------

std::string projectNodeKey(const std::string& project)
{
    return "A" + project;
}

std::string frameSetNodeKey(const std::string& frameSetName, std::int32_t frameSetId)
{
    return "FS" + std::string(1, kDelim) + frameSetName + kDelim + std::to_string(frameSetId) + kDelim;
}

std::string frameNodeKey(const std::string& frameSetName, std::int32_t frameSetId, const std::string& frameName,
                         std::int32_t frameId)
{
    return "FR" + std::string(1, kDelim) + frameSetName + kDelim + std::to_string(frameSetId) + kDelim + frameName +
           kDelim + std::to_string(frameId) + kDelim;
}

std::string keyField(const std::string& key, int n)
{
    return VBGENIN::FIELD_OF(key, n, std::string_view(&kDelim, 1));
}

std::string withKeyField(const std::string& key, int n, const std::string& value)
{
    std::string out = key;
    VBGENIN::SET_FIELD(value, out, n, std::string_view(&kDelim, 1));
    return out;
}

std::int16_t keyId(const std::string& key, int n)
{
    return vb::CInt(vb::Val(keyField(key, n)));
}

// ---- the tree ------------------------------------------------------------------------

std::vector<TreeNode> ProjectTree(const std::string& folder, const std::string& project)
{
    std::vector<TreeNode> nodes;
    nodes.push_back({projectNodeKey(project), project, 0});
    std::shared_ptr<dao::Database> db;
    std::unique_ptr<dao::Recordset> rs;
    try {
        db = dao::Database::open(projectFile(folder, project));
        rs = db->openRecordset(
            "SELECT FrameSets.FrameSetId AS SetId, FrameSets.FrameSetName AS SetName, Frames.FrameName AS FrName, "
            "Frames.FRAMEID AS FrId FROM FrameSets LEFT JOIN Frames ON FrameSets.FrameSetId = Frames.FrameSetId "
            "ORDER BY FrameSets.FrameSetId, Frames.FrameId",
            dao::RecordsetType::Snapshot);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: InitTreeView");
        if (db) db->close();
        return nodes;
    }
    bool haveSet = false;
    std::int64_t currentSet = 0;
    std::string setName;
    std::int32_t rows = 0;
    while (!rs->eof() && rows++ < 1'000'000) {
        try {
            const std::int64_t setId = rs->field("SetId").toInt64();
            if (!haveSet || setId != currentSet) {
                haveSet = true;
                currentSet = setId;
                setName = rs->field("SetName").isNull() ? std::string() : rs->field("SetName").toString();
                nodes.push_back({frameSetNodeKey(setName, static_cast<std::int32_t>(setId)), setName, 1});
            }
            if (!rs->field("FrName").isNull()) {
                const std::string frameName = rs->field("FrName").toString();
                nodes.push_back({frameNodeKey(setName, static_cast<std::int32_t>(setId), frameName,
                                              static_cast<std::int32_t>(rs->field("FrId").toInt64())),
                                 frameName, 2});
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "frmOpenProject: InitTreeView");
        }
        rs->moveNext();
    }
    rs->close();
    db->close();
    return nodes;
}

std::string FramePrinterData(const std::string& folder, const std::string& project, std::int32_t frameSetId,
                             std::int32_t frameId)
{
    dao::OpenOptions options;
    options.readOnly = true;
    auto db = dao::Database::open(projectFile(folder, project), options);
    auto rs = db->openRecordset("SELECT PrinterData FROM Frames WHERE FRAMESETID = ? AND FRAMEID = ?",
                                dao::RecordsetType::Snapshot, {dao::Value(frameSetId), dao::Value(frameId)});
    std::string data;
    if (!rs->eof() && !rs->field(0).isNull()) data = rs->field(0).toString();
    rs->close();
    db->close();
    return data;
}

// ---- projects -------------------------------------------------------------------------

bool CreateProject(const std::string& folder, const std::string& name, const std::string& libraryFrameSet)
{
    const std::string problem = typedNameProblem(name);
    if (!problem.empty()) {
        ui::MsgBox(problem + "\r\nInvalid project file name.", ui::vbExclamation);
        return false;
    }
    std::string path;
    try {
        path = projectFile(folder, name);
        guardProgramDatabase(folder, name);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: cmdOk_Click");
        return false;
    }
    gbl::CurrentProject = name;
    gbl::ProjectFolder = withoutTrailingSeparator(folder);
    releaseFile(path);
    if (!modDbsUtils::CreateProjectDbs()) {
        ui::MsgBox("Error creating project database");
        return false;
    }
    try {
        project_state::ProjectDB = dao::Database::open(path);
        modDbsUtils::AddProjectRecord();
        if (!libraryFrameSet.empty() && libraryFrameSet != kNoLibraryFrameSet)
            modDbsUtils::CopyLibraryFrameSet(libraryFrameSet);
        project_state::ProjectDB->close();
        project_state::ProjectDB.reset();
        return true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: cmdOk_Click");
        if (project_state::ProjectDB) project_state::ProjectDB->close();
        project_state::ProjectDB.reset();
        std::error_code ec;
        fs::remove(path, ec);
        ui::MsgBox("Error creating project database");
        return false;
    }
}

void CopyProject(const std::string& folder, const std::string& from, const std::string& to)
{
    guardProgramDatabase(folder, from);
    guardProgramDatabase(folder, to);
    const std::string problem = typedNameProblem(to);
    if (!problem.empty()) refuse(problem);
    if (upper(from) == upper(to)) refuse("A project cannot be copied onto itself.");
    const std::string source = projectFile(folder, from);
    const std::string target = projectFile(folder, to);
    if (!fs::is_regular_file(source)) throw vb::Error(vb::ErrFileNotFound, "File not found: " + from + ".mdb");
    releaseFile(source);
    releaseFile(target);
    if (fs::exists(target)) RemoveProject(folder, to, false);
    // Copied beside the target and renamed onto it, so a failed copy leaves no
    // half project under the new name.
    const std::string temp = target + ".copying";
    try {
        fs::copy_file(source, temp, fs::copy_options::overwrite_existing);
        renameProjectRows(temp, to);
        fs::rename(temp, target);
    } catch (...) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw;
    }
}

void RenameProject(const std::string& folder, const std::string& from, const std::string& to)
{
    guardProgramDatabase(folder, from);
    guardProgramDatabase(folder, to);
    const std::string problem = typedNameProblem(to);
    if (!problem.empty()) refuse(problem);
    const std::string source = projectFile(folder, from);
    const std::string target = projectFile(folder, to);
    const vb::Array<std::string> existing =
        modDbsUtils::GetFileList(files::resolve(withoutTrailingSeparator(folder)) + "/*.mdb", 0);
    for (std::int32_t i = 1; i <= existing.UBound(); ++i)
        if (upper(existing(i)) == upper(to + ".mdb"))
            throw vb::Error(vb::ErrFileExists, "\"" + to + "\" already exists.");
    if (!fs::is_regular_file(source)) throw vb::Error(vb::ErrFileNotFound, "File not found: " + from + ".mdb");
    releaseFile(source);
    renameProjectRows(source, to);
    try {
        fs::rename(source, target);
    } catch (...) {
        renameProjectRows(source, from);
        throw;
    }
}

void RemoveProject(const std::string& folder, const std::string& name, bool toTrash)
{
    guardProgramDatabase(folder, name);
    const std::string path = projectFile(folder, name);
    releaseFile(path);
    if (!fs::exists(path)) return;
    bool gone = false;
    if (toTrash) gone = QFile::moveToTrash(QString::fromStdString(path));
    if (!gone) {
        std::error_code ec;
        gone = fs::remove(path, ec);
    }
    if (!gone || fs::exists(path))
        throw vb::Error(vb::ErrPermissionDenied,
                        "\"" + name + "\" cannot be deleted at this time because it is locked.");
}

// ---- frame sets and frames ---------------------------------------------------------------

void RenameFrameSet(dao::Database& db, std::int32_t frameSetId, const std::string& name)
{
    runAll(db,
           {{"UPDATE FrameSets SET FrameSetName = ? WHERE FrameSetId = ?", {dao::Value(name), dao::Value(frameSetId)}},
            {"UPDATE Frames SET FrameSetName = ? WHERE FrameSetId = ?", {dao::Value(name), dao::Value(frameSetId)}}});
}

void RenameFrame(dao::Database& db, std::int32_t frameSetId, std::int32_t frameId, const std::string& name)
{
    runAll(db, {{"UPDATE Frames SET FrameName = ? WHERE FrameSetID = ? AND FrameID = ?",
                 {dao::Value(name), dao::Value(frameSetId), dao::Value(frameId)}}});
}

namespace {
const char* const kFrameTables[] = {"Frames",      "StickArray", "AddBrakeMetal", "AddGlass",
                                    "AddHardware", "AddMetal",   "AddVinyl",      "DoorList"};
}

void DeleteFrame(dao::Database& db, std::int32_t frameSetId, std::int32_t frameId)
{
    std::vector<std::pair<std::string, std::vector<dao::Value>>> statements;
    for (const char* table : kFrameTables)
        statements.push_back({std::string("DELETE FROM ") + table + " WHERE FrameId = ? AND FrameSetId = ?",
                              {dao::Value(frameId), dao::Value(frameSetId)}});
    runAll(db, statements);
}

void DeleteFrameSet(dao::Database& db, std::int32_t frameSetId)
{
    std::vector<std::pair<std::string, std::vector<dao::Value>>> statements;
    statements.push_back({"DELETE FROM FrameSets WHERE FrameSetId = ?", {dao::Value(frameSetId)}});
    for (const char* table : kFrameTables)
        statements.push_back({std::string("DELETE FROM ") + table + " WHERE FrameSetId = ?", {dao::Value(frameSetId)}});
    runAll(db, statements);
}

// ---- the recent projects ------------------------------------------------------------------

std::vector<RecentProject> LoadRecentFiles()
{
    std::vector<RecentProject> items;
    std::vector<std::string> seen;
    for (int n = 1; n <= 10; ++n) {
        std::string name, folder;
        try {
            name = settings::GetSetting(kSection, slotKey("ProjectName", n));
            folder = settings::GetSetting(kSection, slotKey("ProjectPath", n));
        } catch (const std::exception&) {
            continue;
        }
        if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
        const std::string id = folder + name;
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        if (!name.empty() && !folder.empty() && projectFileExists(folder, name)) items.push_back({name, folder});
        seen.push_back(id);
    }
    return items;
}

void UpdateRecentFiles(const std::string& currentProject, const std::string& projectFolder,
                       const std::vector<RecentProject>& listed)
{
    auto write = [](int n, const std::string& name, const std::string& folder) {
        try {
            settings::SaveSetting(kSection, slotKey("ProjectName", n), name);
            settings::SaveSetting(kSection, slotKey("ProjectPath", n), folder);
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "UpdateRecentFiles");
        }
    };
    write(1, currentProject, projectFolder);
    int next = 2;
    for (const RecentProject& item : listed) {
        if (next > 10) break;
        std::string folder = item.folder;
        if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
        if (item.name == currentProject && folder == projectFolder) continue;
        write(next++, item.name, folder);
    }
    for (; next <= 10; ++next) write(next, "", "");
}

// ---- the frame-set library ---------------------------------------------------------------

std::vector<std::string> LibraryFrameSetNames()
{
    std::vector<std::string> names{kNoLibraryFrameSet};
    try {
        const std::string path = files::resolve("FrameSetLib.mdb");
        if (!fs::is_regular_file(path)) return names;
        dao::OpenOptions options;
        options.readOnly = true;
        auto db = dao::Database::open(path, options);
        auto rs = db->openRecordset("SELECT FrameSetName FROM FrameSets", dao::RecordsetType::Snapshot);
        for (int i = 0; !rs->eof() && i < 1'000'000; ++i) {
            names.push_back(rs->field(0).isNull() ? std::string() : rs->field(0).toString());
            rs->moveNext();
        }
        rs->close();
        db->close();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmOpenProject: InitFsLibList");
    }
    return names;
}

void DeleteLibraryFrameSet(const std::string& name)
{
    auto db = dao::Database::open(files::resolve("FrameSetLib.mdb"));
    runAll(*db, {{"DELETE FROM FrameSets WHERE FrameSetName = ?", {dao::Value(name)}},
                 {"DELETE FROM Frames WHERE FrameSetName = ?", {dao::Value(name)}}});
    db->close();
}

// ---- the name prompt ------------------------------------------------------------------------

std::string AskName(const NamePrompt& prompt, const std::function<bool(const std::string&)>& exists)
{
    const std::string F(1, kDelim);
    const std::string I(1, static_cast<char>(255));
    std::string defaultText = prompt.firstDefault;
    for (int round = 0; round < 1000; ++round) {
        const std::string spec = prompt.label + F + "TEXT" + F + F + F + prompt.help + F + defaultText + F + I;
        const std::string answer = modDbsUtils::QuickScreenPrompt(prompt.caption, spec, 0, 0, 0);
        if (answer.empty()) return {};
        std::string name;
        if (answer != F + I) name = vb::Trim(answer.substr(0, answer.size() >= 2 ? answer.size() - 2 : 0));
        if (name.empty()) {
            if (answer != F + I && prompt.blanksEnd) return {};
            ui::MsgBox(prompt.blankMessage, ui::vbInformation, prompt.blankTitle);
            if (prompt.isRename) defaultText.clear();
            continue;
        }
        if (prompt.isRename && exists && exists(name)) {
            ui::MsgBox("\"" + name + "\" already exists.  Click OK and enter a different name.", ui::vbInformation);
            defaultText = name;
            continue;
        }
        if (name.size() > 50) {
            ui::MsgBox(prompt.tooLongMessage, ui::vbInformation, "Name Is Too Long");
            defaultText = vb::Trim(name.substr(0, 50));
            continue;
        }
        if (!modDbsUtils::IsValidNameWithColon(name)) continue;
        const std::string problem = typedNameProblem(name);
        if (!problem.empty()) {
            ui::MsgBox(problem, ui::vbExclamation);
            continue;
        }
        return name;
    }
    return {};
}

}   // namespace projectExplorer
