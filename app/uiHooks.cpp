#include "app/uiHooks.h"

#include "app/frmBrowser.h"
#include "app/frmPrblm.h"
#include "app/modBrowseFolder.h"
#include "app/modGblProcs.h"
#include "platform/ui/qt_backend.h"
#include "platform/vb/vb.h"

#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>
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
    modBrowseFolder::setDialog([](void* owner, const std::string& title, const std::string& start) {
        return vb::fromQString(QFileDialog::getExistingDirectory(static_cast<QWidget*>(owner), vb::toQString(title),
                                                                 vb::toQString(start)));
    });
}

}  // namespace uiHooks
