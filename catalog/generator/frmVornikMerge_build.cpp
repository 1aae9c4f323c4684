#include "catalog/generator/frmVornikMerge.h"
#include "catalog/generator/frmVornikMerge_private.h"

#include "catalog/generator/master_support.h"
#include "catalog/generator/screen_tables.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/files/files.h"
#include "platform/seam.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>

namespace fs = std::filesystem;

namespace generator {

using namespace merge;

// --- catalog tables from merge headers and data files ----------------------

void frmVornikMerge::copyToTemp(const std::string& dataFile)
{
    if (dataFile.empty()) return;
    std::error_code ec;
    const std::string temp = csvsFolder() + "/temp";
    if (!fs::is_directory(temp, ec)) return;
    fs::copy_file(dataFile, temp + "/" + fileNameOf(dataFile), fs::copy_options::overwrite_existing, ec);
}

bool frmVornikMerge::CreateTable(dao::Database& target, const std::string& tableName,
                                 const std::array<MergeField, 51>& fields, int fieldCount,
                                 const std::string& headerFile)
{
    const std::string context = "CreateTable:  " + fileNameOf(headerFile);
    label("Creating " + tableName + " Table...");
    bar(0);
    show(true);
    pump();
    if (fieldCount < 3) {
        report("The header names " + std::to_string(fieldCount) + " fields; a table needs at least three", 0, context);
        return false;
    }

    dao::TableDef def;
    def.name = tableName;
    auto column = [](const std::string& name, dao::FieldType type) {
        dao::FieldDef f;
        f.name = name;
        f.type = type;
        f.allowZeroLength = true;
        if (type == dao::FieldType::Text) f.size = DefaultTextSize;
        return f;
    };
    def.fields.push_back(column(fields[0].FieldName, dao::FieldType::Text));
    def.fields.push_back(column(fields[1].FieldName, dao::FieldType::Long));   // item addresses are 32-bit
    def.fields.push_back(column(fields[2].FieldName, dao::FieldType::Text));
    for (int i = 3; i < fieldCount; ++i) {
        const MergeField& f = fields[i];
        if (f.FieldName.empty() || f.FieldType.empty()) break;
        label("Creating Field " + f.FieldName);
        bar((i + 1) * 100.0 / fieldCount);
        pump();
        bool known = false;
        const dao::FieldType type = typeOfWord(f.FieldType, known);
        if (!known) {
            notice(f.FieldType);
            report("Unknown field type word \"" + f.FieldType + "\" for column " + f.FieldName + "; the column is text",
                   0, context);
        }
        def.fields.push_back(column(f.FieldName, type));
    }
    const std::size_t C = def.fields.size();
    // A table whose last column is "SortOrder" holds several numbered rows per
    // item: the row number is a long integer and the rows are found through
    // "O4SortIndex" (address, row number), as the screen designer makes them.
    const bool sorted = C > 3 && vb::UCase(def.fields.back().name) == "SORTORDER";
    if (sorted) {
        def.fields.back().type = dao::FieldType::Long;
        def.fields.back().size = 0;
    }

    const std::vector<std::string> dataList = dataFiles();
    const std::string firstData = dataList.empty() ? std::string() : dataList.front();
    if (!MergeDataOnly) {
        dao::IndexDef nameIndex;
        nameIndex.name = "NameIndex";
        nameIndex.fields = {def.fields[0].name};
        dao::IndexDef o4Index;
        o4Index.name = "O4Index";
        o4Index.fields = {def.fields[1].name};
        def.indexes = {nameIndex, o4Index};
        if (sorted) {
            dao::IndexDef sortIndex;
            sortIndex.name = "O4SortIndex";
            sortIndex.fields = {def.fields[1].name, def.fields.back().name};
            def.indexes.push_back(sortIndex);
        }
        try {
            bool append = true;
            if (target.hasTable(tableName)) {
                if (ReplacedTables.find(tableName + "\\") != std::string::npos) {
                    append = false;   // replaced once already: keep it and add the rows
                } else {
                    target.dropTable(tableName);
                    ReplacedTables += tableName + "\\";
                }
            }
            if (append) target.createTable(def);
        } catch (const std::exception& e) {
            report(e, context);
            copyToTemp(firstData);
        }
    }
    if (!target.hasTable(tableName)) {
        report("Table '" + tableName + "' does not exist; its data is not loaded", dao::ErrTableNotFound, context);
        return false;
    }

    // Data import: the first data file of this database and table.
    label("Filling " + tableName + " Table...");
    bar(0);
    show(true);
    pump();
    const std::string targetFile = fileNameOf(target.name());
    for (const std::string& dataFile : dataList) {
        std::vector<std::string> lines;
        try {
            lines = readLines(dataFile);
        } catch (const std::exception& e) {
            report(e, context);
            continue;
        }
        if (lines.size() < 2) continue;
        std::string owner = lines[0];
        if (owner == "NONE") owner = "FNLX";
        if (!vb::equalsNoCase(owner + ".MDB", targetFile) || lines[1] != tableName) continue;

        const std::string where = fileNameOf(dataFile);
        const dao::TableDef have = target.tableDef(tableName);
        for (const dao::FieldDef& f : def.fields) {
            if (!have.field(f.name)) {
                // The table lacks a column of the header: the file goes to "temp".
                copyToTemp(dataFile);
                std::error_code ec;
                fs::remove(dataFile, ec);
                report("Column '" + f.name + "' is not in table '" + tableName + "'; " + where + " is not loaded",
                       dao::ErrItemNotFound, context);
                return true;
            }
        }
        std::vector<std::string> columns;
        for (const dao::FieldDef& f : def.fields) columns.push_back(f.name);
        const std::string sql = insertSql(tableName, columns);
        std::uintmax_t length = 0;
        {
            std::error_code ec;
            length = fs::file_size(dataFile, ec);
        }
        bool failed = false;
        std::map<std::string, long long> o4OfName;
        std::set<std::string> seenRows;
        std::size_t position = 0;
        for (std::size_t k = 0; k < 4 && k < lines.size(); ++k) position += lines[k].size() + 2;
        target.beginTrans();
        for (std::size_t k = 4; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            const std::string lineRef = where + ", line " + std::to_string(k + 1);
            label("Filling " + tableName + " (" + std::to_string(position + 1) + " Bytes Read)");
            if (length) bar(position * 100.0 / length);
            pump();
            position += line.size() + 2;
            const std::vector<std::string> values = splitDataLine(line);
            if (values.size() < C) {
                report(
                    "Too few values (" + std::to_string(values.size()) + " of " + std::to_string(C) + ") in " + lineRef,
                    0, context);
                failed = true;
                continue;
            }
            if (values.size() > C) {
                report("Too many values (" + std::to_string(values.size()) + " of " + std::to_string(C) + ") in " +
                           lineRef + "; the extra values are left out",
                       0, context);
                failed = true;
            }
            std::vector<dao::Value> row(C);
            for (std::size_t j = 0; j < C; ++j) {
                const std::string& v = values[j];
                switch (def.fields[j].type) {
                case dao::FieldType::Boolean:
                    row[j] = dao::Value(v != "N");
                    break;
                case dao::FieldType::Long: {
                    double d = 0;
                    std::int64_t whole = 0;
                    if (v.empty()) break;
                    // Checked as a double first: "1e300" is a number, but none a Long holds.
                    if (!isWholeNumber(v, d) || !vb::wholeNumber(d, whole) || whole < -2147483648LL ||
                        whole > 2147483647LL) {
                        report("Data type conversion error: \"" + v + "\" is no whole number for column " +
                                   def.fields[j].name + " in " + lineRef,
                               dao::ErrTypeConversion, context);
                        failed = true;
                        break;
                    }
                    row[j] = dao::Value(static_cast<long long>(whole));
                    break;
                }
                case dao::FieldType::Date:
                    if (!v.empty()) row[j] = dao::Value(v);
                    break;
                default:
                    if (def.fields[j].type == dao::FieldType::Text && static_cast<int>(v.size()) > DefaultTextSize) {
                        report("The value is too long for column " + def.fields[j].name + " in " + lineRef,
                               dao::ErrFieldTooLong, context);
                        failed = true;
                        break;
                    }
                    row[j] = dao::Value(v);
                }
            }
            if (row[1].isNull()) {
                report("Index or primary key cannot contain a Null value (" + def.fields[1].name + ") in " + lineRef,
                       3058, context);
                failed = true;
                continue;
            }
            // An item name belongs to one address, and a row is not stored twice.
            const std::string itemName = vb::UCase(values[0]);
            const long long o4 = row[1].toInt64();
            const auto byName = o4OfName.find(itemName);
            std::string rowKey;
            for (std::size_t j = 0; j < C; ++j) rowKey += vb::UCase(values[j]) + '\x01';
            if ((byName != o4OfName.end() && byName->second != o4) || !seenRows.insert(rowKey).second) {
                report("Duplicate item " + values[0] + " (" + def.fields[1].name + " " + std::to_string(o4) + ") in " +
                           lineRef,
                       dao::ErrDuplicateKey, context);
                failed = true;
                continue;
            }
            o4OfName[itemName] = o4;
            try {
                target.execute(sql, row);
            } catch (const std::exception& e) {
                report(e, context + " (" + lineRef + ")");
                failed = true;
            }
        }
        try {
            target.commitTrans();
        } catch (const std::exception& e) {
            report(e, context);
        }
        if (failed) copyToTemp(dataFile);
        std::error_code ec;
        const std::string processed = csvsFolder() + "/processed";
        fs::create_directories(processed, ec);
        ec.clear();
        const std::string doneName = replaceFirstSlash(tableName) + ".csv";
        if (!files::isSafeName(doneName))
            ec = std::make_error_code(std::errc::invalid_argument);
        else
            fs::copy_file(dataFile, processed + "/" + doneName, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            report("The data file " + where + " could not be copied into \"processed\": " + ec.message(), 0, context);
            return true;   // it stays in the folder rather than being lost
        }
        fs::remove(dataFile, ec);
        return true;   // one call loads one data file at most
    }
    if (RequireDataFile) report("No data file for table '" + tableName + "'", 0, context);
    return false;
}

// --- triggers, defaults and vertical lists ---------------------------------

namespace {

// The text after key up to the first CR LF after it; error 5 when the key or
// the line break is missing.
std::string cutLine(const std::string& block, const std::string& key, bool toEndAllowed)
{
    const std::size_t p = block.find(key);
    if (p == std::string::npos) throw vb::Error(5, "\"" + key + "\" is missing from the trigger block");
    const std::size_t from = p + key.size();
    const std::size_t e = block.find(CRLF, from);
    if (e == std::string::npos) {
        if (toEndAllowed) return block.substr(from);
        throw vb::Error(5, "The line of \"" + key + "\" must be followed by a line break");
    }
    return block.substr(from, e - from);
}

// Entry i of a delimiter-ended list, or empty when there is none.
std::string entry(const std::string& list, int i, const std::string& delimiter)
{
    if (countOf(list, delimiter) < i) return {};
    return GetTrimmedField(list, i, delimiter);
}

}   // namespace

void frmVornikMerge::AddTriggers(const std::string& screenName, const std::string& block)
{
    if (block.find("TRIGGERS") == std::string::npos) return;
    label("Adding Triggers...");
    show(true);
    pump();
    const std::string triggerList = cutLine(block, "TRIGGERS\\", false);
    std::string restriction = cutLine(block, "RESTRICTED\\", true);
    if (restriction.empty()) throw vb::Error(5, "The restriction text is empty");
    if (restriction.back() != C200[0]) restriction += C200;
    const std::string objectList = cutLine(block, "TRIGGER_OBJECTS\\", false);
    const std::string fieldList = cutLine(block, "TRIGGER FIELDS\\", false);

    dao::Database& db = *m_master;
    if (!hasTableExact(db, "TRIGGERS")) db.createTable(triggersTableDef(false));
    db.execute("DELETE FROM \"TRIGGERS\" WHERE ScreenName = ?", {screenName});
    const std::string sql =
        insertSql("TRIGGERS", {"ScreenName", "FieldNo", "Restricted", "TrigFieldNo", "Triggers", "TriggerObj"});
    for (int i = 1;; ++i) {
        stepBar();
        if (countOf(fieldList, "\\") < i) break;
        const std::string restricted =
            ExtractFieldText(i + 2, restriction, "RESTRICT", [&](const std::string& t) { notice(t); });
        db.execute(sql, {screenName, i + 3, restricted, GetTrimmedField(fieldList, i, "\\"),
                         GetTrimmedField(triggerList, i, "\\"), GetTrimmedField(objectList, i, "\\")});
    }
}

void frmVornikMerge::AddDefaults(const std::string& screenName, const std::string& defaultsText)
{
    label("Adding Defaults...");
    show(true);
    pump();
    dao::Database& db = *m_master;
    if (!hasTableExact(db, "DEFAULTS")) db.createTable(defaultsTableDef(false));
    db.execute("DELETE FROM \"DEFAULTS\" WHERE ScreenName = ?", {screenName});
    for (int i = 1;; ++i) {
        stepBar();
        if (countOf(defaultsText, C200) < i) break;
        const std::string item = GetTrimmedField(defaultsText, i, C200);
        double fieldNo = 0;
        const std::string fieldText = entry(item, 2, "\\");
        if (!isWholeNumber(fieldText, fieldNo)) throw vb::Error(13, "Field number \"" + fieldText + "\" of a default");
        std::vector<std::string> cols = {"ScreenName", "FieldNo"};
        std::vector<dao::Value> vals = {screenName, static_cast<int>(vb::CInt(fieldNo))};
        if (countOf(item, "OPTION") <= 1) {
            const std::string optionText = entry(item, 4, "\\");
            if (!optionText.empty()) {
                double option = 0;
                if (!isWholeNumber(optionText, option))
                    throw vb::Error(13, "Option \"" + optionText + "\" of a default");
                cols.push_back("OptionNo");
                vals.push_back(static_cast<int>(vb::CInt(option)));
            }
            cols.push_back("Default");
            vals.push_back(entry(item, 5, "\\"));
        }
        db.execute(insertSql("DEFAULTS", cols), vals);
    }
}

void frmVornikMerge::AddVertLists(const std::string& screenName, const std::string& verticalText)
{
    if (verticalText.empty()) return;
    const std::size_t b = verticalText.find('\\');
    if (b == std::string::npos) throw vb::Error(5, "The vertical title has no closing backslash");
    const std::string title = verticalText.substr(0, b);
    std::string rest = verticalText.substr(b + 1);
    dao::Database& db = *m_master;
    if (!hasTableExact(db, "VERTLISTS")) db.createTable(vertListsTableDef(false));
    db.execute("DELETE FROM \"VERTLISTS\" WHERE ScreenName = ?", {screenName});
    const std::size_t k = rest.find("VERTICAL LIST\\");
    if (k != std::string::npos) rest = rest.substr(k + 14);
    if (rest.find(CRLF) != std::string::npos) rest = rest.substr(0, rest.find('\r'));
    db.execute(insertSql("VERTLISTS", {"ScreenName", "VertTitle", "VertList"}), {screenName, title, rest});
}

// --- lists -------------------------------------------------------------------

void frmVornikMerge::makeList(const std::string& catalogName, const std::string& name, const std::string& items)
{
    label("Creating List " + name + "...");
    pump();
    const std::string context = "CreateLists: " + name;
    dao::Database& db = *m_master;
    try {
        if (db.hasTable(name)) {
            if (vb::UCase(name) == "FL_COLORS") return;   // the colour table is never replaced
            db.dropTable(name);
        }
        dao::TableDef def;
        def.name = name;
        dao::FieldDef item;
        item.name = name;
        item.type = dao::FieldType::Text;
        item.size = DefaultTextSize;
        item.allowZeroLength = false;
        dao::FieldDef vendor;
        vendor.name = "Vendor";
        vendor.type = dao::FieldType::Text;
        vendor.size = DefaultTextSize;
        def.fields = {item, vendor};
        db.createTable(def);
    } catch (const std::exception& e) {
        report(e, context);
        return;
    }
    try {
        if (!hasTableExact(db, "ListNames") && !db.hasTable("ListNames")) db.createTable(listNamesTableDef());
        auto rs =
            db.openRecordset("SELECT Name FROM \"ListNames\" WHERE Name = ?", dao::RecordsetType::Snapshot, {name});
        if (rs->eof()) db.execute("INSERT INTO \"ListNames\" (Name) VALUES (?)", {name});
    } catch (const std::exception& e) {
        report(e, context);
    }
    try {
        const std::string sql = insertSql(name, {name, "Vendor"});
        const int count = countOf(items, "\\");
        for (int i = 1; i <= 2000; ++i) {
            bar(i / 2000.0 * 100);
            pump();
            if (items.empty() || count < i) break;
            std::string value = GetTrimmedField(items, i, "\\");
            if (value.empty()) value = " ";
            db.execute(sql, {value, catalogName});
        }
        bar(100);
        pump();
    } catch (const std::exception& e) {
        report(e, context);
    }
}

std::string frmVornikMerge::CreateLists(const std::string& catalogName, const std::string& textIn)
{
    label("Creating List...");
    bar(0);
    show(true);
    pump();
    std::string text = textIn;
    std::string names;
    for (;;) {
        const std::size_t a = text.find(",LIST");
        const std::size_t b = text.find(CRLF + "LIST ");
        const std::size_t c = text.find("\\LIST");
        std::size_t start;
        if (a != std::string::npos)
            start = a + 6;
        else if (b != std::string::npos)
            start = b + 7;
        else if (c != std::string::npos)
            start = c + 6;
        else
            break;
        text = start < text.size() ? text.substr(start) : std::string();
        std::string itemText = text;
        if (const std::size_t q = text.find("\\LIST"); q != std::string::npos) itemText = text.substr(0, q + 1);
        const std::size_t comma = text.find(',');
        if (comma == std::string::npos) {
            report("A list without a comma after its name: " + text.substr(0, 40), 0, "CreateLists");
            break;
        }
        const std::string name = text.substr(0, comma);
        names += name + "\\";
        const std::size_t ic = itemText.find(',');
        if (ic != std::string::npos) itemText = itemText.substr(ic + 1);
        makeList(catalogName, name, itemText);
    }
    return names;
}

std::string frmVornikMerge::CreateOptionalLists(const std::string& catalogName, const std::string& textIn)
{
    label("Creating Optional List...");
    bar(0);
    show(true);
    pump();
    const std::size_t p = textIn.find("OPTIONAL LISTS\\");
    if (p == std::string::npos) return {};
    std::string text = textIn.substr(p + 15);
    if (text.compare(0, 2, CRLF) == 0) text = text.size() > 4 ? text.substr(4) : std::string();
    std::string names;
    std::string previous;
    for (std::size_t q = text.find(C250); q != std::string::npos; q = text.find(C250)) {
        const std::string record = text.substr(0, q + 1);
        text = text.substr(q + 1);
        const std::size_t b = record.find('\\');
        if (b == std::string::npos) {
            report("An optional list without a name: " + record.substr(0, 40), 0, "CreateOptionalLists");
            continue;
        }
        const std::string name = record.substr(0, b);
        if (name == previous) continue;
        previous = name;
        names += name + "\\";
        makeList(catalogName, name, record.substr(b + 1));
    }
    return names;
}

// --- clearing a target database ------------------------------------------------

void frmVornikMerge::ClearDBase(const std::string& path)
{
    const std::string name = fileNameOf(path);
    if (ClearedDatabases.find(name) != std::string::npos) return;
    ClearedDatabases += name + "\\";
    bar(0);
    label("Clearing " + path + "...");
    if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(false);
    show(true);
    pump();
    try {
        std::shared_ptr<dao::Database> db;
        if (m_master && m_master->name() == path)
            db = m_master;
        else if (m_mergeDB && m_mergeDB->name() == path)
            db = m_mergeDB;
        else
            db = dao::Database::open(path);
        std::vector<std::string> tables = db->tableNames();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            bar(std::round((i + 1) * 100.0 / (tables.size() + 1)));
            pump();
            const std::string upper = vb::UCase(tables[i]);
            if (std::find(std::begin(KeptTables), std::end(KeptTables), upper) != std::end(KeptTables)) continue;
            try {
                db->dropTable(tables[i]);
            } catch (const std::exception& e) {
                report(e, "ClearDBase");   // reported once; the walk goes on with the next table
            }
        }
        bar(100);
        if (db != m_master && db != m_mergeDB) db->close();
    } catch (const std::exception& e) {
        report(e, "ClearDBase");
    }
}

