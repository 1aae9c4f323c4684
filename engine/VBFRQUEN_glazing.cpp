// Part generators' glazing size of an opening: its outlines, centre and
// block size with the glazing perimeter and area of its glass outline.
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace VBFRQUEN {

void COMPUTE_GLAZING_PERIMETER_SIZE(std::int32_t ID, std::int32_t& BLK_WIDTH, std::int32_t& BLK_HEIGHT,
                                    std::int32_t& GLAZING_PERIM, double& Area, vb::Array<std::int32_t>& X,
                                    vb::Array<std::int32_t>& Y, vb::Array<std::int32_t>& Z, std::int32_t& N,
                                    vb::Array<std::int32_t>& XDLO, vb::Array<std::int32_t>& YDLO,
                                    vb::Array<std::int32_t>& ZDLO, std::int32_t& NDLO, std::int32_t& CLX,
                                    std::int32_t& CLY)
{
    VBFRMPRT::GENERATE_GLAZING_DIMENSIONS(ID, X, Y, Z, N, XDLO, YDLO, ZDLO, NDLO, CLX, CLY, BLK_WIDTH, BLK_HEIGHT);
    Area = 0;
    GLAZING_PERIM = 0;
    if (N < 1) return;
    VBGEOUT1::WRAP_POINT_LIST(X, Y, N);
    const auto ax = [&](std::int32_t i) { return std::abs(X(i)); };
    for (std::int32_t i = 1; i <= N; ++i) {
        if (X(i) < 0 && i + 2 <= X.UBound()) {
            // An arc through points i, i + 1 and i + 2, measured in two pieces.
            double cx = 0, cy = 0, r = 0;
            VBGEOUTE::CIRCLE_THROUGH_POINTS(ax(i), Y(i), ax(i + 1), Y(i + 1), ax(i + 2), Y(i + 2), cx, cy, r);
            double u[3][2];
            for (int j = 0; j < 3; ++j) {
                const double dx = ax(i + j) - cx, dy = Y(i + j) - cy;
                const double length = std::sqrt(dx * dx + dy * dy);
                u[j][0] = length > 0 ? dx / length : 0;
                u[j][1] = length > 0 ? dy / length : 0;
            }
            GLAZING_PERIM =
                vb::CLng(GLAZING_PERIM + vb::CLng(r * VBGEOUT1::ARC_COSINE_(u[0][0] * u[1][0] + u[0][1] * u[1][1])));
            GLAZING_PERIM =
                vb::CLng(GLAZING_PERIM + vb::CLng(r * VBGEOUT1::ARC_COSINE_(u[1][0] * u[2][0] + u[1][1] * u[2][1])));
            ++i;
            continue;
        }
        GLAZING_PERIM =
            vb::CLng(static_cast<double>(GLAZING_PERIM) + VBGEOUTE::POINT_DISTANCE_(ax(i + 1), Y(i + 1), ax(i), Y(i)));
    }
    VBGEOUTE::OUTLINE_AREA(X, Y, N, Area);
}

}   // namespace VBFRQUEN
