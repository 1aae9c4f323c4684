// Joint records of shaped sticks and the records of glazed openings.
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace VBGEOUTE {

namespace {

std::string packed2(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_2(v, t);
    return t.substr(2, 2);
}

std::string signed4(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_SIGNED_4(v, t);
    return t.substr(0, 4);
}

char code(std::int32_t v)
{
    if (v < 0 || v > 255) vb::raise(vb::ErrInvalidCall);
    return static_cast<char>(v);
}

}   // namespace

void REGISTER_STICK_JOINT(std::int32_t firstStick, std::int32_t firstEnd, std::int32_t firstPoint,
                          std::int32_t metStick, std::int32_t halfFlag, std::int32_t metPoint, std::int32_t direction,
                          std::int32_t metSide, std::int32_t corner, std::int32_t x, std::int32_t y)
{
    using namespace frame_state;
    if (firstStick == ShapedJointExcludedStick || metStick == ShapedJointExcludedStick) return;
    // The record is built first, so a value outside the format leaves both
    // lists and the count as they were.
    if (metSide == 2 && metPoint < 3) metPoint = 3;
    std::string rec = packed2(metStick);
    rec += code(metSide);
    rec += code(direction + 1);
    rec += code(halfFlag);
    rec += code(metPoint);
    rec += packed2(firstStick);
    rec += code(firstEnd);
    rec += code(corner);
    rec += code(firstPoint);
    const std::int32_t number = ShapedJointCount + 1;
    rec += packed2(number);
    ShapedJointCount = number;
    ShapedJointPoints += signed4(x < 0 ? -x : x) + signed4(y);
    ShapedJointRecords += rec;
}

void STORE_GLAZING_OPENING(const LongList& gx, const LongList& gy, std::int32_t c, const LongList& dx,
                           const LongList& dy, std::int32_t d, std::int32_t givenBlock)
{
    using namespace frame_state;
    std::string rec(1, code(c));
    for (std::int32_t i = 1; i <= c; ++i) rec += signed4(gx(i));
    for (std::int32_t i = 1; i <= c; ++i) rec += signed4(gy(i));
    rec += code(d);
    for (std::int32_t i = 1; i <= d; ++i) rec += signed4(dx(i));
    for (std::int32_t i = 1; i <= d; ++i) rec += signed4(dy(i));

    std::int64_t xmin = FrameWidth, ymin = FrameHeight, xmax = 0, ymax = 0;
    if (givenBlock != 0 && c >= 1) xmin = xmax = std::llabs(static_cast<std::int64_t>(gx(1))), ymin = ymax = gy(1);
    for (std::int32_t i = 1; i <= c; ++i) {
        const std::int64_t ax = std::llabs(static_cast<std::int64_t>(gx(i)));
        xmin = std::min(xmin, ax);
        xmax = std::max(xmax, ax);
        ymin = std::min<std::int64_t>(ymin, gy(i));
        ymax = std::max<std::int64_t>(ymax, gy(i));
    }
    const std::int64_t bw = xmax - xmin, bh = ymax - ymin;
    std::int32_t w = 0, h = 0;
    if (givenBlock != 0) {
        w = vb::CLng(static_cast<double>(bw));
        h = vb::CLng(static_cast<double>(bh));
    } else {
        VBFRMUTL::BLOCK_THE_GLAZING(gx, gy, c, HALF_INCH, w, h);
        const bool shaped = FrameShapeCode > 0;
        if (!(shaped && (w == bw || h == bh))) {
            if (std::llabs(h - bh) + std::llabs(w - bw) >= std::llabs(w - bh) + std::llabs(h - bw)) std::swap(w, h);
            if (shaped) {
                const double half = gbl::ModelUnitsPerInch * 0.5;
                if (bh > h) h = vb::CLng(static_cast<double>(bh) + half);
                if (bw > w) w = vb::CLng(static_cast<double>(bw) + half);
            }
        }
    }
    rec += signed4(w) + signed4(h) + static_cast<char>(255);
    OpeningList += rec;
}

void OPENING_BLOCK_SIZE(std::int32_t k, std::int32_t& width, std::int32_t& height)
{
    using namespace frame_state;
    // Records are walked by their counts, not by searching chr(255), which a
    // packed coordinate may contain.
    std::size_t p = 0;
    for (std::int32_t r = 1;; ++r) {
        if (p >= OpeningList.size()) vb::raise(vb::ErrInvalidCall);
        const std::size_t c = static_cast<unsigned char>(OpeningList[p]);
        const std::size_t at = p + 1 + 8 * c;
        if (at >= OpeningList.size()) vb::raise(vb::ErrInvalidCall);
        const std::size_t d = static_cast<unsigned char>(OpeningList[at]);
        const std::size_t end = at + 1 + 8 * d + 8;
        if (end >= OpeningList.size()) vb::raise(vb::ErrInvalidCall);
        if (r == k) {
            VBGENIN::DECODE_SIGNED_4(width, std::string_view(OpeningList).substr(end - 8, 4));
            VBGENIN::DECODE_SIGNED_4(height, std::string_view(OpeningList).substr(end - 4, 4));
            return;
        }
        p = end + 1;
    }
}

}   // namespace VBGEOUTE
