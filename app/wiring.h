// The one place that wires the program's services: every folder's
// registration, lowest layer first, and the shell's own (the printer).  Used
// by main() and by the tests of the wiring.  The Qt backend of the message
// boxes (ui::installQtBackend) is installed by main() beside it, so that tests
// keep their scripted one.
#pragma once

namespace app {

void wireServices();

}   // namespace app
