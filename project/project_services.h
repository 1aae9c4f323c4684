// What the project windows need of the screen engine above them: the default
// record and the catalog screen of a new customer or architect.  The higher
// side fills them in its registration; an empty entry is recorded in calls()
// instead, so that logic and tests run without the screens.  The windows that
// open a project (the project item screen "frmOrderDetails", the quick
// estimate "frmQuickEst") are opened by name through ui::openWindow; one that
// is not registered is recorded in calls() too.  Tests replace services with
// seam::Guard.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace project {

struct Services {
    // modGblProcs.RecallDefaults: the record of a new catalog item; "ERROR" on failure.
    std::function<std::string(const std::string& table, const std::string& delimiter, std::int32_t address,
                              const std::string& name, const std::string& catalog, int mode)>
        recallDefaults;
    // modGblProcs.ShowScreen: opens the catalog screen on the item and returns
    // its record once the user closed it; cancelled and a new name come back.
    std::function<std::string(const std::string& screen, bool& cancelled, std::string& itemName)> showScreen;
};

Services& services();

// What went to an empty entry or an unregistered window, one text per call
// ("frmOrderDetails Quote", "frmQuickEst <customer>", "ShowScreen CUSTOMER <name>").
std::vector<std::string>& calls();

}   // namespace project
