// Re-spacing free members that overrun their range: the listed verticals or
// horizontals are placed at one pitch inside the range, their framing widths
// counted.
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/frame_state.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace VBFRMSUP {

namespace {

using vb::toLong;

struct Member {
    std::int32_t stick;
    std::int32_t key;   // minimum x or y
};

// The listed sticks in ascending order of their minimum x (or y); of equal
// keys the one later in the list comes first.
std::vector<Member> sorted(const std::string& list, bool byY)
{
    using namespace frame_state;
    std::vector<Member> out;
    for (std::size_t p = 0; p + 2 <= list.size(); p += 2) {
        std::int32_t k = 0;
        VBGENIN::DECODE_2(k, std::string_view(list).substr(p, 2));
        const Member m{k, byY ? StickOutlineY(k, 98) : StickOutlineX(k, 98)};
        const auto at = std::find_if(out.begin(), out.end(), [&](const Member& e) { return e.key >= m.key; });
        out.insert(at, m);
    }
    return out;
}

std::int64_t widthOf(const std::vector<Member>& members)
{
    std::int64_t w = 0;
    for (const Member& m : members) {
        std::int32_t override = 0;
        w += VBFRMPRT::FR_WID(frame_state::StickOutlineX(m.stick, 0), override);
    }
    return w;
}

// From the low end: the k-th lowest member's minimum at c0 + k * pitch - one inch.
void stackFromLow(std::int32_t low, std::int32_t high, const std::string& list, bool byY, bool leastPitchOneInch)
{
    const std::int64_t inch = gbl::ModelUnitsPerInch;
    const std::vector<Member> members = sorted(list, byY);
    if (members.empty() || members.back().key < high - inch) return;
    const std::int64_t n = static_cast<std::int64_t>(members.size());
    const std::int64_t c0 = std::max<std::int64_t>(low, inch + frame_state::MaxComboFaceWidth);
    std::int64_t pitch = (high - c0 - widthOf(members)) / (n + 1);
    if (leastPitchOneInch) pitch = std::max(pitch, inch);
    for (std::int64_t k = 1; k <= n; ++k) {
        const Member& m = members[static_cast<std::size_t>(k - 1)];
        const std::int32_t d = toLong(c0 + k * pitch - inch - m.key);
        if (byY)
            VBFRMPRT::STK_TRANSLATE(m.stick, 0, d);
        else
            VBFRMPRT::STK_TRANSLATE(m.stick, d, 0);
    }
}

// From the high end: the k-th highest member's first point at high + one
// inch - k * pitch.
void stackFromHigh(std::int32_t low, std::int32_t high, const std::string& list, bool byY)
{
    using namespace frame_state;
    const std::int64_t inch = gbl::ModelUnitsPerInch;
    const std::vector<Member> members = sorted(list, byY);
    if (members.empty() || low + inch < members.front().key) return;
    const std::int64_t n = static_cast<std::int64_t>(members.size());
    const std::int64_t pitch = (static_cast<std::int64_t>(high) - low - widthOf(members)) / (n + 1);
    for (std::int64_t k = 1; k <= n; ++k) {
        const std::int32_t s = members[static_cast<std::size_t>(n - k)].stick;
        const std::int64_t first =
            byY ? StickOutlineY(s, 1) : std::llabs(static_cast<std::int64_t>(StickOutlineX(s, 1)));
        const std::int32_t d = toLong(high + inch - k * pitch - first);
        if (byY)
            VBFRMPRT::STK_TRANSLATE(s, 0, d);
        else
            VBFRMPRT::STK_TRANSLATE(s, d, 0);
    }
}

}   // namespace

void STACK_STICKS_LEFT(std::int32_t xmin, std::int32_t xmax, std::string& list)
{
    stackFromLow(xmin, xmax, list, false, true);
}

void STACK_STICKS_right(std::int32_t xmin, std::int32_t xmax, const std::string& list)
{
    stackFromHigh(xmin, xmax, list, false);
}

void STACK_STICKS_below(std::int32_t ymin, std::int32_t ymax, const std::string& list)
{
    stackFromLow(ymin, ymax, list, true, false);
}

void STACK_STICKS_above(std::int32_t ymin, std::int32_t ymax, const std::string& list)
{
    stackFromHigh(ymin, ymax, list, true);
}

}   // namespace VBFRMSUP
