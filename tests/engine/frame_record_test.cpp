// The stored version record of a frame: its byte layout, a round trip of the
// whole frame state, and damaged records refused without touching the state.
#include "engine/VBFRMUTL.h"
#include "engine/VB_GATE.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "support/sample_frame.h"
#include "support/temp_folder.h"

#include "platform/vb/vb.h"

#include "engine_fixture.h"
#include "record_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using namespace frame_state;

using enginetest::integerAt;
using enginetest::longAt;

class FrameRecord : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        CurrentFrameName.clear();
        EngineTest::TearDown();
    }
};

TEST_F(FrameRecord, HeaderAndBlocksFollowTheLayout)
{
    testsupport::fillSampleFrame(5, 7, 12);
    const std::string r = vb_grsup::FrameRecordBytes();
    EXPECT_EQ(longAt(r, 0), static_cast<std::int32_t>(r.size()));
    EXPECT_EQ(integerAt(r, 4), 5);    // sticks 0..5
    EXPECT_EQ(integerAt(r, 6), 43);   // attributes 0..43
    // Slots 0..12 in use: slot 13 is the first empty slot and is stored, 14 stops.
    EXPECT_EQ(integerAt(r, 8), 13);
    // Block 1 starts at 10 with X, Y, Z of stick 0 slot 0, then stick 1.
    EXPECT_EQ(longAt(r, 10), StickOutlineX(0, 0));
    EXPECT_EQ(longAt(r, 14), StickOutlineY(0, 0));
    EXPECT_EQ(longAt(r, 22), StickOutlineX(1, 0));
    const std::size_t block2 = 10 + 14 * 6 * 12;
    EXPECT_EQ(longAt(r, block2), StickAttributeTable(0, 0));
    EXPECT_EQ(longAt(r, block2 + 4), StickAttributeTable(1, 0));
    const std::size_t block3 = block2 + 44 * 6 * 4;
    EXPECT_EQ(longAt(r, block3), StickOutlineX(0, 86));
    // Then the lists: framing width, level offset, record width, stick records.
    const std::size_t items = block3 + 15 * 6 * 12;
    EXPECT_EQ(longAt(r, items), MaximumFramingWidth);
    EXPECT_EQ(longAt(r, items + 4), 7);
    EXPECT_EQ(longAt(r, items + 8), 20);
    EXPECT_EQ(longAt(r, items + 12), static_cast<std::int32_t>(StickRecordString.size()));
    EXPECT_EQ(r.substr(items + 16, StickRecordString.size()), StickRecordString);
    // The record ends with GlazingDimensionList and an empty ReservedText2 (4 zero bytes).
    EXPECT_EQ(r.substr(r.size() - 4), std::string(4, '\0'));
}

TEST_F(FrameRecord, DeletedSticksDoNotKeepSlotsInUse)
{
    testsupport::fillSampleFrame(8, 3, 6);
    // A deleted stick with points high up: the first block still ends early.
    StickAttributeTable(3, STK_LEVEL) = 250;
    StickOutlineX(3, 40) = 99;
    const std::string r = vb_grsup::FrameRecordBytes();
    EXPECT_EQ(integerAt(r, 8), 7);
    vb_grsup::ReadFrameRecord(r);
    EXPECT_EQ(StickOutlineX(3, 40), 0);   // above the block: not kept
    // A live stick in the first empty slot moves the block's end on.
    StickAttributeTable(3, STK_LEVEL) = 1;
    StickOutlineX(3, 7) = 99;
    EXPECT_EQ(integerAt(vb_grsup::FrameRecordBytes(), 8), 8);
}

TEST_F(FrameRecord, EveryItemComesBackExactly)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        testsupport::fillSampleFrame(60, seed);
        const std::string r = vb_grsup::FrameRecordBytes();
        const std::string parts = PartListOfFrame, doors = DoorLocationList;
        const double structural = StructuralParameters[6];
        ResetFrameLists();
        SizeStickArrays(10);
        vb_grsup::ReadFrameRecord(r);
        EXPECT_EQ(PartListOfFrame, parts);
        EXPECT_EQ(DoorLocationList, doors);
        EXPECT_EQ(StructuralParameters[6], structural);
        EXPECT_EQ(StickCount(), 60);
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), r);
    }
}

