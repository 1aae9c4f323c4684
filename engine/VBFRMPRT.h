// Frame parts and stick queries of the frame engine: the stick records of the
// current frame, part-function codes and their phrases, stick outline vectors
// and the orientation tests.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBFRMPRT {

// ---- component state ---------------------------------------------------------------

// A keyword table after SPLIT_KEYWORD_LIST: words ("\"-ended) and one code
// character per word.
struct KeywordTable {
    std::string words;
    std::string codes;
};

// Part-function lists and the components of a code.
enum FunctionList : int { FrameList = 1, DoorList = 2, WindowList = 3 };
enum CodeComponent : int { Perimeter = 0, AttachmentLocation = 1, BaseLocation = 2, Attachment = 3, Base = 4 };

// Keyword tables per list (1..3) and component.
const KeywordTable& keywordTable(int list, CodeComponent component);

// The registered names of a list (a word list) and their 3-character codes.
std::string& PartFunctionNames(int list);
std::string& PartFunctionCodes(int list);

// Component weights: 0, 1, 15, 225, 3375, 135000, 5400000.
inline vb::Array<std::int32_t> PartFunctionWeights;
inline std::string DoorNameWords;
inline std::string WindowNameWords;

// Stick outline work vectors (0..100) of the component.
inline vb::Array<std::int32_t> StickWorkX;
inline vb::Array<std::int32_t> StickWorkY;
inline vb::Array<std::int32_t> StickWorkZ;

// The stick that the component's closest-stick searches start from and leave.
inline std::int32_t LastClosestStick = 0;

// Values the start-up sets for other components.
inline std::string ButtAttributeColumns;
inline std::string LeftEndAttributeColumns;
inline std::string RightEndAttributeColumns;
inline std::string WholeStickAttributeColumns;
inline std::string DoorFrameMemberNames;
inline vb::Array<std::int32_t> TableFieldCounts;
inline std::string TableKeyFields;
inline double FarReach = 1000000.0;

// ---- start-up --------------------------------------------------------------------------
void prologue_VBFRMPRT();
void epilogue_VBFRMPRT();
void INITIALIZE_DATA();
void REC_SPINF(std::int32_t row, std::int32_t panel);
void SPLIT_KEYWORD_LIST(std::string& list, std::string& codes);

// ---- stick records ---------------------------------------------------------------------
std::int32_t stick_level_(std::int32_t stick);
std::int32_t stick_orientation_(std::int32_t stick);
std::int32_t stick_relative_(std::int32_t stick);
std::int32_t DOOR_PART_(std::int32_t stick);
std::int32_t door_component_(std::int32_t stick);
std::int32_t type_of_infill_part_(std::int32_t doorId, std::int32_t stick);
std::int32_t SET_POSITION(const std::string& side, std::int32_t flag);
std::int32_t STICK_ID_OF(std::int32_t function, std::int32_t doorId, std::int32_t& k1);
std::int32_t stick_limit();
std::int32_t maximum_stick_level();

// ---- part-function codes ----------------------------------------------------------------
std::int32_t FUNCTION_OF_STICK_(std::int32_t stick);
std::string FUNCTION_OF_STICK_AS_TEXT_(std::int32_t stick);
std::int32_t PART_FUNCTION_(const std::string& name, std::int32_t listType);
void EXPLODE_FUNCTION_NO(std::int32_t code, std::int32_t& PERIMETER_NUMBER, std::int32_t& ATTACHMENT_LOCATION_NUMBER,
                         std::int32_t& ATTACHMENT_NUMBER, std::int32_t& BASE_LOCATION_NUMBER,
                         std::int32_t& BASE_NUMBER);
std::string STICK_FUNCTION_(std::int32_t code, std::int32_t doorGroup);
std::string TRANS_(std::int32_t K1, const std::string& NOS_, const std::string& C8);
std::int32_t stick_contains(std::int32_t stick, std::int32_t function, std::int32_t doorId, std::int32_t typeOfPart,
                            std::int32_t orientation, std::int32_t onLeft, std::int32_t onRight);
void identify_sticks(const std::string& perimeterWord, const std::string& attachmentLocationWord,
                     const std::string& attachmentWord, const std::string& baseLocationWord,
                     const std::string& baseWord, std::string& stickList);
