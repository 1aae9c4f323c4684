// The shared state of the frame being edited: stick outline arrays, the
// per-stick attribute table, the stick records, the frame property string and
// the scalars decoded from it, and the frame's lists.  One instance each for
// the whole program; the engine start-up sizes the tables and every engine
// component reads and writes them.  Kept header-only so that the catalog part
// data, which the engine sits on, can read it too.
//
// Every write of an attribute goes through VBFACEMM::stick_index_, which keeps
// the stick record, the butt lists and the clean flags in step; readers read
// the table directly.
//
// Names.  Where two parts of the engine know one piece of state under two
// names, the name of the component that keeps the state is used here:
// - StickLevelOffset (7): the offset of the level marker in a stick record,
//   set by the frame parts start-up (also called the panel offset where the
//   frame is written to the temporary frame file).
// - FixedPanelWidthList, FixedRowHeightList, FixedPanelWidths: the fixed
//   daylight widths and heights of the face-member component (also called
//   the fixed panel and fixed row lists).
// - CleanFlagString: one character per stick counting its set clean-relevant
//   columns (also called the clean stick list).
// - FrameAssemblyList: the assembly data of the frame's parts (also called
//   the assembly data list).
// - GlazedOpeningCount: the number of glazed openings, 0 = not computed since
//   the frame last changed (also called the opening count).
// - PreviousOpeningCircuitList: the glazing code's copy of the opening
//   circuits (also called the saved opening circuit list).
// - PerimeterX/Y/Z and InteriorPerimeterX/Y/Z: the frame perimeter's working
//   points and the perimeter generator's second point list (also called the
//   perimeter work points).
// - PerimeterX/Y are also the frame perimeter points, InteriorPerimeterX/Y
//   the inside perimeter corners, PerimeterPointCount (their last index) the
//   perimeter segment count; PerimeterCodeString holds one letter per
//   perimeter segment (the segment codes) and PerimeterInsertString one flag
//   character per segment (the segment flags).
// - LeastOpeningWidth/Height: the smallest opening sizes of the glazing
//   (also called the smallest opening width and height).
// - VerticalPositionList/HorizontalPositionList: the frame's position lists
//   of verticals and horizontals that the panel-and-row identification
//   writes (the stored frame record calls them the panel and row
//   identification lists).
#pragma once

#include "platform/vb/array.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace frame_state {

// ---- stick tables -----------------------------------------------------------

// Stick outlines, (stick, slot), slots 0..100, model units.  Slot 0 of a row
// of StickOutlineX holds the stick's part: an item address up to 10,000, else
// left * 10000 + right for a stick carrying two parts.  Slot 0 of
// StickOutlineY holds the stick's back-member finish id.  Slots 1..n hold the
// outline points (a negative x marks the first point of a three-point arc),
// n + 1 and n + 2 repeat points 1 and 2, n + 3 and n + 4 are 0.  Slots 86..96
// of X hold the stick's snapshot (butt attributes, end points); 97 the
// middle, 98 the smallest and 99 the largest coordinate; slot 100 of X the
// outline point count.  Row 0 is the frame's own perimeter outline.
inline vb::Array<std::int32_t> StickOutlineX;
inline vb::Array<std::int32_t> StickOutlineY;
inline vb::Array<std::int32_t> StickOutlineZ;

// Per-stick attributes, (stick, attribute column 0..StickAttributeCount).
inline vb::Array<std::int32_t> StickAttributeTable;
inline std::int32_t StickAttributeCount = 43;

