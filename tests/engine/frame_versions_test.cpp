// The temporary frame file: its index bytes, the version numbers of stores
// and recalls, records byte for byte, and files or records that are damaged.
#include "demo_frame_fixture.h"
#include "engine_fixture.h"
#include "record_bytes.h"

#include "common/NEW_UTILS.h"
#include "common/VBGENIN.h"
#include "common/VBREWRDA.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMUTL.h"
#include "engine/VBGEOUT1.h"
#include "engine/VB_GATE.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "support/sample_frame.h"

#include "platform/vb/vb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using namespace frame_state;

using enginetest::longAt;

std::string packed(std::int32_t v)
{
    return enginetest::packedDigits(v, 4);
}

std::string entry(const std::string& name, int version, std::int32_t address, int flag)
{
    return name + "\\" + std::to_string(version) + static_cast<char>(252) + packed(address) + static_cast<char>(flag) +
           static_cast<char>(253);
}

class FrameVersions : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        enginetest::EngineTest::TearDown();
    }
    std::string file() const { return readFile("FRAME.TMP"); }
    // Stores the sample frame of `seed` as a version; returns its record.
    std::string store(const std::string& name, std::uint32_t seed, std::int32_t counter = -1, int flag = 0)
    {
        testsupport::fillSampleFrame(6 + seed % 5, seed);
        const std::string record = vb_grsup::FrameRecordBytes();
        vb_grsup::TEMP_STORE_FRAME(counter, flag, name);
        return record;
    }
    // Recalls a version; the version found, -1 when missing.
    std::int32_t recall(const std::string& name, std::int32_t version, int reconfigured = 0)
    {
        std::int32_t v = version, address = 0, size = 0;
        if (!vb_grsup::TEMP_RECALL_FRAME(v, address, size, reconfigured, 0, name)) return -1;
        return v;
    }
};

TEST_F(FrameVersions, StartUpLeavesNoVersionsAndRoomFor500Sticks)
{
    EXPECT_GE(StickCapacity(), 500);
    EXPECT_EQ(StickAttributeTable.UBound(2), 43);
    EXPECT_TRUE(std::filesystem::exists(path("TABLES.DAT")));
    EXPECT_EQ(readFile("TABLES.DAT"), "");
    StickOutlineX(500, 100) = 7;   // no re-dimensioning needed
    store("A", 1);
    writeFile("FRAMES.PRJ", "x");
    vb_grsup::prologue_VB_GRSUP();
    EXPECT_FALSE(std::filesystem::exists(path("FRAME.TMP")));
    EXPECT_FALSE(std::filesystem::exists(path("FRAMES.PRJ")));
    EXPECT_EQ(recall("A", -1), -1);
    vb_grsup::epilogue_VB_GRSUP();
    EXPECT_NE(vb_grsup::MemberKindList.find("PRESSURE PLATE\\"), std::string::npos);
}

TEST_F(FrameVersions, FileLayoutAndIndexBytes)
{
    const std::string r0 = store("Frame 1", 1);
    std::string bytes = file();
    ASSERT_EQ(bytes.size(), 30004 + r0.size());
    const std::string e0 = entry("FRAME 1", 0, 30004, 0);
    EXPECT_EQ(longAt(bytes, 0), static_cast<std::int32_t>(1 + e0.size()));
    EXPECT_EQ(bytes.substr(4, 1 + e0.size()), std::string(1, '\xFD') + e0);
    EXPECT_EQ(bytes.substr(4 + 1 + e0.size(), 100), std::string(100, '\0'));
    EXPECT_EQ(bytes.substr(30004), r0);   // the record exactly as the serialiser writes it

    const std::string r1 = store("frame 1", 2, -1, 1);
    bytes = file();
    const std::int32_t second = static_cast<std::int32_t>(30004 + r0.size());
    EXPECT_EQ(vb_grsup::FrameTmpIndex(), std::string(1, '\xFD') + e0 + entry("FRAME 1", 1, second, 1));
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(second)), r1);
}

