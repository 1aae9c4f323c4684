#include "catalog/generator/screen_tables.h"

namespace generator {

namespace {

using dao::FieldDef;
using dao::FieldType;
using dao::IndexDef;
using dao::TableDef;

FieldDef text(const std::string& name, int size, bool emptyOk)
{
    FieldDef f;
    f.name = name;
    f.type = FieldType::Text;
    f.size = size ? size : DefaultTextSize;
    f.allowZeroLength = emptyOk;
    return f;
}

FieldDef memo(const std::string& name, bool emptyOk)
{
    FieldDef f;
    f.name = name;
    f.type = FieldType::Memo;
    f.allowZeroLength = emptyOk;
    return f;
}

FieldDef number(const std::string& name, FieldType type = FieldType::Integer)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    return f;
}

FieldDef yesNo(const std::string& name)
{
    return number(name, FieldType::Boolean);
}

IndexDef index(const std::string& name, std::vector<std::string> fields, bool primary = false)
{
    IndexDef i;
    i.name = name;
    i.fields = std::move(fields);
    i.primary = primary;
    i.unique = primary;
    return i;
}

}   // namespace

TableDef screensTableDef()
{
    TableDef t;
    t.name = "SCREENS";
    t.fields = {
        text("ScreenName", 0, true),
        text("ScreenType", 2, true),
        number("FieldNo"),
        text("Label", 0, true),
        text("FieldName", 0, true),
        text("FieldType", 0, true),
        memo("SourceName", true),
        text("ToolTipText", 150, true),
        text("HelpContextID", 10, true),
        text("Coordinates", 50, true),
        text("MaxVal", 25, true),
        text("MinVal", 25, true),
        number("FieldSize"),
        memo("HelpTitle", true),
        memo("HelpMsg", true),
        memo("Prompt", true),
        text("CustName", 10, true),
        yesNo("UserModified"),
        text("DBaseName", 0, true),
        text("IconID", 25, true),
        number("TabNo"),
        yesNo("OpenAsMaster"),
        number("TabOrder"),
        yesNo("EditableList"),
        number("PromptHeight"),
        yesNo("Windowless"),
        yesNo("DontAllowCancel"),
        number("MaxLen"),
        number("LabelSize"),
        number("FieldHeight"),
    };
    return t;
}

std::vector<dao::FieldDef> screensExtraColumns()
{
    // The caption of the screen window, then the display format and the unit
    // conversion of a numeric field that the screen forms read.
    return {text("ScreenCaption", 0, true), text("Format", 50, true), text("MetricConversion", 10, true)};
}

TableDef menusTableDef()
{
    TableDef t;
    t.name = "MENUS";
    t.fields = {
        text("MenuName", 0, false),
        number("Level"),
        number("Index"),
        text("Label", 100, true),
        text("SubMenu", 0, true),
        yesNo("vbchecked"),
        text("ScreenName", 50, true),
        text("IconID", 50, true),
        memo("Help", true),
        number("Default"),
        yesNo("UserModified"),
        number("UserLevel"),
    };
    return t;
}

TableDef triggersTableDef(bool withIndex)
{
    TableDef t;
    t.name = "TRIGGERS";
    t.fields = {text("ScreenName", 0, true), text("TrigFieldNo", 255, true), number("FieldNo"),
                memo("Triggers", true),      memo("TriggerObj", true),       memo("Restricted", true)};
    if (withIndex) t.indexes = {index("ScreenName", {"ScreenName"})};
    return t;
}

TableDef defaultsTableDef(bool withIndex)
{
    TableDef t;
    t.name = "DEFAULTS";
    t.fields = {text("ScreenName", 0, true), text("Default", 255, true), number("FieldNo"), number("OptionNo")};
    if (withIndex) t.indexes = {index("PrimaryKey", {"ScreenName", "FieldNo", "OptionNo"})};
    return t;
}

TableDef vertListsTableDef(bool withIndex)
{
    TableDef t;
    t.name = "VERTLISTS";
    t.fields = {text("ScreenName", 0, true), text("VertTitle", 0, true), memo("VertList", true)};
    if (withIndex) t.indexes = {index("PrimaryKey", {"ScreenName"})};
    return t;
}

TableDef toolBarsTableDef()
{
    TableDef t;
    t.name = "ToolBars";
    t.fields = {text("ScreenName", 0, true),       number("ButtonIndex"),
                text("IconID", 30, false),         text("IconDwnID", 30, false),
                text("ButtonToolTip", 255, false), memo("ButtonHelp", false),
                text("ButtonAction", 50, false),   text("Justification", 10, false)};
    return t;
}

TableDef tabNamesTableDef()
{
    TableDef t;
    t.name = "TabNames";
    t.fields = {text("ScreenName", 0, true), number("TabNo"), text("TabName", 0, false)};
    return t;
}

