// The record store's tests: the catalog folder of the test support, with
// item tables, keyword dictionaries and the store's read and write calls.
#pragma once

#include "catalog/store/catalogstore_services.h"
#include "catalog/store/modGblProcs_keywords.h"
#include "catalog/store/modGblProcs_store.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "support/catalog_folder.h"
#include "support/markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace storetest {

using DatabasePtr = std::shared_ptr<dao::Database>;

inline const std::string& F = testsupport::F250;
inline const std::string& F1 = testsupport::F251;
inline const std::string& F2 = testsupport::F252;
inline const std::string& R = testsupport::F255;

struct Col {
    std::string name;
    dao::FieldType type = dao::FieldType::Text;
};

using testsupport::field;
using testsupport::index;

// A catalog item table: NAME, O4, then the given columns; NameIndex, O4Index
// and, when sort_column is given, O4SortIndex on O4 and that column.
inline void makeItemTable(const DatabasePtr& db, const std::string& name, const std::vector<Col>& cols,
                          const std::string& sort_column = {})
{
    std::vector<dao::FieldDef> fields;
    for (const auto& c : cols) fields.push_back(field(c.name, c.type, c.type == dao::FieldType::Text ? 255 : 0));
    testsupport::itemTable(*db, name, fields, sort_column);
}

inline void makeDictionary(const DatabasePtr& master, const std::string& item_table)
{
    const std::string d = "KEY WORDS " + item_table;
    dao::TableDef def;
    def.name = d;
    def.fields.push_back(field(d, dao::FieldType::Text, 255));
    def.fields.push_back(field("Spare", dao::FieldType::Text, 50));
    def.fields.push_back(field("ID", dao::FieldType::Long));
    def.indexes.push_back(index("NameIndex", {d}, true));
    def.indexes.push_back(index("PrimaryKey", {"ID"}, true));
    master->createTable(def);
    dao::TableDef ix;
    ix.name = "ITEM KEY WORDS " + item_table;
    ix.fields.push_back(field("ID", dao::FieldType::Long));
    ix.fields.push_back(field("List", dao::FieldType::Memo));
    ix.indexes.push_back(index("PrimaryKey", {"ID"}, true, true));
    master->createTable(ix);
}

inline void addKeyword(const DatabasePtr& master, const std::string& item_table, const std::string& word, long id)
{
    const std::string d = "KEY WORDS " + item_table;
    master->execute(
        "INSERT INTO " + dao::quoteIdentifier(d) + " (" + dao::quoteIdentifier(d) + ", \"ID\") VALUES (?, ?)",
        {dao::Value(word), dao::Value(id)});
}

class StoreFixture : public testsupport::CatalogFolderTest {
protected:
    DatabasePtr data;   // the catalog database

    void SetUp() override
    {
        CatalogFolderTest::SetUp();
        data = catalogDb;
    }

    void TearDown() override
    {
        data.reset();
        CatalogFolderTest::TearDown();
    }

    long count(const DatabasePtr& db, const std::string& sql, const std::vector<dao::Value>& params = {})
    {
        auto rs = db->openRecordset(sql, dao::RecordsetType::Snapshot, params);
        return static_cast<long>(rs->field(0).toInt64());
    }
    std::vector<std::string> column(const DatabasePtr& db, const std::string& sql,
                                    const std::vector<dao::Value>& params = {})
    {
        std::vector<std::string> out;
        auto rs = db->openRecordset(sql, dao::RecordsetType::Snapshot, params);
        for (; !rs->eof(); rs->moveNext()) out.push_back(modGblProcs::NullToString(rs->field(0)));
        return out;
    }

    // Reads an item by name through a freshly opened table.
    std::string recall(const std::string& table, const std::string& item, int delimiter = 250, bool expand = true)
    {
        std::string catalog;
        modGblProcs::OpenCatalog(table, catalog);
        std::string key = item, t = table, rec;
        std::int32_t cc = 0;
        EXPECT_TRUE(modGblProcs::RecallRecordString(key, t, rec, expand, false, delimiter, cc)) << item;
        return rec;
    }
    bool store(std::string record, bool as_one_item = false, bool is_new = false, const std::string& new_name = {},
               std::int32_t* o4 = nullptr, const std::string& catalog_arg = {}, bool clear_master = false)
    {
        std::string catalog = catalog_arg;
        std::int32_t local = 0;
        return modGblProcs::StoreRecordString(record, is_new, new_name, as_one_item, catalog, false, clear_master,
                                              o4 ? *o4 : local);
    }
};

}   // namespace storetest