// Attribute column numbers.  They are numbered again by the start-up (the
// part-function code table); the values below are the ones it gives.
inline std::int32_t STK_PANEL = 1;
inline std::int32_t STK_ROW = 2;
inline std::int32_t STK_LEVEL = 3;
inline std::int32_t STK_ORIENT = 4;
inline std::int32_t STK_CONTROL = 5;
inline std::int32_t STK_REL_Y = 6;
inline std::int32_t STK_REL_Z = 7;
inline std::int32_t STK_NL = 8;   // points of the stick's left end
inline std::int32_t STK_NR = 9;   // points of the stick's right end
inline std::int32_t STK_NPTS = 10;
inline std::int32_t STK_REL_X = 11;
inline std::int32_t STK_FIXED_X = 12;
inline std::int32_t STK_FIXED_Y = 13;
inline std::int32_t STK_ATTR_14 = 14;
inline std::int32_t STK_SPLICE_GAP = 15;
inline std::int32_t STK_LEFT_BUTT_1 = 16;
inline std::int32_t STK_RIGHT_BUTT_1 = 17;
inline std::int32_t STK_PERIM_SIDE = 18;
inline std::int32_t STK_LEFT_BUTT_2 = 19;
inline std::int32_t STK_RIGHT_BUTT_2 = 20;
inline std::int32_t STK_RIGHT_BUTT_1_PT = 21;
inline std::int32_t STK_LEFT_BUTT_1_PT = 22;
inline std::int32_t STK_ATTR_23 = 23;
inline std::int32_t STK_ATTR_24 = 24;
inline std::int32_t STK_LEFT_FIXED_LEN = 25;
inline std::int32_t STK_RIGHT_FIXED_LEN = 26;
inline std::int32_t STK_LEFT_EXTEND = 27;
inline std::int32_t STK_RIGHT_EXTEND = 28;
inline std::int32_t STK_LEFT_BUTT_2_PT = 29;
inline std::int32_t STK_RIGHT_BUTT_2_PT = 30;
inline std::int32_t STK_LENGTH = 31;
inline std::int32_t STK_ATTR_32 = 32;
inline std::int32_t STK_LEFT_END_X = 33;
inline std::int32_t STK_LEFT_END_Y = 34;
inline std::int32_t STK_RIGHT_END_X = 35;
inline std::int32_t STK_RIGHT_END_Y = 36;
inline std::int32_t STK_LEFT_SPLICE = 37;
inline std::int32_t STK_RIGHT_SPLICE = 38;
inline std::int32_t STK_LEFT_BUTTS = 39;
inline std::int32_t STK_RIGHT_BUTTS = 40;
inline std::int32_t STK_SIDE_CODE = 41;
inline std::int32_t STK_QUANTITY = 42;
inline std::int32_t STK_FIXED_LENGTH = 43;

// Orientation codes (STK_ORIENT and the record's orientation character).
inline std::int32_t OrientHorizontal = 0;
inline std::int32_t OrientVertical = 1;

// ---- stick records ------------------------------------------------------------

// One record of StickRecordWidth characters per stick slot, the string ended
// by chr(253).  The record of stick k starts at p = (k - 1) * width + 1:
// p chr(253); p+1..p+3 the part-function code (3-character packed number);
// p+4 door-group code; p+5 row; p+6 panel; p+7 chr(252); p+8 level; p+9
// orientation; p+10 chr(251); p+11..p+12 control stick (2-character packed
// number); p+13 fixed flag; p+14 frame id; p+15 stick-position code;
// p+16..p+17 the chained-stick field; p+18 door id; p+19 in-use flag
// (chr(1) once inserted).
//
// Chained-stick field: p+16..p+17 (RecChained), chr(0) chr(0) when the stick
// is chained to none.  When a penetration cuts a stick in two, the right
// piece's field holds the left piece's 2-character packed id; deletion reads
// the same two characters.  It is kept apart from the stick-position code at
// p+15, which it would otherwise overwrite.
inline std::string StickRecordString;
inline std::int32_t StickRecordWidth = 20;
inline std::int32_t StickLevelOffset = 7;

// Record positions (offsets from p) of the fields above.
enum StickRecordField : int {
    RecMarker = 0,
    RecFunction = 1,
    RecDoorGroup = 4,
    RecRow = 5,
    RecPanel = 6,
    RecLevelMarker = 7,
    RecLevel = 8,
    RecOrientation = 9,
    RecControlMarker = 10,
    RecControl = 11,
    RecFixed = 13,
    RecFrameId = 14,
    RecPosition = 15,
    RecChained = 16,
    RecDoorId = 18,
    RecInUse = 19,
};

// The number of stick slots of the frame: the highest stick number.
inline std::int32_t StickCount()
{
    if (StickRecordWidth <= 0) return 0;
    return static_cast<std::int32_t>(StickRecordString.size() / static_cast<std::size_t>(StickRecordWidth));
}

// The character of stick k's record at offset `field` as its code; -1 when it
// lies beyond the string (or for a stick number below 1).
inline std::int32_t RecordChar(std::int32_t stick, int field)
{
    if (stick < 1) return -1;
    const std::int64_t pos = static_cast<std::int64_t>(stick - 1) * StickRecordWidth + field;
    if (pos < 0 || pos >= static_cast<std::int64_t>(StickRecordString.size())) return -1;
    return static_cast<unsigned char>(StickRecordString[static_cast<std::size_t>(pos)]);
}

