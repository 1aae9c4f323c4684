// Setting up a stick, inserting it between the sticks its ends meet, and
// completing those ends; the re-insertion of the sticks that butt into it.
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "engine/CPPGUTES.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/seam.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vb_gr {

namespace {

using namespace frame_state;

// Meeting points of the last end completed, for the caller.
std::int32_t g_meetAX = 0, g_meetAY = 0, g_meetBX = 0, g_meetBY = 0;

std::int32_t attr(std::int32_t k, std::int32_t column)
{
    return StickAttributeTable(k, column);
}

void put(std::int32_t k, std::int32_t column, std::int32_t value)
{
    VBFACEMM::stick_index_(k, column, value);
}

std::string id2(std::int32_t stick)
{
    std::string t;
    VBGENIN::ENCODE_2(stick, t);
    return t.substr(2, 2);
}

std::int32_t idAt(const std::string& list, std::size_t pos)   // 0-based
{
    if (pos + 2 > list.size()) return 0;
    std::int32_t v = 0;
    VBGENIN::DECODE_2(v, std::string_view(list).substr(pos, 2));
    return v;
}

std::int32_t lng(double v)
{
    return vb::CLng(v);
}

// The inserted flag: the last character of the stick's record.
void setInsertedFlag(std::int32_t stick, std::int32_t value)
{
    SetRecordChar(stick, RecInUse, value);
}

std::int32_t frameMinX()
{
    return StickOutlineX(0, 98);
}

std::int32_t frameMinY()
{
    return StickOutlineY(0, 98);
}

// One ray search along (vx, vy) from (x, y), stepped back half an inch at a
// time up to ten times while it meets nothing.  True with the stick met, its
// working point and the hit point; the start point is left where the last
// search ran from.
bool searchBack(std::int32_t& x, std::int32_t& y, double vx, double vy, std::int32_t stick, std::int32_t specific,
                std::int32_t& met, std::int32_t& workingPoint, std::int32_t& hitX, std::int32_t& hitY,
                bool stopBelowFrame)
{
    const std::int32_t half = gbl::ModelUnitsPerInch / 2;
    for (int attempt = 0; attempt <= 10; ++attempt) {
        std::int32_t found = 0, nspts = 0, nl = 0, nr = 0, part = 0;
        double distance = 0;
        workingPoint = 0;
        CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, vx, vy, found, workingPoint, distance, nspts, nl, nr, part, hitX,
                                            hitY, stick, 0, CurrentStickLevel, specific);
        if (found >= 0) {
            met = found;
            return true;
        }
        if (attr(stick, STK_ORIENT) >= 3 && stick <= StickCount()) return false;
        x -= lng(half * vx);
        y -= lng(half * vy);
        if (stopBelowFrame && (x < frameMinX() - 10 || y < frameMinY() - 10)) return false;
        if (!stopBelowFrame && (x <= 0 || y <= 0)) return false;
    }
    return false;
}

}   // namespace

