// A corner inserted into (or moved on) the frame's own perimeter, with the
// perimeter point lists, the inside corners and the segment strings kept in
// step.
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace VBGEOUT1 {

namespace {

struct PerimeterWork {
    vb::Array<std::int32_t> x{0, 100}, y{0, 100}, z{0, 100};
};
PerimeterWork& work()
{
    static PerimeterWork w;
    return w;
}

std::int64_t absx(const vb::Array<std::int32_t>& x, std::int32_t i)
{
    return std::llabs(static_cast<std::int64_t>(x(i)));
}

// The stick closest to the middle of the perimeter segment from point a to
// point b, and the framing width of its part.
void stickAcross(const PerimeterWork& w, std::int32_t a, std::int32_t b, std::int32_t& stick, std::int32_t& width)
{
    const auto mx = static_cast<std::int32_t>((absx(w.x, a) + absx(w.x, b)) / 2);
    const auto my = static_cast<std::int32_t>((static_cast<std::int64_t>(w.y(a)) + w.y(b)) / 2);
    VBSHPSUP::find_the_closest_stick(mx, my, stick);
    std::int32_t none = 0;
    width = stick > 0 ? VBFRMPRT::FR_WID(frame_state::StickOutlineX(stick, 0), none) : 0;
}

// The corners of the perimeter moved inward by the framing widths of the
// sticks along the segments either side.
void rebuildInsideCorners(PerimeterWork& w, std::int32_t n, std::int32_t width)
{
    using namespace frame_state;
    for (std::int32_t i = 0; i <= 100; ++i) {
        InteriorPerimeterX(i) = 0;
        InteriorPerimeterY(i) = 0;
    }
    for (std::int32_t D = 1; D <= n; ++D) {
        std::int32_t s = 0, w2 = 0;
        stickAcross(w, D, D + 1, s, w2);
        double d1x = 0, d1y = 0, d2x = 0, d2y = 0;
        VBGEOUTE::OUTLINE_DIRECTION_AT(-D, 0, 0, w.x, w.y, n, d1x, d1y, -1);
        VBGEOUTE::OUTLINE_DIRECTION_AT(D, 0, 0, w.x, w.y, n, d2x, d2y, -1);
        const double cx = static_cast<double>(absx(w.x, D)), cy = w.y(D);
        std::int32_t ix = 0, iy = 0;
        if (std::abs(d1x * d2x + d1y * d2y) > 0.995) {
            ix = vb::CLng(cx + width * d2y);
            iy = vb::CLng(cy - width * d1x);
        } else {
            const std::int32_t p1x = vb::CLng(cx + width * d2y), p1y = vb::CLng(cy - width * d2x);
            const std::int32_t p2x = vb::CLng(cx + w2 * d1y), p2y = vb::CLng(cy - w2 * d1x);
            double t1 = 0, t2 = 0;
            VBGEOUTE::LINE_INTERSECTION(p1x, p1y, vb::CLng(p1x + 1000000.0 * d2x), vb::CLng(p1y + 1000000.0 * d2y), p2x,
                                        p2y, vb::CLng(p2x + 1000000.0 * d1x), vb::CLng(p2y + 1000000.0 * d1y), ix, iy,
                                        t1, t2);
        }
        const std::int32_t sign = PerimeterX(D - 1) < 0 ? -1 : 1;
        InteriorPerimeterX(D - 1) = sign * (ix > 1 ? ix : 1);
        InteriorPerimeterY(D - 1) = iy;
        // A perimeter member's width carries on to the next corner.
        if (s > 0 && StickAttributeTable(s, STK_PERIM_SIDE) > 0) width = w2;
    }
    InteriorPerimeterX(n) = InteriorPerimeterX(0);
    InteriorPerimeterY(n) = InteriorPerimeterY(0);
    InteriorPerimeterX(n + 1) = InteriorPerimeterX(1);
    InteriorPerimeterY(n + 1) = InteriorPerimeterY(1);
}

}   // namespace

void INSERT_PERIMETER_POINT(std::int32_t x, std::int32_t y, std::int32_t insideFlag)
{
    using namespace frame_state;
    PerimeterWork& w = work();
    VBFRMPRT::SET_VEC(0, w.x, w.y, w.z);
    std::int32_t n = StickOutlineX(0, 100);
    const std::int64_t ax = std::llabs(static_cast<std::int64_t>(x));

    // A corner within reach moves; otherwise the point splits the nearest
    // segment.
    std::int32_t d = 0;
    for (std::int32_t i = 1; i <= n && d == 0; ++i) {
        if (std::llabs(absx(w.x, i) - ax) < 100 && std::llabs(static_cast<std::int64_t>(w.y(i)) - y) < 100) {
            w.x(i) = x;
            w.y(i) = y;
            d = n;
        }
    }
    if (d == 0) {
        // A perimeter without points has no segment to take the point.
        if (n < 1) vb::raise(vb::ErrInvalidCall);
        d = VBGEOUTE::CLOSEST_SEGMENT_(static_cast<std::int32_t>(ax), y, w.x, w.y, n, -1);
        if (d < 1) vb::raise(vb::ErrInvalidCall);
        ++n;
        StickOutlineX(0, 100) = n;
        for (std::int32_t i = n - 1; i >= d + 1; --i) {
            w.x(i + 1) = w.x(i);
            w.y(i + 1) = w.y(i);
        }
        w.x(d + 1) = x;
        w.y(d + 1) = y;
    }
    WRAP_POINT_LIST(w.x, w.y, n);
    for (std::int32_t i = 1; i <= n; ++i) {
        PerimeterX(i - 1) = w.x(i);
        PerimeterY(i - 1) = w.y(i);
    }
    PerimeterX(100) = n - 1;
    PerimeterX(n) = PerimeterX(0);
    PerimeterY(n) = PerimeterY(0);
    PerimeterX(n + 1) = PerimeterX(1);
    PerimeterY(n + 1) = PerimeterY(1);

    std::int32_t running = 0, width = 0;
    stickAcross(w, n, 1, running, width);
    if (insideFlag != 0) rebuildInsideCorners(w, n, width);

    // The segment letters and flags: an "M" after the first d + 1 letters,
    // and flag d + 1 takes flag d.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(d) + 1, PerimeterCodeString.size());
    PerimeterCodeString = PerimeterCodeString.substr(0, at) + 'M' + PerimeterCodeString.substr(at);
    if (PerimeterInsertString.size() < static_cast<std::size_t>(d) + 1)
        PerimeterInsertString.resize(static_cast<std::size_t>(d) + 1, '\0');
    PerimeterInsertString[static_cast<std::size_t>(d)] = PerimeterInsertString[static_cast<std::size_t>(d) - 1];

    // An arc may not start at the last point: the list turns one place.
    if (w.x(n) < 0) {
        for (std::int32_t i = n; i >= 1; --i) {
            w.x(i + 1) = w.x(i);
            w.y(i + 1) = w.y(i);
        }
        w.x(1) = w.x(n + 1);
        w.y(1) = w.y(n + 1);
        WRAP_POINT_LIST(w.x, w.y, n);
    }
    VBFRMPRT::RESET_VEC(0, w.x, w.y, w.z, n);
    PerimeterPointCount = n - 1;
    VBGEOUTE::UPDATE_STICK_EXTENTS(0);
}

}   // namespace VBGEOUT1
