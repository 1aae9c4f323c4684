// The open database of the current project ("<ProjectFolder>\<CurrentProject>.mdb"),
// held by the project windows while a project is open.  Header-only so that
// the catalog part data, which the project code sits on, can reach it.
#pragma once

#include <memory>

namespace dao {
class Database;
}

namespace project_state {

inline std::shared_ptr<dao::Database> ProjectDB;

}  // namespace project_state
