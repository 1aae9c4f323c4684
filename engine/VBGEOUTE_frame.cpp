// Frame transforms: the whole frame moved by an offset, turned, and the
// reflection's own steps (one stick mirrored, mitre joint ends matched again
// to the geometry).  A frame is more than its outlines: the lists that carry
// coordinates, panels or stick ends move with it.
#include "common/VBGENIN.h"
#include "common/VBSTRING_search.h"
#include "common/gbl.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSTI.h"
#include "engine/VBSHPSTK.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace VBGEOUTE {

namespace {

using vb::toLong;

using namespace frame_state;

std::int64_t absOf(std::int32_t v)
{
    return std::llabs(static_cast<std::int64_t>(v));
}

bool live(std::int32_t k)
{
    return StickAttributeTable(k, STK_LEVEL) <= 249;
}

// Moves a perimeter point list (slots 0..n, n in slot 100) and refreshes its
// extents in slots 98 and 99.
void movePerimeterList(LongList& X, LongList& Y, std::int32_t n, std::int32_t dx, std::int32_t dy)
{
    static LongList wx, wy;
    if (!wx.dimensioned() || wx.UBound() < n + 3) {
        wx.ReDim(0, std::max(100, n + 3));
        wy.ReDim(0, std::max(100, n + 3));
    }
    for (std::int32_t s = 0; s <= n; ++s) {
        wx(s + 1) = X(s);
        wy(s + 1) = Y(s);
    }
    TRANSLATE_POINTS(dx, dy, wx, wy, n + 1);
    X(98) = Y(98) = toLong(10 * static_cast<std::int64_t>(FrameWidth));
    X(99) = Y(99) = -1;
    for (std::int32_t s = 0; s <= n; ++s) {
        X(s) = wx(s + 1);
        Y(s) = wy(s + 1);
        const std::int32_t ax = toLong(absOf(X(s)));
        X(98) = std::min(X(98), ax);
        X(99) = std::max(X(99), ax);
        Y(98) = std::min(Y(98), Y(s));
        Y(99) = std::max(Y(99), Y(s));
    }
}

// The middle of end e (1 right, 2 left) of stick s over its two corners.
void endMiddle(std::int32_t s, std::int32_t e, std::int64_t& x, std::int64_t& y)
{
    const std::int32_t ns = VBFRMPRT::nspts_(s), nr = VBFRMPRT::nr_(s), nl = VBFRMPRT::nl_(s);
    const std::int32_t n = VBFRMPRT::NPTS_(s);
    const std::int32_t c1 = e == 1 ? ns : n - nl + 2, c2 = e == 1 ? ns + nr - 1 : 1;
    x = (absOf(StickOutlineX(s, c1)) + absOf(StickOutlineX(s, c2))) / 2;
    y = (static_cast<std::int64_t>(StickOutlineY(s, c1)) + StickOutlineY(s, c2)) / 2;
}

std::string id2(std::int32_t stick)
{
    std::string t;
    VBGENIN::ENCODE_2(stick, t);
    return t.substr(2, 2);
}

// Every end character that follows the stick's number in MitreJointList
// changes: chr(1) to chr(2), anything else to chr(1).
void flipMitreEnds(std::int32_t stick)
{
    const std::string key = id2(stick);
    std::int32_t from = 1;
    for (std::int32_t p; (p = VBSTRING::FIND_NTH(MitreJointList, from, 0, key, 3, 1)) > 0;) {
        const std::size_t at = static_cast<std::size_t>(p) + 1;   // 0-based: the character after the number
        if (at < MitreJointList.size())
            MitreJointList[at] =
                MitreJointList[at] == static_cast<char>(1) ? static_cast<char>(2) : static_cast<char>(1);
        from = p + 3;
    }
}

// Every "LEFT" of the name becomes "RIGHT"; without one, every "RIGHT"
// becomes "LEFT"; false when the name holds neither.
bool exchangeHand(std::string& name)
{
    auto replaceAll = [&name](const std::string& a, const std::string& b) {
        bool any = false;
        for (std::size_t p = 0; (p = name.find(a, p)) != std::string::npos; p += b.size()) {
            name.replace(p, a.size(), b);
            any = true;
        }
        return any;
    };
    if (replaceAll("LEFT", "RIGHT")) return true;
    return replaceAll("RIGHT", "LEFT");
}

}   // namespace

