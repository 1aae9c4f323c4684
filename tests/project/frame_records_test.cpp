// Frame-set defaults, door data, the frame-set library, colours, quick-quote
// rows and the small record helpers of the frame records.
#include "platform/seam.h"
#include "support/project_fixture.h"

#include "common/gbl.h"
#include "common/modDbsUtils_services.h"
#include "project/modDbsUtils_frames.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string F(1, static_cast<char>(250));
const std::string G(1, static_cast<char>(251));
const std::string I(1, static_cast<char>(255));

class FrameRecords : public testsupport::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_guard = std::make_unique<seam::Guard<modDbsUtils::Services>>(modDbsUtils::services(), services());
        auto master = dao::Database::create(path("Fnlx.mdb"));
        master->execute(
            "CREATE TABLE FL_COLORS (FinishID LONG, FinishType TEXT(50), LISTID LONG, RGB LONG, "
            "FL_COLORS TEXT(50), Description TEXT(100), FNLXFINISH TEXT(20), FINISHGRP TEXT(20))");
        master->execute("CREATE UNIQUE INDEX \"FL_COLORS.PrimaryKey\" ON FL_COLORS (FinishID)");
        master->execute(
            "INSERT INTO FL_COLORS VALUES "
            "(1, 'ANODIZED', 2, 255, 'Clear', 'ANOD: Clear', 'C1', 'AN'), "
            "(2, 'ANODIZED', 1, 65280, 'Bronze', 'ANOD: Bronze', 'B2', 'AN'), "
            "(3, 'PAINTED', 1, 16711680, 'White', NULL, 'W3', NULL)");
        gbl::FnlxDB = master;
    }
    void TearDown() override
    {
        gbl::FnlxDB.reset();
        m_guard.reset();
        gbl::DirectOrderValidation = false;
        ProjectTest::TearDown();
    }
    modDbsUtils::Services services()
    {
        modDbsUtils::Services s;
        s.editor = &editor;
        s.StoreDoorFrameXML = [this](std::int32_t, std::int32_t, const std::string&, const std::string&) { ++xmlRuns; };
        return s;
    }
    dao::Value frameColumn(std::int32_t set, std::int32_t frame, const std::string& name)
    {
        auto rs = db().openRecordset("SELECT * FROM Frames WHERE FRAMESETID = ? AND FRAMEID = ?",
                                     dao::RecordsetType::Snapshot, {dao::Value(set), dao::Value(frame)});
        return rs->eof() ? dao::Value() : rs->field(name);
    }

    modDbsUtils::EditorFrame editor;
    int xmlRuns = 0;
    std::unique_ptr<seam::Guard<modDbsUtils::Services>> m_guard;
};

// ---- frame-set defaults ----------------------------------------------------------

TEST_F(FrameRecords, InitFrameRecCopiesTheSetDefaultsIntoTheNewRow)
{
    db().execute(
        "INSERT INTO FrameSets (FRAMESETID, FrameSetName, Catalog, MetalGrpName, BackMbrColor, "
        "BackMbrFinishId, FaceMbrColorName, DesignStyle, TEMPERED, OutsideBeads, LeftShim, GlassType, "
        "SpliceData, LaborType) VALUES (3, 'Lobby', 'BRENTAX', 'SF', 255, 2, 'Clear', 4, 'T1', 2, 0.25, "
        "'2500', 'SP', 'Standard')");
    db().execute("INSERT INTO FrameSets (FRAMESETID) VALUES (4)");
    auto rs = db().openRecordset("Frames", dao::RecordsetType::Table);
    rs->addNew();
    rs->setField("FRAMESETID", 3);
    rs->setField("FRAMEID", 1);
    rs->setField("FrameSetName", "typed by the caller");
    ASSERT_TRUE(modDbsUtils::InitFrameRec(*rs, 3));
    rs->update();
    EXPECT_EQ(frameColumn(3, 1, "FrameSetName").toString(), "Lobby");
    EXPECT_EQ(frameColumn(3, 1, "MetalGrpName").toString(), "SF");
    EXPECT_EQ(frameColumn(3, 1, "BackMbrColor").toInt64(), 255);
    EXPECT_EQ(frameColumn(3, 1, "DesignStyle").toInt64(), 4);
    EXPECT_EQ(frameColumn(3, 1, "OutsideBeads").toInt64(), 2);
    EXPECT_DOUBLE_EQ(frameColumn(3, 1, "LeftShim").toDouble(), 0.25);
    EXPECT_EQ(frameColumn(3, 1, "SpliceData").toString(), "SP");
    EXPECT_EQ(frameColumn(3, 1, "ANNEALED").toString(), "");   // Null gives an empty text
    // A set whose columns are all Null gives empty texts and zeros.
    rs->addNew();
    rs->setField("FRAMESETID", 4);
    rs->setField("FRAMEID", 2);
    ASSERT_TRUE(modDbsUtils::InitFrameRec(*rs, 4));
    rs->update();
    EXPECT_EQ(frameColumn(4, 2, "InsideQty").toInt64(), 0);
    EXPECT_EQ(frameColumn(4, 2, "MetalGrpName").toString(), "");
    EXPECT_EQ(reports(), "");
}

