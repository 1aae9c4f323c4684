// A catalog folder for tests: a master database "Fnlx.mdb" with its screen
// tables (SCREENS, DEFAULTS, VertLists, ScreenMap, all empty) and a catalog
// database, built with the database layer.
//
// buildCatalogDatabases makes them in a folder of the caller's (the shell's
// data folders add an edition file and open them themselves);
// CatalogFolderTest makes them in the test's data folder and registers them
// as the main window's databases, with a scripted ui and an empty record
// store, and puts all of it back in TearDown.
#pragma once

#include "catalog/store/catalogstore_services.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/ui/ui.h"
#include "support/catalog_tables.h"
#include "support/program_state.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>

namespace testsupport {

struct CatalogDatabases {
    std::shared_ptr<dao::Database> master;    // null when none was asked for
    std::shared_ptr<dao::Database> catalog;   // null when none was asked for

    void close()
    {
        if (master) master->close();
        if (catalog) catalog->close();
    }
};

// Creates "Fnlx.mdb" (when withMaster) and catalogFile (unless empty) in
// folder and returns them open.
inline CatalogDatabases buildCatalogDatabases(const std::string& folder, bool withMaster = true,
                                              const std::string& catalogFile = "BRENTAX.mdb")
{
    CatalogDatabases dbs;
    if (withMaster) {
        dbs.master = dao::Database::create(folder + "/Fnlx.mdb");
        dao::TableDef screens;
        screens.name = "SCREENS";
        screens.fields = {field("ScreenName", dao::FieldType::Text, 255),
                          field("ScreenType", dao::FieldType::Text, 255), field("FieldNo", dao::FieldType::Long),
                          field("FieldType", dao::FieldType::Text, 255)};
        dbs.master->createTable(screens);
        screenTables(*dbs.master);
    }
    if (!catalogFile.empty()) dbs.catalog = dao::Database::create(folder + "/" + catalogFile);
    return dbs;
}

class CatalogFolderTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        resetProgramState();
        DataFolderTest::SetUp();
        ui::setBackend(m_ui);
        catalogstore::services() = catalogstore::Services{};
        catalogstore::resetStoreState();
        const CatalogDatabases dbs = buildCatalogDatabases(m_root);
        master = dbs.master;
        catalogDb = dbs.catalog;
        gbl::FnlxDB = master;
        gbl::DataDB = catalogDb;
    }

    void TearDown() override
    {
        catalogstore::resetStoreState();
        catalogstore::services() = catalogstore::Services{};
        CatalogDatabases{master, catalogDb}.close();
        DataFolderTest::TearDown();
        resetProgramState();
    }

    std::string errors() const { return modGblProcs::ErrorReportText(); }

    std::shared_ptr<dao::Database> master;
    std::shared_ptr<dao::Database> catalogDb;
    std::shared_ptr<ui::ScriptedBackend> m_ui = std::make_shared<ui::ScriptedBackend>();
};

}   // namespace testsupport
