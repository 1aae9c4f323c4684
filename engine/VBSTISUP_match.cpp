// Joining the sticks that met across a deleted stick.
#include "common/VBGENIN.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"

#include <cstdlib>
#include <string>

namespace VBSTISUP {

namespace {

std::int32_t idAt(const std::string& list, std::size_t pos)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_2(v, std::string_view(list).substr(pos, 2));
    return v;
}

bool blank(const std::string& list, std::size_t pos)
{
    return static_cast<unsigned char>(list[pos]) == 255;
}

}   // namespace

void MATCH_UP_STICKS(std::string& side1, std::string& side2, std::int32_t stick)
{
    using namespace frame_state;
    const std::string blanked(3, static_cast<char>(255));
    for (std::size_t a = 0; a + 3 <= side1.size(); a += 3) {
        if (blank(side1, a)) continue;
        const std::int32_t s = idAt(side1, a);
        for (std::size_t b = 0; b + 3 <= side2.size(); b += 3) {
            if (blank(side2, b)) continue;
            const std::int32_t t = idAt(side2, b);
            if (s == t || s < 1 || t < 1 || s > StickCount() || t > StickCount()) continue;
            const std::int32_t orient = StickAttributeTable(s, STK_ORIENT);
            if (orient != StickAttributeTable(t, STK_ORIENT) || orient == StickAttributeTable(stick, STK_ORIENT))
                continue;
            if (orient != OrientHorizontal && orient != OrientVertical) continue;
            if (StickOutlineX(s, 0) != StickOutlineX(t, 0)) continue;
            // In line: the same band across the deleted stick.
            const bool inLine = orient == OrientHorizontal
                                    ? std::abs(StickOutlineY(s, 98) - StickOutlineY(t, 98)) < 10 &&
                                          std::abs(StickOutlineY(s, 99) - StickOutlineY(t, 99)) < 10
                                    : std::abs(StickOutlineX(s, 98) - StickOutlineX(t, 98)) < 10 &&
                                          std::abs(StickOutlineX(s, 99) - StickOutlineX(t, 99)) < 10;
            if (!inLine) continue;
            side1.replace(a, 3, blanked);
            side2.replace(b, 3, blanked);
            vb_gr::VB_DELETE_STICK(t, 1);
            vb_gr::reinsert_a_stick(s, -1, -1, -1, "");
            break;
        }
    }
}

}   // namespace VBSTISUP
