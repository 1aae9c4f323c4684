// Corner records of the frame's corner list: unpacking a record, turning its
// four points to follow a stick, and the search for the corner at which two
// sticks are spliced end to end.
#include "engine/VBFACEMM.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <string>
#include <string_view>

namespace VBFACEMM {

namespace {

// The four points orient_corner and rotate_corner_points work on.
struct CornerWork {
    CornerPoint L1, L2, R1, R2;
    vb::Array<std::int32_t> x{0, 100}, y{0, 100}, z{0, 100};
};
CornerWork& work()
{
    static CornerWork w;
    return w;
}

std::int32_t unpack(std::string_view record, std::size_t at, std::size_t width)
{
    std::int32_t v = 0;
    const std::string_view t = record.size() > at ? record.substr(at, width) : std::string_view();
    if (width == 2)
        VBGENIN::DECODE_2(v, t);
    else
        VBGENIN::DECODE_SIGNED_4(v, t);
    return v;
}

}   // namespace

void decode_stick_corner(std::string_view record, std::int32_t stick, std::int32_t& primary1, std::int32_t& terminating,
                         std::int32_t& primary2, CornerPoint& L1, CornerPoint& L2, CornerPoint& R1, CornerPoint& R2)
{
    primary1 = unpack(record, 1, 2);
    terminating = unpack(record, 3, 2);
    primary2 = unpack(record, 5, 2);
    // Stored in the order L1, R1, R2, L2 from character 9 on.
    CornerPoint* order[4] = {&L1, &R1, &R2, &L2};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t at = 8 + 12 * i;
        order[i]->x = unpack(record, at, 4);
        order[i]->y = unpack(record, at + 4, 4);
        order[i]->z = unpack(record, at + 8, 4);
    }
    if (stick > 0) orient_corner(stick, primary1, terminating, primary2, L1, L2, R1, R2);
}

void rotate_corner_points()
{
    CornerWork& w = work();
    const CornerPoint old = w.L1;
    w.L1 = w.R1;
    w.R1 = w.R2;
    w.R2 = w.L2;
    w.L2 = old;
}

void orient_corner(std::int32_t stick, std::int32_t /*primary1*/, std::int32_t /*terminating*/,
                   std::int32_t /*primary2*/, CornerPoint& L1, CornerPoint& L2, CornerPoint& R1, CornerPoint& R2)
{
    using namespace frame_state;
    CornerWork& w = work();
    // L1 -> L2 is made to run the same way as R1 -> R2.
    double ax = static_cast<double>(L1.x) - L2.x, ay = static_cast<double>(L1.y) - L2.y;
    const double bx = static_cast<double>(R1.x) - R2.x, by = static_cast<double>(R1.y) - R2.y;
    if ((std::fabs(ax) >= 20 || std::fabs(ay) >= 20) && (std::fabs(bx) >= 20 || std::fabs(by) >= 20)) {
        VBGEOUTE::UNIT_VECTOR(ax, ay);
        if (vb::CLng(bx * ax + by * ay) < 0) std::swap(L1, L2);
    }
    // The stick's own direction.
    double dx = 1, dy = 0;
    const std::int32_t orient = StickAttributeTable(stick, STK_ORIENT);
    if (orient == 1) {
        dx = 0;
        dy = 1;
    } else if (orient >= 2) {
        VBFRMPRT::SET_VEC(stick, w.x, w.y, w.z);
        VBGEOUTE::OUTLINE_DIRECTION_AT(-1, 0, 0, w.x, w.y, StickOutlineX(stick, 100), dx, dy, stick);
    }
    w.L1 = L1;
    w.L2 = L2;
    w.R1 = R1;
    w.R2 = R2;
    // Turn the order until L1 -> R1 lies within about 60 degrees of the
    // stick, or settle on the best arrangement seen.
    double best = -2;
    for (int turns = 0;;) {
        double vx = static_cast<double>(w.R1.x) - w.L1.x, vy = static_cast<double>(w.R1.y) - w.L1.y;
        if (std::fabs(vx) < 20 && std::fabs(vy) < 20) break;
        VBGEOUTE::UNIT_VECTOR(vx, vy);
        const double d = vx * dx + vy * dy;
        if (d >= 0.49) break;
        ++turns;
        if (turns >= 5 && d == best) break;
        rotate_corner_points();
        if (d > best) best = d;
    }
    L1 = w.L1;
    L2 = w.L2;
    R1 = w.R1;
    R2 = w.R2;
}

void find_splice(std::int32_t& k, std::int32_t leftStick, std::int32_t rightStick, std::string_view corners,
                 std::int32_t& corner, std::int32_t offset)
{
    std::int32_t p = k + offset;
    corner = 0;
    std::string record;
    while (p >= 1 && static_cast<std::size_t>(p) <= corners.size()) {
        std::int32_t n = 0;
        VBGENIN::DECODE_2(n, corners.substr(static_cast<std::size_t>(p - 1), 2));
        record.clear();
        if (n >= 1) VBGENIN::FIELD_OF_INTO(frame_state::CornerList, n, std::string(1, static_cast<char>(255)), record);
        std::int32_t p1 = 0, t = 0, p2 = 0;
        CornerPoint a, b, c, d;
        decode_stick_corner(record, 0, p1, t, p2, a, b, c, d);
        if ((p1 == leftStick && t == rightStick && p2 == 0) || (p1 == 0 && t == leftStick && p2 == rightStick)) {
            corner = n;
            break;
        }
        p += 2;
    }
    k = p;
}

}   // namespace VBFACEMM
