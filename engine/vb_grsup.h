// Frame support: the stored version record of a frame (the form the
// temporary frame file keeps, and the FrameData column of a Frames row) and
// the store of the current frames' versions.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vb_grsup {

// ---- the version record ---------------------------------------------------------

// The whole frame state as one version record: header (size, stick count,
// attribute bound, last outline slot of the first block), the outline and
// attribute blocks, then the frame's lists and scalars, little-endian.
std::string FrameRecordBytes();

// Reads a version record back into the frame state.  The record is checked
// against its own sizes and counts first: a damaged one raises vb::Error 5
// and leaves the frame state exactly as it was.
void ReadFrameRecord(std::string_view record);

// A record followed by its length as a 4-character packed number (the
// FrameData form), and that form taken apart again (vb::Error 5 when the
// length does not match).
std::string WithPackedLength(const std::string& record);
std::string_view WithoutPackedLength(std::string_view stored);

// Reads the record after CheckFrameRecord has accepted it (the frame state is
// changed only here).  ReadFrameRecord does both.
void CheckFrameRecord(std::string_view record);
void ApplyFrameRecord(std::string_view record);

// ---- new sticks -------------------------------------------------------------------
// The level of a new stick of the function (its name) under the frame's
// design style (door jambs of a door at level 0); sets MaxStickLevel (0 for
// style 1, else 1).  Panel and row are not used.
std::int32_t THE_LEVEL_OF(const std::string& function, std::int32_t panel, std::int32_t row, std::int32_t doorId);

// ---- start-up and work files ------------------------------------------------------

// Word lists of the part tables: catalog functions, units of measure and the
// member kinds of the part tables ("\"-ended words).
inline std::string CatalogFunctionList;
inline std::string UnitList;
inline std::string MemberKindList;

// Sizes the stick tables (sticks 0..500), deletes the previous project's work
// files (FRAME.TMP among them), sets the word lists and opens "TABLES.DAT".
void prologue_VB_GRSUP();
// Closes "TABLES.DAT".
void epilogue_VB_GRSUP();
// Deletes "FRAME.TMP", "FRAMES.PRJ", "FRAMESET.PRJ" and "PROJECT.PRJ" (closed
// first when open) and empties the door-group name list.
void INITIALIZE_PROJECT(const std::string& projectName);
// The file number of "FRAME.TMP" that the version operations use (0 = none).
void SET_FRAME_PORT(std::int32_t port);
// Empties and closes the file registered under the frame port.
void CLOSE_FRAME_PORT();

// ---- the temporary frame file "FRAME.TMP" ------------------------------------------
// Layout: Long U (used length of the index text), a 30,000-byte index area,
// then the version records, appended.  The index holds one entry per version:
// chr(253) NAME "\" version chr(252) address(4, packed) flag ... chr(253).
constexpr std::int32_t kIndexRoom = 30000;
constexpr std::int32_t kFirstRecord = kIndexRoom + 4;
constexpr std::int32_t kMaxVersionNumber = 99999;   // five digits are read back

// The one owner of "FRAME.TMP": its port and the record last written or
// found, the frame name and counters of the operation under way.
struct FrameTmpFile {
    std::int32_t port = 0;           // the frame port
    std::int32_t address = 0;        // record last written or found
    std::int32_t dataSize = 0;       // its size
    std::string frameName;           // the frame name of the store or recall under way
    std::int32_t lastVersion = -1;   // the version number last stored or recalled
};
FrameTmpFile& frameTmpFile();

// Stores the frame state as a version of the frame (empty name: the current
// frame).  X_COUNT < 0: the next version (latest + 1, or 0); 0: version 0,
// every other version of the name dropped; n > 0: version n, replacing it.
// Returns the version number stored.  A name holding "\", chr(252) or chr(253)
// is refused (error 5), as is a version beyond 99,999 (error 6).
std::int32_t TEMP_STORE_FRAME(std::int32_t X_COUNT, std::int32_t BV_RECONFIGED, const std::string& BV_FRM_NAME_);
// Loads a version into the frame state (X_COUNT < 0: the latest, with
// BV_RECONFIGED 1 the latest flagged reconfigured; else that version) and
// returns true; X_COUNT receives the version.  A missing version changes
// nothing and returns false; a damaged record raises error 5 and changes
// nothing.  A non-zero FR_PORT replaces the frame port.
bool TEMP_RECALL_FRAME(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& DATA_SIZE,
                       std::int32_t BV_RECONFIGED, std::int32_t FR_PORT, const std::string& BV_FRM_NAME_);
