// Small catalogs for the part-data tests: the catalog folder of the test
// support with item tables keyed by NAME ("NameIndex") and O4 ("O4Index"),
// for the edition the test sets.
#pragma once

#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_private.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_store.h"

#include "common/gbl.h"
#include "common/modDbsUtils_prompt.h"
#include "platform/dao/dao.h"
#include "platform/seam.h"
#include "platform/ui/ui.h"
#include "support/catalog_folder.h"
#include "support/markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace partdata_test {

using testsupport::C;
inline const std::string F = C(250);

class CatalogFixture : public testsupport::CatalogFolderTest {
protected:
    std::shared_ptr<dao::Database> catalog;   // the catalog database

    std::string folder() const { return m_root; }

    void SetUp() override
    {
        CatalogFolderTest::SetUp();
        catalog = catalogDb;
        edition("BRENTAX");
    }

    void TearDown() override
    {
        FLDATUTILS::services() = FLDATUTILS::Services{};
        catalog.reset();
        CatalogFolderTest::TearDown();
        edition("BRENTAX");
    }

    static void edition(const std::string& code)
    {
        gbl::EditionCode = code;
        FLDATUTILS::resetDoorGroupPositions();
        FLDATUTILS::FLDATUTILS_PROLOGUE();
    }

    // A table with the given columns and a primary key.
    static void plainTable(const std::shared_ptr<dao::Database>& db, const std::string& name,
                           const std::vector<std::pair<std::string, dao::FieldType>>& columns,
                           const std::vector<std::string>& key)
    {
        dao::TableDef def;
        def.name = name;
        for (const auto& [n, t] : columns) {
            dao::FieldDef f;
            f.name = n;
            f.type = t;
            def.fields.push_back(f);
        }
        if (!key.empty()) {
            dao::IndexDef pk;
            pk.name = "PrimaryKey";
            pk.fields = key;
            pk.primary = true;
            def.indexes.push_back(pk);
        }
        db->createTable(def);
    }

    // A catalog item table: NAME, O4, then memo columns.
    static void itemTable(const std::shared_ptr<dao::Database>& db, const std::string& name,
                          const std::vector<std::string>& columns)
    {
        std::vector<dao::FieldDef> fields;
        for (const auto& c : columns) fields.push_back(testsupport::field(c, dao::FieldType::Memo));
        testsupport::itemTable(*db, name, fields);
    }

    static void add(const std::shared_ptr<dao::Database>& db, const std::string& table,
                    const std::vector<dao::Value>& values)
    {
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
        db->execute("INSERT INTO " + dao::quoteIdentifier(table) + " VALUES (" + marks + ")", values);
    }

    // CATALOG PARTS with the columns the part data reads.
    void partsTable() { itemTable(catalog, "CATALOG PARTS", {"FUNCTION", "UOM", "VENDOR", "DESCRIPTION", "SECTION"}); }
    void part(const std::string& name, int o4, const std::string& function, const std::string& uom = "EACH",
              const std::string& vendor = "", const std::string& description = "", const std::string& section = "")
    {
        add(catalog, "CATALOG PARTS", {name, o4, function, uom, vendor, description, section});
    }

    // FL_EXTRU DESIGN PARAM: record fields 3..16 as the part data reads them
    // (4 framing width, 5 pockets, 6/7 bites, 8 depth, 9-11 section properties,
    // 16 unit weight) plus the FIN HEIGHT and KERF columns.
    void extruDesignTable()
    {
        itemTable(catalog, "FL_EXTRU DESIGN PARAM",
                  {"C3", "FRAMING WIDTH", "POCKETS", "BITE ONE", "BITE TWO", "FRAMING DEPTH", "IXX", "IYY", "SXX",
                   "C12", "C13", "FIN HEIGHT", "KERF", "UNIT WEIGHT"});
    }
    void extruDesign(const std::string& name, int o4, const std::vector<std::string>& fields3to16)
    {
        std::vector<dao::Value> v{name, o4};
        for (const auto& f : fields3to16) v.emplace_back(f);
        while (v.size() < 16) v.emplace_back(std::string());
        add(catalog, "FL_EXTRU DESIGN PARAM", v);
    }
};

}   // namespace partdata_test
