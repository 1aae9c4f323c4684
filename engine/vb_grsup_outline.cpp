// Setting up a stick's outline: side 2 built from side 1 at the framing
// width of the stick's part, and the number of points of one end changed
// with the following points moved to make or close the room.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <cmath>

namespace vb_grsup {

using namespace detail;

void INITIALIZE_STICK_DIMENSIONS(std::int32_t stick, std::int32_t x, std::int32_t y, std::int32_t O4,
                                 std::int32_t orientation)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return;
    std::int32_t override = 0;
    const std::int32_t fw = VBFRMPRT::FR_WID(O4, override);
    StickOutlineX(stick, 0) = O4;
    const std::int32_t ns = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick);

    double dx = 0, dy = 0;
    if (orientation != OrientVertical && orientation != OrientHorizontal) {
        VBGEOUTE::LongList vx, vy, vz;
        VBFRMPRT::SET_VEC(stick, vx, vy, vz);
        VBGEOUTE::OUTLINE_DIRECTION_AT(-3123, x, y, vx, vy, VBFRMPRT::NPTS_(stick), dx, dy, stick);
        VBGEOUTE::UNIT_VECTOR(dx, dy);
    }
    // A side-2 point keeps its own arc mark; one not yet set counts as plain.
    auto sign = [](std::int32_t v) { return v < 0 ? -1.0 : 1.0; };
    for (std::int32_t i = ns + nr - 1, j = ns; i <= 2 * ns + nr - 2 && j >= 1; ++i, --j) {
        if (i < 1 || i > 99) break;
        const double xj = absX(StickOutlineX(stick, j));
        if (orientation == OrientVertical) {
            StickOutlineX(stick, i) = nearest(sign(StickOutlineX(stick, i)) * (xj + fw));
        } else if (orientation == OrientHorizontal) {
            StickOutlineY(stick, i) = nearest(static_cast<double>(StickOutlineY(stick, j)) - fw);
        } else {
            // Side 2 on the right-hand side of the stick's direction, along
            // its normal (dy, -dx), one framing width from side 1.
            StickOutlineX(stick, i) = nearest((xj + fw * dy) * sign(StickOutlineX(stick, i)));
            StickOutlineY(stick, i) = nearest(static_cast<double>(StickOutlineY(stick, j)) - fw * dx);
        }
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(stick);
}

void set_end_index(std::int32_t stick, std::int32_t endIndex, std::int32_t points)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return;
    const std::int32_t old = StickAttributeTable(stick, endIndex);
    if (old == 0) {
        StickAttributeTable(stick, endIndex) = points;
        return;
    }
    if (old == points) return;
    const std::int32_t d = points - old;
    const std::int32_t ns = VBFRMPRT::nspts_(stick);
    const std::int32_t last = StickOutlineX(stick, 100);
    if (last + d > 99 || last + d < 1)
        vb::raise(9, "The outline of stick " + std::to_string(stick) + " has no room", "vb_grsup");
    if (endIndex != STK_NL) {
        if (d > 0) {
            for (std::int32_t i = last; i >= ns + old - 1 && i >= 1; --i) {
                StickOutlineX(stick, i + d) = StickOutlineX(stick, i);
                StickOutlineY(stick, i + d) = StickOutlineY(stick, i);
            }
        } else {
            for (std::int32_t i = std::max(1, ns + points - 1); i <= last + d; ++i) {
                StickOutlineX(stick, i) = StickOutlineX(stick, i - d);
                StickOutlineY(stick, i) = StickOutlineY(stick, i - d);
            }
        }
    }
    VBFACEMM::stick_index_(stick, endIndex, points);
    VBFACEMM::stick_index_(stick, STK_NPTS, last + d);
}

}   // namespace vb_grsup
