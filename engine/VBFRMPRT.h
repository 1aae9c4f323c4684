// Frame parts and stick queries of the frame engine.
#pragma once

#include <cstdint>

namespace VBFRMPRT {

// Length of a stick of the current frame in model units: the y extent of a
// vertical stick, the x extent of a horizontal one; a sloped stick is measured
// along its first side (point 1 to point 2).
std::int32_t LENGTH_OF_STICK_(std::int32_t stick);

}  // namespace VBFRMPRT

namespace engine {

// Hands the engine's services that the catalog part data calls (stick
// lengths) to the part-data component; called once at start-up.
void registerPartDataServices();

}  // namespace engine