TEST_F(FrameVersions, VersionNumbersOfStoresAndRecalls)
{
    std::vector<std::string> records;
    for (std::uint32_t s = 1; s <= 4; ++s) records.push_back(store("F", s));   // versions 0..3
    for (int v : {2, 0, 3, 1}) {
        ASSERT_EQ(recall("f", v), v);   // names compare upper-cased
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), records[static_cast<std::size_t>(v)]);
    }
    EXPECT_EQ(recall("F", -1), 3);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), records[3]);

    // Version 2 stored again: its entry is replaced, the old record stays unreferenced.
    const std::size_t before = file().size();
    const std::string again = store("F", 9, 2);
    EXPECT_GT(file().size(), before + again.size() - 1);
    EXPECT_EQ(recall("F", 2), 2);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), again);
    EXPECT_EQ(vb_grsup::FrameTmpIndex().find(
                  entry("F", 2, 30004 + static_cast<std::int32_t>(records[0].size() + records[1].size()), 0)),
              std::string::npos);
    // The latest is the entry written last.
    EXPECT_EQ(recall("F", -1), 2);

    // Version 0 stored: every other version of the name goes, other names stay.
    const std::string other = store("G", 5);
    const std::string zero = store("F", 6, 0);
    for (int v : {1, 2, 3}) EXPECT_EQ(recall("F", v), -1);
    EXPECT_EQ(recall("F", -1), 0);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), zero);
    EXPECT_EQ(recall("G", -1), 0);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), other);
}

TEST_F(FrameVersions, ReconfiguredRecallsSkipUnflaggedVersions)
{
    // Versions 0..10, 3 and 7 flagged.
    std::vector<std::string> records;
    for (int v = 0; v <= 10; ++v)
        records.push_back(store("U", static_cast<std::uint32_t>(v + 1), -1, v == 3 || v == 7));
    EXPECT_EQ(recall("U", -1, 1), 7);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), records[7]);
    EXPECT_EQ(recall("U", 5, 1), 5);   // an exact number ignores the flag
    EXPECT_EQ(recall("U", -1, 0), 10);
    // No flagged version at all.
    store("V", 1);
    EXPECT_EQ(recall("V", -1, 1), -1);
}

TEST_F(FrameVersions, MissingVersionsChangeNothing)
{
    store("M", 1);
    testsupport::fillSampleFrame(4, 77);
    const std::string current = vb_grsup::FrameRecordBytes();
    for (std::int32_t v : {1, 5, 99999}) EXPECT_EQ(recall("M", v), -1);
    EXPECT_EQ(recall("NOBODY", -1), -1);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), current);
    // The out arguments stay as they were.
    std::int32_t v = 4, address = 123, size = 456, port = 0;
    vb_grsup::RECALL_FRAME_address(v, address, size, port, 0, "M");
    EXPECT_LT(port, 0);
    EXPECT_EQ(address, 123);
    EXPECT_EQ(size, 456);
}

TEST_F(FrameVersions, AWrongOrZeroPortNeverEmptiesTheFile)
{
    const std::string r = store("P", 1);
    // Another work file open under its own number is left alone.
    std::int32_t other = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("OTHER.DAT", other, {});
    VBREWRDA::PUT_TEXT_VALUE(other, 0, "keep me");
    for (std::int32_t port : {0, other, -other, 250}) {
        SCOPED_TRACE(port);
        vb_grsup::SET_FRAME_PORT(port);
        EXPECT_EQ(recall("P", 0), 0);
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), r);
    }
    vb_grsup::SET_FRAME_PORT(other);
    store("P", 2);
    EXPECT_EQ(recall("P", 0), 0);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), r);
    EXPECT_EQ(readFile("OTHER.DAT"), "keep me");
    // The file closed behind the store's back is opened again, whole.
    NEW_UTILS::CLOSE_FILE_NUMBER(vb_grsup::frameTmpFile().port);
    EXPECT_EQ(recall("P", 1), 1);
    EXPECT_EQ(recall("P", 0), 0);
}

