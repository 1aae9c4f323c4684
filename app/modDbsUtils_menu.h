// The menu-action dispatcher: runs the job of a menu code and an action keyword.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace modDbsUtils {

// Runs the job for the pair; the owner window is not used.  A pair that the
// dispatcher does not know does nothing.  The job windows come with their
// subsystems: until then every call is recorded in MenuResponses().
void RunMenuResponse(const std::string& menuCode, void* ownerWindow, const std::string& keyword);

// (menu code, keyword) of every call, in order.
const std::vector<std::pair<std::string, std::string>>& MenuResponses();
void ClearMenuResponses();

}  // namespace modDbsUtils
