// Services of the frame engine that the small utilities call: the end points
// and orientation of a stick of the current frame.  The engine fills them in
// its registration; tests replace them through seam::Guard.
#pragma once

#include <cstdint>
#include <functional>

namespace NEW_UTILS {

struct StickEnds {
    std::int32_t x1 = 0, y1 = 0, xm = 0, ym = 0;
    std::int32_t orientation = 0;
};

struct Services {
    // The first and last outline points of a stick's first side and its
    // orientation code.  Unset: every stick angle is a subscript error.
    std::function<StickEnds(std::int32_t stick)> stickEnds;
};

Services& services();

}   // namespace NEW_UTILS
