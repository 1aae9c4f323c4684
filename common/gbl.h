// The program's public state, shared by every subsystem: the public
// variables of its modules.  One instance each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dao {
class Database;
}

namespace gbl {

// Edition (set by the start-up window from "viverodu.fle").
inline std::string EditionCode = "BRENTAX";
inline std::int16_t CbrentaxEdition = 0;
inline std::int16_t EditionOptionP = 0;
inline std::string ReportBrandName;
inline bool RestartRequired = false;

// The master and catalog databases, open from the main window's Load to its
// Unload (the main window's FnlxDB and DataDB), and their paths.
inline std::shared_ptr<dao::Database> FnlxDB;
inline std::shared_ptr<dao::Database> DataDB;
inline std::string MasterDbPath;
inline std::string CatalogDbPath;
inline std::string CatalogDbName;   // upper case, without folder and extension

// Unprintable margins of the default printer, in inches, read by the report layouts.
inline double PrinterLeftOffset = 0.0;
inline double PrinterRightMargin = 0.0;
inline double PrinterTopOffset = 0.0;
inline double PrinterBottomMargin = 0.0;
inline std::int16_t NoPrinter = 0;

// Unit state (set by the main window from the general parameters).
inline std::int32_t MetricMode = 0;              // 1: lengths in millimetres
inline double MetricFactor = 1.0;                // 25.4 in metric mode
inline double FractionPrecision = 0.0;           // 0: sixteenths, 1.0: thirty-seconds
inline std::int32_t DecimalInchMode = 0;         // 1: decimal inches
inline std::int32_t ModelUnitsPerInch = 10000;   // model units per inch
inline double ModelUnitsPerDisplayUnit = 10000.0;

// The data folder followed by "\" (file names without a folder name files in it).
inline std::string DefaultDataFolder;

// Current project, kept by the project list.
inline std::string CurrentProject;
inline std::string ProjectFolder;
inline bool QuickQuoteProject = false;
inline bool OrderListOpen = false;
// The index row's OrderID of the project opened last (0 for a new one) and
// the frame set the project item screen starts on.
inline std::int32_t CurrentOrderId = 0;
inline std::int16_t CurrentFrameSetId = 1;

// How the last input ended, and the index found by vector min/max.
inline std::int32_t InputStatus = 0;
inline std::int32_t FoundIndex = 0;

// The window activated last.
inline std::string ActiveFormName;

// Menu window placement.
inline std::int32_t MenuLeft = 0;
inline std::int32_t MenuTop = 0;
inline bool MenuSelectFirst = false;

// Door validation switches.
inline bool BDValidationOn = false;
inline bool BDValidationRecordOnly = false;

// Direct-order export validation: set by the bid recap (and the purchase-order
// windows) for their runs; while True every part name resolved by the part
// data is checked against the manufacturer's list, which clears it for the
// first part that is not listed.
inline bool DirectExportPartsValid = false;

// ---- values of the frame being edited that the editor, the take-off and the
// frame records share (each kept by the subsystem that sets it) ----------------
inline std::int32_t FrameGlassThickness = 2500;   // infill thickness, model units
inline std::string FrameSpliceData;               // splice data of the frame
inline bool RoughOpeningFlag = false;             // sizes are rough-opening sizes
inline std::string WindLoadAnalysis;              // structural analysis texts
inline std::string DeadLoadAnalysis;
inline std::string DoorFabReportData;   // fabrication report lines of the take-off
inline std::string FrameFabReportData;
inline std::string FabRemarksData;
inline std::string BrakeMetalList;        // brake-metal entries of the take-off
inline std::string GlassFabPrinterData;   // printer-data records of the fabrication views
inline std::string FabPrinterData;
inline std::string WindowLocations;          // window locations of the frame
inline std::string SubmittalItemList;        // submittal items of the last redraw
inline std::string SubmittalHeaderRecord;    // submittal header of the last redraw
inline std::string PricedPartList;           // price-part entries of the catalog part data
inline bool SavingWindowItem = false;        // the item screen is storing a window item
inline bool DirectOrderValidation = false;   // direct-order validation of the frame's doors is on

// Every variable above back to its value at program start; kept beside them
// so that a new variable is reset too (tests reset between cases with it).
inline void resetState()
{
    EditionCode = "BRENTAX";
    CbrentaxEdition = 0;
    EditionOptionP = 0;
    ReportBrandName = {};
    RestartRequired = false;
    FnlxDB = {};
    DataDB = {};
    MasterDbPath = {};
    CatalogDbPath = {};
    CatalogDbName = {};
    PrinterLeftOffset = 0.0;
    PrinterRightMargin = 0.0;
    PrinterTopOffset = 0.0;
    PrinterBottomMargin = 0.0;
    NoPrinter = 0;
    MetricMode = 0;
    MetricFactor = 1.0;
    FractionPrecision = 0.0;
    DecimalInchMode = 0;
    ModelUnitsPerInch = 10000;
    ModelUnitsPerDisplayUnit = 10000.0;
    DefaultDataFolder = {};
    CurrentProject = {};
    ProjectFolder = {};
    QuickQuoteProject = false;
    OrderListOpen = false;
    CurrentOrderId = 0;
    CurrentFrameSetId = 1;
    InputStatus = 0;
    FoundIndex = 0;
    ActiveFormName = {};
    MenuLeft = 0;
    MenuTop = 0;
    MenuSelectFirst = false;
    BDValidationOn = false;
    BDValidationRecordOnly = false;
    DirectExportPartsValid = false;
    FrameGlassThickness = 2500;
    FrameSpliceData = {};
    RoughOpeningFlag = false;
    WindLoadAnalysis = {};
    DeadLoadAnalysis = {};
    DoorFabReportData = {};
    FrameFabReportData = {};
    FabRemarksData = {};
    BrakeMetalList = {};
    GlassFabPrinterData = {};
    FabPrinterData = {};
    WindowLocations = {};
    SubmittalItemList = {};
    SubmittalHeaderRecord = {};
    PricedPartList = {};
    SavingWindowItem = false;
    DirectOrderValidation = false;
}

}   // namespace gbl
