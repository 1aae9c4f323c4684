// Glazing openings of the current frame: the opening at a point, its
// outline, daylight outline, centre and glass block size, its glazing, and
// the item address of a glazing entry.
#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <string_view>

namespace VBFRMPRT {

using namespace frame_state;

namespace {

const char C250 = static_cast<char>(250);
const char C251 = static_cast<char>(251);
const char C253 = static_cast<char>(253);
const char C255 = static_cast<char>(255);

std::string entryOf(const std::string& list, std::int32_t n)
{
    return VBGENIN::FIELD_OF(list, n, std::string_view(&C255, 1));
}

std::int32_t signed4(std::string_view text)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_SIGNED_4(v, text);
    return v;
}

std::string packed2(std::int32_t value)
{
    std::string text;
    VBGENIN::ENCODE_2(value, text);
    return text.substr(2, 2);
}

// Reads a count character and that many x values, then as many y values,
// from position p on; false when the record is too short or the count does
// not fit the vectors.
bool readPoints(const std::string& record, std::size_t& p, vb::Array<std::int32_t>& x, vb::Array<std::int32_t>& y,
                std::int32_t& n)
{
    if (p >= record.size()) return false;
    const std::int32_t c = static_cast<unsigned char>(record[p]);
    if (c > 98 || p + 1 + 8 * static_cast<std::size_t>(c) > record.size()) return false;
    for (std::int32_t i = 1; i <= c; ++i) {
        x(i) = signed4(std::string_view(record).substr(p + 1 + 4 * static_cast<std::size_t>(i - 1), 4));
        y(i) = signed4(std::string_view(record).substr(p + 1 + 4 * static_cast<std::size_t>(c + i - 1), 4));
        if (x(i) < 0) OpeningArcFlag = 1;
    }
    n = c;
    p += 1 + 8 * static_cast<std::size_t>(c);
    return true;
}

// The head of a circuit entry: the text before its chr(253).
std::string headOf(std::int32_t opening)
{
    const std::string entry = entryOf(OpeningCircuitList, opening);
    return entry.substr(0, entry.find(C253));
}

}   // namespace

void GENERATE_GLAZING_DIMENSIONS(std::int32_t ID, vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                 vb::Array<std::int32_t>& Z, std::int32_t& N, vb::Array<std::int32_t>& XDLO,
                                 vb::Array<std::int32_t>& YDLO, vb::Array<std::int32_t>& ZDLO, std::int32_t& NDLO,
                                 std::int32_t& CLX, std::int32_t& CLY, std::int32_t& BLK_WIDTH,
                                 std::int32_t& BLK_HEIGHT)
{
    OpeningArcFlag = 0;
    for (vb::Array<std::int32_t>* v : {&X, &Y, &Z, &XDLO, &YDLO, &ZDLO}) v->ReDim(0, 100);
    if (ID < 1) return;
    const std::string record = entryOf(OpeningList, ID);
    if (record.empty()) return;
    std::size_t p = 0;
    if (!readPoints(record, p, X, Y, N)) return;
    if (!readPoints(record, p, XDLO, YDLO, NDLO)) return;

    const std::string entry = entryOf(OpeningCircuitList, ID);
    const std::size_t a = entry.find(C251);
    if (a != std::string::npos && a + 8 <= entry.size()) {
        VBGENIN::DECODE_3(CLX, std::string_view(entry).substr(a + 1, 3));
        VBGENIN::DECODE_3(CLY, std::string_view(entry).substr(a + 5, 3));
    }
    if (FrameShapeCode == 0) {
        // A centre left of the outline gives way to the middle of its box.
        std::int32_t xmax = 0, ymax = 0, xmin = 0, ymin = 0;
        for (long i = 0; i <= 100; ++i) {
            xmax = std::max(xmax, X(i));
            ymax = std::max(ymax, Y(i));
            if (X(i) > 0 && (xmin == 0 || X(i) < xmin)) xmin = X(i);
            if (Y(i) > 0 && (ymin == 0 || Y(i) < ymin)) ymin = Y(i);
        }
        if (CLX < xmin) {
            CLX = static_cast<std::int32_t>((static_cast<std::int64_t>(xmax) + xmin) / 2);
            CLY = static_cast<std::int32_t>((static_cast<std::int64_t>(ymax) + ymin) / 2);
        }
    }
    VBGEOUT1::WRAP_POINT_LIST(X, Y, N);
    VBGEOUT1::WRAP_POINT_LIST(XDLO, YDLO, NDLO);
    if (record.size() >= p + 8) {
        BLK_WIDTH = signed4(std::string_view(record).substr(record.size() - 8, 4));
        BLK_HEIGHT = signed4(std::string_view(record).substr(record.size() - 4, 4));
    }
    if (!GlassSizeOverrideList.empty()) {
        const std::size_t at = GlassSizeOverrideList.find(packed2(ID) + C250);
        if (at != std::string::npos) {
            const std::size_t end = GlassSizeOverrideList.find(C255, at);
            const std::string override =
                GlassSizeOverrideList.substr(at, end == std::string::npos ? std::string::npos : end - at);
            const std::string_view d(&C250, 1);
            const std::string w = VBGENIN::FIELD_OF(override, 2, d), h = VBGENIN::FIELD_OF(override, 3, d);
            if (w.size() >= 4 && h.size() >= 4) {
                BLK_WIDTH = signed4(w);
                BLK_HEIGHT = signed4(h);
            }
        }
    }
}