TEST_F(FrameRecord, ADamagedRecordIsRefusedAndTheStateKept)
{
    testsupport::fillSampleFrame(12, 5);
    const std::string good = vb_grsup::FrameRecordBytes();
    testsupport::fillSampleFrame(9, 6);
    const std::string current = vb_grsup::FrameRecordBytes();

    auto expectRefused = [&](const std::string& bad, const char* label) {
        SCOPED_TRACE(label);
        try {
            vb_grsup::ReadFrameRecord(bad);
            ADD_FAILURE() << "accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_NE(e.description().find("damaged"), std::string::npos);
        }
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), current);
    };
    // Cut short anywhere.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{9}, std::size_t{500}, good.size() / 2,
                            good.size() - 5, good.size() - 1})
        expectRefused(good.substr(0, cut), "cut");
    std::string bad = good;
    bad[4] = '\x7f';   // a stick count the record cannot hold
    expectRefused(bad, "sticks");
    bad = good;
    bad[6] = 60;   // attributes beyond this system's
    expectRefused(bad, "attributes");
    bad = good;
    bad[8] = 101;   // an outline block beyond slot 100
    expectRefused(bad, "slots");
    bad = good + "x";   // bytes after the last item
    const std::int32_t longer = static_cast<std::int32_t>(bad.size());
    std::memcpy(bad.data(), &longer, 4);
    expectRefused(bad, "trailing");
    // A text length running past the end.
    bad = good;
    const std::size_t items = 10 + 14 * 13 * 12 + 44 * 13 * 4 + 15 * 13 * 12;
    const std::int32_t huge = 0x7fffffff;
    std::memcpy(bad.data() + items + 12, &huge, 4);
    expectRefused(bad, "text");

    // Random damage: refused with the state kept, or read as some frame; never
    // a read outside the record.
    std::mt19937 rng(11);
    for (int i = 0; i < 300; ++i) {
        bad = good;
        for (int k = 0; k < 3; ++k) bad[rng() % bad.size()] = static_cast<char>(rng() & 0xff);
        try {
            vb_grsup::ReadFrameRecord(bad);
            testsupport::fillSampleFrame(9, 6);   // accepted: back to the frame the check compares with
        } catch (const vb::Error& e) {
            ASSERT_EQ(e.number(), 5);
            ASSERT_EQ(vb_grsup::FrameRecordBytes(), current);
        }
    }
}

TEST_F(FrameRecord, StoredFormCarriesItsPackedLength)
{
    const std::string record(300, 'r');
    const std::string stored = vb_grsup::WithPackedLength(record);
    EXPECT_EQ(stored.substr(300), std::string({'\0', '\0', '\1', '\x32'}));
    EXPECT_EQ(vb_grsup::WithoutPackedLength(stored), record);
    EXPECT_THROW(vb_grsup::WithoutPackedLength("abc"), vb::Error);
    EXPECT_THROW(vb_grsup::WithoutPackedLength(stored.substr(1)), vb::Error);
}

TEST_F(FrameRecord, VersionsOfTheCurrentFrame)
{
    testsupport::fillSampleFrame(10, 8);
    FramePropertyString.clear();
    VBFRMUTL::PUT_FRAME(-1, 0, "Frame 1");
    const std::string first = vb_grsup::LatestVersionRecord("FRAME 1");   // names compare upper-cased
    ASSERT_FALSE(first.empty());
    std::string data;
    VB_GATE::recall_frame_data("frame 1", data);
    EXPECT_EQ(data, vb_grsup::WithPackedLength(first));
    VB_GATE::recall_frame_data("Frame 2", data);
    EXPECT_EQ(data, "");

    // Another frame becomes current, then the first is restored from its stored form.
    testsupport::fillSampleFrame(3, 9);
    VBFRMUTL::PUT_FRAME(-1, 0, "Frame 2");
    std::string stored = vb_grsup::WithPackedLength(first);
    VB_GATE::restore_frame_data("Frame 1", stored, "");
    EXPECT_EQ(stored, first);   // shortened to the bare record
    EXPECT_EQ(CurrentFrameName, "Frame 1");
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), first);

    // A damaged stored form changes nothing.
    std::string damaged = vb_grsup::WithPackedLength(first.substr(0, first.size() - 10));
    EXPECT_THROW(VB_GATE::restore_frame_data("Frame 2", damaged, ""), vb::Error);
    EXPECT_EQ(CurrentFrameName, "Frame 1");
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), first);
}

}   // namespace
