// Outline sides and stick profiles: on which long side of a stick a point of
// its outline lies, and the rebuilding of a stick's outline from one of its
// long sides and its framing width.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <cmath>

namespace VBFRMPRT {

using namespace frame_state;

std::int32_t SIDE_(std::int32_t stk_id, std::int32_t x, std::int32_t y1, std::int32_t /*z1*/, std::int32_t wp)
{
    if (wp == 0) {
        SET_VEC(stk_id, StickWorkX, StickWorkY, StickWorkZ);
        wp = VBGEOUTE::CLOSEST_SEGMENT_(x, y1, StickWorkX, StickWorkY, StickOutlineX(stk_id, 100), -1);
    }
    const std::int32_t ns = nspts_(stk_id), nr = nr_(stk_id);
    if (wp <= ns) return 1;
    if (wp > 2 * ns + nr - 2 || wp < ns + nr - 1) return 0;
    return 2;
}

void SET_PROFILE_OF_STICK(std::int32_t stk_id)
{
    SET_VEC(stk_id, StickWorkX, StickWorkY, StickWorkZ);
    std::int32_t n = StickOutlineX(stk_id, 100);
    const std::int32_t side = StickAttributeTable(stk_id, STK_PERIM_SIDE) == 2 ? 2 : 1;
    std::int32_t none = 0;
    const std::int32_t w = FR_WID(StickOutlineX(stk_id, 0), none);
    const std::int32_t d = fdepth_(stk_id, -1, 0, 0, 15);
    VBGEOUTE::GENERATE_STICK_OUTLINE(StickWorkX, StickWorkY, StickWorkZ, n, w, d, nspts_(stk_id), nl_(stk_id),
                                     nr_(stk_id), -1, side);
    VBFACEMM::stick_index_(stk_id, STK_NR, 2);
    VBFACEMM::stick_index_(stk_id, STK_NL, 2);
    VBFACEMM::stick_index_(stk_id, STK_NPTS, n);
    // An arc on the old first side makes the stick curved; otherwise the new
    // outline's direction at the end of side 1 tells.
    const std::int32_t ns = nspts_(stk_id);
    std::int32_t orientation = -1;
    for (std::int32_t i = 1; i <= ns - 1; ++i)
        if (StickOutlineX(stk_id, i) < 0) orientation = 3;
    if (orientation < 0) {
        double dx = 0, dy = 0;
        VBGEOUTE::OUTLINE_DIRECTION_AT(ns, 0, 0, StickWorkX, StickWorkY, n, dx, dy, stk_id);
        orientation = std::abs(dx) > 0.999999 ? 0 : std::abs(dy) > 0.999999 ? 1 : 2;
    }
    VBFACEMM::stick_index_(stk_id, STK_ORIENT, orientation);
    RESET_VEC(stk_id, StickWorkX, StickWorkY, StickWorkZ, 0);
}

}   // namespace VBFRMPRT
