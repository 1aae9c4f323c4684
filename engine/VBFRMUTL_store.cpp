#include "engine/VBFRMUTL.h"

#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"

namespace VBFRMUTL {

void PUT_FRAME(std::int32_t versionCounter, std::int32_t reconfiguredFlag, const std::string& frameName)
{
    if (!frameName.empty()) frame_state::CurrentFrameName = frameName;
    vb_gr::encode_frame_prop();
    vb_grsup::TEMP_STORE_FRAME(versionCounter, reconfiguredFlag, frame_state::CurrentFrameName);
}

}   // namespace VBFRMUTL
