#include "engine/vb_gr.h"

#include "common/VBGENIN.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string>

namespace vb_gr {

namespace {

using namespace frame_state;

// A value as one character; values outside 0..255 cannot be held (error 5).
char charOf(std::int32_t value)
{
    if (value < 0 || value > 255) vb::raise(vb::ErrInvalidCall, "frame property out of the one-character range");
    return static_cast<char>(value);
}

std::string unsignedPacked(std::int32_t value)
{
    std::string t;
    VBGENIN::ENCODE_4(value, t);
    return t;
}

std::string signedPacked(std::int32_t value)
{
    std::string t;
    VBGENIN::ENCODE_SIGNED_4(value, t);
    return t;
}

std::int32_t charAt(const std::string& s, std::size_t position)
{
    return position <= s.size() ? static_cast<unsigned char>(s[position - 1]) : 0;
}

// The packed number of `width` characters at 1-based `position`; 0 where the
// string is too short to hold it.
std::int32_t packedAt(const std::string& s, std::size_t position, std::size_t width, bool isSigned = false)
{
    if (position < 1 || s.size() < position - 1 + width) return 0;
    const std::string_view t = std::string_view(s).substr(position - 1, width);
    std::int32_t v = 0;
    if (width == 2)
        VBGENIN::DECODE_2(v, t);
    else if (isSigned)
        VBGENIN::DECODE_SIGNED_4(v, t);
    else
        VBGENIN::DECODE_4(v, t);
    return v;
}

// Stick 0's smallest x or y (slot 98), 0 before the tables are sized.
std::int32_t outlineMin(const vb::Array<std::int32_t>& a)
{
    return a.dimensioned() ? a(0, 98) : 0;
}

// The panel daylight widths the user fixed, by the panel of each entry's
// left stick.
void rebuildPanelDloWidths()
{
    if (!PanelDloWidths.dimensioned()) PanelDloWidths.ReDim(0, 10);
    for (long i = PanelDloWidths.LBound(); i <= PanelDloWidths.UBound(); ++i) PanelDloWidths(i) = 0;
    const std::string& list = FixedDloWidthList;
    for (std::size_t p = 2; p < list.size(); ++p) {   // 0-based p: chr(253) after position 2
        if (static_cast<unsigned char>(list[p]) != 253 || p < 6) continue;
        const std::int32_t stick = packedAt(list, p - 1, 2);
        const std::int32_t width = packedAt(list, p - 5, 4);
        if (stick < 0 || stick > StickCapacity()) continue;
        const std::int32_t panel = StickAttributeTable(stick, STK_PANEL);
        if (panel < 0 || panel > 255) continue;
        if (panel > PanelDloWidths.UBound()) PanelDloWidths.ReDimPreserve(panel);
        PanelDloWidths(panel) = width;
    }
}

}   // namespace

void prologue_VB_GR()
{
    StickAttributeCount = 43;
    // Never fewer than the 500 sticks the frame support sized for.
    SizeStickArrays(std::max<long>(500, StickCapacity()));
    StickRecordWidth = 20;
    OrientVertical = 1;
    OrientHorizontal = 0;
    PanelRowCounts.ReDim(0, 10);
    PerimeterX.ReDim(0, 100);
    PerimeterY.ReDim(0, 100);
    PerimeterZ.ReDim(0, 100);
    ReinsertMode = 0;
    BulkInsertFlag = 0;
}

bool GET_FRAME(std::int32_t version, const std::string& frameName)
{
    if (!frameName.empty()) CurrentFrameName = frameName;
    CurrentFrameName = VBGENIN::UPPER_CASE_KEEP_MARKS(CurrentFrameName);
    std::int32_t v = version, address = 0, size = 0;
    if (!vb_grsup::TEMP_RECALL_FRAME(v, address, size, 0, 0, "")) return false;
    decode_frame_prop();
    return true;
}

void encode_frame_prop()
{
    // The level query writes its answer into the string and the global; the
    // string is rebuilt whole below (or kept when a field cannot be held).
    const std::int32_t keptMaxLevel = MaxStickLevel;
    const std::string keptString = FramePropertyString;
    const std::int32_t level = VBFRMPRT::maximum_stick_level();
    MaxStickLevel = keptMaxLevel;
    FramePropertyString = keptString;
    std::string s;
    s.reserve(42 + FrameTypeName.size());
    for (std::int32_t v :
         {FramePanels, FrameRows, FrameShapeCode, FrameLevel, level, OmitLeftJamb, OmitRightJamb, OmitSill, OmitHead})
        s += charOf(v);
    for (std::int32_t v : {FrameWidth, FrameHeight, FrameXOffset, FrameYOffset}) s += unsignedPacked(v);
    s += charOf(BackMemberFinishId);
    s += charOf(FaceMemberFinishId);
    s += unsignedPacked(MaximumFramingWidth);
    s += charOf(FramePositionFlag);
    s += signedPacked(FrameMaxX);
    s += signedPacked(FrameMaxY);
    s += static_cast<char>(251);
    s += FrameTypeName;
    s += static_cast<char>(252);
    FramePropertyString = std::move(s);
}

void decode_frame_prop()
{
    const std::string s = FramePropertyString;
    if (s.find_first_not_of('\0') == std::string::npos) return;
    FramePanels = charAt(s, 1);
    FrameRows = charAt(s, 2);
    FrameShapeCode = charAt(s, 3);
    FrameLevel = charAt(s, 4);
    MaxStickLevel = charAt(s, 5);
    OmitLeftJamb = charAt(s, 6);
    OmitRightJamb = charAt(s, 7);
    OmitSill = charAt(s, 8);
    OmitHead = charAt(s, 9);
    PerimeterWorkText = s.size() > 5 ? s.substr(5, 4) : std::string();
    FrameWidth = packedAt(s, 10, 4);
    FrameHeight = packedAt(s, 14, 4);
    FrameXOffset = packedAt(s, 18, 4);
    FrameYOffset = packedAt(s, 22, 4);
    rebuildPanelDloWidths();
    BackMemberFinishId = charAt(s, 26);
    FaceMemberFinishId = charAt(s, 27);
    FrameMaxX = FrameWidth + FrameXOffset;
    FrameMaxY = FrameHeight + FrameYOffset;
    // Older strings carry the frame type from character 28 on.
    if (s.size() > 34 && charAt(s, 28) == 0) MaximumFramingWidth = packedAt(s, 28, 4);
    FramePositionFlag = charAt(s, 32);
    // The offsets come back as stored: taking the perimeter's smallest x or y
    // off them here would move the frame on every load-and-store cycle.
    if (FrameXOffset == 0) FrameMaxX = outlineMin(StickOutlineX) + FrameWidth;
    if (FrameYOffset == 0) FrameMaxY = outlineMin(StickOutlineY) + FrameHeight;
    // The full form has its mark at 41; a one-character field before it may
    // hold the same code.
    const std::size_t mark = s.size() > 40 && charAt(s, 41) == 251 ? 40 : s.find(static_cast<char>(251));
    if (mark == std::string::npos) vb::raise(vb::ErrInvalidCall, "frame property string without its type mark");
    if (mark >= 8) {
        FrameMaxX = packedAt(s, mark - 7, 4, true);
        FrameMaxY = packedAt(s, mark - 3, 4, true);
    }
    const std::size_t close = s.find(static_cast<char>(252), mark + 1);
    FrameTypeName = s.substr(mark + 1, close == std::string::npos ? std::string::npos : close - mark - 1);
}

}   // namespace vb_gr