TEST_F(FrameRecords, InitFrameRecWithoutTheSetSaysSoAndWritesNothing)
{
    auto rs = db().openRecordset("Frames", dao::RecordsetType::Table);
    rs->addNew();
    rs->setField("MetalGrpName", "kept");
    EXPECT_FALSE(modDbsUtils::InitFrameRec(*rs, 9));
    ASSERT_EQ(m_ui->shownMessages.size(), 1u);
    EXPECT_EQ(m_ui->shownMessages[0], "Error: Frame Set record not found.");
    EXPECT_EQ(rs->field("MetalGrpName").toString(), "kept");
}

TEST_F(FrameRecords, SealantAndInfillDefaultsOfAStoredFrame)
{
    db().execute(
        "INSERT INTO Frames (FRAMESETID, FRAMEID, OutsideCaulk, OutsideBackerRod, OutsideBeads, OutsideQty, "
        "LeftShim, RightShim, TopShim, BottomShim, ANNEALED, TEMPERED) "
        "VALUES (1, 12, 'Caulk', 'Rod', 1, 1, 0.25, 0.25, 0.25, 0.25, 'Clear 1/4', 'Temp 1/4')");
    EXPECT_EQ(modDbsUtils::GetSealantDefaults(1, 12), "Caulk" + F + "Rod" + F + "1" + F + "1" + F + F + F + F + F +
                                                          "0.25" + F + "0.25" + F + "0.25" + F + "0.25" + F);
    EXPECT_EQ(modDbsUtils::GetInfillDefaults(1, 12), "Clear 1/4" + F + "Temp 1/4" + F + F + F + F);
    EXPECT_EQ(modDbsUtils::GetSealantDefaults(11, 2), "");
    EXPECT_EQ(modDbsUtils::GetInfillDefaults(11, 2), "");
}

TEST_F(FrameRecords, FrameSpecsIntoTheEditor)
{
    db().execute(
        "INSERT INTO Frames (FRAMESETID, FRAMEID, FrameName, FrameWidth, FrameHeight) "
        "VALUES (2, 7, 'Front', 1440000, 96)");
    ASSERT_TRUE(modDbsUtils::GetFrameSpecs(2, 7));
    EXPECT_EQ(editor.FrameName, "Front");
    EXPECT_DOUBLE_EQ(editor.FWIDTH, 144);
    EXPECT_DOUBLE_EQ(editor.FHEIGHT, 96);   // not above one inch of model units: as stored
    EXPECT_EQ(editor.FaceMbrColor, 99);     // a Null colour reads as 99, no colour chosen
    EXPECT_EQ(editor.DesignStyle, 1);
    EXPECT_EQ(editor.m_Panels, 4);
    EXPECT_EQ(editor.m_Rows, 2);
    EXPECT_EQ(editor.FRAMESETID, 2);
    EXPECT_EQ(editor.FRAMEID, 7);
    db().execute("UPDATE Frames SET FrameWidth = 10000, FrameHeight = NULL");
    ASSERT_TRUE(modDbsUtils::GetFrameSpecs(2, 7));
    EXPECT_DOUBLE_EQ(editor.FWIDTH, 10000);
    EXPECT_DOUBLE_EQ(editor.FHEIGHT, 2);
    editor.FrameName = "kept";
    EXPECT_FALSE(modDbsUtils::GetFrameSpecs(2, 8));
    EXPECT_EQ(editor.FrameName, "kept");
}

