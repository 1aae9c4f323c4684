#include "engine/VBFRMPRT.h"

#include "catalog/fldatutils_services.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdlib>

namespace VBFRMPRT {

std::int32_t LENGTH_OF_STICK_(std::int32_t stick)
{
    using namespace frame_state;
    std::int32_t orient = StickAttributeTable(stick, STK_ORIENT);
    if (orient == OrientVertical) return StickOutlineY(stick, 99) - StickOutlineY(stick, 98);
    if (orient == OrientHorizontal) return StickOutlineX(stick, 99) - StickOutlineX(stick, 98);
    // A negative x marks an arc point; the coordinate is its absolute value.
    double dx = static_cast<double>(std::abs(StickOutlineX(stick, 2))) - std::abs(StickOutlineX(stick, 1));
    double dy = static_cast<double>(StickOutlineY(stick, 2)) - StickOutlineY(stick, 1);
    return vb::CLng(std::sqrt(dx * dx + dy * dy));
}

}  // namespace VBFRMPRT

namespace engine {

void registerPartDataServices()
{
    FLDATUTILS::services().LENGTH_OF_STICK_ = VBFRMPRT::LENGTH_OF_STICK_;
}

}  // namespace engine
