// Deriving the panels and rows of the current frame again from the sticks'
// positions: the panel of every vertical and horizontal, the row of every
// horizontal, the rows of each panel and the two position lists.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace VBGEOUT1 {

namespace {

using namespace frame_state;

std::string packedStick(std::int32_t k)
{
    std::string t;
    VBGENIN::ENCODE_2(k, t);
    return t.substr(2, 2);
}

std::string packed4(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_4(v, t);
    return t.substr(0, 4);
}

std::int32_t stickAt(const std::string& list, std::size_t at)
{
    return static_cast<unsigned char>(list[at]) * 250 + static_cast<unsigned char>(list[at + 1]);
}

std::int32_t level(std::int32_t k)
{
    return StickAttributeTable(k, STK_LEVEL);
}

bool deleted(std::int32_t k)
{
    return level(k) >= 250;
}

// The sticks of one level and orientation, found by their record's marker,
// level and orientation characters, in stick order.
void sticksOfLevel(std::int32_t L, std::int32_t orientation, bool insertedOnly, std::vector<std::int32_t>& out)
{
    out.clear();
    const std::int32_t W = StickRecordWidth;
    const std::int32_t n = VBFRMPRT::stick_limit() / W;
    std::string key;
    key += static_cast<char>(252);
    key += static_cast<char>(L);
    key += static_cast<char>(orientation);
    for (std::int32_t k = 1; k <= n;) {
        const std::size_t from = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(W);
        const std::size_t q = StickRecordString.find(key, from);
        if (q == std::string::npos) break;
        const std::int32_t m = static_cast<std::int32_t>((q + 1) / static_cast<std::size_t>(W)) + 1;
        if (m > n) break;
        k = m + 1;
        // Only the marker at its place in the record counts.
        if (q != static_cast<std::size_t>(m - 1) * static_cast<std::size_t>(W) + RecLevelMarker) continue;
        if (insertedOnly && RecordChar(m, RecInUse) == 0) continue;
        if (m <= StickCapacity()) out.push_back(m);
    }
}

void writePanel(std::int32_t k, std::int32_t panel)
{
    SetRecordChar(k, RecPanel, std::clamp(panel, 0, 255));
    VBFACEMM::stick_index_(k, STK_PANEL, panel);
}

void verticalList(std::vector<std::int32_t>& found)
{
    VerticalPositionList.clear();
    for (std::int32_t L = 0; L <= FrameLevel; ++L) {
        CurrentStickLevel = L;
        sticksOfLevel(L, 1, true, found);
        for (std::int32_t m : found) {
            const std::string x = packed4(StickOutlineX(m, 98));
            if (VerticalPositionList.find(static_cast<char>(252) + x) != std::string::npos) continue;
            VerticalPositionList += packedStick(m) + static_cast<char>(252) + x;
        }
    }
}

void unshaped(std::vector<std::int32_t>& found)
{
    const std::int32_t panels = FramePanels, rows = FrameRows;
    const std::int32_t inch = gbl::ModelUnitsPerInch, fw = MaximumFramingWidth;
    PanelRowCounts.ReDim(0, std::max(0, 3 * panels));
    std::string horizontals;
    const std::size_t verticals = VerticalPositionList.size() / 7;

    // Horizontal list: each horizontal with the panel of the vertical left of
    // its first point.
    for (std::int32_t L = 0; L <= FrameLevel; ++L) {
        sticksOfLevel(L, 0, false, found);
        for (std::int32_t h : found) {
            const std::string key = packed4(StickOutlineX(h, 1) + inch);
            std::int32_t i = 1;
            for (std::size_t e = verticals; e >= 1; --e) {
                if (VerticalPositionList.compare((e - 1) * 7 + 3, 4, key) <= 0) {
                    i = static_cast<std::int32_t>(e);
                    break;
                }
            }
            const std::string tail = std::string(1, static_cast<char>(252)) + static_cast<char>(std::min(i, 255)) +
                                     packed4(StickOutlineY(h, 98));
            bool listed = false;
            for (std::size_t e = 0; e + 8 <= horizontals.size(); e += 8) {
                if (horizontals.compare(e + 2, 6, tail) != 0) continue;
                const std::int32_t o = stickAt(horizontals, e);
                listed = !(StickOutlineX(h, 99) < StickOutlineX(o, 98) || StickOutlineX(o, 99) < StickOutlineX(h, 98));
                break;
            }
            if (!listed) horizontals += packedStick(h) + tail;
        }
    }

    std::string result;
    std::int32_t cur = verticals > 0 ? stickAt(VerticalPositionList, 0) : 0, c = 0;
    std::vector<std::string> pairsSeen;
    for (std::size_t e = 0; e < verticals; ++e) {
        const std::int32_t prev = cur;
        cur = stickAt(VerticalPositionList, e * 7);
        if (cur > panels + 4 && level(cur) == 0) c = 0;
        if (DesignStyle == 1 && std::abs(FrameWidth - VBFRMPRT::right_side_of_stick(1, -10, -100)) < inch) c = 0;
        const std::int32_t ylo = StickOutlineY(cur, 98), yhi = StickOutlineY(cur, 99);
        std::int32_t y1 = vb::CLng(0.1 * yhi + 0.9 * ylo);
        if (y1 < inch + fw) y1 = inch + fw;
        const std::int32_t y2 = static_cast<std::int32_t>((static_cast<std::int64_t>(ylo) + yhi) / 2);
        std::int32_t y3 = vb::CLng(0.9 * yhi + 0.1 * ylo);
        if (y3 > FrameTopY - fw - inch) y3 = FrameTopY - fw - inch;
        for (std::int32_t y : {y1, y2, y3}) {
            const std::int32_t n = VBFRMPRT::count_of_verticals_to_left(
                VBFRMPRT::left_side_of_stick(cur, y, -100) - 100, y, FrameLevel, 0);
            c = std::min(panels, std::max(c, n));
        }
        writePanel(cur, c);
        if (e == 0) continue;

        // The column between prev and cur takes the horizontals that lie in it.
        const std::int32_t xl = VBFRMPRT::right_side_of_stick(prev, -10, -100);
        const std::int32_t xr = VBFRMPRT::left_side_of_stick(cur, -10, -100);
        const std::int32_t pc = std::max(1, c);
        for (std::size_t p = 0; p + 8 <= horizontals.size();) {
            const std::int32_t h = stickAt(horizontals, p);
            // A horizontal is in the column when it lies between the two
            // verticals and within the height of the right one (a framing
            // width beyond its ends for the head and sill it butts into).
            const bool inColumn = StickOutlineX(h, 99) > xl && StickOutlineX(h, 98) < xr &&
                                  StickOutlineY(h, 99) >= ylo - fw - 100 && StickOutlineY(h, 98) <= yhi + fw + 100;
            if (!inColumn) {
                p += 8;
                continue;
            }
            std::int32_t y = 0;
            VBGENIN::DECODE_4(y, std::string_view(horizontals).substr(p + 4, 4));
            std::int32_t hp = pc;
            const std::int32_t rb = StickAttributeTable(h, STK_RIGHT_BUTT_1);
            const std::int32_t lb = StickAttributeTable(h, STK_LEFT_BUTT_1);
            const std::int32_t rightPanel = StickAttributeTable(rb, STK_PANEL);
            if (level(h) > FrameLevel || rightPanel == StickAttributeTable(lb, STK_PANEL) + 1) hp = rightPanel;
            std::int32_t r = VBFRMPRT::ROW_ID(StickOutlineX(h, 98) + fw + inch, std::max(0, y - 100),
                                              StickAttributeTable(h, STK_ROW));
            r = std::clamp(r, 0, std::max(0, rows));
            SetRecordChar(h, RecRow, std::min(r, 255));
            writePanel(h, hp);
            horizontals[p + 3] = static_cast<char>(std::clamp(hp, 0, 255));
            if (VBFRMPRT::is_horizontal(h) || level(h) > FrameLevel) VBFACEMM::stick_index_(h, STK_ROW, r);
            result += horizontals.substr(p, 8);
            horizontals.erase(p, 8);
        }

        // Rows of the column: its live frame-level horizontals less one, a
        // pair of pieces counting once.
        std::int32_t count = -1;
        pairsSeen.clear();
        for (std::int32_t u = 1; u <= StickCount() && u <= StickCapacity(); ++u) {
            if (deleted(u) || StickAttributeTable(u, STK_ORIENT) != 0) continue;
            if (!(StickOutlineX(u, 98) < xr && StickOutlineX(u, 99) > xl)) continue;
            const std::int32_t a = RecordChar(u, 16), b = RecordChar(u, 17);
            if (a > 0 || b > 0) {
                const std::string pair{static_cast<char>(a), static_cast<char>(b)};
                if (std::find(pairsSeen.begin(), pairsSeen.end(), pair) != pairsSeen.end()) continue;
                pairsSeen.push_back(pair);
            }
            if (level(u) <= FrameLevel) ++count;
        }
        if (count == 0 || count > rows) count = rows;
        if (count > 0 && pc <= PanelRowCounts.UBound()) PanelRowCounts(pc) = count;
    }

    // Sorted by panel, then smallest y; equal keys keep their order.
    const std::size_t entries = result.size() / 8;
    for (std::size_t i = 0, guard = 0; i + 1 < entries && guard < entries * entries + 8; ++guard) {
        if (result.compare(i * 8 + 3, 5, result, (i + 1) * 8 + 3, 5) > 0) {
            std::swap_ranges(result.begin() + static_cast<std::ptrdiff_t>(i * 8),
                             result.begin() + static_cast<std::ptrdiff_t>(i * 8 + 8),
                             result.begin() + static_cast<std::ptrdiff_t>(i * 8 + 8));
            if (i > 0) --i;
        } else {
            ++i;
        }
    }
    HorizontalPositionList = result;
}

void shaped()
{
    const std::int32_t inch = gbl::ModelUnitsPerInch;
    for (std::int32_t k = 1; k <= StickCount() && k <= StickCapacity(); ++k) {
        if (deleted(k) || VBFRMPRT::is_horizontal(k)) continue;
        if (VerticalPositionList.find(packedStick(k) + static_cast<char>(252)) != std::string::npos) continue;
        VerticalPositionList += packedStick(k) + static_cast<char>(252) + packed4(StickOutlineX(k, 98));
    }
    const std::size_t verticals = VerticalPositionList.size() / 7;
    auto overlapY = [](std::int32_t a, std::int32_t b) {
        return StickOutlineY(a, 98) < StickOutlineY(b, 99) && StickOutlineY(b, 98) < StickOutlineY(a, 99);
    };
    for (std::size_t e = 0; e < verticals; ++e) {
        const std::int32_t v = stickAt(VerticalPositionList, e * 7);
        std::int32_t count = 0;
        for (std::size_t f = 0; f < verticals; ++f) {
            const std::int32_t w = stickAt(VerticalPositionList, f * 7);
            if (f == e || level(w) > FrameLevel || StickAttributeTable(w, STK_PERIM_SIDE) >= 1) continue;
            if (StickOutlineX(w, 99) <= StickOutlineX(v, 99) - inch && overlapY(w, v)) ++count;
        }
        if (StickAttributeTable(v, STK_PERIM_SIDE) == 0 || count > 0) ++count;
        VBFACEMM::stick_index_(v, STK_PANEL, count);
    }
    for (std::int32_t d = 1; d <= StickCount() && d <= StickCapacity(); ++d) {
        if (deleted(d) || VerticalPositionList.find(packedStick(d) + static_cast<char>(252)) != std::string::npos)
            continue;
        std::string key = static_cast<char>(252) + packed4(std::abs(StickOutlineX(d, 98)));
        for (std::size_t guard = 0; guard <= verticals; ++guard) {
            const std::int32_t q = VBSTRING::FIND_MAX_LT(VerticalPositionList, 1, 0, key, 1, 1);
            if (q == 0 || static_cast<unsigned char>(VerticalPositionList[static_cast<std::size_t>(q - 1)]) != 252) {
                VBFACEMM::stick_index_(d, STK_PANEL, VBSTISUP::count_verticals(d, FrameLevel));
                break;
            }
            if (q < 3) break;
            const std::int32_t w = stickAt(VerticalPositionList, static_cast<std::size_t>(q - 3));
            if (overlapY(d, w)) {
                const std::int32_t pw = StickAttributeTable(w, STK_PANEL);
                VBFACEMM::stick_index_(d, STK_PANEL, level(w) > FrameLevel ? pw : pw + 1);
                break;
            }
            key = VerticalPositionList.substr(static_cast<std::size_t>(q - 1), 5);
        }
    }
    if (!PanelRowCounts.dimensioned() || PanelRowCounts.UBound() < FramePanels)
        PanelRowCounts.ReDimPreserve(FramePanels);
    for (std::int32_t f = 1; f <= FramePanels; ++f) {
        if (PanelRowCounts(f) >= 1) continue;
        PanelRowCounts(f) = 1;
        const std::string key{static_cast<char>(std::min(f, 255)), static_cast<char>(252)};
        for (std::size_t at = StickRecordString.find(key); at != std::string::npos && at >= 1;
             at = StickRecordString.find(key, at + 1)) {
            const std::int32_t k = static_cast<std::int32_t>(at / static_cast<std::size_t>(StickRecordWidth)) + 1;
            if (k > StickCapacity() || deleted(k)) continue;
            PanelRowCounts(f) = std::max(
                PanelRowCounts(f), static_cast<std::int32_t>(static_cast<unsigned char>(StickRecordString[at - 1])));
        }
    }
}

}   // namespace

void IDENTIFY_PANELS_AND_ROWS()
{
    const std::int32_t savedRightX = FrameRightX;
    std::vector<std::int32_t> found;
    verticalList(found);
    if (FrameShapeCode == 0)
        unshaped(found);
    else
        shaped();
    FrameRightX = savedRightX;
    CurrentStickLevel = FrameLevel + 1;
}

}   // namespace VBGEOUT1
