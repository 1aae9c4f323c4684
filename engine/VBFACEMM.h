// Face members, joints and corners: the attribute setter through which every
// write of the stick attribute table goes, the component's start-up and the
// growth of the stick tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VBFACEMM {

// Columns that make a stick special, and the columns that make it unclean.
inline std::string SpecialColumnList;
inline std::string CleanColumnList;
inline double FullTurn = 6.2831853071796;

void prologue_VBFACEMM();
void epilogue_VBFACEMM();
void FACEMM_POST_PROLOGUE();

// Stores the value in column `column` of the stick and keeps the stick
// record, the butt lists, the fixed-butt list, the outline count, the
// stick's position and the clean flags in step.  Writing the value a column
// already holds does nothing (except a non-zero STK_LEFT_BUTTS /
// STK_RIGHT_BUTTS).  A stick or column outside the table raises error 9
// before anything changes.
void stick_index_(std::int32_t stick, std::int32_t column, std::int32_t value, std::int32_t masterDoorStick = 0);

// Grows the stick dimension of the outline arrays and the attribute table by
// 100 sticks, keeping their contents.
void redim_the_arrays();
// Grows the tables (100 sticks at a time) until they hold the stick.
void ensure_stick_room(std::int32_t stick);

std::int32_t special_stick(std::int32_t stick);
void set_clean(std::int32_t stick);
void GET_NEW_O4(std::int32_t& address);

// ---- corner records ---------------------------------------------------------------------------
// A corner record of CornerList: chr(251), primary stick 1, the terminating
// stick and primary stick 2 (2 packed characters each), chr(252), then the
// points L1, R1, R2 and L2 as signed 4-character x, y and z.
struct CornerPoint {
    std::int32_t x = 0, y = 0, z = 0;
};
// Unpacks a record (an empty one gives zeros); with a stick above 0 the
// points are first turned to follow it.
void decode_stick_corner(std::string_view record, std::int32_t stick, std::int32_t& primary1, std::int32_t& terminating,
                         std::int32_t& primary2, CornerPoint& L1, CornerPoint& L2, CornerPoint& R1, CornerPoint& R2);
// Pairs L1 -> L2 with R1 -> R2, then turns the order L1, R1, R2, L2 until
// L1 -> R1 runs within about 60 degrees of the stick's direction (or is the
// best arrangement there is).
void orient_corner(std::int32_t stick, std::int32_t primary1, std::int32_t terminating, std::int32_t primary2,
                   CornerPoint& L1, CornerPoint& L2, CornerPoint& R1, CornerPoint& R2);
// One step of that turn on the points orient_corner holds: L1 takes R1, R1
// R2, R2 L2 and L2 the old L1.
void rotate_corner_points();
// From position k + offset of a list of 2-character corner numbers, the
// first corner at which the left stick and the right stick are spliced end
// to end; corner 0 when none.  k is left at the position where the search
// stopped.
void find_splice(std::int32_t& k, std::int32_t leftStick, std::int32_t rightStick, std::string_view corners,
                 std::int32_t& corner, std::int32_t offset);

// Re-applies the recorded mitre joints: entries of a stick with itself, of
// the perimeter, of deleted sticks, or of sticks that no longer butt each
// other leave the list; the ends of each joint butt each other.  (Cutting
// the ends to the mitre again is the shaped-stick component's and is not
// done here.)
void execute_mitre_joints();
// Every segment of GlazedOpeningList moves by (dx, dy) and its stick number
// grows by the stick offset; the tails stay.  dz is not used.
void TRANSLATE_GLAZING_DATA(std::int32_t dx, std::int32_t dy, std::int32_t dz, std::int32_t stickOffset);
// Every entry of an opening circuit list: its stick numbers grow by the
// stick offset and its reference point moves by (dx, dy).  dz is not used.
void TRANSLATE_CIRCUTS(std::int32_t dx, std::int32_t dy, std::int32_t dz, std::int32_t stickOffset, std::string& list);

}   // namespace VBFACEMM

namespace VBSHPSTK {
// Sets the face-member component's CleanColumnList.
void set_up_clean();
}   // namespace VBSHPSTK

namespace VBSHPSTI {
// Breaks the butts between two sticks: every butt column of either stick that
// names the other is cleared (the ends are not narrowed down here).
void break_butts_between(std::int32_t a, std::int32_t b, std::int32_t endA, std::int32_t endB);
// Writes the stick's four butt entries of the end butt lists again from its
// butt and butt-point attributes.
void update_butts(std::int32_t stick);
}   // namespace VBSHPSTI
