#include "catalog/generator/vornik_merge.h"

#include "app/modGblProcs.h"
#include "catalog/catalog_hooks.h"
#include "catalog/catalog_keywords.h"
#include "catalog/catalog_store.h"
#include "common/gbl.h"
#include "platform/files/files.h"
#include "catalog/generator/master_support.h"
#include "catalog/generator/screen_tables.h"
#include "platform/vb/vb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace generator {

namespace {

const std::string CRLF = "\r\n";
const std::string C200(1, static_cast<char>(200));
const std::string C250(1, static_cast<char>(250));
const std::string C253(1, static_cast<char>(253));

std::string fileNameOf(const std::string& path)
{
    const std::size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

bool endsWithNoCase(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && vb::equalsNoCase(s.substr(s.size() - tail.size()), tail);
}

// Files of a folder whose name ends with the extension, in ascending order of
// name compared without regard to case (a file list box's order).
std::vector<std::string> listFiles(const std::string& folder, const std::string& dotExt)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        if (endsWithNoCase(name, dotExt)) out.push_back(name);
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        const int c = vb::compareNoCase(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    for (std::string& n : out) n = folder + "/" + n;
    return out;
}

// The file of the folder whose name matches without regard to case, or the
// name as given when none exists yet.
std::string resolveIn(const std::string& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (vb::equalsNoCase(it->path().filename().string(), name)) return folder + "/" + it->path().filename().string();
    return folder + "/" + name;
}

std::string replaceFirstSlash(std::string s)
{
    const std::size_t p = s.find('/');
    if (p != std::string::npos) s[p] = '_';
    return s;
}

bool isWholeNumber(const std::string& text, double& out)
{
    return vb::parseNumber(text, out);
}

std::string insertSql(const std::string& table, const std::vector<std::string>& columns)
{
    std::string sql = "INSERT INTO " + dao::quoteIdentifier(table) + " (";
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) {
            sql += ", ";
            marks += ", ";
        }
        sql += dao::quoteIdentifier(columns[i]);
        marks += "?";
    }
    return sql + ") VALUES (" + marks + ")";
}

dao::FieldType typeOfWord(const std::string& word, bool& known)
{
    known = true;
    if (word == "CHARACTER INPUT" || word == "MULTIPLE CHOICE" || word == "SINGLE CHOICE" || word == "ANOTHER SCREEN" ||
        word == "CATALOG DATA" || word == "DISPLAY ONLY" || word == "INTEGER INPUT" || word == "REAL INPUT")
        return dao::FieldType::Text;
    if (word == "HIDDEN FIELD" || word == "MEMO INPUT") return dao::FieldType::Memo;
    if (word == "RESTRICTED Y OR N" || word == "BOOLEAN") return dao::FieldType::Boolean;
    if (word == "DATE INPUT") return dao::FieldType::Date;
    known = false;
    return dao::FieldType::Text;
}

const char* const KeptTables[] = {
    "FL_COLORS",   "SCREENS",        "SCREENMAP",         "TOOLBARS",        "MENUS",         "DEFAULTS",
    "VERTLISTS",   "LISTNAMES",      "RESOURCES",         "REPORTS",         "SCREENPOPUPS",  "TRIGGERS",
    "MSYSACES",    "MSYSMODULES",    "MSYSMODULES2",      "MSYSOBJECTS",     "MSYSQUERIES",   "MSYSRELATIONSHIPS",
    "REPORTMANAGER", "TABNAMES",     "TRANSFERMANAGER",   "PRICEBOOKLOOKUP",
};

}  // namespace

frmVornikMerge::frmVornikMerge(std::string appFolder, MergeHooks hooks)
    : m_app(std::move(appFolder)), m_hooks(std::move(hooks))
{
    while (m_app.size() > 1 && (m_app.back() == '/' || m_app.back() == '\\')) m_app.pop_back();
}

frmVornikMerge::~frmVornikMerge()
{
    try {
        Form_Unload();
    } catch (...) {
    }
}

// --- seams ---------------------------------------------------------------

void frmVornikMerge::report(const std::string& description, long number, const std::string& context)
{
    ++m_failures;
    modGblProcs::ReportError(description, std::to_string(number), context);
}

