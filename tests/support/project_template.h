// Builds the project template "Project.mdb" from its SQL script into a test
// folder, as the build does for the data folder.
#pragma once

#include "platform/dao/dao.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#ifndef EQ_SQL_DIR
#error "EQ_SQL_DIR names data/sql for the tests that build work databases"
#endif

namespace testsupport {

inline std::string sqlScript(const std::string& name)
{
    std::ifstream in(std::string(EQ_SQL_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the database at path from data/sql/<script> and returns it open.
inline std::shared_ptr<dao::Database> buildDatabase(const std::string& path, const std::string& script)
{
    auto db = dao::Database::create(path);
    db->execute(sqlScript(script));
    return db;
}

inline void buildProjectTemplate(const std::string& path)
{
    buildDatabase(path, "Project.sql")->close();
}

}   // namespace testsupport
