#include "project/modDbsUtils_projects.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/project_state.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace modDbsUtils {

namespace {

const std::string kField(1, static_cast<char>(250));
const std::string kItem(1, static_cast<char>(255));

// A new id one above the highest stored one; 32-bit ids end at 2,147,483,647.
std::int32_t nextId(const dao::Value& highest)
{
    const std::int64_t next = static_cast<std::int64_t>(modGblProcs::NullToLong(highest)) + 1;
    return vb::CLng(static_cast<double>(next));
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

}   // namespace

std::string ProjectFilePath(const std::string& projectFolder, const std::string& projectName)
{
    return files::insideFolder(files::resolve(projectFolder), projectName + ".mdb");
}

std::string CurrentProjectFilePath()
{
    return ProjectFilePath(gbl::ProjectFolder, gbl::CurrentProject);
}

std::shared_ptr<dao::Database> OpenProjectFile(const std::string& path)
{
    auto& shared = project_state::ProjectDB;
    if (shared && shared->isOpen() && sameFile(shared->name(), path)) return shared;
    return dao::Database::open(path);
}

dao::Database& ProjectDatabase()
{
    auto& db = project_state::ProjectDB;
    if (!db || !db->isOpen()) db = dao::Database::open(CurrentProjectFilePath());
    return *db;
}

// ---- the project file -------------------------------------------------------------

bool CreateProjectDbs()
{
    std::string templatePath;
    bool found = false;
    try {
        templatePath = files::resolve("Project.mdb");
        found = fs::is_regular_file(templatePath);
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "CreateProjectDbs");
        found = false;
    }
    if (!found) {
        ui::MsgBox("Error: locating Project database", ui::vbCritical + ui::vbOKOnly);
        return false;
    }
    try {
        const std::string target = CurrentProjectFilePath();
        const fs::path folder = fs::path(target).parent_path();
        if (!folder.empty()) files::makeDirs(folder.string());
        // Written beside the target and renamed over it, so a failed copy never
        // leaves half a project database under the project's name.
        const std::string temp = target + ".creating";
        fs::copy_file(templatePath, temp, fs::copy_options::overwrite_existing);
        fs::rename(temp, target);
        return true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "CreateProjectDbs");
        return false;
    }
}

void AddProjectRecord()
{
    auto& db = project_state::ProjectDB;
    if (!db) vb::raise(91, "Object variable or With block variable not set");
    auto rs = db->openRecordset("Project", dao::RecordsetType::Table);
    rs->addNew();
    rs->setField("ProjectName", gbl::CurrentProject);
    rs->setField("TotalFrameSetCount", 0);
    rs->setField("BidDate", vb::Date());
    rs->update();
    rs->close();
}

// ---- ids and counters -----------------------------------------------------------

std::int32_t GetNextFrameSetId(bool updateFlag)
{
    std::int32_t result = 0;
    std::shared_ptr<dao::Database> db;
    auto step = [&](const std::function<void()>& f) { modGblProcs::RunStep("GetNextFrameSetId", f); };
    step([&] { db = OpenProjectFile(CurrentProjectFilePath()); });
    step([&] {
        if (!db) vb::raise(91, "Object variable or With block variable not set");
        auto rs =
            db->openRecordset("SELECT MAX(FrameSetID) AS MaxFrameSetID FROM FrameSets", dao::RecordsetType::Snapshot);
        if (!rs->eof()) result = nextId(rs->field("MaxFrameSetID"));
        rs->close();
    });
    if (updateFlag && result != 0) {
        step([&] {
            db->execute("UPDATE Project SET TotalFrameSetCount = ?, FrameSetCount = ?",
                        {dao::Value(result), dao::Value(result)});
        });
    }
    return result;
}

std::int32_t GetNextFrameId(const std::string& frameSetName, bool updateFlag)
{
    auto& db = project_state::ProjectDB;
    if (!db) vb::raise(91, "Object variable or With block variable not set");
    std::int32_t result = 0;
    {
        auto rs = db->openRecordset("SELECT MAX(FrameID) AS MAXFrameID FROM Frames;", dao::RecordsetType::Snapshot);
        if (!rs->eof()) result = nextId(rs->field("MAXFrameID"));
        rs->close();
    }
    if (result < 1) result = 1;
    if (updateFlag) {
        auto rs = db->openRecordset("FrameSets", dao::RecordsetType::Dynaset);
        if (rs->findFirst("FrameSetName = ?", {dao::Value(frameSetName)})) {
            rs->edit();
            rs->setField("FrameCount", static_cast<std::int64_t>(modGblProcs::NullToLong(rs->field("FrameCount"))) + 1);
            rs->update();
        } else {
            // The set is named as the caller asked, so that the next frame of
            // the same name finds it.
            rs->addNew();
            rs->setField("FrameSetName", frameSetName);
            rs->setField("FRAMESETID", GetNextFrameSetId(true));
            rs->setField("FrameCount", 1);
            rs->update();
        }
        rs->close();
    }
    return result;
}