// Writes one character of stick k's record, extending the string with chr(0)
// to reach it.  Values outside 0..255 raise error 5.
inline void SetRecordChar(std::int32_t stick, int field, std::int32_t value)
{
    if (stick < 1 || value < 0 || value > 255) vb::raise(vb::ErrInvalidCall);
    const std::size_t pos = static_cast<std::size_t>(stick - 1) * static_cast<std::size_t>(StickRecordWidth) +
                            static_cast<std::size_t>(field);
    if (StickRecordString.size() <= pos) StickRecordString.resize(pos + 1, '\0');
    StickRecordString[pos] = static_cast<char>(value);
}

// ---- frame property string and globals -------------------------------------------

// Character 1 panels; 2 rows; 3 shape code; 4 frame level; 5 maximum stick
// level; 6..9 omit flags of left jamb, right jamb, sill and head; 10..13
// width; 14..17 height; 28..31 maximum framing width; 33..36 and 37..40 the
// frame's maximum x and y (signed 4-character).
inline std::string FramePropertyString;

// The frame scalars decoded from FramePropertyString.
inline std::int32_t FramePanels = 0;
inline std::int32_t FrameRows = 0;
inline std::int32_t FrameShapeCode = 0;   // 0 rectangular
inline std::int32_t FrameLevel = 0;
inline std::int32_t MaxStickLevel = -99;   // -99: not yet known
inline std::int32_t OmitLeftJamb = 0;
inline std::int32_t OmitRightJamb = 0;
inline std::int32_t OmitSill = 0;
inline std::int32_t OmitHead = 0;
inline std::int32_t FrameWidth = 0;
inline std::int32_t FrameHeight = 0;
inline std::int32_t FrameXOffset = 0;
inline std::int32_t FrameYOffset = 0;
inline std::int32_t FrameMaxX = 0;   // x offset + width
inline std::int32_t FrameMaxY = 0;   // y offset + height
inline std::int32_t MaximumFramingWidth = 0;
// The largest framing width of the frame's combination (two-part) sticks, 0
// when it has none.
inline std::int32_t MaxComboFaceWidth = 0;
inline std::int32_t CurrentStickLevel = 0;
inline std::int32_t DesignStyle = 0;   // 1..5, the penetration rule
inline std::int32_t BackMemberFinishId = 0;
inline std::int32_t FaceMemberFinishId = 0;
// 1 once the frame has shaped features: floating members keep fixed
// positions and resizing re-inserts sticks.
inline std::int32_t FramePositionFlag = 0;
// "STANDARD", "OUT OF SQUARE", "SKYLITE", "WINDOW", "UTILITY FRAME".
inline std::string FrameTypeName;
// Characters 6-9 of the property string as the decoder last read them.
inline std::string PerimeterWorkText;
// The user-fixed panel daylight widths: chr(253), then per fixed panel the
// width (4-character packed), the panel's left stick (2-character packed)
// and chr(253); PanelDloWidths(panel) holds them by panel, 0 = not fixed.
inline std::string FixedDloWidthList;
inline vb::Array<std::int32_t> PanelDloWidths;
// Largest run between vertical expansion mullions of a new frame, 0 = none.
inline std::int32_t ExpansionMullionSpacing = 0;
// The 2-character code of the metal group's first glazing.
inline std::string DefaultGlazingCode;
inline std::string GlazingAssignmentList;
inline std::string StoredGlazingAssignmentList;
// Set to 1 before the grid generator builds a new rectangular frame.
inline std::int32_t FrameFreshlyGenerated = 0;
inline std::string FrameVinylData;
inline std::string FrameDoorPartData;
inline std::string CurrentFrameName;
inline std::int32_t NewFrameFlag = 0;
inline std::int32_t CurrentPointIndex = 0;
inline std::int32_t ReinsertAllFlag = 0;
inline std::int32_t OverallFrameWidth = 0;
// Set by the frame builder for a new frame: x offset + width - right jamb
// channel allowance, and y offset + height.
inline std::int32_t FrameRightX = 0;
inline std::int32_t FrameTopY = 0;
inline std::int32_t RightJambChannelAllowance = 0;
inline std::int32_t LeftJambChannelAllowance = 0;
inline std::int32_t SillChannelAllowance = 0;
inline std::int32_t HeadChannelAllowance = 0;
inline std::int32_t OverallFrameHeight = 0;
// Frame-wide flags: the frame holds doors (set when a recalled version's door
// location list is longer than 20 characters); the version being stored or
// recalled is a reconfigured one; a member was attached to a stick.
inline std::int32_t FrameHasDoorFlag = 0;
inline std::int32_t ReconfiguredFlag = 0;
inline std::int32_t MemberAttachedFlag = 0;

