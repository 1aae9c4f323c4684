#include "common/common_register.h"

#include "common/frmBrowser.h"
#include "common/frmPrblm.h"
#include "common/frmProgress.h"
#include "common/frmQuickScreen.h"
#include "common/modBrowseFolder.h"
#include "common/modGblProcs.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace common {

namespace {

// The shared progress window behind the progress seam.
class ProgressWindow : public ui::Progress {
public:
    void show(const std::string& caption, bool cancelVisible) override
    {
        frmProgress* p = frmProgress::get(mainWindowLink::window());
        p->labSearching->setText(vb::toQString(caption));
        p->cmdCancel->setVisible(cancelVisible);
        p->ProgressBar->setValue(0);
        p->show();
        ui::pumpEvents();
    }
    void value(int percent) override
    {
        if (frmProgress* p = frmProgress::loaded()) p->ProgressBar->setValue(percent);
        ui::pumpEvents();
    }
    void close() override
    {
        if (frmProgress* p = frmProgress::loaded()) p->Unload();
    }
};

}   // namespace

void registerServices()
{
    modGblProcs::Services& shell = modGblProcs::services();
    shell.showProblemWindow = [] { frmPrblm::ShowReport(); };
    shell.showHelpPage = [](const std::string& page) { HelpWindow::ShowPage(page); };
    shell.closeHelpWindows = [] { HelpWindow::CloseAll(); };
    shell.openDocument = [](const std::string& path, std::int32_t page, bool modal) {
        // Documents other than pages open in the desktop's viewer (which
        // chooses its own page); pages show in the program's browser window.
        if (!frmBrowser::ShowsInWindow(path)) {
            frmBrowser::OpenExternally(path);
            return;
        }
        frmBrowser* b = frmBrowser::Load();
        b->DocComplete = false;
        b->Navigate(path);
        b->PageNum = page;
        b->timPageSwitch->start();
        if (modal)
            b->exec();
        else
            b->show();
    };
    modBrowseFolder::services().dialog = [](QWidget* owner, const std::string& title, const std::string& start) {
        return vb::fromQString(QFileDialog::getExistingDirectory(owner, vb::toQString(title), vb::toQString(start)));
    };
    // The shared prompt dialog, for the logic that asks through it.
    frmQuickScreen::install();
    ui::setProgress(std::make_shared<ProgressWindow>());
}

}   // namespace common
