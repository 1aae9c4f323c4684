#include "editor/GRAPHICSFR1_frame.h"

#include "common/gbl.h"

namespace GRAPHICSFR1 {

void GET_FRAME_TOTALS(modDbsUtils::FrameTotals& totals, std::int16_t&)
{
    // The take-off starts from empty report texts.
    gbl::BrakeMetalList.clear();
    gbl::DoorFabReportData.clear();
    gbl::FrameFabReportData.clear();
    gbl::FabRemarksData.clear();
    totals = {};
}

}   // namespace GRAPHICSFR1