// Opens and checks "FRAME.TMP", enters (name, X_COUNT) in the index and writes
// a record header at the new address (for callers that write the record's
// bytes themselves).  FR_PORT receives the port.
void SET_UP_TO_MERGE_FRAME_DATA(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& FR_PORT,
                                std::int32_t DATA_SIZE, std::int32_t BV_RECONFIGED, const std::string& FRM_NAME_);
// Finds a version: Address and DATA_SIZE of its record, the file position
// left after the size.  FRAME_PORT comes back negative when it is missing.
void RECALL_FRAME_address(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& DATA_SIZE,
                          std::int32_t& FRAME_PORT, std::int32_t RECONFIGED, const std::string& FRM_NAME_);
// SET_UP_TO_MERGE_FRAME_DATA for the current frame name; X_COUNT 0 replaces
// only version 0.
void TEMP_restore_STORE_FRAME(std::int32_t& X_COUNT, std::int32_t& Address, std::int32_t& OR_FRM_PORT,
                              std::int32_t DATA_SIZE, std::int32_t RECONFIGED);
// Writes a Text (Long length, then the characters) at the file's current position.
void PUT_IT(std::int32_t PORT, const std::string& STRING_);

// ---- conveniences over the file ------------------------------------------------------
// Enters a given record as the next version of the frame without reading it
// into the frame state; returns its version number.
std::int32_t StoreVersionRecord(const std::string& frameName, const std::string& record);
// The latest version record of the frame; "" when it has none.
std::string LatestVersionRecord(const std::string& frameName);
// The record of one version ("" when missing); the index text of the file.
std::string VersionRecord(const std::string& frameName, std::int32_t version);
std::string FrameTmpIndex();
// Deletes "FRAME.TMP": every version of every frame.
void ClearVersions();

// ---- part tables of the metal group -------------------------------------------------
// The frame's part tables (frame_state) are filled from the group's catalog
// records: records ended by chr(250) chr(255), fields ended by chr(250) (the
// lowest marker of the data); field 1 the member function or "ALL", field 2
// the item address, optionally "\" and the part's name, then the columns
// that VBSTISUP::get_map places.  A metal group's tables are kept in
// "TEMPDATA.DAT" under the group name followed by "-METAL", "-O4", "-NAMES",
// or "-" and the kind word.  Each operation changes the frame state only when
// it completes: an error leaves the tables and lists as they were.

// Names of the parts met in the tables: 2-character packed item address
// (its last two base-250 digits), chr(253), the name; one per address.
inline std::string PartNameList;

// Builds the metal table, the part list and the name list of the group from
// METAL_DATA_ (phantom jamb, the records, the interior combinations), or,
// with CHANGE_METAL_GROUP_OUT 0 and the group's metal table cached, takes
// all three from the cache and sets NEW_GROUP to 1.
void GENERATE_metal_group_parameters(const std::string& BV_METAL_GROUP_NAME_, const std::string& METAL_DATA_,
                                     std::int32_t& NEW_GROUP, std::int32_t CHANGE_METAL_GROUP_OUT);
// Appends one table entry per record of GROUP_DATA_ to TABLE_ (a STOP or
// VINYL record of location BOTH gives an OUTSIDE and an INSIDE entry) and
// registers each part for its function and door group.
void STORE_TABLE_DATA(const std::string& PART_NAME_, std::string& GROUP_DATA_, std::string& TABLE_, std::int32_t J,
                      std::int32_t DOOR_GROUP);
// The table of one member kind (its word in MemberKindList; any other word
// raises error 5) of the group: from the cache, or built from DATA_ with the
// interior copies of the female members and cached.
void GENERATE_UTILITY_DATA(const std::string& PART_NAME_, const std::string& BV_METAL_GROUP_NAME_,
                           const std::string& DATA_, std::string& TABLE_);
// Registers the combination of the parts of functions f1 and f2 (item
// address p1 * 10,000 + p2) for THE_FUNCTION; nothing when either has no
// part.  A combination number beyond a Long raises error 6 naming it.
void ASSIGN_COMBO(const std::string& THE_FUNCTION, const std::string& f1, const std::string& f2,
                  std::int32_t catalog_function, std::int32_t UOM, std::string& TABLE_, std::int32_t J,
                  std::int32_t DOOR_GROUP, std::int32_t COMBO_FW, std::int32_t POCK1, std::int32_t POCK2);
