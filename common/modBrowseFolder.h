// The folder-selection dialog, starting at a given folder.
#pragma once

#include <functional>
#include <string>

namespace modBrowseFolder {

// The chosen folder's full path, or "" when the user cancels.  owner is the
// owner window (QWidget*) or null.
std::string BrowseForFolder(void* owner, const std::string& title, const std::string& startFolder);

// The window half installs the dialog; tests install a scripted one.
using Dialog = std::function<std::string(void* owner, const std::string& title, const std::string& startFolder)>;
void setDialog(Dialog dialog);

}  // namespace modBrowseFolder
