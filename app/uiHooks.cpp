#include "app/uiHooks.h"

#include "common/frmBrowser.h"
#include "common/frmPrblm.h"
#include "common/modBrowseFolder.h"
#include "platform/ui/mainWindowLink.h"
#include "common/modGblProcs.h"
#include "common/modDbsUtils_menu.h"
#include "catalog/generator/PRINTFILE_ui.h"
#include "catalog/generator/frmVornikMerge_ui.h"
#include "platform/files/files.h"
#include "catalog/store/catalogstore_hooks.h"
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/frmProgress.h"
#include "common/frmQuickScreen.h"
#include "common/modDbsUtils_prompt.h"
#include "common/gbl.h"
#include "editor/frmColorSel.h"
#include "platform/dao/dao.h"
#include "platform/ui/qt_backend.h"
#include "platform/vb/vb.h"

#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QGuiApplication>
#include <QTimer>
#include <QPointer>
#include <QWidget>

namespace uiHooks {

void install()
{
    ui::installQtBackend();
    modGblProcs::setProblemWindowHook([] { frmPrblm::ShowReport(); });
    modGblProcs::setHelpHooks([](const std::string& page) { HelpWindow::ShowPage(page); },
                              [] { HelpWindow::CloseAll(); });
    modGblProcs::setDocumentHook([](const std::string& path, std::int32_t page, bool modal) {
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
        if (modal) b->exec();
        else b->show();
    });
    catalogstore::Hooks& store = catalogstore::hooks();
    store.progressShow = [](const std::string& caption, bool cancelVisible) {
        frmProgress* p = frmProgress::get(static_cast<QWidget*>(mainWindowLink::window()));
        p->labSearching->setText(vb::toQString(caption));
        p->cmdCancel->setVisible(cancelVisible);
        p->ProgressBar->setValue(0);
        p->show();
        ui::pumpEvents();
    };
    store.progressValue = [](int value) {
        if (frmProgress* p = frmProgress::loaded()) p->ProgressBar->setValue(value);
        ui::pumpEvents();
    };
    store.progressClose = [] {
        if (frmProgress* p = frmProgress::loaded()) p->Unload();
    };
    modGblProcs::setPrinterReader([](modGblProcs::PrinterMetrics& m) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return false;
        QPrinter printer(info, QPrinter::HighResolution);
        if (!printer.isValid()) return false;
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        m.dpiX = m.dpiY = printer.resolution();
        m.offsetX = page.left() - paper.left();
        m.offsetY = page.top() - paper.top();
        m.physicalWidth = paper.width();
        m.physicalHeight = paper.height();
        m.printableWidth = page.width();
        m.printableHeight = page.height();
        return true;
    });
    modGblProcs::setColorDialog([](modGblProcs::ColorRequest& r) {
        frmColorSel w(static_cast<QWidget*>(nullptr));
        w.DefaultFaceColor = r.face;
        w.DefaultBackColor = r.back;
        if (!r.caption.empty()) w.setWindowTitle(vb::toQString(r.caption));
        if (!r.faceCaption.empty()) w.OptColorSel[0]->setText(vb::toQString(r.faceCaption));
        if (!r.backCaption.empty()) w.OptColorSel[1]->setText(vb::toQString(r.backCaption));
        try {
            if (gbl::FnlxDB && gbl::FnlxDB->hasTable("FL_COLORS")) {
                auto rs = gbl::FnlxDB->openRecordset("SELECT LISTID, DESCRIPTION FROM FL_COLORS ORDER BY LISTID",
                                                     dao::RecordsetType::Snapshot);
                for (; !rs->eof(); rs->moveNext())
                    w.AddColor(modGblProcs::NullToLong(rs->field(0)),
                               vb::toQString(modGblProcs::NullToString(rs->field(1))));
            }
        } catch (const std::exception& e) {
            modGblProcs::ReportError(e, "SelectFrameColors");
        }
        w.Prepare();
        w.exec();
        r.face = w.FaceColorSelected;
        r.back = w.BackColorSelected;
    });
    // The shared prompt dialog, for the logic that asks through it and for the
    // part data's prompts and calculator.
    frmQuickScreen::install();
    {
        modDbsUtils::PromptServices svc = modDbsUtils::promptServices();
        svc.calculator = [] {
            double value = 0.0;
            FLDATUTILS::CALL_CALCULATOR(value);
            return value;
        };
        modDbsUtils::setPromptServices(std::move(svc));
    }
    FLDATUTILS::Services& part = FLDATUTILS::services();
    part.QuickScreenPrompt = [](const std::string& caption, const std::string& spec, std::int32_t left,
                                std::int32_t top, std::int32_t eraseBox) {
        return modDbsUtils::QuickScreenPrompt(caption, spec, static_cast<std::int16_t>(left),
                                              static_cast<std::int16_t>(top), static_cast<std::int16_t>(eraseBox));
    };
    part.SHOW_MESSAGE = [](const std::string& prompt) {
        std::string text = prompt;
        const std::size_t slash = text.find('\\');
        if (slash != std::string::npos) text[slash] = '\n';
        ui::MsgBox(text, ui::vbOKOnly);
    };
    // Developer windows shown by menu actions, as child windows of the main window.
    modDbsUtils::setWindowOpener([](const std::string& name) {
        static QPointer<QWidget> merge, printFile;
        QPointer<QWidget>& slot = name == "frmVornikMerge" ? merge : printFile;
        if (!slot) {
            if (name == "frmVornikMerge") slot = new frmVornikMerge(files::dataDir());
            else if (name == "PRINTFILE") slot = new PRINTFILE(files::dataDir());
            else return;
            slot->setAttribute(Qt::WA_DeleteOnClose);
            if (!mainWindowLink::addChild(slot.data())) slot->show();
        } else {
            slot->show();
        }
        slot->raise();
        slot->activateWindow();
    });
    modBrowseFolder::setDialog([](void* owner, const std::string& title, const std::string& start) {
        return vb::fromQString(QFileDialog::getExistingDirectory(static_cast<QWidget*>(owner), vb::toQString(title),
                                                                 vb::toQString(start)));
    });
}

}  // namespace uiHooks