// Finds (THE_PART_FUNCTION 0) or uses a function code for the item and
// registers it in the metal table under the door group of DOOR_ID.
void generate_misc_part(std::int32_t misc_part_no, std::int32_t& THE_PART_FUNCTION, std::int32_t catalog_function,
                        std::int32_t UOM, std::int32_t DOOR_ID);
// Writes the function code and door group into the stick's record (padding
// the record string with chr(0)); nothing for C9 0, error 5 for STK_ID < 1.
void update_function(std::int32_t C9, std::int32_t STK_ID, std::int32_t DOOR_GROUP);

// ---- glazing list and tempering rules ---------------------------------------------------
// FrameGlazingList and DefaultGlazingCode (frame_state, the item address of
// the first annealed glazing): 12-character entries, item address (2),
// thickness (4), symbol (2), weight per unit (4); entry p at 12p - 11.
inline std::string AnnealedGlazingList;    // the first half of the list (all of it for an odd count)
inline std::string TemperedGlazingEntry;   // the first entry of the second half; empty for an odd count
inline double TemperingAreaLimit = 0;      // square model units
inline std::int32_t TemperingDoorDistance = 0;
inline std::int32_t TemperingBottomHeight = 0;

// Rebuilds the glazing list from the group's glazing records (address,
// thickness, symbol, ten times the weight per unit); an even count is the
// annealed glazings followed by their tempered counterparts.
void GENERATE_GLAZING_PARAMETERS(const std::string& GLAZING_DATA_);
// Values of a glazing: by item address when o4 is not 0, else entry prt_id.
std::int32_t GLAZING_THICKNESS_OF_(std::int32_t o4, std::int32_t prt_id);
std::int32_t GLAZING_weight_per_unit_OF_(std::int32_t o4, std::int32_t prt_id);
// "UN" when both are 0, "UK" for an address not in the list.
std::string GLAZING_SYMBOL_OF_(std::int32_t o4, std::int32_t prt_id);
std::string GLAZING_NAME_OF_(std::int32_t o4);
// The entry number of the glazing, adding it when missing.
void INITIALIZE_GLAZING(std::int32_t GLAZING_O4, std::int32_t GLAZING_THICKNESS, const std::string& SYMBOL_,
                        std::int32_t GLAZING_WEIGHT_PER_UNIT, std::int32_t& prt_no);
// Tempering thresholds from the rules (chr(250)-ended fields: area in square
// feet, unused, door distance and bottom height in inches).
void SET_GLAZING_RULES(const std::string& RULES_);
// The glazed opening that holds the point (the openings are computed first
// when there are none): its glass outline in X, Y (N points), its glazing's
// item address and symbol (0 and empty when the opening has no glazing of
// the frame's list) and its glass area in square inches; N 0, area 0 and
// "NONE FOUND" when no opening holds the point.
void get_glazing_at(std::int32_t x1, std::int32_t Y1, std::int32_t& O4, std::string& description_,
                    vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y, std::int32_t& N, double& Area);

// ---- fixed and relative sticks ----------------------------------------------------
// Walks along control links pass each stick once: a loop of links ends the
// walk where it closes, as two sticks naming each other do.

// The stick that holds STK_ID in place (itself or one up its control chain),
// 0 when none; a negative STK_ID asks about that stick alone.  XONLY / YONLY
// limit the question to one direction.
std::int32_t fixed_(std::int32_t STK_ID, std::int32_t XONLY, std::int32_t YONLY);
// The stick at the end of STK_ID's control chain (STK_ID when not relative).
std::int32_t control_stick_of_(std::int32_t STK_ID);
// Links RELATIVE_STK_ID to CONTROL_STK_ID: offsets -1 leave a direction
// alone, -2 take the present offset (1 when it is 0).  The stick is not moved.
void MAKE_STICK_RELATIVE(std::int32_t CONTROL_STK_ID, std::int32_t RELATIVE_STK_ID, std::int32_t RELATIVE_X,
                         std::int32_t RELATIVE_Y);
