// The glazed openings of a frame: found from the middle of each row of each
// panel by the nearest stick faces in the four directions.
#include "engine/VBFRQUEN.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace VBFRQUEN {

namespace {

using namespace frame_state;

constexpr std::int32_t kNoHit = 999999999;

std::string packed2(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_2(v, t);
    return t.substr(2, 2);
}

std::string packed3(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_3(v, t);
    return t.substr(0, 3);
}

std::string signed4(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_SIGNED_4(v, t);
    return t.substr(0, 4);
}

bool live(std::int32_t k)
{
    return StickAttributeTable(k, STK_LEVEL) < 250 && RecordChar(k, RecInUse) > 0;
}

struct Face {
    std::int32_t stick = 0, at = kNoHit, side = 1;
};

// The nearest stick face met from (x, y) along (dx, dy).
Face nearestFace(std::int32_t x, std::int32_t y, double dx, double dy)
{
    Face best;
    double bestD = -1;
    for (std::int32_t s = 1; s <= StickCount() && s <= StickCapacity(); ++s) {
        if (!live(s)) continue;
        std::int32_t k = 0, hx = 0, hy = 0;
        double d = -1;
        VBGEOUT1::INTERSECT_RAY_WITH_STICK(s, x, y, dx, dy, 0, 0, k, hx, hy, d, 0, 0, 0);
        if (hx == kNoHit || hx > 999999989) continue;
        const double dd = std::abs(static_cast<double>(hx) - x) + std::abs(static_cast<double>(hy) - y);
        if (bestD < 0 || dd < bestD) {
            bestD = dd;
            best.stick = s;
            best.at = dx != 0 ? hx : hy;
            best.side = k > 0 && k <= VBFRMPRT::nspts_(s) ? 1 : 2;
        }
    }
    return best;
}

// The glazing symbol and item of the previous opening with the same reference
// key; four chr(0) when there is none.
std::string previousGlazing(const std::string& key)
{
    const std::size_t at = PreviousOpeningCircuitList.find(key);
    if (at == std::string::npos || at + key.size() + 4 > PreviousOpeningCircuitList.size()) return std::string(4, '\0');
    return PreviousOpeningCircuitList.substr(at + key.size(), 4);
}

}   // namespace

void compute_LINEAR_glazing(std::int32_t /*width*/, const std::string& /*openings*/, std::int32_t /*flag*/)
{
    GlazedOpeningList.clear();
    OpeningCircuitList.clear();
    OpeningList.clear();
    GlazedOpeningCount = 0;
    LeastOpeningWidth = FrameWidth;
    LeastOpeningHeight = FrameHeight;

    // Verticals of the frame by panel number (left of panel p: panel p - 1).
    std::vector<std::int32_t> byPanel(static_cast<std::size_t>(std::max(0, FramePanels) + 1), 0);
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        if (!live(k) || RecordChar(k, RecOrientation) != 1 || StickAttributeTable(k, STK_LEVEL) > FrameLevel) continue;
        const std::int32_t p = StickAttributeTable(k, STK_PANEL);
        if (p >= 0 && p <= FramePanels && byPanel[static_cast<std::size_t>(p)] == 0)
            byPanel[static_cast<std::size_t>(p)] = k;
    }
    vb::Array<std::int32_t> gx(0, 100), gy(0, 100);
    std::vector<std::int32_t> across;
    for (std::int32_t p = 1; p <= FramePanels; ++p) {
        const std::int32_t lv = byPanel[static_cast<std::size_t>(p - 1)], rv = byPanel[static_cast<std::size_t>(p)];
        if (lv == 0 || rv == 0) continue;
        const std::int32_t xl = VBFRMPRT::right_side_of_stick(lv, -10, -100);
        const std::int32_t xr = VBFRMPRT::left_side_of_stick(rv, -10, -100);
        const std::int32_t cx = static_cast<std::int32_t>((static_cast<std::int64_t>(xl) + xr) / 2);
        // The horizontals across the panel's middle, bottom to top.
        across.clear();
        for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
            if (!live(k) || !VBFRMPRT::is_horizontal(k) || StickAttributeTable(k, STK_LEVEL) > FrameLevel) continue;
            if (StickOutlineX(k, 98) <= cx && StickOutlineX(k, 99) >= cx) across.push_back(k);
        }
        std::sort(across.begin(), across.end(),
                  [](std::int32_t a, std::int32_t b) { return StickOutlineY(a, 98) < StickOutlineY(b, 98); });
        for (std::size_t r = 0; r + 1 < across.size(); ++r) {
            const std::int32_t cy = static_cast<std::int32_t>(
                (static_cast<std::int64_t>(StickOutlineY(across[r], 99)) + StickOutlineY(across[r + 1], 98)) / 2);
            const Face left = nearestFace(cx, cy, -1, 0), right = nearestFace(cx, cy, 1, 0);
            const Face below = nearestFace(cx, cy, 0, -1), above = nearestFace(cx, cy, 0, 1);
            if (left.stick == 0 || right.stick == 0 || below.stick == 0 || above.stick == 0) continue;
            const std::int32_t w = right.at - left.at, h = above.at - below.at;
            if (w < 1000 || h < 1000) continue;
            ++GlazedOpeningCount;
            LeastOpeningWidth = std::min(LeastOpeningWidth, w);
            LeastOpeningHeight = std::min(LeastOpeningHeight, h);

            // Boundary segments anticlockwise from the bottom, then the tail.
            const std::int32_t corners[5][2] = {{left.at, below.at},
                                                {right.at, below.at},
                                                {right.at, above.at},
                                                {left.at, above.at},
                                                {left.at, below.at}};
            const Face* sides[4] = {&below, &right, &above, &left};
            std::string entry;
            for (int i = 0; i < 4; ++i) {
                entry += packed2(sides[i]->stick) + static_cast<char>(sides[i]->side);
                entry += signed4(corners[i][0]) + signed4(corners[i][1]) + signed4(corners[i + 1][0]) +
                         signed4(corners[i + 1][1]);
            }
            const std::string key = std::string(1, static_cast<char>(251)) + packed3(cx) + static_cast<char>(251) +
                                    packed3(cy) + static_cast<char>(251);
            const std::string glazing = previousGlazing(key);
            entry += glazing.substr(2, 2) + std::string(4, '\0') + glazing.substr(0, 2) + signed4(2 * (w + h));
            GlazedOpeningList += entry + static_cast<char>(252);

            std::string circuit;
            for (const Face* f : sides) circuit += packed2(f->stick) + static_cast<char>(f->side);
            circuit += key + glazing + static_cast<char>(252) + static_cast<char>(std::min(p, 255)) +
                       static_cast<char>(std::min<std::int32_t>(static_cast<std::int32_t>(r + 1), 255)) +
                       static_cast<char>(253) + std::string(3, '\0') + static_cast<char>(255);
            OpeningCircuitList += circuit;

            for (int i = 0; i < 4; ++i) {
                gx(i + 1) = corners[i][0];
                gy(i + 1) = corners[i][1];
            }
            VBGEOUTE::STORE_GLAZING_OPENING(gx, gy, 4, gx, gy, 4, 0);
        }
    }
}

}   // namespace VBFRQUEN
