// The sticks of a new rectangular frame of P panels by R rows, in the design
// styles 1, 2, 3 and 5.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string>

namespace VBGEOUT1 {

namespace {

using namespace frame_state;

struct Grid {
    std::int32_t P = 1, R = 1, style = 1;
    std::int32_t x0 = 1, y0 = 1, xr = 0, yt = 0, hc = 0;
    std::int32_t fwLJ = 0, fwRJ = 0, fwS = 0, fwH = 0, fwV = 0, fwIH = 0;
    std::int32_t o4LJ = 0, o4RJ = 0, o4S = 0, o4H = 0, o4V = 0, o4IH = 0;
    std::int32_t xL = 0, xR = 0, yS = 0, yH = 0, dw = 0, dh = 0;

    std::int32_t leftJamb() const { return style == 1 ? 1 : style == 5 ? 2 : 3; }
    std::int32_t rightJamb() const { return leftJamb() + P; }
    std::int32_t vertical(std::int32_t i) const { return leftJamb() + i; }
    std::int32_t sillPiece(std::int32_t i) const
    {
        return style == 1 ? P + 2 + (i - 1) * (R + 1) : P + 3 + (i - 1) * R;
    }
    std::int32_t horizontal(std::int32_t i, std::int32_t j) const
    {
        return (style == 2 || style == 3) ? P + 3 + (i - 1) * (R - 1) + j : sillPiece(i) + j;
    }
    // Faces of the sticks on the left and right of panel i.
    std::int32_t a(std::int32_t i) const { return xL + i * dw + (i - 1) * fwV; }
    std::int32_t panelLeft(std::int32_t i) const { return i == 1 ? xL : a(i - 1) + fwV; }
    std::int32_t panelRight(std::int32_t i) const { return i == P ? xR : a(i); }
    std::int32_t stickLeftOf(std::int32_t i) const { return i == 1 ? leftJamb() : vertical(i - 1); }
    std::int32_t stickRightOf(std::int32_t i) const { return i == P ? rightJamb() : vertical(i); }
    std::int32_t b(std::int32_t j) const { return yS + j * dh + (j - 1) * fwIH; }
};

std::int32_t o4Of(VBGEOUT1::NamedFunction f)
{
    return VBFRMPRT::PART_NO_(VBGEOUT1::FunctionCode(f), 0);
}

void setX(std::int32_t k, std::int32_t o4, std::int32_t left, std::int32_t right, bool vertical)
{
    StickOutlineX(k, 0) = o4;
    if (vertical) {
        StickOutlineX(k, 1) = left;
        StickOutlineX(k, 2) = left;
        StickOutlineX(k, 3) = right;
        StickOutlineX(k, 4) = right;
    } else {
        StickOutlineX(k, 1) = left;
        StickOutlineX(k, 2) = right;
        StickOutlineX(k, 3) = right;
        StickOutlineX(k, 4) = left;
    }
    StickOutlineX(k, 98) = std::min(left, right);
    StickOutlineX(k, 99) = std::max(left, right);
}

void setY(std::int32_t k, std::int32_t bottom, std::int32_t top, bool vertical)
{
    if (vertical) {
        StickOutlineY(k, 1) = bottom;
        StickOutlineY(k, 2) = top;
        StickOutlineY(k, 3) = top;
        StickOutlineY(k, 4) = bottom;
    } else {
        StickOutlineY(k, 1) = top;
        StickOutlineY(k, 2) = top;
        StickOutlineY(k, 3) = bottom;
        StickOutlineY(k, 4) = bottom;
    }
    StickOutlineY(k, 98) = std::min(bottom, top);
    StickOutlineY(k, 99) = std::max(bottom, top);
}

void outline(std::int32_t k, std::int32_t o4, std::int32_t left, std::int32_t right, std::int32_t bottom,
             std::int32_t top, bool vertical)
{
    setX(k, o4, left, right, vertical);
    setY(k, bottom, top, vertical);
}

// Record characters p+1..p+13 (horizontals p+1..p+10).
void record(std::int32_t k, VBGEOUT1::NamedFunction f, std::int32_t row, std::int32_t panel, std::int32_t orientation,
            std::int32_t fixed, bool horizontalPiece)
{
    std::string code;
    VBGENIN::ENCODE_3(VBGEOUT1::FunctionCode(f), code);
    for (int i = 0; i < 3; ++i)
        SetRecordChar(k, RecFunction + i, static_cast<unsigned char>(code[static_cast<std::size_t>(i)]));
    SetRecordChar(k, RecDoorGroup, 0);
    SetRecordChar(k, RecRow, row);
    SetRecordChar(k, RecPanel, panel);
    SetRecordChar(k, RecLevelMarker, 252);
    SetRecordChar(k, RecLevel, CurrentStickLevel);
    SetRecordChar(k, RecOrientation, orientation);
    SetRecordChar(k, RecControlMarker, 251);
    if (horizontalPiece) return;
    SetRecordChar(k, RecControl, 0);
    SetRecordChar(k, RecControl + 1, 0);
    SetRecordChar(k, RecFixed, fixed);
}

void put(std::int32_t k, std::int32_t column, std::int32_t value)
{
    VBFACEMM::stick_index_(k, column, value);
}

void butts(std::int32_t k, bool left, std::int32_t stick, std::int32_t pt1, std::int32_t pt2)
{
    put(k, left ? STK_LEFT_BUTT_1 : STK_RIGHT_BUTT_1, stick);
    put(k, left ? STK_LEFT_BUTT_2 : STK_RIGHT_BUTT_2, stick);
    if (pt1 < 0) return;
    put(k, left ? STK_LEFT_BUTT_1_PT : STK_RIGHT_BUTT_1_PT, pt1);
    put(k, left ? STK_LEFT_BUTT_2_PT : STK_RIGHT_BUTT_2_PT, pt2);
}

void level(std::int32_t k, VBGEOUT1::NamedFunction f)
{
    put(k, STK_LEVEL, vb_grsup::THE_LEVEL_OF(VBGEOUT1::FunctionName(f), 0, 0, 0));
}

}   // namespace

void GENERATE_GRID_STICKS(std::int32_t width, std::int32_t height, std::int32_t P, std::int32_t R, std::int32_t style)
{
    if (P < 1 || R < 1 || (style != 1 && style != 2 && style != 3 && style != 5)) vb::raise(vb::ErrInvalidCall);
    const std::int32_t keptWidth = FrameWidth, keptHeight = FrameHeight, keptPanels = FramePanels, keptRows = FrameRows,
                       keptStyle = DesignStyle;
    FrameWidth = width;
    FrameHeight = height;
    FramePanels = P;
    FrameRows = R;
    DesignStyle = style;
    try {
        Grid g;
        g.P = P;
        g.R = R;
        g.style = style;
        std::int64_t n64 = style == 1   ? static_cast<std::int64_t>(P) * (R + 2) + 1
                           : style == 5 ? static_cast<std::int64_t>(P) * (R + 1) + 2
                                        : static_cast<std::int64_t>(P) * R + 3;
        if (n64 > 62499) vb::raise(vb::ErrOverflow);   // stick numbers are 2-character packed numbers
        const std::int32_t N = static_cast<std::int32_t>(n64);
        VBFACEMM::ensure_stick_room(N);
        g.x0 = std::max<std::int32_t>(PerimeterX(98), 1);
        g.y0 = std::max<std::int32_t>(PerimeterY(98), 1);
        g.xr = FrameRightX;
        g.yt = FrameTopY;
        g.hc = HeadChannelAllowance;

        // Blank records: chr(252) at 7, chr(251) at 10, chr(1) at 19, chr(253)
        // opening the next record.
        const std::size_t W = static_cast<std::size_t>(StickRecordWidth);
        StickRecordString.assign(W * static_cast<std::size_t>(N) + 1, '\0');
        for (std::int32_t k = 1; k <= N; ++k) {
            const std::size_t p = static_cast<std::size_t>(k - 1) * W;   // 0-based record start
            StickRecordString[p + 7] = static_cast<char>(252);
            StickRecordString[p + 10] = static_cast<char>(251);
            StickRecordString[p + 19] = static_cast<char>(1);
            StickRecordString[p + 20] = static_cast<char>(253);
            StickAttributeTable(k, STK_NL) = 2;
            StickAttributeTable(k, STK_NR) = 2;
            put(k, STK_NPTS, 4);
            StickAttributeTable(k, STK_QUANTITY) = 1;
        }
        StickRecordString[0] = static_cast<char>(253);

        std::int32_t none = 0;
        g.o4LJ = o4Of(LEFT_JAMB);
        g.fwLJ = VBFRMPRT::FR_WID(g.o4LJ, none);
        g.o4RJ = o4Of(RIGHT_JAMB);
        g.fwRJ = VBFRMPRT::FR_WID(g.o4RJ, none);
        g.o4S = o4Of(SILL);
        g.fwS = VBFRMPRT::FR_WID(g.o4S, none);
        g.o4H = o4Of(HEAD);
        g.fwH = VBFRMPRT::FR_WID(g.o4H, none);
        g.o4V = o4Of(INTERIOR_VERTICAL);
        g.fwV = VBFRMPRT::FR_WID(g.o4V, none);
        g.o4IH = o4Of(INTERIOR_HORIZONTAL);
        g.fwIH = VBFRMPRT::FR_WID(g.o4IH, none);
        g.xL = g.x0 + g.fwLJ;
        g.xR = g.xr - g.fwRJ;
        g.yS = g.y0 + g.fwS;
        g.yH = g.yt - g.fwH;
        g.dw = (g.xR - g.xL - g.fwV * (P - 1)) / P;
        g.dh = (g.yH - g.yS - g.fwIH * (R - 1)) / R;
        CurrentStickLevel = 0;

        const bool full = style == 2 || style == 3;
        if (full) {   // the full-width sill, stick 1
            setX(1, g.o4S, g.x0, g.xr, false);
            put(1, STK_FIXED_Y, g.yS);
            setY(1, g.y0, g.yS, false);
            put(1, STK_ORIENT, 0);
            put(1, STK_PANEL, 1);
            record(1, SILL, 0, 1, 0, 1, false);
            level(1, SILL);
            StickAttributeTable(1, STK_QUANTITY) = 1;
            StickAttributeTable(1, STK_PERIM_SIDE) = 2;
            StickAttributeTable(1, STK_SIDE_CODE) = 2;
        }
        const std::int32_t head = style == 5 ? 1 : 2;
        if (style != 1) {   // the full-width head
            outline(head, g.o4H, g.x0, g.xr, g.yH, g.yt, false);
            record(head, HEAD, R, 1, 0, 1, false);
            level(head, HEAD);
            put(head, STK_ORIENT, 0);
            put(head, STK_ROW, R);
            put(head, STK_PANEL, 1);
            put(head, STK_FIXED_Y, g.yt);
            put(head, STK_PERIM_SIDE, 1);
            ++CurrentStickLevel;
        }

        // The jambs.
        const std::int32_t lj = g.leftJamb(), rj = g.rightJamb();
        setX(lj, g.o4LJ, g.x0, g.xL, true);
        setX(rj, g.o4RJ, g.xR, g.xR + g.fwRJ, true);
        record(lj, LEFT_JAMB, 0, 0, 1, 1, false);
        record(rj, RIGHT_JAMB, 0, P, 1, 1, false);
        std::int32_t bottom = g.y0, top = g.yt - g.hc;
        if (full) {
            bottom = g.yS;
            top = g.yH;
        } else if (style == 5) {
            top = g.yH;
        }
        setY(lj, bottom, top, true);
        setY(rj, bottom, top, true);
        if (full) {
            butts(lj, true, 1, 1, 1);
            butts(rj, true, 1, 1, 1);
            butts(lj, false, head, 3, 3);
            butts(rj, false, head, 3, 3);
        } else if (style == 5) {
            butts(lj, false, head, 4, 3);
            butts(rj, false, head, 3, 3);
        }
        put(lj, STK_PERIM_SIDE, 1);
        put(lj, STK_FIXED_X, g.x0 + 1);
        put(lj, STK_ORIENT, 1);
        level(lj, LEFT_JAMB);
        level(rj, RIGHT_JAMB);
        put(rj, STK_PERIM_SIDE, 2);
        put(rj, STK_FIXED_X, StickOutlineX(rj, 1));
        put(rj, STK_ORIENT, 1);
        put(rj, STK_PANEL, P);

        for (std::int32_t i = 1; i <= P; ++i) {
            if (i < P) {
                const std::int32_t v = g.vertical(i);
                outline(v, g.o4V, g.a(i), g.a(i) + g.fwV, bottom, top, true);
                if (full) butts(v, true, 1, 1, 1);
                if (style != 1) butts(v, false, head, 3, 3);
                record(v, INTERIOR_VERTICAL, 0, i, 1, 0, false);
                put(v, STK_ORIENT, 1);
                put(v, STK_PANEL, i);
                level(v, INTERIOR_VERTICAL);
            }
            const std::int32_t left = g.stickLeftOf(i), right = g.stickRightOf(i);
            const std::int32_t xa = g.panelLeft(i), xb = g.panelRight(i);
            if (style == 1 || style == 5) {
                const std::int32_t s = g.sillPiece(i);
                outline(s, g.o4S, xa, xb, g.yS - g.fwS, g.yS, false);
                record(s, SILL, 0, i, 0, 1, false);
                put(s, STK_PERIM_SIDE, 2);
                put(s, STK_FIXED_Y, g.yS);
                put(s, STK_ORIENT, 0);
                butts(s, true, left, -1, -1);
                butts(s, false, right, -1, -1);
                put(s, STK_PANEL, i);
                level(s, SILL);
            }
            if (style == 1) {
                const std::int32_t h = g.sillPiece(i) + R;
                outline(h, g.o4H, xa, xb, g.yt - g.hc - g.fwH, g.yt - g.hc, false);
                record(h, HEAD, R, i, 0, 1, false);
                put(h, STK_PERIM_SIDE, 1);
                put(h, STK_FIXED_Y, g.yt - g.hc);
                put(h, STK_ORIENT, 0);
                put(h, STK_ROW, R);
                level(h, HEAD);
                butts(h, true, left, -1, -1);
                butts(h, false, right, -1, -1);
                put(h, STK_PANEL, i);
            }
            for (std::int32_t j = 1; j <= R - 1; ++j) {
                const std::int32_t h = g.horizontal(i, j);
                outline(h, g.o4IH, xa, xb, g.b(j), g.b(j) + g.fwIH, false);
                record(h, INTERIOR_HORIZONTAL, j, i, 0, 0, true);
                put(h, STK_ORIENT, 0);
                put(h, STK_ROW, j);
                put(h, STK_PANEL, i);
                put(h, STK_LEFT_BUTT_1, left);
                put(h, STK_LEFT_BUTT_2, left);
                put(h, STK_RIGHT_BUTT_1, right);
                put(h, STK_RIGHT_BUTT_2, right);
                put(h, STK_LEFT_BUTT_1_PT, 3);
                put(h, STK_LEFT_BUTT_2_PT, 3);
                put(h, STK_RIGHT_BUTT_1_PT, 1);
                put(h, STK_RIGHT_BUTT_2_PT, 1);
                level(h, INTERIOR_HORIZONTAL);
            }
        }
        if (style == 3) EXTEND_JAMBS_FULL_HEIGHT();

        for (std::int32_t k = 1; k <= N; ++k) {
            if (StickAttributeTable(k, STK_LEVEL) == 250) continue;
            const bool vertical = StickAttributeTable(k, STK_ORIENT) == 1;
            const std::int64_t length = vertical ? static_cast<std::int64_t>(StickOutlineY(k, 2)) - StickOutlineY(k, 1)
                                                 : static_cast<std::int64_t>(StickOutlineX(k, 2)) - StickOutlineX(k, 1);
            put(k, STK_LENGTH, vb::CLng(static_cast<double>(length)));
            StickOutlineX(k, 5) = StickOutlineX(k, 1);
            StickOutlineY(k, 5) = StickOutlineY(k, 1);
            StickOutlineX(k, 97) =
                static_cast<std::int32_t>((static_cast<std::int64_t>(StickOutlineX(k, 98)) + StickOutlineX(k, 99)) / 2);
            StickOutlineY(k, 97) =
                static_cast<std::int32_t>((static_cast<std::int64_t>(StickOutlineY(k, 98)) + StickOutlineY(k, 99)) / 2);
        }
    } catch (...) {
        FrameWidth = keptWidth;
        FrameHeight = keptHeight;
        FramePanels = keptPanels;
        FrameRows = keptRows;
        DesignStyle = keptStyle;
        throw;
    }
    FrameWidth = keptWidth;
    FrameHeight = keptHeight;
    FramePanels = keptPanels;
    FrameRows = keptRows;
    DesignStyle = keptStyle;
}

void EXTEND_JAMBS_FULL_HEIGHT()
{
    const std::int32_t P = FramePanels;
    const std::int32_t lj = 3, rj = P + 3;
    for (std::int32_t col : {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_LEFT_BUTT_1_PT,
                             STK_LEFT_BUTT_2_PT, STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT}) {
        put(lj, col, 0);
        put(rj, col, 0);
    }
    put(lj, STK_LEVEL, 0);
    put(1, STK_LEFT_BUTT_1, lj);
    put(1, STK_RIGHT_BUTT_1, rj);
    put(rj, STK_LEVEL, 0);
    put(2, STK_LEFT_BUTT_1, lj);
    put(2, STK_RIGHT_BUTT_1, rj);
    for (std::int32_t k : {2, 1}) {
        put(k, STK_LEFT_BUTT_1_PT, 3);
        put(k, STK_RIGHT_BUTT_1_PT, 1);
    }
    for (std::int32_t k : {1, 2}) {
        put(k, STK_LEFT_BUTT_2, lj);
        put(k, STK_RIGHT_BUTT_2, rj);
        put(k, STK_LEFT_BUTT_2_PT, 3);
        put(k, STK_RIGHT_BUTT_2_PT, 1);
    }
    const std::int32_t yt = FrameTopY;
    for (std::int32_t k : {lj, rj}) {
        StickOutlineY(k, 1) = StickOutlineY(k, 4) = PerimeterY(98);
        StickOutlineY(k, 2) = StickOutlineY(k, 3) = yt;
        StickOutlineY(k, 98) = StickOutlineY(k, 1);
        StickOutlineY(k, 99) = StickOutlineY(k, 2);
    }
    const std::int32_t xL = StickOutlineX(lj, 4), xR = StickOutlineX(rj, 1);
    for (std::int32_t k : {1, 2}) {
        StickOutlineX(k, 1) = StickOutlineX(k, 4) = xL;
        StickOutlineX(k, 2) = StickOutlineX(k, 3) = xR;
        StickOutlineX(k, 98) = StickOutlineX(k, 1);
        StickOutlineX(k, 99) = StickOutlineX(k, 2);
    }
}

}   // namespace VBGEOUT1