// Frees the stick and, unless THIS_STICK_ONLY, first its control chain; a
// stick fixed within 100 units of the frame's edge stays fixed.
void release_fixed_stick(std::int32_t STK_ID, std::int32_t THIS_STICK_ONLY);
// Holds the stick (a relative one: its control stick) at x1 and/or Y1 (-1
// leave, -2 where it is), within the frame.
void fix_stick(std::int32_t STK_ID, std::int32_t x1, std::int32_t Y1);
// Which of two sticks bounding an opening stays (dominant) and which follows
// it; ERR_FLAG 1 when the change cannot be made.
void determine_dominance(std::int32_t BOTTOM_STK_ID, std::int32_t BV_TOP_STK_ID, std::int32_t& DOMINANT_STK_ID,
                         std::int32_t& RELATIVE_STK_ID, std::int32_t& ERR_FLAG, std::int32_t BV_XONLY,
                         std::int32_t BV_YONLY);
// Whether the code is that of a perimeter function (head, sill, jambs,
// transom header, threshold, header).
bool isPerimeterFunction(std::int32_t code);

// ---- levels, butts and mitres ------------------------------------------------------
// The highest level below 240 among the sticks of the panel (ROW <= 0) or of
// the panel and row, at least the frame level.
std::int32_t maximum_stick_level_(std::int32_t ROW, std::int32_t Panel);
// Sets the stick's level and marks it inserted; U_ receives the stick's id,
// old level and old inserted flag (4 characters).
void SET_STK_LEVEL(std::int32_t STK_ID, std::int32_t BV_STK_LEVEL, std::string& U_);
std::int16_t STICK_DELETED(std::int32_t STK_ID);
std::int32_t STICK_IS_PINNED(std::int32_t STK_ID);
// The code of the inserted flag; 0 for STK_ID <= 0, -1 beyond the records.
std::int32_t INSERTED_(std::int32_t STK_ID);
// The first stick of the panel at most at the frame level with the
// orientation (ROW must be -1); -1 when none.
std::int32_t STK_ID_OF(std::int32_t Panel, std::int32_t ROW, std::int32_t ORIENT);
void set_all_stick_panels(std::int32_t Panel, const std::string& STICK_IDS_);
// Whether the ends (1 right, 0 both, else left) of two sticks butt into each other.
std::int16_t END_BUTT_(std::int32_t STK1, std::int32_t END1, std::int32_t STK2, std::int32_t END2);
// Butt columns of every stick from the outlines of the horizontals and verticals.
void find_butts();
// 2 when PEN_STK's left end is fixed against TERM_STK, 1 its right end, else 0.
std::int32_t FIND_FIXED_BUTTS(std::int32_t TERM_STK, std::int32_t PEN_STK);
// Drops the fixed-butt entries that no longer hold.
void CLEAR_FIXED_BUTTS();
// Whether a mitre joint of the two ends is recorded (J2 = END2 = 0: any of J1's end).
std::int16_t MITERED_JOINT(std::int32_t J1, std::int32_t END1, std::int32_t J2, std::int32_t END2);

}   // namespace vb_grsup

// ---- editing sticks of the current frame ------------------------------------------
// Every attribute write below goes through VBFACEMM::stick_index_.  Stick 0,
// the frame's own outline, is never cut, chopped, copied or deleted.

