#include "engine/VBUTILS.h"

#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace VBUTILS {

namespace {

struct Corner {
    std::int64_t x, y;
};

std::array<Corner, 4> cornersOf(std::int32_t stick)
{
    using namespace frame_state;
    const std::int32_t n = StickOutlineX(stick, 100), ns = VBFRMPRT::nspts_(stick);
    const std::int32_t nr = VBFRMPRT::nr_(stick), nl = VBFRMPRT::nl_(stick);
    const std::int32_t points[4] = {1, ns, ns + nr - 1, n - nl + 2};
    std::array<Corner, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        const long p = std::clamp<long>(points[i], 0, 100);
        out[i] = {std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, p))), StickOutlineY(stick, p)};
    }
    return out;
}

}   // namespace

std::int32_t HAS_MATCHING_ENDS(std::int32_t stick1, std::int32_t stick2)
{
    const auto a = cornersOf(stick1), b = cornersOf(stick2);
    for (const Corner& p : a)
        for (const Corner& q : b)
            if (std::llabs(p.x - q.x) < 60 && std::llabs(p.y - q.y) < 60) return 1;
    return 0;
}

}   // namespace VBUTILS
