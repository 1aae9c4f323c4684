// Moving one stick of the current frame by an offset: a relative stick takes
// its control stick with it (refused when that stick is fixed on the axis),
// a fixed location is restored instead of moved away from, and no outline x
// falls below 1.
#include "common/gbl.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <cstdlib>
#include <set>

namespace VBFRMUTL {

namespace {

constexpr std::int64_t kLeast = 30;   // smaller moves on both axes are not made

std::int64_t mag(std::int64_t v)
{
    return v < 0 ? -v : v;
}

// `walked` holds the sticks whose move is already under way up the control
// chain: a chain that comes back to one of them is refused.
void reposition(std::int32_t stick, std::int32_t dx, std::int32_t dy, std::int32_t& flag,
                std::set<std::int32_t>& walked)
{
    using namespace frame_state;
    const auto& A = StickAttributeTable;
    flag = 1;
    if (stick == 0) return;
    if (mag(dx) < kLeast && mag(dy) < kLeast) return;
    flag = 0;
    if (stick > 0) {
        if (!walked.insert(stick).second) return;
        std::int32_t c = A(stick, STK_CONTROL);
        if (c > 0 && A(stick, STK_REL_X) == 0 && A(stick, STK_REL_Y) == 0) c = 0;
        if (c > 0) {
            if (A(stick, STK_REL_Y) == 0) dy = 0;
            if (A(stick, STK_REL_X) == 0) dx = 0;
            if ((A(c, STK_FIXED_X) != 0 && dx != 0) || (A(c, STK_FIXED_Y) != 0 && dy != 0)) return;
            const std::int64_t cx = mag(StickOutlineX(c, 1)), cy = StickOutlineY(c, 1);
            if (static_cast<std::int64_t>(StickOutlineX(c, 1)) + dx < mag(StickOutlineX(0, 98)))
                dx = vb::CLng(static_cast<double>(dx < 0 ? gbl::ModelUnitsPerInch - cx : -cx));
            if (cy + dy < StickOutlineY(0, 98))
                dy = vb::CLng(static_cast<double>(dy < 0 ? gbl::ModelUnitsPerInch - cy : -cy));
            std::int32_t controlFlag = 0;
            reposition(c, dx, dy, controlFlag, walked);
            if (controlFlag == 0) return;
        }
    }
    const std::int32_t s = stick < 0 ? -stick : stick;
    if (A(s, STK_FIXED_X) > 0 && dx != 0) {
        const std::int64_t m = A(s, STK_FIXED_X) - mag(StickOutlineX(s, 1));
        if (mag(m) > kLeast) VBGEOUTE::MOVE_STICK_BY(s, vb::CLng(static_cast<double>(m)), 0, 1);
        dx = 0;
    }
    if (A(s, STK_FIXED_Y) > 0 && dy != 0) {
        const std::int64_t t = static_cast<std::int64_t>(A(s, STK_FIXED_Y)) - StickOutlineY(s, 1);
        if (mag(t) < kLeast) {
            flag = 1;
            return;
        }
        VBGEOUTE::MOVE_STICK_BY(s, 0, vb::CLng(static_cast<double>(t)), 1);
        dy = 0;
    }
    const std::int32_t n = std::min(StickOutlineX(s, 100), 97);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t x = StickOutlineX(s, i);
        const std::int64_t moved = std::max<std::int64_t>(1, mag(x) + dx);
        StickOutlineX(s, i) = vb::CLng(static_cast<double>(x < 0 ? -moved : moved));
        StickOutlineY(s, i) = vb::CLng(static_cast<double>(StickOutlineY(s, i)) + dy);
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(s);
    flag = 1;
}

}   // namespace

void REPOSITION_STICK(std::int32_t stick, std::int32_t dx, std::int32_t dy, std::int32_t& flag)
{
    std::set<std::int32_t> walked;
    reposition(stick, dx, dy, flag, walked);
}

}   // namespace VBFRMUTL
