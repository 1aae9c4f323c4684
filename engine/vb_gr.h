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
// Nonzero while an editor command makes a series of edits: the frame is
// then rebuilt without panels, rows and openings.
inline std::int32_t FrameBatchEditFlag = 0;
// The frame name an insertion was asked for, while it runs.
inline std::string BuilderFrameName;
// Finish ids of new interior verticals and horizontals: taken from stick 1
// when first needed, then kept for the run.
inline std::int32_t RememberedVerticalFinish = 0;
inline std::int32_t RememberedHorizontalFinish = 0;
// 1: no end of any stick may be taken as already complete.
inline std::int32_t MustInsertFlag = 0;
// Set once a single vertical was asked for a stick beyond StickCount.
inline std::int32_t NewStickFlag = 0;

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

// ---- sticks -----------------------------------------------------------------------------

// Makes `stick` a fresh stick of the frame: its part (a given item address,
// else the one its X slot 0 holds, else the part list's first entry of the
// function; a pair the part list lacks is registered), its record, quantity
// 1, perimeter side by function, two-point ends, four outline points, empty
// butts with the default working points of its orientation, its level, and
// the back-member finish when it has none.  Raises MaxStickLevel (restarted
// for a frame's first stick) and character 5 of the property string.
void INITIALIZE_STICK(std::int32_t stick, std::int32_t orient, std::int32_t partFunction, std::int32_t level,
                      std::int32_t doorId, std::int32_t position, std::int32_t zeroValues, std::int32_t o4);

// Places a straight stick between the sticks its ends meet: from (x1, y1) on
// its side 1 two rays run along the direction inside each long side; the
// sticks met become the end's butts and the meeting points its corners
// (square ends).  With freeEnd both ends are built.  A stick beyond
// StickCount is a new stick (set up first).  Afterwards the sticks that
// butt into it are brought back against it.  CurrentStickLevel and
// MustInsertFlag keep their values; a deleted stick is left alone.
void insert_a_stick(std::int32_t x1, std::int32_t y1, double vx, double vy, std::int32_t stick, std::int32_t freeEnd,
                    std::int32_t orientation, std::int32_t partFunction, std::int32_t doorId, std::int32_t level,
                    std::int32_t floatStick, std::int32_t o4, const std::string& alreadyInserted);
// Completes the end the direction points to (the left end: the same with the
// start points exchanged); flag 1 when it was completed, 0 (nothing written)
// when a search met nothing.
void INSERT_RIGHT_END(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double& vx, double& vy,
                      std::int32_t stick, std::int32_t fwd, std::int32_t level, std::int32_t& flag,
                      std::int32_t& pointer, std::int32_t endIndex, std::int32_t orientation, std::int32_t npts,
                      std::int32_t posFlag);
void INSERT_LEFT_END(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double& vx, double& vy,
                     std::int32_t stick, std::int32_t fwd, std::int32_t level, std::int32_t& flag,
                     std::int32_t& pointer, std::int32_t endIndex, std::int32_t orientation, std::int32_t npts,
                     std::int32_t posFlag);
// Inserts an existing stick again along its own direction, both ends free,
// from (x1, y1) when both are positive, else from the middle of its side 1.
void reinsert_a_stick(std::int32_t stick, std::int32_t level, std::int32_t x1, std::int32_t y1,
                      const std::string& alreadyInserted);

// Puts one interior vertical (verticals 1) or horizontal (horizontals 1) of
// the frame's interior part (or the given item address, filled in when 0)
// into the latest version of the current frame through the point (xMouse,
// yMouse), between the sticks it meets, at the level above the opening's
// members, with the opening's panel and row (found from the point when
// either is below 1), and stores the frame as a new version.  Nothing
// changes and nothing is stored (false) when the point is missing, outside
// the frame or inside a stick, or when several members are asked for.
bool insert_sticks(const std::string& frameName, std::int32_t xMouse, std::int32_t yMouse, std::int32_t row,
                   std::int32_t panel, std::int32_t verticals, std::int32_t horizontals, std::int32_t& verticalPart,
                   std::int32_t& horizontalPart, std::int32_t doorId, std::int32_t& newStick,
                   std::int32_t raiseLevelForDoorGrid = 0, std::int32_t startLevel = -1);

// Fits the existing horizontal `stick` between the verticals left and right
// of the point (targetX, y1) (y1 its top edge, or its fixed y when it has
// one; targetX negative: midway between the sticks its ends butt into) with
// the given part function and door id.  `length` and `panelChanged` are not
// used; the stick is always inserted in full.
void INSERT_HORIZONTAL_STICK(std::int32_t stick, std::int32_t x1, std::int32_t y1, std::int32_t length,
                             std::int32_t targetX, std::int32_t partFunction, std::int32_t doorId,
                             std::int32_t panelChanged, std::int32_t verticalsMoved);
