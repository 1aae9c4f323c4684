#include "engine/CPPGUTES.h"

#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"

#include <algorithm>
#include <cmath>

namespace CPPGUTES {

std::int32_t in_the_way(std::int32_t stick, std::int32_t x, std::int32_t y, double dx, double dy,
                        std::int32_t& closestX, std::int32_t& closestY, double& distance, std::int32_t& workingPoint,
                        std::int32_t flag, std::int32_t /*extraLength*/)
{
    using namespace frame_state;
    if (flag == 1) closestX = closestY = -1;
    distance = -1;
    const double x0 = StickOutlineX(stick, 98) - 20.0, x1 = StickOutlineX(stick, 99) + 20.0;
    const double y0 = StickOutlineY(stick, 98) - 20.0, y1 = StickOutlineY(stick, 99) + 20.0;
    // The ray against the widened box (slabs), within the engine's reach.
    double tmin = 0, tmax = VBFRMPRT::FarReach;
    const double o[2] = {static_cast<double>(x), static_cast<double>(y)}, v[2] = {dx, dy};
    const double lo[2] = {x0, y0}, hi[2] = {x1, y1};
    for (int a = 0; a < 2; ++a) {
        if (v[a] == 0) {
            if (o[a] < lo[a] || o[a] > hi[a]) return 0;
            continue;
        }
        double t0 = (lo[a] - o[a]) / v[a], t1 = (hi[a] - o[a]) / v[a];
        if (t0 > t1) std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return 0;
    }
    const std::int32_t orient = StickAttributeTable(stick, STK_ORIENT);
    if (dy == 0 && orient == OrientVertical) {
        const std::int32_t face = dx > 0 ? StickOutlineX(stick, 98) : StickOutlineX(stick, 99);
        const double dist = dx > 0 ? face - static_cast<double>(x) : static_cast<double>(x) - face;
        if (dist >= 0) {
            closestX = face;
            closestY = y;
            distance = dist;
            workingPoint = dx > 0 ? 1 : VBFRMPRT::nspts_(stick) + VBFRMPRT::nr_(stick) - 1;
        }
        return 1;
    }
    if (dx == 0 && orient == OrientHorizontal) {
        const std::int32_t face = dy > 0 ? StickOutlineY(stick, 98) : StickOutlineY(stick, 99);
        const double dist = dy > 0 ? face - static_cast<double>(y) : static_cast<double>(y) - face;
        if (dist >= 0) {
            closestX = x;
            closestY = face;
            distance = dist;
            workingPoint = dy > 0 ? VBFRMPRT::nspts_(stick) + VBFRMPRT::nr_(stick) - 1 : 1;
        }
        return 1;
    }
    return 1;
}

void VB_FIND_THE_CLOSEST_STICK(std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t& stick,
                               std::int32_t& workingPoint, double& distance, std::int32_t& nspts, std::int32_t& nl,
                               std::int32_t& nr, std::int32_t& part, std::int32_t& hitX, std::int32_t& hitY,
                               std::int32_t thisStick, std::int32_t ignoreBoundary, std::int32_t level,
                               std::int32_t specificStick)
{
    using namespace frame_state;
    const bool allSlots = stick == -1;
    const std::int32_t skip = thisStick < 0 ? -thisStick : thisStick;
    stick = -1;
    distance = -1;
    if (dx == 0 && dy == 0) return;
    const long capacity = StickCapacity();
    std::int32_t last = static_cast<std::int32_t>(std::min<long>(StickCount(), capacity));
    if (!allSlots)
        while (last > 0 && RecordChar(last, RecInUse) <= 0) --last;
    std::int32_t first = 1;
    if (specificStick >= 0) {
        if (specificStick > capacity) return;
        first = last = specificStick;
        level = StickAttributeTable(specificStick, STK_LEVEL);
    }
    auto take = [&](std::int32_t k, double reported, std::int32_t wp, std::int32_t hx, std::int32_t hy) {
        if (distance >= 0 && reported >= distance) return;
        distance = reported;
        stick = k;
        workingPoint = wp;
        hitX = hx;
        hitY = hy;
    };
    for (std::int32_t k = first; k <= last; ++k) {
        if (k < 1 || k == skip) continue;
        const std::int32_t lv = StickAttributeTable(k, STK_LEVEL);
        if (lv > 249 || lv > level || StickOutlineX(k, 100) < 2) continue;
        if (!allSlots && RecordChar(k, RecInUse) <= 0) continue;
        std::int32_t wp = 0, hx = 0, hy = 0;
        double d = -1;
        VBGEOUT1::INTERSECT_RAY_WITH_STICK(k, x, y, dx, dy, FrameMaxX, FrameMaxY, wp, hx, hy, d, 0, 0, -1);
        if (d >= 0) take(k, d, wp, hx, hy);
    }
    if (ignoreBoundary == 0 && specificStick < 0 && StickOutlineX(0, 100) >= 2) {
        std::int32_t wp = 0, hx = 0, hy = 0;
        double d = -1;
        VBGEOUT1::INTERSECT_RAY_WITH_STICK(0, x, y, dx, dy, FrameMaxX, FrameMaxY, wp, hx, hy, d, 0, 0, -1);
        if (d >= 0) take(0, d + 200, wp, hx, hy);
    }
    if (stick < 0) return;
    nspts = VBFRMPRT::nspts_(stick);
    nl = VBFRMPRT::nl_(stick);
    nr = VBFRMPRT::nr_(stick);
    part = StickOutlineX(stick, 0);
}

}   // namespace CPPGUTES
