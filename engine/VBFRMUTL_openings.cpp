// The middle of the opening at a row and panel, found from the members
// around it.
#include "common/gbl.h"
#include "engine/CPPGUTES.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "platform/vb/vb.h"

#include <algorithm>

namespace VBFRMUTL {

namespace {

// The first live vertical of the panel whose height takes in y, 0 when none.
std::int32_t verticalOfPanelAt(std::int32_t panel, std::int32_t y)
{
    using namespace frame_state;
    for (std::int32_t k = 1; k <= StickCount(); ++k)
        if (RecordChar(k, RecLevel) <= 249 && RecordChar(k, RecOrientation) == OrientVertical &&
            StickAttributeTable(k, STK_PANEL) == panel && StickOutlineY(k, 98) <= y && y <= StickOutlineY(k, 99))
            return k;
    return 0;
}

// The y where a search from (x, y) along (0, dy) meets a frame member, or
// `none`.
std::int32_t memberMet(std::int32_t x, std::int32_t y, double dy, std::int32_t none)
{
    std::int32_t stick = -1, wp = 0, nspts = 0, nl = 0, nr = 0, part = 0, hx = 0, hy = 0;
    double distance = -1;
    CPPGUTES::VB_FIND_THE_CLOSEST_STICK(x, y, 0, dy, stick, wp, distance, nspts, nl, nr, part, hx, hy, 0, 0,
                                        frame_state::FrameLevel, -1);
    return stick < 0 ? none : hy;
}

}   // namespace

void FIND_MIDDLE_OF_ROW(std::int32_t row, std::int32_t panel, std::int32_t& x, std::int32_t& y,
                        std::int32_t /*skipCircuits*/)
{
    using namespace frame_state;
    row = std::max(row, 1);
    panel = std::max(panel, 1);
    x = y = 0;
    const double inch = gbl::ModelUnitsPerInch;
    const std::int32_t bottom = StickOutlineY(0, 98), top = StickOutlineY(0, 99);
    const std::int32_t rows = panel <= PanelRowCounts.UBound() ? PanelRowCounts(panel) : 0;
    std::int32_t h = vb::CLng((static_cast<double>(bottom) + top) / 2.0);
    if (row == 1)
        h = vb::CLng(bottom + 5.0 * inch);
    else if (row >= rows)
        h = vb::CLng(top - 5.0 * inch);

    // Across: between the panel's left member (the last of the panel
    // before) and its right member.
    const std::int32_t leftMember = verticalOfPanelAt(panel - 1, h), rightMember = verticalOfPanelAt(panel, h);
    if (leftMember == 0 || rightMember == 0) return;
    const std::int32_t left = VBFRMPRT::right_side_of_stick(leftMember, h, -100);
    const std::int32_t right = VBFRMPRT::left_side_of_stick(rightMember, h, -100);
    const std::int32_t mx = vb::CLng((static_cast<double>(left) + right) / 2.0);

    // Up and down: between the members met above and below that point.
    const std::int32_t above = memberMet(mx, h, 1, top), below = memberMet(mx, h, -1, bottom);
    x = mx;
    y = vb::CLng((static_cast<double>(above) + below) / 2.0);
}

}   // namespace VBFRMUTL
