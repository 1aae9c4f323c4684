// Table definitions the catalog tests build with the database layer: field
// and index definitions, catalog item tables and the screen tables the record
// store reads beside every catalog record.
#pragma once

#include "platform/dao/dao.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline dao::FieldDef field(const std::string& name, dao::FieldType type = dao::FieldType::Text, int size = 0)
{
    dao::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

inline dao::IndexDef index(const std::string& name, std::vector<std::string> fields, bool unique = false,
                           bool primary = false)
{
    dao::IndexDef i;
    i.name = name;
    i.fields = std::move(fields);
    i.unique = unique;
    i.primary = primary;
    return i;
}

inline dao::IndexDef primaryKey(std::vector<std::string> fields)
{
    return index("PrimaryKey", std::move(fields), true, true);
}

// A catalog item table: NAME, O4, then the given columns; NameIndex, O4Index
// and, when sortColumn is given, O4SortIndex on O4 and that column.
inline void itemTable(dao::Database& db, const std::string& name, const std::vector<dao::FieldDef>& columns,
                      const std::string& sortColumn = {})
{
    dao::TableDef def;
    def.name = name;
    def.fields.push_back(field("NAME", dao::FieldType::Text, 255));
    def.fields.push_back(field("O4", dao::FieldType::Long));
    def.fields.insert(def.fields.end(), columns.begin(), columns.end());
    def.indexes.push_back(index("NameIndex", {"NAME"}));
    def.indexes.push_back(index("O4Index", {"O4"}));
    if (!sortColumn.empty()) def.indexes.push_back(index("O4SortIndex", {"O4", sortColumn}));
    db.createTable(def);
}

// DEFAULTS, VertLists and ScreenMap of a master database, empty.
inline void screenTables(dao::Database& master)
{
    dao::TableDef defaults;
    defaults.name = "DEFAULTS";
    defaults.fields = {field("ScreenName", dao::FieldType::Text, 255), field("FieldNo", dao::FieldType::Long),
                       field("OptionNo", dao::FieldType::Long), field("Default", dao::FieldType::Text, 255)};
    defaults.indexes.push_back(primaryKey({"ScreenName", "FieldNo", "OptionNo"}));
    master.createTable(defaults);
    dao::TableDef vertLists;
    vertLists.name = "VertLists";
    vertLists.fields = {field("ScreenName", dao::FieldType::Text, 255), field("VertList", dao::FieldType::Memo)};
    vertLists.indexes.push_back(primaryKey({"ScreenName"}));
    master.createTable(vertLists);
    dao::TableDef screenMap;
    screenMap.name = "ScreenMap";
    screenMap.fields = {field("MasterScreen", dao::FieldType::Text, 255),
                        field("SubScreen", dao::FieldType::Text, 255)};
    master.createTable(screenMap);
}

}   // namespace testsupport
