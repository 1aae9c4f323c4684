#include "engine/VBFACEMM.h"

#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cstdlib>

namespace VBFACEMM {

namespace {

std::string packed2(std::int32_t v)
{
    std::string t;
    VBGENIN::ENCODE_2(v, t);
    return t.substr(2, 2);
}

std::int32_t decode2(const std::string& s, std::size_t at)
{
    std::int32_t v = 0;
    if (at + 2 <= s.size()) VBGENIN::DECODE_2(v, std::string_view(s).substr(at, 2));
    return v;
}

void growTo(std::string& s, std::size_t length)
{
    if (s.size() < length) s.resize(length, '\0');
}

// The side (1 or 2) of point index v on the butt-into stick b.
char sideOf(std::int32_t v, std::int32_t b)
{
    const std::int32_t n = VBFRMPRT::NPTS_(b);
    if (v > n) v -= n;
    return static_cast<char>(v <= VBFRMPRT::nspts_(b) ? 1 : 2);
}

void setRecordPacked(std::int32_t stick, std::int32_t value)
{
    const std::string t = packed2(value);
    frame_state::SetRecordChar(stick, frame_state::RecControl, static_cast<unsigned char>(t[0]));
    frame_state::SetRecordChar(stick, frame_state::RecControl + 1, static_cast<unsigned char>(t[1]));
}

void controlSync(std::int32_t k)
{
    using namespace frame_state;
    if (StickAttributeTable(k, STK_CONTROL) == 0) {
        std::int32_t c = 0;
        const std::size_t p = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(StickRecordWidth) + RecControl;
        c = decode2(StickRecordString, p);
        StickAttributeTable(k, STK_CONTROL) = c;
    }
    if (StickAttributeTable(k, STK_CONTROL) != 0) setRecordPacked(k, StickAttributeTable(k, STK_CONTROL));
}

void fixedButtStep(std::int32_t stick, std::int32_t oldValue, std::int32_t newValue)
{
    using namespace frame_state;
    const std::string key = packed2(oldValue) + packed2(stick);
    const std::int32_t pos = VBSTRING::FIND_NTH(FixedButtList, 1, 0, key, 4, 1);
    if (newValue == 0 && pos > 0) {
        FixedButtList.erase(static_cast<std::size_t>(pos - 1), 4);
    } else if (newValue != 0 && pos == 0) {
        FixedButtList += packed2(newValue) + packed2(stick);
    } else if (oldValue != 0 && pos > 0 && newValue > 0) {
        FixedButtList.replace(static_cast<std::size_t>(pos - 1), 2, packed2(newValue));
    }
}

void deleteStick(std::int32_t s, std::int32_t masterDoorStick)
{
    using namespace frame_state;
    SetRecordChar(s, RecInUse, 0);
    const std::string me = packed2(s);
    // Each pass removes one entry, so the loops end.
    for (std::int32_t pos; (pos = VBSTRING::FIND_NTH(MitreJointList, 1, 0, me, 3, 1)) > 0;) {
        const std::size_t start = static_cast<std::size_t>(pos / 6) * 6;
        if (start + 6 > MitreJointList.size()) break;
        std::int32_t other = decode2(MitreJointList, start);
        if (other == s) other = decode2(MitreJointList, start + 3);
        VBSHPSTI::break_butts_between(s, other, 0, 0);
        MitreJointList.erase(start, 6);
    }
    for (std::int32_t pos; (pos = VBSTRING::FIND_NTH(FixedButtList, 1, 0, me, 2, 1)) > 0;) {
        const std::size_t start = static_cast<std::size_t>(pos / 4) * 4;
        if (start + 4 > FixedButtList.size()) break;
        std::int32_t other = decode2(FixedButtList, start);
        if (other == s) other = decode2(FixedButtList, start + 2);
        VBSHPSTI::break_butts_between(s, other, 0, 0);
        FixedButtList.erase(start, 4);
    }
    for (std::string* list : {&LeftEndButtList, &RightEndButtList}) {
        for (std::int32_t pos; (pos = VBSTRING::FIND_NTH(*list, 1, 0, me, 3, 1)) > 0;) {
            const std::int32_t j = pos / 6 + 1;
            VBSHPSTI::break_butts_between(s, j, 0, 0);
            growTo(*list, static_cast<std::size_t>(pos) + 2);
            for (std::size_t i = 0; i < 3; ++i) (*list)[static_cast<std::size_t>(pos - 1) + i] = '\0';
        }
        const std::size_t own = static_cast<std::size_t>(s - 1) * 6;
        growTo(*list, own + 6);
        for (std::size_t i = 0; i < 6; ++i) (*list)[own + i] = '\0';
    }
    const std::string key = std::string(1, static_cast<char>(251)) + me;
    // Every controlled stick gets a new control stick, so the key disappears
    // from the records; the bound guards against a record that keeps it.
    for (std::int32_t guard = 0; guard <= StickCount(); ++guard) {
        const std::size_t at = StickRecordString.find(key);
        if (at == std::string::npos) break;
        const std::int32_t k = static_cast<std::int32_t>((at + 1) / static_cast<std::size_t>(StickRecordWidth)) + 1;
        const std::int32_t value =
            (RecordChar(k, RecDoorId) > 0 && VBFRMPRT::stick_orientation_(k) == 0 && RecordChar(k, RecLevel) > 1)
                ? masterDoorStick
                : 0;
        if (StickAttributeTable(k, STK_CONTROL) == value) {
            // The table already holds the value: write the record directly.
            setRecordPacked(k, value);
            if (value == 0) {
                for (std::size_t i = 0; i < 2; ++i)
                    StickRecordString[static_cast<std::size_t>(k - 1) * StickRecordWidth + RecControl + i] = '\0';
            }
            if (StickRecordString.find(key) == at) break;
        } else {
            stick_index_(k, STK_CONTROL, value);
        }
    }
    growTo(CleanFlagString, static_cast<std::size_t>(s));
    CleanFlagString[static_cast<std::size_t>(s - 1)] = '\0';
}

}   // namespace

void prologue_VBFACEMM()
{
    // The column lists are built by FACEMM_POST_PROLOGUE, which the start-up
    // chain runs again after this.
    SpecialColumnList = std::string(40, '\0');
    CleanColumnList = std::string(11, '\0');
    FullTurn = 6.2831853071796;
}

void epilogue_VBFACEMM() {}

void FACEMM_POST_PROLOGUE()
{
    using namespace frame_state;
    SpecialColumnList.clear();
    for (std::int32_t c : {STK_REL_Y, STK_REL_X, STK_FIXED_X, STK_ATTR_14, STK_SPLICE_GAP, STK_ATTR_32, STK_LEFT_END_X,
                           STK_RIGHT_END_X, STK_LEFT_SPLICE, STK_RIGHT_SPLICE, STK_LEFT_BUTTS, STK_RIGHT_BUTTS,
                           STK_LEFT_FIXED_LEN, STK_RIGHT_FIXED_LEN, STK_LEFT_EXTEND, STK_RIGHT_EXTEND})
        SpecialColumnList += static_cast<char>(c);
    VBSHPSTK::set_up_clean();
}

void stick_index_(std::int32_t stk, std::int32_t col, std::int32_t v, std::int32_t masterDoorStick)
{
    using namespace frame_state;
    if (stk == 0) return;
    auto& A = StickAttributeTable;
    const std::int32_t old = A(stk, col);   // error 9 before anything changes
    const bool butts = col == STK_LEFT_BUTTS || col == STK_RIGHT_BUTTS;
    if (v == old && !(v != 0 && butts)) return;
    growTo(CleanFlagString, static_cast<std::size_t>(std::max(stk, StickCount())));
    growTo(LeftEndButtList, static_cast<std::size_t>(stk) * 6);
    growTo(RightEndButtList, static_cast<std::size_t>(stk) * 6);
    A(stk, col) = v;
    const std::size_t e = static_cast<std::size_t>(stk - 1) * 6;   // 0-based start of the butt entry
    bool cleanStep = true;

    if (col == STK_PANEL) {
        SetRecordChar(stk, RecPanel, v);
        cleanStep = false;
    } else if (col == STK_ROW) {
        SetRecordChar(stk, RecRow, v);
        cleanStep = false;
    } else if (col == STK_LEVEL) {
        SetRecordChar(stk, RecLevel, std::min(v, 255));
        if (v < 240) MaxStickLevel = std::max(MaxStickLevel, v);
        if (v >= 250) deleteStick(stk, masterDoorStick);
        cleanStep = false;
    } else if (col == STK_ORIENT) {
        std::int32_t rec = v;
        if (v > 2 && VBFRMPRT::nspts_(stk) == 2) rec = 2;
        if (rec > 1) FrameShapeCode = std::max(FrameShapeCode, 1);
        SetRecordChar(stk, RecOrientation, rec);
        cleanStep = false;
    } else if (col == STK_CONTROL) {
        if (v == 0) {
            A(stk, STK_REL_X) = 0;
            A(stk, STK_REL_Y) = 0;
        }
        setRecordPacked(stk, v);
    } else if (col == STK_REL_Y || col == STK_REL_X) {
        const std::int32_t fixedCol = col == STK_REL_Y ? STK_FIXED_Y : STK_FIXED_X;
        const std::int32_t otherRel = col == STK_REL_Y ? STK_REL_X : STK_REL_Y;
        if (v != 0) {
            stick_index_(stk, fixedCol, 0);
            controlSync(stk);
        } else if (A(stk, otherRel) == 0) {
            A(stk, STK_CONTROL) = 0;
            SetRecordChar(stk, RecControl, 0);
            SetRecordChar(stk, RecControl + 1, 0);
        }
    } else if (col == STK_NPTS) {
        StickOutlineX(stk, 100) = v;
        cleanStep = false;
    } else if (col == STK_FIXED_X || col == STK_FIXED_Y) {
        if (v != 0) {
            SetRecordChar(stk, RecFixed, 1);
            if (col == STK_FIXED_X) {
                const std::int64_t first = std::llabs(static_cast<std::int64_t>(StickOutlineX(stk, 1)));
                VBGEOUTE::MOVE_STICK_BY(stk, vb::CLng(static_cast<double>(v - first)), 0, 1);
            } else {
                VBGEOUTE::MOVE_STICK_BY(stk, 0, vb::CLng(static_cast<double>(v) - StickOutlineY(stk, 1)), 1);
            }
        } else if (A(stk, STK_FIXED_X) == 0 && A(stk, STK_FIXED_Y) == 0) {
            SetRecordChar(stk, RecFixed, 0);
        }
    } else if (col == STK_LEFT_BUTT_1 || col == STK_RIGHT_BUTT_1 || col == STK_LEFT_BUTT_2 || col == STK_RIGHT_BUTT_2) {
        const bool left = col == STK_LEFT_BUTT_1 || col == STK_LEFT_BUTT_2;
        const bool first = col == STK_LEFT_BUTT_1 || col == STK_RIGHT_BUTT_1;
        std::string& list = left ? LeftEndButtList : RightEndButtList;
        list.replace(e + (first ? 0 : 3), 2, packed2(v));
        const std::int32_t pt = left ? (first ? STK_LEFT_BUTT_1_PT : STK_LEFT_BUTT_2_PT)
                                     : (first ? STK_RIGHT_BUTT_1_PT : STK_RIGHT_BUTT_2_PT);
        A(stk, pt) = 0;
    } else if (col == STK_RIGHT_BUTT_1_PT || col == STK_LEFT_BUTT_1_PT || col == STK_LEFT_BUTT_2_PT ||
               col == STK_RIGHT_BUTT_2_PT) {
        const bool left = col == STK_LEFT_BUTT_1_PT || col == STK_LEFT_BUTT_2_PT;
        const bool first = col == STK_LEFT_BUTT_1_PT || col == STK_RIGHT_BUTT_1_PT;
        const std::int32_t buttCol =
            left ? (first ? STK_LEFT_BUTT_1 : STK_LEFT_BUTT_2) : (first ? STK_RIGHT_BUTT_1 : STK_RIGHT_BUTT_2);
        const std::int32_t b = A(stk, buttCol);
        if (b > 0) (left ? LeftEndButtList : RightEndButtList)[e + (first ? 2 : 5)] = sideOf(v, b);
    } else if (butts) {
        std::int32_t w = v;
        const bool left = col == STK_LEFT_BUTTS;
        if (w > 0 && w <= StickCapacity()) {
            const std::int32_t level = A(w, STK_LEVEL);
            if (left ? level == 250 : level > 249) w = 0;
        }
        stick_index_(stk, left ? STK_LEFT_BUTT_1 : STK_RIGHT_BUTT_1, w);
        stick_index_(stk, left ? STK_LEFT_BUTT_2 : STK_RIGHT_BUTT_2, w);
        fixedButtStep(stk, old, w);
    }

    if (!cleanStep) return;
    if (butts) {
        set_clean(stk);
        return;
    }
    if (CleanColumnList.find(static_cast<char>(col)) == std::string::npos) return;
    if (v == 0 && CleanFlagString.size() >= static_cast<std::size_t>(stk) &&
        CleanFlagString[static_cast<std::size_t>(stk - 1)] == '\0')
        return;
    set_clean(stk);
}

void redim_the_arrays()
{
    frame_state::GrowStickArrays(frame_state::StickCapacity() + 100);
}

void ensure_stick_room(std::int32_t stick)
{
    // Each pass adds 100 sticks, so the loop ends.
    while (frame_state::StickCapacity() < stick) redim_the_arrays();
}

std::int32_t special_stick(std::int32_t stick)
{
    using namespace frame_state;
    if (VBSTRING::FIND_NTH(FixedButtList, 1, 0, packed2(stick), 2, 1) > 0) return 1;
    for (char c : SpecialColumnList)
        if (StickAttributeTable(stick, static_cast<unsigned char>(c)) != 0) return 1;
    return 0;
}

void set_clean(std::int32_t stick)
{
    using namespace frame_state;
    growTo(CleanFlagString, static_cast<std::size_t>(std::max(0, StickCount())));
    if (stick <= 0) return;
    std::int32_t count = 0;
    for (char c : CleanColumnList)
        if (StickAttributeTable(stick, static_cast<unsigned char>(c)) != 0) ++count;
    growTo(CleanFlagString, static_cast<std::size_t>(stick));
    CleanFlagString[static_cast<std::size_t>(stick - 1)] = static_cast<char>(count);
}

void GET_NEW_O4(std::int32_t& address)
{
    using namespace frame_state;
    const std::int32_t step = address < 9300 ? 1 : -1;
    // At most one candidate per entry of the part list is taken, so the
    // search ends.
    const std::size_t bound = PartListOfFrame.size() / 8 + 1;
    for (std::size_t i = 0; i <= bound; ++i) {
        address += step;
        std::string t;
        VBGENIN::ENCODE_4(address, t);
        if (VBSTRING::FIND_NTH(PartListOfFrame, 5, 0, t.substr(0, 4), 8, 1) == 0) return;
    }
}

}   // namespace VBFACEMM