namespace vb_grsup {

// Outline set-up: side 2 built from side 1 at the framing width of part O4
// (vertical: to the right; horizontal: below; otherwise on the right-hand
// side of the direction at the point nearest (x, y)); and the point count of
// one end (STK_NL or STK_NR) changed, the points after the right end moved.
void INITIALIZE_STICK_DIMENSIONS(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t O4,
                                 std::int32_t orientation);
void set_end_index(std::int32_t stick, std::int32_t endIndex, std::int32_t points);

// Queries: the X, Y, Z of outline corner 1..4 (side 1 left and right end,
// side 2 right and left end; any other corner leaves them); "H", "V" or "S"
// from the first two outline points; whether the interior members across x
// butt into verticals aligned within 200 units (1) or not (0).
void identify_point(std::int32_t stick, std::int32_t corner, std::int32_t& x, std::int32_t& y, std::int32_t& z);
std::string ORIENT_OF_(std::int32_t stick);
std::int16_t PANELS_ARE_EQUAL(std::int32_t x);
// 1 when the point lies inside the frame's outline (stick 0), else 0.
std::int32_t within_the_perimeter(std::int32_t x, std::int32_t y, std::int32_t z);
// 1 when the outline of the stick near the point has the outside of the
// frame one inch to its left (and the point is on side 1 or its ends).
std::int32_t PERIMETER_SIDE_(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z);
// Which long side of the stick faces the outside of the frame: 1, 2 or 0.
std::int32_t PERIMETER_SIDE_OF(std::int32_t stick);

// Ray searches.  The members met (0 the frame's perimeter, -1 none) and the
// outline index met on them, above (ROW_HEIGHT, top_) and below
// (ROW_HEIGHT, bottom_).
inline std::int32_t StickAbove = 0, StickAboveWorkingPoint = 0;
inline std::int32_t StickBelow = 0, StickBelowWorkingPoint = 0;
// Clear width at the point between the members met right and left of it at
// the level (-1 the frame level); with a panel its fixed width when set, else
// between its first vertical and the first of the panel before.
std::int32_t PANEL_WIDTH(std::int32_t x, std::int32_t y, std::int32_t panel = 0, std::int32_t level = -1);
// Clear height at the point: from the member met above (with a row and panel,
// at the middle of their opening, their frame-level horizontal; with a row
// alone, the panel at x) down to the member met one inch below it; 0
// when nothing lies above.  A level other than -1 means the frame's maximum
// stick level.
std::int32_t ROW_HEIGHT(std::int32_t x, std::int32_t y, std::int32_t row = 0, std::int32_t panel = 0,
                        std::int32_t level = -1);
// The y met by a search down onto the stick's upper end from above the frame
// (none: the frame's maximum y), and up onto its lower end from below (none: 0).
std::int32_t top_(std::int32_t stick);
std::int32_t bottom_(std::int32_t stick);

// Attaches member `stick` (its outline laid out by the caller, (x1, y1) its
// first point, (vx, vy) its direction) to the dominant stick: relative to it
// at the present offsets, in its panel and row, at least at its level (|level|
// otherwise), its part that of the function for the door's group, set up
// first when it has no record, its length fixed from the left, moved to its
// offsets and marked inserted.  The position code is not passed on.
void ATTACH_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1, std::int32_t y1,
                  double vx, double vy, std::int32_t level, std::int32_t doorId, std::int32_t position);
// Attaches a new vertical member beside the left (right) side of the
// dominant stick at height y1, its facing side `gap` away, or a horizontal
// member below (above) it at abscissa x1: the member becomes relative to
// the dominant stick at that offset, at least at its level (|level|
// otherwise), in the panel and row beside it, is stretched between the
// sticks it meets and inserted.  CurrentStickLevel keeps its value; the
// position code is not passed on.
void ATTACH_TO_LEFT_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t y1,
                                  std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t position);
void ATTACH_TO_RIGHT_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t y1,
                                   std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t position);
void ATTACH_TO_BOTTOM_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1,
                                    std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t position);
void ATTACH_TO_TOP_SIDE_OF_STICK(std::int32_t stick, std::int32_t function, std::int32_t dominant, std::int32_t x1,
                                 std::int32_t gap, std::int32_t level, std::int32_t doorId, std::int32_t position);
// The x midway between the sticks an interior horizontal's ends butt into
// (its own ends, or 0 and the frame's maximum x, when a butt stick is
// deleted or there is none); y is not used.
std::int32_t xinsert_pt(std::int32_t stick, std::int32_t y);
// The same in y for an interior vertical, between the sticks below and above.
std::int32_t yinsert_pt(std::int32_t stick);

// Re-insertion and identity exchange.
void RE_INSERT_STICK(std::int32_t stick, std::int32_t fromX = -1, std::int32_t fromY = -1, std::int32_t panel = 0,
                     std::int32_t row = 0);
void SWAP_TWO_STICKS(std::int32_t left, std::int32_t right);

// Re-spacing of free members, shifts, panel and row.  The four re-spacings
// set flag 1 when the free members were placed (or there were none).
void reposition_free_verticals_left(std::int32_t stick, std::int32_t newX, std::int32_t y, std::int32_t& flag,
                                    std::int32_t level);
void reposition_free_verticals_right(std::int32_t stick, std::int32_t newX, std::int32_t y, std::int32_t& flag,
                                     std::int32_t level);
void reposition_free_horizontals_above(std::int32_t stick, std::int32_t x, std::int32_t newY, std::int32_t& flag,
                                       std::int32_t level);
void reposition_free_horizontals_below(std::int32_t stick, std::int32_t x, std::int32_t newY, std::int32_t& flag,
                                       std::int32_t level);
