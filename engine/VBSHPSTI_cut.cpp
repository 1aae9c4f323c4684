#include "engine/VBSHPSTI.h"

#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <cmath>
#include <string>
#include <vector>

namespace VBSHPSTI {

using vb_grsup::detail::absX;
using vb_grsup::detail::isLive;
using vb_grsup::detail::nearest;
using vb_grsup::detail::sideLength;

namespace {

// Where the line through (px, py) along (vx, vy) crosses the segment a-b:
// false when parallel or outside the segment by more than 10 units.
bool crossing(double ax, double ay, double bx, double by, double px, double py, double vx, double vy, std::int32_t& ix,
              std::int32_t& iy)
{
    const double sx = bx - ax, sy = by - ay;
    const double den = sx * vy - sy * vx;
    const double len = std::sqrt(sx * sx + sy * sy);
    if (len < 1 || std::fabs(den) < 1e-9 * len) return false;
    const double t = ((px - ax) * vy - (py - ay) * vx) / den;
    if (t * len <= 10 || (1 - t) * len <= 10) return false;
    ix = nearest(ax + t * sx);
    iy = nearest(ay + t * sy);
    return true;
}

void clearEndColumns(std::int32_t k, bool left)
{
    using namespace frame_state;
    const std::int32_t cols[] = {left ? STK_LEFT_BUTTS : STK_RIGHT_BUTTS,   left ? STK_LEFT_BUTT_1 : STK_RIGHT_BUTT_1,
                                 left ? STK_LEFT_BUTT_2 : STK_RIGHT_BUTT_2, left ? STK_LEFT_SPLICE : STK_RIGHT_SPLICE,
                                 left ? STK_LEFT_EXTEND : STK_RIGHT_EXTEND, left ? STK_LEFT_END_X : STK_RIGHT_END_X,
                                 left ? STK_LEFT_END_Y : STK_RIGHT_END_Y};
    for (std::int32_t c : cols) VBFACEMM::stick_index_(k, c, 0);
}

}   // namespace

void CUT_CURVED_STICK(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t s, double vx, double vy,
                      double /*vz*/, std::int32_t& newStick)
{
    using namespace frame_state;
    newStick = 0;
    if (s < 1 || !isLive(s) || (vx == 0 && vy == 0)) return;
    const std::int32_t n = VBFRMPRT::NPTS_(s), ns = VBFRMPRT::nspts_(s), nr = VBFRMPRT::nr_(s);
    if (ns != 2) return;
    for (std::int32_t i = 1; i <= n; ++i)
        if (StickOutlineX(s, i) < 0) return;
    auto X = [&](std::int32_t i) { return absX(StickOutlineX(s, i)); };
    auto Y = [&](std::int32_t i) { return static_cast<double>(StickOutlineY(s, i)); };
    // Side 1 runs from point 1 to point 2, side 2 from point nr + 2 back to nr + 1.
    std::int32_t i1x = 0, i1y = 0, i2x = 0, i2y = 0;
    if (!crossing(X(1), Y(1), X(2), Y(2), x, y, vx, vy, i1x, i1y)) return;
    if (!crossing(X(nr + 2), Y(nr + 2), X(nr + 1), Y(nr + 1), x, y, vx, vy, i2x, i2y)) return;

    const std::int32_t r = StickCount() + 1;
    VBFACEMM::ensure_stick_room(r);
    // The right piece: I1, the right end (points 2..nr + 1), I2.
    struct P {
        std::int32_t x, y, z;
    };
    std::vector<P> right{{i1x, i1y, z}};
    for (std::int32_t i = 2; i <= nr + 1; ++i)
        right.push_back({StickOutlineX(s, i), StickOutlineY(s, i), StickOutlineZ(s, i)});
    right.push_back({i2x, i2y, z});
    // The left piece: point 1, I1, I2, then side 2's left corner and the left end.
    std::vector<P> left{{StickOutlineX(s, 1), StickOutlineY(s, 1), StickOutlineZ(s, 1)}, {i1x, i1y, z}, {i2x, i2y, z}};
    for (std::int32_t i = nr + 2; i <= n; ++i)
        left.push_back({StickOutlineX(s, i), StickOutlineY(s, i), StickOutlineZ(s, i)});

    for (auto* a : {&StickOutlineX, &StickOutlineY, &StickOutlineZ})
        for (long i = 0; i <= 100; ++i) (*a)(r, i) = 0;
    for (long c = 0; c <= StickAttributeCount; ++c) StickAttributeTable(r, c) = 0;
    StickOutlineX(r, 0) = StickOutlineX(s, 0);
    StickOutlineY(r, 0) = StickOutlineY(s, 0);
    auto store = [](std::int32_t k, const std::vector<P>& pts) {
        for (long i = 1; i <= 99; ++i) StickOutlineX(k, i) = StickOutlineY(k, i) = StickOutlineZ(k, i) = 0;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            StickOutlineX(k, static_cast<long>(i + 1)) = pts[i].x;
            StickOutlineY(k, static_cast<long>(i + 1)) = pts[i].y;
            StickOutlineZ(k, static_cast<long>(i + 1)) = pts[i].z;
        }
        StickOutlineX(k, 100) = static_cast<std::int32_t>(pts.size());
    };
    store(r, right);
    vb_grsup::detail::setRecordOf(r, vb_grsup::detail::recordOf(s));
    // The right piece takes the stick's attributes, except the butts of the
    // left end it does not have.
    const std::int32_t buttCols[] = {STK_LEFT_BUTTS,      STK_RIGHT_BUTTS,    STK_LEFT_BUTT_1,    STK_LEFT_BUTT_2,
                                     STK_RIGHT_BUTT_1,    STK_RIGHT_BUTT_2,   STK_LEFT_BUTT_1_PT, STK_LEFT_BUTT_2_PT,
                                     STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT};
    for (long c = 1; c <= StickAttributeCount; ++c) {
        bool butt = false;
        for (std::int32_t b : buttCols) butt = butt || b == c;
        if (!butt) StickAttributeTable(r, c) = StickAttributeTable(s, c);
    }
    StickAttributeTable(r, STK_NL) = 2;
    StickAttributeTable(r, STK_NR) = nr;
    StickAttributeTable(r, STK_NPTS) = static_cast<std::int32_t>(right.size());
    const std::int32_t rb = StickAttributeTable(s, STK_RIGHT_BUTTS);
    const std::int32_t rb1 = StickAttributeTable(s, STK_RIGHT_BUTT_1), rb2 = StickAttributeTable(s, STK_RIGHT_BUTT_2);
    const std::int32_t rp1 = StickAttributeTable(s, STK_RIGHT_BUTT_1_PT),
                       rp2 = StickAttributeTable(s, STK_RIGHT_BUTT_2_PT);
    if (rb != 0) VBFACEMM::stick_index_(r, STK_RIGHT_BUTTS, rb);
    VBFACEMM::stick_index_(r, STK_RIGHT_BUTT_1, rb1);
    VBFACEMM::stick_index_(r, STK_RIGHT_BUTT_2, rb2);
    if (rp1) VBFACEMM::stick_index_(r, STK_RIGHT_BUTT_1_PT, rp1);
    if (rp2) VBFACEMM::stick_index_(r, STK_RIGHT_BUTT_2_PT, rp2);
    clearEndColumns(r, true);
    clearEndColumns(s, false);

