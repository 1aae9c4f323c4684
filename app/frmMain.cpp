#include "app/frmMain.h"

#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/upkeep/modGblProcs_upkeep.h"
#include "common/Module1_text.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"
#include "screens/modGblProcs_gridreads.h"
#include "server/modNetDB.h"

#include <algorithm>
#include <filesystem>

#ifndef EQ_VERSION_TEXT
#define EQ_VERSION_TEXT "0.1.0"
#endif

namespace frmMainLogic {

namespace fs = std::filesystem;

namespace {
const char kFieldEnd = static_cast<char>(250);
const std::string kUsa = "DEVELOPED & SUPPORTED IN THE U.S.A.";

// An error text set in a sentence: without its own closing full stop.
std::string reason(const std::exception& e)
{
    std::string text = e.what();
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string prefix3(const std::string& edition)
{
    return vb::UCase(edition.substr(0, std::min<std::size_t>(3, edition.size())));
}

}   // namespace

std::string VersionText()
{
    return EQ_VERSION_TEXT;
}

std::string MainCaption(const std::string& editionCode, const std::string& version)
{
    const std::string p = prefix3(editionCode);
    const std::string five(5, ' ');
    if (p == "BRE") return "Fenlorix+" + five + version;
    if (p == "DRA") return "eMIRTANE" + five + version + "   " + kUsa;
    if (p == "MIR") return "eVEKO" + five + version + "   " + kUsa;
    if (p == "VEL") return "VELSTRAND SOLUTION SOFTWARE" + five + "v" + version + "   " + kUsa;
    return "eQUARRO" + five + editionCode + "  " + version + "   " + kUsa;
}

bool UsesOwnIcon(const std::string& editionCode)
{
    return prefix3(editionCode) == "BRE";
}

CatalogChoice ChooseCatalog(const std::string& dataFolder, const std::string& editionCode)
{
    CatalogChoice c;
    std::vector<std::string> databases;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dataFolder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && vb::UCase(name.substr(name.size() - 4)) == ".MDB") databases.push_back(name);
    }
    std::sort(databases.begin(), databases.end());
    if (databases.size() > 1) {
        for (const auto& name : databases)
            if (vb::UCase(name) == editionCode + ".MDB") c.entries.push_back(name.substr(0, name.size() - 4));
        if (c.entries.size() == 1)
            c.listText = c.entries.front();
        else {
            c.askUser = true;
            c.entries.clear();   // the window shows its list empty
        }
    } else if (databases.size() == 1) {
        const std::string& file = databases.front();
        c.name = vb::UCase(file.substr(0, file.size() - 4));
        c.path = (fs::path(dataFolder) / file).string();
    }
    return c;
}

bool ResolveCatalog(const std::string& dataFolder, const CatalogChoice& choice, const CatalogAnswer& answer,
                    std::string& path, std::string& name)
{
    if (!choice.path.empty()) {
        path = choice.path;
        name = choice.name;
        return true;
    }
    const std::string text = choice.askUser ? answer.listText : choice.listText;
    if (choice.askUser && answer.cancelled) return false;
    if (choice.askUser && !answer.browsedPath.empty()) {
        path = answer.browsedPath;
        name = vb::UCase(text);
        return !name.empty();
    }
    if (text.empty()) return false;
    // A typed name stays inside the data folder.
    if (!files::isSafeName(text)) return false;
    path = files::resolve(files::insideFolder(dataFolder, text + ".mdb"));
    name = vb::UCase(text);
    return true;
}

void ApplyGeneralParameters(const std::string& record)
{
    // Fields are read as the record readers give them: trailing blanks
    // dropped, a field the record does not hold is the empty text.
    const std::string delimiter(1, kFieldEnd);
    auto field = [&](std::int32_t n) {
        std::string text = record;
        return Module1::GetDelimitedField(text, n, delimiter);
    };
    const std::string f5 = field(5);
    gbl::FractionPrecision = 1.0;
    double f5Value = 0.0;
    VBGENIN::DIMENSION_VALUE(f5, f5Value);
    if (f5 == "1/16" || f5Value == 0.0625) gbl::FractionPrecision = 0.0;

    const std::string f25 = vb::UCase(field(25));
    gbl::DecimalInchMode = 0;
    if (f25 == "TRUE" || f25 == "Y") gbl::DecimalInchMode = 1;

    // Only the exact text "False" means inches; any other text, the empty one
    // included, is metric.  A record without field 29 (a catalog older than
    // the metric switch, or no record at all) is in inches.
    const bool hasField29 = std::count(record.begin(), record.end(), kFieldEnd) >= 29;
    if (!hasField29 || field(29) == "False") {
        gbl::MetricMode = 0;
        gbl::MetricFactor = 1.0;
    } else {
        gbl::MetricMode = 1;
        gbl::MetricFactor = 25.4;
    }
}

