// Butt upkeep after a cut (the sticks that butted into a cut piece follow the
// piece that is kept) and the compaction of deleted stick slots.
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "engine/vb_grsup_stick_helpers.h"

namespace vb_grsup {

using namespace detail;

bool detail::endMeetsStick(std::int32_t k, bool leftEnd, std::int32_t target)
{
    using namespace frame_state;
    VBGEOUTE::LongList x, y, z;
    VBFRMPRT::SET_VEC(k, x, y, z);
    const std::int32_t n = VBFRMPRT::NPTS_(k), ns = VBFRMPRT::nspts_(k), nr = VBFRMPRT::nr_(k);
    double dx = 0, dy = 0;
    std::int32_t a = 0, b = 0;
    if (leftEnd) {
        VBGEOUTE::OUTLINE_DIRECTION_AT(-1, 0, 0, x, y, n, dx, dy, k);
        dx = -dx;
        dy = -dy;
        a = 1;
        b = nr + 2 * ns - 2;
    } else {
        VBGEOUTE::OUTLINE_DIRECTION_AT(ns, 0, 0, x, y, n, dx, dy, k);
        a = ns;
        b = nr + ns - 1;
    }
    // Whole-number halves of the corner sums, as the end's midpoint.
    const std::int64_t ex = (static_cast<std::int64_t>(std::llabs(x(a))) + std::llabs(x(b))) / 2;
    const std::int64_t ey = (static_cast<std::int64_t>(y(a)) + y(b)) / 2;
    const double unit = gbl::ModelUnitsPerInch;
    const std::int32_t sx = nearest(static_cast<double>(ex) - unit * dx);
    const std::int32_t sy = nearest(static_cast<double>(ey) - unit * dy);
    std::int32_t wp = 0, hx = 0, hy = 0;
    double d = -1;
    VBGEOUT1::INTERSECT_RAY_WITH_STICK(target, sx, sy, dx, dy, FrameMaxX, FrameMaxY, wp, hx, hy, d, 0, 0, -1);
    return hx <= FrameMaxX;
}

void TRANSFER_BUTTS_AFTER_CUT(std::int32_t newStick, std::int32_t oldStick)
{
    using namespace frame_state;
    const std::string& columns = VBFRMPRT::ButtAttributeColumns;
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        if (!isLive(k)) continue;
        for (std::size_t j = 0; j < columns.size() && j < 6; ++j) {
            const std::int32_t c = static_cast<unsigned char>(columns[j]);
            if (StickAttributeTable(k, c) != oldStick) continue;
            const bool left = j < 3;
            if (!endMeetsStick(k, left, oldStick)) {
                for (std::size_t i = left ? 0 : 3; i < (left ? 3u : 6u); ++i)
                    VBFACEMM::stick_index_(k, static_cast<unsigned char>(columns[i]), 0);
            } else {
                VBFACEMM::stick_index_(k, c, newStick);
            }
        }
    }
}

namespace {

bool deletedRecord(std::int32_t k)
{
    using namespace frame_state;
    return RecordChar(k, RecLevelMarker) == 252 && RecordChar(k, RecLevel) > 249;
}

// Every two-character id `from` in fixed-size entries of a list (at the
// given offsets within each entry) becomes `to`.
void renameInEntries(std::string& list, std::size_t entry, std::initializer_list<std::size_t> offsets,
                     std::int32_t from, std::int32_t to)
{
    const std::string f = packed2(from), t = packed2(to);
    for (std::size_t p = 0; p + entry <= list.size(); p += entry)
        for (std::size_t o : offsets)
            if (list.compare(p + o, 2, f) == 0) list.replace(p + o, 2, t);
}

// Moves the last live stick `last` into the free slot `slot`.
void moveStickInto(std::int32_t last, std::int32_t slot)
{
    using namespace frame_state;
    for (auto* a : {&StickOutlineX, &StickOutlineY, &StickOutlineZ})
        for (long i = 0; i <= 100; ++i) (*a)(slot, i) = (*a)(last, i);
    for (long c = 0; c <= StickAttributeCount; ++c) StickAttributeTable(slot, c) = StickAttributeTable(last, c);
    setRecordOf(slot, recordOf(last));
    for (std::string* list : {&LeftEndButtList, &RightEndButtList}) {
        const std::size_t from = static_cast<std::size_t>(last - 1) * 6, to = static_cast<std::size_t>(slot - 1) * 6;
        if (list->size() < from + 6) list->resize(from + 6, '\0');
        list->replace(to, 6, list->substr(from, 6));
        list->resize(from);
    }
    if (CleanFlagString.size() >= static_cast<std::size_t>(last)) {
        CleanFlagString[static_cast<std::size_t>(slot - 1)] = CleanFlagString[static_cast<std::size_t>(last - 1)];
        CleanFlagString.resize(static_cast<std::size_t>(last - 1));
    }
    // Sticks that named the moved stick name its new slot.
    std::string columns = VBFRMPRT::ButtAttributeColumns;
    columns += static_cast<char>(STK_CONTROL);
    const std::int32_t pointColumn[] = {
        STK_LEFT_BUTT_1_PT, STK_LEFT_BUTT_2_PT, 0, STK_RIGHT_BUTT_1_PT, STK_RIGHT_BUTT_2_PT, 0, 0};
    for (std::int32_t i = 1; i < last; ++i) {
        if (!isLive(i)) continue;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const std::int32_t c = static_cast<unsigned char>(columns[j]);
            if (StickAttributeTable(i, c) != last) continue;
            const std::int32_t pc = j < 7 ? pointColumn[j] : 0;
            const std::int32_t point = pc ? StickAttributeTable(i, pc) : 0;
            VBFACEMM::stick_index_(i, c, slot);
            if (pc && point) VBFACEMM::stick_index_(i, pc, point);
        }
    }
    renameInEntries(FixedButtList, 4, {0, 2}, last, slot);
    renameInEntries(MitreJointList, 6, {0, 3}, last, slot);
    renameInEntries(LeftEndButtList, 3, {0}, last, slot);
    renameInEntries(RightEndButtList, 3, {0}, last, slot);
    for (auto* a : {&StickOutlineX, &StickOutlineY, &StickOutlineZ})
        for (long i = 0; i <= 100; ++i) (*a)(last, i) = 0;
    for (long c = 0; c <= StickAttributeCount; ++c) StickAttributeTable(last, c) = 0;
}

}   // namespace

void CLEAN_UP_DELETED_STICKS()
{
    using namespace frame_state;
    // Each pass fills one slot or drops one record: at most StickCount passes.
    for (std::int32_t pass = StickCount(); pass >= 0; --pass) {
        std::int32_t slot = 0;
        for (std::int32_t k = 1; k <= StickCount() && slot == 0; ++k)
            if (deletedRecord(k)) slot = k;
        if (slot == 0) return;
        while (StickCount() > 0 && deletedRecord(StickCount())) {
            const std::int32_t last = StickCount();
            for (std::string* list : {&LeftEndButtList, &RightEndButtList})
                if (list->size() > static_cast<std::size_t>(last - 1) * 6)
                    list->resize(static_cast<std::size_t>(last - 1) * 6);
            dropLastRecord();
        }
        if (slot > StickCount()) continue;
        const std::int32_t last = StickCount();
        moveStickInto(last, slot);
        dropLastRecord();
    }
}

}   // namespace vb_grsup