std::int32_t base_part_is(const std::string& phrase, std::int32_t code);
std::int32_t perimeter_part_is(const std::string& phrase, std::int32_t code);
std::int32_t attachment_part_is(const std::string& phrase, std::int32_t code);
bool PART_LISTED_(std::int32_t O4, const std::string& function, std::int32_t doorId);
std::int32_t LEFT_STICK_FUNCTION(std::int32_t stick, std::int32_t& doorGroup);
std::int32_t RIGHT_STICK_FUNCTION(std::int32_t stick, std::int32_t& doorGroup);

// ---- parts of the frame ------------------------------------------------------------------
// The item address that plays the function (first entry of PartListOfFrame
// with that code and door group); 0 when none.
std::int32_t PART_NO_(std::int32_t function, std::int32_t doorGroup);
// The item address of part id (entry) PRT_ID; 0 when there is none.
std::int32_t part_id_o4(std::int32_t PRT_ID);
// The part id of the first entry with the item address (the stick's own
// when O4 is 0); 0 when none.
std::int32_t part_id_(std::int32_t stick, std::int32_t O4);
// Appends an entry for the new function with the source's item address.
void COPY_PART(std::int32_t newFunction, std::int32_t newDoorGroup, std::int32_t sourceFunction, std::int32_t sourceO4,
               std::int32_t sourceDoorGroup);
// Makes sure the list holds an entry for the function and door group; a
// utility number (9701..9999) used by another entry walks down to a free
// one (error 6 when none is left).  A negative function replaces the O4 of
// the function's entry.  Returns (and leaves in O4) the item address used.
std::int32_t aSsign_A_part_no(std::int32_t& O4, std::int32_t function, std::int32_t doorGroup);
// The position of the part's entry in FrameAssemblyList (the text starts
// with the 2-character packed item address); 0 when absent.
std::int32_t IS_ASSEMBLY_(const std::string& packedO4Text);

// The property values of a part being registered (lengths in model units).
// Undercut, offset, gap and end extension are accepted and not stored.
struct PartValues {
    std::int32_t catalogFunction = 0;
    std::int32_t unitOfMeasure = 0;
    std::int32_t framingWidth = 0;
    std::int32_t pockets = 0;
    std::int32_t primaryPocket = 0;
    std::int32_t secondaryPocket = 0;
    std::int32_t depth = 0;
    std::int32_t undercut = 0;
    std::int32_t offset = 0;
    std::int32_t gap = 0;
    std::int32_t endExtension = 0;
    std::int32_t maxLength = 0;
    double sxx = 0;
    double syy = 0;
    double ssx = 0;
};
// Registers a part: its part-list entry (numbered as aSsign_A_part_no does;
// O4 below 1 takes the function's entry or the first free number from 9998
// down), a 30-field property record appended to OR_TABLE_ unless one with
// its key is there, and its assembly data.  A combination address takes its
// values from its two items.  Function 0 registers nothing.
void aSsign_part_no(std::int32_t function, std::int32_t& O4, const PartValues& values, std::string& OR_TABLE_,
                    std::int32_t table, const std::string& assemblyData, std::int32_t BV_DOOR_GROUP,
                    std::int32_t& POCK1_OVERRIDE, std::int32_t& POCK2_OVERRIDE);
// aSsign_part_no on property table `table` (stored back; face members and
// pressure plates only once they hold three records).  Function 0 takes the
// general function of the table's kind.
void aSsign_UTILITY_part_no(std::int32_t function, std::int32_t O4, const PartValues& values, std::int32_t table,
                            const std::string& assemblyData, std::int32_t doorGroup);
// Numbers a part the engine makes up (from 9999, or 9998, down) and
// registers it in table 1; a framing width of -1 is one inch.
void CREATE_A_NEW_PART(std::int32_t& O4, std::int32_t function, std::int32_t doorGroup, const PartValues& values,
                       const std::string& assemblyData);

// ---- part property tables ------------------------------------------------------------------
// Field numbers of the properties in a table record (field 1 is the key).
enum PropertyField : std::int32_t {
    FieldFinish = 2,
    FieldFramingWidth = 3,
    FieldDepth = 4,
    FieldMaxLength = 5,
    FieldUndercut = 6,
    FieldLocation = 7,
    FieldPockets = 8,
    FieldPrimaryPocket = 9,
    FieldCatalogFunction = 11,
    FieldUnitOfMeasure = 12,
    FieldVerticalLift = 13,
    FieldSxx = 14,
    FieldSyy = 15,
    FieldSsx = 16,
    FieldGap = 17,
    FieldJointRule = 18,
    FieldVerticalExtension = 19,   // also the end extension
    FieldHExtensionAtJamb = 20,
    FieldHExtensionAtVertical = 21,
    FieldHExtensionAtExpansion = 22,
    FieldSecondaryPocket = 25,
    FieldPenetration = 26,
    FieldVExtensionAtHead = 28,
    FieldVExtensionAtSill = 29,
    FieldVExtensionAtFemaleHorizontal = 30,
    FieldVExtensionAtInteriorHorizontal = 32,
};

