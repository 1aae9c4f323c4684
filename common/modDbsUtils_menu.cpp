#include "common/modDbsUtils_menu.h"

#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace modDbsUtils {

namespace {
std::vector<std::pair<std::string, std::string>> g_calls;

void openWindow(const std::string& name)
{
    ui::openWindow(name);
}
}   // namespace

void RunMenuResponse(const std::string& menuCode, QWidget* /*ownerWindow*/, const std::string& keyword)
{
    g_calls.emplace_back(menuCode, keyword);
    // The developer's source merge tool hangs off the developer menu.
    if (menuCode == "200-1-0" && vb::UCase(keyword) == "OSMERGE") openWindow("PRINTFILE");
    // The project explorer.
    if (vb::UCase(keyword) == "OPENPROJECT") openWindow("frmOpenProject");
    // The project selection for the printer drawings.
    if (vb::UCase(keyword) == "PRINTERDRAWING") ui::openWindow("frmPrjSelect", "Open");
}

void RunCommonMenuAction(const std::string& action)
{
    g_calls.emplace_back("CMNACT", action);
    if (action == "CMNACT-VORNIK MERGE") openWindow("frmVornikMerge");
    // End: the main window's shutdown timer closes the menu and the program.
    else if (action == "CMNACT-END")
        mainWindowLink::startShutdown();
}

const std::vector<std::pair<std::string, std::string>>& MenuResponses()
{
    return g_calls;
}
void ClearMenuResponses()
{
    g_calls.clear();
}

}   // namespace modDbsUtils
