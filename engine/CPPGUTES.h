// Frame geometry utilities: whether a stick lies in the way of a ray.
#pragma once

#include <cstdint>

namespace CPPGUTES {

// 1 when the stick lies in the way of the ray from (x, y) along (dx, dy),
// else 0.  flag 1 starts a fresh search (closest point reset to -1).  An
// axis ray meets a vertical stick at its near face (a horizontal stick for an
// upright ray) and gives the point and a distance of 0 or more; any other
// ray that meets the stick's box leaves distance -1 for the outline cast.
std::int32_t in_the_way(std::int32_t stick, std::int32_t x, std::int32_t y, double dx, double dy,
                        std::int32_t& closestX, std::int32_t& closestY, double& distance, std::int32_t& workingPoint,
                        std::int32_t flag, std::int32_t extraLength);

}   // namespace CPPGUTES
