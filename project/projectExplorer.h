// The project explorer's work on project files and their databases: the file
// list of a folder, the tree of frame sets and frames, the names the user
// types, copy, rename and delete of projects, frame sets and frames, new
// projects from the template, the recent-projects slots and the frame-set
// library list.  The explorer window (frmOpenProject) calls these; they ask
// nothing of the user themselves except where a function says so.
//
// The program's own databases in the data folder are never renamed, deleted
// or replaced from here, whether or not the explorer shows them.
#pragma once

#include "project/frmOrderList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace projectExplorer {

// ---- names and program databases ----------------------------------------------

// The names refused as projects in any folder (delete of a project node):
// the same list the project list's Delete keeps.
using project::isSystemDatabaseName;
// True when folder is the data folder itself (letter case ignored).
bool isDataFolder(const std::string& folder);
// True when the file of `name` in `folder` is one of the program's own
// databases: a system name in any folder; in the data folder also the master,
// the index, the recap, cut-list, library, submittal and template databases
// and every file that is not a project database (the catalogs).
bool isProgramDatabase(const std::string& folder, const std::string& name);
// A name typed by the user for a project, frame set or frame: "" when it may
// be used, else the message that says why not.  Separators, "..", control
// characters and chr(249)..chr(255) (the record markers) are refused.
std::string typedNameProblem(const std::string& name);

// The project file of a name in a folder ("<folder>/<name>.mdb"), kept inside
// the folder (vb::Error 52 for a name that would leave it).
std::string projectFile(const std::string& folder, const std::string& name);
// True when a plain file "<name>.mdb" exists in the folder (exact name).
bool projectFileExists(const std::string& folder, const std::string& name);
// True when the file opens as a database holding a table "WindowFabs".
bool isProjectDatabase(const std::string& path);

// The names (without ".mdb") of the project files of a folder, sorted as the
// list shows them (letter case ignored); in the data folder the program
// databases are left out.
std::vector<std::string> ProjectFileList(const std::string& folder);

// ---- node keys -------------------------------------------------------------------

// Key of the project node: "A" + name.
std::string projectNodeKey(const std::string& project);
// "FS" name id, each field followed by chr(250).
std::string frameSetNodeKey(const std::string& frameSetName, std::int32_t frameSetId);
// "FR" set-name set-id frame-name frame-id, each followed by chr(250).
std::string frameNodeKey(const std::string& frameSetName, std::int32_t frameSetId, const std::string& frameName,
                         std::int32_t frameId);
// Field n (1-based) of a node key; "" past the end.
std::string keyField(const std::string& key, int n);
// Field n replaced by value.
std::string withKeyField(const std::string& key, int n, const std::string& value);
// The id in field n of a key as a 16-bit whole number (vb::Error 6 / 13 otherwise).
std::int16_t keyId(const std::string& key, int n);

// ---- the tree ------------------------------------------------------------------------

struct TreeNode {
    std::string key;
    std::string text;
    int level = 0;   // 0 project, 1 frame set, 2 frame
};
// The project node, then per frame set (ascending id) its node and its frames'
// nodes (ascending id; rows without a name left out).  A database that cannot
// be read is reported ("frmOpenProject: InitTreeView") and leaves the project
// node alone.
std::vector<TreeNode> ProjectTree(const std::string& folder, const std::string& project);
// The printer data of a frame ("" when it has no row or none).
std::string FramePrinterData(const std::string& folder, const std::string& project, std::int32_t frameSetId,
                             std::int32_t frameId);

// ---- projects -------------------------------------------------------------------------

// Creates "<folder>/<name>.mdb" from the template with its Project row and,
// when libraryFrameSet is not empty, that library frame set.  Sets
// CurrentProject and ProjectFolder.  False after the message or report of the
// failure; a file begun by a failed creation is removed.
bool CreateProject(const std::string& folder, const std::string& name, const std::string& libraryFrameSet);

// Copies the project `from` to `to` in the folder: an existing target is
// removed first, then the copy is made and its Project rows renamed.  Refuses
// (vb::Error with a message) program databases on either side and a target
// that is the source itself (letter case ignored).
void CopyProject(const std::string& folder, const std::string& from, const std::string& to);
// Renames the project file and its Project rows.  Refuses program databases
// and a name taken by another file (letter case ignored).
void RenameProject(const std::string& folder, const std::string& from, const std::string& to);
// Removes a project file: to the recycle bin (toTrash) or at once.  Refuses
// program databases; raises vb::Error 70 when the file stays (locked).
void RemoveProject(const std::string& folder, const std::string& name, bool toTrash);

// ---- frame sets and frames ---------------------------------------------------------------

// Bound statements on the project database; each runs in one transaction, so
// a failure (a table missing in an older project) changes nothing.
void RenameFrameSet(dao::Database& db, std::int32_t frameSetId, const std::string& name);
void RenameFrame(dao::Database& db, std::int32_t frameSetId, std::int32_t frameId, const std::string& name);
void DeleteFrame(dao::Database& db, std::int32_t frameSetId, std::int32_t frameId);
void DeleteFrameSet(dao::Database& db, std::int32_t frameSetId);

// ---- the recent projects ------------------------------------------------------------------

struct RecentProject {
    std::string name;
    std::string folder;
};
// The listed entries of the ten slots: duplicates and missing files left out.
std::vector<RecentProject> LoadRecentFiles();
// Writes slot 1 from the chosen project, then the listed items without it,
// and empties the slots after the last written.
void UpdateRecentFiles(const std::string& currentProject, const std::string& projectFolder,
                       const std::vector<RecentProject>& listed);

// ---- the frame-set library ---------------------------------------------------------------

inline constexpr const char* kNoLibraryFrameSet = "Do Not Use a Library Frame Set";
// The marker entry, then the library's frame-set names in table order; the
// marker alone when the library cannot be read.
std::vector<std::string> LibraryFrameSetNames();
// Deletes the library's frame sets and frames of that name.
void DeleteLibraryFrameSet(const std::string& name);

// ---- the name prompt ------------------------------------------------------------------------

struct NamePrompt {
    std::string caption;
    std::string label;
    std::string help;
    std::string firstDefault;
    std::string blankTitle;
    std::string blankMessage;
    std::string tooLongMessage;
    bool isRename = true;     // a rename tests existence first and clears the default after a blank
    bool blanksEnd = false;   // an answer of blanks only ends the command (else it counts as blank)
};
// Runs the prompt cycle until a name is accepted; "" when cancelled.  `exists`
// says whether a name is taken; a rename tests it first, a copy leaves it to
// its caller (pass nullptr).
std::string AskName(const NamePrompt& prompt, const std::function<bool(const std::string&)>& exists);

}   // namespace projectExplorer
