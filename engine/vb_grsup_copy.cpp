// A copy of a stick between new ends (or the stick itself reshaped), trimmed
// to the members its line meets, after the members fixed against the stick
// were detached and inserted again.
#include "engine/CPPGUTES.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMSUP.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

#include <algorithm>

namespace vb_grsup {

using namespace detail;

namespace {

// Sets the two ends of a stick's side 1 and the corners across them on side 2.
void setEnds(std::int32_t c, std::int32_t ixl, std::int32_t iyl, std::int32_t ixr, std::int32_t iyr)
{
    using namespace frame_state;
    const std::int32_t ns = VBFRMPRT::nspts_(c), nr = VBFRMPRT::nr_(c);
    struct Point {
        std::int32_t i, x, y;
    };
    for (const Point& p :
         {Point{1, ixl, iyl}, Point{2 * ns + nr - 2, ixl, iyl}, Point{ns, ixr, iyr}, Point{ns + nr - 1, ixr, iyr}}) {
        const std::int32_t i = p.i, x = p.x, y = p.y;
        if (i < 1 || i > 99) continue;
        StickOutlineX(c, i) = x;
        StickOutlineY(c, i) = y;
    }
}

// Where a ray from (x, y) along d meets a member in use (stick s left out);
// `none` when it meets nothing.
void meet(std::int32_t s, std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t& hx, std::int32_t& hy)
{
    std::int32_t met = 0, wp = 0, nspts = 0, nl = 0, nr = 0, part = 0;
    double distance = -1;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, dx, dy, met, wp, distance, nspts, nl, nr, part, hx, hy, -s, 0,
                                        frame_state::CurrentStickLevel, -1);
}

}   // namespace

