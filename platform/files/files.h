// The data folder and file names as the system spells them: "\" or "/" as
// separators, any letter case, names from outside kept inside their folder.
#pragma once

#include <string>
#include <string_view>

namespace files {

// The data folder: --data-dir, else EQUARRO_DATA, else the XDG data location.
// setDataDir is called once by main() (and by tests).
void setDataDir(const std::string& dir);
const std::string& dataDir();
// Chooses the folder from the command-line value (may be empty) and the environment.
std::string chooseDataDir(const std::string& commandLineValue);

// Resolves a path against base (the data folder when empty): splits on "\" and
// "/", matches each component case-insensitively against what exists and keeps
// the given spelling for what does not exist yet.  An absolute path is resolved
// from the root.  Returns a native path with "/".
std::string resolve(std::string_view path, const std::string& base = {});

// A single name typed by the user or read from data, joined to folder.  Refuses
// (vb::Error 52, "Bad file name or number") names with separators, "..",
// drive letters or absolute paths, so the result always stays inside folder.
std::string insideFolder(const std::string& folder, std::string_view name);
bool isSafeName(std::string_view name);

bool exists(const std::string& path);
bool isDirectory(const std::string& path);
bool makeDirs(const std::string& path);

}  // namespace files