// A function code as its 3-character packed key (of its absolute value), an
// item address as its 4-character packed key.
std::string packedCode(std::int32_t function);
std::string packedO4(std::int32_t O4);

// The value of a field in the first record found for a stick (its own
// function's record, in table 1 or, for a door member, table 10), or for an
// item address and/or function; wildcard records answer when the part has
// none of its own.  Table 15 (or 0) searches tables 1..12 in order, 1..12
// that table only, 13, 14 and below 0 nothing.  0 when no record is found.
std::int32_t TABLE_VALUE_FOUND(std::int32_t stick, std::int32_t O4, std::int32_t function, std::int32_t doorGroup,
                               std::int32_t field, std::int32_t table);
// Property accessors (stick, item address, function, door group, table id).
// For a combination address (above 10000) FWID_, no_of_pockets_ (with a
// stick), sxx_ and syy_ add the two items' values, fdepth_ takes the larger
// and ssx_ adds the items' Sxx.
std::int32_t FINISH_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t FWID_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t fdepth_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t MAX_LENGTH_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t UNDERCUT_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t LOCATION_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t no_of_pockets_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t CATALOG_FUNCTION_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t UOM_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t V_LIFT_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
double sxx_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
double syy_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
double ssx_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t GAP_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t JOINT_RULE_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t V_EXTEND_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t END_EXTEND_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t H_EXTEND_AT_JAMB_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t H_EXTEND_AT_VERT_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t H_EXTEND_AT_EXPAN_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t S_POCKET_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t PENETRATE_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t V_EXTEN_AT_HEAD_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t V_EXTEN_AT_SILL_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t);
std::int32_t V_EXTEN_AT_FEMALE_HORIZONTAL_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g,
                                           std::int32_t t);
std::int32_t V_EXTEN_AT_INTERIOR_HORIZONTAL_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g,
                                             std::int32_t t);
// The primary pocket depth with the side rules: a vertical's side 1 and a
// horizontal's side 2 take the part's secondary pocket when it has one.
std::int32_t P_POCKET_(std::int32_t s, std::int32_t o, std::int32_t f, std::int32_t g, std::int32_t t,
                       std::int32_t side);
// Writes the value into field n of the matching record (or the wildcard
// record of its kind) in place; table 0 tries tables 1..12 in turn.
void INSERT_VALUE_INTO_TABLE(std::int32_t field, std::int32_t value, std::int32_t function, std::int32_t doorGroup,
                             std::int32_t O4, std::int32_t table, std::int32_t backMemberFunction);
// The base function's record after its first five key characters (its
// fields keep their numbers); a combination member reads its female member.
void GENERATE_PROPERTIES_OF(std::int32_t table, std::int32_t baseFunction, std::int32_t doorGroup,
                            std::string& properties);
std::int32_t return_value_of(const std::string& table, std::int32_t field, std::int32_t unused,
                             std::int32_t baseFunction, std::int32_t doorGroup, std::int32_t O4);
std::int32_t COMPANION_O4_OF_STICK(std::int32_t stick, const std::string& table);
void ASSIGN_TABLE(std::int32_t table, std::string& text);
// The framing width of the part in model units: cached per item address
// (never a width of 0), 0 for an omitted perimeter member, else from the
// property tables, the override or the catalog.
std::int32_t FR_WID(std::int32_t O4, std::int32_t& override);

// ---- stick outline vectors --------------------------------------------------------------
std::int32_t NPTS_(std::int32_t stick);
// Outline points on each long side: the larger of 2 and
// (n - (STK_NL + STK_NR - 4)) \ 2, n being slot 100 of StickOutlineX.
std::int32_t nspts_(std::int32_t stick);
std::int32_t nr_(std::int32_t stick);
std::int32_t nl_(std::int32_t stick);
void SET_VEC(std::int32_t stick, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, vb::Array<std::int32_t>& z);
void SET_SUB_STICK_VEC(std::int32_t stick, const vb::Array<std::int32_t>& grx, const vb::Array<std::int32_t>& gry,
                       const vb::Array<std::int32_t>& grz, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y,
                       vb::Array<std::int32_t>& z);
