#include "engine/VBDOORS.h"

#include "engine/frame_state.h"
#include "engine/vb_gr.h"

#include <algorithm>
#include <string>

namespace VBDOORS {

void INITIALIZE_frame(std::int32_t& panels, std::int32_t& rows, std::int32_t width, std::int32_t height,
                      std::int32_t shape, std::int32_t noReceptors, std::int32_t yOffset, std::int32_t xOffset)
{
    using namespace frame_state;
    for (std::string* s : {&StickRecordString, &LeftEndButtList, &RightEndButtList, &FixedButtList, &MitreJointList,
                           &CleanFlagString, &CornerList, &StickJointRecords, &UninsertedStickList,
                           &ExpansionMullionList, &SteppedStickList, &GlazedOpeningList, &OpeningCircuitList,
                           &OpeningList, &FixedPanelWidthList, &FixedRowHeightList, &DoorLocationList, &INSERT_LIST})
        s->clear();
    FixedDloWidthList = std::string(1, static_cast<char>(253));
    StickJointCount = 0;
    GlazedOpeningCount = 0;
    const std::int64_t framing = MaximumFramingWidth;
    if (width < framing * panels) panels = 1;
    if (height < framing * rows) rows = 1;
    const std::int64_t sticks = std::max<std::int64_t>(10, static_cast<std::int64_t>(panels) * (rows + 2) + 101);
    SizeStickArrays(static_cast<long>(std::max<std::int64_t>(sticks, StickCapacity())));
    if (shape == 0) PerimeterPointCount = 4;
    FrameMaxX = xOffset + width - (noReceptors != 0 ? 0 : RightJambChannelAllowance);
    FrameMaxY = yOffset + height;
    vb_gr::encode_frame_prop();
    const long panelSlots = std::max<long>(10, panels + 1);
    PanelRowCounts.ReDim(0, panelSlots);
    for (long i = 0; i <= panelSlots; ++i) PanelRowCounts(i) = rows;
    PanelDloWidths.ReDim(0, panelSlots);
    FixedPanelWidths.ReDim(0, panelSlots);
}

}   // namespace VBDOORS
