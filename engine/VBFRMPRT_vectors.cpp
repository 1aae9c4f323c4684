// Stick outline vectors: loading a stick's outline into point vectors,
// storing it back, and the division of its points into sides and ends.
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace VBFRMPRT {

std::int32_t NPTS_(std::int32_t stick)
{
    return std::max<std::int32_t>(4, frame_state::StickOutlineX(stick, 100));
}

std::int32_t nspts_(std::int32_t stick)
{
    using namespace frame_state;
    const std::int64_t n = StickOutlineX(stick, 100);
    const std::int64_t ends =
        static_cast<std::int64_t>(StickAttributeTable(stick, STK_NL)) + StickAttributeTable(stick, STK_NR) - 4;
    const std::int64_t side = (n - ends) / 2;   // truncated toward zero
    return static_cast<std::int32_t>(std::max<std::int64_t>(2, side));
}

std::int32_t nr_(std::int32_t stick)
{
    return std::max<std::int32_t>(2, frame_state::StickAttributeTable(stick, frame_state::STK_NR));
}

std::int32_t nl_(std::int32_t stick)
{
    return std::max<std::int32_t>(2, frame_state::StickAttributeTable(stick, frame_state::STK_NL));
}

namespace {
// Re-dimensions a work vector to 0..100, or clears it when it already is.
void clearVector(vb::Array<std::int32_t>& v)
{
    if (v.dimensioned() && v.dimensions() == 1 && v.LBound() == 0 && v.UBound() == 100)
        std::fill(v.raw().begin(), v.raw().end(), 0);
    else
        v.ReDim(0, 100);
}
}   // namespace

void SET_VEC(std::int32_t stick, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y, vb::Array<std::int32_t>& z)
{
    using namespace frame_state;
    const std::int32_t m = StickOutlineX(stick, 100) + 4;
    clearVector(x);
    clearVector(y);
    clearVector(z);
    for (std::int32_t i = 1; i <= m; ++i) {
        x(i) = StickOutlineX(stick, i);
        y(i) = StickOutlineY(stick, i);
        z(i) = StickOutlineZ(stick, i);
    }
    VBGEOUT1::WRAP_POINT_LIST(x, y, m - 4);
    for (std::int32_t i = 90; i <= 100; ++i) {
        x(i) = StickOutlineX(stick, i);
        y(i) = StickOutlineY(stick, i);
        z(i) = StickOutlineZ(stick, i);
    }
}

void SET_SUB_STICK_VEC(std::int32_t stick, const vb::Array<std::int32_t>& grx, const vb::Array<std::int32_t>& gry,
                       const vb::Array<std::int32_t>& /*grz*/, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y,
                       vb::Array<std::int32_t>& z)
{
    const std::int32_t m = grx(stick, 100) + 4;
    clearVector(x);
    clearVector(y);
    clearVector(z);
    for (std::int32_t i = 1; i <= m; ++i) {
        x(i) = grx(stick, i);
        y(i) = gry(stick, i);
    }
    VBGEOUT1::WRAP_POINT_LIST(x, y, m - 4);
}

void RESET_VEC(std::int32_t stick, const vb::Array<std::int32_t>& x, const vb::Array<std::int32_t>& y,
               const vb::Array<std::int32_t>& z, std::int32_t npts)
{
    using namespace frame_state;
    if (npts == 0) {
        npts = StickOutlineX(stick, 100);
    } else if (stick <= 0) {
        StickOutlineX(stick, 100) = npts;
    } else {
        VBFACEMM::stick_index_(stick, STK_NPTS, npts);
    }
    for (std::int32_t i = 1; i <= npts; ++i) {
        StickOutlineX(stick, i) = x(i);
        StickOutlineY(stick, i) = y(i);
        StickOutlineZ(stick, i) = z(i);
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(stick);
    if (stick > 0) VBSHPSUP::update_stick(stick);
}

std::int32_t END_(std::int32_t stick, std::int32_t x, std::int32_t y1, std::int32_t /*z1*/, std::int32_t wp)
{
    using namespace frame_state;
    const std::int32_t ns = nspts_(stick), nr = nr_(stick);
    if (wp != 0) {
        if (wp == 1) return 2;
        if (wp >= ns && wp <= ns + nr - 2) return 1;
        if (wp >= 2 * ns + nr - 2) return 2;
        return 0;
    }
    const std::int32_t n = NPTS_(stick);
    auto ax = [stick](std::int32_t i) { return std::llabs(static_cast<std::int64_t>(StickOutlineX(stick, i))); };
    const std::int32_t lx = static_cast<std::int32_t>((ax(n) + ax(1)) / 2);
    const std::int32_t ly =
        static_cast<std::int32_t>((static_cast<std::int64_t>(StickOutlineY(stick, n)) + StickOutlineY(stick, 1)) / 2);
    const std::int32_t rx = static_cast<std::int32_t>((ax(ns + nr - 1) + ax(ns)) / 2);
    const std::int32_t ry = static_cast<std::int32_t>(
        (static_cast<std::int64_t>(StickOutlineY(stick, ns + nr - 1)) + StickOutlineY(stick, ns)) / 2);
    const std::int32_t dl = VBGEOUTE::POINT_DISTANCE_(x, y1, lx, ly);
    const std::int32_t dr = VBGEOUTE::POINT_DISTANCE_(x, y1, rx, ry);
    return dr < dl ? 1 : 2;
}

void UNCOVER_STICK(std::int32_t stick)
{
    using namespace frame_state;
    if (stick < 1) return;
    const std::size_t w = static_cast<std::size_t>(stick) * static_cast<std::size_t>(StickRecordWidth);
    const std::size_t window = std::min(w, StickRecordString.size());
    const std::size_t marker =
        window == 0 ? std::string::npos : StickRecordString.rfind(static_cast<char>(252), window - 1);
    if (marker != std::string::npos && marker + 1 < StickRecordString.size() &&
        static_cast<unsigned char>(StickRecordString[marker + 1]) >= 250)
        return;
    if (StickRecordString.size() < w) StickRecordString.resize(w, '\0');
    StickRecordString[w - 1] = static_cast<char>(1);
}

std::int32_t MOVE_POINT_OFF_STICKS(std::int32_t& x, std::int32_t& y)
{
    using namespace frame_state;
    const std::int64_t u = gbl::ModelUnitsPerInch;
    const std::int32_t sticks = std::min<std::int32_t>(StickCount(), static_cast<std::int32_t>(StickCapacity()));
    for (std::int32_t k = 0; k <= 10; ++k) {
        std::int32_t s = 0;
        for (std::int32_t c = 1; c <= sticks && s == 0; ++c) {
            if (StickAttributeTable(c, STK_LEVEL) > 249 || StickOutlineX(c, 0) == 0) continue;
            if (StickOutlineX(c, 98) <= x && x <= StickOutlineX(c, 99) && StickOutlineY(c, 98) <= y &&
                y <= StickOutlineY(c, 99))
                s = c;
        }
        if (s == 0) return k;
        const std::int32_t orient = StickAttributeTable(s, STK_ORIENT);
        auto clampLong = [](std::int64_t v) { return vb::CLng(static_cast<double>(v)); };
        if (orient == OrientVertical) {
            const std::int64_t lo = StickOutlineX(s, 98), hi = StickOutlineX(s, 99);
            std::int64_t nx = std::llabs(x - lo) < std::llabs(x - hi) ? lo - u : hi + u;
            if (nx < StickOutlineX(0, 98) + u) nx = hi + u;
            if (nx > FrameMaxX) nx = lo - u;
            x = clampLong(nx);
        } else if (orient == OrientHorizontal) {
            const std::int64_t lo = StickOutlineY(s, 98), hi = StickOutlineY(s, 99);
            std::int64_t ny = std::llabs(y - lo) < std::llabs(y - hi) ? lo - u : hi + u;
            if (ny < StickOutlineY(0, 98) + u) ny = hi + u;
            if (ny > static_cast<std::int64_t>(FrameMaxY) - 100) ny = lo - u;
            y = clampLong(ny);
        } else {
            const double r = 1 / std::sqrt(2.0);
            std::int32_t kk = 0, hx = 0, hy = 0;
            double d = 0;
            VBGEOUT1::INTERSECT_RAY_WITH_STICK(s, x, y, r, r, 0, 0, kk, hx, hy, d, 0, 0, 0);
            // A ray that meets nothing leaves the far sentinel, which puts the
            // point outside every stick.
            x = vb::CLng(hx + u * r);
            y = vb::CLng(hy + u * r);
        }
    }
    return 11;
}

namespace {

// Sums the unit directions along the first side of a sloped or curved stick.
void summedSideDirection(std::int32_t stick, double& sx, double& sy)
{
    SET_VEC(stick, StickWorkX, StickWorkY, StickWorkZ);
    std::int32_t n = nspts_(stick);
    if (n == 2) n = 1;
    sx = sy = 0;
    const std::int32_t count = frame_state::StickOutlineX(stick, 100);
    for (std::int32_t m = 1; m <= n; ++m) {
        double dx = 0, dy = 0;
        VBGEOUTE::OUTLINE_DIRECTION_AT(m == 1 ? -1 : m, 0, 0, StickWorkX, StickWorkY, count, dx, dy, -1);
        sx += dx;
        sy += dy;
    }
}

}   // namespace

std::int32_t is_vertical(std::int32_t stick)
{
    if (stick < 1) return 0;
    const std::int32_t o = frame_state::StickAttributeTable(stick, frame_state::STK_ORIENT);
    if (o == 0) return 0;
    if (o == 1) return 1;
    double sx = 0, sy = 0;
    summedSideDirection(stick, sx, sy);
    return std::fabs(sx) < std::fabs(sy) ? 1 : 0;
}

std::int16_t is_horizontal(std::int32_t stick)
{
    if (stick < 1) return 0;
    const std::int32_t o = frame_state::StickAttributeTable(stick, frame_state::STK_ORIENT);
    if (o == 0) return 1;
    if (o == 1) return 0;
    double sx = 0, sy = 0;
    summedSideDirection(stick, sx, sy);
    return std::fabs(sx) >= std::fabs(sy) ? 1 : 0;
}

}   // namespace VBFRMPRT
