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

// --- maintenance tools ------------------------------------------------------------

namespace {

// An item table: at least two fields, the second named exactly "O4".
bool isItemTable(const dao::TableDef& def)
{
    return def.fields.size() >= 2 && def.fields[1].name == "O4";
}

bool matchesTail(const std::string& upperName, const std::string& tail)
{
    return upperName.size() >= tail.size() && upperName.compare(upperName.size() - tail.size(), tail.size(), tail) == 0;
}

}   // namespace

void frmVornikMerge::cmdClearCurrentData_Click(const std::string& chosenFile)
{
    if (chosenFile.empty()) return;
    const std::string upper = vb::UCase(fileNameOf(chosenFile));
    std::shared_ptr<dao::Database> target;
    try {
        if (matchesTail(upper, vb::UCase(gbl::EditionCode) + ".MDB"))
            target = catalogDB();
        else if (matchesTail(upper, "FNLX.MDB"))
            target = m_master;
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
                    const bool inOrder =
                        (ix.size() == 2 || ix.size() == 3) && ix[0].name == "NameIndex" && ix[1].name == "O4Index";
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
        auto parts =
            db->openRecordset("SELECT * FROM \"CATALOG PARTS\" WHERE Name LIKE 'A/%'", dao::RecordsetType::Snapshot);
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
        if (file.empty() || file[0] == '.' || file.find('-') == std::string::npos ||
            file.find('.') == std::string::npos)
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

}   // namespace generator
