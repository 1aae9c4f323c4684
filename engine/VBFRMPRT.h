// Frame parts and stick queries of the frame engine.
#pragma once

#include <cstdint>

namespace VBFRMPRT {

// Length of a stick of the current frame in model units: the y extent of a
// vertical stick, the x extent of a horizontal one; a sloped stick is measured
// along its first side (point 1 to point 2).
std::int32_t LENGTH_OF_STICK_(std::int32_t stick);

// Outline points on each long side of a stick: the larger of 2 and
// (n - (left-end points + right-end points - 4)) \ 2, n being the outline
// point count (slot 100 of StickOutlineX), the end counts taken as stored.
// Points 1 to nspts_ run along the first side from the left end to the right.
std::int32_t nspts_(std::int32_t stick);

// The stick's orientation code from its stick record (0 horizontal, 1
// vertical, 2 and above sloped or curved): the character two places after the
// first chr(252) from the second character of the record on; 0 for a stick
// number of 0 or below, -1 when that character lies beyond the records.
std::int32_t stick_orientation_(std::int32_t stick);

}  // namespace VBFRMPRT

namespace engine {

// Hands the engine's services that the catalog part data calls (stick
// lengths) to the part-data component; called once at start-up.
void registerPartDataServices();

// Hands the stick queries that the shared helpers read (the stick angle) to
// them; called once at start-up.
void registerStickServices();

}  // namespace engine