void INITIALIZE_STICK(std::int32_t stick, std::int32_t orient, std::int32_t partFunction, std::int32_t level,
                      std::int32_t doorId, std::int32_t position, std::int32_t zeroValues, std::int32_t o4)
{
    if (stick < 1) vb::raise(vb::ErrInvalidCall, "INITIALIZE_STICK: no stick 0");
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel, level);
    VBFACEMM::ensure_stick_room(stick);
    std::int32_t item = o4;
    if (StickOutlineX(stick, 0) > 0 && item == 0)
        item = StickOutlineX(stick, 0);
    else if (item > 0)
        StickOutlineX(stick, 0) = item;
    std::int32_t function = partFunction;
    const std::string& list = PartListOfFrame;
    const std::size_t entries = list.size() / 8;
    auto codeAt = [&](std::size_t e) {
        std::int32_t v = 0;
        VBGENIN::DECODE_3(v, std::string_view(list).substr(e * 8, 3));
        return v;
    };
    auto itemAt = [&](std::size_t e) {
        std::int32_t v = 0;
        VBGENIN::DECODE_4(v, std::string_view(list).substr(e * 8 + 4, 4));
        return v;
    };
    if (item > 0 && function == 0) {
        for (std::size_t e = 0; e < entries; ++e)
            if (itemAt(e) == item) {
                function = codeAt(e);
                break;
            }
    }
    if (function > 0 && item == 0) {
        for (std::size_t e = 0; e < entries; ++e)
            if (codeAt(e) == function) {
                item = itemAt(e);
                StickOutlineX(stick, 0) = item;
                break;
            }
    }
    if (function > 0 && item > 0) {
        bool matched = false;
        for (std::size_t e = 0; e < entries && !matched; ++e) matched = itemAt(e) == item && codeAt(e) == function;
        if (!matched) vb_grsup::generate_misc_part(item, function, 1, 1, doorId);
    }
    if (StickCount() <= 1) MaxStickLevel = 0;
    if (level < 240) MaxStickLevel = std::max(MaxStickLevel, level);
    if (FramePropertyString.size() < 5) FramePropertyString.resize(5, '\0');
    FramePropertyString[4] = static_cast<char>(
        std::min(255, std::max<std::int32_t>(static_cast<unsigned char>(FramePropertyString[4]), MaxStickLevel)));
    if (zeroValues != 0) VBFRQUEN::zero_stick(stick);
    VBFRQUEN::SET_FEATURES(stick, level, orient, function, doorId, position);
    put(stick, STK_QUANTITY, 1);
    using namespace VBGEOUT1;
    const std::int32_t c = function;
    auto is = [c](NamedFunction f) { return c > 0 && c == FunctionCode(f); };
    if (doorId < 1) {
        if (is(LEFT_JAMB) || is(HEAD)) put(stick, STK_PERIM_SIDE, 1);
        if (is(RIGHT_JAMB) || is(SILL)) put(stick, STK_PERIM_SIDE, 2);
    } else {
        if (is(TERMINATING_JAMB_LEFT_LOCK) || is(TERMINATING_JAMB_LEFT_HINGE) || is(TRANSOM_HEADER))
            put(stick, STK_PERIM_SIDE, 1);
        if (is(TERMINATING_JAMB_RIGHT_LOCK) || is(TERMINATING_JAMB_RIGHT_HINGE) || is(THRESHOLD))
            put(stick, STK_PERIM_SIDE, 2);
        if (is(HEADER)) {
            const std::int32_t panel = attr(stick, STK_PANEL);
            if (PanelRowCounts.dimensioned() && panel >= PanelRowCounts.LBound() && panel <= PanelRowCounts.UBound() &&
                attr(stick, STK_ROW) == PanelRowCounts(panel))
                put(stick, STK_PERIM_SIDE, 1);
        }
    }
    vb_grsup::set_end_index(stick, STK_NL, 2);
    vb_grsup::set_end_index(stick, STK_NR, 2);
    put(stick, STK_NPTS, 4);
    const std::size_t butts = static_cast<std::size_t>(stick) * 6;
    if (LeftEndButtList.size() < butts) LeftEndButtList.resize(butts, '\0');
    if (RightEndButtList.size() < butts) RightEndButtList.resize(butts, '\0');
    put(stick, STK_ORIENT, orient);
    put(stick, STK_LEFT_BUTT_1, 0);
    if (StickOutlineY(stick, 0) == 0) StickOutlineY(stick, 0) = BackMemberFinishId;
    put(stick, STK_RIGHT_BUTT_1, 0);
    put(stick, STK_RIGHT_BUTT_2, 0);
    put(stick, STK_LEFT_BUTT_2, 0);
    LeftEndButtList.replace(butts - 6, 6, 6, '\0');
    RightEndButtList.replace(butts - 6, 6, 6, '\0');
    if (orient == OrientVertical || orient == OrientHorizontal) {
        const bool vertical = orient == OrientVertical;
        put(stick, STK_RIGHT_BUTT_1_PT, vertical ? 3 : 1);
        put(stick, STK_RIGHT_BUTT_2_PT, vertical ? 3 : 1);
        put(stick, STK_LEFT_BUTT_1_PT, vertical ? 1 : 3);
        put(stick, STK_LEFT_BUTT_2_PT, vertical ? 1 : 3);
    }
    put(stick, STK_LEVEL, level);
    if (StickOutlineX(stick, 100) < 3) put(stick, STK_NPTS, 4);
}