void IDENTIFY_OPENING(std::int32_t x, std::int32_t y, std::int32_t& ID, std::int32_t& XBAR, std::int32_t& YBAR,
                      std::int32_t STK_ID, std::int32_t STK_SIDE, std::int32_t LAST_ID_USED)
{
    if (GlazedOpeningCount == 0) {
        std::int32_t glazing = 0;
        VBGENIN::DECODE_2(glazing, std::string_view(FrameGlazingList).substr(0, 2));
        VBFRQUEN::compute_LINEAR_glazing(glazing, "", 1);
    }
    std::string key;
    if (STK_ID > 0) {
        key = packed2(STK_ID);
        if (STK_SIDE > 0) key += static_cast<char>(STK_SIDE & 0xFF);
    }
    static thread_local vb::Array<std::int32_t> ox, oy, oz, dx, dy, dz;
    for (ID = LAST_ID_USED > 0 ? LAST_ID_USED : 1; ID <= GlazedOpeningCount; ++ID) {
        if (!key.empty()) {
            const std::string entry = entryOf(OpeningCircuitList, ID);
            bool bounded = false;
            for (std::size_t p = 0; p + key.size() <= entry.size() && !bounded; p += 3)
                bounded = entry.compare(p, key.size(), key) == 0;
            if (!bounded) continue;
        }
        std::int32_t n = 0, ndlo = 0, width = 0, height = 0;
        GENERATE_GLAZING_DIMENSIONS(ID, ox, oy, oz, n, dx, dy, dz, ndlo, XBAR, YBAR, width, height);
        if (n > 0 && VBGEOUTE::POINT_WITHIN_OUTLINE_(ox, oy, oz, n, x, y, 0) > 0) return;
    }
    ID = 0;
}

void IDENTIFY_GLAZING(std::int32_t x, std::int32_t y, std::int32_t& SHP_ID, std::int32_t& XBAR, std::int32_t& YBAR,
                      std::int32_t& GL_O4, std::int32_t& GL_THICKNESS, std::string& symbol, std::int32_t& PANEL,
                      std::int32_t& ROW)
{
    IDENTIFY_OPENING(x, y, SHP_ID, XBAR, YBAR, 0, 0, 1);
    if (SHP_ID == 0) return;
    const std::string head = headOf(SHP_ID);
    if (head.size() < 5) return;
    PANEL = static_cast<unsigned char>(head[head.size() - 2]);
    ROW = static_cast<unsigned char>(head[head.size() - 1]);
    const std::string item = head.substr(head.size() - 5, 2);
    VBGENIN::DECODE_2(GL_O4, item);
    // The glazing's entry in the frame's glazing list: thickness and symbol;
    // none found gives thickness 0 and no symbol.
    GL_THICKNESS = 0;
    symbol.clear();
    for (std::size_t p = 0; p + 12 <= FrameGlazingList.size(); p += 12)
        if (FrameGlazingList.compare(p, 2, item) == 0) {
            VBGENIN::DECODE_4(GL_THICKNESS, std::string_view(FrameGlazingList).substr(p + 2, 4));
            symbol = FrameGlazingList.substr(p + 6, 2);
            break;
        }
}

void GENERATE_THE_GLAZING_PARAMETERS(std::int32_t ID, vb::Array<std::int32_t>& X, vb::Array<std::int32_t>& Y,
                                     vb::Array<std::int32_t>& Z, std::int32_t& N, vb::Array<std::int32_t>& XDLO,
                                     vb::Array<std::int32_t>& YDLO, vb::Array<std::int32_t>& ZDLO, std::int32_t& NDLO,
                                     std::int32_t& PRT_ID, std::string& SYMB_, std::int32_t& PANEL, std::int32_t& ROW,
                                     std::int32_t& BLK_WIDTH, std::int32_t& BLK_HEIGHT, std::int32_t& CLX,
                                     std::int32_t& CLY, std::int32_t& GLAZING_THICKNESS, std::int32_t& PERIML,
                                     double& Area)
{
    VBFRQUEN::COMPUTE_GLAZING_PERIMETER_SIZE(ID, BLK_WIDTH, BLK_HEIGHT, PERIML, Area, X, Y, Z, N, XDLO, YDLO, ZDLO,
                                             NDLO, CLX, CLY);
    const std::string entry = entryOf(OpeningCircuitList, ID);
    const std::size_t a = entry.find(C251);
    PRT_ID = 0;
    GLAZING_THICKNESS = 0;
    if (a == std::string::npos || a + 16 > entry.size()) return;
    SYMB_ = entry.substr(a + 9, 2);
    const std::string item = entry.substr(a + 11, 2);
    PANEL = static_cast<unsigned char>(entry[a + 14]);
    ROW = static_cast<unsigned char>(entry[a + 15]);
    // The glazing's entry in the frame's list; none: entry 0, thickness 0.
    for (std::size_t p = 0; p + 12 <= FrameGlazingList.size(); p += 12)
        if (FrameGlazingList.compare(p, 2, item) == 0) {
            PRT_ID = static_cast<std::int32_t>(p / 12) + 1;
            VBGENIN::DECODE_4(GLAZING_THICKNESS, std::string_view(FrameGlazingList).substr(p + 2, 4));
            return;
        }
}

void DETERMINE_GLAZING_PRODUCT_CODE(std::int32_t PRT_ID, std::int32_t& O4)
{
    // Entry 0 and below would read before the start of the list.
    if (PRT_ID < 1)
        vb::raise(vb::ErrInvalidCall, "Glazing entry " + std::to_string(PRT_ID) + " does not exist", "VBFRMPRT");
    const std::size_t p = static_cast<std::size_t>(PRT_ID - 1) * 12;
    O4 = 0;
    if (p < FrameGlazingList.size()) VBGENIN::DECODE_2(O4, std::string_view(FrameGlazingList).substr(p, 2));
}

}   // namespace VBFRMPRT
