// Geometry output helpers of the frame engine: the table of named
// part-function codes and attribute columns, the module start-up and the
// layered resets of the frame's work data, and the geometry primitives on
// stick outlines.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBGEOUT1 {

// ---- named part functions -------------------------------------------------------------

// The part functions the engine names in its code, in lookup order; each has
// one code, looked up at start-up with its list.
enum NamedFunction : int {
    // frame members (list 1)
    LEFT_JAMB,
    RIGHT_JAMB,
    FEMALE_VERTICAL,
    MALE_VERTICAL,
    FEMALE_EXPAN_MULL,
    MALE_EXPAN_MULL,
    DOOR_JAMB_COMPANION,
    HEAD_CHANNEL,
    HEAD,
    CORNER_POST,
    SILL_CHANNEL,
    SILL,
    FEMALE_HORIZONTAL,
    MALE_HORIZONTAL,
    LEFT_JAMB_CHANNEL,
    RIGHT_JAMB_CHANNEL,
    MALE_VERTICAL_COUPLING_MULL,
    FEMALE_VERTICAL_COUPLING_MULL,
    PHANTOM_JAMB,
    VENT_ADAPTER,
    TUBE_MULL,
    THERM_BREAK,
    ANGLE_STICK,
    CHANNEL,
    BAR,
    STOOL_TRIM,
    RAFTER,
    PURLIN,
    VERTICAL_MUNTIN,
    HORIZONTAL_MUNTIN,
    MISC,
    RIGHT_POST,
    LEFT_POST,
    INTERIOR_VERTICAL,
    INTERIOR_HORIZONTAL,
    VERTICAL_EXPANSION_MULL,
    MISC_GAP,
    // chosen by name (list 0)
    FEMALE_CORNER_POST,
    MALE_CORNER_POST,
    // door members (list 2)
    DOOR_PHANTOM_JAMB,
    HIGH_SIDELITE_BASE,
    TERMINATING_JAMB_LEFT_LOCK,
    TERMINATING_JAMB_RIGHT_LOCK,
    TERMINATING_JAMB_LEFT_HINGE,
    TERMINATING_JAMB_RIGHT_HINGE,
    SIDELITE_JAMB_LEFT_LOCK,
    SIDELITE_JAMB_RIGHT_LOCK,
    SIDELITE_JAMB_LEFT_HINGE,
    SIDELITE_JAMB_RIGHT_HINGE,
    TRANSOM_HEADER,
    HEADER,
    SIDELITE_HEADER,
    THRESHOLD,
    INTERIOR_JAMB_LEFT_LOCK,
    INTERIOR_JAMB_LEFT_HINGE,
    INTERIOR_JAMB_RIGHT_LOCK,
    INTERIOR_JAMB_RIGHT_HINGE,
    LEFT_LOCK_STILE,
    LEFT_HINGE_STILE,
    LEFT_BOTTOM_RAIL,
    LEFT_TOP_RAIL,
    RIGHT_LOCK_STILE,
    RIGHT_HINGE_STILE,
    RIGHT_BOTTOM_RAIL,
    RIGHT_TOP_RAIL,
    HEAD_COMPANION,
    DOOR_MISC,
    CENTER_DOOR_GAP,
    LEFT_DOOR_GAP,
    RIGHT_DOOR_GAP,
    LEFT_BOTTOM_RAIL_DOOR_GAP,
    LEFT_TOP_RAIL_DOOR_GAP,
    RIGHT_TOP_RAIL_DOOR_GAP,
    RIGHT_BOTTOM_RAIL_DOOR_GAP,
    // window, sash and screen members (list 3)
    WINDOW_ADAPTER,
    SASH_TOP_RAIL,
    SASH_BOTTOM_RAIL,
    SASH_PULL_RAIL,
    SASH_KEEPER_RAIL,
    SASH_LOCK_RAIL,
    SASH_RAIL,
    SASH_POCKET_STILE,
    SASH_INTERLOCK_STILE,
    SASH_KEEPER_STILE,
    SASH_LOCK_STILE,
    SASH_HANDLE_STILE,
    SASH_LEFT_STILE,
    SASH_RIGHT_STILE,
    SASH_STILE,
    SASH_BULB_SEAL,
    SASH_RETAINER,
    SASH_SWEEP,
    SASH_STABILIZER_BAR,
    SCREEN_VERTICAL_FRAMING,
    SCREEN_HORIZONTAL_FRAMING,
    WIN_HEAD,
    WIN_SILL,
    WIN_LEFT_JAMB,
    WIN_RIGHT_JAMB,
    WIN_MALE_VERTICAL,
    WIN_FEMALE_VERTICAL,
    WIN_MALE_HORIZONTAL,
    WIN_FEMALE_HORIZONTAL,
    WIN_HEAD_EXPANDER,
    WIN_SILL_ANGLE,
    WIN_SLIDER_TRACK,
    WIN_SLIDER_HEAD,
    WIN_LEFT_COUPLING_MULL,
    WIN_RIGHT_COUPLING_MULL,
    WIN_BOTTOM_COUPLING_MULL,
    WIN_TOP_COUPLING_MULL,
    WIN_SCREEN_CHANNEL,
    WIN_SASH_RETAINER,
    WIN_BALANCE_COVER,
    WIN_NAIL_FIN,
    WIN_HEAD_ADAPTER,
    WIN_BRICK_MOLD,
    WIN_VERT_STIFF,
    WIN_BULB_SEAL,
    WINDOW_MISC,
    NamedFunctionCount
};

