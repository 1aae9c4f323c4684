// Read-only questions about the current frame's sticks: an outline corner,
// the orientation letter, and whether the members crossing a vertical line
// run between aligned verticals.
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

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

}   // namespace vb_grsup