TableDef screenMapTableDef()
{
    TableDef t;
    t.name = "ScreenMap";
    t.fields = {text("MasterScreen", 0, true), text("SubScreen", 0, true)};
    return t;
}

TableDef tabSettingsTableDef()
{
    TableDef t;
    t.name = "TabSettings";
    t.fields = {text("ScreenName", 0, true), text("TabOrientation", 10, false), number("TabsPerRow")};
    t.indexes = {index("PrimaryKey", {"ScreenName"}, true)};
    return t;
}

TableDef screenPopUpsTableDef()
{
    TableDef t;
    t.name = "ScreenPopUps";
    t.fields = {text("ScreenName", 0, true), text("MenuName", 0, false)};
    return t;
}

TableDef listNamesTableDef()
{
    TableDef t;
    t.name = "ListNames";
    t.fields = {text("Name", 0, true)};
    return t;
}

TableDef resourcesTableDef()
{
    TableDef t;
    t.name = "Resources";
    t.fields = {text("ResourceName", 0, true)};
    return t;
}

TableDef autoDescriptionsTableDef()
{
    TableDef t;
    t.name = "AutoDescriptions";
    // PCFieldNo is numeric so that SQL compares it with a bare number.
    t.fields = {text("ScreenName", 0, true), number("PCFieldNo"), text("PCDescNo", 50, true)};
    return t;
}

TableDef gridOrderColumnsTableDef()
{
    TableDef t;
    t.name = "GridOrderColumns";
    t.fields = {text("ScreenName", 0, true), text("OrderColumns", 0, true)};
    return t;
}

bool hasTableExact(dao::Database& db, const std::string& name)
{
    for (const std::string& t : db.tableNames())
        if (t == name) return true;
    return false;
}

void CreateScreensTable(dao::Database& masterDB)
{
    if (hasTableExact(masterDB, "SCREENS")) return;
    masterDB.createTable(screensTableDef());
}

void CreateMenusTable(dao::Database& masterDB)
{
    if (hasTableExact(masterDB, "MENUS")) return;
    masterDB.createTable(menusTableDef());
}

void CreateMasterDBTables(dao::Database& masterDB, const LabelHook& label,
                          const std::function<void(const std::string&, int)>& report)
{
    auto step = [&](const std::string& caption, const std::function<void()>& make) {
        try {
            if (label) label(caption);
            make();
        } catch (const vb::Error& e) {
            if (report) report(e.description(), e.number());
        } catch (const std::exception& e) {
            if (report) report(e.what(), 0);
        }
    };
    // A table that exists already is refused as the engine refuses a second
    // append of the same name, and left unchanged.
    auto append = [&](const TableDef& def) {
        if (masterDB.hasTable(def.name))
            throw dao::Error(dao::ErrTableExists, "Table '" + def.name + "' already exists.");
        masterDB.createTable(def);
    };
    if (label) label("Creating New Master Database:  " + masterDB.name() + "...");
    step("Creating Screens Table...", [&] { CreateScreensTable(masterDB); });
    step("Creating Menu Table...", [&] { CreateMenusTable(masterDB); });
    step("Creating Triggers Table...", [&] { append(triggersTableDef()); });
    step("Creating Defaults Table...", [&] { append(defaultsTableDef()); });
    step("Creating VerticalList Table...", [&] { append(vertListsTableDef()); });
    step("Creating Toolbars Table...", [&] { append(toolBarsTableDef()); });
    step("Creating TabNames Table...", [&] { append(tabNamesTableDef()); });
    step("Creating ScreenMap Table...", [&] { append(screenMapTableDef()); });
    step("Creating TabSettingsTable...", [&] { append(tabSettingsTableDef()); });
    step("Creating ScreenPopUps Table...", [&] { append(screenPopUpsTableDef()); });
    step("Creating ListNames Table...", [&] { append(listNamesTableDef()); });
    step("Creating Resources Table...", [&] { append(resourcesTableDef()); });
    // What the master database carries beside the created set: the screen
    // caption and the display columns of the Screens rows, the index the
    // screen forms seek on, the auto-description and grid-order tables.
    step("Creating Screens Table...", [&] {
        if (!hasTableExact(masterDB, "SCREENS")) return;
        const dao::TableDef have = masterDB.tableDef("SCREENS");
        for (const dao::FieldDef& f : screensExtraColumns())
            if (!have.field(f.name)) masterDB.addField("SCREENS", f);
        if (!have.index("ScreenName")) masterDB.createIndex("SCREENS", index("ScreenName", {"ScreenName"}));
    });
    step("Creating AutoDescriptions Table...", [&] {
        if (!masterDB.hasTable("AutoDescriptions")) masterDB.createTable(autoDescriptionsTableDef());
    });
    step("Creating GridOrderColumns Table...", [&] {
        if (!masterDB.hasTable("GridOrderColumns")) masterDB.createTable(gridOrderColumnsTableDef());
    });
}

}   // namespace generator
