// Frame defaults of the current project's Frames rows.
#pragma once

#include <cstdint>
#include <string>

namespace modDbsUtils {

// The infill defaults of a stored frame: ANNEALED, TEMPERED, Spandrel, Panel
// and InfillOther, each followed by chr(250) (a Null value gives chr(250)
// alone); empty when the frame has no row.  Errors are reported.
std::string GetInfillDefaults(const std::int16_t& frameSetId, const std::int16_t& frameId);

}  // namespace modDbsUtils

namespace project {

// Hands the project services that the catalog part data calls (frame
// defaults) to the part-data component; called once at start-up.
void registerPartDataServices();

}  // namespace project
