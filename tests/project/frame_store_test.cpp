// Storing the editor's frame into its Frames row and loading it back, with a
// scripted frame engine and editor behind the project services.
#include "platform/seam.h"
#include "support/project_fixture.h"

#include "common/gbl.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

const std::string F(1, static_cast<char>(250));
const std::string I(1, static_cast<char>(255));
const std::string Z(1, '\0');

// A frame engine that keeps one record text per frame name; a record that
// does not start with "REC" is damaged.
struct ScriptedEngine {
    modDbsUtils::EditorFrame editor;
    modDbsUtils::FrameScalars scalars{1440000, 960000, 4, 2, 12};
    std::map<std::string, std::string> records;
    std::string current;   // the engine's current frame
    int puts = 0;
    int starts = 0;
    bool startedBeforeRestore = false;
    modDbsUtils::FrameTotals totals;

    modDbsUtils::Services services()
    {
        modDbsUtils::Services s;
        s.editor = &editor;
        s.PUT_FRAME = [this](std::int32_t, std::int32_t, const std::string&) {
            ++puts;
            records[editor.FrameName] = "REC" + Z + editor.FrameName + Z + std::to_string(scalars.FramePanels);
        };
        s.GET_LAST_FRAME = [this](const std::string& name) { current = records[name]; };
        s.recall_frame_data = [this](const std::string& name) {
            auto it = records.find(name);
            if (it == records.end() || it->second.empty()) return std::string();
            const auto n = it->second.size();
            return it->second + Z + Z + static_cast<char>(n / 250) + static_cast<char>(n % 250);
        };
        s.startEngine = [this] { ++starts; };
        s.restore_frame_data = [this](const std::string& name, std::string& record, const std::string&) {
            startedBeforeRestore = starts > 0;
            if (record.compare(0, 3, "REC") != 0) vb::raise(5, "The stored frame is damaged");
            current = record;
            records[name] = record.substr(0, record.size() - 4);
            scalars.FramePanels = 3;   // from the record
        };
        s.frameScalars = [this] { return scalars; };
        s.setFrameScalars = [this](const modDbsUtils::FrameScalars& v) {
            const auto sticks = scalars.StickCount;
            scalars = v;
            scalars.StickCount = sticks;
        };
        s.GET_FRAME_TOTALS = [this](modDbsUtils::FrameTotals& t, std::int16_t&) { t = totals; };
        return s;
    }
};