// --- the build -------------------------------------------------------------

void frmVornikMerge::writeScreenRows(const MergeHeader& h, const std::array<MergeField, 51>& fields, int rows,
                                     const std::string& positionText, const std::string& headerFile)
{
    const std::string context = "CreateDBase: " + fileNameOf(headerFile);
    label("Creating Screen " + h.screenName + "...");
    bar(0);
    show(true);
    pump();
    dao::Database& db = *m_master;
    try {
        db.execute("DELETE FROM \"SCREENS\" WHERE ScreenName = ?", {h.screenName});
    } catch (const std::exception& e) {
        report(e, context);
    }
    const dao::TableDef def = screensTableDef();
    for (int j = 0; j < rows; ++j) {
        bar((j + 1) * 100.0 / rows);
        pump();
        const MergeField& f = fields[j];
        std::vector<std::string> cols;
        std::vector<dao::Value> vals;
        const std::string where = " (field " + f.FieldNo + " of screen " + h.screenName + ")";
        auto textCol = [&](const char* col, const std::string& value) {
            const dao::FieldDef* fd = def.field(col);
            if (fd && fd->type == dao::FieldType::Text && static_cast<int>(value.size()) > fd->size) {
                report(std::string("The field is too small to accept the amount of data: ") + col + where,
                       dao::ErrFieldTooLong, context);
                return;
            }
            cols.push_back(col);
            vals.emplace_back(value);
        };
        auto intCol = [&](const char* col, const std::string& value) {
            if (vb::Trim(value).empty()) return;
            double d = 0;
            if (!isWholeNumber(value, d) || d < -32768.5 || d > 32767.5) {
                report(std::string("Data type conversion error: \"") + value + "\" for " + col + where,
                       dao::ErrTypeConversion, context);
                return;
            }
            cols.push_back(col);
            vals.emplace_back(static_cast<int>(vb::CInt(d)));
        };
        textCol("ScreenName", f.ScreenName);
        textCol("ScreenType", f.ScreenType);
        cols.push_back("FieldNo");
        vals.emplace_back(static_cast<int>(vb::CInt(vb::Val(f.FieldNo))));
        textCol("Label", f.Label);
        textCol("FieldName", f.FieldName);
        textCol("FieldType", f.FieldType);
        textCol("SourceName", f.SourceName);
        if ((h.screenType == "R" || h.screenType == "RB") && f.Coordinates != positionText)
            textCol("Coordinates", f.Coordinates);
        intCol("LabelSize", f.FieldSize);
        intCol("FieldSize", f.FieldSize);
        textCol("MinVal", f.MinVal);
        textCol("MaxVal", f.MaxVal);
        textCol("ToolTipText", f.ToolTipText);
        textCol("HelpTitle", f.HelpTitle);
        textCol("HelpMsg", f.HelpMsg);
        textCol("Prompt", f.Prompt);
        textCol("CustName", f.CustName);
        textCol("DBaseName", h.databaseName);
        try {
            db.execute(insertSql("SCREENS", cols), vals);
        } catch (const std::exception& e) {
            report(e, context);
        }
    }
}

