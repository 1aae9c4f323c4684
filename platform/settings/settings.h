// The settings store under the application name "eQUARRO for Windows".
// Section and key are each one level: "/" and "\" inside them are escaped.
#pragma once

#include <string>

namespace settings {

// Text values are Windows-1252 bytes like every other text of the system.
std::string GetSetting(const std::string& section, const std::string& key,
                       const std::string& defaultValue = {});
void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
void DeleteSetting(const std::string& section, const std::string& key = {});  // empty key: whole section

// Tests point the store at a file of their own; empty restores the default location.
void setStoreFile(const std::string& iniPath);

}  // namespace settings
