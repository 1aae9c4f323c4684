#include "common/modBrowseFolder.h"

namespace modBrowseFolder {

namespace {
std::string g_startFolder;   // the start folder of the dialog being shown
}   // namespace

Services& services()
{
    static Services s;
    return s;
}

std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& startFolder)
{
    g_startFolder = startFolder;
    if (!services().dialog) return {};
    try {
        return services().dialog(owner, title, g_startFolder);
    } catch (...) {
        return {};
    }
}

}   // namespace modBrowseFolder
