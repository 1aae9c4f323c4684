// Whole-stick changes: copying a stick into another slot, freeing it from
// what pins it, end extensions and fixed lengths, moving it with its fixed
// positions, keeping a relative stick at its offsets and pulling an
// insertion point clear of the sticks a stick butts into.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace VBFRMPRT {

using namespace frame_state;

namespace {

const char C251 = static_cast<char>(251);
const std::string_view RecordEnd("\xFD", 1);

// The 19 characters of stick k's record after its chr(253).
std::string recordOf(std::int32_t k)
{
    return VBGENIN::FIELD_OF(StickRecordString, k + 1, RecordEnd);
}

std::int32_t attr(std::int32_t k, std::int32_t column)
{
    return StickAttributeTable(k, column);
}

}   // namespace

void copy_stick(std::int32_t stk_id, std::int32_t& new_stk)
{
    const std::string record = recordOf(stk_id);
    if (new_stk == 0) {
        new_stk = StickCount() + 1;
        StickRecordString += record + std::string(RecordEnd);
    }
    while (new_stk > StickCapacity()) {
        const long before = StickCapacity();
        VBFACEMM::redim_the_arrays();
        if (StickCapacity() <= before) vb::raise(vb::ErrSubscript, "The stick tables cannot grow", "VBFRMPRT");
    }
    for (long slot = 0; slot <= 100; ++slot) {
        StickOutlineX(new_stk, slot) = StickOutlineX(stk_id, slot);
        StickOutlineY(new_stk, slot) = StickOutlineY(stk_id, slot);
        StickOutlineZ(new_stk, slot) = StickOutlineZ(stk_id, slot);
    }
    for (std::int32_t c = 1; c <= StickAttributeCount; ++c) StickAttributeTable(new_stk, c) = attr(stk_id, c);
    VBGENIN::SET_FIELD(record, StickRecordString, new_stk + 1, RecordEnd);
    VBGEOUTE::UPDATE_STICK_EXTENTS(new_stk);
}

void FLOAT_STICK(std::int32_t stk_id, std::int32_t& flag)
{
    std::string record = recordOf(stk_id);
    const std::size_t marker = record.find(C251);
    if (marker != std::string::npos)
        for (std::size_t i = marker + 1; i <= marker + 3 && i < record.size(); ++i) record[i] = '\0';
    if (record.size() >= 4) {
        record[record.size() - 4] = '\0';
        record[record.size() - 3] = '\0';
    }
    std::vector<std::int32_t> columns;
    if (flag != 1) columns = {STK_CONTROL, STK_REL_Y, STK_REL_X};
    for (const std::int32_t c :
         {STK_FIXED_LENGTH, STK_LEFT_FIXED_LEN, STK_RIGHT_FIXED_LEN, STK_LEFT_EXTEND, STK_RIGHT_EXTEND})
        columns.push_back(c);
    if (attr(stk_id, STK_PERIM_SIDE) != 0) {
        // A perimeter stick keeps its fixed position.
        const std::size_t fixed = static_cast<std::size_t>(RecFixed - 1);
        if (record.size() <= fixed) record.resize(fixed + 1, '\0');
        record[fixed] = '\1';
    } else {
        columns.push_back(STK_FIXED_X);
        columns.push_back(STK_FIXED_Y);
    }
    for (const std::int32_t c : {STK_LEFT_END_X, STK_LEFT_END_Y, STK_RIGHT_END_X, STK_RIGHT_END_Y})
        columns.push_back(c);
    VBGENIN::SET_FIELD(record, StickRecordString, stk_id + 1, RecordEnd);
    for (const std::int32_t c : columns) VBFACEMM::stick_index_(stk_id, c, 0);
    ReinsertAllFlag = 1;
}

void EXTEND_THE_STICK(std::int32_t stk_id, std::int32_t c9)
{
    if (c9 < 0 && is_horizontal(stk_id) && static_cast<std::int64_t>(c9) + StickOutlineX(stk_id, 98) < 0) return;
    if (attr(stk_id, STK_FIXED_LENGTH) != 0) return;
    if (c9 < 0)
        VBFACEMM::stick_index_(stk_id, STK_LEFT_EXTEND, -c9);
    else
        VBFACEMM::stick_index_(stk_id, STK_RIGHT_EXTEND, c9);
    VBFRMUTL::PUT_FRAME(-1, 0, "");
}