void RESET_VEC(std::int32_t stick, const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
               const vb::Array<std::int32_t>& z, std::int32_t npts);
std::int32_t END_(std::int32_t stick, std::int32_t x, std::int32_t y1, std::int32_t z1, std::int32_t wp);
void UNCOVER_STICK(std::int32_t stick);
// Moves the point out of the live sticks that cover it, one inch past the
// nearer face; at most 11 moves, the number made is returned.
std::int32_t MOVE_POINT_OFF_STICKS(std::int32_t& x, std::int32_t& y);

// ---- orientation tests --------------------------------------------------------------------
// A straight member answers from STK_ORIENT; a sloped or curved one from the
// summed direction of its first side (exactly diagonal counts as horizontal).
std::int32_t is_vertical(std::int32_t stick);
std::int16_t is_horizontal(std::int32_t stick);

// ---- stick queries ------------------------------------------------------------------------
// 1 when the point lies in the stick (its box, then the edge signs of a
// four-point outline or the full outline test), else 0.
std::int32_t within_this_stick(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z);
// The lowest live stick (up to the maximum stick level, not EXCEPT_FOR)
// holding the point; sticks not inserted count only with FIND_ANY_STICK 1.
std::int32_t VB_WITHIN_ANY_STICK(std::int32_t x, std::int32_t y, std::int32_t EXCEPT_FOR, std::int32_t FIND_ANY_STICK);
// The faces of a stick: x of its left (right) face at height y (y below 0:
// its mid-height), y of its top (bottom) face at abscissa x (x below 0: its
// middle).  -100 = the other coordinate not given.  Straight sticks answer
// by the side's line (their box when the side runs within 20 units of the
// axis), curved ones by a ray across the frame.
std::int32_t left_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t x);
std::int32_t right_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t x);
std::int32_t TOP_SIDE_of_stick(std::int32_t stick, std::int32_t x, std::int32_t y);
std::int32_t BOTTOM_SIDE_OF_STICK(std::int32_t stick, std::int32_t x, std::int32_t y);
// The middle across the stick at its first point.
std::int32_t xMIDDLE_OF_STICK(std::int32_t stick);
std::int32_t yMIDDLE_OF_STICK(std::int32_t stick);
// Length of a stick: the y extent of a vertical, the x extent of a
// horizontal, else along its first side (arcs included).
std::int32_t LENGTH_OF_STICK_(std::int32_t stick);
// Length along the stick's side (SIDE 1, else side 2) between two points on
// it: for a straight stick from the two points alone (only the long extent
// when the other is under 100 units), else along the stretch of the side
// between them, arcs included (an arc at most as long as the larger of the
// frame's width and height), rounded to whole units.
double LENGTH_ALONG_STICK_FROM(std::int32_t stick, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                               std::int32_t SIDE);
// The nearest stick right of / left of / above / below the point among the
// sticks up to the level (-1: the current stick level); ABSOLUTE 0 looks at
// verticals (horizontals) by their faces, 1 also at sloped and curved sticks
// by a ray.  0 when none.
std::int32_t VERTICAL_TO_THE_RIGHT(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE);
std::int32_t vertical_TO_THE_LEFT(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE);
std::int32_t HORIZONTAL_ABOVE(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE);
std::int32_t HORIZONTAL_BELOW(std::int32_t x, std::int32_t y, std::int32_t STK_LEV, std::int32_t ABSOLUTE);

// ---- panels and rows ------------------------------------------------------------------------
// A stick's panel and row from its record, from its geometry when the
// record holds 0.
std::int32_t PANEL_(std::int32_t stick);
std::int32_t ROW_(std::int32_t stick);
std::int32_t stick_panel_id_(std::int32_t stick);
std::int32_t stick_row_id_(std::int32_t stick);
// The panel at a point (0 left of x = 0, right of the frame or with no stick
// to its left); ID_PAN the panel at x half-way up the frame.
std::int32_t PANEL_ID(std::int32_t x, std::int32_t y1);
void ID_PAN(std::int32_t& OR_PANEL, std::int32_t x);
// The row at a point: the frame horizontals below it (walked up with rays
// in a shaped frame or one with added members); old_row outside the frame's
// height.
std::int32_t ROW_ID(std::int32_t BV_X1, std::int32_t BV_Y1, std::int32_t old_row);
// The row at height y1 one inch left of the panel's last non-horizontal stick.
void ID_ROW(std::int32_t& row, std::int32_t panel, std::int32_t y1);
// Inserted verticals within the level range that lie left of x and span y1.
std::int32_t count_of_verticals_to_left(std::int32_t x, std::int32_t y1, std::int32_t max_stk_lev,
                                        std::int32_t min_stk_lev);