// ---- the frame's parts --------------------------------------------------------------

// 8-character entries: 3-character function code, door-group code,
// 4-character item address; entry numbers are part ids.
inline std::string PartListOfFrame;

// Assembly data of the parts the current frame uses: entries of the part's
// item address as a two-character packed number, chr(252), its assembly data
// and chr(254), each entry opened by chr(254).
inline std::string FrameAssemblyList;

// 12 characters per glazing of the frame: item address (2), thickness (4),
// symbol (2), further data (4).
inline std::string FrameGlazingList;

// Character d + 1: chr(door-group code) of door id d (50 characters).
inline std::string DoorGroupByDoor;

// Framing widths found by FR_WID, 8 characters per item address: the
// address (4-character packed), chr(250), the width (3-character packed).
inline std::string FramingWidthCache;
inline std::string MetalGroupName;
inline std::string DoorGroupNameList;
inline std::string DoorGapList;
inline std::string DoorGroupParameterCache;
inline std::string DoorRailDataList;
inline std::string DoorLocationList;
// The frame's door openings: 40-character entries, character 1 the panel,
// 2 the row, 3 the door id (character codes).
inline std::string DoorOpeningList;
inline std::string DoorIdTable;
inline std::string FrameReplacements;

// The frame's twelve part property tables, reached by table id through
// PartPropertyTable(): 1 back members (framing members and every extrusion
// without a table of its own), 2 stops, 3 adapters, 4 face members, 5
// pressure plates, 6 perimeter receptors and channels, 7 vinyl, 8
// stiffeners, 9 fillers, 10 door members, 11 flashings, 12 hardware.
//
// A table is a run of records, each ended by chr(255); a record is a run of
// fields, each ended by chr(250).  Field 1 is the 15-character key: base
// function code (3-character packed), chr(door group), chr(251), function
// code (3), chr(door group), chr(252), item address (4-character packed),
// chr(253).  Four chr(0) in a function's place make the wildcard record of
// that kind.  Fields 2 on are decimal texts (empty = 0): 2 finish, 3
// framing width, 4 depth, 5 maximum length, 6 undercut, 7 location, 8
// pockets, 9 primary pocket, 11 catalog function, 12 unit of measure, 13
// vertical lift, 14 Sxx, 15 Syy, 16 Ssx, 17 gap, 18 joint rule, 19 vertical
// and end extension, 20..22 horizontal extensions at jambs, verticals and
// expansion mullions, 25 secondary pocket, 26 penetration, 28..30 and 32
// vertical extensions at heads, sills, female and interior horizontals.
// Lengths in model units.
inline std::string MetalPartTable;
inline std::string StopPartTable;
inline std::string AdapterPartTable;
inline std::string FaceMemberPartTable;
inline std::string PressurePlatesPartTable;
inline std::string ChannelPartTable;
inline std::string VinylPartTable;
inline std::string StiffenerPartTable;
inline std::string FillerPartTable;
inline std::string DoorPartTable;
inline std::string FlashingPartTable;
inline std::string HardwarePartTable;

// The property table of a table id 1..12; nullptr for any other id.
inline std::string* PartPropertyTable(int id)
{
    switch (id) {
    case 1:
        return &MetalPartTable;
    case 2:
        return &StopPartTable;
    case 3:
        return &AdapterPartTable;
    case 4:
        return &FaceMemberPartTable;
    case 5:
        return &PressurePlatesPartTable;
    case 6:
        return &ChannelPartTable;
    case 7:
        return &VinylPartTable;
    case 8:
        return &StiffenerPartTable;
    case 9:
        return &FillerPartTable;
    case 10:
        return &DoorPartTable;
    case 11:
        return &FlashingPartTable;
    case 12:
        return &HardwarePartTable;
    default:
        return nullptr;
    }
}

// ---- panels, rows, joints and butts -------------------------------------------------

// Rows of each panel, indexed by panel number.
inline vb::Array<std::int32_t> PanelRowCounts;

