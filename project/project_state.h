// The open database of the current project ("<ProjectFolder>\<CurrentProject>.mdb"),
// held by the project windows while a project is open, and the frame-record
// values of the frame being edited.  Header-only so that the catalog part
// data, which the project code sits on, can reach it.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace project_state {

// The one connection to the current project's database.
inline std::shared_ptr<dao::Database> ProjectDB;

// Door data and door fabrication data of the frame being edited: entries of
// chr(panel), chr(row), the record's length as a 2-character packed number
// and the record.
inline std::string FrameDoorData;
inline std::string FrameDoorFabData;
// The stored frame record (FrameData) of the frame last loaded.
inline std::string LoadedFrameData;
// The glass list of the frame being edited, (panel 0..panels, row 0..rows, 0..1).
inline vb::Array<std::int32_t> GlassListArray;

}   // namespace project_state
