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
// The framing width of the part in model units: cached per item address,
// 0 for an omitted perimeter member, else from the catalog.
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
// The x of the stick's left (right) side at height y (y below 0: mid height):
// the box edge of a straight stick, else where a level ray meets the outline.
std::int32_t left_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t x);
std::int32_t right_side_of_stick(std::int32_t stick, std::int32_t y, std::int32_t x);
// The live verticals within the level range that lie left of x (their largest
// x at most x) and whose y extent covers y.
std::int32_t count_of_verticals_to_left(std::int32_t x, std::int32_t y, std::int32_t highestLevel,
                                        std::int32_t lowestLevel);
// The row at a point: the number of live frame-level horizontals below it
// whose x extent covers it; the old row when no horizontal covers its x.
std::int32_t ROW_ID(std::int32_t x, std::int32_t y, std::int32_t oldRow);

// Length of a stick of the current frame in model units: the y extent of a
// vertical stick, the x extent of a horizontal one; a sloped stick is measured
// along its first side (point 1 to point 2).
std::int32_t LENGTH_OF_STICK_(std::int32_t stick);

}   // namespace VBFRMPRT

namespace engine {

// Hands the engine's services that the catalog part data calls (stick
// lengths) to the part-data component; called once at start-up.
void registerPartDataServices();

// Hands the stick queries that the shared helpers read (the stick angle) to
// them; called once at start-up.
void registerStickServices();

}   // namespace engine
