// Opening a catalog data-entry screen by its name.
#pragma once

#include <string>
#include <vector>

namespace dao {
class Recordset;
}
class QWidget;

namespace modGblProcs {

// One request to open a screen, as the screen engine receives it.
struct ScreenRequest {
    std::string screenName;
    std::string screenType;
    std::string item, itemType, subItem, subItemType, masterScreenName;
    bool master = false;
    std::string alternativeScreen;
    bool showMode = false;
    std::string formData;
};

// Looks the screen up in table SCREENS of the master database and opens it;
// "Screen Format Data Not Found" when it has no row.  Errors are reported with
// "GoAnotherScreen" and the routine goes on.  The screen windows themselves
// come with the screen engine: until then an opened screen is recorded in
// OpenedScreens().
void GoAnotherScreen(QWidget* callingWindow, dao::Recordset* screenMap, const std::string& screenName,
                     const std::string& item, const std::string& itemType, const std::string& subItem,
                     const std::string& subItemType, const std::string& masterScreenName, bool masterScreen,
                     const std::string& alternativeScreen, bool showMode, const std::string& formData);

const std::vector<ScreenRequest>& OpenedScreens();
void ClearOpenedScreens();

}   // namespace modGblProcs