void INSERT_RIGHT_END(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double& vx, double& vy,
                      std::int32_t stick, std::int32_t fwd, std::int32_t level, std::int32_t& flag,
                      std::int32_t& pointer, std::int32_t endIndex, std::int32_t orientation, std::int32_t npts,
                      std::int32_t /*posFlag*/)
{
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel, level);
    flag = 0;
    const bool left = endIndex == STK_NL;
    const std::int32_t nspts = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick), nl = VBFRMPRT::nl_(stick);
    if (npts < 3) npts = StickOutlineX(stick, 100);
    if (pointer == 0) {
        const std::int32_t s = VBGEOUTE::CLOSEST_SEGMENT_OF_STICK_(stick, x1, y1);
        pointer = !left ? (s <= nspts ? nspts : nr + nspts - 1) : (s <= nspts ? 1 : npts - nl + 2);
    }
    if (orientation == -1) orientation = attr(stick, STK_ORIENT);
    const std::int32_t fixedButt = attr(stick, left ? STK_LEFT_BUTTS : STK_RIGHT_BUTTS);
    const std::int32_t specific = fixedButt >= 1 ? fixedButt : -1;
    const std::int32_t h = std::min<std::int32_t>(250, fwd / 2);
    std::int32_t dx = 0, dy = 0;
    if (orientation < 3 || nspts < 3) {
        dx = lng(h * vy);
        dy = lng(-h * vx);
    }

    // Inside side 1 of the search, then inside the other side.
    std::int32_t sx = x1 + dx, sy = y1 + dy, stick1 = -1, point1 = 0, ax = 0, ay = 0;
    if (!searchBack(sx, sy, vx, vy, stick, specific, stick1, point1, ax, ay, true)) return;
    ax -= dx;
    ay -= dy;
    const std::int32_t startX = sx - dx, startY = sy - dy;
    x2 = startX + lng(fwd * vy);
    y2 = startY - lng(fwd * vx);
    std::int32_t tx = x2 - dx, ty = y2 - dy, stick2 = -1, point2 = 0, bx = 0, by = 0;
    if (!searchBack(tx, ty, vx, vy, stick, specific, stick2, point2, bx, by, false)) return;
    bx += dx;
    by += dy;
    VBGEOUTE::CORNER_OF_STICK_AT(stick2, bx, by, point2);
    if (left) {
        std::swap(stick1, stick2);
        std::swap(point1, point2);
    }
    put(stick, left ? STK_LEFT_BUTT_1 : STK_RIGHT_BUTT_1, stick1);
    put(stick, left ? STK_LEFT_BUTT_2 : STK_RIGHT_BUTT_2, stick2);
    put(stick, left ? STK_LEFT_BUTT_1_PT : STK_RIGHT_BUTT_1_PT, point1);
    put(stick, left ? STK_LEFT_BUTT_2_PT : STK_RIGHT_BUTT_2_PT, point2);

    // A square end: its two corners on the faces met.
    if (!left) {
        StickOutlineX(stick, nspts) = ax;
        StickOutlineY(stick, nspts) = ay;
        StickOutlineX(stick, nspts + 1) = bx;
        StickOutlineY(stick, nspts + 1) = by;
    } else {
        StickOutlineX(stick, npts) = ax;
        StickOutlineY(stick, npts) = ay;
        StickOutlineX(stick, 1) = bx;
        StickOutlineY(stick, 1) = by;
    }
    g_meetAX = ax;
    g_meetAY = ay;
    g_meetBX = bx;
    g_meetBY = by;
    VBGEOUTE::UPDATE_STICK_EXTENTS(stick);
    flag = 1;
}