class FrameStore : public testsupport::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_guard = std::make_unique<seam::Guard<modDbsUtils::Services>>(modDbsUtils::services(), engine.services());
        auto& e = engine.editor;
        e.FrameSetName = "Lobby";
        e.FRAMESETID = 1;
        e.FrameName = "Frame 23";
        e.FRAMEID = 23;
        e.FrameOption = "Rectangle";
        e.NumberThus = 2;
        e.MetalGrpName = "STOREFRONT";
        e.BackMbrColor = 0x112233;
        e.FaceMbrColor = 0x445566;
        e.BackMbrFinishId = 3;
        e.FaceMbrFinishId = 4;
        e.DesignStyle = 2;
        e.FRAME_NOTES = "notes" + Z + "x";
        e.PRINTER_DATA = "S" + std::string(1, static_cast<char>(251)) + "0.5  " + F + "L" + F;
        e.FRAME_STRUCTURAL_PARAMETER_DATA = "30" + F;
        e.FRAME_LEFT_SHIM = 2500;
        e.FRAME_BOTTOM_SHIM = 5000;
        for (int i = 0; i < 16; ++i)
            engine.totals.lists[static_cast<std::size_t>(i)] = "L" + std::to_string(i) + F + Z + I;
        engine.totals.WIN_FAB_DATA = "WIN";
        gbl::FrameGlassThickness = 10000;
        gbl::FrameSpliceData = "SPLICE" + Z;
        gbl::RoughOpeningFlag = true;
        gbl::FabPrinterData = "FAB" + F;
        gbl::SubmittalItemList = "" + F + "METAL SYSTEM" + F + "STOREFRONT" + F + "k" + F + "f" + F + "v" + F + "d" +
                                 F + I + "D1" + F + "DOOR" + F + "P" + F + "" + F + "" + F + "" + F + "" + F + I;
        gbl::SubmittalHeaderRecord.clear();
        for (int f = 1; f <= 35; ++f) gbl::SubmittalHeaderRecord += "h" + std::to_string(f) + F;
        addRow(1, 23);
    }
    void TearDown() override
    {
        m_guard.reset();
        for (std::string* s : {&gbl::FrameSpliceData, &gbl::FabPrinterData, &gbl::SubmittalItemList,
                               &gbl::SubmittalHeaderRecord, &gbl::WindowLocations, &project_state::FrameDoorData,
                               &project_state::FrameDoorFabData, &project_state::LoadedFrameData})
            s->clear();
        gbl::RoughOpeningFlag = gbl::SavingWindowItem = gbl::DirectOrderValidation = false;
        gbl::FrameGlassThickness = 2500;
        ProjectTest::TearDown();
    }
    void addRow(std::int32_t set, std::int32_t frame)
    {
        db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey, FrameName) VALUES (?, ?, ?, 'old')",
                     {dao::Value(set), dao::Value(frame), dao::Value(modDbsUtils::FrameKeyText(set, frame))});
    }
    void addIndexEntry()
    {
        dao::Database::open(path("OrderList.mdb"))
            ->execute("INSERT INTO Project (ProjectName, Path) VALUES ('Job', ?)", {dao::Value(gbl::ProjectFolder)});
    }
    dao::Value column(std::int32_t set, std::int32_t frame, const std::string& name)
    {
        auto rs = db().openRecordset("SELECT * FROM Frames WHERE FRAMESETID = ? AND FRAMEID = ?",
                                     dao::RecordsetType::Snapshot, {dao::Value(set), dao::Value(frame)});
        return rs->field(name);
    }

    ScriptedEngine engine;
    std::unique_ptr<seam::Guard<modDbsUtils::Services>> m_guard;
};

