// The frame property string: its byte layout, the exact round trip of every
// scalar it carries, old and damaged strings, the fixed daylight widths it
// rebuilds, and loading a stored version by name.
#include "engine_fixture.h"
#include "record_bytes.h"

#include "engine/VBFRMUTL.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace frame_state;
using enginetest::packedDigits;

struct Scalars {
    const char* label;
    std::int32_t panels, rows, shape, level, omitL, omitR, omitS, omitH;
    std::int32_t width, height, xOffset, yOffset, backFinish, faceFinish, framing, position, maxX, maxY;
    std::string type;
};

void put(const Scalars& c)
{
    FramePanels = c.panels;
    FrameRows = c.rows;
    FrameShapeCode = c.shape;
    FrameLevel = c.level;
    OmitLeftJamb = c.omitL;
    OmitRightJamb = c.omitR;
    OmitSill = c.omitS;
    OmitHead = c.omitH;
    FrameWidth = c.width;
    FrameHeight = c.height;
    FrameXOffset = c.xOffset;
    FrameYOffset = c.yOffset;
    BackMemberFinishId = c.backFinish;
    FaceMemberFinishId = c.faceFinish;
    MaximumFramingWidth = c.framing;
    FramePositionFlag = c.position;
    FrameMaxX = c.maxX;
    FrameMaxY = c.maxY;
    FrameTypeName = c.type;
}

