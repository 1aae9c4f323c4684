// The frame builder: its start-up and the frame property string.
#pragma once

#include <cstdint>
#include <string>

namespace vb_gr {

// Sizes the stick tables (sticks 0..500 at least, every attribute column) and sets the
// stick record width.
void prologue_VB_GR();

// Rebuilds FramePropertyString from the frame globals (characters outside the
// fields the globals hold are kept).
void encode_frame_prop();

// Reads the frame globals back from FramePropertyString.
void decode_frame_prop();

// Loads a stored version of a frame (version -1: the latest; empty name: the
// current frame) and decodes its property string.  Every unsaved change of the
// frame state is lost; a version that does not exist loads nothing (false).
bool GET_FRAME(std::int32_t version, const std::string& frameName);

// Marks the stick deleted (level 250; it keeps its slot), which drops it from
// the butt, mitre and fixed-butt lists and frees the sticks relative to it.
// Stick 0 and numbers beyond the frame are left alone.
void VB_DELETE_STICK(std::int32_t stick, std::int32_t oneStickOnly);

// Rebuilds the current frame after an edit and, when stor_flag is not 2 and
// store_data is set, stores it as a new version.  A non-empty name becomes
// the current frame's name; stor_flag 0 recalls the latest version first.
// The re-insertion pass is not built yet: the frame is stored as it stands
// (after a recall the frame's maximum x and y come from the frame outline).
void reconfig_frame(const std::string& frameName, std::int32_t storFlag, std::int32_t quickFlag, std::int32_t debug,
                    std::int32_t verticalsMoved, std::int32_t panelChanged, std::int32_t storeData);

}   // namespace vb_gr