// The name and list of a named function as looked up.
const char* FunctionName(NamedFunction f);
int FunctionListOf(NamedFunction f);
// Its code (set by SET_PART_FUNCTION_CODES).
std::int32_t FunctionCode(NamedFunction f);

// Member classes 1..9 (back member ... filler).
inline std::string MemberClassList;
// The positions of EXTRUSION, ADAPTER, FLASHING and STOP in the catalog
// function list, one character each.
inline std::string ExtrusionFunctionCodes;
// The seven door-gap codes, 3 characters each.
inline std::string DoorGapCodes;
// The 33 attribute columns a new round-corner stick starts with at 0.
inline std::string RoundCornerClearColumns;

// The engine's list of catalog functions ("\"-ended words searched by
// position): the master database's FL_FUNCTION values at start-up, then the
// frame support's built-in list.
inline std::string CatalogFunctionList;

// Grammar strings and their expanded name lists, lists 1..3.
std::string& PartFunctionGrammar(int list);
std::string& ExpandedPartFunctionNames(int list);

void SET_PART_FUNCTION_CODES();
void EXPAND_PART_FUNCTION_NAMES();
void EXPAND_GRAMMAR_LIST(const std::string& grammar, std::string& list);
void CODE_NAME_LIST(const std::string& list, std::int32_t listNumber);

// ---- start-up and resets -------------------------------------------------------------------
void prologue_VBGEOUT1();
void CLEAR_PART_TABLES();
void CLEAR_STICK_WORK_DATA(std::int32_t flag);
void CLEAR_FRAME_WORK_DATA(std::int32_t flag);
void CLEAR_PERIMETER_STRINGS();

// ---- outline upkeep ---------------------------------------------------------------------------
// Closes a point list for cyclic access: slot 0 := point n, slots n + 1 and
// n + 2 := points 1 and 2.
void WRAP_POINT_LIST(vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, std::int32_t n);
// The smallest and largest |x|, y and z over elements first..last.
void RANGE_OF_VALUES(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
                     const vb::Array<std::int32_t>& z, std::int32_t first, std::int32_t last, std::int32_t& xmin,
                     std::int32_t& xmax, std::int32_t& ymin, std::int32_t& ymax, std::int32_t& zmin, std::int32_t& zmax,
                     std::int32_t flag);
