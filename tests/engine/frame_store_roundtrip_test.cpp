// A frame stored into its project row by the frame records and loaded back
// through the frame engine's version store and record, end to end.
#include "platform/seam.h"
#include "support/project_fixture.h"
#include "support/sample_frame.h"

#include "common/gbl.h"
#include "editor/GRAPHICSFR1.h"
#include "editor/GRAPHICSFR1_frame.h"
#include "editor/editor_register.h"
#include "engine/engine_register.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_services.h"

#include <gtest/gtest.h>

namespace {

class StoredFrames : public testsupport::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_guard =
            std::make_unique<seam::Guard<modDbsUtils::Services>>(modDbsUtils::services(), modDbsUtils::Services{});
        engine::registerServices();
        editor::registerServices();
        GRAPHICSFR1::StartEngine();
        for (auto [set, frame] : {std::pair{1, 23}, std::pair{12, 3}})
            db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey) VALUES (?, ?, ?)",
                         {dao::Value(set), dao::Value(frame), dao::Value(modDbsUtils::FrameKeyText(set, frame))});
    }
    void TearDown() override
    {
        m_guard.reset();
        GRAPHICSFR1::FrameValues = {};
        frame_state::ResetFrameLists();
        frame_state::SizeStickArrays(100);
        vb_grsup::ClearVersions();
        project_state::FrameDoorData.clear();
        project_state::FrameDoorFabData.clear();
        project_state::LoadedFrameData.clear();
        ProjectTest::TearDown();
    }
    // Makes a frame of `sticks` sticks the editor's frame (set, frame).
    void editFrame(std::int32_t set, std::int32_t frame, long sticks, std::uint32_t seed)
    {
        testsupport::fillSampleFrame(sticks, seed);
        frame_state::FramePanels = 3;
        frame_state::FrameRows = 2;
        frame_state::FrameWidth = 1440000;
        frame_state::FrameHeight = 960000;
        frame_state::MaxStickLevel = 2;
        GRAPHICSFR1::FRAMESETID = set;
        GRAPHICSFR1::FRAMEID = frame;
        GRAPHICSFR1::FrameName = "Frame " + std::to_string(frame);
        frame_state::CurrentFrameName = GRAPHICSFR1::FrameName;   // the editor edits the current frame
        GRAPHICSFR1::FRAME_LEFT_SHIM = 2500;
        GRAPHICSFR1::FRAME_TOP_SHIM = 1250;
    }
    std::string frameData(std::int32_t set, std::int32_t frame)
    {
        auto rs = db().openRecordset("SELECT FrameData FROM Frames WHERE FRAMESETID = ? AND FRAMEID = ?",
                                     dao::RecordsetType::Snapshot, {dao::Value(set), dao::Value(frame)});
        return modGblProcs::NullToString(rs->field(0));
    }
    std::unique_ptr<seam::Guard<modDbsUtils::Services>> m_guard;
};

TEST_F(StoredFrames, AFrameOfSixtySticksComesBackByteForByte)
{
    editFrame(1, 23, 60, 4);
    const std::string doors = std::string{'\1', '\1', '\0', '\5'} + "door" + static_cast<char>(250);
    ASSERT_TRUE(modDbsUtils::StoreDoorData(1, 23, doors, ""));
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    const std::string stored = frameData(1, 23);
    const std::string record(vb_grsup::WithoutPackedLength(stored));
    EXPECT_EQ(record, vb_grsup::FrameRecordBytes());   // the frame as the store left it

    // Another frame in the editor, then the stored one back.
    editFrame(12, 3, 20, 5);
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), record);
    EXPECT_EQ(project_state::LoadedFrameData, stored);
    EXPECT_EQ(project_state::FrameDoorData, doors);
    EXPECT_EQ(GRAPHICSFR1::FRAMEID, 23);
    EXPECT_EQ(GRAPHICSFR1::FrameName, "Frame 23");
    EXPECT_EQ(frame_state::FramePanels, 3);
    EXPECT_EQ(project_state::GlassListArray.UBound(1), 3);
    // Stored again unchanged: the same bytes.
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    EXPECT_EQ(frameData(1, 23), stored);
    // Shims in inches.
    auto rs =
        db().openRecordset("SELECT LeftShim, TopShim FROM Frames WHERE FRAMEID = 23", dao::RecordsetType::Snapshot);
    EXPECT_DOUBLE_EQ(rs->field(0).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(rs->field(1).toDouble(), 0.125);
    // The other frame, whose ids run together with this one's, kept its own.
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(12, 3));
    EXPECT_EQ(frame_state::StickCount(), 20);
}

TEST_F(StoredFrames, ShortOrDamagedFrameDataKeepsTheCurrentFrame)
{
    editFrame(1, 23, 10, 6);
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    const std::string stored = frameData(1, 23);
    editFrame(12, 3, 15, 7);
    const std::string current = vb_grsup::FrameRecordBytes();
    for (const std::string& bad :
         {stored.substr(0, 3), stored.substr(0, stored.size() / 2), std::string("xyz\0\0\0\3", 7),
          vb_grsup::WithPackedLength(std::string(vb_grsup::WithoutPackedLength(stored)).substr(0, 100))}) {
        db().execute("UPDATE Frames SET FrameData = ? WHERE FRAMEID = 23", {dao::Value(bad)});
        modGblProcs::SetErrorReportText("");
        EXPECT_FALSE(modDbsUtils::LoadSavedFrame(1, 23));
        EXPECT_NE(reports().find("damaged"), std::string::npos);
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), current);
        EXPECT_EQ(GRAPHICSFR1::FRAMEID, 3);
    }
}

}   // namespace
