// Cutting a stick in two, chopping off one side of a cut or a stick's end
// beyond a length, moving one end of an outline copy along the stick, and
// trimming a horizontal or vertical at both ends.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/VBSHPSTK.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <cmath>

namespace vb_grsup {

using namespace detail;

namespace {

// The cutting point's z and the cutting direction's z that the length chops
// hand on: the component's working values, which nothing here sets.
std::int32_t WorkingZ = 0;
double WorkingVZ = 0;

}   // namespace

std::int32_t detail::sideLength(std::int32_t s)
{
    VBGEOUTE::LongList x, y, z;
    VBFRMPRT::SET_VEC(s, x, y, z);
    double length = 0;
    VBSHPSTK::COMPUTE_LENGTH(x, y, VBFRMPRT::NPTS_(s), VBFRMPRT::nspts_(s), VBFRMPRT::nl_(s), VBFRMPRT::nr_(s), length);
    return nearest(length);
}

namespace {

// x of an outline value with its arc mark kept, moved by d on its absolute value.
std::int32_t movedKeepingMark(std::int32_t v, std::int32_t d)
{
    const double a = std::fabs(static_cast<double>(v)) + d;
    return nearest(v < 0 ? -a : a);
}

}   // namespace

void vb_CUT_STICK_AT(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t& left,
                     std::int32_t& right, double vx, double vy, double vz, std::int32_t /*dummy*/)
{
    left = stick;
    right = 0;
    VBSHPSTI::CUT_CURVED_STICK(x, y, z, stick, vx, vy, vz, right);
}

void CHOP_OFF_STICK_ON_RIGHT(std::int32_t x, std::int32_t y, std::int32_t z, double vx, double vy, double vz,
                             std::int32_t s)
{
    using namespace frame_state;
    std::int32_t left = 0, r = 0;
    vb_CUT_STICK_AT(s, x, y, z, left, r, vx, vy, vz);
    // No cut made: nothing is chopped off (stick 0, the frame outline, is never a piece).
    if (r <= 0) return;
    TRANSFER_BUTTS_AFTER_CUT(s, s);
    VBFRMSUP::SET_STICK_INDEXS(s, s, StickAttributeTable(s, STK_PANEL), StickAttributeTable(s, STK_ROW),
                               nearest(absX(StickOutlineX(s, 1))), StickOutlineY(s, 1),
                               nearest(absX(StickOutlineX(r, 1))), StickOutlineY(r, 1), 1);
    vb_gr::VB_DELETE_STICK(r, 0);
    const std::int32_t length = sideLength(s);
    VBFACEMM::stick_index_(s, STK_LENGTH, length);
    VBFACEMM::stick_index_(s, STK_LEFT_FIXED_LEN, length);
    VBFACEMM::stick_index_(s, STK_RIGHT_END_Y, 0);
    VBFACEMM::stick_index_(s, STK_RIGHT_END_X, 0);
}

void CHOP_OFF_STICK_ON_LEFT(std::int32_t x, std::int32_t y, std::int32_t z, double vx, double vy, double vz,
                            std::int32_t s)
{
    using namespace frame_state;
    std::int32_t left = 0, r = 0;
    vb_CUT_STICK_AT(s, x, y, z, left, r, vx, vy, vz);
    if (r <= 0) return;
    TRANSFER_BUTTS_AFTER_CUT(s, r);
    const std::int32_t nr = StickOutlineX(r, 100);
    for (std::int32_t i = 1; i <= nr; ++i) {
        StickOutlineX(s, i) = StickOutlineX(r, i);
        StickOutlineY(s, i) = StickOutlineY(r, i);
        StickOutlineZ(s, i) = StickOutlineZ(r, i);
    }
    StickOutlineX(s, 100) = nr;
    VBGEOUTE::UPDATE_STICK_EXTENTS(s);
    for (std::int32_t c = 1; c <= STK_FIXED_LENGTH; ++c) VBFACEMM::stick_index_(s, c, StickAttributeTable(r, c));
    setRecordOf(s, recordOf(r));
    const std::int32_t h = nr / 2;
    StickOutlineX(s, 100) = nr;
    VBFRMSUP::SET_STICK_INDEXS(s, s, StickAttributeTable(s, STK_PANEL), StickAttributeTable(s, STK_ROW),
                               nearest(absX(StickOutlineX(s, 1))), StickOutlineY(s, 1),
                               nearest(absX(StickOutlineX(s, h))), StickOutlineY(s, h), 3);
    // A mitre of the right end stays with the stick that now carries that end.
    const std::string from = packed2(r), to = packed2(s);
    for (std::size_t p = 0; p + 3 <= MitreJointList.size(); p += 3)
        if (MitreJointList.compare(p, 2, from) == 0) MitreJointList.replace(p, 2, to);
    vb_gr::VB_DELETE_STICK(r, 0);
    // Sticks that butted into the part thrown away no longer meet the stick.
    TRANSFER_BUTTS_AFTER_CUT(s, s);
    const std::int32_t length = sideLength(s);
    StickAttributeTable(s, STK_LENGTH) = length;
    VBFACEMM::stick_index_(s, STK_RIGHT_FIXED_LEN, length);
    VBFACEMM::stick_index_(s, STK_LEFT_END_Y, 0);
    VBFACEMM::stick_index_(s, STK_LEFT_END_X, 0);
}

namespace {

// Chops square across the stick at the length from one end: measured from
// point 1 (keeping the left part) or back from point nspts (keeping the right).
void chopToLength(std::int32_t s, std::int32_t length, bool keepLeft)
{
    using namespace frame_state;
    if (!isLive(s)) return;
    VBFRMPRT::SET_VEC(s, VBFRMPRT::StickWorkX, VBFRMPRT::StickWorkY, VBFRMPRT::StickWorkZ);
    double dx = 0, dy = 0;
    VBGEOUTE::OUTLINE_DIRECTION_AT(-1, 0, 0, VBFRMPRT::StickWorkX, VBFRMPRT::StickWorkY, VBFRMPRT::NPTS_(s), dx, dy, s);
    const std::int32_t from = keepLeft ? 1 : VBFRMPRT::nspts_(s);
    const double along = keepLeft ? length : -static_cast<double>(length);
    const std::int32_t px = nearest(absX(StickOutlineX(s, from)) + along * dx);
    const std::int32_t py = nearest(StickOutlineY(s, from) + along * dy);
    if (keepLeft)
        CHOP_OFF_STICK_ON_RIGHT(px, py, WorkingZ, -dy, dx, WorkingVZ, s);
    else
        CHOP_OFF_STICK_ON_LEFT(px, py, WorkingZ, -dy, dx, WorkingVZ, s);
}

}   // namespace

void CHOP_OFF_RIGHT_END_OF_STICK(std::int32_t s, std::int32_t length)
{
    chopToLength(s, length, true);
}

void CHOP_OFF_LEFT_END_OF_STICK(std::int32_t s, std::int32_t length)
{
    chopToLength(s, length, false);
}

namespace {

// Moves one end corner of the outline copy to q and rebuilds the corner
// across the stick one framing width away.
void moveEnd(std::int32_t s, std::int32_t n, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, std::int32_t c,
             bool rightEnd)
{
    using namespace frame_state;
    std::int32_t override = 0;
    const std::int32_t f = VBFRMPRT::FR_WID(StickOutlineX(s, 0), override);
    const std::int32_t ns = VBFRMPRT::nspts_(s), nr = VBFRMPRT::nr_(s);
    const std::int32_t e = rightEnd ? ns : 1;
    double dx = 0, dy = 0;
    VBGEOUTE::OUTLINE_DIRECTION_AT(rightEnd ? ns : -1, 0, 0, x, y, n, dx, dy, s);
    const double sense = rightEnd ? -1.0 : 1.0;
    const std::int32_t qx = nearest(absX(x(e)) + sense * c * dx);
    const std::int32_t qy = nearest(y(e) + sense * c * dy);
    if ((rightEnd && c < 0) || (!rightEnd && c > 0)) {
        // The direction again at the outline point nearest the new end; a
        // point level with the end's corner can give no direction, and then
        // the direction at the end stands.
        double ndx = 0, ndy = 0;
        VBGEOUTE::OUTLINE_DIRECTION_AT(-3123, qx, qy, x, y, n, ndx, ndy, rightEnd ? s : -1);
        if (ndx != 0 || ndy != 0) {
            dx = ndx;
            dy = ndy;
        }
    }
    const double px = dy, py = -dx;
    x(e) = qx;
    y(e) = qy;
    const std::int32_t j = rightEnd ? nr + ns - 1 : nr + 2 * ns - 2;
    x(j) = nearest(f * px + qx);
    y(j) = nearest(f * py + qy);
}

}   // namespace

void CHOP_OR_ADD_STICK_LEFT(std::int32_t s, std::int32_t& n, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y,
                            vb::Array<std::int32_t>& z, std::int32_t c)
{
    if (s < 1) return;
    if (n == 0) {
        VBFRMPRT::SET_VEC(s, x, y, z);
        n = VBFRMPRT::NPTS_(s);
    }
    moveEnd(s, n, x, y, c, false);
}

void CHOP_OR_ADD_STICK_RIGHT(std::int32_t s, std::int32_t& n, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y,
                             vb::Array<std::int32_t>& z, std::int32_t c)
{
    if (s < 1) return;
    if (n == 0) {
        VBFRMPRT::SET_VEC(s, x, y, z);
        n = VBFRMPRT::NPTS_(s);
    }
    moveEnd(s, n, x, y, c, true);
}

namespace {

// Moves the left end (point 1 and the left end's points) by +a and the right
// end by -a on one coordinate; side points between the ends stay.
void trimEnds(std::int32_t s, std::int32_t amount, bool horizontal)
{
    using namespace frame_state;
    if (s < 1 || s > StickCapacity()) return;
    const std::int32_t a = amount / 2;
    const std::int32_t n = StickOutlineX(s, 100);
    const std::int32_t nl = VBFRMPRT::nl_(s), nr = VBFRMPRT::nr_(s);
    const std::int32_t e = (n - nl - nr + 4) / 2;
    auto move = [&](std::int32_t i, std::int32_t d) {
        if (i < 1 || i > 99) return;
        if (horizontal)
            StickOutlineX(s, i) = movedKeepingMark(StickOutlineX(s, i), d);
        else
            StickOutlineY(s, i) = nearest(static_cast<double>(StickOutlineY(s, i)) + d);
    };
    move(1, a);
    for (std::int32_t i = e; i <= e + nr - 1; ++i) move(i, -a);
    for (std::int32_t i = 2 * e + nr - 2; i <= n; ++i) move(i, a);
}

}   // namespace

void TRIM_HORIZONTAL_STICK(std::int32_t s, std::int32_t amount)
{
    trimEnds(s, amount, true);
}

void TRIM_VERTICAL_STICK(std::int32_t s, std::int32_t amount)
{
    trimEnds(s, amount, false);
}

}   // namespace vb_grsup
