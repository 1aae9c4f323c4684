// The folder-selection dialog, starting at a given folder.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace modBrowseFolder {

// The chosen folder's full path, or "" when the user cancels.  owner is the
// owner window or null.
std::string BrowseForFolder(QWidget* owner, const std::string& title, const std::string& startFolder);

// The dialog, filled by the window half's registration; tests fill a scripted
// one.  Unset: every browse is cancelled.
struct Services {
    std::function<std::string(QWidget* owner, const std::string& title, const std::string& startFolder)> dialog;
};
Services& services();

}   // namespace modBrowseFolder
