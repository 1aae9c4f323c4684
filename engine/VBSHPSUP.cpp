#include "engine/VBSHPSUP.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

namespace VBSHPSUP {

void update_stick(std::int32_t stick)
{
    using namespace frame_state;
    const std::int32_t cols[] = {STK_LEFT_BUTT_1,  STK_LEFT_BUTT_2,  STK_LEFT_BUTTS,
                                 STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS};
    for (int i = 0; i < 6; ++i) StickOutlineX(stick, 86 + i) = StickAttributeTable(stick, cols[i]);
    const std::int32_t m = VBFRMPRT::nspts_(stick);
    StickOutlineX(stick, 93) = StickOutlineX(stick, 1);
    StickOutlineX(stick, 94) = StickOutlineY(stick, 1);
    StickOutlineX(stick, 95) = StickOutlineX(stick, m);
    StickOutlineX(stick, 96) = StickOutlineY(stick, m);
}

namespace {

// The y where a vertical ray from (x, y) meets the frame outline.
std::int32_t frameEdgeAlong(std::int32_t x, std::int32_t y, double vy)
{
    using namespace frame_state;
    std::int32_t k = 0, hx = 0, hy = 0;
    double d = 0;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(0, x, y, 0, vy, FrameMaxX, FrameMaxY, k, hx, hy, d, 0, 0, -1);
    return hx == 999999999 || d < 0 ? 999999999 : hy;
}

}   // namespace

std::int32_t TOP_OF_FRAME_(std::int32_t x1)
{
    using namespace frame_state;
    if (FrameShapeCode == 0) return StickOutlineY(0, 99);
    return frameEdgeAlong(x1, vb::CLng(static_cast<double>(FrameMaxY) + 1000000), -1);
}

std::int32_t BOTTOM_OF_FRAME_(std::int32_t x1)
{
    using namespace frame_state;
    if (FrameShapeCode == 0) return StickOutlineY(0, 98);
    return frameEdgeAlong(x1, -100, 1);
}

}   // namespace VBSHPSUP