// ---- door data ------------------------------------------------------------------------

TEST_F(FrameRecords, DoorDataIsStoredAndRecalledExactly)
{
    const std::string record249(249, 'r');
    const std::string doors = std::string{'\2', '\1', '\0', static_cast<char>(249)} + record249;
    const std::string fab = std::string{'\2', '\1', '\0', '\3'} + std::string{'\0', 'x', '\xff'};
    // No row yet: one is added with the ids and the two texts only.
    ASSERT_TRUE(modDbsUtils::StoreDoorData(4, 9, doors, fab));
    EXPECT_EQ(count(db(), "SELECT * FROM Frames WHERE FRAMESETID = 4 AND FRAMEID = 9 AND FrameName IS NULL"), 1);
    std::string d = "untouched", f = "untouched";
    ASSERT_TRUE(modDbsUtils::RecallDoorData(4, 9, d, f));
    EXPECT_EQ(d, doors);
    EXPECT_EQ(f, fab);
    // Stored again: the same row.
    ASSERT_TRUE(modDbsUtils::StoreDoorData(4, 9, "", ""));
    EXPECT_EQ(count(db(), "SELECT * FROM Frames"), 1);
    d = f = "untouched";
    EXPECT_FALSE(modDbsUtils::RecallDoorData(4, 10, d, f));
    EXPECT_EQ(d, "untouched");
    db().execute("UPDATE Frames SET DOORDATA = NULL, DoorFabData = NULL");
    ASSERT_TRUE(modDbsUtils::RecallDoorData(4, 9, d, f));
    EXPECT_EQ(d, "");
    EXPECT_EQ(f, "");
}

TEST_F(FrameRecords, DoorDataWithWrongLengthsIsRefusedAndTheStoredDataKept)
{
    const std::string good = std::string{'\1', '\1', '\0', '\2'} + "ab";
    ASSERT_TRUE(modDbsUtils::StoreDoorData(1, 1, good, ""));
    for (const std::string& bad : {std::string{'\1', '\1', '\0', '\5'} + "ab",   // record runs past the end
                                   good + std::string{'\1', '\1'},               // entry cut short
                                   std::string{'\1', '\1', '\xfa', '\0'}}) {     // not a packed length
        EXPECT_FALSE(modDbsUtils::StoreDoorData(1, 1, bad, ""));
        EXPECT_FALSE(modDbsUtils::StoreDoorData(1, 1, good, bad));
    }
    EXPECT_NE(reports().find("damaged"), std::string::npos);
    std::string d, f;
    ASSERT_TRUE(modDbsUtils::RecallDoorData(1, 1, d, f));
    EXPECT_EQ(d, good);
}

TEST_F(FrameRecords, DirectOrderRecordsFollowEveryStoreWhileValidationIsOn)
{
    ASSERT_TRUE(modDbsUtils::StoreDoorData(1, 1, "", ""));
    EXPECT_EQ(xmlRuns, 0);
    gbl::DirectOrderValidation = true;
    ASSERT_TRUE(modDbsUtils::StoreDoorData(1, 1, "", ""));
    EXPECT_EQ(xmlRuns, 1);
}

TEST_F(FrameRecords, UtilityFramesAreFoundByNameAmongUtilityFramesOnly)
{
    db().execute(
        "INSERT INTO Frames (FRAMESETID, FRAMEID, FrameName, FrameType, FrameData) VALUES "
        "(1, 1, 'Canopy', 'STANDARD', 'plain'), (1, 2, 'Canopy', 'Utility', 'utility')");
    std::string data = "old";
    ASSERT_TRUE(modDbsUtils::RecallUtilityFrameData("Canopy", data));
    EXPECT_EQ(data, "utility");
    EXPECT_FALSE(modDbsUtils::RecallUtilityFrameData("Other", data));
    EXPECT_EQ(data, "");
}

// ---- the frame-set library ----------------------------------------------------------