    store(s, left);
    VBFACEMM::stick_index_(s, STK_NR, 2);
    VBFACEMM::stick_index_(s, STK_NPTS, static_cast<std::int32_t>(left.size()));
    VBGEOUTE::UPDATE_STICK_EXTENTS(s);
    VBGEOUTE::UPDATE_STICK_EXTENTS(r);
    VBFACEMM::stick_index_(s, STK_LENGTH, sideLength(s));
    VBFACEMM::stick_index_(r, STK_LENGTH, sideLength(r));

    // Mitres of the right end go with the right piece.
    const std::string me = vb_grsup::detail::packed2(s) + static_cast<char>(1);
    const std::string to = vb_grsup::detail::packed2(r) + static_cast<char>(1);
    for (std::size_t p = 0; p + 3 <= MitreJointList.size(); p += 3)
        if (MitreJointList.compare(p, 3, me) == 0) MitreJointList.replace(p, 3, to);

    // Sticks whose ends butted into the part now on the right follow it.
    const std::string& columns = VBFRMPRT::ButtAttributeColumns;
    for (std::int32_t k = 1; k < r; ++k) {
        if (k == s || !isLive(k)) continue;
        for (std::size_t j = 0; j < columns.size() && j < 6; ++j) {
            const std::int32_t c = static_cast<unsigned char>(columns[j]);
            if (StickAttributeTable(k, c) == s && !vb_grsup::detail::endMeetsStick(k, j < 3, s) &&
                vb_grsup::detail::endMeetsStick(k, j < 3, r))
                VBFACEMM::stick_index_(k, c, r);
        }
    }
    newStick = r;
}

}   // namespace VBSHPSTI