// 6 characters per stick k at 6k - 5: first butt-into stick (2-character
// packed), its side (chr(1)/chr(2)), second butt-into stick, its side.
inline std::string LeftEndButtList;
inline std::string RightEndButtList;
// 4-character entries: butt-into stick, butting stick (2-character packed each).
inline std::string FixedButtList;
// 6-character entries: stick, its end (chr(1) right, chr(2) left), stick, end.
inline std::string MitreJointList;
// One character per stick: chr(number of its set clean-relevant columns).
inline std::string CleanFlagString;

// Fixed daylight widths and heights: chr(253), then entries (left stick,
// width, right stick, chr(253)) / (left, bottom, height, top, right, chr(253)).
inline std::string FixedPanelWidthList;
inline std::string FixedRowHeightList;
inline vb::Array<std::int32_t> FixedPanelWidths;

inline std::string CornerList;
inline std::string StickJointRecords;
inline std::int32_t StickJointCount = 0;
inline std::string UninsertedStickList;
inline std::string ExpansionMullionList;
inline std::string SteppedStickList;

// ---- shaped sticks ---------------------------------------------------------------------
inline std::string SHPD_STKS_;
inline std::string SHAPED_STICK_DIRECTORY;
inline std::int32_t ShapedStickCount = 0;
inline std::int32_t ShapedJointExcludedStick = 0;
// Joints of shaped sticks: 13-character records and 8-character points.
inline std::string ShapedJointRecords;
inline std::string ShapedJointPoints;
inline std::int32_t ShapedJointCount = 0;
// The values of the shaped-stick record decoded last: the writer's stick
// number, its stick-index and feature texts, colour code and length.
inline std::int32_t ShapedVbStk = 0;
inline std::string ShapedStickIndexText;
inline std::string ShapedFeatureText;
inline std::int32_t ShapedColourCode = 0;
inline std::int32_t ShapedStickLength = 0;

// ---- glazing and openings ---------------------------------------------------------------
inline std::int32_t GlazedOpeningCount = 0;
inline std::string GlazedOpeningList;
inline std::string GlazedOpeningIndex;
inline std::string OpeningCircuitList;
inline std::string PreviousOpeningCircuitList;
inline std::string OpeningList;
inline std::string GlazingWeightList;
inline std::string GlazingChangeList;
inline std::string GlazingDimensionList;
// Openings whose glass size is set by hand.
inline std::string GlassSizeOverrideList;
inline std::int32_t GlazingPerimeterTotal = 0;
// 1 when the opening last loaded from OpeningList has an arc point in its
// outline or daylight outline.
inline std::int32_t OpeningArcFlag = 0;
inline std::int32_t LeastOpeningWidth = 0;
inline std::int32_t LeastOpeningHeight = 0;
// Listed verticals: 7 characters each, the stick (2-character packed),
// chr(252) and its smallest x (4-character packed).  Listed horizontals: 8
// characters each, the stick, chr(252), chr(panel) and its smallest y;
// sorted by panel, then y.
inline std::string VerticalPositionList;
inline std::string HorizontalPositionList;

// ---- modifications and other lists ----------------------------------------------------------

// Face-modification commands of the frame, each followed by chr(255),
// fields separated by "\" ("NEW COLOR\4\<stick>\<colour>\" for a face colour).
inline std::string FaceModificationList;
inline std::string FaceMemberDataList;
inline std::string FaceGapRules;
// The frame's generated part pieces: stops, adapters, face members and
// pressure plates (point-list records), stiffeners, fillers and the jamb,
// head and sill receptors (two-point segment records); each record ended by
// chr(255).
inline std::string StopPieceList;
inline std::string AdapterPieceList;
inline std::string FaceMemberPieceList;
inline std::string PressurePlatePieceList;
inline std::string StiffenerPieceList;
inline std::string FillerPieceList;
inline std::string JambReceptorList;
inline std::string HeadReceptorList;
inline std::string SillReceptorList;
inline std::string FrameAdditionsList;   // "ADDITIONS"
inline std::string FrameDeletionsList;   // "DELETIONS"
inline std::string INSERT_LIST;
inline std::string StructuralDataList;
inline std::string FrameLinkText;

// Door data of the frame being edited (entries: panel, row, two-character
// record length, door record) and its door fabrication text, same layout.
inline std::string CurrentDoorData;
inline std::string CurrentDoorFabData;

