// Stick levels, the stick record's flags, butt joints and mitre joints: the
// small queries and list upkeep around them.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "engine/VBFACEMM.h"
#include "engine/VBUTILS.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <cstdlib>
#include <vector>

namespace vb_grsup {

namespace {

using namespace frame_state;

std::string packed2(std::int32_t stick)
{
    std::string t;
    VBGENIN::ENCODE_2(stick, t);
    return t.substr(2, 2);
}

std::int32_t decoded2(const std::string& text, std::size_t at)
{
    if (at + 2 > text.size()) return 0;
    return static_cast<unsigned char>(text[at]) * 250 + static_cast<unsigned char>(text[at + 1]);
}

std::int32_t attr(std::int32_t stick, std::int32_t column)
{
    return StickAttributeTable(stick, column);
}

std::size_t width()
{
    return static_cast<std::size_t>(std::max<std::int32_t>(StickRecordWidth, 1));
}

// The butt columns of an end: 1 the right end, 0 both, anything else the left.
std::vector<std::int32_t> buttColumns(std::int32_t end)
{
    const std::vector<std::int32_t> left{STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTTS};
    const std::vector<std::int32_t> right{STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS};
    if (end == 1) return right;
    if (end == 0)
        return {STK_LEFT_BUTT_1, STK_LEFT_BUTT_2, STK_LEFT_BUTTS, STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS};
    return left;
}

bool names(std::int32_t stick, std::int32_t end, std::int32_t other)
{
    for (std::int32_t c : buttColumns(end))
        if (attr(stick, c) == other) return true;
    return false;
}

}   // namespace

std::int32_t maximum_stick_level_(std::int32_t ROW, std::int32_t Panel)
{
    std::int32_t m = FrameLevel;
    if (Panel < 0 || Panel > 255 || (ROW > 255)) return m;
    std::string key;
    if (ROW > 0) key += static_cast<char>(ROW);
    key += static_cast<char>(Panel);
    key += static_cast<char>(252);
    for (std::size_t at = StickRecordString.find(key); at != std::string::npos;
         at = StickRecordString.find(key, at + 1)) {
        const std::size_t levelAt = at + key.size();
        if (levelAt >= StickRecordString.size()) break;
        const std::int32_t level = static_cast<unsigned char>(StickRecordString[levelAt]);
        if (m < level && level < 240) m = level;
    }
    return m;
}

void SET_STK_LEVEL(std::int32_t STK_ID, std::int32_t BV_STK_LEVEL, std::string& U_)
{
    const std::int32_t saved = CurrentStickLevel;
    CurrentStickLevel = BV_STK_LEVEL;
    try {
        if (RecordChar(STK_ID, RecInUse) < 0) vb::raise(9, "Stick " + std::to_string(STK_ID) + " has no record");
        U_ = packed2(STK_ID) + static_cast<char>(RecordChar(STK_ID, RecLevel)) +
             static_cast<char>(RecordChar(STK_ID, RecInUse));
        SetRecordChar(STK_ID, RecLevel, BV_STK_LEVEL);
        SetRecordChar(STK_ID, RecInUse, 1);
        VBFACEMM::stick_index_(STK_ID, STK_LEVEL, BV_STK_LEVEL);
    } catch (...) {
        CurrentStickLevel = saved;
        throw;
    }
    CurrentStickLevel = saved;
}

std::int16_t STICK_DELETED(std::int32_t STK_ID)
{
    return attr(STK_ID, STK_LEVEL) == 250 ? 1 : 0;
}

std::int32_t STICK_IS_PINNED(std::int32_t)
{
    return 0;
}

std::int32_t INSERTED_(std::int32_t STK_ID)
{
    if (STK_ID <= 0) return 0;
    const std::size_t end = static_cast<std::size_t>(STK_ID) * width();
    if (StickRecordString.size() < end) return -1;
    return static_cast<unsigned char>(StickRecordString[end - 1]);
}

std::int32_t STK_ID_OF(std::int32_t Panel, std::int32_t ROW, std::int32_t ORIENT)
{
    if (ROW != -1 || Panel < 0 || Panel > 255) return -1;
    const std::string key = std::string(1, static_cast<char>(Panel)) + static_cast<char>(252);
    for (std::size_t at = StickRecordString.find(key); at != std::string::npos;
         at = StickRecordString.find(key, at + 1)) {
        if (at + 3 >= StickRecordString.size()) break;
        if (static_cast<unsigned char>(StickRecordString[at + 2]) > FrameLevel) continue;
        if (static_cast<unsigned char>(StickRecordString[at + 3]) == ORIENT)
            return static_cast<std::int32_t>(at / width()) + 1;
    }
    return -1;
}

void set_all_stick_panels(std::int32_t Panel, const std::string& STICK_IDS_)
{
    for (std::size_t i = 0; i + 2 <= STICK_IDS_.size(); i += 2) {
        const std::int32_t stick = decoded2(STICK_IDS_, i);
        if (stick < 1) continue;
        SetRecordChar(stick, RecPanel, Panel);
        VBFACEMM::stick_index_(stick, STK_PANEL, Panel);
    }
}

std::int16_t END_BUTT_(std::int32_t STK1, std::int32_t END1, std::int32_t STK2, std::int32_t END2)
{
    if (VBUTILS::HAS_MATCHING_ENDS(STK1, STK2) == 0) return 0;
    if (!names(STK1, END1, STK2)) return 0;
    return names(STK2, END2, STK1) ? 1 : 0;
}

void find_butts()
{
    const std::int32_t records = static_cast<std::int32_t>(StickRecordString.size() / width());
    const std::int32_t sticks = StickCount();
    for (std::int32_t i = 1; i <= records; ++i) {
        const std::int32_t orient = attr(i, STK_ORIENT);
        int found = 0;
        if (orient == OrientVertical || orient == OrientHorizontal) {
            const bool vertical = orient == OrientVertical;
            for (std::int32_t j = 1; j <= sticks && found < 2; ++j) {
                if (j == i || attr(j, STK_ORIENT) != (vertical ? OrientHorizontal : OrientVertical)) continue;
                bool leftEnd = false, hit = false;
                if (vertical) {
                    if (std::llabs(static_cast<std::int64_t>(StickOutlineY(j, 1)) - StickOutlineY(i, 1)) < 10) {
                        hit = leftEnd = true;
                    } else if (std::llabs(static_cast<std::int64_t>(StickOutlineY(j, 3)) - StickOutlineY(i, 3)) < 10) {
                        hit = true;
                    }
                } else {
                    auto ax = [](std::int32_t k, long s) {
                        return std::llabs(static_cast<std::int64_t>(StickOutlineX(k, s)));
                    };
                    if (std::llabs(ax(j, 2) - ax(i, 2)) < 10) {
                        hit = true;
                    } else if (std::llabs(ax(j, 4) - ax(i, 4)) < 10) {
                        hit = leftEnd = true;
                    }
                }
                if (!hit) continue;
                ++found;
                // A vertical's bottom and a horizontal's right end meet at point 1, the others at 3.
                const std::int32_t point = (vertical == leftEnd) ? 1 : 3;
                VBFACEMM::stick_index_(i, leftEnd ? STK_LEFT_BUTT_1 : STK_RIGHT_BUTT_1, j);
                VBFACEMM::stick_index_(i, leftEnd ? STK_LEFT_BUTT_1_PT : STK_RIGHT_BUTT_1_PT, point);
                VBFACEMM::stick_index_(i, leftEnd ? STK_LEFT_BUTT_2 : STK_RIGHT_BUTT_2, j);
                VBFACEMM::stick_index_(i, leftEnd ? STK_LEFT_BUTT_2_PT : STK_RIGHT_BUTT_2_PT, point);
            }
        }
        VBSHPSTI::update_butts(i);
    }
}

std::int32_t FIND_FIXED_BUTTS(std::int32_t TERM_STK, std::int32_t PEN_STK)
{
    if (attr(PEN_STK, STK_LEFT_BUTTS) == TERM_STK) return 2;
    if (attr(PEN_STK, STK_RIGHT_BUTTS) == TERM_STK) return 1;
    return 0;
}

void CLEAR_FIXED_BUTTS()
{
    const long capacity = StickCapacity();
    auto live = [capacity](std::int32_t k) { return k >= 0 && k <= capacity && attr(k, STK_LEVEL) < 250; };
    for (std::size_t e = 0; e + 4 <= FixedButtList.size(); e += 4) {
        const std::int32_t a = decoded2(FixedButtList, e), b = decoded2(FixedButtList, e + 2);
        const bool holds = live(a) && live(b) && (attr(b, STK_RIGHT_BUTTS) == a || attr(b, STK_LEFT_BUTTS) == a);
        if (!holds) FixedButtList.replace(e, 4, 4, static_cast<char>(255));
    }
    FixedButtList = VBSTRING::STRING_SUBTRACT(FixedButtList, std::string(1, static_cast<char>(255)));
}

std::int16_t MITERED_JOINT(std::int32_t J1, std::int32_t END1, std::int32_t J2, std::int32_t END2)
{
    if (END1 < 0 || END1 > 255 || END2 < 0 || END2 > 255) return 0;
    const std::string k1 = packed2(J1) + static_cast<char>(END1);
    const std::string k2 = packed2(J2) + static_cast<char>(END2);
    if (J2 == 0 && END2 == 0) {
        for (std::size_t e = 0; e + 3 <= MitreJointList.size(); e += 3)
            if (MitreJointList.compare(e, 3, k1) == 0) return 1;
        return 0;
    }
    for (std::size_t e = 0; e + 6 <= MitreJointList.size(); e += 6) {
        const std::string entry = MitreJointList.substr(e, 6);
        if (entry == k1 + k2 || entry == k2 + k1) return 1;
    }
    return 0;
}

}   // namespace vb_grsup
