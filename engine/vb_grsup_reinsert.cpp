// Inserting an existing stick again, keeping its part function, door and
// orientation, after the sticks around it have changed.
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <cmath>
#include <cstdlib>

namespace vb_grsup {

using namespace detail;

void RE_INSERT_STICK(std::int32_t stick, std::int32_t fromX, std::int32_t fromY, std::int32_t /*panel*/,
                     std::int32_t /*row*/)
{
    using namespace frame_state;
    const std::int32_t s = stick < 0 ? -stick : stick;
    if (s < 1 || s > StickCount() || s > StickCapacity() || StickAttributeTable(s, STK_LEVEL) > 249) return;
    const std::int32_t ns = VBFRMPRT::nspts_(s);
    const std::int64_t x1 = std::llabs(static_cast<std::int64_t>(StickOutlineX(s, 1)));
    const std::int64_t xn = std::llabs(static_cast<std::int64_t>(StickOutlineX(s, ns)));
    const std::int64_t y1 = StickOutlineY(s, 1), yn = StickOutlineY(s, ns);
    const std::int32_t middleX = static_cast<std::int32_t>(fromX < 0 ? (x1 + xn) / 2 : fromX);
    const std::int32_t endX = static_cast<std::int32_t>(fromX < 0 ? x1 : fromX);
    const std::int32_t middleY = static_cast<std::int32_t>(fromY < 0 ? (y1 + yn) / 2 : fromY);
    const std::int32_t endY = static_cast<std::int32_t>(fromY < 0 ? y1 : fromY);

    const std::int32_t orientation = StickAttributeTable(s, STK_ORIENT);
    double vx = 0, vy = 0;
    if (orientation == OrientVertical) {
        vy = 1;
    } else if (orientation == OrientHorizontal) {
        vx = 1;
    } else {
        vx = absX(StickOutlineX(s, 2)) - absX(StickOutlineX(s, 1));
        vy = static_cast<double>(StickOutlineY(s, 2)) - StickOutlineY(s, 1);
        VBGEOUTE::UNIT_VECTOR(vx, vy);
    }

    const std::string record = recordOf(s);
    std::int32_t function = 0;
    VBGENIN::DECODE_3(function, std::string_view(record).substr(RecFunction, 3));
    const std::int32_t doorId = static_cast<unsigned char>(record[RecDoorId]);

    // From the middle of side 1, or from its lower (left) end when the stick
    // runs straight up (across).
    const bool xZero = std::fabs(vx) < 0.01, yZero = std::fabs(vy) < 0.01;
    const std::int32_t startX = yZero && !xZero ? endX : middleX;
    const std::int32_t startY = xZero && !yZero ? endY : middleY;
    vb_gr::insert_a_stick(startX, startY, vx, vy, s, 1, orientation, function, doorId, -1, 0, 0, "");

    if (StickAttributeTable(s, STK_LENGTH) < gbl::ModelUnitsPerInch / 10.0) VBFACEMM::stick_index_(s, STK_LEVEL, 250);
}

}   // namespace vb_grsup