std::string GetLastFrameKey()
{
    auto& db = project_state::ProjectDB;
    if (!db) vb::raise(91, "Object variable or With block variable not set");
    auto rs = db->openRecordset("Frames", dao::RecordsetType::Table);
    std::string out;
    if (!(rs->bof() && rs->eof())) {
        rs->moveLast();
        out = std::to_string(modGblProcs::NullToLong(rs->field("FRAMESETID"))) + kField +
              std::to_string(modGblProcs::NullToLong(rs->field("FRAMEID"))) + kField;
    }
    rs->close();
    return out;
}

std::string GetLastFrameKeyInFrameSet(std::int32_t frameSetId)
{
    std::string out;
    modGblProcs::RunStep("modDbsUtils: GetLastFrameKeyInFrameSet", [&] {
        auto& db = project_state::ProjectDB;
        if (!db) vb::raise(91, "Object variable or With block variable not set");
        auto rs = db->openRecordset("SELECT * FROM Frames WHERE FrameSetId = ? ORDER BY FrameSetId, FrameId;",
                                    dao::RecordsetType::Snapshot, {dao::Value(frameSetId)});
        if (!rs->eof()) {
            rs->moveLast();
            out = std::to_string(modGblProcs::NullToLong(rs->field("FRAMESETID"))) +
                  std::to_string(modGblProcs::NullToLong(rs->field("FRAMEID")));
        }
        rs->close();
    });
    return out;
}

bool ProjectHasWindowFabs()
{
    auto& db = project_state::ProjectDB;
    if (db) db->close();
    db.reset();
    db = dao::Database::open(CurrentProjectFilePath());
    const auto names = db->tableNames();
    const bool has = std::find(names.begin(), names.end(), "WindowFabs") != names.end();
    db->close();
    db.reset();
    return has;
}

bool IsFormLoaded(const std::string& formName)
{
    const auto names = ui::loadedWindowNames();
    return std::find(names.begin(), names.end(), formName) != names.end();
}

// ---- the project index -------------------------------------------------------------

void UpdateOrderListEntry(const std::string& projectFolder, const std::string& projectName, double when, bool useDate)
{
    std::shared_ptr<dao::Database> index, project;
    std::unique_ptr<dao::Recordset> entry, row;
    try {
        index = dao::Database::open(files::resolve("OrderList.mdb"));
        entry = index->openRecordset("SELECT * FROM Project WHERE ProjectName = ? AND Path = ?",
                                     dao::RecordsetType::Dynaset, {dao::Value(projectName), dao::Value(projectFolder)});
        const std::string file = ProjectFilePath(projectFolder, projectName);
        project = OpenProjectFile(file);
        row = project->openRecordset("Project", dao::RecordsetType::Table);
        if (row->bof() && row->eof()) return;

        if (entry->bof() && entry->eof()) {
            entry->addNew();
        } else {
            entry->moveFirst();
            entry->edit();
        }
        double created = when, modified = when;
        if (!useDate) {
            double fileTime = 0;
            const bool hasFileTime = vb::FileDateTime(file, fileTime);
            auto dateOf = [&](const char* column) {
                try {
                    const dao::Value v = row->field(column);
                    if (v.isInteger() || v.isReal()) return v.toDouble();
                } catch (const std::exception&) {
                }
                return hasFileTime ? fileTime : 0.0;
            };
            created = dateOf("DateCreated");
            modified = dateOf("DateModified");
            if (modified < created) modified = created;
        }
        // A column that cannot be read or written is passed over silently.
        auto put = [&](const char* column, const std::function<dao::Value()>& value) {
            try {
                entry->setField(column, value());
            } catch (const std::exception&) {
            }
        };
        put("DateCreated", [&] { return dao::Value(created); });
        put("ProjectName", [&] { return dao::Value(modGblProcs::NullToString(row->field("ProjectName"))); });
        put("Customer", [&] { return dao::Value(modGblProcs::NullToString(row->field("Customer"))); });
        put("FrameSetCount", [&] { return dao::Value(modGblProcs::NullToLong(row->field("FrameSetCount"))); });
        put("FrameCount", [&] { return dao::Value(modGblProcs::NullToLong(row->field("FrameCount"))); });
        put("DateModified", [&] { return dao::Value(modified); });
        put("OrderID", [] { return dao::Value(0); });
        put("Path", [&] { return dao::Value(projectFolder); });
        entry->update();
    } catch (const std::exception&) {
        // The index is left as it was.
        if (entry && entry->editMode() != dao::EditMode::None) {
            try {
                entry->cancelUpdate();
            } catch (const std::exception&) {
            }
        }
    }
}

