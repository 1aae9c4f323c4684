// How windows of any subsystem reach the main window without depending on its
// library: the main window registers these when it loads.  Widgets travel as
// void* (QWidget*) so that this stays free of the widget library.
#pragma once

#include <functional>

namespace mainWindowLink {

struct Hooks {
    std::function<void*()> window;                  // the main window (QWidget*), or null
    std::function<void(void* widget)> addChild;     // shows a widget as a child window
    std::function<void(bool)> setTimer1Enabled;
    std::function<void(bool)> setToolbarEnabled;
    std::function<void(bool)> setHourglass;
    // More than one project selected in the project list (true) or one (false).
    std::function<void(bool)> severalProjectsSelected;
    // The classic menu's End action: the shutdown timer is enabled, the main
    // window shows the hourglass and the classic menu window is hidden.
    std::function<void()> startShutdown;
};

void setHooks(Hooks hooks);
void clearHooks();

void* window();
// Shows the widget as a child window of the main window; false when there is
// no main window (the caller shows it on its own then).
bool addChild(void* widget);
void setTimer1Enabled(bool on);
void setToolbarEnabled(bool on);
void setHourglass(bool on);
void severalProjectsSelected(bool several);
// False when there is no main window to shut down.
bool startShutdown();

}  // namespace mainWindowLink