void TRANSLATE_FRAME(std::int32_t xoff, std::int32_t yoff)
{
    if (std::abs(static_cast<long>(xoff)) < 50 && std::abs(static_cast<long>(yoff)) < 50) return;
    const std::int32_t last = static_cast<std::int32_t>(std::min<long>(StickCount(), StickCapacity()));
    for (std::int32_t k = 0; k <= last; ++k)
        if (k == 0 || live(k)) VBFRMPRT::STK_TRANSLATE(k, xoff, yoff);
    for (std::string* list : {&StopPieceList, &AdapterPieceList, &FaceMemberPieceList, &PressurePlatePieceList})
        TRANSLATE_POINT_LISTS(*list, xoff, yoff);
    for (std::string* list :
         {&JambReceptorList, &SillReceptorList, &HeadReceptorList, &StiffenerPieceList, &FillerPieceList})
        TRANSLATE_SEGMENT_LIST(*list, xoff, yoff);
    VBFACEMM::TRANSLATE_CIRCUTS(xoff, yoff, 0, 0, OpeningCircuitList);
    VBFACEMM::TRANSLATE_CIRCUTS(xoff, yoff, 0, 0, PreviousOpeningCircuitList);
    VBFACEMM::TRANSLATE_GLAZING_DATA(xoff, yoff, 0, 0);
    VBFRQUEN::translate_mods(FrameAdditionsList, xoff, yoff, 0, 0, 0, "ADDITIONS");
    VBFRQUEN::translate_mods(FrameDeletionsList, xoff, yoff, 0, 0, 0, "DELETIONS");
    const std::int32_t n = PerimeterX(100);
    if (n >= 1) {
        movePerimeterList(PerimeterX, PerimeterY, n, xoff, yoff);
        movePerimeterList(InteriorPerimeterX, InteriorPerimeterY, n, xoff, yoff);
        FrameMaxY = PerimeterY(99);
        FrameMaxX = PerimeterX(99);
    } else {
        // No working points: the frame's maximum is its moved outline's.
        FrameMaxY = StickOutlineY(0, 99);
        FrameMaxX = StickOutlineX(0, 99);
    }
    GlazedOpeningCount = 0;
}

void ROTATE_FRAME(double angle)
{
    const std::int32_t x0 = StickOutlineX(0, 98), y0 = StickOutlineY(0, 98);
    const std::int32_t T = StickOutlineX(0, 99);
    std::int32_t mx = T, my = StickOutlineY(0, 99);
    TRANSLATE_FRAME(T, T);
    static LongList vx, vy, vz;
    const std::int32_t last = static_cast<std::int32_t>(std::min<long>(StickCount(), StickCapacity()));
    const std::int32_t cx = toLong(static_cast<std::int64_t>(gbl::ModelUnitsPerInch) + T);
    for (std::int32_t k = 0; k <= last; ++k) {
        if (k > 0 && !live(k)) continue;
        const std::int32_t n = StickOutlineX(k, 100);
        if (n < 1) continue;
        VBFRMPRT::SET_VEC(k, vx, vy, vz);
        ROTATE_POINTS(cx, T, -angle, vx, vy, n);
        VBFRMPRT::RESET_VEC(k, vx, vy, vz, n);
        mx = std::max(1, std::min(mx, StickOutlineX(k, 98)));
        my = std::max(1, std::min(my, StickOutlineY(k, 98)));
    }
    TRANSLATE_FRAME(toLong(static_cast<std::int64_t>(x0) - mx), toLong(static_cast<std::int64_t>(y0) - my));
}

