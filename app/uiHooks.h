// Connects the logic's seams to the windows: the problem window, help pages,
// documents, the folder browser and the printer.
#pragma once

namespace uiHooks {
void install();
}
