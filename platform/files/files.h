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
// "/", matches each component case-insensitively against what exists (the exact
// spelling first, else the first match in byte order) and keeps the given
// spelling for what does not exist yet.  A path that starts with "/" is
// resolved from the root; one that starts with "\" is relative like any other.
// "." and ".." are followed (names from outside go through insideFolder).
// Returns a native path with "/", ending in "/" when path ends in a separator.
std::string resolve(std::string_view path, const std::string& base = {});

// A single name typed by the user or read from data, joined to folder (the data
// folder when empty) and resolved there.  Refuses with vb::Error 52 and a
// message naming it an empty name, ".", "..", a name with "\", "/", ":" (drive
// letters) or chr(0), so the result always stays inside folder.
std::string insideFolder(const std::string& folder, std::string_view name);
bool isSafeName(std::string_view name);

// These resolve path first (relative paths name files in the data folder).
bool exists(const std::string& path);
bool isDirectory(const std::string& path);
bool makeDirs(const std::string& path);   // true when the folder exists afterwards

}   // namespace files
