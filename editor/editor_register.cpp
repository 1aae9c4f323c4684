#include "editor/editor_register.h"

#include "editor/GRAPHICSFR1_frame.h"
#include "project/modDbsUtils_services.h"

namespace editor {

void registerServices()
{
    modDbsUtils::Services& s = modDbsUtils::services();
    s.editor = &GRAPHICSFR1::FrameValues;
    s.GET_FRAME_TOTALS = GRAPHICSFR1::GET_FRAME_TOTALS;
}

}  // namespace editor