void make_the_stick_COPY_OF(std::int32_t stick, std::int32_t& newStick, std::int32_t x, std::int32_t y,
                            std::int32_t panel, std::int32_t row, std::int32_t position, std::int32_t ixl,
                            std::int32_t iyl, std::int32_t ixr, std::int32_t iyr)
{
    using namespace frame_state;
    auto& A = StickAttributeTable;
    const std::int32_t s = stick < 0 ? -stick : stick;
    // Stick 0 is the frame's own outline: it is never copied or reshaped.
    newStick = 0;
    if (s < 1 || s > StickCount() || s > StickCapacity()) return;
    const std::int32_t c = stick < 0 ? s : StickCount() + 1;
    VBFACEMM::ensure_stick_room(c);
    newStick = c;
    const std::int32_t o = A(s, STK_ORIENT);
    const std::int32_t ns = VBFRMPRT::nspts_(s);
    if (ixl == -1) ixl = vb::CLng(absX(StickOutlineX(s, 1)));
    if (iyl == -1) iyl = StickOutlineY(s, 1);
    if (ixr == -1) ixr = vb::CLng(absX(StickOutlineX(s, ns)));
    if (iyr == -1) iyr = StickOutlineY(s, ns);

    if (s == c) {
        setEnds(s, ixl, iyl, ixr, iyr);
        INITIALIZE_STICK_DIMENSIONS(s, x, y, StickOutlineX(s, 0), o);
        VBGEOUTE::UPDATE_STICK_EXTENTS(s);
    }

    // Members fixed against the stick are let go, inserted again and fixed
    // against what they now meet.
    const std::string& columns = VBFRMPRT::ButtAttributeColumns;
    for (std::int32_t i = 1, count = StickCount(); i <= count; ++i) {
        if (!isLive(i)) continue;
        bool holds = false;
        for (const char col : columns) holds = holds || A(i, static_cast<unsigned char>(col)) == s;
        if (!holds) continue;
        const std::int32_t l = A(i, STK_LEFT_BUTTS), r = A(i, STK_RIGHT_BUTTS);
        if (l == 0 && r == 0) continue;
        if (l == s) VBFACEMM::stick_index_(i, STK_LEFT_BUTTS, 0);
        if (r == s) VBFACEMM::stick_index_(i, STK_RIGHT_BUTTS, 0);
        RE_INSERT_STICK(i, -1, -1, 0, 0);
        if (l != 0) VBFACEMM::stick_index_(i, STK_LEFT_BUTTS, A(i, STK_LEFT_BUTT_1));
        if (r != 0) VBFACEMM::stick_index_(i, STK_RIGHT_BUTTS, A(i, STK_RIGHT_BUTT_1));
    }

    if (s != c) {
        for (std::int32_t i = 0; i <= 100; ++i) StickOutlineX(c, i) = StickOutlineY(c, i) = StickOutlineZ(c, i) = 0;
        for (std::int32_t a = 0; a <= StickAttributeCount; ++a) A(c, a) = 0;
        const std::int32_t n = std::min(StickOutlineX(s, 100), 99);
        for (std::int32_t i = 0; i <= n; ++i) {
            StickOutlineX(c, i) = StickOutlineX(s, i);
            StickOutlineY(c, i) = StickOutlineY(s, i);
            StickOutlineZ(c, i) = StickOutlineZ(s, i);
        }
        std::string record = recordOf(s);
        record[RecRow] = static_cast<char>(row & 0xFF);
        record[RecPanel] = static_cast<char>(panel & 0xFF);
        setRecordOf(c, record);
        VBFRMSUP::SET_STICK_INDEXS(s, c, panel, row, ixl, iyl, ixr, iyr, position);
        // Ends the piece kind left without a point count have the two points
        // of a square end; then the point count, from which the side's follows.
        if (A(c, STK_NL) == 0) VBFACEMM::stick_index_(c, STK_NL, VBFRMPRT::nl_(c));
        if (A(c, STK_NR) == 0) VBFACEMM::stick_index_(c, STK_NR, VBFRMPRT::nr_(c));
        VBFACEMM::stick_index_(
            c, STK_NPTS,
            VBFRMPRT::nl_(c) + StickOutlineX(s, 100) - VBFRMPRT::nl_(s) + VBFRMPRT::nr_(c) - VBFRMPRT::nr_(s));
        setEnds(c, ixl, iyl, ixr, iyr);
        VBGEOUTE::UPDATE_STICK_EXTENTS(c);
        StickOutlineX(c, 0) = StickOutlineX(s, 0);
        StickOutlineY(c, 0) = StickOutlineY(s, 0);
    }

    double dx = 1, dy = 0;
    if (o == OrientVertical) {
        dx = 0;
        dy = 1;
    } else if (o != OrientHorizontal) {
        dx = static_cast<double>(ixr) - ixl;
        dy = static_cast<double>(iyr) - iyl;
        VBGEOUTE::UNIT_VECTOR(dx, dy);
    }
    // The copy waits to be inserted: the searches below pass it over.
    SetRecordChar(c, RecInUse, 0);
    CurrentStickLevel = A(s, STK_LEVEL);

    // Trimmed to the members met each way along its line from its middle; an
    // end that meets nothing stays where it was asked.
    std::int32_t rx = 999999999, ry = 999999999, lx = -999999999, ly = -999999999;
    meet(s, static_cast<std::int32_t>((static_cast<std::int64_t>(ixl) + ixr) / 2),
         static_cast<std::int32_t>((static_cast<std::int64_t>(iyl) + iyr) / 2), dx, dy, rx, ry);
    const std::int64_t hitX = rx == 999999999 ? ixr : rx, hitY = ry == 999999999 ? iyr : ry;
    meet(s, static_cast<std::int32_t>((ixl + hitX) / 2), static_cast<std::int32_t>((iyl + hitY) / 2), -dx, -dy, lx, ly);
    const std::int32_t leftX = std::max(lx, ixl), leftY = std::max(ly, iyl);
    const std::int32_t rightX = std::min(rx, ixr), rightY = std::min(iyr, ry);
    VBFRMSUP::SET_STICK_INDEXS(s, c, panel, row, leftX, leftY, rightX, rightY, position);
    // The trimmed ends become the copy's side 1 ends before side 2 is built.
    setEnds(c, leftX, leftY, rightX, rightY);
    INITIALIZE_STICK_DIMENSIONS(c, x, y, StickOutlineX(c, 0), o);
    VBGEOUTE::UPDATE_STICK_EXTENTS(c);
}

}   // namespace vb_grsup
