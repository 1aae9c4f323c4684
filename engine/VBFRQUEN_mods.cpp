// The frame's recorded additions and deletions moved with the frame.
#include "common/VBGENIN.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUTE.h"
#include "platform/vb/vb.h"

#include <limits>

namespace VBFRQUEN {

void translate_mods(std::string& list, std::int32_t dx, std::int32_t dy, std::int32_t dz, std::int32_t row,
                    std::int32_t panel, const std::string& /*kind*/)
{
    const std::string d(1, static_cast<char>(255));
    const std::int32_t records = VBGENIN::COUNT_CHARACTER(list, 255);
    std::string r;
    for (std::int32_t k = 1; k <= records; ++k) {
        VBGENIN::FIELD_OF_INTO(list, k, d, r);
        if (r.size() < 14) r.resize(14, '\0');
        const std::int32_t by[3] = {dx, dy, dz};
        for (std::size_t c = 0; c < 3; ++c) {
            std::int32_t v = 0;
            VBGENIN::DECODE_SIGNED_4(v, std::string_view(r).substr(4 * c, 4));
            const std::int64_t moved = static_cast<std::int64_t>(v) + by[c];
            if (moved < std::numeric_limits<std::int32_t>::min() || moved > std::numeric_limits<std::int32_t>::max())
                vb::raise(vb::ErrOverflow);
            std::string t;
            VBGENIN::ENCODE_SIGNED_4(static_cast<std::int32_t>(moved), t);
            r.replace(4 * c, 4, t.substr(0, 4));
        }
        const std::size_t at = r.find(static_cast<char>(253));
        if (at != std::string::npos) {
            // The part's point string, one point-list record.
            std::string points = r.substr(at + 1) + static_cast<char>(255);
            VBGEOUTE::TRANSLATE_POINT_LISTS(points, dx, dy);
            r = r.substr(0, at + 1) + points.substr(0, points.size() - 1);
        }
        if ((row > 0 || panel > 0) && r.find(static_cast<char>(251)) == std::string::npos) {
            r[12] = static_cast<char>(vb::CByte(row));
            r[13] = static_cast<char>(vb::CByte(panel));
        }
        VBGENIN::SET_FIELD(r, list, k, d);
    }
}

}   // namespace VBFRQUEN
