// The one wiring function fills every service the lower layers declare, so
// that nothing the program calls across a layer is left unset.
#include "app/wiring.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "catalog/store/catalogstore_services.h"
#include "common/NEW_UTILS_services.h"
#include "common/modBrowseFolder.h"
#include "common/modDbsUtils_promptservices.h"
#include "common/modGblProcs_services.h"
#include "platform/seam.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

namespace {

TEST(Wiring, EveryServiceIsFilled)
{
    const seam::Guard<modGblProcs::Services> shell(modGblProcs::services(), {});
    const seam::Guard<modBrowseFolder::Services> browse(modBrowseFolder::services(), {});
    const seam::Guard<modDbsUtils::PromptServices> prompt(modDbsUtils::promptServices(), {});
    const seam::Guard<NEW_UTILS::Services> sticks(NEW_UTILS::services(), {});
    const seam::Guard<catalogstore::Services> store(catalogstore::services(), {});
    const seam::Guard<FLDATUTILS::Services> partData(FLDATUTILS::services(), {});
    ui::clearWindows();

    app::wireServices();

    const modGblProcs::Services& s = modGblProcs::services();
    EXPECT_TRUE(s.showProblemWindow && s.showHelpPage && s.closeHelpWindows && s.readPrinter && s.openDocument &&
                s.selectColors);
    EXPECT_TRUE(modBrowseFolder::services().dialog);
    EXPECT_TRUE(modDbsUtils::promptServices().quickScreenPrompt && modDbsUtils::promptServices().calculator);
    EXPECT_TRUE(NEW_UTILS::services().stickEnds);
    const catalogstore::Services& c = catalogstore::services();
    EXPECT_TRUE(c.checkForNetUpdate && c.sortedTableToString && c.gridScreensWithSubScreens);
    const FLDATUTILS::Services& p = FLDATUTILS::services();
    EXPECT_TRUE(p.LENGTH_OF_STICK_ && p.GetInfillDefaults && p.FaceModificationList && p.FrameAssemblyList &&
                p.CurrentDoorData && p.FramePanels && p.StickPart && p.StickBackFinish && p.StickPanel && p.StickRow &&
                p.ProjectDB);
    for (const char* window : {"frmVornikMerge", "PRINTFILE", "frmOpenProject", "frmSubmittal"})
        EXPECT_TRUE(ui::hasWindow(window)) << window;

    ui::clearWindows();
    ui::setProgress(nullptr);
}

}   // namespace
