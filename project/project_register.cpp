#include "project/project_register.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "platform/ui/ui.h"
#include "project/frmOpenProject_ui.h"
#include "project/frmOrderGenInfo_ui.h"
#include "project/frmOrderList_ui.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_ui.h"
#include "project/project_state.h"

namespace project {

void registerServices()
{
    // The part data reads a frame's infill defaults and the project database.
    FLDATUTILS::services().GetInfillDefaults = [](std::int16_t set, std::int16_t frame) {
        return modDbsUtils::GetInfillDefaults(set, frame);
    };
    FLDATUTILS::services().ProjectDB = [] { return project_state::ProjectDB; };
    // The project list, shown maximised in the main window, and the
    // general-information window, modal, for CurrentProject.
    ui::addWindow("frmOrderList", [](const std::string&) { ::frmOrderList::Show(); });
    ui::addWindow("frmOrderGenInfo", [](const std::string&) { ::frmOrderGenInfo::ShowModal(nullptr); });
    // The project explorer, a child window of the main window.
    ui::addWindow("frmOpenProject", [](const std::string&) { ::frmOpenProject::Show(); });
    // The project selection dialog in a mode ("Open" from the menus).
    ui::addWindow("frmPrjSelect", [](const std::string& mode) { modDbsUtils::SelectProjectDbs(mode); });
}

}   // namespace project
