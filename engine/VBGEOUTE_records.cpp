// Joint records of shaped sticks and the records of glazed openings.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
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

namespace {

// The thickness the last glazing assignment settled on (four chr(0) at first).
std::string& lastThickness()
{
    static std::string t(4, '\0');
    return t;
}

// Exactly n characters: cut, or padded with chr(0).
std::string fixed(std::string_view s, std::size_t n)
{
    std::string r(s.substr(0, std::min(n, s.size())));
    r.resize(n, '\0');
    return r;
}

// Characters from..from+len-1 (1-based) of the glazing entry `entry`; entry
// 0 or below reads before the list's start, error 5.
std::string entryField(std::int32_t entry, std::size_t from, std::size_t len)
{
    if (entry < 1) vb::raise(vb::ErrInvalidCall);
    const std::string& g = frame_state::FrameGlazingList;
    const std::size_t at = static_cast<std::size_t>(entry - 1) * 12 + from - 1;
    if (at >= g.size()) return {};
    return g.substr(at, len);
}

// The entry whose characters at `offset` (1-based, within the entry) read
// key; 0 when none.
std::int32_t findEntry(std::int32_t offset, const std::string& key)
{
    const std::int32_t p = VBSTRING::FIND_NTH(frame_state::FrameGlazingList, offset, 0, key, 12, 1);
    return p > 0 ? p / 12 + 1 : 0;
}

}   // namespace

void FIND_GLAZING_ENTRY(std::int32_t opening, const std::string& symbol, const std::string& address,
                        std::int32_t& entry, std::int32_t manual, std::int32_t& width, std::int32_t& height,
                        std::int32_t& centreX, std::int32_t& centreY)
{
    using namespace frame_state;
    std::string a = address, s = symbol + " U", t = lastThickness();
    if (address.empty() && entry == -1) entry = findEntry(7, s);
    if (entry == 0 && !address.empty()) {
        entry = findEntry(1, address.substr(0, std::min<std::size_t>(2, address.size())));
        t = entryField(entry, 3, 4);
    } else if (entry == 0 && address.empty()) {
        entry = findEntry(7, vb::UCase(s.substr(0, 2)));
        a = entryField(entry, 1, 2);
        t = entryField(entry, 3, 4);
    } else if (entry >= 0) {
        a = entryField(entry, 1, 2);
        t = entryField(entry, 3, 4);
        s = entryField(entry, 7, 2);
    }
    lastThickness() = t;
    if (manual != 0) {
        s = vb::LCase(s);
        if (width > 0 && height > 0) {
            std::string id;
            VBGENIN::ENCODE_2(opening, id);
            const std::string key = id.substr(2, 2) + static_cast<char>(250);
            const std::size_t at = GlassSizeOverrideList.find(key);
            if (at != std::string::npos) {
                const std::size_t end = GlassSizeOverrideList.find(static_cast<char>(255), at);
                GlassSizeOverrideList.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
            }
            std::string rec = key;
            for (std::int32_t v : {width, height, centreX, centreY}) rec += signed4(v) + static_cast<char>(250);
            GlassSizeOverrideList += rec + static_cast<char>(255);
        }
    }
    const std::string sym = fixed(s, 2), addr = fixed(a, 2);
    const std::string d252(1, static_cast<char>(252));
    std::string field;
    VBGENIN::FIELD_OF_INTO(GlazedOpeningList, opening, d252, field);
    if (field.size() < 12) field.insert(0, 12 - field.size(), '\0');
    field = field.substr(0, field.size() - 12) + addr + fixed(t, 4) + sym + field.substr(field.size() - 4);
    VBGENIN::SET_FIELD(field, GlazedOpeningList, opening, d252);
    VBGENIN::FIELD_OF_INTO(OpeningCircuitList, opening, d252, field);
    if (field.size() < 4) field.insert(0, 4 - field.size(), '\0');
    field = field.substr(0, field.size() - 4) + sym + addr;
    VBGENIN::SET_FIELD(field, OpeningCircuitList, opening, d252);
}

}   // namespace VBGEOUTE