void INSERT_LEFT_END(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double& vx, double& vy,
                     std::int32_t stick, std::int32_t fwd, std::int32_t level, std::int32_t& flag,
                     std::int32_t& pointer, std::int32_t /*endIndex*/, std::int32_t orientation, std::int32_t npts,
                     std::int32_t posFlag)
{
    INSERT_RIGHT_END(x2, y2, x1, y1, vx, vy, stick, fwd, level, flag, pointer, STK_NL, orientation, npts, posFlag);
}

namespace {

// The sticks whose ends butt into `stick`, flagged as waiting.
std::string sticksButtingInto(std::int32_t stick, const std::string& already)
{
    std::string list = already;
    auto take = [&](std::int32_t k) {
        if (k < 1 || k == stick || k > StickCount()) return;
        const std::string id = id2(k);
        for (std::size_t p = 0; p + 1 < list.size(); p += 2)
            if (list.compare(p, 2, id) == 0) return;
        if (vb_grsup::END_BUTT_(k, 0, stick, 0) != 0) return;
        if (RecordChar(k, RecInUse) != 1) return;
        setInsertedFlag(k, 0);
        list += id;
    };
    for (const std::string* ends : {&LeftEndButtList, &RightEndButtList}) {
        for (std::size_t e = 0; e + 6 <= ends->size(); e += 6) {
            if (idAt(*ends, e) == stick || idAt(*ends, e + 3) == stick) take(static_cast<std::int32_t>(e / 6) + 1);
        }
    }
    for (std::size_t e = 0; e + 4 <= FixedButtList.size(); e += 4) {
        if (idAt(FixedButtList, e) != stick) continue;
        const std::int32_t k = idAt(FixedButtList, e + 2);
        if (vb_grsup::INSERTED_(k) != 0) take(k);
    }
    return list;
}

// Brings each waiting stick back against `stick`: the touching end rebuilt
// where it can be, else the whole stick inserted again.
void reinsertWaiting(std::int32_t stick, std::string list, const std::string& already)
{
    for (std::size_t p = 0; p + 1 < already.size(); p += 2) {
        for (std::size_t q = 0; q + 1 < list.size(); q += 2)
            if (list.compare(q, 2, already, p, 2) == 0) {
                list.erase(q, 2);
                break;
            }
    }
    const std::int32_t columns[] = {STK_LEFT_BUTT_1,  STK_LEFT_BUTT_2,  STK_LEFT_BUTTS,
                                    STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS};
    while (list.size() >= 2) {
        const std::int32_t k = idAt(list, 0);
        list.erase(0, 2);
        setInsertedFlag(k, 1);
        const std::string chain = id2(stick) + already + list;
        int position = 0;
        const std::size_t e = static_cast<std::size_t>(k - 1) * 6;
        if (idAt(LeftEndButtList, e) == stick || idAt(LeftEndButtList, e + 3) == stick)
            position = 1;
        else if (idAt(RightEndButtList, e) == stick || idAt(RightEndButtList, e + 3) == stick)
            position = 4;
        for (int i = 0; i < 6 && position == 0; ++i)
            if (attr(k, columns[i]) == stick) position = i + 1;
        if (position == 0) {
            reinsert_a_stick(k, -1, -1, -1, chain);
            continue;
        }
        const bool leftEnd = position <= 3;
        std::int32_t none = 0;
        const std::int32_t fwd = VBFRMPRT::FR_WID(StickOutlineX(k, 0), none);
        const std::int32_t s = std::min<std::int32_t>(10000, attr(k, STK_LENGTH));
        const std::int32_t orient = attr(k, STK_ORIENT);
        if (orient != OrientHorizontal && orient != OrientVertical) {
            reinsert_a_stick(k, -1, -1, -1, chain);
            continue;
        }
        double vx = 0, vy = 0;
        std::int32_t x = 0, y = 0;
        if (orient == OrientHorizontal) {
            vx = std::abs(StickOutlineX(k, 2)) - std::abs(StickOutlineX(k, 1)) < 0 ? -1.0 : 1.0;
            y = StickOutlineY(k, 1);
            x = leftEnd ? std::abs(StickOutlineX(k, 2)) - s : std::abs(StickOutlineX(k, 1)) + s;
        } else {
            vy = StickOutlineY(k, 2) - StickOutlineY(k, 1) < 0 ? -1.0 : 1.0;
            x = std::abs(StickOutlineX(k, 1));
            y = leftEnd ? StickOutlineY(k, 2) - s : StickOutlineY(k, 1) + s;
        }
        const std::int32_t x2 = x + lng(fwd * vy), y2 = y - lng(fwd * vx);
        const std::int32_t level = attr(k, STK_LEVEL);
        std::int32_t flag = 0;
        if (attr(k, STK_FIXED_LENGTH) < 1) {
            const std::int32_t nspts = VBFRMPRT::nspts_(k), n = StickOutlineX(k, 100), nl = VBFRMPRT::nl_(k);
            if (!leftEnd && attr(k, STK_LEFT_FIXED_LEN) < 1 && attr(k, STK_RIGHT_END_X) < 1 &&
                attr(k, STK_RIGHT_END_Y) < 1) {
                std::int32_t pointer = nspts;
                INSERT_RIGHT_END(x, y, x2, y2, vx, vy, k, fwd, level, flag, pointer, STK_NR, -1, -1, 1);
            } else if (leftEnd && attr(k, STK_RIGHT_FIXED_LEN) < 1 && attr(k, STK_LEFT_END_X) < 1 &&
                       attr(k, STK_LEFT_END_Y) < 1) {
                vx = -vx;
                vy = -vy;
                std::int32_t pointer = n - nl + 2;
                INSERT_LEFT_END(x, y, x2, y2, vx, vy, k, fwd, level, flag, pointer, STK_NL, -1, -1, 1);
                vx = -vx;
                vy = -vy;
            }
            VBSHPSUP::update_stick(k);
            put(k, STK_LENGTH, VBFRMPRT::LENGTH_OF_STICK_(k));
        }
        if (flag != 1) insert_a_stick(x, y, vx, vy, k, 1, orient, 0, 0, 239, 1, 0, chain);
    }
}

}   // namespace