void clearScalars()
{
    put({"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""});
}

class FrameProperty : public enginetest::EngineTest {};

TEST_F(FrameProperty, EveryScalarComesBackAndTheStringReencodesByteForByte)
{
    const Scalars cases[] = {
        {"plain", 3, 2, 0, 1, 0, 0, 0, 0, 1200000, 960000, 0, 0, 4, 7, 20000, 0, 1200001, 960001, "STANDARD"},
        {"offsets", 1, 1, 0, 0, 1, 0, 1, 0, 500000, 400000, 25000, 30000, 0, 0, 45000, 1, 525000, 430000, "WINDOW"},
        {"negative extents", 10, 4, 2, 1, 0, 1, 0, 1, 10, 20, 3, 4, 1, 2, 3, 0, -77, -1234567, "OUT OF SQUARE"},
        {"marker-valued finishes", 2, 2, 0, 1, 0, 0, 0, 0, 1000, 1000, 0, 0, 251, 252, 0, 0, 1001, 1001, "SKYLITE"},
        {"empty type", 255, 255, 255, 255, 255, 255, 255, 255, 2000000000, 0, 0, 0, 255, 255, 0, 255, 0, 0, ""},
    };
    for (const Scalars& c : cases) {
        SCOPED_TRACE(c.label);
        StickRecordString.clear();
        MaxStickLevel = 9;
        put(c);
        vb_gr::encode_frame_prop();
        EXPECT_EQ(MaxStickLevel, 9) << "the encoder leaves the global level alone";
        const std::string s = FramePropertyString;
        clearScalars();
        vb_gr::decode_frame_prop();
        EXPECT_EQ(FramePanels, c.panels);
        EXPECT_EQ(FrameRows, c.rows);
        EXPECT_EQ(FrameShapeCode, c.shape);
        EXPECT_EQ(FrameLevel, c.level);
        EXPECT_EQ(MaxStickLevel, 0) << "no stick: the highest level in use is 0";
        EXPECT_EQ(OmitLeftJamb, c.omitL);
        EXPECT_EQ(OmitRightJamb, c.omitR);
        EXPECT_EQ(OmitSill, c.omitS);
        EXPECT_EQ(OmitHead, c.omitH);
        EXPECT_EQ(FrameWidth, c.width);
        EXPECT_EQ(FrameHeight, c.height);
        EXPECT_EQ(FrameXOffset, c.xOffset);
        EXPECT_EQ(FrameYOffset, c.yOffset);
        EXPECT_EQ(BackMemberFinishId, c.backFinish);
        EXPECT_EQ(FaceMemberFinishId, c.faceFinish);
        EXPECT_EQ(MaximumFramingWidth, c.framing);
        EXPECT_EQ(FramePositionFlag, c.position);
        EXPECT_EQ(FrameMaxX, c.maxX);
        EXPECT_EQ(FrameMaxY, c.maxY);
        EXPECT_EQ(FrameTypeName, c.type);
        vb_gr::encode_frame_prop();
        EXPECT_EQ(FramePropertyString, s);
    }
}

TEST_F(FrameProperty, TheFieldsStandWhereOtherReadersLookForThem)
{
    StickRecordString = enginetest::stickRecord(5, 0, 3) + enginetest::stickRecord(5, 0, 250) + '\xfd';
    put({"", 3, 2, 0, 1, 0, 1, 0, 0, 1200000, 960000, 7, 8, 4, 5, 20000, 1, -5, 960001, "UTILITY FRAME"});
    vb_gr::encode_frame_prop();
    const std::string s = FramePropertyString;
    ASSERT_EQ(s.size(), 41u + 13u + 1u);
    EXPECT_EQ(s.substr(0, 9), std::string("\x03\x02\x00\x01\x03\x00\x01\x00\x00", 9)) << "level 250 is not in use";
    EXPECT_EQ(s.substr(9, 4), packedDigits(1200000, 4));
    EXPECT_EQ(s.substr(13, 4), packedDigits(960000, 4));
    EXPECT_EQ(s.substr(17, 4), packedDigits(7, 4));
    EXPECT_EQ(s.substr(21, 4), packedDigits(8, 4));
    EXPECT_EQ(s.substr(25, 2), std::string("\x04\x05"));
    EXPECT_EQ(s.substr(27, 4), packedDigits(20000, 4));
    EXPECT_EQ(s[31], '\x01');
    std::string minusFive;
    VBGENIN::ENCODE_SIGNED_4(-5, minusFive);
    EXPECT_EQ(s.substr(32, 4), minusFive);
    EXPECT_EQ(static_cast<unsigned char>(s[40]), 251);
    EXPECT_EQ(s.substr(41, 13), "UTILITY FRAME");
    EXPECT_EQ(static_cast<unsigned char>(s.back()), 252);
}

TEST_F(FrameProperty, ANegativeOffsetIsStoredAsItsSize)
{
    put({"", 1, 1, 0, 0, 0, 0, 0, 0, 100, 100, -30, -40, 0, 0, 0, 0, 70, 60, ""});
    vb_gr::encode_frame_prop();
    vb_gr::decode_frame_prop();
    EXPECT_EQ(FrameXOffset, 30);
    EXPECT_EQ(FrameYOffset, 40);
    EXPECT_EQ(FrameMaxX, 70);
    EXPECT_EQ(FrameMaxY, 60);
}

TEST_F(FrameProperty, StringsThatCarryNothingOrLessLeaveScalarsAlone)
{
    struct Case {
        const char* label;
        std::string s;
        std::int32_t panels, framing;
    };
    // A 31-character string of the older layout: the frame type where the
    // framing width now stands (kept as it was).
    std::string old = std::string("\x02\x01", 2) + std::string(7, '\0') + packedDigits(1000, 4) + packedDigits(500, 4) +
                      packedDigits(0, 4) + packedDigits(0, 4) + std::string(2, '\0') + "AB" + '\xfb' + '\xfc';
    const Case cases[] = {
        {"empty", "", 9, 777},
        {"all chr(0)", std::string(41, '\0'), 9, 777},
        {"older layout", old, 2, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FramePanels = 9;
        MaximumFramingWidth = 777;
        FrameMaxX = 123;
        FramePropertyString = c.s;
        vb_gr::decode_frame_prop();
        EXPECT_EQ(FramePanels, c.panels);
        EXPECT_EQ(MaximumFramingWidth, c.framing);
    }
    EXPECT_EQ(FrameWidth, 1000);
}

TEST_F(FrameProperty, AStringWithoutItsTypeMarkIsAnError)
{
    FramePropertyString = std::string(40, '\x01');
    EXPECT_EQ(testsupport::errorOf([] { vb_gr::decode_frame_prop(); }), vb::ErrInvalidCall);
    EXPECT_EQ(FramePanels, 1) << "the fields before the mark are read";
}

TEST_F(FrameProperty, OneCharacterFieldsOutOfRangeAreAnError)
{
    const Scalars cases[] = {
        {"panels", 256, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {"negative omit flag", 1, 1, 0, 0, -1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, ""},
        {"finish", 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 300, 0, 0, 0, 0, 0, ""},
    };
    for (const Scalars& c : cases) {
        SCOPED_TRACE(c.label);
        FramePropertyString = "kept";
        put(c);
        EXPECT_EQ(testsupport::errorOf([] { vb_gr::encode_frame_prop(); }), vb::ErrInvalidCall);
        EXPECT_EQ(FramePropertyString, "kept");
    }
}

TEST_F(FrameProperty, FixedDaylightWidthsGoToThePanelOfTheirLeftStick)
{
    const std::string mark(1, '\xfd');
    StickAttributeTable(4, STK_PANEL) = 2;
    StickAttributeTable(6, STK_PANEL) = 3;
    StickAttributeTable(7, STK_PANEL) = 40;   // beyond the vector: it grows
    struct Case {
        const char* label;
        std::string list;
        std::int32_t panel2, panel3, panel40;
    };
    const Case cases[] = {
        {"none", mark, 0, 0, -1},
        {"two panels",
         mark + packedDigits(250000, 4) + packedDigits(4, 2) + mark + packedDigits(300001, 4) + packedDigits(6, 2) +
             mark,
         250000, 300001, -1},
        {"a panel beyond the vector", mark + packedDigits(9, 4) + packedDigits(7, 2) + mark, 0, 0, 9},
    };
    put({"", 3, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, ""});
    vb_gr::encode_frame_prop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PanelDloWidths.ReDim(0, 10);
        PanelDloWidths(2) = PanelDloWidths(3) = 55;
        FixedDloWidthList = c.list;
        vb_gr::decode_frame_prop();
        EXPECT_EQ(PanelDloWidths(2), c.panel2);
        EXPECT_EQ(PanelDloWidths(3), c.panel3);
        if (c.panel40 >= 0) {
            EXPECT_EQ(PanelDloWidths(40), c.panel40);
        }
    }
}

class FrameLoading : public enginetest::EngineTest {
protected:
    void TearDown() override
    {
        vb_grsup::ClearVersions();
        enginetest::EngineTest::TearDown();
    }
};

TEST_F(FrameLoading, AVersionLoadsByItsUpperCaseNameAndDecodes)
{
    CurrentFrameName = "ABC";
    for (std::int32_t w : {100, 200, 300, 400}) {
        put({"", 2, 1, 0, 0, 0, 0, 0, 0, w, 50, 0, 0, 0, 0, 0, 0, w + 1, 51, "STANDARD"});
        VBFRMUTL::PUT_FRAME(-1, 0, "");
    }
    CurrentFrameName = "other";
    clearScalars();
    ASSERT_TRUE(vb_gr::GET_FRAME(2, "abc"));   // versions count from 0
    EXPECT_EQ(CurrentFrameName, "ABC");
    EXPECT_EQ(FrameWidth, 300);
    EXPECT_EQ(FrameMaxX, 301);
    EXPECT_EQ(FrameTypeName, "STANDARD");
    ASSERT_TRUE(vb_gr::GET_FRAME(-1, ""));
    EXPECT_EQ(FrameWidth, 400);
    FrameWidth = 7;
    EXPECT_FALSE(vb_gr::GET_FRAME(-1, "nothing stored"));
    EXPECT_EQ(CurrentFrameName, "NOTHING STORED");
    EXPECT_EQ(FrameWidth, 7) << "a name without versions leaves the frame as it was";
}

}   // namespace
