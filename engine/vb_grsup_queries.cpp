// Read-only questions about the current frame's sticks: an outline corner,
// the orientation letter, whether a point is inside the frame, which long
// side of a stick faces outside, and whether the members crossing a vertical line
// run between aligned verticals.
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vb_grsup {

using namespace detail;

void identify_point(std::int32_t stick, std::int32_t corner, std::int32_t& x, std::int32_t& y, std::int32_t& z)
{
    using namespace frame_state;
    if (corner < 1 || corner > 4) return;
    const std::int32_t ns = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick);
    const std::int32_t index[] = {1, ns, ns + nr - 1, 2 * ns + nr - 2};
    const std::int32_t i = index[corner - 1];
    x = StickOutlineX(stick, i);
    y = StickOutlineY(stick, i);
    z = StickOutlineZ(stick, i);
}

std::string ORIENT_OF_(std::int32_t stick)
{
    using namespace frame_state;
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, 2))) -
                            std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, 1)));
    const std::int64_t dy = static_cast<std::int64_t>(StickOutlineY(stick, 2)) - StickOutlineY(stick, 1);
    if (100 * std::llabs(dy) < std::llabs(dx)) return "H";
    if (100 * std::llabs(dx) < std::llabs(dy)) return "V";
    return "S";
}

std::int16_t PANELS_ARE_EQUAL(std::int32_t x)
{
    using namespace frame_state;
    const auto& A = StickAttributeTable;
    std::int32_t refLeft = 0, refRight = 0;
    auto apart = [](std::int32_t a, std::int32_t b) {
        return std::llabs(static_cast<std::int64_t>(StickOutlineX(a, 99)) - StickOutlineX(b, 99)) > 200;
    };
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        const std::int32_t level = A(k, STK_LEVEL);
        if (level > 239) continue;
        if (RecordChar(k, RecDoorId) > 0 && level > FrameLevel) continue;
        if (A(k, STK_PERIM_SIDE) > 0) continue;
        if (x < StickOutlineX(k, 98) || x > StickOutlineX(k, 99)) continue;
        const std::int32_t l = A(k, STK_LEFT_BUTT_1), r = A(k, STK_RIGHT_BUTT_1);
        if (refLeft == 0) refLeft = l;
        if (refRight == 0) refRight = r;
        if (l != refLeft && apart(l, refLeft)) return 0;
        if (r != refRight && apart(r, refRight)) return 0;
    }
    return 1;
}

std::int32_t within_the_perimeter(std::int32_t x, std::int32_t y, std::int32_t z)
{
    return VBFRMPRT::within_this_stick(0, x, y, z) != 0 ? 1 : 0;
}

std::int32_t PERIMETER_SIDE_(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t z)
{
    using namespace frame_state;
    constexpr std::int32_t kNotFound = -3123;
    const std::int32_t n = std::min(StickOutlineX(stick, 100), 97);
    const std::int32_t ns = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick);
    std::int32_t index = kNotFound;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (std::fabs(absX(StickOutlineX(stick, i)) - x) < 100 &&
            std::llabs(static_cast<std::int64_t>(StickOutlineY(stick, i)) - y) < 100) {
            index = i;
            break;
        }
    }
    // At a corner the direction is the one leaving it.
    if (index == 1 || index == ns + nr - 1) index = -index;
    VBGEOUTE::LongList vx, vy, vz;
    VBFRMPRT::SET_VEC(stick, vx, vy, vz);
    const std::int32_t npts = VBFRMPRT::NPTS_(stick);
    // The point index the direction is taken at: the one found, else the
    // start of the outline segment nearest the point.
    const std::int32_t used =
        index != kNotFound ? std::abs(index) : std::max(1, VBGEOUTE::CLOSEST_SEGMENT_(x, y, vx, vy, npts, -1));
    double dx = 0, dy = 0;
    VBGEOUTE::OUTLINE_DIRECTION_AT(index, x, y, vx, vy, npts, dx, dy, stick);
    const double unit = gbl::ModelUnitsPerInch;
    const std::int32_t tx = nearest(x - unit * dy), ty = nearest(y + unit * dx);
    return within_the_perimeter(tx, ty, z) == 0 && used <= ns + 1 ? 1 : 0;
}

std::int32_t PERIMETER_SIDE_OF(std::int32_t stick)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick);
    auto middle = [stick](std::int32_t a, std::int32_t b, std::int32_t& x, std::int32_t& y) {
        x = static_cast<std::int32_t>((std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, a))) +
                                       std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, b)))) /
                                      2);
        y = static_cast<std::int32_t>((static_cast<std::int64_t>(StickOutlineY(stick, a)) + StickOutlineY(stick, b)) /
                                      2);
    };
    std::int32_t x = 0, y = 0;
    middle(1, 2, x, y);
    if (PERIMETER_SIDE_(stick, x, y, StickOutlineZ(stick, 1)) != 0) return 1;
    middle(ns + nr - 1, ns + nr, x, y);
    if (PERIMETER_SIDE_(stick, x, y, StickOutlineZ(stick, ns + nr - 1)) != 0) return 2;
    return 0;
}

}   // namespace vb_grsup
