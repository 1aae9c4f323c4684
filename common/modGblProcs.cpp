#include "common/modGblProcs.h"

#include "platform/vb/vb.h"

#include <cmath>
#include <cstdio>

namespace modGblProcs {

namespace {
std::string g_text;
bool g_echo = false;
}   // namespace

void ReportError(const std::string& description, const std::string& number, const std::string& context)
{
    try {
        std::string entry;
        entry += "\r\nERROR ";
        entry += description;
        entry += "-ErrNum(";
        entry += number;
        entry += ") \r\n\t";
        entry += context;
        g_text += entry;
        if (g_echo || !services().showProblemWindow)
            std::fprintf(stderr, "ERROR %s-ErrNum(%s) %s\n", vb::toTerminal(description).c_str(),
                         vb::toTerminal(number).c_str(), vb::toTerminal(context).c_str());
    } catch (...) {
        g_text.clear();
    }
    try {
        if (services().showProblemWindow) services().showProblemWindow();
    } catch (...) {
        g_text.clear();
    }
}

void ReportError(const vb::Error& e, const std::string& context)
{
    ReportError(e.description(), std::to_string(e.number()), context);
}

void ReportError(const std::exception& e, const std::string& context)
{
    if (auto* v = dynamic_cast<const vb::Error*>(&e)) {
        ReportError(*v, context);
        return;
    }
    ReportError(e.what(), "0", context);
}

const std::string& ErrorReportText()
{
    return g_text;
}
void SetErrorReportText(const std::string& text)
{
    g_text = text;
}
Services& services()
{
    static Services s;
    return s;
}
void setEchoToStderr(bool on)
{
    g_echo = on;
}

namespace {
bool isNumericText(const std::string& s, double& out)
{
    // A text converts to a number when it is a number as a whole (blanks around allowed).
    return vb::parseNumber(s, out);
}
}   // namespace

std::string NullToString(const dao::Value& v)
{
    if (v.isNull()) return {};
    try {
        return v.toString();
    } catch (...) {
        return {};
    }
}

double NullToDouble(const dao::Value& v)
{
    if (v.isNull()) return 0.0;
    if (v.isInteger() || v.isReal()) return v.toDouble();
    const std::string s = v.toString();
    if (s.empty()) return 0.0;
    double d = 0;
    if (isNumericText(s, d)) return d;
    if (vb::equalsNoCase(s, "True")) return -1.0;
    if (vb::equalsNoCase(s, "False")) return 0.0;
    throw vb::Error(vb::ErrTypeMismatch, "Type mismatch");
}

std::int32_t NullToLong(const dao::Value& v)
{
    if (v.isNull()) return 0;
    return vb::CLng(NullToDouble(v));
}

std::int16_t NullToBoolean(const dao::Value& v)
{
    if (v.isNull()) return 0;
    if (v.isInteger() || v.isReal()) return v.toDouble() != 0.0 ? -1 : 0;
    const std::string s = v.toString();
    if (s.empty()) return 0;
    if (vb::equalsNoCase(s, "Y") || vb::equalsNoCase(s, "True") || vb::equalsNoCase(s, "Yes")) return -1;
    if (vb::equalsNoCase(s, "N") || vb::equalsNoCase(s, "False") || vb::equalsNoCase(s, "No")) return 0;
    double d = 0;
    if (isNumericText(s, d)) return d != 0.0 ? -1 : 0;
    throw vb::Error(vb::ErrTypeMismatch, "Type mismatch");
}

bool RunStep(const std::string& context, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ReportError(e, context);
    } catch (...) {
        ReportError("Unknown error", "0", context);
    }
    return false;
}

}   // namespace modGblProcs
