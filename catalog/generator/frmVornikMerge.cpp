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

using namespace merge;

// Helpers shared by the merge program's jobs (declared in frmVornikMerge_private.h).
namespace merge {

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
        if (vb::equalsNoCase(it->path().filename().string(), name))
            return folder + "/" + it->path().filename().string();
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
    "FL_COLORS",     "SCREENS",     "SCREENMAP",       "TOOLBARS",        "MENUS",        "DEFAULTS",
    "VERTLISTS",     "LISTNAMES",   "RESOURCES",       "REPORTS",         "SCREENPOPUPS", "TRIGGERS",
    "MSYSACES",      "MSYSMODULES", "MSYSMODULES2",    "MSYSOBJECTS",     "MSYSQUERIES",  "MSYSRELATIONSHIPS",
    "REPORTMANAGER", "TABNAMES",    "TRANSFERMANAGER", "PRICEBOOKLOOKUP",
};

}   // namespace merge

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
    if (auto* v = dynamic_cast<const vb::Error*>(&e))
        report(v->description(), v->number(), context);
    else
        report(e.what(), 0, context);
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

bool frmVornikMerge::ask(const std::string& text)
{
    return m_hooks.askYesNo ? m_hooks.askYesNo(text) : true;
}

void frmVornikMerge::stepBar()
{
    if (m_bar >= 100) bar(0);
    bar(m_bar + 1);
    pump();
}

std::string frmVornikMerge::csvsFolder() const
{
    return resolveIn(m_app, "csvs");
}
std::vector<std::string> frmVornikMerge::headerFiles() const
{
    return listFiles(csvsFolder(), ".hed");
}
std::vector<std::string> frmVornikMerge::dataFiles() const
{
    return listFiles(csvsFolder(), ".csv");
}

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
    HeldTransactions held(
        [&](const std::exception& e) { report(e, "CreateMasterDBTables"); });   // the master's tables at once
    held.hold(m_master);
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
    m_targetWork.reset();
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

}   // namespace generator