// ---- perimeter ------------------------------------------------------------------------------
// Working points of the frame perimeter, 0..100 (arc marks as in outlines,
// slot 100 of X the count, 98/99 the smallest and largest |x| and y), and the
// perimeter generator's second point list, same layout.
inline vb::Array<std::int32_t> PerimeterX;
inline vb::Array<std::int32_t> PerimeterY;
inline vb::Array<std::int32_t> PerimeterZ;
inline vb::Array<std::int32_t> InteriorPerimeterX;
inline vb::Array<std::int32_t> InteriorPerimeterY;
inline vb::Array<std::int32_t> InteriorPerimeterZ;
// The corners just inside the perimeter members of a new frame, points 0-3
// (bottom-left, top-left, top-right, bottom-right).
inline vb::Array<std::int32_t> InnerPerimeterX;
inline vb::Array<std::int32_t> InnerPerimeterY;
inline std::int32_t PerimeterPointCount = 0;
inline std::int32_t PerimeterWorkCount = 0;
inline std::string PerimeterInsertString;
inline std::string PerimeterPointString;
inline std::string PerimeterShapeString;
inline std::string PerimeterCodeString;

// ---- kept with the frame in its stored record ------------------------------------------
// Structural parameters: wind load, L/175, L/12 and L/360 deflection limits,
// a working value of the checks, double-span flag, eighth-point flag.
inline double StructuralParameters[7] = {0, 0, 0, 0, 0, 0, 0};
inline std::int32_t FaceMemberDesignStyle = 0;
inline std::int32_t FaceMemberDesign = 0;
// Texts the stored record carries for later use.
inline std::string ReservedText1;
inline std::string ReservedText2;

// ---- sizing ---------------------------------------------------------------------------------

// Sizes the stick arrays for sticks 0..sticks and slots 0..100, and the
// attribute table for columns 0..StickAttributeCount, discarding contents.
inline void SizeStickArrays(long sticks)
{
    StickOutlineX.ReDim({{0, sticks}, {0, 100}});
    StickOutlineY.ReDim({{0, sticks}, {0, 100}});
    StickOutlineZ.ReDim({{0, sticks}, {0, 100}});
    StickAttributeTable.ReDim({{0, sticks}, {0, StickAttributeCount}});
}

// The highest stick number the tables hold (-1 before they are sized).
inline long StickCapacity()
{
    return StickOutlineX.dimensioned() ? StickOutlineX.UBound(1) : -1;
}

// Grows the stick dimension of the outline arrays and the attribute table to
// 0..sticks, keeping every value held (the stick index varies fastest, so the
// rows are copied over).
inline void GrowStickArrays(long sticks)
{
    auto grow = [sticks](vb::Array<std::int32_t>& a, long columns) {
        const long oldSticks = a.dimensioned() ? a.UBound(1) : -1;
        const long oldColumns = a.dimensioned() ? a.UBound(2) : -1;
        vb::Array<std::int32_t> b;
        b.ReDim({{0, sticks}, {0, columns}});
        const long keepSticks = std::min(oldSticks, sticks);
        const long keepColumns = std::min(oldColumns, columns);
        for (long c = 0; c <= keepColumns; ++c)
            for (long s = 0; s <= keepSticks; ++s) b(s, c) = a(s, c);
        a = std::move(b);
    };
    grow(StickOutlineX, 100);
    grow(StickOutlineY, 100);
    grow(StickOutlineZ, 100);
    grow(StickAttributeTable, StickAttributeCount);
}

