// Frame records of the current project: the Frames row of a frame, storing
// the editor's frame into it and loading it back, frame-set defaults, door
// data, the frame-set library, colours, quick-quote rows and small helpers.
//
// A frame's row is found by its two ids (FRAMESETID, FRAMEID), which the
// template keeps unique together; the FrameKey text (the two ids' decimal
// texts joined) is written for readers but never used alone to find a row,
// since "1"+"23" and "12"+"3" give the same text.  Ids are 32-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dao {
class Recordset;
}

namespace modDbsUtils {

// ---- the Frames row ------------------------------------------------------------

// The key text of a frame: the set id's decimal text followed by the frame id's.
std::string FrameKeyText(std::int32_t frameSetId, std::int32_t frameId);
// Positions a table-type recordset on Frames on the frame's row (the row with
// both ids); false, with no current row, when there is none.
bool SeekFrameRow(dao::Recordset& frames, std::int32_t frameSetId, std::int32_t frameId);

// ---- storing and loading the editor's frame -------------------------------------

// Stores the frame being edited into its existing Frames row (with its part
// lists from the take-off, door data, submittal rows and the stored frame
// record), in one transaction: a failure leaves the previously stored frame
// as it was.  True when the row was written.  Parameters as the editor passes
// them; only the don't-show flag, the line-item weight and the window
// information text are used.
bool SaveFrame(std::int16_t& DONT_SHOW_SCREEN, double& callerValue, double& LINE_ITEM_WEIGHT, double& lineItemCost,
               double& finishCost, double& vinylCost, double& glassCost, double& hardwareCost, double& laborCost,
               std::string& INFO_STR, std::string& pricingDate, std::string& openingDlos, std::string& remakeText,
               std::string& orderVinylColor, std::int16_t& changeInsideStop, std::int16_t& changeOutsideStop);
// The same with every number 0 and every text empty (the editor's Save command).
bool SaveFrame(bool dontShowScreen = false);

// Loads a stored frame into the editor and makes its stored record the
// engine's current frame, with its door data and glass list.  False when the
// frame has no row, no stored record, a damaged record (reported; the editor's
// values and the current frame stay as they were) or a bad glass list.
bool LoadSavedFrame(std::int32_t frameSetId, std::int32_t frameId);

// Fills project_state::GlassListArray (already sized) from the frame's
// "GlassListArray" rows of StickArray.  Failures pass to the caller.
bool LoadLongArray(const std::string& arrayName, std::int32_t frameSetId, std::int32_t frameId);

// Reads a stored frame's name, size, colours and layout into the editor's values; false when
// the frame has no row.
bool GetFrameSpecs(std::int32_t frameSetId, std::int32_t frameId);

// ---- frame-set defaults ----------------------------------------------------------

// Writes the frame set's 33 default columns into the Frames row being added
// through `frame`; false ("Error: Frame Set record not found.") when the set
// has no FrameSets row.  The caller stores the row.
bool InitFrameRec(dao::Recordset& frame, std::int32_t frameSetId);
// Twelve fields (sealants, backer rods, beads, quantities, shims) of the
// frame's row, each followed by chr(250); "" when the frame has no row.
std::string GetSealantDefaults(std::int32_t frameSetId, std::int32_t frameId);
// Five infill names (annealed, tempered, spandrel, panel, other), each
// followed by chr(250); "" when the frame has no row.
std::string GetInfillDefaults(std::int32_t frameSetId, std::int32_t frameId);

// ---- door data ---------------------------------------------------------------------

// Writes the two door texts into the frame's row (adding a row with only the
// ids and the texts when there is none).
bool StoreDoorData(std::int32_t frameSetId, std::int32_t frameId, const std::string& doorData,
                   const std::string& doorFabData);
// Reads them; false, outputs untouched, when the frame has no row.
bool RecallDoorData(std::int32_t frameSetId, std::int32_t frameId, std::string& doorData, std::string& doorFabData);
// The stored record of the utility frame of that name; false and "" when none.
bool RecallUtilityFrameData(const std::string& frameName, std::string& frameData);
// Checks door data against its framing (chr(panel), chr(row), 2-character
// length, record): vb::Error 5 naming the fault when an entry's length runs
// past the end of the text.
void CheckDoorData(const std::string& doorData, const char* what);

// ---- frame-set library ("FrameSetLib.mdb") ---------------------------------------------

// Copies a library frame set with its frames and their stick properties into
// the project as a new frame set; columns are matched by name.  False
// ("Error: Library frame not found?") when the library has no such set.
// Failures pass to the caller.
bool CopyLibraryFrameSet(const std::string& frameSetName);
// Copies one library frame into a project frame set as its newest frame.
// libraryFrameId receives the new frame id; frameCount the set's raised count.
bool CopyLibraryFrame(std::int32_t libraryFrameSetId, std::int32_t& libraryFrameId, std::int32_t projectFrameSetId,
                      std::int32_t& frameCount);

// ---- colours (FL_COLORS of the master database) ------------------------------------------

std::string GetCombinedColorDesc(std::int32_t colorId);   // "NO COLOR FOUND" when unknown
std::int32_t GetFinishId(const std::string& colorText);   // 0 when unknown
std::string GetColor(const std::string& description);     // "NO COLOR FOUND" when unknown
// One entry of a filled colour combo: headings (key "Z<position>", image
// "Z1", indent 0) and colours (key "A<id>", image "A<id>", indent 2, tag RGB).
struct ColorComboItem {
    std::string key;
    std::string text;
    std::string image;
    int indent = 0;
    std::int32_t rgb = 0;
    bool heading = false;
};
// The combo's entries in order; reports ("BuildColorCombo") and gives what it
// has when the colour table cannot be read.
std::vector<ColorComboItem> ColorComboItems();

// ---- quick-quote rows and frame names ------------------------------------------------------

bool AddQuickQuoteFrameSet(std::int32_t frameSetId);
void AddQuickEstFrame(std::int32_t frameSetId, std::int32_t frameId, const std::string& unused = {});
// "Frame <n>" or "Window <n>": the first free name after the set's row count.
std::string GetNextFrameName(const std::string& frameSetName, bool isFrame);

// ---- small helpers ---------------------------------------------------------------------------

// Doors of a parts list (items ended by chr(255), fields by chr(250)): the sum
// of field 9 over the items whose field 19 is DOOR or ENTRANCE.
std::int16_t CountDoors(const std::string& partsList);
// The frame's name from a project file that need not be open; "" on any failure.
std::string GetFrameName(const std::string& projectName, std::int32_t frameSetId, std::int32_t frameId);
bool IsTrueText(const std::string& text);
std::string InsertOptionItemKeys(std::string& optionList, const std::string& name, std::int32_t number);
// The standard record of a shape by its key or caption; "" when unknown.
std::string GetStandardShapeData(const std::string& shapeName);
std::string GetPromptRange(const std::string& promptLabel);

// A surface a printer-data preview is drawn on (a picture box; a recording
// double in tests).  Coordinates in pixels.
class PictureSurface {
public:
    virtual ~PictureSurface() = default;
    virtual int heightTwips() const = 0;
    virtual void line(int x1, int y1, int x2, int y2, std::int32_t color) = 0;
    virtual void text(double x, double y, const std::string& font, double size, const std::string& text) = 0;
};
// Draws the layer-0 "L" and "T" records of a printer-data string; a scale of
// 0 becomes the picture's height / 12000 (written back).  False for "".
bool DrawPrinterData(const std::string& printerData, PictureSurface& picture, float& scale);

}   // namespace modDbsUtils
