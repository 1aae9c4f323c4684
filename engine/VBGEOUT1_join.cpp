// Joining two touching sticks into one: the assembly of the joined outline.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

namespace VBGEOUT1 {

JoinWork& JoinState()
{
    static JoinWork w;
    return w;
}

void ASSEMBLE_JOINED_OUTLINE(std::int32_t a)
{
    using namespace frame_state;
    JoinWork& j = JoinState();
    const std::int32_t n1 = VBFRMPRT::NPTS_(j.s1);
    // Room for the second stick's right end: side 2 moves up, last point first.
    if (j.nr > 2) {
        for (std::int32_t i = 2 * a; i >= a + 1; --i) {
            j.WX(i + j.nr - 2) = j.WX(i);
            j.WY(i + j.nr - 2) = j.WY(i);
        }
    }
    for (std::int32_t k = 0; k <= j.nr - 1; ++k) {
        j.WX(a + k) = StickOutlineX(j.s2, j.sp2 + k);
        j.WY(a + k) = StickOutlineY(j.s2, j.sp2 + k);
    }
    for (std::int32_t k = 0; k <= j.nl - 2; ++k) {
        j.WX(j.nr + 2 * a - 2 + k) = StickOutlineX(j.s1, n1 - j.nl + 2 + k);
        j.WY(j.nr + 2 * a - 2 + k) = StickOutlineY(j.s1, n1 - j.nl + 2 + k);
    }
    j.WX(1) = StickOutlineX(j.s1, 1);
    j.WY(1) = StickOutlineY(j.s1, 1);
}

}   // namespace VBGEOUT1
