// Panels and rows: a stick's panel and row, the panel and the row at a
// point, the verticals left of a point, the clear width and the middle of a
// panel, and the renumbering of panels and rows when a vertical or a
// horizontal is deleted.
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/CPPGUTES.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string_view>

namespace VBFRMPRT {

using namespace frame_state;

namespace {

const char C251 = static_cast<char>(251);
const char C252 = static_cast<char>(252);

std::int32_t unit()
{
    return gbl::ModelUnitsPerInch;
}

std::int32_t width()
{
    return StickRecordWidth > 0 ? StickRecordWidth : 20;
}

// The stick whose record holds string offset p.
std::int32_t stickAt(std::size_t p)
{
    return static_cast<std::int32_t>(p / static_cast<std::size_t>(width())) + 1;
}

// A closest-stick ray at the frame level; the stick met (0 the perimeter,
// -1 nothing) comes back in `stick`, the point met in hx, hy.
void ray(std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t& stick, std::int32_t thisStick,
         std::int32_t ignoreBoundary, std::int32_t& hx, std::int32_t& hy)
{
    std::int32_t wp = 0, nspts = 0, nl = 0, nr = 0, part = 0;
    double distance = -1;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, dx, dy, stick, wp, distance, nspts, nl, nr, part, hx, hy, thisStick,
                                        ignoreBoundary, FrameLevel, -1);
}

// Restores a value when the operation ends, however it ends.
struct Restore {
    std::int32_t& value;
    std::int32_t saved;
    explicit Restore(std::int32_t& v) : value(v), saved(v) {}
    ~Restore() { value = saved; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
};

// The first vertical of panel p at the lowest level up to the frame level,
// searched from offset `from`; 0 when none.
std::int32_t panelVertical(std::int32_t p, std::size_t from)
{
    for (std::int32_t level = 0; level <= FrameLevel && level <= 255; ++level) {
        std::string key;
        key += static_cast<char>(p & 0xFF);
        key += C252;
        key += static_cast<char>(level);
        key += static_cast<char>(1);
        const std::size_t at = StickRecordString.find(key, from);
        if (at != std::string::npos) return stickAt(at);
    }
    return 0;
}

// The records whose text starts with the key (a panel or row character and
// what follows it) get the value: the character itself for sticks not marked
// deleted, the attribute column for every one.
void numberDown(const std::string& key, std::int32_t column, std::int32_t value)
{
    for (std::size_t at = StickRecordString.find(key); at != std::string::npos;
         at = StickRecordString.find(key, at + 1)) {
        const std::int32_t j = stickAt(at);
        if (RecordChar(j, RecLevel) < 249) StickRecordString[at] = static_cast<char>(value);
        VBFACEMM::stick_index_(j, column, value);
    }
}

void clearButtsNaming(std::int32_t deleted)
{
    const std::int32_t columns[] = {STK_LEFT_BUTT_1,  STK_LEFT_BUTT_2,  STK_LEFT_BUTTS,
                                    STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS};
    for (std::int32_t j = 1; j <= StickCount() && j <= StickCapacity(); ++j) {
        if (StickAttributeTable(j, STK_LEVEL) > 249) continue;
        for (const std::int32_t c : columns)
            if (StickAttributeTable(j, c) == deleted) VBFACEMM::stick_index_(j, c, 0);
    }
}

}   // namespace

std::int32_t PANEL_(std::int32_t stick)
{
    const std::int32_t panel = RecordChar(stick, RecPanel);
    if (panel < 0) return 0;
    return panel != 0 ? panel : stick_panel_id_(stick);
}

std::int32_t ROW_(std::int32_t stick)
{
    const std::int32_t row = RecordChar(stick, RecRow);
    if (row < 0) return 0;
    return row != 0 ? row : stick_row_id_(stick);
}

std::int32_t stick_panel_id_(std::int32_t stick)
{
    return PANEL_ID(left_side_of_stick(stick, -10, -100) - 10, yMIDDLE_OF_STICK(stick));
}

std::int32_t stick_row_id_(std::int32_t stick)
{
    if (FrameShapeCode != 0) return ROW_ID(xMIDDLE_OF_STICK(stick), BOTTOM_SIDE_OF_STICK(stick, -10, -100) - 10, 0);
    if (stick < 1) return 0;
    const std::size_t p = static_cast<std::size_t>(stick - 1) * static_cast<std::size_t>(width());
    const std::size_t marker = StickRecordString.find(C252, p);
    if (marker == std::string::npos || marker < 2) return 0;
    return static_cast<unsigned char>(StickRecordString[marker - 2]);
}

std::int32_t PANEL_ID(std::int32_t x, std::int32_t y1)
{
    const std::int32_t u = unit();
    if (y1 < StickOutlineY(0, 98) + u) y1 = StickOutlineY(0, 98) + u;
    if (y1 > StickOutlineY(0, 99) - u) y1 = StickOutlineY(0, 99) - u;
    if (x < 0 || x > FrameMaxX) return 0;
    const Restore keep(LastClosestStick);
    LastClosestStick = -1;
    std::int32_t hx = 0, hy = 0;
    ray(x, y1, -1, 0, LastClosestStick, 0, 0, hx, hy);
    const std::int32_t hit = LastClosestStick;
    if (hit < 1 || hit > StickCapacity()) return 0;
    if (StickAttributeTable(hit, STK_LEVEL) > FrameLevel) return StickAttributeTable(hit, STK_PANEL);
    return StickAttributeTable(hit, STK_PANEL) + 1;
}

void ID_PAN(std::int32_t& OR_PANEL, std::int32_t x)
{
    OR_PANEL = PANEL_ID(x, StickOutlineY(0, 98) + FrameHeight / 2);
}

std::int32_t ROW_ID(std::int32_t BV_X1, std::int32_t BV_Y1, std::int32_t old_row)
{
    if (BV_Y1 < 0 || BV_Y1 > FrameMaxY) return old_row;
    const std::int32_t u = unit();
    if (FrameShapeCode != 0 || MaxStickLevel > FrameLevel) {
        // Walk up from below the frame, one stick met at a time.
        std::int32_t count = 0, y = -u, previous = -1;
        for (;;) {
            std::int32_t stick = previous, hx = 0, hy = 0;
            ray(BV_X1, y, 0, 1, stick, -previous, 1, hx, hy);
            if (stick < 1 || stick > StickCapacity()) break;
            if (is_horizontal(stick)) ++count;
            std::int32_t none = 0;
            const std::int64_t top = static_cast<std::int64_t>(hy) + FR_WID(StickOutlineX(stick, 0), none);
            if (top >= BV_Y1 || top + u <= y) break;
            y = static_cast<std::int32_t>(top + u);
            previous = stick;
        }
        return std::max(0, count - 1);
    }
    std::int32_t count = 0;
    const std::size_t w = static_cast<std::size_t>(width());
    for (std::size_t p = RecOrientation; p < StickRecordString.size(); p += w) {
        if (StickRecordString[p] != '\0') continue;
        const std::int32_t k = stickAt(p);
        if (k > StickCapacity() || RecordChar(k, RecLevel) > FrameLevel) continue;
        if (BV_Y1 >= StickOutlineY(k, 99) && StickOutlineX(k, 98) <= BV_X1 && BV_X1 < StickOutlineX(k, 99)) ++count;
    }
    return count;
}

void ID_ROW(std::int32_t& row, std::int32_t panel, std::int32_t y1)
{
    row = 0;
    std::string key;
    key += static_cast<char>(panel & 0xFF);
    key += C252;
    for (std::size_t at = StickRecordString.find(key); at != std::string::npos;
         at = StickRecordString.find(key, at + 1)) {
        const std::int32_t j = stickAt(at);
        if (j > StickCapacity() || StickAttributeTable(j, STK_ORIENT) == 0) continue;
        row = ROW_ID(StickOutlineX(j, 98) - unit(), y1, 0);
    }
}

std::int32_t count_of_verticals_to_left(std::int32_t x, std::int32_t y1, std::int32_t max_stk_lev,
                                        std::int32_t min_stk_lev)
{
    if (MaxStickLevel == -99) MaxStickLevel = FrameLevel;
    if (x < 0) return 0;
    std::int32_t count = 0;
    const std::size_t w = static_cast<std::size_t>(width());
    for (std::size_t p = RecOrientation; p < StickRecordString.size(); p += w) {
        if (StickRecordString[p] != '\1') continue;
        const std::int32_t j = stickAt(p);
        if (j > StickCapacity()) continue;
        const std::int32_t level = RecordChar(j, RecLevel);
        if (level < min_stk_lev || level > max_stk_lev || x < StickOutlineX(j, 99) || RecordChar(j, RecInUse) == 0)
            continue;
        if (StickOutlineY(j, 98) <= y1 && y1 <= StickOutlineY(j, 99)) ++count;
    }
    return count;
}

std::int32_t THE_PANEL_WIDTH(std::int32_t BV_X1, std::int32_t BV_Y1, std::int32_t p, std::int32_t BV_LPOINTER)
{
    const Restore keep(LastClosestStick);
    try {
        std::int32_t x = BV_X1;
        if (p != 0) {
            const std::size_t from = BV_LPOINTER > 0 ? static_cast<std::size_t>(BV_LPOINTER) : 0;
            const std::int32_t right = panelVertical(p, from);
            if (right > 0) {
                std::int32_t left = 0;
                for (std::int32_t q = p - 1; left == 0 && q >= 0; --q) left = panelVertical(q, from);
                if (left > 0) return left_side_of_stick(right, BV_Y1, BV_X1) - right_side_of_stick(left, BV_Y1, -100);
                x = unit();
            }
        }
        std::int32_t toRight = -1, toLeft = -1, rx = 0, ry = 0, lx = 0, ly = 0;
        ray(x, BV_Y1, 1, 0, toRight, 0, 0, rx, ry);
        ray(x, BV_Y1, -1, 0, toLeft, 0, 0, lx, ly);
        if (toRight == -1 || toLeft == -1) return 0;
        return rx - lx;
    } catch (const vb::Error&) {
        return 0;
    }
}

std::int32_t HORIZONTAL_PANEL_LOCATION_(std::int32_t panel, std::int32_t BV_Y1)
{
    const std::int32_t u = unit();
    std::string key;
    key += static_cast<char>(panel & 0xFF);
    key += C252;
    for (std::size_t at = StickRecordString.find(key); at != std::string::npos;
         at = StickRecordString.find(key, at + 1)) {
        const std::int32_t j = stickAt(at);
        if (j > StickCapacity() || RecordChar(j, RecLevel) > FrameLevel || RecordChar(j, RecOrientation) != 1 ||
            RecordChar(j, RecInUse) == 0)
            continue;
        const std::int32_t x = left_side_of_stick(j, BV_Y1, -100) - u;
        if (BV_Y1 == -1) BV_Y1 = (StickOutlineY(j, 98) + StickOutlineY(j, 99)) / 2;
        if (x < StickOutlineX(0, 98) + u) continue;
        LastClosestStick = -1;
        std::int32_t hx = 0, hy = 0;
        ray(x, BV_Y1, -1, 0, LastClosestStick, 0, 1, hx, hy);
        if (LastClosestStick < 1) return (x + u) / 2;
        const std::int32_t h = right_side_of_stick(LastClosestStick, BV_Y1, -100);
        return static_cast<std::int32_t>((static_cast<std::int64_t>(u) + x + h) / 2);
    }
    return StickOutlineX(0, 98) + FrameWidth / 2;
}

void UPDATE_FRAME_PANEL_COUNT(std::int32_t vert_being_deleted, std::int32_t BV_STK_LEVEL)
{
    const std::int32_t v = vert_being_deleted;
    const Restore keep(CurrentStickLevel);
    CurrentStickLevel = BV_STK_LEVEL;
    if (v < 1 || v > StickCapacity() || FrameLevel < BV_STK_LEVEL || StickAttributeTable(v, STK_ORIENT) != 1) return;
    const std::int32_t pan = StickAttributeTable(v, STK_PANEL);
    if (pan == 0 || pan == FramePanels || StickAttributeTable(v, STK_LEVEL) < 249) return;
    // Sticks relative to the deleted vertical lose their control stick.
    std::string packed;
    VBGENIN::ENCODE_2(v, packed);
    const std::string link = std::string(1, C251) + packed.substr(2, 2);
    for (std::size_t at = StickRecordString.find(link); at != std::string::npos; at = StickRecordString.find(link))
        StickRecordString.replace(at + 1, 2, std::string(2, '\0'));
    for (std::int32_t k = pan + 1; k <= FramePanels; ++k) {
        std::string key;
        key += static_cast<char>(k & 0xFF);
        key += C252;
        numberDown(key, STK_PANEL, k - 1);
        if (k <= PanelRowCounts.UBound()) PanelRowCounts(k - 1) = PanelRowCounts(k);
    }
    clearButtsNaming(v);
    --FramePanels;
}

void UPDATE_FRAME_ROW_COUNT(std::int32_t hor_being_deleted, std::int32_t BV_STK_LEVEL)
{
    const std::int32_t h = hor_being_deleted;
    const Restore keep(CurrentStickLevel);
    CurrentStickLevel = BV_STK_LEVEL;
    if (h < 1 || h > StickCapacity() || FrameLevel < BV_STK_LEVEL || StickAttributeTable(h, STK_ORIENT) != 0) return;
    const std::int32_t pan = StickAttributeTable(h, STK_PANEL);
    if (pan < 0 || pan > PanelRowCounts.UBound()) return;
    const std::int32_t rows = PanelRowCounts(pan);
    if (StickAttributeTable(h, STK_ROW) == rows || StickAttributeTable(h, STK_LEVEL) < 249) return;
    for (std::int32_t r = StickAttributeTable(h, STK_ROW) + 1; r <= rows; ++r) {
        std::string key;
        key += static_cast<char>(r & 0xFF);
        key += static_cast<char>(pan & 0xFF);
        key += C252;
        numberDown(key, STK_ROW, r - 1);
    }
    clearButtsNaming(h);
    --PanelRowCounts(pan);
}

}   // namespace VBFRMPRT
