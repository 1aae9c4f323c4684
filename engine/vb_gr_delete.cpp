// Deleting a stick: its relatives freed or deleted, the sticks that butted
// into it joined or re-inserted, a perimeter member turned into a phantom,
// panels and rows numbered again.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBSTISUP.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

#include <algorithm>
#include <string>

namespace vb_gr {

namespace {

using namespace frame_state;

std::string id2(std::int32_t stick)
{
    std::string t;
    VBGENIN::ENCODE_2(stick, t);
    return t.substr(2, 2);
}

std::int32_t idAt(const std::string& list, std::size_t pos)
{
    std::int32_t v = 0;
    VBGENIN::DECODE_2(v, std::string_view(list).substr(pos, 2));
    return v;
}

void addOnce(std::string& list, const std::string& entry)
{
    for (std::size_t p = 0; p + 3 <= list.size(); p += 3)
        if (list.compare(p, 3, entry) == 0) return;
    list += entry;
}

void reinsertEntries(const std::string& list)
{
    for (std::size_t p = 0; p + 3 <= list.size(); p += 3) {
        if (static_cast<unsigned char>(list[p]) == 255) continue;
        reinsert_a_stick(idAt(list, p), -1, -1, -1, "");
    }
}

void dropMitres(std::int32_t stick)
{
    const std::string id = id2(stick);
    for (;;) {
        std::size_t hit = std::string::npos;
        for (std::size_t p = 0; p + 6 <= MitreJointList.size() && hit == std::string::npos; p += 6)
            if (MitreJointList.compare(p, 2, id) == 0 || MitreJointList.compare(p + 3, 2, id) == 0) hit = p;
        if (hit == std::string::npos) return;
        MitreJointList.erase(hit, 6);
    }
}

}   // namespace

void VB_DELETE_STICK(std::int32_t stick, std::int32_t oneStickOnly)
{
    // Stick 0 is the frame outline, never a member to delete.
    if (stick < 1 || stick > StickCount() || stick > StickCapacity()) return;
    if (StickAttributeTable(stick, STK_LEVEL) > 249) return;
    FrameFreshlyGenerated = 0;
    std::string side1, side2;
    if (oneStickOnly == 0) {
        const std::int32_t nspts = VBFRMPRT::nspts_(stick), nr = VBFRMPRT::nr_(stick), npts = VBFRMPRT::NPTS_(stick),
                           nl = VBFRMPRT::nl_(stick);
        const std::int32_t columns[] = {STK_LEFT_BUTT_1,  STK_LEFT_BUTT_2,  STK_LEFT_BUTTS,
                                        STK_RIGHT_BUTT_1, STK_RIGHT_BUTT_2, STK_RIGHT_BUTTS};
        for (std::int32_t s = 1; s <= StickCount(); ++s) {
            if (s == stick || StickAttributeTable(s, STK_LEVEL) > 249) continue;
            if (StickAttributeTable(s, STK_CONTROL) == stick) {
                VBFACEMM::stick_index_(s, STK_CONTROL, 0);
                if (StickAttributeTable(s, STK_LEVEL) > FrameLevel) {
                    VB_DELETE_STICK(s, 0);
                    continue;
                }
                VBFACEMM::stick_index_(s, STK_REL_X, 0);
                VBFACEMM::stick_index_(s, STK_REL_Y, 0);
            }
            for (int k = 0; k < 6; ++k) {
                const std::int32_t c = columns[k];
                if (StickAttributeTable(s, c) != stick) continue;
                const bool left = k < 3;
                const std::int32_t p1 = StickAttributeTable(s, left ? STK_LEFT_BUTT_1_PT : STK_RIGHT_BUTT_1_PT);
                const std::int32_t p2 = StickAttributeTable(s, left ? STK_LEFT_BUTT_2_PT : STK_RIGHT_BUTT_2_PT);
                StickAttributeTable(s, c) = 0;
                const std::string entry = id2(s) + static_cast<char>(left ? 2 : 1);
                if ((p1 < nspts && p2 <= nspts) || (p1 == nspts && p2 < nspts)) addOnce(side1, entry);
                const std::int32_t lo = nspts + nr - 1, hi = npts - nl + 2;
                if (p1 >= lo && p1 < hi && p2 >= lo && p2 < hi) addOnce(side2, entry);
            }
        }
        SetRecordChar(stick, RecInUse, 0);
        VBSTISUP::MATCH_UP_STICKS(side1, side2, stick);
        reinsertEntries(side2);
        reinsertEntries(side1);
    }
    dropMitres(stick);
    VBFACEMM::stick_index_(stick, STK_LEVEL, 250);
}

void replace_a_stick(std::int32_t stick, std::int32_t newPart, std::int32_t newFunction, std::int32_t doorId,
                     const std::string& frameName, std::int32_t reconfigure)
{
    if (stick < 1 || stick > StickCount()) return;
    FrameFreshlyGenerated = 0;
    if (!frameName.empty()) CurrentFrameName = frameName;
    VBFRQUEN::replace_THE_stick(stick, newPart, newFunction, doorId);
    if (reconfigure != 0) reconfig_frame(CurrentFrameName, 1, 0, 0, 1, 0, 1);
}

void delete_a_stick(std::int32_t xMouse, std::int32_t yMouse, std::int32_t& stick, const std::string& frameName,
                    std::int32_t /*typeOfDelete*/)
{
    bool stored = false;
    if (!frameName.empty()) {
        CurrentFrameName = frameName;
        stored = true;
        GET_FRAME(-1, "");
    }
    FrameFreshlyGenerated = 0;
    if (stick == 0 && xMouse >= 0 && yMouse >= 0) stick = VBFRMPRT::VB_WITHIN_ANY_STICK(xMouse, yMouse, 0, 0);
    const std::int32_t k = stick;
    if (k < 1 || k > StickCount() || StickAttributeTable(k, STK_LEVEL) > 249) return;
    const std::int32_t orient = StickAttributeTable(k, STK_ORIENT), level = StickAttributeTable(k, STK_LEVEL);
    const bool chained = RecordChar(k, RecChained) > 0 || RecordChar(k, RecChained + 1) > 0;
    const bool loose = orient == OrientVertical && !VBFRMUTL::butted_to_perimeter_on_both_ends(k);
    VB_DELETE_STICK(k, 0);
    if (loose || chained) {
        reconfig_frame("", 1, 0, 0, 1, 0, 1);
        if (stored) VBFRMUTL::PUT_FRAME(-1, 1, "");
        return;
    }
    auto phantom = [&](bool vertical) {
        std::int32_t function = 0;
        if (StickAttributeTable(k, STK_ATTR_24) < 1 || !vertical) {
            VBFACEMM::stick_index_(k, STK_LEVEL, level);
            SetRecordChar(k, RecInUse, 1);
            const std::int32_t door = VBFRMPRT::DOOR_PART_(k);
            function = VBGEOUT1::FunctionCode(door != 0 ? VBGEOUT1::DOOR_PHANTOM_JAMB : VBGEOUT1::PHANTOM_JAMB);
            if (vertical) StickAttributeTable(k, STK_ATTR_24) = 1;
        } else {
            StickAttributeTable(k, STK_ATTR_24) = std::min(2, StickAttributeTable(k, STK_ATTR_24) + 1);
            function = VBFRMPRT::FUNCTION_OF_STICK_(k);
        }
        replace_a_stick(k, VBFRMPRT::PART_NO_(function, 0), function, 0, "", 1);
        if (vertical) vb_grsup::fix_stick(k, -2, -2);
    };
    bool panelsChanged = false;
    if (orient == OrientVertical && level <= FrameLevel) {
        if (StickAttributeTable(k, STK_PERIM_SIDE) == 0) {
            // Added members of the panel to the right of the next vertical
            // on the left go with it.
            const std::int32_t midY = (StickOutlineY(k, 98) + StickOutlineY(k, 99)) / 2;
            const std::int32_t left =
                VBFRMPRT::vertical_TO_THE_LEFT(StickOutlineX(k, 98) - 100, midY, MaxStickLevel, 0);
            const std::int32_t limit = left > 0 ? StickOutlineX(left, 98) : StickOutlineX(0, 98);
            for (std::int32_t s = 1; s <= StickCount(); ++s) {
                if (StickAttributeTable(s, STK_LEVEL) > 249 || StickAttributeTable(s, STK_LEVEL) <= FrameLevel)
                    continue;
                if (StickAttributeTable(s, STK_PANEL) != StickAttributeTable(k, STK_PANEL)) continue;
                if (StickOutlineX(s, 98) > limit - 100 && StickOutlineX(s, 99) < StickOutlineX(k, 99))
                    VB_DELETE_STICK(s, 0);
            }
            panelsChanged = true;
        } else {
            phantom(true);
        }
    } else if (orient == OrientHorizontal && StickOutlineX(k, 0) != 9999 && level <= FrameLevel) {
        if (StickAttributeTable(k, STK_PERIM_SIDE) != 0) {
            phantom(false);
        } else if (StickAttributeTable(k, STK_ROW) > 0) {
            const std::int32_t row = StickAttributeTable(k, STK_ROW), panel = StickAttributeTable(k, STK_PANEL);
            for (std::int32_t s = 1; s <= StickCount(); ++s) {
                if (StickAttributeTable(s, STK_LEVEL) > 249 || StickAttributeTable(s, STK_LEVEL) <= FrameLevel)
                    continue;
                if (StickAttributeTable(s, STK_ROW) != row || StickAttributeTable(s, STK_PANEL) != panel) continue;
                if (row == 2 && RecordChar(s, RecDoorId) > 0) continue;
                VB_DELETE_STICK(s, 0);
            }
        }
    }
    VBGEOUT1::IDENTIFY_PANELS_AND_ROWS();
    if (panelsChanged) {
        std::int32_t panels = 1;
        for (std::int32_t s = 1; s <= StickCount(); ++s)
            if (StickAttributeTable(s, STK_LEVEL) <= FrameLevel && StickAttributeTable(s, STK_ORIENT) == OrientVertical)
                panels = std::max(panels, StickAttributeTable(s, STK_PANEL));
        FramePanels = panels;
    }
    if (stored) VBFRMUTL::PUT_FRAME(-1, 1, "");
}

}   // namespace vb_gr