void frmVornikMerge::report(const std::exception& e, const std::string& context)
{
    if (auto* v = dynamic_cast<const vb::Error*>(&e)) report(v->description(), v->number(), context);
    else report(e.what(), 0, context);
}

void frmVornikMerge::label(const std::string& text)
{
    if (m_hooks.progressLabel) m_hooks.progressLabel(text);
}

void frmVornikMerge::bar(double value)
{
    m_bar = value;
    if (m_hooks.progressBar) m_hooks.progressBar(value);
}

void frmVornikMerge::show(bool visible)
{
    if (m_hooks.progressVisible) m_hooks.progressVisible(visible);
}

void frmVornikMerge::pump()
{
    if (m_hooks.pumpEvents) m_hooks.pumpEvents();
}

void frmVornikMerge::notice(const std::string& text)
{
    if (m_hooks.message) m_hooks.message(text);
}

bool frmVornikMerge::ask(const std::string& text) { return m_hooks.askYesNo ? m_hooks.askYesNo(text) : true; }

void frmVornikMerge::stepBar()
{
    if (m_bar >= 100) bar(0);
    bar(m_bar + 1);
    pump();
}

std::string frmVornikMerge::csvsFolder() const { return resolveIn(m_app, "csvs"); }
std::vector<std::string> frmVornikMerge::headerFiles() const { return listFiles(csvsFolder(), ".hed"); }
std::vector<std::string> frmVornikMerge::dataFiles() const { return listFiles(csvsFolder(), ".csv"); }

std::string frmVornikMerge::targetPath(const std::string& databaseName) const
{
    return resolveIn(m_app, databaseName + ".mdb");
}

std::shared_ptr<dao::Database> frmVornikMerge::openOrCreate(const std::string& path)
{
    if (m_master && m_master->isOpen() && m_master->name() == path) return m_master;
    if (fs::exists(path)) return dao::Database::open(path);
    return dao::Database::create(path);
}

// --- load and unload -------------------------------------------------------

void frmVornikMerge::Form_Load()
{
    if (m_master) return;
    // The main window opens the file as "Fnlx.mdb"; an existing file of any
    // letter case is the master database.
    const std::string existing = resolveIn(m_app, "FNLX.mdb");
    if (fs::exists(existing)) {
        m_master = dao::Database::open(existing);
        return;
    }
    m_master = dao::Database::create(m_app + "/Fnlx.mdb");
    if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(false);
    bar(0);
    show(true);
    CreateMasterDBTables(
        *m_master,
        [&](const std::string& text) {
            label(text);
            pump();
        },
        [&](const std::string& description, int number) {
            notice(description + std::to_string(number) + " On CreateMasterDBTables");
            ++m_failures;
        });
    try {
        CreateMasterSupportTables(*m_master);
    } catch (const std::exception& e) {
        report(e, "CreateMasterDBTables");
    }
    show(false);
}

