#include "engine/VBFRMPRT.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/NEW_UTILS.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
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

std::int32_t nspts_(std::int32_t stick)
{
    using namespace frame_state;
    const std::int64_t n = StickOutlineX(stick, 100);
    const std::int64_t ends = static_cast<std::int64_t>(StickAttributeTable(stick, STK_NL)) +
                              StickAttributeTable(stick, STK_NR) - 4;
    const std::int64_t side = (n - ends) / 2;   // truncated toward zero
    return static_cast<std::int32_t>(std::max<std::int64_t>(2, side));
}

std::int32_t stick_orientation_(std::int32_t stick)
{
    using namespace frame_state;
    if (stick <= 0) return 0;
    const std::string& records = StickRecordString;
    // 0-based index of the record's second character (position p + 1).
    const std::int64_t from = static_cast<std::int64_t>(stick - 1) * StickRecordWidth + 1;
    if (from >= static_cast<std::int64_t>(records.size())) return -1;
    const std::size_t marker = records.find(static_cast<char>(252), static_cast<std::size_t>(from));
    if (marker == std::string::npos || marker + 2 >= records.size()) return -1;
    return static_cast<unsigned char>(records[marker + 2]);
}

}  // namespace VBFRMPRT

namespace engine {

void registerPartDataServices()
{
    FLDATUTILS::services().LENGTH_OF_STICK_ = VBFRMPRT::LENGTH_OF_STICK_;
}

void registerStickServices()
{
    NEW_UTILS::setStickReader([](std::int32_t stick) {
        using namespace frame_state;
        NEW_UTILS::StickEnds ends;
        const std::int32_t m = VBFRMPRT::nspts_(stick);
        ends.x1 = StickOutlineX(stick, 1);
        ends.y1 = StickOutlineY(stick, 1);
        ends.xm = StickOutlineX(stick, m);
        ends.ym = StickOutlineY(stick, m);
        ends.orientation = VBFRMPRT::stick_orientation_(stick);
        return ends;
    });
}

}  // namespace engine
