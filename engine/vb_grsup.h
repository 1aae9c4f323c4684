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

// ---- versions of the current frames ---------------------------------------------------

// Stores the frame state as the newest version of the frame (names compare
// upper-cased); returns the version number.  The store keeps the newest
// kMaxVersions versions of each frame.
constexpr int kMaxVersions = 200;
std::int32_t TEMP_STORE_FRAME(const std::string& frameName, std::int32_t reconfiguredFlag);
// Stores a given record as the newest version without reading it into the frame state.
std::int32_t StoreVersionRecord(const std::string& frameName, std::string record);
// The newest version record of the frame; "" when it has none.
std::string LatestVersionRecord(const std::string& frameName);
// Reads the newest version of the frame into the frame state; false when it has none.
bool TEMP_RECALL_FRAME(const std::string& frameName);
// Forgets every stored version (a new editing session).
void ClearVersions();

}   // namespace vb_grsup

// ---- editing sticks of the current frame ------------------------------------------
// Every attribute write below goes through VBFACEMM::stick_index_.  Stick 0,
// the frame's own outline, is never cut, chopped, copied or deleted.

namespace vb_grsup {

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
void SHIFT_STICK_TO_position(std::int32_t x, std::int32_t y, std::int32_t stick);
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

// A copy of a stick (negative stick: reshape it in place) between new ends,
// trimmed to the members its line meets.
void make_the_stick_COPY_OF(std::int32_t stick, std::int32_t& newStick, std::int32_t x, std::int32_t y,
                            std::int32_t panel, std::int32_t row, std::int32_t position, std::int32_t ixl,
                            std::int32_t iyl, std::int32_t ixr, std::int32_t iyr);

// Frame height and width change (a zero or negative size raises error 5 and
// changes nothing) and the largest move of a member in one step.
void CHANGE_FRAME_HEIGHT(std::int32_t height);
void CHANGE_FRAME_WIDTH(std::int32_t width);
std::int32_t MAXIMUM_HORIZONTAL_MOVEMENT(std::int32_t stick = 0, const std::string& right = "");
std::int32_t MAXIMUM_VERTICAL_MOVEMENT(std::int32_t stick = 0, const std::string& up = "");

// Penetration: the stick runs through the stick one of its ends butts into.
void VB_PENETRATE_STICK(std::int32_t penetrating, std::int32_t terminating, std::int32_t& right, std::int32_t x,
                        std::int32_t y, std::int32_t z, double vx, double vy, double vz);

// Move validation and resize limits.
std::int16_t valid_move(std::int32_t x, std::int32_t y, std::int32_t stick);
std::int32_t MAX_DELTAX(std::int32_t right);
std::int32_t MAX_DELTAY(std::int32_t up);
void check_on_location(std::int32_t& x3, std::int32_t& y3, std::int32_t ixx, std::int32_t iyy, std::int32_t closeStick,
                       std::int32_t stick, std::int32_t endIndex, std::int32_t side, double vx, double vy,
                       std::int32_t& flag);

// Butt upkeep after a cut and slot compaction.
void TRANSFER_BUTTS_AFTER_CUT(std::int32_t newStick, std::int32_t oldStick);
void CLEAN_UP_DELETED_STICKS();

}   // namespace vb_grsup
