// Reading a printer-data string: the record of every line and text the
// elevation drawing recorded, in picture twips, from which previews and
// printouts redraw a frame without the editor.  Records are chr(250)-ended,
// their fields chr(251)-ended: "S" (the drawing's scale and extents, first),
// "L" (a line), "DL" (a broken line) and "T" (a text), each with its drawing
// level last.
#pragma once

#include "project/modDbsUtils_frames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GRAPHICSFR1 {

struct PrinterRecord {
    enum class Kind { Scale, Line, BrokenLine, Text, Other };
    Kind kind = Kind::Other;
    // Line: (x1, y1) to (x2, y2).  Text: its top left corner at (x1, y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    double fontSize = 0;               // text: points
    std::int32_t level = 0;            // line and text: the drawing level
    std::vector<std::string> fields;   // every field as written (the kind first)
};

// The fields of the "S" record: twips per model unit across and down, the
// picture's height in twips, the frame's size in model units, the glazed
// openings, the sticks and the extents groups appended later (min x, max x,
// min y, max y each).
struct PrinterScale {
    double SCCX = 0, SCCY = 0, verticalTwips = 0, frameWidth = 0, frameHeight = 0;
    std::int32_t openings = 0, stickCount = 0;
    std::vector<double> extents;
};

// The records of a printer-data string in order.  A number field that is not
// a number raises vb::Error 13; an unknown kind is kept as Other.
std::vector<PrinterRecord> ReadPrinterData(std::string_view printerData);
// The scale record of a string ("S" first); false when there is none.
bool ReadPrinterScale(const std::vector<PrinterRecord>& records, PrinterScale& scale);
// One line record: "L" (or "DL" when broken) and its fields.
std::string LineRecord(double x1, double y1, double x2, double y2, std::int32_t level, bool broken = false);
std::string TextRecord(double x, double y, const std::string& text, float fontSize, std::int32_t level);

// Draws the level-0 lines and texts of a printer-data string on a picture, the
// project preview's drawing; a scale of 0 becomes the picture's height / 12000
// (written back).  False for an empty string.
bool DrawPrinterPreview(const std::string& printerData, modDbsUtils::PictureSurface& picture, float& scale);

}   // namespace GRAPHICSFR1