void FIX_THE_STICK_LENGTH(std::int32_t stk_id, std::int32_t c9)
{
    for (const std::int32_t c : {STK_LEFT_EXTEND, STK_RIGHT_EXTEND, STK_RIGHT_FIXED_LEN, STK_LEFT_FIXED_LEN})
        VBFACEMM::stick_index_(stk_id, c, 0);
    VBFACEMM::stick_index_(stk_id, STK_FIXED_LENGTH, c9);
    VBFRMUTL::PUT_FRAME(-1, 0, "");
}

void STK_TRANSLATE(std::int32_t stk_id, std::int32_t dx2, std::int32_t dy)
{
    if (std::llabs(static_cast<std::int64_t>(dx2)) < 20 && std::llabs(static_cast<std::int64_t>(dy)) < 20) return;
    SET_VEC(stk_id, StickWorkX, StickWorkY, StickWorkZ);
    VBGEOUTE::TRANSLATE_POINTS(dx2, dy, StickWorkX, StickWorkY, StickOutlineX(stk_id, 100));
    if (attr(stk_id, STK_FIXED_X) > 0)
        StickAttributeTable(stk_id, STK_FIXED_X) =
            vb::CLng(static_cast<double>(std::llabs(static_cast<std::int64_t>(StickWorkX(1)))));
    if (attr(stk_id, STK_FIXED_Y) > 0) StickAttributeTable(stk_id, STK_FIXED_Y) = StickWorkY(1);
    for (const std::int32_t c : {STK_LEFT_END_Y, STK_RIGHT_END_Y})
        if (attr(stk_id, c) != 0) StickAttributeTable(stk_id, c) = vb::CLng(static_cast<double>(attr(stk_id, c)) + dy);
    for (const std::int32_t c : {STK_LEFT_END_X, STK_RIGHT_END_X})
        if (attr(stk_id, c) != 0) StickAttributeTable(stk_id, c) = vb::CLng(static_cast<double>(attr(stk_id, c)) + dx2);
    RESET_VEC(stk_id, StickWorkX, StickWorkY, StickWorkZ, 0);
    VBGEOUTE::UPDATE_STICK_EXTENTS(stk_id);
}

