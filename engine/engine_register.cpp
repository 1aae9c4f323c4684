#include "engine/engine_register.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/NEW_UTILS_services.h"
#include "common/modDbsUtils_services.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBFRMUTL.h"
#include "engine/VB_GATE.h"
#include "engine/frame_state.h"

namespace engine {

namespace {

// The part data measures sticks; the shared helpers read a stick's ends and
// orientation for its angle.
void registerStickQueries()
{
    FLDATUTILS::services().LENGTH_OF_STICK_ = VBFRMPRT::LENGTH_OF_STICK_;
    NEW_UTILS::services().stickEnds = [](std::int32_t stick) {
        using namespace frame_state;
        NEW_UTILS::StickEnds ends;
        const std::int32_t m = VBFRMPRT::nspts_(stick);
        ends.x1 = StickOutlineX(stick, 1);
        ends.y1 = StickOutlineY(stick, 1);
        ends.xm = StickOutlineX(stick, m);
        ends.ym = StickOutlineY(stick, m);
        ends.orientation = VBFRMPRT::stick_orientation_(stick);
        return ends;
    };
}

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
    registerStickQueries();
    registerFrameState();
    registerFrameRecords();
}

}   // namespace engine