void MATCH_MITRE_JOINT_ENDS()
{
    const double units = gbl::ModelUnitsPerInch;
    for (std::size_t u = 0; u + 6 <= MitreJointList.size(); u += 6) {
        std::int32_t s1 = 0, s2 = 0;
        VBGENIN::DECODE_2(s1, std::string_view(MitreJointList).substr(u, 2));
        VBGENIN::DECODE_2(s2, std::string_view(MitreJointList).substr(u + 3, 2));
        double best = 10 * units * units;
        bool matched = false;
        for (std::int32_t e1 : {1, 2}) {
            for (std::int32_t e2 : {1, 2}) {
                std::int64_t ax = 0, ay = 0, bx = 0, by = 0;
                endMiddle(s1, e1, ax, ay);
                endMiddle(s2, e2, bx, by);
                const double d = static_cast<double>(ax - bx) * static_cast<double>(ax - bx) +
                                 static_cast<double>(ay - by) * static_cast<double>(ay - by);
                if (d < best) {
                    best = d;
                    if (d < 400) {
                        MitreJointList[u + 2] = static_cast<char>(e1);
                        MitreJointList[u + 5] = static_cast<char>(e2);
                        matched = true;
                        break;
                    }
                }
            }
            if (matched) break;
        }
        if (!matched && best > units) MitreJointList.replace(u, 6, std::string(6, static_cast<char>(255)));
    }
    MitreJointList = VBSTRING::STRING_SUBTRACT(MitreJointList, std::string(1, static_cast<char>(255)));
}

void REFLECT_STICK(std::int32_t k, std::int32_t a, std::int32_t mode)
{
    static LongList vx, vy, vz;
    const std::int32_t n = k == 0 ? StickOutlineX(0, 100) : VBFRMPRT::NPTS_(k);
    if (!vx.dimensioned()) {
        vx.ReDim(0, 100);
        vy.ReDim(0, 100);
        vz.ReDim(0, 100);
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int64_t mirrored =
            std::max<std::int64_t>(1, static_cast<std::int64_t>(a) - absOf(StickOutlineX(k, i)));
        vx(i) = toLong(SIGN_OF_(StickOutlineX(k, i)) * mirrored);
        vy(i) = StickOutlineY(k, i);
        vz(i) = StickOutlineZ(k, i);
    }
    VBFRMPRT::RESET_VEC(k, vx, vy, vz, n);
    UPDATE_STICK_EXTENTS(k);
    if (k == 0) return;

    bool reversed = false, sides = false;
    const std::int32_t orient = StickAttributeTable(k, STK_ORIENT);
    SWAP_OUTLINE_SIDES(k);
    if (orient == 1) {
        sides = true;
    } else if (orient == 2 && VBFRMPRT::is_horizontal(k) == 0) {
        sides = true;
    } else {
        REVERSE_STICK(k);
        reversed = true;
    }
    UPDATE_STICK_EXTENTS(k);
    if (mode == 1) {
        flipMitreEnds(k);
        return;
    }
    std::string name = VBFRMPRT::FUNCTION_OF_STICK_AS_TEXT_(k);
    const std::int32_t doorGroup = RecordChar(k, 4);
    VBSHPSTK::RESET_DEPENDENT_VALUES(k, reversed ? 1 : 0, sides ? 1 : 0);
    if (reversed) flipMitreEnds(k);
    if (sides && exchangeHand(name)) {
        const std::int32_t code = VBFRMPRT::PART_FUNCTION_(name, doorGroup < 1 ? 1 : 2);
        std::string c3;
        VBGENIN::ENCODE_3(code, c3);
        for (int i = 0; i < 3; ++i)
            SetRecordChar(k, 1 + i, static_cast<unsigned char>(c3[static_cast<std::size_t>(i)]));
    }
}

