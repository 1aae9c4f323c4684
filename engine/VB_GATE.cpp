#include "engine/VB_GATE.h"

#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

namespace VB_GATE {

void GET_LAST_FRAME(const std::string& frameName)
{
    if (!frameName.empty()) frame_state::CurrentFrameName = frameName;
    if (vb_grsup::TEMP_RECALL_FRAME(frame_state::CurrentFrameName)) vb_gr::decode_frame_prop();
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