class Library : public FrameRecords {
protected:
    void SetUp() override
    {
        FrameRecords::SetUp();
        lib = testsupport::buildDatabase(path("FrameSetLib.mdb"), "Project.sql");
        // The library's FrameSets columns in another order than the project's.
        lib->execute("DROP TABLE FrameSets");
        lib->execute(
            "CREATE TABLE FrameSets (FrameCount LONG, MetalGrpName TEXT(50), FRAMESETID LONG, "
            "FrameSetName TEXT(50), LibraryOnly TEXT(10))");
        lib->execute("INSERT INTO FrameSets VALUES (7, 'SF', 5, 'Bob''s Mall', 'x'), (1, 'Other', 6, 'Empty', '')");
        lib->execute(
            "INSERT INTO Frames (FRAMESETID, FRAMEID, FrameName, FrameKey, TotalCountData) VALUES "
            "(5, 3, 'Left', '53', 'parts 3'), (5, 4, 'Right', '54', 'parts 4'), (6, 1, 'Lone', '61', '')");
        lib->execute(
            "INSERT INTO StickProps (FRAMESETID, FRAMEID, StickId, PropName) VALUES "
            "(5, 3, 1, 'a'), (5, 3, 2, 'b'), (5, 4, 1, 'c')");
        db().execute("INSERT INTO FrameSets (FRAMESETID, FrameSetName) VALUES (1, 'Existing')");
    }
    std::shared_ptr<dao::Database> lib;
};

TEST_F(Library, AFrameSetIsCopiedWithItsFramesAndStickProperties)
{
    ASSERT_TRUE(modDbsUtils::CopyLibraryFrameSet("Bob's Mall"));
    auto set = db().openRecordset("SELECT * FROM FrameSets WHERE FRAMESETID = 2", dao::RecordsetType::Snapshot);
    ASSERT_FALSE(set->eof());
    EXPECT_EQ(set->field("FrameSetName").toString(), "Bob's Mall");
    EXPECT_EQ(set->field("MetalGrpName").toString(), "SF");   // matched by name, not position
    EXPECT_EQ(set->field("FrameCount").toInt64(), 7);
    EXPECT_EQ(frameColumn(2, 3, "FrameKey").toString(), "23");
    EXPECT_EQ(frameColumn(2, 4, "FrameKey").toString(), "24");
    EXPECT_EQ(frameColumn(2, 4, "FrameName").toString(), "Right");
    EXPECT_EQ(frameColumn(2, 3, "TotalCountData").toString(), "parts 3");
    EXPECT_EQ(frameColumn(2, 3, "FrameSetName").toString(), "Bob's Mall");
    EXPECT_EQ(count(db(), "SELECT * FROM StickProps WHERE FRAMESETID = 2 AND FRAMEID = 3"), 2);
    EXPECT_EQ(count(db(), "SELECT * FROM StickProps WHERE FRAMESETID = 2 AND FRAMEID = 4"), 1);
    auto p = db().openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(p->field("FrameSetCount").toInt64(), 2);
    EXPECT_EQ(p->field("FrameCount").toInt64(), 0);
}

TEST_F(Library, AMissingLibrarySetIsReportedToTheUser)
{
    EXPECT_FALSE(modDbsUtils::CopyLibraryFrameSet("Nowhere"));
    ASSERT_EQ(m_ui->shownMessages.size(), 1u);
    EXPECT_EQ(m_ui->shownMessages[0], "Error: Library frame not found?");
    EXPECT_EQ(count(db(), "SELECT * FROM FrameSets"), 1);
}

TEST_F(Library, OneFrameBecomesTheSetsNewestFrame)
{
    db().execute("UPDATE FrameSets SET FrameCount = 3");
    std::int32_t libFrame = 4, frameCount = 0;
    ASSERT_TRUE(modDbsUtils::CopyLibraryFrame(5, libFrame, 1, frameCount));
    EXPECT_EQ(libFrame, 4);
    EXPECT_EQ(frameCount, 4);
    EXPECT_EQ(frameColumn(1, 4, "FrameName").toString(), "Frame 4");
    EXPECT_EQ(frameColumn(1, 4, "FrameKey").toString(), "14");
    EXPECT_EQ(frameColumn(1, 4, "FrameSetName").toString(), "Existing");
    EXPECT_EQ(frameColumn(1, 4, "TotalCountData").toString(), "parts 4");
    auto p = db().openRecordset("Project", dao::RecordsetType::Snapshot);
    EXPECT_EQ(p->field("FrameCount").toInt64(), 1);
    EXPECT_EQ(p->field("TotalFrameCount").toInt64(), 1);
    // A second copy while the set's count names a frame it has: the next free id.
    db().execute("UPDATE FrameSets SET FrameCount = 3");
    libFrame = 3;
    ASSERT_TRUE(modDbsUtils::CopyLibraryFrame(5, libFrame, 1, frameCount));
    EXPECT_EQ(libFrame, 5);
    EXPECT_EQ(count(db(), "SELECT * FROM Frames WHERE FRAMESETID = 1"), 2);
}

