// Project databases: the template copy, the project row and its id counters,
// the project index entries in "OrderList.mdb" and the deletion of a stored
// recap.  The project database of a project is "<folder>\<name>.mdb"; while a
// project is open its one connection is project_state::ProjectDB, which every
// procedure here uses when it names the same file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace modDbsUtils {

// Copies "Project.mdb" of the data folder to the current project's file
// (replacing it).  False, after "Error: locating Project database", when the
// template is missing; a failing copy is reported with "CreateProjectDbs".
bool CreateProjectDbs();

// Adds the Project row of a new project database (ProjectDB must be open on it).
// Failures pass to the caller.
void AddProjectRecord();

// The id of a new frame set: the highest FRAMESETID of the project plus one.
// With the update flag the Project row's TotalFrameSetCount and FrameSetCount
// take it.  0 when the project database cannot be read (reported).
std::int32_t GetNextFrameSetId(bool updateFlag);

// The id of a new frame: the highest FRAMEID of the whole project plus one, at
// least 1.  With the update flag the frame is counted in its frame set's row,
// which is added (with a new frame-set id) when no set has that name.
// Failures pass to the caller.
std::int32_t GetNextFrameId(const std::string& frameSetName, bool updateFlag);

// The ids of the project's last frame row as "<set>" chr(250) "<frame>" chr(250);
// "" without frames.  Failures pass to the caller.
std::string GetLastFrameKey();
// The key text of the set's frame with the highest FRAMEID; "" when none.
std::string GetLastFrameKeyInFrameSet(std::int32_t frameSetId);

// True when the current project's file holds a table named exactly
// "WindowFabs".  Leaves ProjectDB closed and empty.  Failures pass to the caller.
bool ProjectHasWindowFabs();

// True when a window of exactly this name (letter case counts) is loaded.
bool IsFormLoaded(const std::string& formName);

// Adds or refreshes the project index row of (folder, name) from the project
// database's own Project row.  `when` is a date as a day number; with useDate
// it becomes both index dates, otherwise they come from the project row (or
// the file's time).  Reports nothing; nothing is written when a database
// cannot be opened or the project has no Project row.
void UpdateOrderListEntry(const std::string& projectFolder, const std::string& projectName, double when, bool useDate);

// Removes the project's index rows and its database file.  False after a
// reported failure ("modDbsUtils:DeleteProject"); steps done stay done.
bool DeleteProject(const std::string& projectFolder, const std::string& projectName, const std::string& unused = {});

// Leaves only the first row in the Project table of the project's database.
// Reports nothing.
void RemoveExtraProjectRows(const std::string& projectFolder, const std::string& projectName);

// Writes the frame prices of a bid recap (items of chr(250)-ended fields, each
// item ended by chr(255): project name, frame id, -, price) into FrameNames of
// ProjectDB.  True when at least one update ran.
bool UpdateFramePrices(const std::string& framePriceList, const std::string& unused = {});

// Deletes every row of a stored recap ("Recap.mdb") and of its purchase orders
// ("PurchaseOrder.mdb") by the recap's name.  Failures pass to the caller;
// deletions already done stay done.
void DeleteRecapByName(const std::string& recapName);

// ---- glue shared by the project-database procedures -------------------------
// The path of a project's database file: "<folder>/<name>.mdb", the name kept
// inside its folder (vb::Error 52 for a name that would leave it).
std::string ProjectFilePath(const std::string& projectFolder, const std::string& projectName);
std::string CurrentProjectFilePath();
// The shared connection when ProjectDB is open on that file, else a new one.
std::shared_ptr<dao::Database> OpenProjectFile(const std::string& path);
// ProjectDB, opened on the current project's file when it is empty.
dao::Database& ProjectDatabase();

}   // namespace modDbsUtils