void reposition_verticals(std::int32_t stick, std::int32_t currentX, std::int32_t targetX);
void reposition_horizontals(std::int32_t stick, std::int32_t currentY, std::int32_t targetY);
// Moves the stick so that its first outline point lies at (x, y), -1 leaving
// that coordinate (VBFRMUTL::REPOSITION_STICK: a relative stick moves its
// control stick too).
void SHIFT_STICK_TO_position(std::int32_t x, std::int32_t y, std::int32_t stick);
// The stick's panel (one more than the vertical met left of it; a vertical
// with none: 0) and row (from the horizontal met above or below it), written
// to STK_ROW and STK_PANEL.
void assign_row_and_panel_to(std::int32_t stick);

// Cutting, chopping and trimming.  A cut that is not made (the point is not
// across the stick) leaves the frame as it was: right = 0.
void vb_CUT_STICK_AT(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& left,
                     std::int32_t& right, double vx, double vy, double vz, std::int32_t dummy = 0);
void CHOP_OFF_STICK_ON_RIGHT(std::int32_t x, std::int32_t y, std::int32_t z, double vx, double vy, double vz,
                             std::int32_t stick);
void CHOP_OFF_STICK_ON_LEFT(std::int32_t x, std::int32_t y, std::int32_t z, double vx, double vy, double vz,
                            std::int32_t stick);
void CHOP_OFF_RIGHT_END_OF_STICK(std::int32_t stick, std::int32_t length);
void CHOP_OFF_LEFT_END_OF_STICK(std::int32_t stick, std::int32_t length);
// Move one end of the outline held in the vectors along the stick by c
// (positive: shorter); n = 0 first fills the vectors from the stick.
void CHOP_OR_ADD_STICK_LEFT(std::int32_t stick, std::int32_t& n, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y,
                            vb::Array<std::int32_t>& z, std::int32_t c);
void CHOP_OR_ADD_STICK_RIGHT(std::int32_t stick, std::int32_t& n, vb::Array<std::int32_t>& x,
                             vb::Array<std::int32_t>& y, vb::Array<std::int32_t>& z, std::int32_t c);
void TRIM_HORIZONTAL_STICK(std::int32_t stick, std::int32_t amount);
void TRIM_VERTICAL_STICK(std::int32_t stick, std::int32_t amount);

// A copy of a stick (negative stick: reshape it in place) between new ends
// (-1: the stick's own), in the panel and row given, trimmed to the members
// its line meets; newStick receives it (StickCount + 1, or the stick itself;
// 0 for stick 0, which is never copied).  Members fixed against the stick are
// let go, inserted again and fixed against what they meet first.
void make_the_stick_COPY_OF(std::int32_t stick, std::int32_t& newStick, std::int32_t x, std::int32_t y,
                            std::int32_t panel, std::int32_t row, std::int32_t position, std::int32_t ixl,
                            std::int32_t iyl, std::int32_t ixr, std::int32_t iyr);

// Frame height and width change (a zero or negative size raises error 5 and
// changes nothing) and the largest move of a member in one step.
void CHANGE_FRAME_HEIGHT(std::int32_t height);
void CHANGE_FRAME_WIDTH(std::int32_t width);
std::int32_t MAXIMUM_HORIZONTAL_MOVEMENT(std::int32_t stick = 0, const std::string& right = "");
std::int32_t MAXIMUM_VERTICAL_MOVEMENT(std::int32_t stick = 0, const std::string& up = "");

// Move validation and resize limits: whether the stick may move its first
// point to (x, y) without crossing a member held in place (1) or not (0); the
// largest change of the frame's width or height in one step.
std::int16_t valid_move(std::int32_t x, std::int32_t y, std::int32_t stick);
std::int32_t MAX_DELTAX(std::int32_t right);
std::int32_t MAX_DELTAY(std::int32_t up);
// A free place for the end of STK_ID near (X3, Y3), approached along
// (VX, VY): FLAG 0 (point kept) when the point lies outside the frame within
// 30 units of its edge; else FLAG 1, the point moved out of other members
// and, for a built stick, onto its side STK_SIDE (1 or 2) across from where
// the ray meets CLO_STK_ID.  IXX, IYY seed the perimeter hit; end_index is
// not used.
void check_on_location(std::int32_t& X3, std::int32_t& Y3, std::int32_t IXX, std::int32_t IYY, std::int32_t CLO_STK_ID,
                       std::int32_t STK_ID, std::int32_t end_index, std::int32_t STK_SIDE, double VX, double VY,
                       std::int32_t& FLAG);

// Butt upkeep after a cut and slot compaction.
void TRANSFER_BUTTS_AFTER_CUT(std::int32_t newStick, std::int32_t oldStick);
void CLEAN_UP_DELETED_STICKS();

}   // namespace vb_grsup
