#include "app/modDbsUtils_menu.h"

namespace modDbsUtils {

namespace {
std::vector<std::pair<std::string, std::string>> g_calls;
}  // namespace

void RunMenuResponse(const std::string& menuCode, void* /*ownerWindow*/, const std::string& keyword)
{
    g_calls.emplace_back(menuCode, keyword);
}

const std::vector<std::pair<std::string, std::string>>& MenuResponses() { return g_calls; }
void ClearMenuResponses() { g_calls.clear(); }

}  // namespace modDbsUtils
