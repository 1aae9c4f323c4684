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
        auto top =
            db->openRecordset("SELECT * FROM FinalPartList ORDER BY O4 DESC LIMIT 1", dao::RecordsetType::Snapshot);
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
        if (m_mergeDB && m_mergeDB->isOpen() && m_mergeDB->name() == path)
            m_catalog = m_mergeDB;
        else
            m_catalog = dao::Database::open(path);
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

}   // namespace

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
        const auto recall =
            RecallPartRecord ? RecallPartRecord : [](dao::Database&, const std::string& part, std::string& record) {
                std::string key = part, table = "CATALOG PARTS";
                int delimiter = 0;
                std::int32_t counter = 0;
                return modGblProcs::RecallRecordString(key, table, record, true, false, delimiter, counter);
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
            if (rs->findFirst("Finish = ?", {finish}))
                rs->edit();
            else
                rs->addNew();
            rs->setField("Name", part);
            rs->setField("O4", vb::Val(o4));   // the field rounds it and refuses what a Long cannot hold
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

}   // namespace generator
