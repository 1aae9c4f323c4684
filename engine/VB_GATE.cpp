#include "engine/VB_GATE.h"

#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

namespace VB_GATE {

void GET_LAST_FRAME(const std::string& frameName)
{
    if (!frameName.empty()) frame_state::CurrentFrameName = frameName;
    vb_gr::GET_FRAME(-1, {});
}

void SET_FRAME(const std::string& frameName)
{
    using namespace frame_state;
    if (!frameName.empty()) CurrentFrameName = frameName;
    // A positive extension is kept only while it still measures the stick's
    // top above the frame height (right) or its bottom (left); the stick's
    // sides are taken from its extents.
    const std::int32_t sticks = StickCount();
    for (std::int32_t k = 1; k <= sticks && k <= StickCapacity(); ++k) {
        const std::int32_t top = StickOutlineY(k, 99);
        if (StickAttributeTable(k, STK_RIGHT_EXTEND) > 0 &&
            static_cast<std::int64_t>(StickAttributeTable(k, STK_RIGHT_EXTEND)) !=
                static_cast<std::int64_t>(top) - FrameHeight)
            StickAttributeTable(k, STK_RIGHT_EXTEND) = 0;
        const std::int32_t bottom = StickOutlineY(k, 98);
        if (StickAttributeTable(k, STK_LEFT_EXTEND) > 0 && StickAttributeTable(k, STK_LEFT_EXTEND) != bottom)
            StickAttributeTable(k, STK_LEFT_EXTEND) = 0;
    }
    VBFRMUTL::PUT_FRAME(-1, 0, {});
}

void recall_frame_data(const std::string& frameName, std::string& frameData)
{
    const std::string record = vb_grsup::LatestVersionRecord(frameName);
    frameData = record.empty() ? std::string() : vb_grsup::WithPackedLength(record);
}

void restore_frame_data(const std::string& frameName, std::string& frameData, const std::string&)
{
    const std::string record(vb_grsup::WithoutPackedLength(frameData));
    vb_grsup::ReadFrameRecord(record);   // checked whole before anything changes
    if (!frameName.empty()) frame_state::CurrentFrameName = frameName;
    vb_grsup::StoreVersionRecord(frame_state::CurrentFrameName, record);
    vb_gr::decode_frame_prop();
    frameData = record;
}

}   // namespace VB_GATE