bool frmVornikMerge::processHeader(const std::string& path)
{
    const std::string file = fileNameOf(path);
    const std::string context = "CreateDBase: " + file;
    std::vector<std::string> lines;
    MergeHeader h;
    try {
        lines = readLines(path);
        if (lines.empty()) throw vb::Error(62, "The header file is empty");
        readTitleLine(lines[0], h);
    } catch (const std::exception& e) {
        // Without its title line a header names neither database nor screen.
        report(e, context);
        return false;
    }
    if (!files::isSafeName(h.databaseName + ".mdb")) {
        // A database name read from data never leaves the application folder.
        report("The database name \"" + h.databaseName + "\" is no plain file name", 52, context);
        return false;
    }
    const std::string target = targetPath(h.databaseName);
    try {
        if (!(MergeDBOpen && m_mergeDB && m_mergeDB->name() == target)) {
            m_targetWork.reset();
            if (MergeDBOpen && m_mergeDB && m_mergeDB != m_master) {
                try {
                    m_mergeDB->close();
                } catch (...) {
                }
            }
            m_mergeDB.reset();
            MergeDBOpen = true;
            m_mergeDB = openOrCreate(target);
        }
    } catch (const std::exception& e) {
        report(e, context);
    }
    // The header's work on the master and its target database in one
    // transaction each: one write to disk per database instead of one per
    // table, list and row group.
    HeldTransactions held([&](const std::exception& e) { report(e, context); });
    held.hold(m_master);
    if (!m_targetWork)
        m_targetWork =
            std::make_shared<HeldTransactions>([this](const std::exception& e) { report(e, "CreateDBase"); });
    m_targetWork->hold(m_mergeDB);
    auto run = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            report(e, context);
        }
    };
    if (!MergeDataOnly) {
        run([&] { CreateScreensTable(*m_master); });
        if (!KeepExistingData) ClearDBase(target);
    }
    std::string positionText;
    run([&] {
        readHeaderBody(lines, h);
        positionText = buildPositionText(h.positionData);
    });
    std::string listNames;
    if (!MergeDataOnly) {
        if (h.screenType == "M") run([&] { AddVertLists(h.screenName, h.verticalText()); });
        if (!h.defaults.empty()) run([&] { AddDefaults(h.screenName, h.defaults); });
        run([&] { AddTriggers(h.screenName, h.triggerBlock); });
        const std::size_t lastCrLf = h.body.rfind(CRLF);
        listNames = CreateOptionalLists(
            h.databaseName, lastCrLf == std::string::npos ? h.body.substr(0, 1) : h.body.substr(0, lastCrLf + 2));
        const std::size_t lastCr = h.body.rfind('\r');
        if (lastCr != std::string::npos) listNames = CreateLists(h.databaseName, h.body.substr(lastCr));
    }
    label("Extracting " + file + "...");
    bar(0);
    if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(false);
    show(true);
    pump();
    std::array<MergeField, 51> fields;
    int rows = 0;
    run([&] {
        rows = buildFieldRecords(
            h, positionText, listNames, fields, [&](const std::exception& e) { report(e, context); },
            [&](int i) {
                bar((i + 1) * 100.0 / 50);
                pump();
            },
            [&](const std::string& t) { notice(t); });
    });
    if (m_mergeDB) run([&] { CreateTable(*m_mergeDB, h.screenName, fields, rows, path); });
    if (!MergeDataOnly) writeScreenRows(h, fields, rows, positionText, path);

    std::error_code ec;
    const std::string done = csvsFolder() + "/processed";
    fs::create_directories(done, ec);
    ec.clear();
    const std::string doneName = replaceFirstSlash(h.screenName) + ".hed";
    if (!files::isSafeName(doneName))
        ec = std::make_error_code(std::errc::invalid_argument);
    else
        fs::copy_file(path, done + "/" + doneName, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        report("The header could not be copied into \"processed\": " + ec.message(), 0, context);
        return false;
    }
    fs::remove(path, ec);
    if (ec) {
        report("The header could not be removed from \"csvs\": " + ec.message(), 0, context);
        return false;
    }
    return true;
}

