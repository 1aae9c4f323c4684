// Rebuilding the frame after an edit: every stick put back level by level,
// the frame size, panels, rows and openings derived again, and the result
// stored as a new version.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBFRQUEN.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/seam.h"

#include <algorithm>

namespace vb_gr {

namespace {

using namespace frame_state;

// The live sticks of a level and orientation still waiting, in record order.
void reinsertWaitingOf(std::int32_t level, bool vertical)
{
    for (std::int32_t k = 1; k <= StickCount(); ++k) {
        const std::int32_t orient = StickAttributeTable(k, STK_ORIENT);
        if (StickAttributeTable(k, STK_LEVEL) != level || RecordChar(k, RecInUse) != 0) continue;
        if (vertical ? orient != OrientVertical : orient != OrientHorizontal) continue;
        reinsert_a_stick(k, -1, -1, -1, "");
    }
}

}   // namespace

void REINSERT_ALL_STICKS()
{
    for (std::int32_t L = 0; L <= MaxStickLevel; ++L) {
        CurrentStickLevel = L;
        reinsertWaitingOf(L, true);
        reinsertWaitingOf(L, false);
    }
    CurrentStickLevel = MaxStickLevel + 1;
    for (std::int32_t k = 1; k <= StickCount(); ++k)
        if (StickAttributeTable(k, STK_LEVEL) <= 239 && RecordChar(k, RecInUse) == 0)
            reinsert_a_stick(k, -1, -1, -1, "");
}

void reconfig_frame(const std::string& frameName, std::int32_t storFlag, std::int32_t quickFlag, std::int32_t /*debug*/,
                    std::int32_t /*verticalsMoved*/, std::int32_t /*panelChanged*/, std::int32_t storeData)
{
    seam::Guard<std::int32_t> keepMaxLevel(MaxStickLevel);
    seam::Guard<std::string> keepName(BuilderFrameName);
    if (!frameName.empty()) CurrentFrameName = VBGENIN::UPPER_CASE_KEEP_MARKS(frameName);
    BuilderFrameName = CurrentFrameName;
    if (storFlag == 2) storeData = 0;
    if (storFlag == 0) GET_FRAME(-1, "");
    FrameMaxY = StickOutlineY(0, 99);
    FrameMaxX = StickOutlineX(0, 99);
    GlazedOpeningList.clear();
    OpeningCircuitList.clear();
    OpeningList.clear();
    GlazedOpeningCount = 0;
    GlazingAssignmentList.clear();
    // Every live stick is taken out and put back against the sticks below it,
    // so that members an edit moved, cut back or left beyond the frame's edge
    // are brought into place; a quick rebuild (the frame resize) relies on
    // that too.  What the quick flag spares is the later level-by-level pass
    // over the free vertical ends, which this rebuild does not have yet, so a
    // quick rebuild runs as a full one.
    (void)quickFlag;
    for (std::int32_t k = 1; k <= StickCount(); ++k)
        if (StickAttributeTable(k, STK_LEVEL) < 240) SetRecordChar(k, RecInUse, 0);
    REINSERT_ALL_STICKS();

    const std::int32_t keptWidth = FrameWidth, keptHeight = FrameHeight;
    FrameHeight = StickOutlineY(0, 99);
    FrameWidth = StickOutlineX(0, 99) - StickOutlineX(0, 98);
    FrameMaxX = StickOutlineX(0, 99);
    FrameMaxY = StickOutlineY(0, 99);
    if (FrameHeight != keptHeight || FrameWidth != keptWidth) encode_frame_prop();
    if (FrameBatchEditFlag == 0) {
        VBGEOUT1::IDENTIFY_PANELS_AND_ROWS();
        if (DoorBeingInserted != 1) {
            VBFRQUEN::compute_LINEAR_glazing(0, "", 1);
            StoredGlazingAssignmentList = GlazingAssignmentList;
        }
    }
    vb_grsup::CLEAR_FIXED_BUTTS();
    if (storeData != 0) VBFRMUTL::PUT_FRAME(-1, 1, "");
}

}   // namespace vb_gr
