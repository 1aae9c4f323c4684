// The screen-definition tables of the master database: their one definition,
// the creation of the Screens and Menus tables one at a time, and the creation
// of the whole set in a new master database.
#pragma once

#include "platform/dao/dao.h"

#include <functional>
#include <string>
#include <vector>

namespace generator {

// Text columns created "without a length" get this size.
constexpr int DefaultTextSize = 255;

// Definitions in the order a new master database receives them.
dao::TableDef screensTableDef();   // "SCREENS": the thirty created columns, no index
dao::TableDef menusTableDef();     // "MENUS"
dao::TableDef triggersTableDef(bool withIndex = true);
dao::TableDef defaultsTableDef(bool withIndex = true);
dao::TableDef vertListsTableDef(bool withIndex = true);
dao::TableDef toolBarsTableDef();
dao::TableDef tabNamesTableDef();
dao::TableDef screenMapTableDef();
dao::TableDef tabSettingsTableDef();
dao::TableDef screenPopUpsTableDef();
dao::TableDef listNamesTableDef();
dao::TableDef resourcesTableDef();
// Carried by every master database beside the twelve created tables.
dao::TableDef autoDescriptionsTableDef();
dao::TableDef gridOrderColumnsTableDef();
// Columns the master's Screens table carries behind the thirty created ones.
std::vector<dao::FieldDef> screensExtraColumns();

// True when a table of exactly this name (letter case included) exists.
bool hasTableExact(dao::Database& db, const std::string& name);

// Creates "SCREENS" / "MENUS" unless a table of exactly that name exists.
void CreateScreensTable(dao::Database& masterDB);
void CreateMenusTable(dao::Database& masterDB);

// Progress of the master creation: label text per table.
using LabelHook = std::function<void(const std::string&)>;

// Gives a new master database every screen-definition table, in order; a
// failure of one table is reported (through `report`) and the next is made.
void CreateMasterDBTables(dao::Database& masterDB, const LabelHook& label,
                          const std::function<void(const std::string& description, int number)>& report);

}   // namespace generator