// Empties every list and scalar of the frame (the tables are kept).  The
// engine start-up runs it before the components fill their parts.
inline void ResetFrameLists()
{
    StickRecordString.clear();
    FramePropertyString.clear();
    FramePanels = FrameRows = FrameShapeCode = FrameLevel = 0;
    MaxStickLevel = -99;
    OmitLeftJamb = OmitRightJamb = OmitSill = OmitHead = 0;
    FrameWidth = FrameHeight = FrameXOffset = FrameYOffset = FrameMaxX = FrameMaxY = 0;
    MaximumFramingWidth = MaxComboFaceWidth = CurrentStickLevel = DesignStyle = 0;
    BackMemberFinishId = FaceMemberFinishId = FramePositionFlag = 0;
    ExpansionMullionSpacing = FrameFreshlyGenerated = 0;
    FrameTypeName.clear();
    PerimeterWorkText.clear();
    FixedDloWidthList.clear();
    DefaultGlazingCode.clear();
    GlazingAssignmentList.clear();
    StoredGlazingAssignmentList.clear();
    FrameVinylData.clear();
    FrameDoorPartData.clear();
    CurrentFrameName.clear();
    NewFrameFlag = CurrentPointIndex = ReinsertAllFlag = 0;
    OverallFrameWidth = OverallFrameHeight = 0;
    FrameRightX = FrameTopY = 0;
    RightJambChannelAllowance = LeftJambChannelAllowance = SillChannelAllowance = HeadChannelAllowance = 0;
    FrameHasDoorFlag = ReconfiguredFlag = MemberAttachedFlag = 0;
    for (std::string* s : {&PartListOfFrame,
                           &FrameAssemblyList,
                           &FrameGlazingList,
                           &DoorGroupByDoor,
                           &FramingWidthCache,
                           &MetalGroupName,
                           &DoorGroupNameList,
                           &DoorGapList,
                           &DoorGroupParameterCache,
                           &DoorRailDataList,
                           &DoorLocationList,
                           &DoorOpeningList,
                           &DoorIdTable,
                           &FrameReplacements,
                           &MetalPartTable,
                           &StopPartTable,
                           &AdapterPartTable,
                           &FaceMemberPartTable,
                           &PressurePlatesPartTable,
                           &ChannelPartTable,
                           &VinylPartTable,
                           &FillerPartTable,
                           &StiffenerPartTable,
                           &DoorPartTable,
                           &FlashingPartTable,
                           &HardwarePartTable,
                           &LeftEndButtList,
                           &RightEndButtList,
                           &FixedButtList,
                           &MitreJointList,
                           &CleanFlagString,
                           &FixedPanelWidthList,
                           &FixedRowHeightList,
                           &CornerList,
                           &StickJointRecords,
                           &UninsertedStickList,
                           &ExpansionMullionList,
                           &SteppedStickList,
                           &SHPD_STKS_,
                           &SHAPED_STICK_DIRECTORY,
                           &ShapedJointRecords,
                           &ShapedJointPoints,
                           &ShapedStickIndexText,
                           &ShapedFeatureText,
                           &GlassSizeOverrideList,
                           &GlazedOpeningList,
                           &GlazedOpeningIndex,
                           &OpeningCircuitList,
                           &PreviousOpeningCircuitList,
                           &OpeningList,
                           &GlazingWeightList,
                           &GlazingChangeList,
                           &GlazingDimensionList,
                           &VerticalPositionList,
                           &HorizontalPositionList,
                           &FaceModificationList,
                           &FaceMemberDataList,
                           &FaceGapRules,
                           &StopPieceList,
                           &AdapterPieceList,
                           &FaceMemberPieceList,
                           &PressurePlatePieceList,
                           &StiffenerPieceList,
                           &FillerPieceList,
                           &JambReceptorList,
                           &HeadReceptorList,
                           &SillReceptorList,
                           &FrameAdditionsList,
                           &FrameDeletionsList,
                           &INSERT_LIST,
                           &StructuralDataList,
                           &FrameLinkText,
                           &CurrentDoorData,
                           &CurrentDoorFabData,
                           &PerimeterInsertString,
                           &PerimeterPointString,
                           &PerimeterShapeString,
                           &PerimeterCodeString})
        s->clear();
    StickJointCount = ShapedStickCount = ShapedJointExcludedStick = ShapedJointCount = 0;
    ShapedVbStk = ShapedColourCode = ShapedStickLength = 0;
    GlazedOpeningCount = GlazingPerimeterTotal = LeastOpeningWidth = LeastOpeningHeight = 0;
    OpeningArcFlag = 0;
    PerimeterPointCount = PerimeterWorkCount = 0;
    for (double& p : StructuralParameters) p = 0;
    FaceMemberDesignStyle = FaceMemberDesign = 0;
    ReservedText1.clear();
    ReservedText2.clear();
    PanelRowCounts.ReDim(0, 10);
    FixedPanelWidths.ReDim(0, 10);
    PanelDloWidths.ReDim(0, 10);
    InnerPerimeterX.ReDim(0, 3);
    InnerPerimeterY.ReDim(0, 3);
    for (vb::Array<std::int32_t>* a :
         {&PerimeterX, &PerimeterY, &PerimeterZ, &InteriorPerimeterX, &InteriorPerimeterY, &InteriorPerimeterZ})
        a->ReDim(0, 100);
}

}   // namespace frame_state
