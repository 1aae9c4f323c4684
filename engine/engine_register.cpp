#include "engine/engine_register.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "engine/VBFRMPRT.h"
#include "engine/frame_state.h"

namespace engine {

namespace {

// The part data reads and writes the current frame's lists and reads the
// sticks' parts, finishes, panels and rows.
void registerFrameState()
{
    FLDATUTILS::Services& s = FLDATUTILS::services();
    s.FaceModificationList = [] { return &frame_state::FaceModificationList; };
    s.FrameAssemblyList = [] { return &frame_state::FrameAssemblyList; };
    s.CurrentDoorData = [] { return &frame_state::CurrentDoorData; };
    s.FramePanels = [] { return frame_state::FramePanels; };
    s.StickPart = [](std::int32_t stick) { return frame_state::StickOutlineX(stick, 0); };
    s.StickBackFinish = [](std::int32_t stick) { return frame_state::StickOutlineY(stick, 0); };
    s.StickPanel = [](std::int32_t stick) { return frame_state::StickAttributeTable(stick, frame_state::STK_PANEL); };
    s.StickRow = [](std::int32_t stick) { return frame_state::StickAttributeTable(stick, frame_state::STK_ROW); };
}

}  // namespace

void registerServices()
{
    registerPartDataServices();
    registerStickServices();
    registerFrameState();
}

}  // namespace engine
