// The reversal of a relative link that a new link would make redundant.
#include "engine/VBFACEMM.h"
#include "engine/VBFRQUEN.h"
#include "engine/frame_state.h"

namespace VBFRQUEN {

namespace {

// An offset seen from the other stick: 1 (a zero offset) and 0 (none) stay.
std::int32_t negated(std::int32_t offset)
{
    return offset == 0 || offset == 1 ? offset : -offset;
}

}   // namespace

std::int32_t redundant_assignment(std::int32_t dominant, std::int32_t relative)
{
    using namespace frame_state;
    const std::int32_t c = StickAttributeTable(relative, STK_CONTROL);
    if (c == 0 || c == dominant) return 0;
    const std::int32_t sticks = StickCount();
    for (std::int32_t k = 1; k <= sticks; ++k) {
        if (k == relative) continue;
        const std::int32_t hi = RecordChar(k, RecControl), lo = RecordChar(k, RecControl + 1);
        if (hi >= 0 && lo >= 0 && hi * 250 + lo == c) return 1;
    }
    const std::int32_t offX = StickAttributeTable(relative, STK_REL_X);
    const std::int32_t offY = StickAttributeTable(relative, STK_REL_Y);
    VBFACEMM::stick_index_(relative, STK_CONTROL, 0);
    VBFACEMM::stick_index_(c, STK_CONTROL, 0);   // c's own link goes with the reversal
    VBFACEMM::stick_index_(c, STK_CONTROL, relative);
    if (offX != 0) VBFACEMM::stick_index_(c, STK_REL_X, negated(offX));
    if (offY != 0) VBFACEMM::stick_index_(c, STK_REL_Y, negated(offY));
    return 0;
}

}   // namespace VBFRQUEN
