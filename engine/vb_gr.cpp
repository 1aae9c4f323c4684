#include "engine/vb_gr.h"

#include "common/VBGENIN.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string>

namespace vb_gr {

namespace {

void putChar(std::string& s, std::size_t position, std::int32_t value)
{
    if (value < 0) value = 0;
    if (value > 255) vb::raise(vb::ErrInvalidCall);
    s[position - 1] = static_cast<char>(value);
}

void putPacked(std::string& s, std::size_t position, std::int32_t value, bool isSigned)
{
    std::string t;
    if (isSigned)
        VBGENIN::ENCODE_SIGNED_4(value, t);
    else
        VBGENIN::ENCODE_4(value, t);
    s.replace(position - 1, 4, t.substr(0, 4));
}

std::int32_t getChar(const std::string& s, std::size_t position)
{
    return position <= s.size() ? static_cast<unsigned char>(s[position - 1]) : 0;
}

std::int32_t getPacked(const std::string& s, std::size_t position, bool isSigned)
{
    if (s.size() < position + 3) return 0;
    std::int32_t v = 0;
    if (isSigned)
        VBGENIN::DECODE_SIGNED_4(v, std::string_view(s).substr(position - 1, 4));
    else
        VBGENIN::DECODE_4(v, std::string_view(s).substr(position - 1, 4));
    return v;
}

}   // namespace

void prologue_VB_GR()
{
    using namespace frame_state;
    StickAttributeCount = 43;
    // Never fewer than the 500 sticks the frame support sized for.
    SizeStickArrays(std::max<long>(500, StickCapacity()));
    StickRecordWidth = 20;
}

bool GET_FRAME(std::int32_t version, const std::string& frameName)
{
    std::int32_t v = version, address = 0, size = 0;
    if (!vb_grsup::TEMP_RECALL_FRAME(v, address, size, 0, 0, frameName)) return false;
    decode_frame_prop();
    return true;
}

void encode_frame_prop()
{
    using namespace frame_state;
    std::string s = FramePropertyString;
    if (s.size() < 40) s.resize(40, '\0');
    putChar(s, 1, FramePanels);
    putChar(s, 2, FrameRows);
    putChar(s, 3, FrameShapeCode);
    putChar(s, 4, FrameLevel);
    putChar(s, 5, MaxStickLevel);
    putChar(s, 6, OmitLeftJamb);
    putChar(s, 7, OmitRightJamb);
    putChar(s, 8, OmitSill);
    putChar(s, 9, OmitHead);
    putPacked(s, 10, FrameWidth, false);
    putPacked(s, 14, FrameHeight, false);
    putPacked(s, 28, MaximumFramingWidth, false);
    putPacked(s, 33, FrameMaxX, true);
    putPacked(s, 37, FrameMaxY, true);
    FramePropertyString = std::move(s);
}

void decode_frame_prop()
{
    using namespace frame_state;
    const std::string& s = FramePropertyString;
    FramePanels = getChar(s, 1);
    FrameRows = getChar(s, 2);
    FrameShapeCode = getChar(s, 3);
    FrameLevel = getChar(s, 4);
    MaxStickLevel = getChar(s, 5);
    OmitLeftJamb = getChar(s, 6);
    OmitRightJamb = getChar(s, 7);
    OmitSill = getChar(s, 8);
    OmitHead = getChar(s, 9);
    FrameWidth = getPacked(s, 10, false);
    FrameHeight = getPacked(s, 14, false);
    MaximumFramingWidth = getPacked(s, 28, false);
    FrameMaxX = getPacked(s, 33, true);
    FrameMaxY = getPacked(s, 37, true);
}

}   // namespace vb_gr
