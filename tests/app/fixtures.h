// Small data folders for the shell's tests: an edition file, a master and a
// catalog database built with the database layer, in a temporary folder.
#pragma once

#include "common/NEW_UTILS.h"
#include "common/gbl.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui.h"
#include "support/catalog_folder.h"
#include "support/program_state.h"
#include "support/qt_app.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fixtures {

using testsupport::application;

// The bytes of an edition file: code at byte 513, option at byte 1302.
inline std::string editionBytes(const std::string& code, char option = ' ', std::size_t size = 5000)
{
    std::string bytes(size, ' ');
    for (std::size_t i = 0; i < code.size() && 512 + i < bytes.size(); ++i) bytes[512 + i] = code[i];
    if (bytes.size() > 1301) bytes[1301] = option;
    return bytes;
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

using testsupport::field;
using testsupport::primaryKey;
inline dao::FieldDef text(const std::string& name)
{
    return field(name, dao::FieldType::Text, 255);
}
inline dao::FieldDef longField(const std::string& name)
{
    return field(name, dao::FieldType::Long);
}

// A small project database in folder: its Project row alone, which is all
// the project list reads of it.
inline void projectFile(const std::string& folder, const std::string& name, bool quickQuote = false)
{
    std::filesystem::create_directories(folder);
    auto p = dao::Database::create(folder + "/" + name + ".mdb");
    dao::TableDef project;
    project.name = "Project";
    project.fields = {text("ProjectName"), text("Customer"), field("QuickQuote", dao::FieldType::Boolean)};
    p->createTable(project);
    p->execute("INSERT INTO Project (ProjectName, QuickQuote) VALUES (?, ?)",
               {dao::Value(name), dao::Value(quickQuote)});
    p->close();
}

// A catalog table: NAME, O4, then the given text columns.
inline void catalogTable(dao::Database& db, const std::string& table, int columns)
{
    std::vector<dao::FieldDef> fields;
    for (int i = 3; i <= columns; ++i) fields.push_back(text(std::string("F").append(std::to_string(i))));
    testsupport::itemTable(db, table, fields);
}

// The general-parameters row: field n (3..) from the map, others empty.
inline void generalParameters(dao::Database& db, int columns, const std::vector<std::pair<int, std::string>>& fields)
{
    catalogTable(db, "FL_GENERAL PARAMETERS", columns);
    auto rs = db.openRecordset("FL_GENERAL PARAMETERS", dao::RecordsetType::Table);
    rs->addNew();
    rs->setField("NAME", dao::Value("GENERAL"));
    rs->setField("O4", dao::Value(1));
    for (const auto& [n, value] : fields) rs->setField(n - 1, dao::Value(value));
    rs->update();
}

// A data folder with an edition file and, as asked, Fnlx.mdb and a catalog
// (the catalog folder of the test support, closed for the program to open).
struct DataFolder {
    QTemporaryDir dir;
    std::string path;

    explicit DataFolder(const std::string& edition = "BRENTAX", bool master = true,
                        const std::string& catalogFile = "BRENTAX.mdb")
    {
        path = dir.path().toStdString();
        files::setDataDir(path);
        settings::setStoreFile(path + "/settings.ini");
        writeFile(path + "/viverodu.fle", editionBytes(edition + std::string(1, static_cast<char>(250))));
        testsupport::CatalogDatabases dbs = testsupport::buildCatalogDatabases(path, master, catalogFile);
        if (dbs.catalog) generalParameters(*dbs.catalog, 30, {{5, "1/16"}, {25, "N"}, {29, "False"}});
        dbs.close();
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// Resets the program state the shell tests change.
inline void resetState()
{
    testsupport::resetProgramState();
}

}   // namespace fixtures