void frmVornikMerge::cmdCreateDBase_Click(int index, bool askClearing)
{
    MergeDataOnly = index == 1;
    if (index == 0) {
        KeepExistingData = true;
        if (askClearing && ask("Would you clear out existing data?")) {
            if (ask("Clearing existing data will permanently remove most tables.  Are you sure you want to "
                    "continue?")) {
                ClearedDatabases.clear();
                KeepExistingData = false;
            }
        }
    }
    if (!m_master) Form_Load();
    for (;;) {
        std::vector<std::string> list = headerFiles();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const std::string& f) { return m_stuckHeaders.count(f) != 0; }),
                   list.end());
        if (list.empty()) break;
        const std::string first = list.front();
        if (vb::UCase(fileNameOf(first)).find("MASTR.HED") != std::string::npos) {
            std::error_code ec;
            if (!fs::remove(first, ec)) m_stuckHeaders.insert(first);
            continue;
        }
        if (!processHeader(first)) m_stuckHeaders.insert(first);
    }
    m_targetWork.reset();
    show(false);
}

void frmVornikMerge::SSCmdDBGen(const std::string& answer)
{
    if (answer.empty() || answer.find_first_of("\\/:") != std::string::npos) return;
    auto db = dao::Database::create(m_app + "/" + answer + ".mdb");
    db->close();
}

