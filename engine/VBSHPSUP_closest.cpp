// The stick of the current frame whose outline lies closest to a point.
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"

namespace VBSHPSUP {

void find_the_closest_stick(std::int32_t x, std::int32_t y, std::int32_t& stick)
{
    using namespace frame_state;
    stick = 0;
    std::int32_t best = 0;
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        if (StickAttributeTable(k, STK_LEVEL) >= 250 || StickOutlineX(k, 100) < 1) continue;
        const std::int32_t d = VBGEOUTE::DISTANCE_TO_STICK_(x, y, k);
        if (stick == 0 || d < best) {
            stick = k;
            best = d;
        }
    }
}

}   // namespace VBSHPSUP