// Clear width of panel p at height BV_Y1 (between its verticals, else by
// two rays from the point); 0 on a failure.
std::int32_t THE_PANEL_WIDTH(std::int32_t BV_X1, std::int32_t BV_Y1, std::int32_t p, std::int32_t BV_LPOINTER);
// The x of the middle of the panel's clear width (BV_Y1 -1: the vertical's
// middle height); the frame's middle when the panel has no vertical.
std::int32_t HORIZONTAL_PANEL_LOCATION_(std::int32_t panel, std::int32_t BV_Y1);
// After a vertical (horizontal) has been marked deleted: the panels right of
// it (rows above it) are numbered down, sticks naming it as a butt lose it.
void UPDATE_FRAME_PANEL_COUNT(std::int32_t vert_being_deleted, std::int32_t BV_STK_LEVEL);
void UPDATE_FRAME_ROW_COUNT(std::int32_t hor_being_deleted, std::int32_t BV_STK_LEVEL);

// ---- whole-stick changes ------------------------------------------------------------------------
// Copies a stick into new_stk (0: a new slot after the last, returned).
void copy_stick(std::int32_t stk_id, std::int32_t& new_stk);
// Clears the stick's links, fixings, extensions and fixed lengths (flag 1
// keeps the relative attributes; a perimeter stick keeps its fixed place).
void FLOAT_STICK(std::int32_t stk_id, std::int32_t& flag);
// An end extension (c9 negative: the left end) and a fixed overall length;
// both store the frame.  Refused on a stick with a fixed length, or a
// horizontal's left extension past x = 0.
void EXTEND_THE_STICK(std::int32_t stk_id, std::int32_t c9);
void FIX_THE_STICK_LENGTH(std::int32_t stk_id, std::int32_t c9);
// Moves a stick (not under 20 units both ways) with its fixed positions.
void STK_TRANSLATE(std::int32_t stk_id, std::int32_t dx2, std::int32_t dy);
// Moves relative stick BV_K2 to its offsets from control stick stk_id.
void position_relative_stick(std::int32_t stk_id, std::int32_t BV_K2);
// Places a stick at (x, y): its fixed x and y first, a relative stick at its
// offsets from its control stick, a stick with a left fixed length by its
// first point; any other stick by its first point on the axes it is not fixed
// on, its right end then set at the right fixed length along its direction
// (a zero direction takes the outline's direction nearest the point).
void position_stick(std::int32_t stk_id, std::int32_t x, std::int32_t y, double dx, double dy,
                    std::int32_t orientation);
// Keeps an insertion point 100 units clear of the sticks the ends butt into.
void check_stick_position_for_insertion(std::int32_t stk_id, std::int32_t& x, std::int32_t& y1);

// ---- outline sides and profiles -------------------------------------------------------------------
// The long side (1, 2; 0 an end) of outline point wp, or of the outline
// position nearest (x, y1) when wp is 0.
std::int32_t SIDE_(std::int32_t stk_id, std::int32_t x, std::int32_t y1, std::int32_t z1, std::int32_t wp);
// Rebuilds the outline from its profile side (side 2 for STK_PERIM_SIDE 2)
// and framing width with two-point ends, and sets its orientation.
void SET_PROFILE_OF_STICK(std::int32_t stk_id);

