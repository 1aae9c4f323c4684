#include "app/wiring.h"

#include "catalog/catalog_register.h"
#include "common/common_register.h"
#include "common/modGblProcs.h"
#include "editor/editor_register.h"
#include "engine/engine_register.h"
#include "orders/orders_register.h"
#include "project/project_register.h"
#include "screens/screens_register.h"
#include "server/server_register.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace app {

namespace {

// The default printer's margins and sizes, for the shell's printer values.
void registerPrinter()
{
    modGblProcs::services().readPrinter = [](modGblProcs::PrinterMetrics& m) {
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
    };
}

}   // namespace

void wireServices()
{
    common::registerServices();
    catalog::registerServices();
    project::registerServices();
    engine::registerServices();
    editor::registerServices();
    screens::registerServices();
    orders::registerServices();
    server::registerServices();
    registerPrinter();
}

}   // namespace app
