// Services of the windows that the shell's shared procedures call: the
// problem window, the help windows, the default printer, the document viewer
// and the colour selection window.  The window halves fill them in their
// folder's registration; tests replace them through seam::Guard.  A service
// left unset behaves as documented beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace modGblProcs {

// The default printer's unprintable margins and sizes, in device units.
struct PrinterMetrics {
    double dpiX = 0, dpiY = 0;
    double offsetX = 0, offsetY = 0;
    double physicalWidth = 0, physicalHeight = 0;
    double printableWidth = 0, printableHeight = 0;
};

// A colour selection: the defaults in, the choice out.
struct ColorRequest {
    std::int32_t face = -1, back = -1;
    std::string caption, faceCaption, backCaption;   // empty: the window's own
};

struct Services {
    // Shows the problem window on top.  Unset: reports only accumulate (and
    // are echoed to standard error).
    std::function<void()> showProblemWindow;
    // Shows a help page (path) in a help window; closes every help window.
    // Unset: nothing is shown.
    std::function<void(const std::string& page)> showHelpPage;
    std::function<void()> closeHelpWindows;
    // Reads the default printer; false when there is no usable one.  Unset:
    // no printer.
    std::function<bool(PrinterMetrics&)> readPrinter;
    // Opens a document (path) at a page.  Unset: nothing is opened.
    std::function<void(const std::string& path, std::int32_t page, bool modal)> openDocument;
    // Shows the colour selection window modally.  Unset: the defaults stay.
    std::function<void(ColorRequest&)> selectColors;
};

Services& services();

}   // namespace modGblProcs