// --- headless build -------------------------------------------------------------

namespace {

// The build's own folder, beside the databases it replaces so that finished
// files are renamed into place on the same disk; named after the process, so
// that a later build can tell a killed build's leftovers from a running one.
const std::string kWorkPrefix = ".equarro-build-";

// Merge files: headers, data files and menu files.
bool isMergeFile(const fs::directory_entry& entry)
{
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    const std::string name = entry.path().filename().string();
    return endsWithNoCase(name, ".hed") || endsWithNoCase(name, ".csv") || endsWithNoCase(name, ".cnv");
}

int mergeFileCount(const std::string& folder)
{
    int n = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) n += isMergeFile(*it);
    return n;
}

// Work folders of builds whose process is gone (killed, or the machine went down).
void removeDeadWorkFolders(const std::string& outFolder)
{
    std::error_code ec;
    std::vector<fs::path> dead;
    for (fs::directory_iterator it(outFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kWorkPrefix, 0) != 0 || !it->is_directory()) continue;
        const std::string digits = name.substr(kWorkPrefix.size());
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(vb::CLng(vb::Val(digits)));
        if (pid != getpid() && kill(pid, 0) == -1 && errno == ESRCH) dead.push_back(it->path());
    }
    for (const fs::path& p : dead) fs::remove_all(p, ec);
}