namespace {
std::shared_ptr<dao::Database> openDatabase(const std::string& path)
{
    dao::OpenOptions o;
    o.exclusive = false;
    o.readOnly = false;
    return dao::Database::open(path, o);
}
}   // namespace

std::string RecallScreenData(const std::string& tableName)
{
    std::string table = tableName;
    std::string record;
    FLDATUTILS::RECALL_SCREEN_DATA(table, record);
    return record;
}

void ConnectRecordStore()
{
    // The store's services (the screen engine's reads, the server check) are
    // filled by app::wireServices(); the store starts empty.
    catalogstore::resetStoreState();
}

std::string LoadDatabases(const std::string& dataFolder, const CatalogAsker& askCatalog)
{
    gbl::CbrentaxEdition = 0;
    ConnectRecordStore();

    modGblProcs::DatabaseCompaction();

    const std::string master = files::resolve("Fnlx.mdb", dataFolder);
    gbl::MasterDbPath = master;
    if (!files::exists(master))
        return "The master database \"Fnlx.mdb\" was not found in the data folder " + dataFolder +
               ". The program will close.";
    try {
        gbl::FnlxDB = openDatabase(master);
    } catch (const std::exception& e) {
        return "The master database \"Fnlx.mdb\" could not be opened (" + reason(e) + "). The program will close.";
    }

    const CatalogChoice choice = ChooseCatalog(dataFolder, gbl::EditionCode);
    CatalogAnswer answer;
    if (choice.askUser) answer = askCatalog ? askCatalog(choice.entries) : CatalogAnswer{{}, {}, true};
    std::string path, name;
    if (!ResolveCatalog(dataFolder, choice, answer, path, name)) {
        CloseDatabases();
        return "No catalog database was chosen. The program will close.";
    }
    gbl::CatalogDbPath = path;
    gbl::CatalogDbName = name;
    // The master database alone in the folder serves as the catalog only when
    // it holds one: without the general parameters the catalog file is missing.
    std::error_code same;
    const bool catalogIsMaster = vb::equalsNoCase(path, master) || fs::equivalent(path, master, same);
    if (catalogIsMaster && !gbl::FnlxDB->hasTable("FL_GENERAL PARAMETERS")) {
        CloseDatabases();
        return "The catalog database \"" + gbl::EditionCode + ".mdb\" was not found in the data folder " + dataFolder +
               ". The program will close.";
    }
    if (!files::exists(path)) {
        CloseDatabases();
        return "The catalog database \"" + path + "\" was not found. The program will close.";
    }
    try {
        gbl::DataDB = catalogIsMaster ? gbl::FnlxDB : openDatabase(path);
    } catch (const std::exception& e) {
        CloseDatabases();
        return "The catalog database \"" + path + "\" could not be opened (" + reason(e) + "). The program will close.";
    }

    modGblProcs::GenericDataAutoUpdate();
    modNetDB::DetermineNetwork();

    // A failure while reading the parameters is retried a few times, then
    // reported; the unit state keeps what was set so far.
    for (int attempt = 1; attempt <= kParameterAttempts; ++attempt) {
        try {
            ApplyGeneralParameters(RecallScreenData("FL_GENERAL PARAMETERS"));
            break;
        } catch (const std::exception& e) {
            if (attempt == kParameterAttempts) modGblProcs::ReportError(e, "frmMain: Form_Load");
        }
    }
    return {};
}

void CloseDatabases()
{
    try {
        if (gbl::FnlxDB) gbl::FnlxDB->close();
    } catch (...) {
    }
    gbl::FnlxDB.reset();
    try {
        if (gbl::DataDB) gbl::DataDB->close();
    } catch (...) {
    }
    gbl::DataDB.reset();
}

void UnloadWork()
{
    try {
        modGblProcs::CloseHelp();
    } catch (...) {
    }
    try {
        modGblProcs::CloseSupDBases();
    } catch (...) {
    }
    if (gbl::EditionCode.substr(0, 3) == "DRA") {
        try {
            modNetDB::NetDBDisconnect();
        } catch (...) {
        }
    }
    CloseDatabases();
}

TimerActions Timer1Tick(const TimerView& view)
{
    TimerActions a;
    int loaded = view.loadedWindows;
    if (view.problemLoaded && !view.problemVisible) {
        a.unloadProblem = true;
        --loaded;
    }
    if (view.unloading) return a;
    if (loaded == 1) {
        if (!view.orderListLoaded) {
            a.showToolbar = true;
            a.loadOrderList = true;
        } else if (!view.orderListVisible) {
            a.showOrderList = true;
        }
    } else if (loaded == 2 && view.orderListLoaded) {
        if (!view.orderListVisible) a.showOrderList = true;
        if (view.orderListNormal) a.maximizeOrderList = true;
        if (!view.toolbarVisible) a.showToolbar = true;
    }
    return a;
}

}   // namespace frmMainLogic