TEST_F(Library, OneFrameNotFound)
{
    db().execute("UPDATE FrameSets SET FrameCount = 3");
    std::int32_t libFrame = 9, frameCount = 0;
    EXPECT_FALSE(modDbsUtils::CopyLibraryFrame(5, libFrame, 1, frameCount));
    EXPECT_EQ(m_ui->shownMessages.back(), "Error: Library frame not found?");
    EXPECT_EQ(libFrame, 9);
    EXPECT_EQ(frameCount, 4);   // the count stays raised
    EXPECT_FALSE(modDbsUtils::CopyLibraryFrame(5, libFrame, 8, frameCount));
    EXPECT_EQ(m_ui->shownMessages.back(), "Error: Project frame set not found?");
    EXPECT_EQ(count(db(), "SELECT * FROM Frames"), 0);
}

// ---- colours and quick-quote rows ------------------------------------------------------

TEST_F(FrameRecords, ColourLookUps)
{
    EXPECT_EQ(modDbsUtils::GetCombinedColorDesc(2), "ANOD: Bronze");
    EXPECT_EQ(modDbsUtils::GetCombinedColorDesc(3), "");
    EXPECT_EQ(modDbsUtils::GetCombinedColorDesc(77), "NO COLOR FOUND");
    EXPECT_EQ(modDbsUtils::GetFinishId("ANOD: Clear"), 1);   // a description
    EXPECT_EQ(modDbsUtils::GetFinishId("W3"), 3);            // a finish code
    EXPECT_EQ(modDbsUtils::GetFinishId("C1:"), 0);           // a description never matches a code
    EXPECT_EQ(modDbsUtils::GetFinishId("ANOD Clear"), 0);
    EXPECT_EQ(modDbsUtils::GetColor("ANOD: Bronze"), "AN");
    EXPECT_EQ(modDbsUtils::GetColor("NO COLOR FOUND"), "NO COLOR FOUND");
    gbl::FnlxDB.reset();
    EXPECT_EQ(modDbsUtils::GetCombinedColorDesc(2), "");
    EXPECT_NE(reports().find("modDbsUtils: GetCombinedColorDesc"), std::string::npos);
}

TEST_F(FrameRecords, ColourComboHasAHeadingPerFinishType)
{
    const auto items = modDbsUtils::ColorComboItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].key, "Z1");
    EXPECT_EQ(items[0].text, "ANODIZED");
    EXPECT_EQ(items[1].key, "A2");   // LISTID order within the type
    EXPECT_EQ(items[1].text, "Bronze");
    EXPECT_EQ(items[1].indent, 2);
    EXPECT_EQ(items[1].rgb, 65280);
    EXPECT_EQ(items[2].key, "A1");
    EXPECT_EQ(items[3].key, "Z4");
    EXPECT_TRUE(items[3].heading);
    EXPECT_EQ(items[4].image, "A3");
}

TEST_F(FrameRecords, QuickQuoteFrameSetAndFrame)
{
    ASSERT_TRUE(modDbsUtils::AddQuickQuoteFrameSet(1));
    EXPECT_FALSE(modDbsUtils::AddQuickQuoteFrameSet(1));
    modDbsUtils::AddQuickEstFrame(1, 12, "Job");
    modDbsUtils::AddQuickEstFrame(1, 12, "Job");
    EXPECT_EQ(count(db(), "SELECT * FROM FrameSets"), 1);
    EXPECT_EQ(count(db(), "SELECT * FROM Frames"), 1);
    auto set = db().openRecordset("FrameSets", dao::RecordsetType::Snapshot);
    EXPECT_EQ(set->field("FrameSetName").toString(), "Quick Quote");
    EXPECT_EQ(set->field("GlassType").toString(), "2500");
    EXPECT_EQ(set->field("Catalog").toString(), "");
    EXPECT_EQ(set->field("FaceMbrColorName").toString(), "ANOD: Clear");
    EXPECT_EQ(set->field("BackMbrColor").toInt64(), 255);
    EXPECT_EQ(set->field("OutsideBeads").toInt64(), 0);
    EXPECT_EQ(frameColumn(1, 12, "FrameKey").toString(), "112");
    EXPECT_EQ(frameColumn(1, 12, "FrameName").toString(), "Quick Quote Items 12");
    EXPECT_EQ(frameColumn(1, 12, "FrameSetName").toString(), "Frame Set 1");
    EXPECT_EQ(frameColumn(1, 12, "Catalog").toString(), gbl::EditionCode);
    EXPECT_EQ(frameColumn(1, 12, "InsideQty").toInt64(), 1);
    EXPECT_EQ(frameColumn(1, 12, "FrameType").toString(), "STANDARD");
    EXPECT_FALSE(frameColumn(1, 12, "RO").toBool());
    EXPECT_EQ(reports(), "");
}

