// The insert records mirrored with a reflected frame.
#include "common/VBGENIN.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <limits>

namespace VBSHPSUP {

void REFLECT_INSERTS_ABOUT(std::int32_t x0)
{
    using namespace frame_state;
    const std::string d(1, static_cast<char>(255));
    const std::int32_t records = VBGENIN::COUNT_CHARACTER(INSERT_LIST, 255);
    std::string r;
    auto rewrite = [&r](std::size_t at, auto change) {
        if (r.size() < at + 4) r.resize(at + 4, '\0');
        std::int32_t v = 0;
        VBGENIN::DECODE_SIGNED_4(v, std::string_view(r).substr(at, 4));
        const std::int64_t nv = change(static_cast<std::int64_t>(v));
        if (nv < std::numeric_limits<std::int32_t>::min() || nv > std::numeric_limits<std::int32_t>::max())
            vb::raise(vb::ErrOverflow);
        std::string t;
        VBGENIN::ENCODE_SIGNED_4(static_cast<std::int32_t>(nv), t);
        r.replace(at, 4, t.substr(0, 4));
    };
    for (std::int32_t n = 1; n <= records; ++n) {
        VBGENIN::FIELD_OF_INTO(INSERT_LIST, n, d, r);
        if (r.size() < 12) continue;
        const std::size_t c = r.find('\\', 11);   // 0-based: character 12 on
        if (c == std::string::npos) continue;
        const int kind = static_cast<unsigned char>(r[0]);
        if (!(kind == 2 || kind == 3 || kind == 4 || kind > 10)) continue;
        rewrite(c + 1, [x0](std::int64_t x) { return static_cast<std::int64_t>(x0) - x; });
        const std::size_t dir = kind == 2 ? 23 : kind == 3 ? 24 : kind == 4 ? 17 : 0;
        if (dir != 0) rewrite(c + dir, [](std::int64_t v) { return -v; });
        VBGENIN::SET_FIELD(r, INSERT_LIST, n, d);
    }
}

}   // namespace VBSHPSUP
