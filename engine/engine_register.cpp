#include "engine/engine_register.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VB_GATE.h"
#include "engine/frame_state.h"
#include "project/modDbsUtils_services.h"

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

// The frame records store and load frames through the version store and
// keep the frame's size with its row.
void registerFrameRecords()
{
    modDbsUtils::Services& s = modDbsUtils::services();
    s.PUT_FRAME = VBFRMUTL::PUT_FRAME;
    s.GET_LAST_FRAME = VB_GATE::GET_LAST_FRAME;
    s.recall_frame_data = [](const std::string& name) {
        std::string data;
        VB_GATE::recall_frame_data(name, data);
        return data;
    };
    s.restore_frame_data = VB_GATE::restore_frame_data;
    s.frameScalars = [] {
        using namespace frame_state;
        return modDbsUtils::FrameScalars{FrameWidth, FrameHeight, FramePanels, FrameRows, StickCount()};
    };
    s.setFrameScalars = [](const modDbsUtils::FrameScalars& v) {
        frame_state::FrameWidth = v.FrameWidth;
        frame_state::FrameHeight = v.FrameHeight;
        frame_state::FramePanels = v.FramePanels;
        frame_state::FrameRows = v.FrameRows;
    };
}

}   // namespace

void registerServices()
{
    registerPartDataServices();
    registerStickServices();
    registerFrameState();
    registerFrameRecords();
}

}   // namespace engine
