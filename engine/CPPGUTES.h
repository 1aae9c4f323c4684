// Frame geometry utilities: whether a stick lies in the way of a ray, and the
// closest stick a ray meets.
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

// The closest stick met by the ray from (x, y) along (dx, dy) among the live
// sticks up to `level`.  stick comes back as the stick met, 0 for the frame
// perimeter (searched unless ignoreBoundary), -1 for nothing; distance is the
// straight distance to the hit (200 more for the perimeter, which a stick
// hugging it therefore beats), -1 for nothing.  An in-value of -1 in stick
// searches every slot; any other value only the slots up to the last in-use
// record that are marked in use.  Stick |thisStick| is left out; specific
// stick >= 0 limits the search to that stick at its own level.
void VB_FIND_THE_CLOSEST_STICK(std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t& stick,
                               std::int32_t& workingPoint, double& distance, std::int32_t& nspts, std::int32_t& nl,
                               std::int32_t& nr, std::int32_t& part, std::int32_t& hitX, std::int32_t& hitY,
                               std::int32_t thisStick, std::int32_t ignoreBoundary, std::int32_t level,
                               std::int32_t specificStick);

}   // namespace CPPGUTES
