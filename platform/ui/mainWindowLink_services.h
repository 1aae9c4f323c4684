// Services of the main window that windows of every subsystem call without
// linking the main window's library.  The main window fills them while it is
// loaded and empties them when it goes; tests fill them with doubles through
// seam::Guard.
#pragma once

#include <functional>

class QWidget;

namespace mainWindowLink {

struct Services {
    std::function<QWidget*()> window;                // the main window, or null
    std::function<void(QWidget* widget)> addChild;   // shows a widget as a child window
    std::function<void(bool)> setTimer1Enabled;
    std::function<void(bool)> setToolbarEnabled;
    std::function<void(bool)> setHourglass;
    // More than one project selected in the project list (true) or one (false).
    std::function<void(bool)> severalProjectsSelected;
    // The classic menu's End action: the shutdown timer is enabled, the main
    // window shows the hourglass and the classic menu window is hidden.
    std::function<void()> startShutdown;
};

Services& services();

}   // namespace mainWindowLink
