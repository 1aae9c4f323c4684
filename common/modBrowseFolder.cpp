#include "common/modBrowseFolder.h"

namespace modBrowseFolder {

namespace {
Dialog g_dialog;
std::string g_startFolder;   // the start folder of the dialog being shown
}  // namespace

void setDialog(Dialog dialog) { g_dialog = std::move(dialog); }

std::string BrowseForFolder(void* owner, const std::string& title, const std::string& startFolder)
{
    g_startFolder = startFolder;
    if (!g_dialog) return {};
    try {
        return g_dialog(owner, title, g_startFolder);
    } catch (...) {
        return {};
    }
}

}  // namespace modBrowseFolder