TEST_F(FrameVersions, AHeaderOnlyRecordLeavesEmptyTables)
{
    testsupport::fillSampleFrame(30, 3);
    std::int32_t v = -1, address = 0, port = 0;
    vb_grsup::SET_UP_TO_MERGE_FRAME_DATA(v, address, port, 0, 0, "H");
    EXPECT_EQ(v, 0);
    EXPECT_EQ(address, 30004);
    EXPECT_GT(port, 0);
    const std::string bytes = file();
    ASSERT_EQ(bytes.size(), 30014u);
    EXPECT_EQ(longAt(bytes, 30004), 0);
    EXPECT_EQ(bytes.substr(30008, 6), std::string({30, 0, 43, 0, 0, 0}));
    StickOutlineX(5, 5) = 9;
    EXPECT_EQ(recall("H", 0), 0);
    EXPECT_GE(StickCapacity(), 130);
    EXPECT_EQ(StickOutlineX(5, 5), 0);
}

TEST_F(FrameVersions, CopiedRecordsGoInThroughTheIndexOperations)
{
    const std::string r = store("SRC", 4);
    // The restore form: the current frame name, version 0 replaced alone.
    CurrentFrameName = "Copy";
    std::int32_t v = 3, address = 0, port = 0;
    vb_grsup::TEMP_restore_STORE_FRAME(v, address, port, 0, 1);
    vb_grsup::PUT_IT(port, "");   // a caller writes after the header
    VBREWRDA::PUT_TEXT_VALUE(port, address, r);
    EXPECT_EQ(recall("COPY", 3), 3);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), r);
    EXPECT_EQ(vb_grsup::StoreVersionRecord("Copy", r), 4);
    EXPECT_EQ(vb_grsup::LatestVersionRecord("copy"), r);
    v = 0;
    vb_grsup::TEMP_restore_STORE_FRAME(v, address, port, 0, 0);
    VBREWRDA::PUT_TEXT_VALUE(port, address, r);
    EXPECT_EQ(recall("COPY", 3), 3);   // the other versions stay
    EXPECT_EQ(recall("COPY", 0), 0);
}

TEST_F(FrameVersions, ADamagedRecordIsRefusedWithTheFrameKept)
{
    const std::string r = store("D", 1);
    testsupport::fillSampleFrame(9, 42);
    const std::string current = vb_grsup::FrameRecordBytes();
    auto expectRefused = [&](const char* label) {
        SCOPED_TRACE(label);
        NEW_UTILS::closeAllFiles();
        vb_grsup::SET_FRAME_PORT(0);
        try {
            recall("D", 0);
            ADD_FAILURE() << "accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_NE(e.description().find("damaged"), std::string::npos) << e.description();
        }
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), current);
        EXPECT_EQ(ReconfiguredFlag, 0);
    };
    const std::string good = file();
    std::string bad = good;
    bad[30004 + 4] = '\x7f';   // the stick count
    writeFile("FRAME.TMP", bad);
    expectRefused("sticks");
    writeFile("FRAME.TMP", good.substr(0, good.size() - 3));   // cut short
    expectRefused("truncated");
    bad = good;
    const std::int32_t huge = 0x7fffff00;
    std::memcpy(bad.data() + 30004, &huge, 4);   // a size beyond the file
    writeFile("FRAME.TMP", bad);
    expectRefused("size");
    // An entry pointing into the index area.
    bad = good;
    const std::string p = packed(100);
    bad.replace(4 + 5, 4, p);
    writeFile("FRAME.TMP", bad);
    expectRefused("address");
}

TEST_F(FrameVersions, AForeignOrTruncatedFile)
{
    // A file too short for an index, or whose index holds no entry end: a
    // recall finds nothing, a store starts the file again.
    for (const std::string& foreign : {std::string("abc"), std::string(40000, 'x')}) {
        SCOPED_TRACE(foreign.size());
        NEW_UTILS::closeAllFiles();
        vb_grsup::SET_FRAME_PORT(0);
        writeFile("FRAME.TMP", foreign);
        testsupport::fillSampleFrame(5, 8);
        const std::string current = vb_grsup::FrameRecordBytes();
        EXPECT_EQ(recall("X", -1), -1);
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), current);
        const std::string r = store("X", 3);
        EXPECT_EQ(recall("X", -1), 0);
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), r);
        EXPECT_EQ(file().size(), 30004 + r.size());
    }
}