// Removes repeated points, points on straight runs of side 1 (with their
// opposite points) and of the ends, a last point repeating the first, and the
// marks of arcs that have become straight, and merges two successive arcs of
// one circle; updates the four counts and leaves the list wrapped.
void CLEAN_UP_STICK_OUTLINE(vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, vb::Array<std::int32_t>& z,
                            std::int32_t& n, std::int32_t& s, std::int32_t& nl, std::int32_t& nr);
// Refreshes the stick's extents (slots 97..99, arcs included) and closing
// slots; the snapshot slots 86..96 are kept.
void COMPUTE_STICK_EXTENTS(std::int32_t stick);
// Cleans the stick's outline, stores its counts and re-points the butts of
// the sticks that butt into it against the cleaned outline.
void UPDATE_STICK_OUTLINE(std::int32_t stick);
// Moves every butt reference from the old stick to the new one and re-points
// the butts against the new stick's outline; (s, s) only re-points.
void TRANSFER_STICK_CONNECTIONS(std::int32_t oldStick, std::int32_t newStick);
// Thins a polyline of 8-character packed points in place: the ends of each
// run of plain points and every arc point stay.
void SIMPLIFY_STRING_LINE(std::string& line);
// Inserts a corner at (x, y) into the frame perimeter (stick 0), or moves a
// corner lying within 100 units there; with the inside flag also rebuilds the
// inside perimeter corners.
void INSERT_PERIMETER_POINT(std::int32_t x, std::int32_t y, std::int32_t insideFlag);

