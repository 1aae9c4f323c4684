// Small helpers shared by the stick-editing routines of the frame support:
// live-stick tests, packed stick ids, whole stick records and rounding to
// model units.  Private to the vb_grsup sources.
#pragma once

#include "common/VBGENIN.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vb_grsup::detail {

// A stick of the frame whose level is 249 or less.
inline bool isLive(std::int32_t k)
{
    using namespace frame_state;
    return k >= 1 && k <= StickCount() && k <= StickCapacity() && StickAttributeTable(k, STK_LEVEL) <= 249;
}

// The two characters of a stick id as the records and lists hold it.
inline std::string packed2(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_2(v, t);
    return t.substr(2, 2);
}

inline std::int32_t unpack2(const std::string& s, std::size_t at)
{
    std::int32_t v = 0;
    if (at + 2 <= s.size()) VBGENIN::DECODE_2(v, std::string_view(s).substr(at, 2));
    return v;
}

// Nearest whole model unit, halves to even (error 6 outside a Long).
inline std::int32_t nearest(double v)
{
    return vb::CLng(v);
}

inline double absX(std::int32_t v)
{
    return std::fabs(static_cast<double>(v));
}

// The record of stick k (StickRecordWidth characters, chr(0)-padded).
inline std::string recordOf(std::int32_t k)
{
    using namespace frame_state;
    const std::size_t w = static_cast<std::size_t>(StickRecordWidth);
    const std::size_t at = static_cast<std::size_t>(k - 1) * w;
    std::string r = at < StickRecordString.size() ? StickRecordString.substr(at, w) : std::string();
    r.resize(w, '\0');
    return r;
}

// Writes the record of stick k; the string grows to hold it and stays ended
// by chr(253).
inline void setRecordOf(std::int32_t k, std::string r)
{
    using namespace frame_state;
    const std::size_t w = static_cast<std::size_t>(StickRecordWidth);
    r.resize(w, '\0');
    const std::size_t at = static_cast<std::size_t>(k - 1) * w;
    if (StickRecordString.size() < at + w + 1) {
        StickRecordString.resize(at + w + 1, '\0');
        StickRecordString.back() = static_cast<char>(253);
    }
    StickRecordString.replace(at, w, r);
}

// Drops the last record (the string keeps its closing chr(253)).
inline void dropLastRecord()
{
    using namespace frame_state;
    const std::int32_t n = StickCount();
    if (n < 1) return;
    StickRecordString.resize(static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(StickRecordWidth));
    StickRecordString += static_cast<char>(253);
}

// Whether the end of stick k (left: the end at point 1) still meets the
// target stick: a ray from one inch inside the end's midpoint, pointing out
// of the end, against the target within the frame's extents.
bool endMeetsStick(std::int32_t k, bool leftEnd, std::int32_t target);

// The length of stick k along its side 1, rounded to a whole unit.
std::int32_t sideLength(std::int32_t k);

// The member of panel p that a ray along (vx, vy) meets from one of the
// panel's horizontals (from its middle x at height y), in stick order; stick
// comes in as the stick the search is for and goes out as the member met,
// or as it came in when no horizontal meets one of panel p.
void FIND_PANEL_STICK_FROM_HORIZONTALS(std::int32_t panel, std::int32_t unused, std::int32_t y, double vx, double vy,
                                       std::int32_t& stick);
// The same from the verticals of panel p and p - 1 (from x at their middle
// height): the member met from a vertical of panel p whose row is r or 0.
void FIND_PANEL_STICK_FROM_VERTICALS(std::int32_t panel, std::int32_t row, std::int32_t x, std::int32_t unused,
                                     double vx, double vy, std::int32_t& stick);
}   // namespace vb_grsup::detail
