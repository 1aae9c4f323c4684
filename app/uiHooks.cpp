#include "app/uiHooks.h"

#include "app/frmBrowser.h"
#include "app/frmPrblm.h"
#include "app/modBrowseFolder.h"
#include "app/modGblProcs.h"
#include "platform/ui/qt_backend.h"
#include "platform/vb/vb.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace uiHooks {

void install()
{
    ui::installQtBackend();
    modGblProcs::setProblemWindowHook([] { frmPrblm::ShowReport(); });
    modGblProcs::setHelpHooks([](const std::string& page) { HelpWindow::ShowPage(page); },
                              [] { HelpWindow::CloseAll(); });
    modGblProcs::setDocumentHook([](const std::string& path, std::int32_t page, bool modal) {
        frmBrowser* b = frmBrowser::Load();
        b->DocComplete = false;
        b->Navigate(path);
        b->PageNum = page;
        b->timPageSwitch->start();
        if (modal) b->exec();
        else b->show();
    });
    modBrowseFolder::setDialog([](void* owner, const std::string& title, const std::string& start) {
        return vb::fromQString(QFileDialog::getExistingDirectory(static_cast<QWidget*>(owner), vb::toQString(title),
                                                                 vb::toQString(start)));
    });
}

}  // namespace uiHooks
