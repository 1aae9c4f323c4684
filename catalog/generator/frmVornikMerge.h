// The logic half of the merge program window frmVornikMerge: the database
// build from merge files, the catalog tables, triggers, defaults, vertical
// lists and lists it makes, the menu merge and the clearing of a target
// database.  The window half (catalog/generator/frmVornikMerge_ui) drives it;
// the headless build (`equarro --build-databases`) drives it without a window.
#pragma once

#include "catalog/generator/merge_header.h"
#include "platform/dao/dao.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace generator {

namespace merge {
class HeldTransactions;
}

// What the builders show and ask.  Every member may be left empty: the
// defaults show nothing and answer Yes.
struct MergeHooks {
    std::function<void(const std::string&)> progressLabel;   // frmProgress.labSearching
    std::function<void(double)> progressBar;                 // frmProgress.ProgressBar, 0-100
    std::function<void(bool)> progressVisible;               // shown / removed
    std::function<void(bool)> progressCancelVisible;
    std::function<bool()> progressStillShown;   // false after Cancel closed it
    std::function<void()> pumpEvents;
    std::function<void(const std::string&)> message;    // message box with OK
    std::function<bool(const std::string&)> askYesNo;   // Yes/No question
    std::function<std::string(const std::string& title, const std::string& filter)> openFile;
};

class frmVornikMerge {
public:
    // appFolder: the application (data) folder holding the databases and "csvs".
    explicit frmVornikMerge(std::string appFolder, MergeHooks hooks = {});
    ~frmVornikMerge();

    // Load: opens "Fnlx.mdb" of the application folder as MasterDB, or creates
    // it and gives it every screen-definition table.
    void Form_Load();
    void Form_Unload();

    // The database build: index 0 "Create Database From Merge Files",
    // index 1 "Merge Data Only (No Headers)".  With askClearing false the
    // two questions of index 0 are not asked and nothing is cleared.
    void cmdCreateDBase_Click(int index, bool askClearing = true);

    // Builders called by the build, public for the tests.
    // Returns true when a data file was loaded into the table.
    bool CreateTable(dao::Database& target, const std::string& tableName, const std::array<MergeField, 51>& fields,
                     int fieldCount, const std::string& headerFile);
    void AddTriggers(const std::string& screenName, const std::string& triggersBlock);
    void AddDefaults(const std::string& screenName, const std::string& defaultsText);
    void AddVertLists(const std::string& screenName, const std::string& verticalText);
    std::string CreateLists(const std::string& catalogName, const std::string& text);
    std::string CreateOptionalLists(const std::string& catalogName, const std::string& text);
    void ClearDBase(const std::string& path);
    void MenuMerge(const std::string& path);
    void cmdCreateMenus_Click();

    // Maintenance tools.  The master database is MasterDB; the catalog
    // database is the edition's file of the application folder.
    void cmdClearCurrentData_Click(const std::string& chosenFile);
    void FindMissingIndexes();
    void cmdBadO4Search_Click();
    void FixAssemblyPointers();
    void cmdDashStrip_Click(const std::string& pickedFile);

    // Price multipliers of a price-list database: every row of an item gets
    // the list price of its "#3K BRONZE" row times its own multiplier.
    void MultiplierConvert(const std::string& priceListDatabase);

    // The part pricing merge: prices of a price list (part, finish, price per
    // line) into the pricing tables of the catalog database.
    void MergePartPricing(const std::string& priceFile);
    void cmdPartPricing_Click();
    // Reads a part's catalog record with its sub-screen records; unset: the
    // record store's RecallRecordString on "CATALOG PARTS".
    std::function<bool(dao::Database& catalog, const std::string& part, std::string& record)> RecallPartRecord;

    // Creates an empty database file in the application folder ("Create Database").
    void SSCmdDBGen(const std::string& answer);

    dao::Database* MasterDB() const { return m_master.get(); }
    const std::string& appFolder() const { return m_app; }
    std::string csvsFolder() const;
    std::vector<std::string> headerFiles() const;   // filMergeHeaders: "*.hed", by name
    std::vector<std::string> dataFiles() const;     // filMergeCsvs: "*.csv", by name

    // Failures reported since construction (each also went to ReportError).
    int failureCount() const { return m_failures; }

    bool MergeDataOnly = false;
    bool KeepExistingData = true;
    std::string ClearedDatabases;
    std::string ReplacedTables;
    bool MergeDBOpen = false;
    // The headless build also reports a header whose table got no data file.
    bool RequireDataFile = false;

private:
    void report(const std::string& description, long number, const std::string& context);
    void report(const std::exception& e, const std::string& context);
    void label(const std::string& text);
    void bar(double value);
    void show(bool visible);
    void pump();
    void notice(const std::string& text);
    bool ask(const std::string& text);
    void stepBar();
    std::shared_ptr<dao::Database> openOrCreate(const std::string& path);
    std::string targetPath(const std::string& databaseName) const;
    void writeScreenRows(const MergeHeader& h, const std::array<MergeField, 51>& fields, int rows,
                         const std::string& positionText, const std::string& headerFile);
    void makeList(const std::string& catalogName, const std::string& name, const std::string& items);
    bool processHeader(const std::string& path);
    void copyToTemp(const std::string& dataFile);

    std::string m_app;
    MergeHooks m_hooks;
    std::shared_ptr<dao::Database> m_master;
    std::shared_ptr<dao::Database> m_mergeDB;
    // The target database's transaction over a run of headers: committed when
    // the target changes and when a database creation ends.
    std::shared_ptr<merge::HeldTransactions> m_targetWork;
    std::shared_ptr<dao::Database> catalogDB();
    std::shared_ptr<dao::Database> m_catalog;
    std::set<std::string> m_stuckHeaders;   // headers that could not be moved away
    double m_bar = 0;
    int m_failures = 0;
};

// Runs the build headless: copies the merge files of sourceFolder into
// outFolder/csvs, opens or creates the master database there, builds every
// header, merges every menu file, and reports failures on standard error.
// Returns 0 when nothing failed, 1 otherwise.
int buildDatabases(const std::string& sourceFolder, const std::string& outFolder);

}   // namespace generator
