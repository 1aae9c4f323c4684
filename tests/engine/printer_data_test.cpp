// The printer-data reader: records written by the drawing are read back with
// their kinds, numbers, texts and levels; the preview draws only level-0
// lines and texts.
#include "editor/GRAPHICSFR1_printerdata.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace {

using GRAPHICSFR1::PrinterRecord;

struct Recorder : modDbsUtils::PictureSurface {
    int lines = 0, texts = 0;
    int heightTwips() const override { return 12000; }
    void line(int, int, int, int, std::int32_t) override { ++lines; }
    void text(double, double, const std::string&, double, const std::string&) override { ++texts; }
};

TEST(PrinterData, RecordsReadBackAsWritten)
{
    const std::string data = std::string("S\xFB") +
                             "2\xFB"
                             "3\xFB"
                             "6000\xFB"
                             "40\xFB"
                             "50\xFB"
                             "2\xFB"
                             "3\xFB"
                             "1\xFB"
                             "4\xFB"
                             "-5\xFB"
                             "10\xFB"
                             "0\xFB"
                             "20\xFB\xFA" +
                             GRAPHICSFR1::LineRecord(100, 200, 300, 200, 0) +
                             GRAPHICSFR1::LineRecord(1, 2, 3, 4, 800, true) +
                             GRAPHICSFR1::TextRecord(5, 6, "W1", 0.4f, 0);
    const auto records = GRAPHICSFR1::ReadPrinterData(data);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(GRAPHICSFR1::LineRecord(100, 200, 300, 200, 0),
              "L\xFB"
              "100\xFB"
              "200\xFB"
              "300\xFB"
              "200\xFB"
              "0\xFB\xFA");
    EXPECT_EQ(records[1].kind, PrinterRecord::Kind::Line);
    EXPECT_EQ(records[1].x2, 300);
    EXPECT_EQ(records[2].kind, PrinterRecord::Kind::BrokenLine);
    EXPECT_EQ(records[2].level, 800);
    EXPECT_EQ(records[3].kind, PrinterRecord::Kind::Text);
    EXPECT_EQ(records[3].text, "W1");
    EXPECT_FLOAT_EQ(static_cast<float>(records[3].fontSize), 0.4f);
    GRAPHICSFR1::PrinterScale scale;
    ASSERT_TRUE(GRAPHICSFR1::ReadPrinterScale(records, scale));
    EXPECT_EQ(scale.SCCX, 2);
    EXPECT_EQ(scale.stickCount, 4);
    EXPECT_EQ(scale.extents, (std::vector<double>{-5, 10, 0, 20}));
    Recorder picture;
    float s = 0;
    EXPECT_TRUE(GRAPHICSFR1::DrawPrinterPreview(data, picture, s));
    EXPECT_EQ(picture.lines, 1);   // the broken line of level 800 is not drawn
    EXPECT_EQ(picture.texts, 1);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FALSE(GRAPHICSFR1::DrawPrinterPreview("", picture, s));
    EXPECT_THROW(GRAPHICSFR1::ReadPrinterData("L\xFBx\xFB\xFA"), vb::Error);
}

}   // namespace
