// The developer windows and catalog jobs that the merge program window opens
// belong to other subsystems (menu builder, screen builder, list builder,
// generic merge, database maintenance, the sub-screen join and the keyword
// rebuild).  They register here at start-up; a button whose target is not
// registered does nothing.
#pragma once

#include <functional>
#include <string>

namespace generator {

// Names: "frmMenuBuilder", "frmScreenBuilder", "frmListBuilder", "frmGenMerge",
// "frmDataMaintain" (show the window), "ArrangeAllKeywords" (quiet false),
// "CreateMonsterJoin" (argument: the screen name).
void registerDeveloperAction(const std::string& name, std::function<void(const std::string&)> action);
bool runDeveloperAction(const std::string& name, const std::string& argument = {});
void clearDeveloperActions();

// The duplicate-address check of the record store, registered by it:
// (table) -> true when no address repeats.
void registerDuplicateO4Check(std::function<bool(const std::string&)> check);
// Runs it; false (and nothing shown) when none is registered.
bool runDuplicateO4Check(const std::string& table, bool& result);

}  // namespace generator
