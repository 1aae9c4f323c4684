#include "engine/VBSHPSUP.h"

#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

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

}   // namespace VBSHPSUP