TEST_F(FrameVersions, TheIndexNeverRunsIntoTheFirstRecord)
{
    // Long names: about 95 versions fill the 30,000 characters of the index.
    const std::string name(300, 'N');
    const std::string first = store(name, 1);
    const std::string firstBytes = file().substr(30004, first.size());
    testsupport::fillSampleFrame(2, 5);
    for (int i = 1; i < 150; ++i) vb_grsup::TEMP_STORE_FRAME(-1, 0, name);
    const std::string bytes = file();
    EXPECT_LE(longAt(bytes, 0), 30000);
    EXPECT_EQ(bytes.substr(30004, first.size()), firstBytes);
    EXPECT_EQ(recall(name, -1), 149);
    EXPECT_EQ(recall(name, 0), -1);   // the oldest versions made room
    EXPECT_EQ(recall(name, 149 - 60), 149 - 60);

    // A frame that has no versions of its own to give up is refused, the index kept.
    const std::string index = vb_grsup::FrameTmpIndex();
    const std::string other(30000 - 5, 'O');
    try {
        vb_grsup::TEMP_STORE_FRAME(-1, 0, other);
        ADD_FAILURE() << "stored";
    } catch (const vb::Error& e) {
        EXPECT_NE(e.description().find("no room"), std::string::npos);
    }
    EXPECT_EQ(vb_grsup::FrameTmpIndex(), index);
}

TEST_F(FrameVersions, NamesThatWouldBreakTheIndexAreRefused)
{
    EXPECT_THROW(vb_grsup::TEMP_STORE_FRAME(-1, 0, "A\\1"), vb::Error);
    EXPECT_FALSE(std::filesystem::exists(path("FRAME.TMP")) && file().size() > 30004);
    // Upper-cased, the marker characters 252 and 253 become letters...
    const std::string r = store(std::string("A") + static_cast<char>(252), 3);
    EXPECT_EQ(recall(std::string("a") + static_cast<char>(220), 0), 0);
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), r);
    // ... but the restore form keeps them, and is refused.
    CurrentFrameName = std::string("B") + static_cast<char>(253);
    std::int32_t v = -1, address = 0, port = 0;
    EXPECT_THROW(vb_grsup::TEMP_restore_STORE_FRAME(v, address, port, 0, 0), vb::Error);
}

TEST_F(FrameVersions, FlagsAndNamesArePutBack)
{
    testsupport::fillSampleFrame(3, 1);
    ReconfiguredFlag = 7;
    vb_grsup::TEMP_STORE_FRAME(-1, 1, "Q");
    EXPECT_EQ(ReconfiguredFlag, 7);
    EXPECT_EQ(recall("Q", 0, 1), 0);
    EXPECT_EQ(ReconfiguredFlag, 7);
    EXPECT_THROW(vb_grsup::TEMP_STORE_FRAME(-1, 1, "BAD\\"), vb::Error);
    EXPECT_EQ(ReconfiguredFlag, 7);
    EXPECT_EQ(vb_grsup::frameTmpFile().frameName, "");
}