void frmVornikMerge::Form_Unload()
{
    try {
        if (m_mergeDB && m_mergeDB != m_master) m_mergeDB->close();
    } catch (...) {
    }
    m_mergeDB.reset();
    try {
        if (m_catalog && m_catalog != m_master) m_catalog->close();
    } catch (...) {
    }
    m_catalog.reset();
    try {
        if (m_master) m_master->close();
    } catch (...) {
    }
    m_master.reset();
    MergeDBOpen = false;
}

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
                                 const std::array<MergeField, 51>& fields, int fieldCount, const std::string& headerFile)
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
                report("Too few values (" + std::to_string(values.size()) + " of " + std::to_string(C) + ") in " + lineRef,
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
                    if (v.empty()) break;
                    if (!isWholeNumber(v, d) || d != static_cast<double>(static_cast<long long>(d)) || d < -2147483648.0 ||
                        d > 2147483647.0) {
                        report("Data type conversion error: \"" + v + "\" is no whole number for column " +
                                   def.fields[j].name + " in " + lineRef,
                               dao::ErrTypeConversion, context);
                        failed = true;
                        break;
                    }
                    row[j] = dao::Value(static_cast<long long>(d));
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
        if (!files::isSafeName(doneName)) ec = std::make_error_code(std::errc::invalid_argument);
        else fs::copy_file(dataFile, processed + "/" + doneName, fs::copy_options::overwrite_existing, ec);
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

}  // namespace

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
                if (!isWholeNumber(optionText, option)) throw vb::Error(13, "Option \"" + optionText + "\" of a default");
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
        auto rs = db.openRecordset("SELECT Name FROM \"ListNames\" WHERE Name = ?", dao::RecordsetType::Snapshot, {name});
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
        if (a != std::string::npos) start = a + 6;
        else if (b != std::string::npos) start = b + 7;
        else if (c != std::string::npos) start = c + 6;
        else break;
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
        if (m_master && m_master->name() == path) db = m_master;
        else if (m_mergeDB && m_mergeDB->name() == path) db = m_mergeDB;
        else db = dao::Database::open(path);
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
        listNames = CreateOptionalLists(h.databaseName,
                                        lastCrLf == std::string::npos ? h.body.substr(0, 1) : h.body.substr(0, lastCrLf + 2));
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
    if (!files::isSafeName(doneName)) ec = std::make_error_code(std::errc::invalid_argument);
    else fs::copy_file(path, done + "/" + doneName, fs::copy_options::overwrite_existing, ec);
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
            if (ask("Clearing existing data will permanently remove most tables.  Are you sure you want to continue?")) {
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
    show(false);
}

void frmVornikMerge::SSCmdDBGen(const std::string& answer)
{
    if (answer.empty() || answer.find_first_of("\\/:") != std::string::npos) return;
    auto db = dao::Database::create(m_app + "/" + answer + ".mdb");
    db->close();
}

// --- menus --------------------------------------------------------------------

void frmVornikMerge::cmdCreateMenus_Click()
{
    const std::string path =
        m_hooks.openFile ? m_hooks.openFile("", "Menu Files (*.cnv)|*.cnv") : std::string();
    if (path.empty()) return;
    MenuMerge(path);
}