// ---- point, line and circle primitives ---------------------------------------------------------
// Rounded distance of two outline points, arc marks dropped from x.
std::int32_t POINT_DISTANCE_(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// Arc cosine of v clamped to -1..1.
double ARC_COSINE_(double v);
void ARC_POINTS_FROM_ANGLES(std::int32_t& x1, std::int32_t& x2, std::int32_t& x3, double r, double cx, double cy,
                            double a1, double a2, double a3, std::int32_t& y1, std::int32_t& y2, std::int32_t& y3);
// The crossings of the line through (x1, y1) and (x2, y2) with the circle;
// the centre and the perpendicular point are read back from the first ten
// characters of their decimal text (Str), as the stored frames were made.
void LINE_CIRCLE_INTERSECTION(double r, double cx, double cy, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2, std::int32_t& xa, std::int32_t& ya, std::int32_t& xb, std::int32_t& yb,
                              double& d, std::int32_t within, std::int32_t raw);
// The crossings of a ray with one piece (an arc through three points, or
// straight); the found circle is left in SegmentCircle.
void SEGMENT_CIRCLE_INTERSECTION(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                                 std::int32_t y3, std::int32_t px, std::int32_t py, double vx, double vy,
                                 std::int32_t& xa, std::int32_t& ya, std::int32_t& xb, std::int32_t& yb, double& d,
                                 std::int32_t onArc, std::int32_t behindAllowed);
inline double SegmentCircle[3] = {-1, -1, -1};

// ---- rays against outlines --------------------------------------------------------------------
// Crossings met by the last ray cast (odd: the start lies inside).
inline std::int32_t RayCrossingCount = 0;
// Centre x, centre y and radius of the arc piece the last cast hit (-1: straight).
inline double RayHitCircle[3] = {-1, -1, -1};

// Casts a ray from (x, y) along (vx, vy) against the straight and arc pieces
// of a closed point list; the nearest hit in (hx, hy), its piece in k and
// its distance in d (-1 and hx 999999999 when nothing is hit).
void INTERSECT_RAY_WITH_POINT_LIST(std::int32_t x, std::int32_t y, double vx, double vy, std::int32_t first,
                                   std::int32_t last, std::int32_t& k, std::int32_t& hx, std::int32_t& hy, double& d,
                                   std::int32_t wide, std::int32_t through, std::int32_t hint,
                                   vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                   const vb::Array<std::int32_t>& Z, std::int32_t n, std::int32_t nl, std::int32_t nr,
                                   std::int32_t stick);
// Casts a ray against one stick of the current frame (straight sticks of a
// rectangular frame by their faces, others by their outline).
void INTERSECT_RAY_WITH_STICK(std::int32_t stick, std::int32_t x, std::int32_t y, double vx, double vy,
                              std::int32_t first, std::int32_t last, std::int32_t& k, std::int32_t& hx,
                              std::int32_t& hy, double& d, std::int32_t wide, std::int32_t through, std::int32_t hint);

// Crossings of the segment (x1, y1)-(x2, y2), or of its line when within is
// 0, with the pieces of a point list (all, or the piece holding point k):
// the nearer in (xa, ya), the other in (xb, yb); -1 for none.
void INTERSECT_SEGMENT_WITH_OUTLINE(std::int32_t k, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                    vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                    const vb::Array<std::int32_t>& Z, std::int32_t n, std::int32_t& xa,
                                    std::int32_t& ya, std::int32_t& xb, std::int32_t& yb, std::int32_t within,
                                    std::int32_t settle);
// Tidies a pair of crossings: a missing first takes the second, and a pair
// with a negative y keeps the higher y in the first.
void SETTLE_CROSSING_PAIR(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2);

// ---- panels and rows ----------------------------------------------------------------------------
// Derives the panels and rows of the current frame again from its sticks:
// STK_PANEL and STK_ROW with the record characters, PanelRowCounts, and the
// vertical and horizontal position lists.
void IDENTIFY_PANELS_AND_ROWS();

// ---- meeting points, joins and turns --------------------------------------------------------
// Where two sticks meet near (x1, y1) on stick 1 and (x2, y2) on stick 2: a
// shared corner, a recorded butt corner, corners on top of each other or the
// crossing of their outlines; (999999999, 999999999) when none.
void JOINT_POINT_OF_TWO_STICKS(std::int32_t stick1, std::int32_t wp1, std::int32_t stick2, std::int32_t wp2,
                               std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t& x,
                               std::int32_t& y);

// The join's work state: the first and second sticks, the right-end points
// of the second, its side-point count, the left-end points of the first and
// the work point lists holding the new stick's sides.
struct JoinWork {
    std::int32_t s1 = 0, s2 = 0, nr = 0, sp2 = 0, nl = 0;
    vb::Array<std::int32_t> WX{0, 100}, WY{0, 100}, WZ{0, 100};
};
JoinWork& JoinState();
// Completes the joined outline in the work lists from sides of a points:
// the second stick's right end after side 1, the first stick's left end after
// side 2, point 1 from the first stick; nl + 2a + nr - 4 points.
void ASSEMBLE_JOINED_OUTLINE(std::int32_t a);

// Turns the list about (cx, cy) by theta (radians, counter-clockwise) in
// rounded steps of at most a quarter turn, then cuts away what lies left of
// xmin or below ymin; arc marks travel with their points.
void ROTATE_POINT_LIST(std::int32_t cx, std::int32_t cy, double theta, vb::Array<std::int32_t>& X,
                       vb::Array<std::int32_t>& Y, std::int32_t n, std::int32_t& nl, std::int32_t& nr,
                       std::int32_t xmin, std::int32_t ymin);

// ---- new rectangular frames ---------------------------------------------------------------------
// Creates every stick of a new rectangular frame of P panels by R rows in
// design style 1, 2, 3 or 5 (anything else raises error 5), from the frame's
// perimeter extents (PerimeterX/Y slot 98), FrameRightX, FrameTopY, the head
// channel allowance and the framing widths of the parts PartListOfFrame
// names for the six grid functions.
void GENERATE_GRID_STICKS(std::int32_t width, std::int32_t height, std::int32_t P, std::int32_t R, std::int32_t style);
void EXTEND_JAMBS_FULL_HEIGHT();

}   // namespace VBGEOUT1
