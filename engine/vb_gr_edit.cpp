// The frame builder's deletion of a stick and the rebuild-and-store after an
// edit, as far as the frame support's editing routines need them.
#include "engine/VBFACEMM.h"
#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

namespace vb_gr {

void VB_DELETE_STICK(std::int32_t stick, std::int32_t /*oneStickOnly*/)
{
    using namespace frame_state;
    if (stick < 1 || stick > StickCount() || stick > StickCapacity()) return;
    VBFACEMM::stick_index_(stick, STK_LEVEL, 250);
}

void reconfig_frame(const std::string& frameName, std::int32_t storFlag, std::int32_t /*quickFlag*/,
                    std::int32_t /*debug*/, std::int32_t /*verticalsMoved*/, std::int32_t /*panelChanged*/,
                    std::int32_t storeData)
{
    using namespace frame_state;
    if (!frameName.empty()) CurrentFrameName = frameName;
    if (storFlag == 0) {
        GET_FRAME(-1, "");
        FrameMaxX = StickOutlineX(0, 99);
        FrameMaxY = StickOutlineY(0, 99);
    }
    if (storFlag != 2 && storeData != 0) VBFRMUTL::PUT_FRAME(-1, 1, "");
}

}   // namespace vb_gr
