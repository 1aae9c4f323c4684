#include "screens/modGblProcs_screens.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace modGblProcs {

namespace {
std::vector<ScreenRequest> g_opened;
}   // namespace

void GoAnotherScreen(QWidget* /*callingWindow*/, dao::Recordset* /*screenMap*/, const std::string& screenName,
                     const std::string& item, const std::string& itemType, const std::string& subItem,
                     const std::string& subItemType, const std::string& masterScreenName, bool masterScreen,
                     const std::string& alternativeScreen, bool showMode, const std::string& formData)
{
    ScreenRequest r;
    r.screenName = screenName;
    r.item = vb::UCase(item);
    r.itemType = itemType;
    r.subItem = subItem;
    r.subItemType = subItemType;
    r.masterScreenName = masterScreenName;
    r.master = masterScreen;
    r.alternativeScreen = alternativeScreen;
    r.showMode = showMode;
    r.formData = formData;
    try {
        if (!gbl::FnlxDB) throw vb::Error(91, "Object variable or With block variable not set");
        auto rs = gbl::FnlxDB->openRecordset("SELECT ScreenType FROM SCREENS WHERE ScreenName = ?",
                                             dao::RecordsetType::Snapshot, {dao::Value(screenName)});
        if (rs->eof()) {
            ui::MsgBox("Screen Format Data Not Found", ui::vbOKOnly);
            return;
        }
        r.screenType = NullToString(rs->field(0));
    } catch (const std::exception& e) {
        ReportError(e, "GoAnotherScreen");
        return;
    }
    g_opened.push_back(r);
}

const std::vector<ScreenRequest>& OpenedScreens()
{
    return g_opened;
}
void ClearOpenedScreens()
{
    g_opened.clear();
}

}   // namespace modGblProcs