TEST_F(FrameStore, AStoredFrameLoadsBackByteForByte)
{
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    EXPECT_EQ(engine.puts, 1);
    const std::string stored = modGblProcs::NullToString(column(1, 23, "FrameData"));
    ASSERT_EQ(stored, engine.services().recall_frame_data("Frame 23"));
    EXPECT_EQ(column(1, 23, "FrameNotes").toString(), "notes" + Z + "x");
    EXPECT_EQ(column(1, 23, "SpliceData").toString(), "SPLICE" + Z);
    EXPECT_EQ(column(1, 23, "TotalCountData").toString(), "L0" + F + Z + I);   // no trace tag
    EXPECT_EQ(column(1, 23, "MetalLaborData").toString(), "L14" + F + Z + I);
    EXPECT_EQ(column(1, 23, "DOORCOST").toString(), "L15" + F + Z + I);
    EXPECT_EQ(column(1, 23, "Extra Field 4").toString(),
              "S" + std::string(1, static_cast<char>(251)) + "0.5" + F + "FAB" + F);
    EXPECT_EQ(column(1, 23, "TEMPEREDSLOT").toInt64(), 10000);
    EXPECT_EQ(column(1, 23, "GlassType").toDouble(), 10000);
    EXPECT_DOUBLE_EQ(column(1, 23, "LeftShim").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(column(1, 23, "BottomShim").toDouble(), 0.5);
    EXPECT_EQ(column(1, 23, "MaxNumberOfSticks").toInt64(), 12);
    EXPECT_EQ(column(1, 23, "ItemType").toString(), "Frame");
    EXPECT_TRUE(column(1, 23, "RO").toBool());
    EXPECT_TRUE(column(1, 23, "WINDOW_FAB_DATA").isNull());   // not a window item
    EXPECT_EQ(column(1, 23, "FrameKey").toString(), "123");   // left as it was

    // Back into a cleared editor.
    const modDbsUtils::EditorFrame saved = engine.editor;
    engine.editor = {};
    gbl::FrameGlassThickness = 0;
    gbl::FrameSpliceData.clear();
    gbl::RoughOpeningFlag = false;
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_TRUE(engine.startedBeforeRestore);   // the frame is read into a started engine
    EXPECT_EQ(engine.editor.FrameName, saved.FrameName);
    EXPECT_EQ(engine.editor.FRAME_NOTES, saved.FRAME_NOTES);
    EXPECT_EQ(engine.editor.FRAME_STRUCTURAL_PARAMETER_DATA, saved.FRAME_STRUCTURAL_PARAMETER_DATA);
    EXPECT_EQ(engine.editor.BackMbrColor, saved.BackMbrColor);
    EXPECT_EQ(engine.editor.DesignStyle, saved.DesignStyle);
    EXPECT_EQ(gbl::FrameGlassThickness, 10000);
    EXPECT_EQ(gbl::FrameSpliceData, "SPLICE" + Z);
    EXPECT_TRUE(gbl::RoughOpeningFlag);
    EXPECT_EQ(project_state::LoadedFrameData, stored);
    EXPECT_EQ(engine.current, stored);
    // The glass list is sized from the restored frame (3 panels, 2 rows).
    EXPECT_EQ(project_state::GlassListArray.UBound(1), 3);
    EXPECT_EQ(project_state::GlassListArray.UBound(2), 2);
}

TEST_F(FrameStore, FramesWhoseIdsRunTogetherStayApart)
{
    addRow(12, 3);   // "12" + "3" = "1" + "23"
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    engine.editor.FRAMESETID = 12;
    engine.editor.FRAMEID = 3;
    engine.editor.FrameName = "Frame 3";
    engine.editor.FRAME_NOTES = "other";
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    EXPECT_EQ(column(1, 23, "FrameNotes").toString(), "notes" + Z + "x");
    EXPECT_EQ(column(12, 3, "FrameNotes").toString(), "other");
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_EQ(engine.editor.FrameName, "Frame 23");
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(12, 3));
    EXPECT_EQ(engine.editor.FrameName, "Frame 3");
}

TEST_F(FrameStore, SubmittalRowsHeaderIndexDateAndPicture)
{
    addIndexEntry();
    writeFile("Projects/Job123.jpg", "jpg");
    db().execute("INSERT INTO SUBMITTAL (FRAMESETID, FRAMEID, DOORNAME) VALUES (1, 23, 'stale'), (2, 5, 'keep')");
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    EXPECT_EQ(count(db(), "SELECT * FROM SUBMITTAL WHERE FRAMESETID = 1 AND FRAMEID = 23"), 2);
    EXPECT_EQ(count(db(), "SELECT * FROM SUBMITTAL WHERE DOORNAME = 'keep'"), 1);
    EXPECT_EQ(count(db(), "SELECT * FROM SUBMITTAL WHERE \"Function\" = 'METAL SYSTEM' AND ProductCode = 'STOREFRONT'"),
              1);
    auto h = db().openRecordset("SELECT * FROM SUBHEADER", dao::RecordsetType::Snapshot);
    ASSERT_EQ(h->recordCount(), 2);
    EXPECT_EQ(h->field("CUSTOMERNAME").toString(), "h27");   // to the architect
    EXPECT_EQ(h->field("CUSTOMERADD2").toString(), "h29");
    EXPECT_EQ(h->field("RETURNNAME").toString(), "h3");
    h->moveNext();
    EXPECT_EQ(h->field("CUSTOMERNAME").toString(), "h18");   // to the customer
    EXPECT_EQ(h->field("CUSTOMERADD2").toString(), "");
    EXPECT_EQ(h->field("ArchitecHT").toString(), "h27");
    EXPECT_FALSE(fs::exists(path("Projects/Job123.jpg")));
    auto ix = dao::Database::open(path("OrderList.mdb"));
    auto rs = ix->openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_DOUBLE_EQ(rs->field("DateModified").toDouble(), vb::Date());
}