void position_relative_stick(std::int32_t stk_id, std::int32_t BV_K2)
{
    const std::int32_t c = stk_id, k = BV_K2;
    const std::int64_t tx = static_cast<std::int64_t>(attr(k, STK_REL_X)) + std::abs(StickOutlineX(c, 1));
    const std::int64_t ty = static_cast<std::int64_t>(attr(k, STK_REL_Y)) + StickOutlineY(c, 1);
    const std::int64_t cz = StickOutlineZ(c, 1);
    std::int32_t none = 0;
    const std::int32_t fw = FR_WID(StickOutlineX(k, 0), none);
    if (tx < 0 || tx > static_cast<std::int64_t>(FrameMaxX) - fw + 100 || ty < 0 ||
        ty > static_cast<std::int64_t>(FrameMaxY) + 100)
        return;
    const std::int64_t kx = std::abs(StickOutlineX(k, 1)), ky = StickOutlineY(k, 1);
    if (std::llabs(kx - tx) <= 99 && std::llabs(ky - ty) <= 99) return;
    std::int64_t mx = attr(k, STK_REL_X) != 0 ? tx - kx : 0;
    std::int64_t my = attr(k, STK_REL_Y) != 0 ? ty - ky : 0;
    std::int64_t mz = attr(k, STK_REL_Z) != 0 ? attr(k, STK_REL_Z) + cz - StickOutlineZ(k, 1) : 0;
    // A move toward lower coordinates stops at 0.
    if (my < 0 && StickOutlineY(k, 98) < -my) my = -StickOutlineY(k, 98);
    if (mx < 0 && StickOutlineX(k, 98) < -mx) mx = -StickOutlineX(k, 98);
    if (mz < 0 && StickOutlineZ(k, 98) < -mz) mz = -StickOutlineZ(k, 98);
    if (std::llabs(mx) > 9 || std::llabs(my) > 9 || std::llabs(mz) > 9) {
        for (std::int32_t i = 1; i <= StickOutlineX(k, 100); ++i) {
            StickOutlineX(k, i) = vb::CLng(static_cast<double>(StickOutlineX(k, i)) +
                                           static_cast<double>(mx) * VBGEOUTE::SIGN_OF_(StickOutlineX(k, i)));
            StickOutlineY(k, i) = vb::CLng(static_cast<double>(StickOutlineY(k, i)) + static_cast<double>(my));
            StickOutlineZ(k, i) = vb::CLng(static_cast<double>(StickOutlineZ(k, i)) + static_cast<double>(mz));
        }
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(k);
    // A control stick that is not inserted follows its relative stick.
    const std::int32_t c2 = attr(k, STK_CONTROL);
    if (c2 < 1 || c2 > StickCapacity() || RecordChar(c2, RecInUse) != 0 || attr(c2, STK_LEVEL) > 249) return;
    if (attr(k, STK_REL_X) != 0) {
        const std::int64_t t = std::abs(StickOutlineX(k, 1)) - static_cast<std::int64_t>(attr(k, STK_REL_X));
        const std::int64_t at = std::abs(StickOutlineX(c2, 1));
        if (std::llabs(t - at) > 100) STK_TRANSLATE(c2, vb::CLng(static_cast<double>(t - at)), 0);
    }
    if (attr(k, STK_REL_Y) != 0) {
        const std::int64_t t = StickOutlineY(k, 1) - static_cast<std::int64_t>(attr(k, STK_REL_Y));
        const std::int64_t at = StickOutlineY(c2, 1);
        if (std::llabs(t - at) > 100) STK_TRANSLATE(c2, 0, vb::CLng(static_cast<double>(t - at)));
    }
}

void position_stick(std::int32_t stk_id, std::int32_t x, std::int32_t y, double dx, double dy, std::int32_t orientation)
{
    const auto ax = [](std::int32_t v) { return std::llabs(static_cast<std::int64_t>(v)); };
    const auto toLong = [](std::int64_t v) { return vb::CLng(static_cast<double>(v)); };
    if (dx == 0 && dy == 0) {
        SET_VEC(stk_id, StickWorkX, StickWorkY, StickWorkZ);
        VBGEOUTE::OUTLINE_DIRECTION_AT(-3123, x, y, StickWorkX, StickWorkY, StickOutlineX(stk_id, 100), dx, dy, stk_id);
    }
    const std::int64_t fixedX = ax(attr(stk_id, STK_FIXED_X));
    if (fixedX != 0 && fixedX != ax(StickOutlineX(stk_id, 1)))
        STK_TRANSLATE(stk_id, toLong(fixedX - ax(StickOutlineX(stk_id, 1))), 0);
    const std::int64_t fixedY = ax(attr(stk_id, STK_FIXED_Y));
    if (fixedY != 0 && fixedY != StickOutlineY(stk_id, 1))
        STK_TRANSLATE(stk_id, 0, toLong(fixedY - StickOutlineY(stk_id, 1)));
    if (attr(stk_id, STK_CONTROL) >= 1) {
        position_relative_stick(attr(stk_id, STK_CONTROL), stk_id);
        return;
    }
    const bool leftFixed = attr(stk_id, STK_LEFT_FIXED_LEN) > 0;
    // The first point goes to (x, y); a fixed axis keeps the place it was
    // just given (a stick with a left fixed length goes to the point whole).
    if (leftFixed || fixedX == 0) STK_TRANSLATE(stk_id, toLong(x - ax(StickOutlineX(stk_id, 1))), 0);
    if (leftFixed || fixedY == 0)
        STK_TRANSLATE(stk_id, 0, toLong(static_cast<std::int64_t>(y) - StickOutlineY(stk_id, 1)));
    if (leftFixed) return;
    const std::int64_t length = ax(attr(stk_id, STK_RIGHT_FIXED_LEN));
    const std::int32_t ns = nspts_(stk_id), nr = nr_(stk_id);
    if (length != 0 && ns >= 2 && nr >= 1 && ns + nr - 1 <= StickOutlineX(stk_id, 100)) {
        const std::int64_t x1 = ax(StickOutlineX(stk_id, 1)), y1 = StickOutlineY(stk_id, 1);
        const std::int32_t ends[] = {ns, ns + nr - 1};
        if (orientation == 0) {
            for (const std::int32_t i : ends) StickOutlineX(stk_id, i) = toLong(x1 + length);
        } else if (orientation == 1) {
            for (const std::int32_t i : ends) StickOutlineY(stk_id, i) = toLong(y1 + length);
        } else {
            // Along the direction: the right end moves by what the length
            // along the direction lacks.
            double along = static_cast<double>(ax(StickOutlineX(stk_id, ns)) - x1) * dx +
                           static_cast<double>(StickOutlineY(stk_id, ns) - y1) * dy;
            // The direction only names the axis: it is taken from the first
            // point toward the right end (the outline's own may run back along
            // side 2).
            if (along < 0) dx = -dx, dy = -dy, along = -along;
            const double change = static_cast<double>(length) - along;
            for (std::int32_t i = ns; i <= ns + nr - 1; ++i) {
                const std::int32_t px = StickOutlineX(stk_id, i);
                StickOutlineX(stk_id, i) = vb::CLng((static_cast<double>(ax(px)) + change * dx) * (px < 0 ? -1 : 1));
                StickOutlineY(stk_id, i) = vb::CLng(static_cast<double>(StickOutlineY(stk_id, i)) + change * dy);
            }
        }
    }
    VBGEOUTE::UPDATE_STICK_EXTENTS(stk_id);
}

void check_stick_position_for_insertion(std::int32_t stk_id, std::int32_t& x, std::int32_t& y1)
{
    const std::int32_t orient = attr(stk_id, STK_ORIENT);
    if (orient > 1) return;
    const auto firstOf = [&](std::int32_t a, std::int32_t b, std::int32_t c) {
        return attr(stk_id, a) != 0 ? attr(stk_id, a) : attr(stk_id, b) != 0 ? attr(stk_id, b) : attr(stk_id, c);
    };
    const std::int32_t l = firstOf(STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTTS);
    const std::int32_t r = firstOf(STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS);
    if (l == 0 && r == 0) return;
    const auto inTables = [](std::int32_t s) { return s > 0 && s <= StickCapacity(); };
    if ((inTables(l) && attr(l, STK_ORIENT) > 1) || (inTables(r) && attr(r, STK_ORIENT) > 1)) return;
    const auto usable = [&](std::int32_t s) {
        return inTables(s) && attr(s, STK_LEVEL) <= attr(stk_id, STK_LEVEL) && attr(s, STK_ORIENT) < 2;
    };
    const bool vertical = orient == 1;
    // A stick the step command moved keeps the place it was stepped to.
    for (std::size_t p = 0; p + 6 <= SteppedStickList.size(); p += 6) {
        std::int32_t k = 0;
        VBGENIN::DECODE_2(k, std::string_view(SteppedStickList).substr(p, 2));
        if (k != stk_id) continue;
        std::int32_t v = 0;
        VBGENIN::DECODE_SIGNED_4(v, std::string_view(SteppedStickList).substr(p + 2, 4));
        (vertical ? y1 : x) = v;
        return;
    }
    const long lo = 98, hi = 99;
    if (vertical) {
        if (attr(stk_id, STK_REL_Y) != 0 || attr(stk_id, STK_FIXED_Y) != 0) return;
        if (usable(r)) {
            const std::int32_t t = StickOutlineY(r, lo) - 100;
            if (t < y1) y1 = std::max(0, t);
        }
        if (usable(l) && y1 < StickOutlineY(l, hi) + 100) y1 = std::min(FrameMaxY, StickOutlineY(l, hi) + 100);
    } else {
        if (attr(stk_id, STK_REL_X) != 0 || attr(stk_id, STK_FIXED_X) != 0) return;
        if (usable(r)) {
            const std::int32_t t = StickOutlineX(r, lo) - 100;
            if (t < x) x = std::max(0, t);
        }
        if (usable(l) && x < StickOutlineX(l, hi) + 100) x = std::min(FrameMaxX, StickOutlineX(l, hi) + 100);
    }
}

}   // namespace VBFRMPRT