void insert_a_stick(std::int32_t x1, std::int32_t y1, double vx, double vy, std::int32_t stick, std::int32_t freeEnd,
                    std::int32_t orientation, std::int32_t partFunction, std::int32_t doorId, std::int32_t level,
                    std::int32_t floatStick, std::int32_t o4, const std::string& alreadyInserted)
{
    if (stick < 1) vb::raise(vb::ErrInvalidCall, "insert_a_stick: no stick 0");
    seam::Guard<std::int32_t> keepLevel(CurrentStickLevel);
    seam::Guard<std::int32_t> keepMustInsert(MustInsertFlag);
    if (ReinsertMode != 0) floatStick = ReinsertMode;
    if (std::abs(vx) < 0.0001) {
        vx = 0;
        vy = vy < 0 ? -1.0 : 1.0;
    }
    if (std::abs(vy) < 0.0001) {
        vy = 0;
        vx = vx < 0 ? -1.0 : 1.0;
    }
    bool rightEnd = true;
    const bool isNew = stick > StickCount();
    std::int32_t nspts = 2, nr = 2, n = 4;
    VBFACEMM::ensure_stick_room(stick);
    if (isNew) {
        if (o4 > 0) StickOutlineX(stick, 0) = o4;
        if (attr(stick, STK_LEVEL) == 0) StickAttributeTable(stick, STK_LEVEL) = CurrentStickLevel;
    } else {
        if (attr(stick, STK_LEVEL) > 249 || RecordChar(stick, RecInUse) == 2) return;
        nr = VBFRMPRT::nr_(stick);
        n = VBFRMPRT::NPTS_(stick);
        nspts = VBFRMPRT::nspts_(stick);
        if (x1 < 0) x1 = std::abs(StickOutlineX(stick, 1));
        if (y1 < 0) y1 = StickOutlineY(stick, 1);
        if (orientation <= 2) {
            const double dx = std::abs(StickOutlineX(stick, 2)) - std::abs(StickOutlineX(stick, 1));
            const double dy = static_cast<double>(StickOutlineY(stick, 2)) - StickOutlineY(stick, 1);
            if (vx * dx + vy * dy < 0) {
                if (freeEnd != 0) {
                    vx = -vx;
                    vy = -vy;
                } else {
                    rightEnd = false;
                }
            }
        }
    }
    bool keepStart = floatStick < 0;
    if (nspts == 2) {
        orientation = vy == 0 ? OrientHorizontal : vx == 0 ? OrientVertical : std::max(2, attr(stick, STK_ORIENT));
        if (!isNew) put(stick, STK_ORIENT, orientation);
    } else if (orientation < 0) {
        orientation = attr(stick, STK_ORIENT);
    }
    std::int32_t none = 0;
    if (orientation == 180) {
        const std::int32_t fx = attr(stick, STK_FIXED_X), fy = attr(stick, STK_FIXED_Y);
        const std::int32_t mx = fx != 0 ? fx - std::abs(StickOutlineX(stick, 1)) : 0;
        const std::int32_t my = fy != 0 ? fy - StickOutlineY(stick, 1) : 0;
        if (mx != 0 || my != 0) VBGEOUTE::MOVE_STICK_BY(stick, mx, my, 1);
        VBGEOUTE::UPDATE_STICK_EXTENTS(stick);
        setInsertedFlag(stick, 1);
        return;
    }
    const std::int32_t lev = level >= 0 ? level : std::max(0, attr(stick, STK_LEVEL));
    CurrentStickLevel = lev;
    std::int32_t fwd = 0;
    if (isNew) {
        INITIALIZE_STICK(stick, orientation, partFunction, lev, doorId, 0, 0, 0);
        fwd = VBFRMPRT::FR_WID(StickOutlineX(stick, 0), none);
        keepStart = true;
        nspts = VBFRMPRT::nspts_(stick);
        if (orientation < 3) orientation = vx == 0 ? OrientVertical : vy == 0 ? OrientHorizontal : 2;
        put(stick, STK_ORIENT, orientation);
    } else {
        fwd = VBFRMPRT::FR_WID(StickOutlineX(stick, 0), none);
        if (!keepStart && vb_grsup::fixed_(stick, 0, 0) == stick) {
            const std::int32_t fx = attr(stick, STK_FIXED_X), fy = attr(stick, STK_FIXED_Y);
            if (fx != 0) {
                const std::int32_t d = fx - std::abs(StickOutlineX(stick, 1));
                if (std::abs(d) > 19) VBGEOUTE::MOVE_STICK_BY(stick, d, 0, 1);
                x1 = std::abs(StickOutlineX(stick, 1));
            }
            if (fy != 0) {
                const std::int32_t d = fy - StickOutlineY(stick, 1);
                if (std::abs(d) > 19) VBGEOUTE::MOVE_STICK_BY(stick, 0, d, 1);
                y1 = StickOutlineY(stick, 1);
            }
        }
    }
    const std::string waiting = sticksButtingInto(stick, alreadyInserted);
    std::int32_t x2 = x1 + lng(fwd * vy), y2 = y1 - lng(fwd * vx);

    std::int32_t flag = 0;
    std::int32_t pointer = rightEnd ? nspts : nr + 2 * nspts - 2;
    if (rightEnd)
        INSERT_RIGHT_END(x1, y1, x2, y2, vx, vy, stick, fwd, lev, flag, pointer, STK_NR, orientation, n, -1);
    else
        INSERT_LEFT_END(x1, y1, x2, y2, vx, vy, stick, fwd, lev, flag, pointer, STK_NL, orientation, n, -1);
    if (flag != 0 && freeEnd != 0) {
        vx = -vx;
        vy = -vy;
        pointer = VBFRMPRT::nr_(stick) + 2 * VBFRMPRT::nspts_(stick) - 2;
        INSERT_LEFT_END(x1, y1, x2, y2, vx, vy, stick, fwd, lev, flag, pointer, STK_NL, orientation, n, -1);
    }
    if (flag != 0) {
        VBGEOUTE::UPDATE_STICK_EXTENTS(stick);
        if (attr(stick, STK_FIXED_X) != 0) put(stick, STK_FIXED_X, std::abs(StickOutlineX(stick, 1)));
        if (attr(stick, STK_FIXED_Y) != 0) put(stick, STK_FIXED_Y, StickOutlineY(stick, 1));
        setInsertedFlag(stick, 1);
        put(stick, STK_LENGTH, VBFRMPRT::LENGTH_OF_STICK_(stick));
    }
    if (!waiting.empty()) reinsertWaiting(stick, waiting, alreadyInserted);
    VBSHPSTI::update_butts(stick);
    setInsertedFlag(stick, 1);
    VBSHPSUP::update_stick(stick);
    if (attr(stick, STK_FIXED_X) != 0) put(stick, STK_FIXED_X, std::max(1, std::abs(StickOutlineX(stick, 1))));
    if (attr(stick, STK_FIXED_Y) != 0) put(stick, STK_FIXED_Y, std::max(1, StickOutlineY(stick, 1)));
}

