// Changing the outside height or width of a rectangular frame in place: the
// members fixed at the old edge follow it, members reaching past the new edge
// are cut back or chopped off, the perimeter follows, and the frame is
// rebuilt and stored.  Also the largest move of a member in one step.
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace vb_grsup {

using namespace detail;

namespace {

constexpr std::int32_t kStaleSnapshot = -3123;   // slot 93: the stick counts as moved
constexpr std::int32_t kRefixTolerance = 20;

// The z of a chop point: the component's working value, which nothing here sets.
constexpr std::int32_t WorkingZ = 0;

std::int32_t framingWidthOf(std::int32_t k)
{
    std::int32_t override = 0;
    return VBFRMPRT::FR_WID(frame_state::StickOutlineX(k, 0), override);
}

std::int32_t withSignOf(std::int32_t v, std::int32_t magnitude)
{
    return v < 0 ? -magnitude : magnitude;
}

// Smallest and largest |x| and y of points from..to; the smallest start at
// twice the frame's width and height, the largest at 0.
struct Extents {
    std::int32_t minX, maxX, minY, maxY;
};
Extents extentsOf(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t from,
                  std::int32_t to, std::function<std::int32_t(const vb::Array<std::int32_t>&, std::int32_t)> at)
{
    using namespace frame_state;
    std::int64_t minX = 2LL * FrameWidth, maxX = 0, minY = 2LL * FrameHeight, maxY = 0;
    for (std::int32_t i = from; i <= to; ++i) {
        const std::int64_t ax = std::llabs(static_cast<std::int64_t>(at(x, i)));
        minX = std::min(minX, ax);
        maxX = std::max(maxX, ax);
        minY = std::min<std::int64_t>(minY, at(y, i));
        maxY = std::max<std::int64_t>(maxY, at(y, i));
    }
    auto l = [](std::int64_t v) { return vb::CLng(static_cast<double>(v)); };
    return {l(minX), l(maxX), l(minY), l(maxY)};
}

// Slots 98 and 99 of the perimeter points, over points 0..PerimeterPointCount.
void perimeterExtents()
{
    using namespace frame_state;
    const Extents e = extentsOf(PerimeterX, PerimeterY, 0, PerimeterPointCount,
                                [](const vb::Array<std::int32_t>& a, std::int32_t i) { return a(i); });
    PerimeterX(98) = e.minX;
    PerimeterX(99) = e.maxX;
    PerimeterY(98) = e.minY;
    PerimeterY(99) = e.maxY;
}

// Cuts stick k back to a new right end (ex, ey): the x (a horizontal) or y
// (a vertical) of point nspts and of its corner across becomes the new edge,
// and the attributes of that end are reset.
void cutBackRightEnd(std::int32_t k, std::int32_t ex, std::int32_t ey, bool horizontal)
{
    using namespace frame_state;
    const std::int32_t n = VBFRMPRT::nspts_(k);
    const std::int32_t corner = n + VBFRMPRT::nr_(k) - 1;
    VBFRMSUP::SET_STICK_INDEXS(k, k, StickAttributeTable(k, STK_PANEL), StickAttributeTable(k, STK_ROW),
                               StickOutlineX(k, 1), StickOutlineY(k, 1), ex, ey, 1);
    for (std::int32_t i : {n, corner}) {
        if (i < 1 || i > 99) continue;
        if (horizontal)
            StickOutlineX(k, i) = ex;
        else
            StickOutlineY(k, i) = ey;
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(k);
}

// Chops off the part of stick k beyond where a ray from (x, y) along (vx, vy)
// meets it, the frame taken to reach (maxX, maxY); a stick not met is left.
void chopWhereMet(std::int32_t k, std::int32_t x, std::int32_t y, double vx, double vy, std::int32_t maxX,
                  std::int32_t maxY)
{
    std::int32_t wp = 0, hx = 0, hy = 0;
    double d = -1;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(k, x, y, vx, vy, maxX, maxY, wp, hx, hy, d, 0, 0, -1);
    if (d < 0) return;
    // The chop runs along the ray, through the point on the new edge.
    const bool alongX = vx != 0;
    CHOP_OFF_STICK_ON_RIGHT(alongX ? hx : x, alongX ? y : hy, WorkingZ, vx, vy, 0, k);
}

void reconfigure()
{
    vb_gr::reconfig_frame(frame_state::CurrentFrameName, 1, 1, 0, 1, 0, 1);
}

// A frame size must be a positive number of units: the height change divides
// by it, and a frame of no size has no members to keep.
void checkSize(std::int32_t size, const char* what)
{
    if (size <= 0)
        vb::raise(5, std::string("The frame ") + what + " must be greater than 0 (" + std::to_string(size) + ")",
                  "vb_grsup");
}

}   // namespace

void CHANGE_FRAME_HEIGHT(std::int32_t height)
{
    using namespace frame_state;
    checkSize(height, "height");
    if (FrameShapeCode > 0) return;
    const std::int32_t top = FrameMaxY;
    const std::int32_t t = vb::CLng(static_cast<double>(StickOutlineY(0, 98)) + height);

    for (std::int32_t k = 1, n = StickCount(); k <= n; ++k)
        if (isLive(k) && StickAttributeTable(k, STK_FIXED_Y) != 0 &&
            std::llabs(static_cast<std::int64_t>(StickAttributeTable(k, STK_FIXED_Y)) - top) < kRefixTolerance)
            VBFACEMM::stick_index_(k, STK_FIXED_Y, t);

    for (std::int32_t k = 1, count = StickCount(); k <= count; ++k) {
        if (!isLive(k)) continue;
        StickOutlineX(k, 93) = kStaleSnapshot;
        if (StickOutlineY(k, 99) <= t) continue;
        const std::int32_t n = VBFRMPRT::nspts_(k);
        const std::int32_t orient = StickAttributeTable(k, STK_ORIENT);
        if (orient == OrientHorizontal) {
            const double share = (static_cast<double>(StickOutlineY(k, 99)) - StickOutlineY(0, 1)) / height;
            const std::int32_t d = nearest(share * (static_cast<double>(t) - top));
            // Whether the stick is held in y is decided once for all its
            // points: freeing it below must not move half of its outline.
            const bool held = fixed_(k, 0, 1) != 0;
            const std::int32_t points = StickOutlineX(k, 100);
            for (std::int32_t i = 1; i <= points && i <= 99; ++i)
                if (!held) StickOutlineY(k, i) = nearest(static_cast<double>(StickOutlineY(k, i)) + d);
            const std::int32_t fy = StickAttributeTable(k, STK_FIXED_Y);
            if (fy > t - kRefixTolerance && fy != t) VBFACEMM::stick_index_(k, STK_FIXED_Y, 0);
            VBGEOUTE::UPDATE_STICK_EXTENTS(k);
        } else if (orient == OrientVertical) {
            cutBackRightEnd(k, StickOutlineX(k, n), t, false);
        } else {
            chopWhereMet(k, -gbl::ModelUnitsPerInch, t, 1, 0, FrameMaxX, t);
        }
    }

    FrameMaxY = t;
    FrameHeight = height;

    std::int32_t m = PerimeterY(0);
    for (std::int32_t i = 0; i <= PerimeterPointCount; ++i) m = std::max(m, PerimeterY(i));
    for (std::int32_t i = 1; i <= PerimeterPointCount; ++i)
        if (PerimeterY(i) >= m) PerimeterY(i) = t;
    for (std::int32_t i = 0; i <= PerimeterPointCount; ++i)
        if (PerimeterY(i) >= t) PerimeterY(i) = t;
    perimeterExtents();

    const std::int32_t oldTop = StickOutlineY(0, 99);
    const std::int32_t n0 = std::min(StickOutlineX(0, 100), 97);
    for (std::int32_t i = 1; i <= n0; ++i) {
        const std::int32_t y = StickOutlineY(0, i);
        if ((y == oldTop && y < t) || y >= t) StickOutlineY(0, i) = t;
    }
    const Extents e = extentsOf(StickOutlineX, StickOutlineY, 1, n0,
                                [](const vb::Array<std::int32_t>& a, std::int32_t i) { return a(0, i); });
    StickOutlineX(0, 98) = e.minX;
    StickOutlineX(0, 99) = e.maxX;
    StickOutlineY(0, 98) = e.minY;
    StickOutlineY(0, 99) = e.maxY;

    PerimeterY(100) = t;
    reconfigure();
}

void CHANGE_FRAME_WIDTH(std::int32_t width)
{
    using namespace frame_state;
    checkSize(width, "width");
    if (std::llabs(static_cast<std::int64_t>(FrameWidth) - width) <= 9) return;
    const std::int32_t r0 = FrameMaxX;
    FrameWidth = width;
    const std::int32_t r = vb::CLng(static_cast<double>(width) - RightJambChannelAllowance);
    FrameMaxX = r;
    OverallFrameWidth = width;

    for (std::int32_t k = 1, n = StickCount(); k <= n; ++k) {
        if (!isLive(k)) continue;
        StickOutlineX(k, 93) = kStaleSnapshot;
        const std::int32_t f = framingWidthOf(k);
        if (static_cast<std::int64_t>(StickAttributeTable(k, STK_FIXED_X)) >
            static_cast<std::int64_t>(r0) - f - kRefixTolerance)
            VBFACEMM::stick_index_(k, STK_FIXED_X, vb::CLng(static_cast<double>(r) - f));
    }

    for (std::int32_t k = 1, count = StickCount(); k <= count; ++k) {
        if (!isLive(k) || static_cast<std::int64_t>(StickOutlineX(k, 99)) < static_cast<std::int64_t>(r) + 20) continue;
        if (StickAttributeTable(k, STK_FIXED_X) > r) VBFACEMM::stick_index_(k, STK_FIXED_X, 0);
        if (StickAttributeTable(k, STK_ORIENT) == OrientHorizontal)
            cutBackRightEnd(k, r, StickOutlineY(k, VBFRMPRT::nspts_(k)), true);
        else
            chopWhereMet(k, r, -gbl::ModelUnitsPerInch, 0, 1, r, FrameMaxY);
    }

    std::int64_t a = 0;
    for (std::int32_t i = 0; i <= PerimeterPointCount; ++i)
        a = std::max<std::int64_t>(a, std::llabs(static_cast<std::int64_t>(PerimeterX(i))));
    for (std::int32_t i = 1; i <= PerimeterPointCount; ++i) {
        const std::int64_t x = std::llabs(static_cast<std::int64_t>(PerimeterX(i)));
        if ((x == a && a < r) || x > r) PerimeterX(i) = withSignOf(PerimeterX(i), r);
    }
    for (std::int32_t i = 0; i <= PerimeterPointCount; ++i)
        if (std::llabs(static_cast<std::int64_t>(PerimeterX(i))) > r) PerimeterX(i) = withSignOf(PerimeterX(i), r);
    perimeterExtents();

    const std::int32_t oldRight = StickOutlineX(0, 99);
    const std::int32_t n0 = std::min(StickOutlineX(0, 100), 97);
    for (std::int32_t i = 1; i <= n0; ++i) {
        std::int32_t& x = StickOutlineX(0, i);
        if (std::llabs(static_cast<std::int64_t>(x)) > r) x = withSignOf(x, r);
        const std::int64_t ax = std::llabs(static_cast<std::int64_t>(x));
        if (ax == oldRight && ax < r) x = withSignOf(x, r);
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(0);
    reconfigure();
}

std::int32_t MAXIMUM_HORIZONTAL_MOVEMENT(std::int32_t /*stick*/, const std::string& /*right*/)
{
    using namespace frame_state;
    if (LeastOpeningWidth == 0 || GlazedOpeningCount == 0) VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
    return std::max(5000, nearest(0.7 * LeastOpeningWidth));
}

std::int32_t MAXIMUM_VERTICAL_MOVEMENT(std::int32_t /*stick*/, const std::string& /*up*/)
{
    using namespace frame_state;
    if (LeastOpeningHeight == 0 || GlazedOpeningCount == 0) VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
    return std::max(5000, nearest(0.7 * LeastOpeningHeight));
}

}   // namespace vb_grsup
