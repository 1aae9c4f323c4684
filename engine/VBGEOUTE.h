// Frame geometry: points, arcs and outlines in model units, the point-list
// transforms and the moves of sticks.  Coordinates are whole model units; a
// negative x in an outline marks the first point of a three-point arc.
#pragma once

#include "platform/vb/array.h"

#include <cstdint>
#include <string>

namespace VBGEOUTE {

using LongList = vb::Array<std::int32_t>;

// ---- module state ------------------------------------------------------------------------
inline double TWO_PI = 6.2831853071796;
inline double HALF_PI = 1.5707963267949;
inline double SIX_PI = 18.8495559215388;
inline constexpr double PI_LITERAL = 3.1415926535898;
inline double UNITS_SQUARED = 100000000.0;
inline double HUNDREDTH_INCH = 100.0;
inline std::int32_t HALF_INCH = 5000;
inline double HALF_FACTOR = 0.5;
inline std::int32_t DEPTH_OF_POINT = 0;
inline std::int32_t DEPTH_OF_RESULT = 0;
inline LongList OutlineWorkX;
inline LongList OutlineWorkY;

// The current arc, shared with the arc operations of other components.
struct Arc {
    double ArcCentreX = 0, ArcCentreY = 0, ArcRadius = 0;
    std::int32_t ArcClockwise = 0;
    double ArcStartDirX = 0, ArcStartDirY = 0;
    double ArcRadius1 = 0, ArcRadius2 = 0, ArcRadius3 = 0;
    double ArcRadius1Sq = 0, ArcRadius2Sq = 0, ArcRadius3Sq = 0;
};
inline Arc CurrentArc;
// The circle and sense of the arc the last CIRCLE_ARC_INTERSECTIONS set up.
inline double IntersectedArcCentreX = 0, IntersectedArcCentreY = 0, IntersectedArcRadius = 0;
inline std::int32_t IntersectedArcClockwise = 0;

// ---- start-up and point primitives -------------------------------------------------------
void PROLOGUE_VBGEOUTE();
std::int32_t POINT_DISTANCE_(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
std::int32_t SIGN_OF_(double v);
std::int32_t OPPOSITE_POINT_INDEX_(std::int32_t index, std::int32_t total, std::int32_t nl);
void WRAP_INDEX(std::int32_t& index, std::int32_t n);
double ANGLE_OF_(double dy, double dx);
void UNIT_VECTOR(double& dx, double& dy);
void SOLVE_2X2(double a11, double a21, double a12, double a22, double b1, double b2, double& u, double& v);
std::int16_t BOTH_SMALL_(double dx, double dy);
std::int16_t POINT_ON_SEGMENT_(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x,
                               std::int32_t y);
void LINE_INTERSECTION(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                       std::int32_t y3, std::int32_t x4, std::int32_t y4, std::int32_t& ix, std::int32_t& iy,
                       double& t1, double& t2);
void SHARED_ENDPOINT(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     std::int32_t& ix, std::int32_t& iy);

// ---- arcs and circles ------------------------------------------------------------------------
void CIRCLE_THROUGH_POINTS(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
                           double& r);
// The first point of the arc at or just before index (one or two places
// back), index wrapped by n below 0 and above n + 2.
std::int32_t ARC_START_INDEX(std::int32_t index, const LongList& vx, std::int32_t n);
void SET_UP_ARC_AT(std::int32_t index, const LongList& vx, const LongList& vy, std::int32_t n, std::int32_t offset1,
                   std::int32_t offset2, std::int32_t mode);
void ARC_ANGLE(double x, double y, double& angle, double mode);
void SMALLEST_ARC_ANGLE(double x, double y, double& angle, double mode);
void ANGLE_ABOUT_CENTRE(double& angle, std::int32_t x, double cx, std::int32_t y, double cy);
void ARC_ANGLES(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3,
                double& cx, double& cy, double& r, double& a1, double& a2, double& a3, std::int32_t& clockwise);
void ARC_LENGTH_AT(std::int32_t index, std::int32_t n, const LongList& vx, const LongList& vy, double& length,
                   double& angle);
void ARC_FROM_CHORD(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double radius, std::int32_t& mx,
                    std::int32_t& my, std::int32_t& cx, std::int32_t& cy);
std::int32_t POINT_ON_ARC_(std::int32_t x, std::int32_t y, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                           std::int32_t y2, std::int32_t x3, std::int32_t y3, std::int32_t known);
double CROSS_PRODUCT_(double ax, double ay, double bx, double by);
// 1 when a point of the arc's circle (centre cx, cy; clockwise -1: set the arc
// up from OutlineWorkX/Y) lies within the arc at index (index stepped to the
// middle point for its second half), else 0; the current arc is kept.
std::int16_t POINT_WITHIN_ARC_AT_(std::int32_t& index, const LongList& vx, const LongList& vy, std::int32_t n,
                                  std::int32_t x, std::int32_t y, double cx, double cy, std::int32_t clockwise);
// Up to two points where the circle (px, py, pr) meets the arc at index
// (-1000 where there is none; a negative index does not filter by the arc's
// span).  Sets the intersected arc; keeps the current arc's circle and sense.
void CIRCLE_ARC_INTERSECTIONS(const LongList& vx, const LongList& vy, std::int32_t n, std::int32_t index, double px,
                              double py, double pr, std::int32_t& ox1, std::int32_t& oy1, std::int32_t& ox2,
                              std::int32_t& oy2);

// ---- line and outline intersections -----------------------------------------------------------
// Which crossings LINE_OUTLINE_INTERSECTION keeps: 0 those of positive
// sense, any other value those of negative sense, -3123 either.  Set by the
// caller; the intersections leave it as they found it.
inline std::int32_t CrossingSelector = 0;
// The point of OutlineWorkX/Y whose segment is the line in work-outline mode.
inline std::int32_t OutlineWorkIndex = 0;
// The crossing of the line (x1, y1)-(x2, y2) (mode >= 0; a plain line is
// clipped to x >= 0), or of the work outline's segment at OutlineWorkIndex
// (mode <= -1; an arc there is followed), with the outline segment at
// `segment` (an arc takes its whole arc).  dist2 -1.0: no crossing; 0.0 a
// straight crossing; else the squared distance from the line's first point
// or, along a work arc, the squared length from its start.  side is -1.0
// unless an arc crossing was chosen (its cross product); -3123.0 on entry
// asks for strict mode.  within 1: a straight crossing must lie on the
// segment.  stk > 0: the stick whose outline this is (its second long side
// keeps crossings of negative sense).  segment may move to a neighbour.
void LINE_OUTLINE_INTERSECTION(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const LongList& vx,
                               const LongList& vy, std::int32_t& segment, std::int32_t n, std::int32_t& ix,
                               std::int32_t& iy, double& dist2, double& side, std::int32_t mode, std::int32_t stk,
                               std::int32_t within);
// Of the call's two candidates keeps the one met first along the current
// arc from its start; dist2 := (its angle x radius) squared.
void NEAREST_ARC_CANDIDATE(double startMode, double& dist2);
// The crossing of outline 1's segment starting at index (stretched by 1000
// units each way) with outline 2's segment at `segment`, in work-outline mode.
void SEGMENT_OUTLINE_INTERSECTION(std::int32_t x, std::int32_t y, LongList& vx1, LongList& vy1, std::int32_t index,
                                  std::int32_t n1, const LongList& vx2, const LongList& vy2, std::int32_t& segment,
                                  std::int32_t n2, std::int32_t& ix, std::int32_t& iy, double& dist2, double& side,
                                  std::int32_t within);
// The first crossing of two point strings that lies on both; found 1 when
// there is one (ix, iy, and the segments seg1 and seg2), else ix = iy = -1.
void STRING_INTERSECTIONS(LongList& vx1, LongList& vy1, std::int32_t n1, const LongList& vx2, const LongList& vy2,
                          std::int32_t n2, std::int32_t& ix, std::int32_t& iy, std::int32_t& seg1, std::int32_t& seg2,
                          std::int32_t& found);

// ---- outline directions and generation ------------------------------------------------------
// The unit direction of an outline: index i >= 1 incoming at point i, -i or 0
// outgoing, -3123 the direction nearest (x, y).  Writes CurrentPointIndex in
// point mode; the arrays are closed in place.
void OUTLINE_DIRECTION_AT(std::int32_t index, std::int32_t x, std::int32_t y, LongList& vx, LongList& vy,
                          std::int32_t npts, double& dx, double& dy, std::int32_t stick);
void STICK_DIRECTION_AT(std::int32_t stick, std::int32_t index, std::int32_t x, std::int32_t y, double& dx, double& dy);
// Replaces the side of n points in vx, vy by the closed outline of a stick of
// the framing width: the other side to the right, square ends; npts = 2n.
void GENERATE_STICK_OUTLINE(LongList& vx, LongList& vy, LongList& vz, std::int32_t& npts, std::int32_t width,
                            std::int32_t depth, std::int32_t n, std::int32_t nl, std::int32_t nr, std::int32_t tenth,
                            std::int32_t mode);

// ---- outline point editing -----------------------------------------------------------------
// One more point in an end run of the stick: at index of the right end (the
// points from index on move up, (x, y) is the new point), or after the left
// end's last point (the slot's old value stands).  Joints on the stick at
// index and beyond move up by one.  Side indexes change nothing.
void INSERT_STICK_POINT(std::int32_t x, std::int32_t y, std::int32_t index, std::int32_t stick);
// One point fewer in an end run (an index strictly inside the right end, or
// after the left end's corner); nothing when that end would drop below two
// points.  Joints at index and beyond move down by one.
void DELETE_STICK_POINT(std::int32_t index, std::int32_t stick);
// A new point on the stick's outline where it passes nearest (|x|, y), with
// its partner across the stick (none for stick 0), or an arc split there; a
// negative x asks for an arc start.  A point within 30 units of an outline
// point moves that point instead.  Joints of butting sticks follow.
void INSERT_POINT_ON_STICK(std::int32_t stick, std::int32_t x, std::int32_t y);
// (px, py) becomes point index of the closed list of n points; n grows by 1.
void INSERT_POLYGON_POINT(std::int32_t index, LongList& x, LongList& y, std::int32_t& n, std::int32_t px,
                          std::int32_t py);
// Opens the slot after point index (the arrays' last element is lost) and
// puts there the middle of the arc of the circle (cx, cy, radius) from point
// index to (px, py).
void INSERT_ARC_POINT(std::int32_t index, LongList& x, LongList& y, std::int32_t px, std::int32_t py, double radius,
                      double cx, double cy, std::int32_t clockwise);

// ---- point mapping and walking along a stick ----------------------------------------------
// The point across the outline from (x, y): offset by the framing width fw (0:
// measured from the outline) across the outline's direction chosen at a
// corner, beyond an end or at the nearest segment.  The depth pair holds z
// and oz while it runs; oz comes back unchanged.
void MAP_POINT_TO_OUTLINE(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& ox, std::int32_t& oy,
                          std::int32_t& oz, LongList& vx, LongList& vy, const LongList& vz, std::int32_t npts,
                          std::int32_t nl, std::int32_t nr, std::int32_t fw);
// MAP_POINT_TO_OUTLINE on the stick's stored outline with its part's width.
void MAP_POINT_TO_STICK(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& ox,
                        std::int32_t& oy, std::int32_t& oz);
// Walks d along side `side` (below 1: the side of the point) of the stick
// from its point nearest (x, y), forward (dir 1) or back (-1); (ox, oy) the
// point reached, s its segment.  Straight sticks go straight on; shaped ones
// follow their outline and stop at the side's end corner.  mode != 0 keeps
// the end 100 units short of that corner.
void LOCATE_END_ON_STICK(std::int32_t stick, double d, std::int32_t dir, std::int32_t x, std::int32_t y,
                         std::int32_t& side, std::int32_t& s, std::int32_t& ox, std::int32_t& oy, std::int32_t mode);

// ---- nearest points on outlines ---------------------------------------------------------------
// The answer of the last CLOSEST_POINT_ON_OUTLINE: the nearest point (-1, -1
// before one is found), the segment holding it (an arc's first point, plus 1
// on its second half) and the outline point nearest along that segment.
inline std::int32_t ClosestPointX = -1;
inline std::int32_t ClosestPointY = -1;
inline std::int32_t ClosestSegment = 0;
inline std::int32_t ClosestPointIndex = 0;
// Squared distance from (x, y) to the nearest point of the closed outline
// (-1.0 when none).  keep 0 lets only the segments answer; mode 1 treats the
// outline as open (no segment from point n back to 1), -1 chooses by size.
void CLOSEST_POINT_ON_OUTLINE(std::int32_t x, std::int32_t y, const LongList& vx, const LongList& vy, std::int32_t n,
                              double& dist2, std::int32_t keep, std::int32_t mode);
// The segment nearest (|x|, y); with stk >= 0 the stick's outline is first
// loaded into vx, vy.
std::int32_t CLOSEST_SEGMENT_(std::int32_t x, std::int32_t y, LongList& vx, LongList& vy, std::int32_t n,
                              std::int32_t stk);
std::int32_t CLOSEST_SEGMENT_OF_STICK_(std::int32_t stk, std::int32_t x, std::int32_t y);
// Rounded distance from the point to the stick's outline; twice the frame's
// width plus height for a stick without points.
std::int32_t DISTANCE_TO_STICK_(std::int32_t x, std::int32_t y, std::int32_t stk);
// The first of the stick's four corners within 30 units of the point; corner
// keeps its value when none is.
void CORNER_OF_STICK_AT(std::int32_t stk, std::int32_t x, std::int32_t y, std::int32_t& corner);

// ---- point-list transforms -----------------------------------------------------------------
void TRANSLATE_POINTS(std::int32_t dx, std::int32_t dy, LongList& vx, LongList& vy, std::int32_t n);
void ROTATE_POINTS(std::int32_t cx, std::int32_t cy, double angle, LongList& vx, LongList& vy, std::int32_t n);
// Moves slots 0..n of x away from zero by dx (or towards it, marks kept, 0
// becoming the mark's sign), adds dy to every y, and closes the list.
void OFFSET_REAL_POINTS(double dx, double dy, vb::Array<double>& vx, vb::Array<double>& vy, std::int32_t n);
void REVERSE_POINT_ORDER(LongList& vx, LongList& vy, std::int32_t n, std::int32_t nl, std::int32_t nr);
void REVERSE_OUTLINE_WITH_ENDS(LongList& vx, LongList& vy, std::int32_t n, std::int32_t nl, std::int32_t nr);
void TRANSLATE_POINT_LISTS(std::string& list, std::int32_t dx, std::int32_t dy);
void TRANSLATE_SEGMENT_LIST(std::string& list, std::int32_t dx, std::int32_t dy);

// ---- outline measures and containment ---------------------------------------------------------
std::int32_t POINT_WITHIN_OUTLINE_(LongList& x, LongList& y, const LongList& z, std::int32_t n, std::int32_t px,
                                   std::int32_t py, std::int32_t pz);
std::int32_t RAY_CROSSINGS_(std::int32_t px, std::int32_t py, LongList& x, LongList& y, std::int32_t n);
void OUTLINE_EXTENTS(const LongList& x, const LongList& y, std::int32_t n, std::int32_t& xmax, std::int32_t& ymax,
                     std::int32_t& xmin, std::int32_t& ymin);
void OUTLINE_CENTROID(std::int32_t& cx, std::int32_t& cy, LongList& x, LongList& y, std::int32_t n);
void PERIMETER_LENGTH(std::int32_t n, LongList& x, LongList& y, std::int32_t& length);
void OUTLINE_AREA(LongList& x, LongList& y, std::int32_t n, double& area);
// Length along the outline from (x1, y1) to (x2, y2), arcs followed, walked
// from the lower segment to the higher; 0 for points within 30 units.
void LENGTH_ALONG_OUTLINE(std::int32_t x1, std::int32_t y1, std::int32_t& segment, LongList& x, LongList& y,
                          std::int32_t n, std::int32_t x2, std::int32_t y2, double& length);
// 1 when the point lies inside the frame (mode 0: at least 30 units inside a
// rectangular frame; mode 1: within tolerance of a shaped frame's outline
// counts); an outside point of a shaped frame may be moved onto its outline.
std::int32_t POINT_WITHIN_FRAME_(std::int32_t& px, std::int32_t& py, std::int32_t mode, std::int32_t tolerance);

// ---- joint and opening records --------------------------------------------------------------
// Appends a joint of a shaped stick's end with another stick to
// ShapedJointRecords and ShapedJointPoints (nothing for the excluded stick).
void REGISTER_STICK_JOINT(std::int32_t firstStick, std::int32_t firstEnd, std::int32_t firstPoint,
                          std::int32_t metStick, std::int32_t halfFlag, std::int32_t metPoint, std::int32_t direction,
                          std::int32_t metSide, std::int32_t corner, std::int32_t x, std::int32_t y);
// Appends one glazed opening to OpeningList: its outline (c points), its
// daylight outline (d points) and its glass block size.
void STORE_GLAZING_OPENING(const LongList& gx, const LongList& gy, std::int32_t c, const LongList& dx,
                           const LongList& dy, std::int32_t d, std::int32_t givenBlock);
// The glass block width and height of opening k (1-based) of OpeningList;
// error 5 when there is no such opening.
void OPENING_BLOCK_SIZE(std::int32_t k, std::int32_t& width, std::int32_t& height);

// ---- frame transforms ---------------------------------------------------------------------------
// Moves the whole frame (nothing below 50 units both ways): every live stick
// and the perimeter, the part pieces, the opening circuits and glazing, the
// recorded additions and deletions and the perimeter working points; the
// openings are computed again when next needed.
void TRANSLATE_FRAME(std::int32_t xoff, std::int32_t yoff);
// Turns every live stick clockwise by the angle and moves the frame back to
// its old lower-left extent (the search for the new one starting from the
// frame's old maximum x and y).
void ROTATE_FRAME(double angle);
// Resets the end codes of MitreJointList to the ends that meet (within 20
// units) and drops entries whose ends are more than 100 units apart.
void MATCH_MITRE_JOINT_ENDS();
// Mirrors the frame left to right about its vertical centre line and rebuilds
// what depends on left and right: panels, fixed positions, relative offsets,
// butts, mitre ends, the fixed rows and panels, the rows of each panel, the
// door openings' panels; the sticks below level 240 are inserted again.  A
// name given becomes the frame's name; the mode has no effect.
void REFLECT_FRAME(const std::string& name, std::int32_t mode);
// Mirrors stick k about the vertical line through a / 2 (x -> a - x, at
// least 1) and restores its numbering: sides exchanged or the stick
// reversed, its dependent attributes, mitre ends and LEFT/RIGHT function.
// Mode 1 (the perimeter) only flips the mitre ends.
void REFLECT_STICK(std::int32_t k, std::int32_t a, std::int32_t mode);

// ---- shaped-stick records ---------------------------------------------------------------------
// Unpacks shaped stick `stick`'s record (fetched from SHPD_STKS_; stick <= 0
// decodes the record passed in) into its points (closed), counts, part and
// values, and the Shaped* values of the frame state.  npts -1 for a record
// shorter than 10 characters, which leaves everything else as it was.
void DECODE_SHAPED_STICK(std::int32_t stick, LongList& x, LongList& y, std::int32_t& npts, std::int32_t& nspts,
                         std::int32_t& nl, std::int32_t& nr, std::int32_t& o4, std::string& sideLetter,
                         std::int32_t& partId1, std::int32_t& partId2, std::int32_t& framingWidth, std::string& record,
                         std::int32_t& row, std::int32_t& panel, std::int32_t& isPerimeter, std::int32_t& perimeterSide,
                         std::int32_t& primaryPocket, std::int32_t& secondaryPocket);

// Gives opening `opening` a glazing of FrameGlazingList (by entry, by item
// address or by symbol) in GlazedOpeningList and OpeningCircuitList; with
// manual set the symbol is lower-cased and a size given by hand replaces the
// opening's record in GlassSizeOverrideList.  A search that finds nothing
// reads entry 0: error 5, nothing written.
void FIND_GLAZING_ENTRY(std::int32_t opening, const std::string& symbol, const std::string& address,
                        std::int32_t& entry, std::int32_t manual, std::int32_t& width, std::int32_t& height,
                        std::int32_t& centreX, std::int32_t& centreY);

// ---- stick extents and moves ------------------------------------------------------------------
void UPDATE_STICK_EXTENTS(std::int32_t stick);
void MOVE_STICK_BY(std::int32_t stick, std::int32_t dx, std::int32_t dy, std::int32_t mode);
void REVERSE_STICK(std::int32_t stick);
// Reverses the stored outline's running order, point 1 kept at the left end.
void SWAP_OUTLINE_SIDES(std::int32_t stick);
// Exchanges the stick's side-1 and side-2 butt data and side codes and
// re-aims the butt points of the sticks that butt into it.
void SWAP_STICK_SIDES(std::int32_t stick);
// Maps the run first..last of the stick's side onto the working points
// 1..count (the side's points before and after it follow by the maps of the
// run's ends), squares the ends (two points each) and rebuilds the other
// side at the part's framing width to the right of the run.
void MOVE_PERIMETER_POINTS(std::int32_t stk, std::int32_t first, std::int32_t last, const LongList& wx,
                           const LongList& wy, const LongList& wz, std::int32_t count);
// Cuts the outline along the frame perimeter's edge lines where they meet it
// across, keeping the piece inside the frame; npts 0 when nothing is left.
void TRIM_STICK_TO_PERIMETER(LongList& vx, LongList& vy, LongList& vz, std::int32_t& npts, std::int32_t& nl,
                             std::int32_t& nr);

}   // namespace VBGEOUTE
