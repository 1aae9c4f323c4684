// Generating a new frame from its size, panels, rows and design style.
#include "common/VBGENIN.h"
#include "engine/VBDOORS.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/VBSHPSUP.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <string>

namespace vb_gr {

namespace {

using namespace frame_state;

// Framing width less primary pocket depth of the frame's channel part.
std::int32_t channelAllowance(VBGEOUT1::NamedFunction f)
{
    const std::int32_t code = VBGEOUT1::FunctionCode(f);
    return VBFRMPRT::FWID_(0, 0, code, 0, 6) - VBFRMPRT::P_POCKET_(0, 0, code, 0, 6, 0);
}

std::int32_t framingWidth(VBGEOUT1::NamedFunction f)
{
    return VBFRMPRT::FWID_(0, 0, VBGEOUT1::FunctionCode(f), 0, 15);
}

// The panel count, row count and shape code the caller had, put back on
// every way out.
class KeepCounts {
public:
    KeepCounts() : m_panels(FramePanels), m_rows(FrameRows), m_shape(FrameShapeCode) {}
    ~KeepCounts()
    {
        FramePanels = m_panels;
        FrameRows = m_rows;
        FrameShapeCode = m_shape;
    }
    KeepCounts(const KeepCounts&) = delete;
    KeepCounts& operator=(const KeepCounts&) = delete;

private:
    std::int32_t m_panels, m_rows, m_shape;
};

void setOutline()
{
    const std::int32_t x0 = std::max(FrameXOffset + LeftJambChannelAllowance, 1);
    const std::int32_t y0 = std::max(FrameYOffset + SillChannelAllowance, 1);
    const std::int32_t x1 = FrameMaxX, y1 = FrameMaxY;
    const std::int32_t xs[] = {x0, x0, x1, x1}, ys[] = {y0, y1, y1, y0};
    for (long i = 0; i < 4; ++i) {
        PerimeterX(i) = xs[i];
        PerimeterY(i) = ys[i];
        StickOutlineX(0, i + 1) = xs[i];
        StickOutlineY(0, i + 1) = ys[i];
    }
    PerimeterX(98) = x0;
    PerimeterY(98) = y0;
    PerimeterX(99) = x1;
    PerimeterY(99) = y1;
    PerimeterX(100) = 4;
    VBFACEMM::stick_index_(0, STK_NPTS, 4);
    StickOutlineX(0, 100) = 4;
    VBGEOUTE::UPDATE_STICK_EXTENTS(0);
}

void setInnerPerimeter()
{
    using namespace VBGEOUT1;
    const std::int32_t left = StickOutlineX(0, 1) + framingWidth(LEFT_JAMB);
    const std::int32_t bottom = StickOutlineY(0, 1) + framingWidth(SILL);
    const std::int32_t top = StickOutlineY(0, 2) - framingWidth(HEAD);
    const std::int32_t right = StickOutlineX(0, 3) - framingWidth(RIGHT_JAMB);
    InnerPerimeterX.ReDim(0, 3);
    InnerPerimeterY.ReDim(0, 3);
    const std::int32_t xs[] = {left, left, right, right}, ys[] = {bottom, top, top, bottom};
    for (long i = 0; i < 4; ++i) {
        InnerPerimeterX(i) = xs[i];
        InnerPerimeterY(i) = ys[i];
    }
}

// The 27-character short form the new frame carries until it is stored.
void writeShortPropertyString(std::int32_t highestLevel)
{
    std::string s;
    for (std::int32_t v : {FramePanels, FrameRows, FrameShapeCode, FrameLevel, highestLevel, OmitLeftJamb,
                           OmitRightJamb, OmitSill, OmitHead}) {
        if (v < 0 || v > 255) vb::raise(vb::ErrInvalidCall, "frame property out of the one-character range");
        s += static_cast<char>(v);
    }
    for (std::int32_t v : {FrameWidth, FrameHeight, FrameXOffset, FrameYOffset}) {
        std::string t;
        VBGENIN::ENCODE_4(v, t);
        s += t;
    }
    for (std::int32_t v : {BackMemberFinishId, FaceMemberFinishId}) {
        if (v < 0 || v > 255) vb::raise(vb::ErrInvalidCall, "frame property out of the one-character range");
        s += static_cast<char>(v);
    }
    s += static_cast<char>(251);
    s += FrameTypeName;
    s += static_cast<char>(252);
    FramePropertyString = std::move(s);
}

}   // namespace

void generate_frame(std::int32_t panels, std::int32_t rows, std::int32_t shape)
{
    using namespace VBGEOUT1;
    const std::int32_t style = DesignStyle;
    // Only the rectangular grid of design styles 1, 2, 3 and 5 is built
    // yet; anything else is refused before the frame state is touched.
    if (panels < 1 || rows < 1 || shape != 0 || (style != 1 && style != 2 && style != 3 && style != 5))
        vb::raise(vb::ErrInvalidCall, "generate_frame: no generator for this shape or design style");
    KeepCounts keep;
    FramePanels = panels;
    FrameRows = rows;
    FrameShapeCode = shape;

    SillChannelAllowance = channelAllowance(SILL_CHANNEL);
    LeftJambChannelAllowance = channelAllowance(LEFT_JAMB_CHANNEL);
    FrameHasDoorFlag = 0;
    HeadChannelAllowance = channelAllowance(HEAD_CHANNEL);
    RightJambChannelAllowance = channelAllowance(RIGHT_JAMB_CHANNEL);
    if (FrameTypeName == "WINDOW" || FrameTypeName == "UTILITY FRAME")
        SillChannelAllowance = LeftJambChannelAllowance = HeadChannelAllowance = RightJambChannelAllowance = 0;
    FrameMaxY = FrameYOffset + FrameHeight;
    FrameMaxX = FrameXOffset + FrameWidth - RightJambChannelAllowance;

    VBDOORS::INITIALIZE_frame(FramePanels, FrameRows, FrameWidth, FrameHeight, FrameShapeCode, 0, FrameYOffset,
                              FrameXOffset);
    setOutline();

    vb_grsup::THE_LEVEL_OF("SILL", 1, 0, 0);   // sets MaxStickLevel for the design style
    FrameLevel = MaxStickLevel;
    FrameFreshlyGenerated = 1;
    FrameRightX = FrameMaxX;
    FrameTopY = FrameMaxY;
    GENERATE_GRID_STICKS(FrameWidth, FrameHeight, FramePanels, FrameRows, style);
    vb_grsup::find_butts();
    VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
    StoredGlazingAssignmentList = GlazingAssignmentList;

    setInnerPerimeter();
    for (std::int32_t k = 1; k <= StickCount(); ++k) VBSHPSUP::update_stick(k);
    writeShortPropertyString(VBFRMPRT::maximum_stick_level());
    VBFRMUTL::PUT_FRAME(0, 1, "");
}

}   // namespace vb_gr
