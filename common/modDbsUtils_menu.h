// The menu-action dispatcher: runs the job of a menu code and an action keyword.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace modDbsUtils {

// Runs the job for the pair; the owner window is not used.  A pair that the
// dispatcher does not know does nothing.  The job windows come with their
// subsystems: until then every call is recorded in MenuResponses().
void RunMenuResponse(const std::string& menuCode, QWidget* ownerWindow, const std::string& keyword);

// A database menu item's common action ("CMNACT-" followed by the action):
// "CMNACT-VORNIK MERGE" shows the merge program window; "CMNACT-END" starts
// the main window's shutdown (its timer then closes the menu and the program).
// Others are recorded.
void RunCommonMenuAction(const std::string& action);

// (menu code, keyword) of every call, in order.
const std::vector<std::pair<std::string, std::string>>& MenuResponses();
void ClearMenuResponses();

}   // namespace modDbsUtils
