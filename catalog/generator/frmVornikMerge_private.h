// Helpers shared by the merge program's jobs: the build, the menus, the
// maintenance tools and the price merges.
#pragma once

#include "platform/dao/dao.h"

#include <string>
#include <vector>

namespace generator::merge {

extern const std::string CRLF;
extern const std::string C200;
extern const std::string C250;
extern const std::string C253;

std::string fileNameOf(const std::string& path);
bool endsWithNoCase(const std::string& s, const std::string& tail);
std::vector<std::string> listFiles(const std::string& folder, const std::string& dotExt);
std::string resolveIn(const std::string& folder, const std::string& name);
std::string replaceFirstSlash(std::string s);
bool isWholeNumber(const std::string& text, double& out);
std::string insertSql(const std::string& table, const std::vector<std::string>& columns);
dao::FieldType typeOfWord(const std::string& word, bool& known);

// Tables a clearing of the database keeps.
extern const char* const KeptTables[22];

}  // namespace generator::merge