TEST_F(FrameStore, AFrameWithoutARowIsNotStored)
{
    addIndexEntry();
    engine.editor.FRAMEID = 99;
    writeFile("Projects/Job199.jpg", "jpg");
    EXPECT_FALSE(modDbsUtils::SaveFrame());
    EXPECT_EQ(engine.puts, 1);   // the frame state still gains its version
    EXPECT_TRUE(fs::exists(path("Projects/Job199.jpg")));
    EXPECT_EQ(count(db(), "SELECT * FROM SUBMITTAL"), 0);
    auto ix = dao::Database::open(path("OrderList.mdb"));
    EXPECT_EQ(count(*ix, "SELECT * FROM Project WHERE DateModified IS NULL"), 1);
}

TEST_F(FrameStore, AnEmptyStoredModelKeepsTheRowButStillWritesTheSubmittal)
{
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    const std::string before = column(1, 23, "FrameData").toString();
    auto services = engine.services();
    services.recall_frame_data = [](const std::string&) { return std::string(); };
    seam::Guard<modDbsUtils::Services> guard(modDbsUtils::services(), services);
    engine.editor.FRAME_NOTES = "changed";
    gbl::SubmittalItemList.clear();
    EXPECT_FALSE(modDbsUtils::SaveFrame());
    EXPECT_EQ(column(1, 23, "FrameData").toString(), before);
    EXPECT_EQ(column(1, 23, "FrameNotes").toString(), "notes" + Z + "x");
    EXPECT_EQ(count(db(), "SELECT * FROM SUBMITTAL"), 0);
}

TEST_F(FrameStore, ADatabaseFailureKeepsThePreviouslyStoredFrameWhole)
{
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    const std::string before = column(1, 23, "FrameData").toString();
    db().execute("DROP TABLE SUBHEADER");
    engine.editor.FRAME_NOTES = "changed";
    engine.scalars.FramePanels = 9;
    EXPECT_FALSE(modDbsUtils::SaveFrame());
    EXPECT_NE(reports().find("modDbsUtils: SaveFrame"), std::string::npos);
    EXPECT_EQ(column(1, 23, "FrameData").toString(), before);
    EXPECT_EQ(column(1, 23, "FrameNotes").toString(), "notes" + Z + "x");
    EXPECT_EQ(count(db(), "SELECT * FROM SUBMITTAL"), 2);   // the earlier store's rows
}