void REFLECT_FRAME(const std::string& name, std::int32_t /*mode*/)
{
    if (!name.empty()) CurrentFrameName = name;
    NewFrameFlag = 0;
    // The clear of the derived lists keeps the frame's property string, its
    // shaped-stick records and its part property tables: the frame stays the
    // same frame, only mirrored.
    const std::string property = FramePropertyString, shaped = SHPD_STKS_, directory = SHAPED_STICK_DIRECTORY;
    std::string* tables[] = {&StopPartTable,  &AdapterPartTable, &FaceMemberPartTable, &PressurePlatesPartTable,
                             &VinylPartTable, &FillerPartTable,  &StiffenerPartTable,  &ChannelPartTable};
    std::string kept[8];
    for (int i = 0; i < 8; ++i) kept[i] = *tables[i];
    VBGEOUT1::CLEAR_STICK_WORK_DATA(0);
    FramePropertyString = property;
    SHPD_STKS_ = shaped;
    SHAPED_STICK_DIRECTORY = directory;
    for (int i = 0; i < 8; ++i) *tables[i] = kept[i];
    for (std::string* list :
         {&StopPieceList, &AdapterPieceList, &FaceMemberPieceList, &PressurePlatePieceList, &StiffenerPieceList,
          &FillerPieceList, &JambReceptorList, &HeadReceptorList, &SillReceptorList})
        list->clear();

    const std::int32_t a = toLong(static_cast<std::int64_t>(StickOutlineX(0, 98)) + StickOutlineX(0, 99));
    const std::int32_t P = FramePanels;
    VBSHPSUP::REFLECT_INSERTS_ABOUT(a);
    REFLECT_STICK(0, a, 1);
    const std::int32_t last = static_cast<std::int32_t>(std::min<long>(StickCount(), StickCapacity()));
    for (std::int32_t k = 1; k <= last; ++k) {
        if (!live(k)) continue;
        REFLECT_STICK(k, a, 0);
        const std::int32_t panel = StickAttributeTable(k, STK_PANEL);
        const bool frameVertical = VBFRMPRT::is_vertical(k) != 0 && StickAttributeTable(k, STK_LEVEL) <= FrameLevel;
        VBFACEMM::stick_index_(k, STK_PANEL, frameVertical ? P - panel : P - panel + 1);
        if (StickAttributeTable(k, STK_FIXED_X) > 0)
            VBFACEMM::stick_index_(k, STK_FIXED_X, toLong(absOf(StickOutlineX(k, 1))));
        if (StickAttributeTable(k, STK_FIXED_Y) > 0) VBFACEMM::stick_index_(k, STK_FIXED_Y, StickOutlineY(k, 1));
    }
    for (std::int32_t k = 1; k <= last; ++k) {
        if (!live(k) || StickAttributeTable(k, STK_REL_X) == 0) continue;
        const std::int32_t c = StickAttributeTable(k, STK_CONTROL);
        VBFACEMM::stick_index_(k, STK_REL_X, toLong(absOf(StickOutlineX(k, 1)) - absOf(StickOutlineX(c, 1))));
    }
    for (std::int32_t k = 1; k <= last; ++k) {
        if (!live(k)) continue;
        if (StickAttributeTable(k, STK_LEFT_BUTT_2) > 0 || StickAttributeTable(k, STK_LEFT_BUTT_1) > 0)
            VBSHPSTI::GENERATE_CURRENT_BUTT_DATA(k, 2);
        if (StickAttributeTable(k, STK_RIGHT_BUTT_2) > 0 || StickAttributeTable(k, STK_RIGHT_BUTT_1) > 0)
            VBSHPSTI::GENERATE_CURRENT_BUTT_DATA(k, 1);
    }
    MATCH_MITRE_JOINT_ENDS();
    for (std::int32_t k = 1; k <= last; ++k)
        if (StickAttributeTable(k, STK_LEVEL) < 240) vb_gr::reinsert_a_stick(k, -1, -1, -1, "");

    // Left and right sticks of the fixed rows and panels change places.
    const std::string d253(1, static_cast<char>(253));
    for (std::string* list : {&FixedRowHeightList, &FixedPanelWidthList}) {
        const std::int32_t entries = VBGENIN::COUNT_CHARACTER(*list, 253);
        for (std::int32_t e = 2; e <= entries; ++e) {
            std::string f = VBGENIN::FIELD_OF(*list, e, d253);
            if (f.size() < 4) continue;
            f = f.substr(f.size() - 2) + f.substr(2, f.size() - 4) + f.substr(0, 2);
            VBGENIN::SET_FIELD(f, *list, e, d253);
        }
    }
    if (P >= 1 && PanelRowCounts.dimensioned() && PanelRowCounts.UBound() >= P) {
        for (std::int32_t i = 1, j = P; i < j; ++i, --j) std::swap(PanelRowCounts(i), PanelRowCounts(j));
    }
    for (std::size_t p = 0; p < DoorOpeningList.size(); p += 40) {
        const std::int32_t c = static_cast<unsigned char>(DoorOpeningList[p]);
        DoorOpeningList[p] = static_cast<char>(vb::CByte(static_cast<double>(P) - c + 1));
    }
    VBFACEMM::execute_mitre_joints();
}

}   // namespace VBGEOUTE