// Forces a file (or a folder's entries) to disk; false when it could not.
bool syncToDisk(const std::string& path, bool folder)
{
    const int fd = ::open(path.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

struct BuiltDatabase {
    std::string file;
    long tables = 0;
    long rows = 0;
};

// Builds every database of the merge files in work/csvs into work; returns
// the number of failures (each reported through ReportError).
int buildIn(const std::string& work);

}   // namespace

int buildDatabases(const std::string& sourceFolder, const std::string& outFolder)
{
    modGblProcs::setEchoToStderr(true);
    auto say = [](const std::string& text) { std::fprintf(stderr, "equarro: %s\n", vb::toTerminal(text).c_str()); };
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        say("the merge-file folder " + sourceFolder + " does not exist");
        return 1;
    }
    if (mergeFileCount(sourceFolder) == 0) {
        say("the merge-file folder " + sourceFolder + " holds no merge files (*.hed, *.csv, *.cnv); nothing was built");
        return 1;
    }
    fs::create_directories(outFolder, ec);
    if (!fs::is_directory(outFolder, ec)) {
        say("cannot create the output folder " + outFolder);
        return 1;
    }
    const std::string kept = "; the databases in " + outFolder + " were left as they were";
    removeDeadWorkFolders(outFolder);
    // The databases are built whole in a folder of the build's own, from
    // nothing, whatever the output folder holds, and take the place of the
    // output's only when all of them are finished: a kill or a full disk at
    // any moment leaves the previous databases as they were.
    const std::string work = outFolder + "/" + kWorkPrefix + std::to_string(getpid());
    fs::remove_all(work, ec);
    ec.clear();
    fs::create_directories(work + "/csvs/temp", ec);
    if (ec) {
        say("cannot create " + work + ": " + ec.message() + kept);
        return 1;
    }
    struct Cleanup {
        std::string folder;
        ~Cleanup()
        {
            std::error_code e;
            fs::remove_all(folder, e);
        }
    } cleanup{work};
    // The build consumes the files it takes, so it works on a copy of the
    // merge files; the source, which may be the data folder's own "csvs" or
    // the data folder itself, is only read.
    for (fs::directory_iterator it(sourceFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isMergeFile(*it)) continue;
        std::error_code cec;
        fs::copy_file(it->path(), work + "/csvs/" + it->path().filename().string(),
                      fs::copy_options::overwrite_existing, cec);
        if (cec) {
            say("cannot copy " + it->path().string() + ": " + cec.message() + kept);
            return 1;
        }
    }
    int failures = 0;
    try {
        failures = buildIn(work);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e.what(), "0", "CreateDBase");
        ++failures;
    }
    // What was built: every database of the work folder, counted.
    std::vector<BuiltDatabase> built;
    for (const std::string& file : listFiles(work, ".mdb")) {
        BuiltDatabase b;
        b.file = fileNameOf(file);
        try {
            auto db = dao::Database::open(file);
            for (const std::string& table : db->tableNames()) {
                ++b.tables;
                auto rs = db->openRecordset("SELECT COUNT(*) FROM " + dao::quoteIdentifier(table),
                                            dao::RecordsetType::Snapshot);
                b.rows += static_cast<long>(rs->field(0).toInt64());
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e.what(), "0", "CreateDBase: " + b.file);
            ++failures;
        }
        built.push_back(b);
    }
    if (built.empty() && failures == 0) {
        modGblProcs::ReportError("The merge files made no database", "0", "CreateDBase");
        ++failures;
    }
    if (failures) {
        const bool full = modGblProcs::ErrorReportText().find("ErrNum(3035)") != std::string::npos;
        say("the build failed with " + std::to_string(failures) + (failures == 1 ? " error" : " errors") +
            (full ? " (the disk is full)" : "") + kept);
        return 1;
    }
    // Each finished file is on disk before it takes its name; a rename
    // replaces the old file in one step.
    std::string names;
    long tables = 0, rows = 0;
    for (const BuiltDatabase& b : built) {
        const std::string from = work + "/" + b.file;
        if (!syncToDisk(from, false)) {
            say("cannot write " + from + kept);
            return 1;
        }
    }
    for (const BuiltDatabase& b : built) {
        const std::string from = work + "/" + b.file, to = outFolder + "/" + b.file;
        // A journal left beside the old file by a writer that died belongs to
        // the old file; it must not be replayed into the new one.
        for (const char* tail : {"-journal", "-wal", "-shm"}) fs::remove(to + tail, ec);
        fs::rename(from, to, ec);
        if (ec) {
            say("cannot put " + b.file + " in place in " + outFolder + ": " + ec.message());
            return 1;
        }
        names += (names.empty() ? "" : ", ") + b.file;
        tables += b.tables;
        rows += b.rows;
    }
    syncToDisk(outFolder, true);
    std::printf("equarro: built %zu database%s (%s) in %s: %ld tables, %ld rows, 0 errors\n", built.size(),
                built.size() == 1 ? "" : "s", vb::toTerminal(names).c_str(), vb::toTerminal(outFolder).c_str(), tables,
                rows);
    return 0;
}