TEST_F(FrameRecords, QuickQuoteWithoutColourOneStillAddsTheRows)
{
    gbl::FnlxDB->execute("UPDATE FL_COLORS SET FinishID = 10 WHERE FinishID = 1");
    ASSERT_TRUE(modDbsUtils::AddQuickQuoteFrameSet(1));
    EXPECT_EQ(count(db(), "SELECT * FROM FrameSets WHERE FaceMbrColor IS NULL"), 1);
    EXPECT_NE(reports().find("modDbsUtils: AddQuickQuoteFrameSet"), std::string::npos);
}

TEST_F(FrameRecords, NextFrameNames)
{
    EXPECT_EQ(modDbsUtils::GetNextFrameName("Lobby", true), "Frame 1");
    EXPECT_EQ(modDbsUtils::GetNextFrameName("Lobby", false), "Window 1");
    db().execute(
        "INSERT INTO Frames (FRAMESETID, FRAMEID, FrameSetName, FrameName) VALUES "
        "(1, 1, 'Bob''s', 'Frame 1'), (1, 2, 'Bob''s', 'Frame 2'), (1, 3, 'Bob''s', 'Frame 4'), "
        "(2, 4, 'Other', 'A'), (2, 5, 'Other', 'B')");
    EXPECT_EQ(modDbsUtils::GetNextFrameName("Bob's", true), "Frame 5");
    EXPECT_EQ(modDbsUtils::GetNextFrameName("Other", true), "Frame 3");
    EXPECT_EQ(modDbsUtils::GetNextFrameName("Other", false), "Window 3");
}

// ---- helpers ----------------------------------------------------------------------------

TEST_F(FrameRecords, CountDoorsReadsTheTakeOffFields)
{
    auto item = [](const std::string& qty, const std::string& function) {
        std::string s;
        for (int f = 1; f <= 19; ++f) s += (f == 9 ? qty : f == 19 ? function : std::string("x")) + F;
        return s + I;
    };
    EXPECT_EQ(modDbsUtils::CountDoors(""), 0);
    EXPECT_EQ(modDbsUtils::CountDoors(item("1.5", "door")), 2);   // halves to even
    EXPECT_EQ(modDbsUtils::CountDoors(item("1.5", "door") + item("1.5", "Door")), 4);
    EXPECT_EQ(modDbsUtils::CountDoors(item("2", "ENTRANCE") + item("5", "SILL") + item("abc", "DOOR")), 2);
    // Fields ended by chr(251) are not take-off fields.
    std::string other = item("3", "DOOR");
    for (char& c : other)
        if (c == F[0]) c = G[0];
    EXPECT_EQ(modDbsUtils::CountDoors(other), 0);
}

TEST_F(FrameRecords, SmallTextHelpers)
{
    for (const char* t : {" yes ", "Y", "TRUE", "-1", "1"}) EXPECT_TRUE(modDbsUtils::IsTrueText(t)) << t;
    for (const char* t : {"T", "N", "0", ""}) EXPECT_FALSE(modDbsUtils::IsTrueText(t)) << t;

    std::string list = "KEY\\a" + G + "b" + G + I + "c" + G + "d" + G + I + "  ";
    std::string copy = list;
    EXPECT_EQ(modDbsUtils::InsertOptionItemKeys(copy, "N", 7), "KEY\\N" + G + "7" + G + I + "N" + G + "7" + G + I);
    copy = list;
    EXPECT_EQ(modDbsUtils::InsertOptionItemKeys(copy, "N", 0), "KEY\\N" + G + "b" + G + I + "N" + G + "d" + G + I);
    EXPECT_EQ(copy, list.substr(0, list.size() - 2));   // trailing blanks go in place
}

