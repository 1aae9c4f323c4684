// How windows of any subsystem reach the main window without depending on its
// library: the calls below go through mainWindowLink::services(), which the
// main window fills while it is loaded.  Each does nothing (or answers
// false / null) when there is no main window.
#pragma once

#include "platform/ui/mainWindowLink_services.h"

class QWidget;

namespace mainWindowLink {

QWidget* window();
// Shows the widget as a child window of the main window; false when there is
// no main window (the caller shows it on its own then).
bool addChild(QWidget* widget);
void setTimer1Enabled(bool on);
void setToolbarEnabled(bool on);
void setHourglass(bool on);
void severalProjectsSelected(bool several);
// False when there is no main window to shut down.
bool startShutdown();

}   // namespace mainWindowLink