TEST_F(FrameVersions, TheVersionChainOfTheEditor)
{
    testsupport::fillSampleFrame(6, 1);
    VBFRMUTL::PUT_FRAME(0, 1, "Chain");   // a frame set up anew
    const std::string v0 = vb_grsup::FrameRecordBytes();
    EXPECT_EQ(CurrentFrameName, "Chain");
    testsupport::fillSampleFrame(6, 2);
    CurrentFrameName = "Chain";
    VBFRMUTL::PUT_FRAME(-1, 0, {});
    testsupport::fillSampleFrame(6, 3);
    CurrentFrameName = "Chain";
    StickAttributeTable(2, STK_RIGHT_EXTEND) = 555;   // matches nothing: cleared on accept
    StickAttributeTable(3, STK_RIGHT_EXTEND) = -4;    // negative: kept
    StickAttributeTable(4, STK_LEFT_EXTEND) = StickOutlineY(4, 98);
    VBFRMUTL::PUT_FRAME(-1, 1, {});

    EXPECT_TRUE(vb_gr::GET_FRAME(0, {}));
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), v0);
    EXPECT_FALSE(vb_gr::GET_FRAME(9, {}));
    EXPECT_EQ(vb_grsup::FrameRecordBytes(), v0);
    VB_GATE::GET_LAST_FRAME("chain");
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_EXTEND), 555);
    VB_GATE::SET_FRAME({});
    EXPECT_EQ(StickAttributeTable(2, STK_RIGHT_EXTEND), 0);
    EXPECT_EQ(StickAttributeTable(3, STK_RIGHT_EXTEND), -4);
    EXPECT_EQ(StickAttributeTable(4, STK_LEFT_EXTEND), StickOutlineY(4, 98));
    EXPECT_EQ(recall("CHAIN", -1), 3);   // accepted as the newest version
}

TEST_F(FrameVersions, TheRecallRecomputesWhatTheRecordDoesNotHold)
{
    testsupport::fillSampleFrame(6, 1);
    DoorLocationList = std::string(21, 'd');
    FramePropertyString = std::string(40, '\0');
    FramePropertyString[4] = 3;
    PerimeterPointCount = 3;
    FrameWidth = 1000;
    FrameHeight = 2000;
    for (int i = 0; i <= 5; ++i) {
        PerimeterX(i) = (i % 2 ? -1 : 1) * (100 + i);
        PerimeterY(i) = 50 + i;
    }
    vb_grsup::TEMP_STORE_FRAME(-1, 0, "R");
    FrameHasDoorFlag = 0;
    MaxStickLevel = 0;
    EXPECT_EQ(recall("R", 0), 0);
    EXPECT_EQ(FrameHasDoorFlag, 1);
    EXPECT_EQ(MaxStickLevel, 3);
    EXPECT_EQ(PerimeterX(98), 100);
    EXPECT_EQ(PerimeterX(99), 103);
    EXPECT_EQ(PerimeterY(98), 50);
    EXPECT_EQ(PerimeterY(99), 53);
    EXPECT_EQ(PerimeterX(100), 3);
}

// Versions of a generated frame: every one comes back byte for byte, in order.
class DemoFrameVersions : public enginetest::DemoFrameTest {
protected:
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        DemoFrameTest::TearDown();
    }
};

TEST_F(DemoFrameVersions, EveryVersionComesBackByteForByte)
{
    useDemoGridParts();
    PerimeterX(98) = 1;
    PerimeterY(98) = 1;
    FrameRightX = 1200001;
    FrameTopY = 960001;
    std::vector<std::string> records;
    struct Grid {
        int panels, rows, style;
    };
    for (const auto& [p, r, style] : {Grid{2, 2, 1}, Grid{3, 1, 2}, Grid{4, 2, 3}, Grid{1, 1, 5}, Grid{5, 3, 1}}) {
        VBGEOUT1::GENERATE_GRID_STICKS(1200000, 960000, p, r, style);
        FramePanels = p;
        FrameRows = r;
        VBFRMUTL::PUT_FRAME(-1, 1, "Demo");
        records.push_back(vb_grsup::FrameRecordBytes());
    }
    for (std::size_t v = records.size(); v-- > 0;) {
        ASSERT_TRUE(vb_gr::GET_FRAME(static_cast<std::int32_t>(v), "DEMO"));
        EXPECT_EQ(vb_grsup::FrameRecordBytes(), records[v]) << "version " << v;
    }
    // The index names them in the order stored.
    const std::string index = vb_grsup::FrameTmpIndex();
    std::size_t at = 0;
    for (std::size_t v = 0; v < records.size(); ++v) {
        const std::size_t hit = index.find("DEMO\\" + std::to_string(v) + static_cast<char>(252), at);
        ASSERT_NE(hit, std::string::npos);
        at = hit;
    }
}

}   // namespace
