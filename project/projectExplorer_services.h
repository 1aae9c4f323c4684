// What the project explorer needs of the layers above it: the drawing of a
// stored frame's printer data for the preview (the graphics editor's reader).
// The editor fills it in its registration; unset, the frame records' own
// drawing serves.
#pragma once

#include "project/modDbsUtils_frames.h"

#include <functional>
#include <string>

namespace projectExplorer {

struct Services {
    std::function<bool(const std::string& printerData, modDbsUtils::PictureSurface& picture, float& scale)>
        drawPrinterData;
};

Services& services();

}   // namespace projectExplorer
