// The program opens a stored frame on an engine started through the graphics
// editor's start-up chain.
#include "app/wiring.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/store/catalogstore_services.h"
#include "common/NEW_UTILS_services.h"
#include "common/modBrowseFolder.h"
#include "common/modDbsUtils_promptservices.h"
#include "common/modGblProcs_services.h"
#include "editor/GRAPHICSFR1.h"
#include "editor/GRAPHICSFR1_frame.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/seam.h"
#include "platform/ui/ui.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_services.h"
#include "support/project_fixture.h"
#include "support/sample_frame.h"

#include <gtest/gtest.h>

namespace {

class FrameOpen : public testsupport::ProjectTest {
protected:
    void TearDown() override
    {
        GRAPHICSFR1::FrameValues = {};
        frame_state::ResetFrameLists();
        frame_state::SizeStickArrays(100);
        vb_grsup::ClearVersions();
        project_state::LoadedFrameData.clear();
        ui::clearWindows();
        ProjectTest::TearDown();
    }

    seam::Guard<modGblProcs::Services> m_shell{modGblProcs::services(), {}};
    seam::Guard<modBrowseFolder::Services> m_browse{modBrowseFolder::services(), {}};
    seam::Guard<modDbsUtils::PromptServices> m_prompt{modDbsUtils::promptServices(), {}};
    seam::Guard<NEW_UTILS::Services> m_sticks{NEW_UTILS::services(), {}};
    seam::Guard<catalogstore::Services> m_store{catalogstore::services(), {}};
    seam::Guard<FLDATUTILS::Services> m_partData{FLDATUTILS::services(), {}};
    seam::Guard<modDbsUtils::Services> m_records{modDbsUtils::services(), {}};
};

TEST_F(FrameOpen, OpeningAStoredFrameStartsTheEngineFirst)
{
    app::wireServices();
    ASSERT_TRUE(modDbsUtils::services().startEngine);
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey) VALUES (1, 7, ?)",
                 {dao::Value(modDbsUtils::FrameKeyText(1, 7))});

    // A frame of 20 sticks stored from the editor.
    GRAPHICSFR1::StartEngine();
    testsupport::fillSampleFrame(20, 3);
    frame_state::FramePanels = 2;
    frame_state::FrameRows = 1;
    GRAPHICSFR1::FRAMESETID = 1;
    GRAPHICSFR1::FRAMEID = 7;
    GRAPHICSFR1::FrameName = "Frame 7";
    frame_state::CurrentFrameName = GRAPHICSFR1::FrameName;
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    const std::string record = vb_grsup::FrameRecordBytes();

    // A new session: the engine has not been started.
    GRAPHICSFR1::bFIRST_ACTIVATE = false;
    frame_state::ResetFrameLists();
    frame_state::StickRecordString.clear();
    vb_grsup::ClearVersions();
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(1, 7));
    EXPECT_TRUE(GRAPHICSFR1::bFIRST_ACTIVATE);
    EXPECT_EQ(VBGEOUT1::FunctionCode(VBGEOUT1::LEFT_JAMB), 135675);
    EXPECT_EQ(frame_state::StickCount(), 20);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), record);
    // The editor's tables are sized for the frame's panels and rows.
    EXPECT_GE(GRAPHICSFR1::WindowPanelSizes.UBound(), 10);
}

}   // namespace
