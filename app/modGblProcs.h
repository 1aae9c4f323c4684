// Shared procedures of the shell every subsystem calls: the error reporter
// and the null-safe conversions of database values.
#pragma once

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
// The window half registers how to show itself; without it reports only accumulate
// (and are echoed to standard error when no display is in use).
void setProblemWindowHook(std::function<void()> show);
void setEchoToStderr(bool on);

std::string NullToString(const dao::Value& v);
std::int32_t NullToLong(const dao::Value& v);      // vb::Error 13 when not a number
double NullToDouble(const dao::Value& v);           // vb::Error 13 when not a number
std::int16_t NullToBoolean(const dao::Value& v);    // -1 / 0; vb::Error 13 when neither

// Runs one step, reporting a failure with its context and carrying on.
// Returns false when the step failed.
bool RunStep(const std::string& context, const std::function<void()>& step);

}  // namespace modGblProcs