void frmVornikMerge::MenuMerge(const std::string& path)
{
    struct Entry {
        std::string menuName, defaultText, label, help, action;
        int index = 0;
    };
    const std::string context = "MenuMerge";
    label("Retrieving Menu Information...");
    if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(false);
    bar(0);
    show(true);
    pump();
    std::vector<std::string> lines;
    std::uintmax_t length = 0;
    try {
        lines = readLines(path);
        length = fs::file_size(path);
    } catch (const std::exception& e) {
        report(e, context);
        show(false);
        return;
    }
    if (length == 0) {
        show(false);
        return;
    }
    const std::string marker = C250 + "MENU ID\\";
    std::vector<Entry> entries;
    std::size_t li = 0;
    std::size_t position = 0;
    auto next = [&](std::string& into) {
        if (li >= lines.size()) throw vb::Error(62);
        into = lines[li++];
        position += into.size() + 2;
    };
    auto afterSlash = [](const std::string& s) {
        const std::size_t p = s.find('\\');
        return p == std::string::npos ? s : s.substr(p + 1);
    };
    try {
        std::string markerLine;
        next(markerLine);
        while (true) {
            const std::string menuName = afterSlash(markerLine);
            std::string ignored, labels, defaultLine;
            next(ignored);
            next(labels);
            next(defaultLine);
            next(ignored);
            next(ignored);
            std::string defaultText;
            try {
                const std::string d = afterSlash(defaultLine);
                double v = 0;
                if (!isWholeNumber(d, v)) throw vb::Error(13, "Default item \"" + d + "\" of menu " + menuName);
                defaultText = std::to_string(vb::CInt(v));
            } catch (const std::exception& e) {
                report(e, context);
            }
            std::string help;
            bool atEnd = true;
            while (li < lines.size()) {
                bar(length ? (position + 1) * 100.0 / length : 0);
                pump();
                std::string line;
                next(line);
                help += line + CRLF;
                if (line.compare(0, marker.size(), marker) == 0) {
                    markerLine = line;
                    atEnd = false;
                    break;
                }
            }
            const int items = countOf(labels, "\\");
            for (int k = 1; k <= items; ++k) {
                if (entries.size() >= 2001) {
                    report("More than 2001 menu items; item " + std::to_string(k) + " of " + menuName + " is left out", 9,
                           context);
                    continue;
                }
                Entry e;
                e.menuName = menuName;
                e.defaultText = defaultText;
                e.index = k;
                e.label = GetTrimmedField(labels, k, "\\");
                e.help = GetTrimmedField(help, k, C250);
                entries.push_back(e);
            }
            if (atEnd) break;
        }
    } catch (const std::exception& e) {
        report(e, context);
    }
    // Pathways: the target of every item.
    bar(0);
    label("Extracting Pathways...");
    pump();
    try {
        std::string folder = fs::path(path).parent_path().string();
        if (folder.empty()) folder = ".";
        const std::string pathways = resolveIn(folder, "PathWays.cnv");
        if (!fs::exists(pathways)) throw vb::Error(53, "File not found: PathWays.cnv");
        for (const std::string& line : readLines(pathways)) {
            pump();
            for (Entry& e : entries) {
                if (e.menuName.empty()) break;
                const std::string head = e.menuName + " " + std::to_string(e.index) + ")";
                if (line.compare(0, head.size(), head) == 0) {
                    const std::size_t paren = line.find(')');
                    e.action = paren + 2 <= line.size() ? line.substr(paren + 2) : std::string();
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        report(e, context);
    }
    try {
        CreateMenusTable(*m_master);
    } catch (const std::exception& e) {
        report(e, context);
    }
    label("Filling Menu Table...");
    dao::Database& db = *m_master;
    const std::string sql = insertSql(
        "MENUS", {"MenuName", "Level", "Index", "Label", "SubMenu", "ScreenName", "Help", "Default"});
    std::string last;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& first = entries[i];
        if (first.menuName == last) continue;
        last = first.menuName;
        bar(i * 100.0 / entries.size());
        pump();
        try {
            auto rs = db.openRecordset("SELECT MenuName FROM \"MENUS\" WHERE MenuName = ?", dao::RecordsetType::Snapshot,
                                       {first.menuName});
            if (!rs->eof()) {
                if (!ask("The menu " + first.menuName + " already exists, would you like to overwrite it?")) continue;
                db.execute("DELETE FROM \"MENUS\" WHERE MenuName = ?", {first.menuName});
            }
        } catch (const std::exception& e) {
            report(e, context);
            continue;
        }
        for (std::size_t j = i; j < entries.size() && entries[j].menuName == first.menuName; ++j) {
            const Entry& e = entries[j];
            std::string subMenu, screen;
            const std::size_t p = e.action.find(')');
            const std::size_t p1 = p == std::string::npos ? 0 : p + 1;   // 1-based position of ")" (0 when none)
            if (e.action.empty()) {
            } else if (e.action.find(C253) != std::string::npos) {
                screen = p1 + 1 < e.action.size() ? e.action.substr(p1 + 1) : std::string();
            } else {
                const std::string rest = p1 < e.action.size() ? e.action.substr(p1) : std::string();
                if (rest != "end of path") subMenu = rest;
            }
            try {
                db.execute(sql, {e.menuName, e.menuName == "200-1-0" ? 0 : 1, e.index - 1, e.label,
                                 subMenu.empty() ? dao::Value() : dao::Value(subMenu),
                                 screen.empty() ? dao::Value() : dao::Value(screen), e.help,
                                 e.defaultText.empty() ? dao::Value() : dao::Value(std::stoi(e.defaultText))});
            } catch (const std::exception& ex) {
                report(ex, context);
            }
        }
    }
    show(false);
}

// --- maintenance tools ------------------------------------------------------------

namespace {

// An item table: at least two fields, the second named exactly "O4".
bool isItemTable(const dao::TableDef& def) { return def.fields.size() >= 2 && def.fields[1].name == "O4"; }

bool matchesTail(const std::string& upperName, const std::string& tail)
{
    return upperName.size() >= tail.size() && upperName.compare(upperName.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void frmVornikMerge::cmdClearCurrentData_Click(const std::string& chosenFile)
{
    if (chosenFile.empty()) return;
    const std::string upper = vb::UCase(fileNameOf(chosenFile));
    std::shared_ptr<dao::Database> target;
    try {
        if (matchesTail(upper, vb::UCase(gbl::EditionCode) + ".MDB")) target = catalogDB();
        else if (matchesTail(upper, "FNLX.MDB")) target = m_master;
        else {
            notice("This is not a recognized database name");
            return;
        }
        if (!ask("This process will remove all data excluding lists and definitions.  Are you very sure you want to "
                 "proceed"))
            return;
        bar(0);
        label("Clearing database:  " + target->name());
        show(true);
        pump();
        const std::vector<std::string> tables = target->tableNames();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            bar((i + 1) * 100.0 / tables.size());
            pump();
            if (isItemTable(target->tableDef(tables[i])))
                target->execute("DELETE FROM " + dao::quoteIdentifier(tables[i]));
        }
    } catch (const std::exception& e) {
        report(e, "cmdClearCurrentData_click");
    }
    show(false);
}

void frmVornikMerge::FindMissingIndexes()
{
    std::string text = "Looking for missing indexes...";
    modGblProcs::SetErrorReportText(text);
    pump();
    auto pass = [&](dao::Database& db, const std::string& tag) {
        for (const std::string& table : db.tableNames()) {
            // A failing step is tried again, a few times at most.
            for (int attempt = 0; attempt < 3; ++attempt) {
                try {
                    const dao::TableDef def = db.tableDef(table);
                    const auto& ix = def.indexes;
                    const bool inOrder = (ix.size() == 2 || ix.size() == 3) && ix[0].name == "NameIndex" &&
                                         ix[1].name == "O4Index";
                    if (!inOrder) {
                        if (def.fields.size() > 2) text += "\r\n" + tag + "Table:  " + table;
                        pump();
                    }
                    break;
                } catch (const vb::Error& e) {
                    notice(e.description() + std::to_string(e.number()));
                }
            }
        }
        modGblProcs::SetErrorReportText(text);
    };
    try {
        pass(*catalogDB(), "BRENTAX      ");
    } catch (const std::exception& e) {
        notice(e.what());
    }
    if (m_master) pass(*m_master, "FNLX      ");
    modGblProcs::SetErrorReportText(text);
}

void frmVornikMerge::cmdBadO4Search_Click()
{
    std::ofstream out(m_app + "/o4check.txt", std::ios::binary | std::ios::trunc);
    auto pass = [&](dao::Database& db, const std::string& tag) {
        for (const std::string& table : db.tableNames()) {
            if (!isItemTable(db.tableDef(table))) continue;
            auto rs = db.openRecordset("SELECT * FROM " + dao::quoteIdentifier(table) + " WHERE O4 = 0",
                                       dao::RecordsetType::Dynaset);
            if (!rs->eof()) out << table << tag << "\r\n";
        }
    };
    try {
        if (!m_master) Form_Load();
        pass(*m_master, "   Fnlx");
        pass(*catalogDB(), "   " + gbl::EditionCode);
    } catch (const std::exception& e) {
        report(e, "cmdBadO4Search_click");
    }
}

void frmVornikMerge::FixAssemblyPointers()
{
    try {
        std::shared_ptr<dao::Database> db = catalogDB();
        const std::string options = db->checkedTableName("FL_EXTRU OPTIONS");
        const dao::TableDef def = db->tableDef(options);
        auto parts = db->openRecordset("SELECT * FROM \"CATALOG PARTS\" WHERE Name LIKE 'A/%'", dao::RecordsetType::Snapshot);
        for (; !parts->eof(); parts->moveNext()) {
            const dao::Value o4 = parts->field("O4");
            auto existing = db->openRecordset("SELECT O4 FROM " + dao::quoteIdentifier(options) + " WHERE O4 = ?",
                                              dao::RecordsetType::Snapshot, {o4});
            if (!existing->eof()) continue;
            std::vector<std::string> cols;
            std::vector<dao::Value> vals;
            auto set = [&](const std::string& column, const dao::Value& v) {
                if (const dao::FieldDef* f = def.field(column)) {
                    cols.push_back(f->name);
                    vals.push_back(v);
                }
            };
            set("Name", parts->field("Name"));
            set("O4", o4);
            set("DESIGN", dao::Value(true));
            set("SCREEN NAME=FL_EXTRU DESIGN PARAM", dao::Value("FL_EXTRU DESIGN PARAM"));
            set("Assemb Data", dao::Value(true));
            set("SCREEN NAME=ASSEMBLY DATA", dao::Value("ASSEMBLY DATA"));
            db->execute(insertSql(options, cols), vals);
        }
    } catch (const std::exception& e) {
        report(e, "FixAssemblyPointers");
    }
}

void frmVornikMerge::cmdDashStrip_Click(const std::string& pickedFile)
{
    if (pickedFile.empty()) return;
    const std::string name = fileNameOf(pickedFile);
    if (name.find('.') == std::string::npos) return;   // a folder without a file picked
    const fs::path folder = fs::path(pickedFile).parent_path();
    std::error_code ec;
    std::vector<fs::path> candidates;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) candidates.push_back(it->path());
    std::sort(candidates.begin(), candidates.end());
    for (const fs::path& path : candidates) {
        const std::string file = path.filename().string();
        if (file.empty() || file[0] == '.' || file.find('-') == std::string::npos || file.find('.') == std::string::npos)
            continue;
        std::string stripped;
        for (char c : file)
            if (c != '-') stripped += c;
        const fs::path to = folder / stripped;
        std::error_code rec;
        if (fs::exists(to, rec)) {
            // A file of the new name is there already: this one keeps its name.
            report("The file " + stripped + " exists already; " + file + " keeps its name", 58, "cmdDashStrip_Click");
            continue;
        }
        fs::rename(path, to, rec);
        if (rec) report("The file " + file + " cannot be renamed: " + rec.message(), 75, "cmdDashStrip_Click");
    }
}

// --- price multipliers -------------------------------------------------------------

void frmVornikMerge::MultiplierConvert(const std::string& priceListDatabase)
{
    bar(0);
    label("Appling Multipliers");
    if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(false);
    show(true);
    pump();
    std::shared_ptr<dao::Database> db;
    try {
        if (priceListDatabase.empty()) throw vb::Error(3024, "No database was chosen");
        db = dao::Database::open(priceListDatabase);
        auto top = db->openRecordset("SELECT * FROM FinalPartList ORDER BY O4 DESC LIMIT 1", dao::RecordsetType::Snapshot);
        if (!top->eof()) {
            const std::int32_t highest = modGblProcs::NullToLong(top->field("O4"));
            for (std::int32_t n = 1; n <= highest && n > 0; ++n) {
                auto rs = db->openRecordset("SELECT * FROM FinalPartList WHERE O4 = ?", dao::RecordsetType::Dynaset,
                                            {static_cast<long long>(n)});
                if (rs->eof()) continue;
                label("Applying Multipliers  ( " + modGblProcs::NullToString(rs->field("Item")) + " )...");
                bar(static_cast<float>(n * 100.0 / highest));
                pump();
                if (!rs->findFirst("FINISH = ?", {"#3K BRONZE"})) continue;
                const double base = modGblProcs::NullToDouble(rs->field("List"));
                for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                    const double m = modGblProcs::NullToDouble(rs->field("MULTIPLIER"));
                    rs->edit();
                    rs->setField("List", base * m);
                    rs->update();
                }
            }
        }
    } catch (const std::exception& e) {
        report(e, "MultiplierConvert");
    }
    show(false);
    try {
        if (db) db->close();
    } catch (...) {
    }
}

// --- part pricing -------------------------------------------------------------------

std::shared_ptr<dao::Database> frmVornikMerge::catalogDB()
{
    if (!m_catalog) {
        const std::string path = resolveIn(m_app, gbl::EditionCode + ".mdb");
        if (m_mergeDB && m_mergeDB->isOpen() && m_mergeDB->name() == path) m_catalog = m_mergeDB;
        else m_catalog = dao::Database::open(path);
    }
    return m_catalog;
}

namespace {

std::string priceField(const std::string& line, int n)
{
    std::string v = GetTrimmedField(line, n, ",");
    for (char& c : v)
        if (c == '"') c = ' ';
    return vb::Trim(v);
}

}  // namespace

void frmVornikMerge::cmdPartPricing_Click()
{
    const std::string path = m_hooks.openFile ? m_hooks.openFile("", "CSV Files (*.csv)|*.csv") : std::string();
    if (path.empty()) return;
    MergePartPricing(path);
}

void frmVornikMerge::MergePartPricing(const std::string& priceFile)
{
    const std::string context = "MergePartPricing";
    if (priceFile.empty()) return;
    std::ofstream errors;
    try {
        errors.open(m_app + "/PricingErr.txt", std::ios::binary | std::ios::trunc);
        if (!errors) throw vb::Error(75, "PricingErr.txt cannot be written");
        label("Merging Pricing Information...");
        if (m_hooks.progressCancelVisible) m_hooks.progressCancelVisible(true);
        bar(0);
        show(true);
        pump();
        if (!m_master) Form_Load();
        std::vector<std::string> finishes;
        {
            auto rs = m_master->openRecordset("SELECT FNLXFINISH FROM \"FL_COLORS2\"", dao::RecordsetType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) finishes.push_back(modGblProcs::NullToString(rs->field(0)));
        }
        std::shared_ptr<dao::Database> catalog = catalogDB();
        // The part table of the catalog in the record store's open-table cache.
        std::string catalogPath = catalog->name();
        modGblProcs::OpenCatalog("CATALOG PARTS", catalogPath);
        const auto recall = RecallPartRecord ? RecallPartRecord
                                             : [](dao::Database&, const std::string& part, std::string& record) {
                                                   std::string key = part, table = "CATALOG PARTS";
                                                   int delimiter = 0;
                                                   std::int32_t counter = 0;
                                                   return modGblProcs::RecallRecordString(key, table, record, true, false,
                                                                                          delimiter, counter);
                                               };
        for (std::string line : readLines(priceFile)) {
            line += ",";
            if (countOf(line, ",") < 3) {
                notice("the file you have selected is not formated correctly");
                break;
            }
            std::string part = priceField(line, 1);
            if (!part.empty() && part[0] == '0') part.erase(0, 1);
            label("Editing pricing information for:  " + part + "...");
            pump();
            const double price = vb::Val(priceField(line, 3));
            std::string finish = priceField(line, 2);
            if (finish == "0") finish = "00";
            std::string record;
            if (!recall(*catalog, part, record)) {
                modGblProcs::ReportError("PartNotFound", "0", "PartName = " + part);
                ++m_failures;
                errors << part << "\r\n";
                continue;
            }
            const std::string o4 = GetTrimmedField(record, 2, C250);
            const std::size_t at = record.find(" PRICING\\");
            const std::size_t fl = at == std::string::npos ? std::string::npos : record.rfind("FL_", at);
            if (fl == std::string::npos) {
                notice("no pricing screenfound");
                continue;
            }
            const std::string table = catalog->checkedTableName(record.substr(fl, at + 8 - fl));
            const bool numbered = vb::Val(finish) > 0 || finish == "00";
            const std::string prefix = numbered ? "#" + finish : finish;
            for (const std::string& name : finishes) {
                if (name.size() >= prefix.size() && vb::equalsNoCase(name.substr(0, prefix.size()), prefix)) {
                    finish = name;
                    break;
                }
            }
            const dao::TableDef def = catalog->tableDef(table);
            if (def.fields.size() < 3) throw vb::Error(3265, "The pricing table " + table + " has too few columns");
            auto rs = catalog->openRecordset("SELECT * FROM " + dao::quoteIdentifier(table) + " WHERE Name = ?",
                                             dao::RecordsetType::Dynaset, {part});
            if (rs->findFirst("Finish = ?", {finish})) rs->edit();
            else rs->addNew();
            rs->setField("Name", part);
            rs->setField("O4", static_cast<long long>(vb::Val(o4)));
            rs->setField("Finish", finish);
            rs->setField(2, part);
            rs->setField("Package", price);
            rs->update();
            if (m_hooks.progressStillShown && !m_hooks.progressStillShown()) break;
            if (m_bar >= 95) bar(0);
            bar(m_bar + 5);
            pump();
        }
    } catch (const std::exception& e) {
        report(e, context);
    }
    show(false);
}

// --- headless build -------------------------------------------------------------

int buildDatabases(const std::string& sourceFolder, const std::string& outFolder)
{
    modGblProcs::setEchoToStderr(true);
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        std::fprintf(stderr, "equarro: the merge-file folder %s does not exist\n", sourceFolder.c_str());
        return 1;
    }
    fs::create_directories(outFolder, ec);
    // The build consumes the files it takes, so it works on a copy in the
    // data folder's own "csvs".
    const std::string csvs = outFolder + "/csvs";
    fs::remove_all(csvs, ec);
    fs::create_directories(csvs + "/temp", ec);
    if (ec) {
        std::fprintf(stderr, "equarro: cannot create %s: %s\n", csvs.c_str(), ec.message().c_str());
        return 1;
    }
    for (fs::directory_iterator it(sourceFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::error_code cec;
        fs::copy_file(it->path(), csvs + "/" + it->path().filename().string(), fs::copy_options::overwrite_existing, cec);
        if (cec) {
            std::fprintf(stderr, "equarro: cannot copy %s: %s\n", it->path().string().c_str(), cec.message().c_str());
            return 1;
        }
    }
    MergeHooks hooks;
    hooks.message = [](const std::string& text) { std::fprintf(stderr, "equarro: %s\n", vb::toTerminal(text).c_str()); };
    int failures = 0;
    {
        frmVornikMerge merge(outFolder, hooks);
        try {
            merge.Form_Load();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "equarro: the master database cannot be opened or created: %s\n", e.what());
            return 1;
        }
        merge.RequireDataFile = true;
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
                    fail("No header loaded the data file " + file + " and its table " + table + " does not exist", 0);
                    continue;
                }
                loadRowsByTableColumns(*db, left, db->checkedTableName(table), fail);
                std::error_code mec;
                fs::create_directories(csvs + "/processed", mec);
                const std::string doneName = replaceFirstSlash(table) + ".csv";
                if (!files::isSafeName(doneName)) mec = std::make_error_code(std::errc::invalid_argument);
                else fs::copy_file(left, csvs + "/processed/" + doneName, fs::copy_options::overwrite_existing, mec);
                if (!mec) fs::remove(left, mec);
            } catch (const std::exception& e) {
                if (auto* v = dynamic_cast<const vb::Error*>(&e)) fail(v->description(), v->number());
                else fail(e.what(), 0);
            }
        }
        for (const std::string& left : listFiles(csvs, ".hed")) {
            modGblProcs::ReportError("The header " + fileNameOf(left) + " was not completed", "0", "CreateDBase");
            ++failures;
        }
        merge.Form_Unload();
    }
    // The keyword indexes of the catalogs that have a keyword dictionary: the
    // record store's rebuild encodes them from the items' keyword lists.
    try {
        auto master = dao::Database::open(resolveIn(outFolder, "Fnlx.mdb"));
        const std::string catalogPath = resolveIn(outFolder, gbl::EditionCode + ".mdb");
        std::shared_ptr<dao::Database> catalog = fs::exists(catalogPath) ? dao::Database::open(catalogPath) : nullptr;
        catalogstore::Hooks saved = catalogstore::hooks();
        catalogstore::resetStoreState();
        catalogstore::hooks().masterDatabase = [&] { return master; };
        catalogstore::hooks().catalogDatabase = [&] { return catalog; };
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
        catalogstore::resetStoreState();
        catalogstore::hooks() = saved;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e.what(), "0", "ArrangeKeyworddata");
        ++failures;
    }
    // Every database the build wrote is checked as a whole.
    for (const std::string& file : listFiles(outFolder, ".mdb")) {
        try {
            auto db = dao::Database::open(file);
            std::string result;
            char* error = nullptr;
            sqlite3_exec(
                db->handle(), "PRAGMA integrity_check",
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                    return 0;
                },
                &result, &error);
            if (error) {
                result = error;
                sqlite3_free(error);
            }
            if (result != "ok") {
                modGblProcs::ReportError("The database is damaged: " + result, "3343", "CreateDBase: " + fileNameOf(file));
                ++failures;
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e.what(), "0", "CreateDBase: " + fileNameOf(file));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

}  // namespace generator
