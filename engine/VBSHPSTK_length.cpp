#include "engine/VBSHPSTK.h"

#include "engine/VBGEOUTE.h"

#include <algorithm>
#include <cmath>

namespace VBSHPSTK {

void COMPUTE_LENGTH(const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y, std::int32_t n,
                    std::int32_t nspts, std::int32_t /*nl*/, std::int32_t /*nr*/, double& length)
{
    length = 0;
    const std::int32_t last = std::min(nspts, n);
    if (last < 2) return;
    // Absolute coordinates, arc marks kept apart.
    VBGEOUTE::LongList ax, ay;
    ax.ReDim(0, last + 2);
    ay.ReDim(0, last + 2);
    for (std::int32_t i = 1; i <= last; ++i) {
        ax(i) = x(i) < 0 ? -x(i) : x(i);
        ay(i) = y(i);
    }
    for (std::int32_t i = 1; i < last;) {
        if (x(i) < 0 && i + 2 <= last) {
            double l = 0, angle = 0;
            VBGEOUTE::ARC_LENGTH_AT(i, last, ax, ay, l, angle);
            length += l;
            i += 2;
            continue;
        }
        const double dx = static_cast<double>(ax(i + 1)) - ax(i), dy = static_cast<double>(ay(i + 1)) - ay(i);
        length += std::sqrt(dx * dx + dy * dy);
        ++i;
    }
}

}   // namespace VBSHPSTK
