// Door frame members of a door (the component's own procedures).
#pragma once

#include <string>
#include <vector>

namespace FLDATUTILS {

// Entries of the catalog door frame's members that fit the door, written into
// REPLACEMENT_DOOR_DATA (appended, or at fixed places in the MIRSO editions).
void BUILD_DOOR_FRAME_PARTS(const std::string& FData, std::string& REPLACEMENT_DOOR_DATA,
                            std::string& MOD_FRAMING_DEPTHS);
// The catalog record of the door frame fitting the door-screen selection,
// into an empty CAT_DATA.
void RECALL_DOOR_SCREEN_FRAME_DATA(const std::string& unused, std::string& CAT_DATA);
// The four search keywords of a door frame (11 entries, the rest empty).
std::vector<std::string> doorFrameKeywords(const std::string& sOrP, const std::string& transom,
                                           const std::string& frameType, const std::string& handing);

}   // namespace FLDATUTILS
