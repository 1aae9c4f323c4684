// Moving a stick by an offset with its fixed positions and fixed end points,
// and keeping a relative stick at its offsets from its control stick.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <algorithm>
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

void position_relative_stick(std::int32_t control, std::int32_t k)
{
    using namespace frame_state;
    auto& A = StickAttributeTable;
    auto ax = [](std::int32_t v) { return std::llabs(static_cast<std::int64_t>(v)); };
    const std::int64_t tx = A(k, STK_REL_X) + ax(StickOutlineX(control, 1));
    const std::int64_t ty = static_cast<std::int64_t>(A(k, STK_REL_Y)) + StickOutlineY(control, 1);
    const std::int64_t cz = StickOutlineZ(control, 1);
    std::int32_t override = 0;
    const std::int64_t fw = FR_WID(StickOutlineX(k, 0), override);
    if (tx < 0 || tx > FrameMaxX - fw + 100 || ty < 0 || ty > static_cast<std::int64_t>(FrameMaxY) + 100) return;
    if (std::llabs(ax(StickOutlineX(k, 1)) - tx) <= 99 && std::llabs(StickOutlineY(k, 1) - ty) <= 99) return;
    std::int64_t mx = A(k, STK_REL_X) != 0 ? tx - ax(StickOutlineX(k, 1)) : 0;
    std::int64_t my = A(k, STK_REL_Y) != 0 ? ty - StickOutlineY(k, 1) : 0;
    std::int64_t mz = A(k, STK_REL_Z) != 0 ? A(k, STK_REL_Z) + cz - StickOutlineZ(k, 1) : 0;
    // A move down or left goes no further than the stick's own minimum.
    if (mx < 0 && StickOutlineX(k, 98) < -mx) mx = -StickOutlineX(k, 98);
    if (my < 0 && StickOutlineY(k, 98) < -my) my = -StickOutlineY(k, 98);
    if (mz < 0 && StickOutlineZ(k, 98) < -mz) mz = -StickOutlineZ(k, 98);
    if (std::llabs(mx) > 9 || std::llabs(my) > 9 || std::llabs(mz) > 9) {
        const std::int32_t n = std::min(StickOutlineX(k, 100), 97);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t x = StickOutlineX(k, i);
            StickOutlineX(k, i) = vb::CLng(static_cast<double>(x) + static_cast<double>(mx) * VBGEOUTE::SIGN_OF_(x));
            StickOutlineY(k, i) = vb::CLng(static_cast<double>(StickOutlineY(k, i)) + static_cast<double>(my));
            StickOutlineZ(k, i) = vb::CLng(static_cast<double>(StickOutlineZ(k, i)) + static_cast<double>(mz));
        }
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(k);
    // A control stick not yet inserted is brought back to the stick's offsets.
    const std::int32_t c2 = A(k, STK_CONTROL);
    if (c2 < 1 || RecordChar(c2, RecInUse) != 0 || A(c2, STK_LEVEL) > 249) return;
    if (A(k, STK_REL_X) != 0) {
        const std::int64_t t = ax(StickOutlineX(k, 1)) - A(k, STK_REL_X);
        if (std::llabs(t - ax(StickOutlineX(c2, 1))) > 100)
            STK_TRANSLATE(c2, vb::CLng(static_cast<double>(t - ax(StickOutlineX(c2, 1)))), 0);
    }
    if (A(k, STK_REL_Y) != 0) {
        const std::int64_t t = static_cast<std::int64_t>(StickOutlineY(k, 1)) - A(k, STK_REL_Y);
        if (std::llabs(t - StickOutlineY(c2, 1)) > 100)
            STK_TRANSLATE(c2, 0, vb::CLng(static_cast<double>(t - StickOutlineY(c2, 1))));
    }
}

}   // namespace VBFRMPRT