void reinsert_a_stick(std::int32_t stick, std::int32_t level, std::int32_t x1, std::int32_t y1,
                      const std::string& alreadyInserted)
{
    if (stick <= 0 || stick > StickCount()) return;
    double dx = std::abs(StickOutlineX(stick, 2)) - std::abs(StickOutlineX(stick, 1));
    double dy = static_cast<double>(StickOutlineY(stick, 2)) - StickOutlineY(stick, 1);
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return;
    dx /= length;
    dy /= length;
    const std::int32_t orient = attr(stick, STK_ORIENT);
    if (orient == OrientVertical) {
        dx = 0;
        dy = dy < 0 ? -1.0 : 1.0;
    } else if (orient == OrientHorizontal) {
        dy = 0;
        dx = dx < 0 ? -1.0 : 1.0;
    }
    std::int32_t x = x1, y = y1;
    if (x <= 0 || y <= 0) {
        const std::int32_t nspts = VBFRMPRT::nspts_(stick);
        if (orient < 3 || nspts < 3) {
            const double ex = std::abs(StickOutlineX(stick, nspts)) - std::abs(StickOutlineX(stick, 1));
            const double ey = static_cast<double>(StickOutlineY(stick, nspts)) - StickOutlineY(stick, 1);
            const double half = std::sqrt(ex * ex + ey * ey) / 2;
            x = std::abs(StickOutlineX(stick, 1)) + lng(half * dx);
            y = StickOutlineY(stick, 1) + lng(half * dy);
        } else {
            x = std::abs(StickOutlineX(stick, 2));
            y = StickOutlineY(stick, 2);
        }
    }
    insert_a_stick(x, y, dx, dy, stick, 1, orient, 0, 0, level, -1, 0, alreadyInserted);
}

}   // namespace vb_gr