// ---- joint counts, lengths and the frame summary ------------------------------------------------
// Over the live members of a function (function_NO, or the code of the name
// in list BV_LTYPE when it is 0): their number; the stick ends of live sticks
// that butt into them; their spliced ends; their ends that butt into a
// stick; their total length along the outline.
std::int32_t NUMBER_OF_STICKS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE);
std::int32_t NUMBER_OF_BUTT_JOINTS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE);
std::int32_t NUMBER_OF_SPLICE_JOINTS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE);
std::int32_t NUMBER_OF_END_JOINTS_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE);
std::int32_t LENGTH_OF_STICK_FUNCTION_(std::int32_t function_NO, const std::string& name, std::int32_t BV_LTYPE);
// STK_LENGTH total and number of pieces of the live sticks of a part (O4 not
// 0; a combination stick counts for each of its items) or of a function.
std::int32_t total_length_of(std::int32_t THE_FUNCTION, std::int32_t O4);
std::int32_t total_number_of_pieces(std::int32_t THE_FUNCTION, std::int32_t O4);
// The butts of the first function's members into sticks of the second (any
// stick when it is 0 or less); with a second function, both ways round.
std::int32_t number_of_joints_of_type(std::int32_t first_function, std::int32_t second_function);
// The ends (0..2) of a stick that butt into terminating sticks of the
// function (door members only for a door id above 0); without a stick the
// quantity-weighted butting ends of the first live member of the
// penetrating function.
std::int32_t NUMBER_OF_STICK_JOINTS_(std::int32_t STK_ID_BUTTING_UP, std::int32_t PENETRATING_FUNCTION,
                                     std::int32_t PENETRATING_DOOR_ID, std::int32_t TERM_FUNCTION,
                                     std::int32_t TERM_DOOR_ID);
// Makes the vinyl and door data the frame's own.
void SUMMARIZE_FRAME(const std::string& stickData, const std::string& glazingData, std::string& OR_VINYL_DATA_,
                     const std::string& hardwareData, std::string& OR_DOOR_DATA_, const std::string& labourData);

// ---- glazing openings ----------------------------------------------------------------------------
// Outline, daylight outline (both 0..100, closed), centre and glass block
// size of opening ID (a hand-set size from GlassSizeOverrideList wins); the
// outputs stay cleared for an opening that does not exist.
void GENERATE_GLAZING_DIMENSIONS(std::int32_t ID, vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                 vb::Array<std::int32_t>& Z, std::int32_t& N, vb::Array<std::int32_t>& XDLO,
                                 vb::Array<std::int32_t>& YDLO, vb::Array<std::int32_t>& ZDLO, std::int32_t& NDLO,
                                 std::int32_t& CLX, std::int32_t& CLY, std::int32_t& BLK_WIDTH,
                                 std::int32_t& BLK_HEIGHT);
// The first opening from LAST_ID_USED on (bounded by stick STK_ID, on side
// STK_SIDE when above 0) holding the point, with its centre; ID 0 when none.
// Computes the openings first when they are not.
void IDENTIFY_OPENING(std::int32_t x, std::int32_t y, std::int32_t& ID, std::int32_t& XBAR, std::int32_t& YBAR,
                      std::int32_t STK_ID, std::int32_t STK_SIDE, std::int32_t LAST_ID_USED);
// The opening at a point with its glazing item address, thickness, symbol,
// panel and row.
void IDENTIFY_GLAZING(std::int32_t x, std::int32_t y, std::int32_t& SHP_ID, std::int32_t& XBAR, std::int32_t& YBAR,
                      std::int32_t& GL_O4, std::int32_t& GL_THICKNESS, std::string& symbol, std::int32_t& PANEL,
                      std::int32_t& ROW);
// Everything of GENERATE_GLAZING_DIMENSIONS with the glazing perimeter and
// area, and the opening's glazing: its FrameGlazingList entry (0 when the
// list lacks it), symbol, thickness, panel and row.
void GENERATE_THE_GLAZING_PARAMETERS(std::int32_t ID, vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                     vb::Array<std::int32_t>& Z, std::int32_t& N, vb::Array<std::int32_t>& XDLO,
                                     vb::Array<std::int32_t>& YDLO, vb::Array<std::int32_t>& ZDLO, std::int32_t& NDLO,
                                     std::int32_t& PRT_ID, std::string& SYMB_, std::int32_t& PANEL, std::int32_t& ROW,
                                     std::int32_t& BLK_WIDTH, std::int32_t& BLK_HEIGHT, std::int32_t& CLX,
                                     std::int32_t& CLY, std::int32_t& GLAZING_THICKNESS, std::int32_t& PERIML,
                                     double& Area);
// The item address of FrameGlazingList entry PRT_ID (error 5 below 1).
void DETERMINE_GLAZING_PRODUCT_CODE(std::int32_t PRT_ID, std::int32_t& O4);

}   // namespace VBFRMPRT