namespace {

int buildIn(const std::string& work)
{
    const std::string& outFolder = work;
    const std::string csvs = work + "/csvs";
    MergeHooks hooks;
    hooks.message = [](const std::string& text) {
        std::fprintf(stderr, "equarro: %s\n", vb::toTerminal(text).c_str());
    };
    int failures = 0;
    {
        frmVornikMerge merge(outFolder, hooks);
        try {
            merge.Form_Load();
        } catch (const std::exception& e) {
            modGblProcs::ReportError(std::string("The master database cannot be created: ") + e.what(), "0",
                                     "CreateDBase");
            return 1;
        }
        merge.RequireDataFile = true;
        {
            // The master's part of the build (headers, menus, tables loaded by
            // their columns) in one transaction.
            HeldTransactions held([&](const std::exception& e) {
                modGblProcs::ReportError(e, "CreateDBase");
                ++failures;
            });
            held.hold(std::shared_ptr<dao::Database>(merge.MasterDB(), [](dao::Database*) {}));
            merge.cmdCreateDBase_Click(0, false);
            for (const std::string& menuFile : listFiles(csvs, ".cnv")) {
                if (vb::equalsNoCase(fileNameOf(menuFile), "PathWays.cnv")) continue;
                merge.MenuMerge(menuFile);
            }
            failures = merge.failureCount();
            // Data files of tables that exist without a screen header (the master
            // database's own tables): loaded by the table's columns.
            for (const std::string& left : listFiles(csvs, ".csv")) {
                const std::string file = fileNameOf(left);
                auto fail = [&](const std::string& description, long number) {
                    modGblProcs::ReportError(description, std::to_string(number), "CreateDBase: " + file);
                    ++failures;
                };
                try {
                    const std::vector<std::string> lines = readLines(left);
                    std::string owner = lines.empty() ? std::string() : lines[0];
                    if (owner == "NONE") owner = "FNLX";
                    const std::string table = lines.size() > 1 ? lines[1] : std::string();
                    std::shared_ptr<dao::Database> db;
                    if (!owner.empty() && vb::equalsNoCase(owner + ".mdb", fileNameOf(merge.MasterDB()->name()))) {
                        db = std::shared_ptr<dao::Database>(merge.MasterDB(), [](dao::Database*) {});
                    } else {
                        const std::string path = resolveIn(outFolder, owner + ".mdb");
                        if (files::isSafeName(owner + ".mdb") && fs::exists(path)) db = dao::Database::open(path);
                    }
                    if (!db || table.empty() || !db->hasTable(table)) {
                        fail("No header loaded the data file " + file + " and its table " + table + " does not exist",
                             0);
                        continue;
                    }
                    {
                        HeldTransactions heldHere([&](const std::exception& e) { fail(e.what(), 0); });
                        heldHere.hold(db);
                        loadRowsByTableColumns(*db, left, db->checkedTableName(table), fail);
                    }
                    std::error_code mec;
                    fs::create_directories(csvs + "/processed", mec);
                    const std::string doneName = replaceFirstSlash(table) + ".csv";
                    if (!files::isSafeName(doneName))
                        mec = std::make_error_code(std::errc::invalid_argument);
                    else
                        fs::copy_file(left, csvs + "/processed/" + doneName, fs::copy_options::overwrite_existing, mec);
                    if (!mec) fs::remove(left, mec);
                } catch (const std::exception& e) {
                    if (auto* v = dynamic_cast<const vb::Error*>(&e))
                        fail(v->description(), v->number());
                    else
                        fail(e.what(), 0);
                }
            }
            for (const std::string& left : listFiles(csvs, ".hed")) {
                modGblProcs::ReportError("The header " + fileNameOf(left) + " was not completed", "0", "CreateDBase");
                ++failures;
            }
        }
        merge.Form_Unload();
    }
    // The keyword indexes of the catalogs that have a keyword dictionary: the
    // record store's rebuild encodes them from the items' keyword lists.
    try {
        auto master = dao::Database::open(resolveIn(outFolder, "Fnlx.mdb"));
        const std::string catalogPath = resolveIn(outFolder, gbl::EditionCode + ".mdb");
        std::shared_ptr<dao::Database> catalog = fs::exists(catalogPath) ? dao::Database::open(catalogPath) : nullptr;
        // The store reads the built databases for a while; the program's own
        // come back, and the store forgets the built ones, also on an error.
        catalogstore::resetStoreState();
        const seam::Guard<std::shared_ptr<dao::Database>> masterDb(gbl::FnlxDB, master);
        const seam::Guard<std::shared_ptr<dao::Database>> catalogDb(gbl::DataDB, catalog);
        struct StoreReset {
            ~StoreReset() { catalogstore::resetStoreState(); }
        } storeReset;
        HeldTransactions held([&](const std::exception& e) {   // the rebuild in one transaction on each database
            modGblProcs::ReportError(e, "ArrangeKeyworddata");
            ++failures;
        });
        held.hold(master);
        held.hold(catalog);
        for (const std::string& table : master->tableNames()) {
            const std::string upper = vb::UCase(table);
            if (upper.rfind("KEY WORDS ", 0) != 0) continue;
            // A keyword dictionary whose catalog this build did not make has no items to index.
            const std::string items = table.substr(10);
            if (!master->hasTable(items) && !(catalog && catalog->hasTable(items))) continue;
            const std::size_t before = modGblProcs::ErrorReportText().size();
            modGblProcs::ArrangeKeyworddata(items, 0);
            if (modGblProcs::ErrorReportText().size() != before) ++failures;
        }
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e.what(), "0", "ArrangeKeyworddata");
        ++failures;
    }
    // Every database the build wrote is checked as a whole.
    for (const std::string& file : listFiles(outFolder, ".mdb")) {
        try {
            const std::string result = dao::Database::open(file)->integrityCheck();
            if (result != "ok") {
                modGblProcs::ReportError("The database is damaged: " + result, "3343",
                                         "CreateDBase: " + fileNameOf(file));
                ++failures;
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e.what(), "0", "CreateDBase: " + fileNameOf(file));
            ++failures;
        }
    }
    return failures;
}

}   // namespace

}   // namespace generator
