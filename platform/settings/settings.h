// The settings store under the application name "eQUARRO for Windows".
// Section and key are each one level: "/" and "\" inside them are escaped.
#pragma once

#include <string>

namespace settings {

// Text values are Windows-1252 bytes like every other text of the system.
// Section and key names ignore letter case, as the registry's do, and keep the
// spelling they were first saved with.  The store is the INI file
// "eQuarro/eQUARRO for Windows.ini" in the XDG config location.
std::string GetSetting(const std::string& section, const std::string& key, const std::string& defaultValue = {});
// Error 5 for an empty section or key; error 75 when the file cannot be written.
void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
// Empty key: the whole section.  Error 5 when the section or key does not exist.
void DeleteSetting(const std::string& section, const std::string& key = {});

// Tests point the store at a file of their own; empty restores the default location.
void setStoreFile(const std::string& iniPath);
// The file in use.
std::string storeFile();

}   // namespace settings
