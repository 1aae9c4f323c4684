// Moving a stick by an offset with its fixed positions and fixed end points.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <cstdlib>

namespace VBFRMPRT {

void STK_TRANSLATE(std::int32_t stick, std::int32_t dx, std::int32_t dy)
{
    using namespace frame_state;
    if (std::llabs(static_cast<std::int64_t>(dx)) < 20 && std::llabs(static_cast<std::int64_t>(dy)) < 20) return;
    auto& A = StickAttributeTable;
    SET_VEC(stick, StickWorkX, StickWorkY, StickWorkZ);
    VBGEOUTE::TRANSLATE_POINTS(dx, dy, StickWorkX, StickWorkY, StickOutlineX(stick, 100));
    if (A(stick, STK_FIXED_X) > 0)
        A(stick, STK_FIXED_X) = vb::CLng(static_cast<double>(std::llabs(static_cast<std::int64_t>(StickWorkX(1)))));
    if (A(stick, STK_FIXED_Y) > 0) A(stick, STK_FIXED_Y) = StickWorkY(1);
    auto shift = [&](std::int32_t column, std::int32_t d) {
        if (A(stick, column) != 0) A(stick, column) = vb::CLng(static_cast<double>(A(stick, column)) + d);
    };
    shift(STK_LEFT_END_Y, dy);
    shift(STK_RIGHT_END_Y, dy);
    shift(STK_LEFT_END_X, dx);
    shift(STK_RIGHT_END_X, dx);
    RESET_VEC(stick, StickWorkX, StickWorkY, StickWorkZ, 0);
    VBGEOUTE::UPDATE_STICK_EXTENTS(stick);
}

}   // namespace VBFRMPRT
