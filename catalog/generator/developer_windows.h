// The developer windows and catalog jobs that the merge program window opens
// belong to other subsystems (menu builder, screen builder, list builder,
// generic merge, database maintenance and the sub-screen join).  They
// register here at start-up; a button whose target is not registered does
// nothing.
#pragma once

#include <functional>
#include <string>

namespace generator {

// Names: "frmMenuBuilder", "frmScreenBuilder", "frmListBuilder", "frmGenMerge",
// "frmDataMaintain" (show the window), "CreateMonsterJoin" (argument: the
// screen name).
void registerDeveloperAction(const std::string& name, std::function<void(const std::string&)> action);
bool runDeveloperAction(const std::string& name, const std::string& argument = {});
void clearDeveloperActions();

}  // namespace generator
