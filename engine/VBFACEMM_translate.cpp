// The glazed openings and opening circuits of a frame moved by an offset and
// renumbered by a stick offset.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <limits>

namespace VBFACEMM {

namespace {

std::int32_t plus(std::int32_t a, std::int32_t b)
{
    const std::int64_t v = static_cast<std::int64_t>(a) + b;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        vb::raise(vb::ErrOverflow);
    return static_cast<std::int32_t>(v);
}

// Rewrites the packed number of `width` characters at 0-based position p.
template <class Decode, class Encode>
void shift(std::string& s, std::size_t p, std::size_t width, std::int32_t by, Decode decode, Encode encode,
           std::size_t from)
{
    std::int32_t v = 0;
    decode(v, std::string_view(s).substr(p, width));
    std::string t;
    encode(plus(v, by), t);
    s.replace(p, width, t.substr(from, width));
}

}   // namespace

void TRANSLATE_GLAZING_DATA(std::int32_t dx, std::int32_t dy, std::int32_t /*dz*/, std::int32_t stickOffset)
{
    using namespace frame_state;
    const std::string d(1, static_cast<char>(252));
    const std::int32_t entries = VBGENIN::COUNT_CHARACTER(GlazedOpeningList, 252);
    std::string e;
    for (std::int32_t k = 1; k <= entries; ++k) {
        VBGENIN::FIELD_OF_INTO(GlazedOpeningList, k, d, e);
        for (std::size_t p = 0; p + 18 <= e.size() && p + 18 < e.size(); p += 19) {
            shift(e, p, 2, stickOffset, VBGENIN::DECODE_2, VBGENIN::ENCODE_2, 2);
            const std::int32_t by[4] = {dx, dy, dx, dy};
            for (int c = 0; c < 4; ++c)
                shift(e, p + 3 + 4 * static_cast<std::size_t>(c), 4, by[c], VBGENIN::DECODE_SIGNED_4,
                      VBGENIN::ENCODE_SIGNED_4, 0);
        }
        VBGENIN::SET_FIELD(e, GlazedOpeningList, k, d);
    }
}

void TRANSLATE_CIRCUTS(std::int32_t dx, std::int32_t dy, std::int32_t /*dz*/, std::int32_t stickOffset,
                       std::string& list)
{
    const std::string d(1, static_cast<char>(255));
    const std::int32_t entries = VBGENIN::COUNT_CHARACTER(list, 255);
    std::string e;
    for (std::int32_t k = 1; k <= entries; ++k) {
        VBGENIN::FIELD_OF_INTO(list, k, d, e);
        const std::size_t b = e.find(static_cast<char>(251));
        if (b == std::string::npos) continue;   // an entry always holds its separators
        for (std::size_t p = 0; p < b; p += 3) shift(e, p, 2, stickOffset, VBGENIN::DECODE_2, VBGENIN::ENCODE_2, 2);
        if (e.size() < b + 8) e.resize(b + 8, '\0');
        shift(e, b + 1, 3, dx, VBGENIN::DECODE_3, VBGENIN::ENCODE_3, 0);
        shift(e, b + 5, 3, dy, VBGENIN::DECODE_3, VBGENIN::ENCODE_3, 0);
        VBGENIN::SET_FIELD(e, list, k, d);
    }
}

}   // namespace VBFACEMM