// Fits a vertical `stick` (beyond StickCount: a new one) with left edge x1
// (or its fixed x) between the horizontals below and above targetY
// (negative: midway between the sticks its ends butt into); a point within
// an inch of the frame's bottom or top moves to the frame's mid-height.  A
// horizontal or sloped stick is inserted along its own direction instead.
// CurrentStickLevel keeps its value.  `length` is not used.
void INSERT_VERTICAL_STICK(std::int32_t stick, std::int32_t x1, std::int32_t y1, std::int32_t length,
                           std::int32_t targetY, std::int32_t partFunction, std::int32_t doorId);

// Marks the stick deleted (level 250; it keeps its slot), which drops it from
// the butt, mitre and fixed-butt lists.  Unless oneStickOnly: the sticks
// relative to it are freed (added members above the frame level deleted
// with it), the butts into it cleared, sticks that met in line across it
// joined, and the other sticks that butted into it re-inserted.  Stick 0,
// numbers beyond the frame and deleted sticks are left alone.
void VB_DELETE_STICK(std::int32_t stick, std::int32_t oneStickOnly);
// The editor's deletion of the stick (0: the one at the point) in the
// current frame (a name: the latest version recalled first, the result
// stored): a jamb, head or sill becomes a phantom member (a jamb deleted
// again is removed), an interior mullion joins its panels, added members
// that hung on the stick go with it; a vertical ending on an interior stick
// reconfigures the frame.  `stick` returns the stick dealt with.
void delete_a_stick(std::int32_t xMouse, std::int32_t yMouse, std::int32_t& stick, const std::string& frameName,
                    std::int32_t typeOfDelete);
// Gives the stick another part and function (phantom codes -1, -2) and,
// with reconfigure, rebuilds and stores the frame.
void replace_a_stick(std::int32_t stick, std::int32_t newPart, std::int32_t newFunction, std::int32_t doorId,
                     const std::string& frameName, std::int32_t reconfigure);
// Moves a vertical to the centre-line x `moveToX`, a horizontal to the
// centre-line y `moveToY` (below 1: that direction stays), fixes it there
// and rebuilds the frame (a name: recalled first, stored after).  A move
// under 30 units, beyond the frame or one the frame support refuses shows
// "OUT OF RANGE" and leaves the stick where it was.  `stick` (0: the one at
// the point) returns the stick moved.
void move_a_stick(std::int32_t xMouse, std::int32_t yMouse, std::int32_t& stick, std::int32_t xOffset,
                  std::int32_t yOffset, std::int32_t& moveToX, std::int32_t& moveToY, std::int32_t reconfigure,
                  const std::string& frameName);
// Sets the daylight width of a panel (the opening at panel and row, or at
// the point when either is 0): 100 keeps the present width and fixes it;
// above 100 the vertical between this panel and its neighbour moves over
// and is held relative to the other.  A width that does not fit shows
// "WILL NOT FIT HORIZONTALLY. PLEASE RESET DIMENSIONS TO MAKE ROOM" (unless
// noRecall), returns panel -1 and errFlag 1, and puts back the version
// stored on entry.  The height is not set yet.
void set_dlo(const std::string& frameName, std::int32_t xMouse, std::int32_t yMouse, std::int32_t& panel,
             std::int32_t& row, std::int32_t widthDlo, std::int32_t heightDlo, std::int32_t& errFlag,
             std::int32_t noRecall);
// Ties `relative` to `dominant` at the reference-point offsets (-1: no
// relation in that direction; a given offset with the other 0 relates that
// direction alone), moves it there and, with a frame name (recalled first),
// rebuilds and stores the frame.  A stick anchored through a third stick
// swaps the roles; a target outside the frame, stick 0 or a conflicting
// anchor changes nothing.
void set_relative_stick_location(std::int32_t dominant, std::int32_t relative, std::int32_t xOffset,
                                 std::int32_t yOffset, const std::string& frameName, std::int32_t storeData);
// Puts every live stick taken out back, level by level, verticals first.
void REINSERT_ALL_STICKS();

// Rebuilds the current frame after an edit and, when stor_flag is not 2 and
// store_data is set, stores it as a new version.  A non-empty name becomes
// the current frame's name; stor_flag 0 recalls the latest version first.
// Every live stick is put back level by level (with quickFlag too, which only
// spares the free-vertical-end pass, not built yet), the frame size is
// refreshed from the outline (the property string re-encoded when it
// changed), panels, rows and openings
// derived again (not while FrameBatchEditFlag is set; no openings while a
// door is inserted).  MaxStickLevel keeps its value.
void reconfig_frame(const std::string& frameName, std::int32_t storFlag, std::int32_t quickFlag, std::int32_t debug,
                    std::int32_t verticalsMoved, std::int32_t panelChanged, std::int32_t storeData);

}   // namespace vb_gr