bool DeleteProject(const std::string& projectFolder, const std::string& projectName, const std::string&)
{
    try {
        auto index = dao::Database::open(files::resolve("OrderList.mdb"));
        index->execute("DELETE FROM Project WHERE ProjectName = ? AND Path = ?",
                       {dao::Value(projectName), dao::Value(projectFolder)});
        index->close();
        const std::string file = ProjectFilePath(projectFolder, projectName);
        auto& shared = project_state::ProjectDB;
        if (shared && shared->isOpen() && sameFile(shared->name(), file)) {
            shared->close();
            shared.reset();
        }
        if (fs::exists(file)) fs::remove(file);
        return true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "modDbsUtils:DeleteProject");
        return false;
    }
}

void RemoveExtraProjectRows(const std::string& projectFolder, const std::string& projectName)
{
    try {
        const std::string file = ProjectFilePath(projectFolder, projectName);
        if (!fs::exists(file)) return;
        auto db = OpenProjectFile(file);
        auto rs = db->openRecordset("Project", dao::RecordsetType::Table);
        if (rs->bof() && rs->eof()) return;
        rs->moveFirst();
        // Bounded by the rows the table held when the walk began.
        const long rows = rs->recordCount();
        rs->moveNext();
        for (long i = 1; i < rows && !rs->eof(); ++i) {
            try {
                rs->remove();
            } catch (const std::exception&) {
            }
            rs->moveNext();
        }
        rs->close();
    } catch (const std::exception&) {
        // Nothing is changed when the file cannot be opened or has no Project table.
    }
}

bool UpdateFramePrices(const std::string& framePriceList, const std::string&)
{
    bool result = false;
    const long items = static_cast<long>(std::count(framePriceList.begin(), framePriceList.end(), kItem[0]));
    std::size_t start = 0;
    for (long i = 0; i < items; ++i) {
        const std::size_t end = framePriceList.find(kItem[0], start);
        const std::string item = framePriceList.substr(start, end - start);
        start = end + 1;
        try {
            std::array<std::string, 4> field;
            std::size_t p = 0;
            for (auto& f : field) {
                const std::size_t q = item.find(kField[0], p);
                if (q == std::string::npos) break;
                f = vb::RTrim(item.substr(p, q - p));
                p = q + 1;
            }
            const std::int32_t frameId = vb::CLng(vb::Val(field[1]));
            const double price = vb::Val(field[3]);
            auto& db = project_state::ProjectDB;
            if (!db) vb::raise(91, "Object variable or With block variable not set");
            db->execute("UPDATE FrameNames SET FramePrice = ? WHERE ProjectName = ? AND FrameID = ?",
                        {dao::Value(price), dao::Value(field[0]), dao::Value(frameId)});
            result = true;
        } catch (const std::exception&) {
            ui::MsgBox("Error in Order Status Update", ui::vbOKOnly);
            return result;
        }
    }
    return result;
}

// ---- stored recaps -------------------------------------------------------------------

void DeleteRecapByName(const std::string& recapName)
{
    static const char* const kRecapSteps[][2] = {
        {"FL_BID ACTUAL GLAZING", "NAME"},
        {"FL_BID BREAKMETAL", "NAME"},
        {"FL_BID DOORS", "NAME"},
        {"FL_BID LABOR", "O4"},
        {"FL_BID MARKUP", "O4"},
        {"FL_BID S/L METAL", "NAME"},
        {"FL_BID TAX", "O4"},
        {"FL_BID VINYL", "NAME"},
        {"FL_CHARGES", "NAME"},
        {"FL_GEN ELEV PARAM", "NAME"},
        {"FL_RECAP REPORTS", "NAME"},
    };
    static const char* const kOrderTables[] = {"FL_GLASS PO",   "FL_HARDWARE PO", "FL_MET PO",     "FL_PORD 3",
                                               "FL_SPECIAL PO", "FL_VINYL PO",    "PURCHASE ORDER"};

    auto recap = dao::Database::open(files::resolve("Recap.mdb"));
    std::int32_t o4 = 0;
    {
        auto rs = recap->openRecordset("SELECT * FROM \"FL_RECAP REPORTS\" WHERE Name = ?",
                                       dao::RecordsetType::Snapshot, {dao::Value(recapName)});
        if (!rs->eof()) {
            rs->moveFirst();
            o4 = modGblProcs::NullToLong(rs->field("O4"));
        }
        rs->close();
    }
    for (const auto& step : kRecapSteps) {
        const bool byName = std::string(step[1]) == "NAME";
        recap->execute("DELETE FROM " + dao::quoteIdentifier(step[0]) + " WHERE " + step[1] + " = ?",
                       {byName ? dao::Value(recapName) : dao::Value(o4)});
    }
    recap->close();

    auto orders = dao::Database::open(files::resolve("PurchaseOrder.mdb"));
    for (const char* table : kOrderTables)
        orders->execute("DELETE FROM " + dao::quoteIdentifier(table) + " WHERE NAME = ?", {dao::Value(recapName)});
    orders->close();
}

}   // namespace modDbsUtils
