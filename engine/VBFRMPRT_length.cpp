// The length along a stick between two points on it.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>

namespace VBFRMPRT {

double LENGTH_ALONG_STICK_FROM(std::int32_t stick, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                               std::int32_t SIDE)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return 0;
    const std::int32_t s = nspts_(stick);
    if (s == 2) {
        // A straight stick: near-vertical and near-horizontal stretches count
        // their long extent only.
        const double dx = std::fabs(static_cast<double>(x1) - x2), dy = std::fabs(static_cast<double>(y2) - y1);
        if (dx >= 100 && dy >= 100) return std::sqrt(dx * dx + dy * dy);
        return dx >= 100 ? dx : dy;
    }
    if (s < 2) return 0;
    vb::Array<std::int32_t> x, y, z;
    SET_VEC(stick, x, y, z);
    if (SIDE != 1) {
        const std::int32_t from = s + nr_(stick) - 1;
        for (std::int32_t i = 1; i <= s; ++i) {
            x(i) = x(from + i - 1);
            y(i) = y(from + i - 1);
        }
    }
    std::int32_t n = s, noMove = -1;
    VBSHPSTI::GENERATE_a_STICK_SEGMENT(x, y, n, x1, y1, x2, y2, 0, 0, 0, 0, 0, 0, SIDE, 0, 0, noMove);
    if (n > 0) VBGEOUT1::WRAP_POINT_LIST(x, y, n);
    // The stretch handed back may have fewer points than the side: only its
    // own segments count.
    const double limit = std::max(FrameWidth, FrameHeight);
    double total = 0;
    for (std::int32_t i = 1; i <= n - 1;) {
        if (x(i) < 0) {
            double l = 0, angle = 0;
            VBGEOUTE::ARC_LENGTH_AT(i, n, x, y, l, angle);
            if (l > FrameWidth && l > FrameHeight) l = limit;
            total = vb::CLng(total + l);
            i += 2;
        } else {
            const double dx = std::fabs(static_cast<double>(x(i))) - std::fabs(static_cast<double>(x(i + 1)));
            const double dy = static_cast<double>(y(i)) - y(i + 1);
            total = vb::CLng(total + std::sqrt(dx * dx + dy * dy));
            i += 1;
        }
    }
    return total;
}

}   // namespace VBFRMPRT