TEST_F(FrameRecords, StandardShapesAndPromptRanges)
{
    const std::string rect = "0" + F + "RECTANGLE" + F + "Rectangle" + F + "Width,144" + F + "Height,96" + F;
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("RECTANGLE"), rect);
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("Rectangle"), rect);
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("rectangle"), "");
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("CHORD").substr(0, 3), "20" + F);
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("Chord"), "");
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("Partial Half Dome").substr(0, 12), "22" + F + "HALFDOME" + F);
    EXPECT_EQ(modDbsUtils::GetStandardShapeData("Parallel Sides").substr(3, 13), "PARALLELAGRAM");
    EXPECT_EQ(modDbsUtils::GetPromptRange("Panels:"), "(Min: 1 Max: 50)");
    EXPECT_EQ(modDbsUtils::GetPromptRange("NUMBER THUS:"), "(Min: 1 Max: 9999)");
    EXPECT_EQ(modDbsUtils::GetPromptRange("PANELS"), "(Min: 0 Max: 5000)");
    gbl::MetricMode = 1;
    EXPECT_EQ(modDbsUtils::GetPromptRange("WIDTH:"), "(Min: 0 Max: 127000)");
    EXPECT_EQ(modDbsUtils::GetPromptRange("Rows:"), "(Min: 1 Max: 50)");
    gbl::MetricMode = 0;
}

struct RecordingPicture : modDbsUtils::PictureSurface {
    int height = 3000;
    std::vector<std::array<int, 4>> lines;
    std::vector<std::tuple<double, double, double, std::string>> texts;
    int heightTwips() const override { return height; }
    void line(int x1, int y1, int x2, int y2, std::int32_t) override { lines.push_back({x1, y1, x2, y2}); }
    void text(double x, double y, const std::string&, double size, const std::string& t) override
    {
        texts.emplace_back(x, y, size, t);
    }
};

TEST_F(FrameRecords, PrinterDataPreview)
{
    RecordingPicture pic;
    float scale = 0;
    EXPECT_FALSE(modDbsUtils::DrawPrinterData("", pic, scale));
    EXPECT_FLOAT_EQ(scale, 0.25f);
    auto rec = [](std::initializer_list<std::string> fields) {
        std::string s;
        for (const auto& f : fields) s += f + G;
        return s + F;
    };
    const std::string data = rec({"S", "0.25"}) + rec({"L", "4000", "2000", "0", "0", "0"}) +
                             rec({"L", "1", "1", "2", "2", "600"}) + rec({"DL", "1", "1", "2", "2", "0"}) +
                             rec({"T", "400", "800", "Frame 1", "8", "0"});
    EXPECT_TRUE(modDbsUtils::DrawPrinterData(data, pic, scale));
    ASSERT_EQ(pic.lines.size(), 1u);
    EXPECT_EQ(pic.lines[0], (std::array<int, 4>{800, 400, 0, 0}));
    ASSERT_EQ(pic.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<0>(pic.texts[0]), 80);
    EXPECT_DOUBLE_EQ(std::get<2>(pic.texts[0]), 2.5);
    EXPECT_EQ(std::get<3>(pic.texts[0]), "Frame 1");
    EXPECT_TRUE(modDbsUtils::DrawPrinterData(rec({"S"}), pic, scale));   // a header alone draws nothing
    EXPECT_THROW(modDbsUtils::DrawPrinterData(rec({"S"}) + rec({"L", "1", "1", "2", "2", ""}), pic, scale), vb::Error);
}

TEST_F(FrameRecords, FrameNameOfAClosedProject)
{
    db().execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameName) VALUES (2, 3, 'Side')");
    EXPECT_EQ(modDbsUtils::GetFrameName("Job", 2, 3), "Side");
    EXPECT_EQ(modDbsUtils::GetFrameName("Job", 2, 4), "");
    EXPECT_EQ(modDbsUtils::GetFrameName("Nothing", 2, 3), "");
    EXPECT_EQ(reports(), "");
}

}   // namespace