namespace VBSHPSTK {

void set_up_clean()
{
    using namespace frame_state;
    VBFACEMM::CleanColumnList.clear();
    for (std::int32_t c :
         {STK_ATTR_14, STK_SPLICE_GAP, STK_LEFT_EXTEND, STK_RIGHT_EXTEND, STK_CONTROL, STK_RIGHT_FIXED_LEN,
          STK_LEFT_FIXED_LEN, STK_LEFT_END_X, STK_LEFT_END_Y, STK_RIGHT_END_X, STK_RIGHT_END_Y, STK_LEFT_SPLICE,
          STK_RIGHT_SPLICE, STK_FIXED_LENGTH, STK_RIGHT_BUTTS, STK_LEFT_BUTTS})
        VBFACEMM::CleanColumnList += static_cast<char>(c);
}

}   // namespace VBSHPSTK

namespace VBSHPSTI {

void break_butts_between(std::int32_t a, std::int32_t b, std::int32_t, std::int32_t)
{
    using namespace frame_state;
    if (a <= 0 || b <= 0 || a > StickCapacity() || b > StickCapacity()) return;
    for (auto [s, other] : {std::pair{a, b}, std::pair{b, a}}) {
        for (std::int32_t col : {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2})
            if (StickAttributeTable(s, col) == other) VBFACEMM::stick_index_(s, col, 0);
    }
}

void update_butts(std::int32_t stick)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCapacity()) return;
    const std::size_t e = static_cast<std::size_t>(stick - 1) * 6;
    VBFACEMM::growTo(LeftEndButtList, e + 6);
    VBFACEMM::growTo(RightEndButtList, e + 6);
    const struct {
        std::string* list;
        std::size_t at;
        std::int32_t butt, point;
    } entries[] = {{&LeftEndButtList, 0, STK_LEFT_BUTT_1, STK_LEFT_BUTT_1_PT},
                   {&LeftEndButtList, 3, STK_LEFT_BUTT_2, STK_LEFT_BUTT_2_PT},
                   {&RightEndButtList, 0, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_1_PT},
                   {&RightEndButtList, 3, STK_RIGHT_BUTT_2, STK_RIGHT_BUTT_2_PT}};
    for (const auto& en : entries) {
        const std::int32_t b = StickAttributeTable(stick, en.butt);
        en.list->replace(e + en.at, 2, VBFACEMM::packed2(b));
        (*en.list)[e + en.at + 2] =
            b > 0 && b <= StickCapacity() ? VBFACEMM::sideOf(StickAttributeTable(stick, en.point), b) : '\0';
    }
}

}   // namespace VBSHPSTI
