// The frame builder: its start-up and the frame property string.
#pragma once

#include <cstdint>
#include <string>

namespace vb_gr {

// ---- the builder's own state ------------------------------------------------------------

// While nonzero, the float flag every stick insertion uses (the re-insertion
// of butting sticks sets it while it runs).
inline std::int32_t ReinsertMode = 0;
// Raised by door and shape commands while they insert many sticks.
inline std::int32_t BulkInsertFlag = 0;
// 1 while a daylight opening is being set / a door inserted.
inline std::int32_t DloBeingSet = 0;
inline std::int32_t DoorBeingInserted = 0;

// Sizes the stick tables (sticks 0..500 at least, every attribute column), the
// perimeter and panel-row vectors, sets the stick record width and the
// orientation codes and clears the builder's flags.
void prologue_VB_GR();

// Rebuilds FramePropertyString whole from the frame scalars: characters 1-9
// (panels, rows, shape, frame level, highest stick level in use, the four
// omit flags), width, height, x and y offset (4-character unsigned), the back
// and face finish ids, the largest framing width, the positioning flag, the
// largest x and y (4-character signed), chr(251), the frame type name,
// chr(252).  MaxStickLevel itself is left as it is.
void encode_frame_prop();

// Reads the frame scalars back from FramePropertyString (an empty or
// all-chr(0) string changes nothing) and rebuilds PanelDloWidths from
// FixedDloWidthList.  A string without chr(251) raises error 5 after the
// fields before it are read.
void decode_frame_prop();

// Loads a stored version of a frame (version -1: the latest; empty name: the
// current frame; the name is kept upper case) and decodes its property
// string.  Every unsaved change of the frame state is lost; a version that
// does not exist loads nothing (false).
bool GET_FRAME(std::int32_t version, const std::string& frameName);

// Builds a new frame of `panels` by `rows` (at least 1 each) and the shape
// code in the frame state from FrameWidth, FrameHeight, the offsets,
// FrameTypeName, DesignStyle, the finishes and the frame's part list: the
// channel allowances (0 for a "WINDOW" or "UTILITY FRAME"), the frame outline
// (stick 0) and perimeter, the sticks, their butts, the glazed openings, the
// inner perimeter and the snapshot of every stick; stores it as version 0 of
// the current frame.  A frame too narrow (low) for its panels (rows) is built
// with one.  FramePanels, FrameRows and FrameShapeCode keep their values on
// every way out.  Rectangular frames of design styles 1, 2, 3 and 5 are
// built; any other shape or style raises error 5 with the state untouched.
void generate_frame(std::int32_t panels, std::int32_t rows, std::int32_t shape);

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
