// The frame set and frame of a new quick-quote project, written into the open
// project database (project_state::ProjectDB) with the colour 1 of the master
// database's FL_COLORS as their finish.
#pragma once

#include <cstdint>
#include <string>

namespace modDbsUtils {

// Adds FrameSets row "Quick Quote" with the id; false (nothing changed) when
// a row with that id exists.  Failing steps are reported and passed over.
bool AddQuickQuoteFrameSet(std::int16_t frameSetId);
// Adds the Frames row "Quick Quote Items <id>" unless one with both ids exists.
void AddQuickEstFrame(std::int16_t frameSetId, std::int16_t frameId, const std::string& unused = {});

}  // namespace modDbsUtils