TEST_F(FrameStore, WindowItemsWriteTheWindowColumns)
{
    gbl::SavingWindowItem = true;
    std::int16_t dontShow = 0;
    double n = 0, weight = 42.5;
    std::string info = "PURE METAL WEIGHT  = 12.500\r\nmore", t;
    std::int16_t f = 0;
    ASSERT_TRUE(modDbsUtils::SaveFrame(dontShow, n, weight, n, n, n, n, n, n, info, t, t, t, t, f, f));
    EXPECT_DOUBLE_EQ(column(1, 23, "MetalWeight").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(column(1, 23, "LineItemWeight").toDouble(), 42.5);
    EXPECT_EQ(column(1, 23, "SashQty").toInt64(), 0);
    EXPECT_EQ(column(1, 23, "SASH_TAG_INFO").toString(), "");
    EXPECT_EQ(column(1, 23, "WINDOW_FAB_DATA").toString(), "WIN");
    info = "PURE METAL WEIGHT  = 12.500";   // no line break: no first line
    ASSERT_TRUE(modDbsUtils::SaveFrame(dontShow, n, weight, n, n, n, n, n, n, info, t, t, t, t, f, f));
    EXPECT_DOUBLE_EQ(column(1, 23, "MetalWeight").toDouble(), 0);
}

TEST_F(FrameStore, DirectOrderValidationMarksAFrameWithoutDoors)
{
    struct Case {
        const char* label;
        bool validation;
        const char* valid;   // SQL value of VALIDBDEXPORT
        const char* doors;
        bool expected;
    };
    const Case cases[] = {
        {"on, False, no doors", true, "0", "", true},
        {"validation off", false, "0", "", false},
        {"Null flag", true, "NULL", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        db().execute(std::string("UPDATE Frames SET VALIDBDEXPORT = ") + c.valid + ", DOORDATA = NULL");
        gbl::DirectOrderValidation = c.validation;
        ASSERT_TRUE(modDbsUtils::SaveFrame());
        EXPECT_EQ(column(1, 23, "VALIDBDEXPORT").toBool(), c.expected);
    }
}

TEST_F(FrameStore, DoorDataIsKeptThroughTheStore)
{
    const std::string record = std::string(300, 'd');
    const std::string doors = std::string{'\1', '\1', '\1', static_cast<char>(50)} + record;
    ASSERT_TRUE(modDbsUtils::StoreDoorData(1, 23, doors, ""));
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    EXPECT_EQ(column(1, 23, "DOORDATA").toString(), doors);
    EXPECT_EQ(project_state::FrameDoorData, doors);
    project_state::FrameDoorData.clear();
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_EQ(project_state::FrameDoorData, doors);
}

TEST_F(FrameStore, LoadingAMissingOrEmptyFrame)
{
    engine.editor.FrameName = "unchanged";
    EXPECT_FALSE(modDbsUtils::LoadSavedFrame(5, 5));
    EXPECT_EQ(engine.editor.FrameName, "unchanged");
    // A row without a stored model: its values are read, the load fails.
    db().execute("UPDATE Frames SET FrameWidth = NULL, TEMPEREDSLOT = NULL, FrameName = 'Bare' WHERE FRAMEID = 23");
    EXPECT_FALSE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_EQ(engine.editor.FrameName, "Bare");
    EXPECT_EQ(engine.scalars.FrameWidth, 1440000);
    EXPECT_EQ(gbl::FrameGlassThickness, 2500);
    EXPECT_EQ(reports(), "");
}

TEST_F(FrameStore, ADamagedStoredModelLeavesTheEditorAndTheFrameAsTheyWere)
{
    db().execute("UPDATE Frames SET FrameData = 'garbage', FrameName = 'Bad', TEMPEREDSLOT = 1 WHERE FRAMEID = 23");
    engine.current = "current";
    const modDbsUtils::EditorFrame before = engine.editor;
    const auto scalars = engine.scalars;
    EXPECT_FALSE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_NE(reports().find("damaged"), std::string::npos);
    EXPECT_EQ(engine.current, "current");
    EXPECT_EQ(engine.editor.FrameName, before.FrameName);
    EXPECT_EQ(engine.scalars.FrameWidth, scalars.FrameWidth);
    EXPECT_EQ(gbl::FrameGlassThickness, 10000);
    EXPECT_EQ(project_state::LoadedFrameData, "");
}

TEST_F(FrameStore, GlassListRows)
{
    ASSERT_TRUE(modDbsUtils::SaveFrame());
    db().execute(
        "INSERT INTO StickArray VALUES (1, 23, 'GlassListArray', 1, 2, 1, 7), (1, 23, 'GLASSLISTARRAY', 1, 2, 1, 8), "
        "(1, 23, 'Other', 9, 9, 9, 9), (12, 3, 'GLASSLISTARRAY', 0, 0, 0, 5)");
    ASSERT_TRUE(modDbsUtils::LoadSavedFrame(1, 23));
    EXPECT_EQ(project_state::GlassListArray(1, 2, 1), 8);   // a later row wins
    EXPECT_EQ(project_state::GlassListArray(0, 0, 0), 0);
    db().execute("INSERT INTO StickArray VALUES (1, 23, 'GlassListArray', 0, 0, 2, 1)");
    EXPECT_FALSE(modDbsUtils::LoadSavedFrame(1, 23));
    ASSERT_EQ(m_ui->shownMessages.size(), 1u);
    EXPECT_EQ(m_ui->shownMessages[0], "LoadLongArray failed");
    EXPECT_EQ(engine.current, project_state::LoadedFrameData);   // the frame stays restored
}

}   // namespace
