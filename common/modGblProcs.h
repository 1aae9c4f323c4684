// Shared procedures of the shell every subsystem calls: the error reporter
// and the null-safe conversions of database values.
#pragma once

#include "common/modGblProcs_services.h"
#include "platform/dao/dao.h"

#include <cstdint>
#include <functional>
#include <string>

namespace modGblProcs {

// Appends "\r\nERROR <description>-ErrNum(<number>) \r\n\t<context>" to the
// problem text and shows the problem window on top.  Never throws.
void ReportError(const std::string& description, const std::string& number, const std::string& context);
// Convenience for handlers: reports a caught error with its number.
void ReportError(const vb::Error& e, const std::string& context);
void ReportError(const std::exception& e, const std::string& context);

// The accumulated problem text (the problem window's txtProbDesc).
const std::string& ErrorReportText();
void SetErrorReportText(const std::string& text);   // the window's OK empties it
// The problem window is shown through services().showProblemWindow; without
// it reports only accumulate (and are echoed to standard error).  The echo can
// also be asked for while the window is there.
void setEchoToStderr(bool on);

std::string NullToString(const dao::Value& v);
std::int32_t NullToLong(const dao::Value& v);      // vb::Error 13 when not a number
double NullToDouble(const dao::Value& v);          // vb::Error 13 when not a number
std::int16_t NullToBoolean(const dao::Value& v);   // -1 / 0; vb::Error 13 when neither

// ---- shell services -------------------------------------------------------
// Context help: opens the help page of the context number (0 opens 1001) in the
// help window (services().showHelpPage); CloseHelp closes every help window.
void ShowHelp(std::int32_t contextNumber);
void CloseHelp();
// The help page of a context number in the data folder ("help/<n>.html").
std::string HelpPagePath(std::int32_t contextNumber);

// The default printer's unprintable margins into the printer values of gbl,
// read through services().readPrinter; without a usable default printer the
// message is shown and NoPrinter set.
void GetPrinterInfo();

// The values of a master-database column, each followed by "".  An empty
// column name is replaced by the table name in the caller's variable.
std::string GetColumnList(const std::string& tableName, const std::string& orderText, std::string& columnName);

// Price-book and wind-load/dead-load chart documents of an item.
void PriceBookLookUp(const std::string& item, bool modal);
void ChartLookUp(const std::string& item, bool modal);

// Colour selection for frame and door colours; both colour arguments receive
// the choice (the defaults when the user cancels).  A colour of -1 hides its
// choice in the window.
void SelectFrameColors(std::int32_t& faceColor, std::int32_t& backColor);
void SelectDoorColors(std::int32_t& doorColor, std::int32_t& doorFrameColor, std::int32_t panel, std::int32_t row);

// Hooks of report layouts into the tracer; they never fail.
void TraceReportStart(std::int32_t windowHandle, const std::string& reportName);
void TraceReportEnd(std::int32_t windowHandle);
void TraceLog(const std::string& text);

std::string GetLongFileName(const std::string& path);
bool ApiFunctionExists(const std::string& functionName, const std::string& libraryName);
// Overlapping, case-sensitive matches; 0 for an empty searched text.
std::int32_t CountOccurrences(const std::string& text, const std::string& searched);

// Runs one step, reporting a failure with its context and carrying on.
// Returns false when the step failed.
bool RunStep(const std::string& context, const std::function<void()>& step);

}   // namespace modGblProcs
