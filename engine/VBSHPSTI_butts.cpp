// The butt data of a stick's end from the sticks its corners touch.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"

#include <cmath>
#include <cstdlib>

namespace VBSHPSTI {

void GENERATE_CURRENT_BUTT_DATA(std::int32_t stick, std::int32_t end)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick), nl = VBFRMPRT::nl_(stick);
    const std::int32_t n = VBFRMPRT::NPTS_(stick);
    // Side 1's corner first, then side 2's.
    const std::int32_t corners[2] = {end == 1 ? ns : 1, end == 1 ? ns + nr - 1 : n - nl + 2};
    const std::int32_t butt[2] = {end == 1 ? STK_RIGHT_BUTT_1 : STK_LEFT_BUTT_1,
                                  end == 1 ? STK_RIGHT_BUTT_2 : STK_LEFT_BUTT_2};
    const std::int32_t point[2] = {end == 1 ? STK_RIGHT_BUTT_1_PT : STK_LEFT_BUTT_1_PT,
                                   end == 1 ? STK_RIGHT_BUTT_2_PT : STK_LEFT_BUTT_2_PT};
    const std::int32_t last = static_cast<std::int32_t>(std::min<long>(StickCount(), StickCapacity()));
    for (int c = 0; c < 2; ++c) {
        const std::int32_t x = static_cast<std::int32_t>(std::llabs(StickOutlineX(stick, corners[c])));
        const std::int32_t y = StickOutlineY(stick, corners[c]);
        std::int32_t best = 0, bestDistance = 30, segment = 0;
        for (std::int32_t k = 1; k <= last; ++k) {
            if (k == stick || StickAttributeTable(k, STK_LEVEL) > 249 || StickOutlineX(k, 100) < 2) continue;
            if (x < StickOutlineX(k, 98) - 30 || x > StickOutlineX(k, 99) + 30 || y < StickOutlineY(k, 98) - 30 ||
                y > StickOutlineY(k, 99) + 30)
                continue;
            const std::int32_t d = VBGEOUTE::DISTANCE_TO_STICK_(x, y, k);
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
                segment = VBGEOUTE::ClosestSegment;
            }
        }
        VBFACEMM::stick_index_(stick, butt[c], best);
        VBFACEMM::stick_index_(stick, point[c], best > 0 ? segment : 0);
    }
}

}   // namespace VBSHPSTI
