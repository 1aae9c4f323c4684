// Where two sticks of the current frame meet near a pair of given points: a
// corner both share, the corner at which one is recorded as butting into the
// other, two corners on top of each other, or the crossing of their outlines.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <cstdint>
#include <cstdlib>

namespace VBGEOUT1 {

namespace {

using frame_state::StickAttributeTable;
using LongList = vb::Array<std::int32_t>;

constexpr std::int32_t kMiss = 999999999;

// One stick as the meeting-point search sees it: its outline in work lists,
// its counts, its working point and the side that point lies on (0: none).
struct Side {
    LongList x{0, 100}, y{0, 100}, z{0, 100};
    LongList runX{0, 100}, runY{0, 100};
    std::int32_t stick = 0, n = 0, s = 0, nl = 0, nr = 0, wp = 0, side = 0;

    void load(std::int32_t k, std::int32_t given, std::int32_t px, std::int32_t py)
    {
        stick = k;
        VBFRMPRT::SET_VEC(k, x, y, z);
        n = frame_state::StickOutlineX(k, 100);
        s = VBFRMPRT::nspts_(k);
        nl = VBFRMPRT::nl_(k);
        nr = VBFRMPRT::nr_(k);
        wp = given != 0 ? given : VBGEOUTE::CLOSEST_SEGMENT_(px, py, x, y, n, -1);
        side = (k == 0 || wp <= 0) ? 0 : (wp <= s ? 1 : 2);
    }
    std::int32_t leftCorner(std::int32_t sd) const { return sd == 2 ? n + 2 - nl : 1; }
    std::int32_t rightCorner(std::int32_t sd) const { return sd == 2 ? s + nr - 1 : s; }
    std::int64_t ax(std::int32_t i) const { return std::llabs(static_cast<std::int64_t>(x(i))); }
    bool arcAt(std::int32_t i) const { return x(i) < 0; }
};

struct JointWork {
    Side a, b;
};
JointWork& work()
{
    static JointWork w;
    return w;
}

bool inColumns(std::int32_t stick, std::int32_t value, std::int32_t c1, std::int32_t c2, std::int32_t c3)
{
    return StickAttributeTable(stick, c1) == value || StickAttributeTable(stick, c2) == value ||
           StickAttributeTable(stick, c3) == value;
}

// The other stick's number stands in one of the stick's left-end butt columns
// and in one of its right-end butt columns.
bool buttsAtBothEnds(std::int32_t stick, std::int32_t other)
{
    using namespace frame_state;
    return inColumns(stick, other, STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTTS) &&
           inColumns(stick, other, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS);
}

// The corner of the stick's working side at the end nearest (mx, my); the
// working point itself for the frame perimeter.
std::int32_t cornerNear(const Side& k, std::int32_t mx, std::int32_t my)
{
    if (k.stick < 1) return k.wp;
    const std::int32_t sd = k.side == 0 ? 1 : k.side;
    return VBFRMPRT::END_(k.stick, mx, my, 0, 0) == 1 ? k.rightCorner(sd) : k.leftCorner(sd);
}

// The point of the stick's outline at which it is recorded as butting into
// the other stick, on its working side; 0 when none.
std::int32_t recordedButt(const Side& k, std::int32_t other)
{
    using namespace frame_state;
    if (k.stick < 1) return 0;
    if (k.side == 1) {
        if (StickAttributeTable(k.stick, STK_LEFT_BUTT_1) == other) return k.leftCorner(1);
        if (StickAttributeTable(k.stick, STK_RIGHT_BUTT_1) == other) return k.rightCorner(1);
    } else if (k.side == 2) {
        if (StickAttributeTable(k.stick, STK_LEFT_BUTT_2) == other) return k.leftCorner(2);
        if (StickAttributeTable(k.stick, STK_RIGHT_BUTT_2) == other) return k.rightCorner(2);
    }
    return 0;
}

std::int32_t half(std::int64_t a, std::int64_t b)
{
    return static_cast<std::int32_t>((a + b) / 2);
}

// The run of the stick's outline that starts at its working point, copied
// (arc marks kept) into its run lists and wrapped; its point count.
std::int32_t takeRun(Side& k)
{
    const std::int32_t w = k.wp;
    const bool arc = k.arcAt(w) || k.arcAt(w - 1 < 0 ? 0 : w - 1);
    std::int32_t first = w, last = w + 2;
    if (k.stick < 1) {
        if (arc) last = w + 3;
        for (std::int32_t i = first; i <= last; ++i) {
            k.runX(i - first + 1) = frame_state::StickOutlineX(0, i);
            k.runY(i - first + 1) = frame_state::StickOutlineY(0, i);
        }
    } else {
        if (k.side == 2) {
            last = k.leftCorner(2);
            first = arc ? w : (w < last - 1 ? w : last - 1);
        } else {
            // A side-1 run starting on an arc keeps at least the arc's three
            // points; otherwise it ends at the right corner.
            last = k.s;
            first = w < k.s - 1 ? w : k.s - 1;
            if (arc) {
                first = w;
                if (last < w + 2) last = w + 2;
            }
        }
        if (first < 1) first = 1;
        for (std::int32_t i = first; i <= last; ++i) {
            k.runX(i - first + 1) = k.x(i);
            k.runY(i - first + 1) = k.y(i);
        }
    }
    const std::int32_t c = last - first + 1;
    WRAP_POINT_LIST(k.runX, k.runY, c);
    return c;
}

}   // namespace

void JOINT_POINT_OF_TWO_STICKS(std::int32_t stick1, std::int32_t wp1, std::int32_t stick2, std::int32_t wp2,
                               std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t& x,
                               std::int32_t& y)
{
    JointWork& w = work();
    Side& a = w.a;
    Side& b = w.b;
    a.load(stick1, wp1, x1, y1);
    b.load(stick2, wp2, x2, y2);

    // Sticks butting into each other at both ends of one of them: look for a
    // corner they share near the middle of the two given points.
    const bool mutual =
        (stick1 != 0 && buttsAtBothEnds(stick1, stick2)) || stick2 == 0 || buttsAtBothEnds(stick2, stick1);
    if (mutual) {
        const std::int32_t mx = half(x1, x2), my = half(y1, y2);
        const std::int32_t ca = cornerNear(a, mx, my), cb = cornerNear(b, mx, my);
        if (std::llabs(a.ax(ca) - b.ax(cb)) <= 100 && std::llabs(static_cast<std::int64_t>(a.y(ca)) - b.y(cb)) <= 100) {
            x = half(a.ax(ca), b.ax(cb));
            y = half(a.y(ca), b.y(cb));
            return;
        }
    }

    // A corner at which one is recorded as butting into the other.
    if (std::int32_t p = recordedButt(a, stick2); p != 0) {
        x = static_cast<std::int32_t>(a.ax(p));
        y = a.y(p);
        return;
    }
    if (std::int32_t p = recordedButt(b, stick1); p != 0) {
        x = static_cast<std::int32_t>(b.ax(p));
        y = b.y(p);
        return;
    }

    // Corners of the working sides lying on top of each other.
    auto candidates = [](const Side& k, std::int32_t out[2]) {
        if (k.stick < 1) {
            out[0] = k.wp;
            return 1;
        }
        out[0] = k.side == 1 ? 1 : k.s + k.nr - 1;
        out[1] = k.side == 1 ? k.s : k.n + 2 - k.nl;
        return 2;
    };
    std::int32_t pa[2] = {0, 0}, pb[2] = {0, 0};
    const int na = candidates(a, pa), nb = candidates(b, pb);
    for (int i = 0; i < na; ++i) {
        for (int j = 0; j < nb; ++j) {
            if (std::llabs(a.ax(pa[i]) - b.ax(pb[j])) <= 20 &&
                std::llabs(static_cast<std::int64_t>(a.y(pa[i])) - b.y(pb[j])) <= 20) {
                x = static_cast<std::int32_t>(a.ax(pa[i]));
                y = a.y(pa[i]);
                return;
            }
        }
    }

    // Else where the outlines cross near their working points.
    const std::int32_t ca = takeRun(a), cb = takeRun(b);
    std::int32_t ix = -1, iy = -1, seg1 = 0, seg2 = 0, found = 0;
    VBGEOUTE::STRING_INTERSECTIONS(a.runX, a.runY, ca, b.runX, b.runY, cb, ix, iy, seg1, seg2, found);
    if (found != 0) {
        x = ix;
        y = iy;
    } else {
        x = kMiss;
        y = kMiss;
    }
}

}   // namespace VBGEOUT1
