// Small services of the shell: help, printer margins, column lists, document
// look-ups, tracer hooks, long file names and counting.
#include "common/modGblProcs.h"

#include "common/gbl.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

#include <QLibrary>

namespace modGblProcs {

std::string HelpPagePath(std::int32_t contextNumber)
{
    if (contextNumber == 0) contextNumber = 1001;
    return files::resolve("help/" + std::to_string(contextNumber) + ".html", files::dataDir());
}

void ShowHelp(std::int32_t contextNumber)
{
    const std::string page = HelpPagePath(contextNumber);
    if (services().showHelpPage) services().showHelpPage(page);
}

void CloseHelp()
{
    if (services().closeHelpWindows) services().closeHelpWindows();
}

void GetPrinterInfo()
{
    gbl::NoPrinter = 0;
    PrinterMetrics m;
    if (!services().readPrinter || !services().readPrinter(m) || m.dpiX <= 0 || m.dpiY <= 0) {
        ui::MsgBox(
            "There are currently no printers installed on this machine or your default printer is not "
            "online.  You must install a printer or ensure that your default printer is online in order "
            "to print.",
            ui::vbOKOnly);
        gbl::NoPrinter = -1;
        return;
    }
    gbl::PrinterLeftOffset = m.offsetX;
    gbl::PrinterTopOffset = m.offsetY;
    gbl::PrinterRightMargin = m.physicalWidth - m.printableWidth - gbl::PrinterLeftOffset;
    gbl::PrinterBottomMargin = m.physicalHeight - m.printableHeight - gbl::PrinterTopOffset;
    gbl::PrinterTopOffset /= m.dpiY;
    gbl::PrinterRightMargin /= m.dpiX;
    gbl::PrinterBottomMargin /= m.dpiY;
    gbl::PrinterLeftOffset /= m.dpiX;
}

std::string GetColumnList(const std::string& tableName, const std::string& /*orderText*/, std::string& columnName)
{
    if (columnName.empty()) columnName = tableName;
    if (!gbl::FnlxDB) throw vb::Error(91, "Object variable or With block variable not set");
    // Names come from callers and data: checked against the schema, then quoted.
    const std::string table = gbl::FnlxDB->checkedTableName(tableName);
    const std::string column = gbl::FnlxDB->checkedFieldName(table, columnName);
    std::string sql = "SELECT " + dao::quoteIdentifier(column) + " FROM " + dao::quoteIdentifier(table);
    if (vb::UCase(table) == "FL_COLORS") sql += " ORDER BY LISTID";
    auto rs = gbl::FnlxDB->openRecordset(sql, dao::RecordsetType::Snapshot);
    std::string list;
    while (!rs->eof()) {
        list += NullToString(rs->field(0));
        list += '\\';
        rs->moveNext();
    }
    return list;
}

namespace {
void lookUpDocument(const std::string& table, const std::string& item, bool modal, bool chart)
{
    try {
        if (!gbl::FnlxDB) throw vb::Error(91, "Object variable or With block variable not set");
        auto rs = gbl::FnlxDB->openRecordset(table, dao::RecordsetType::Table);
        rs->setIndex("Item");
        rs->seek(dao::SeekOp::EQ, dao::Value(item));
        if (rs->noMatch()) {
            ui::MsgBox(std::string(chart ? "No Windload/Deadload document found for:  "
                                         : "No pricebook document found for:  ") +
                           item,
                       ui::vbInformation, "Item Not Found");
            return;
        }
        const std::string document = NullToString(rs->field("Document"));
        const std::string pageText = NullToString(rs->field("PAGE"));
        if (chart && document == "OTHER") {
            ui::MsgBox("Select the main component of this part to view the charts", ui::vbOKOnly);
            return;
        }
        // A document name from the table stays inside the price-book folder.
        const std::string folder = files::resolve("pricebook", files::dataDir());
        const std::string path = files::resolve(files::insideFolder(folder, document + ".pdf"));
        double page = vb::Val(pageText);
        std::int32_t pageNum = 1;
        if (page >= 1 && page <= 100000) pageNum = vb::CLng(page);
        if (services().openDocument) services().openDocument(path, pageNum, modal);
    } catch (const std::exception& e) {
        ReportError(e, chart ? "ChartLookUp" : "PriceBookLookUp");
    }
}
}   // namespace

void PriceBookLookUp(const std::string& item, bool modal)
{
    lookUpDocument("PriceBookLookUp", item, modal, false);
}
void ChartLookUp(const std::string& item, bool modal)
{
    lookUpDocument("ChartLookUp", item, modal, true);
}

void SelectFrameColors(std::int32_t& faceColor, std::int32_t& backColor)
{
    ColorRequest r;
    r.face = faceColor;
    r.back = backColor;
    if (services().selectColors) services().selectColors(r);
    faceColor = r.face;
    backColor = r.back;
}

void SelectDoorColors(std::int32_t& doorColor, std::int32_t& doorFrameColor, std::int32_t panel, std::int32_t row)
{
    ColorRequest r;
    r.face = doorColor;
    r.back = doorFrameColor;
    r.caption = "Select Door ColorsPANEL = " + std::to_string(panel) + " ROW =" + std::to_string(row);
    r.faceCaption = "Door Color";
    r.backCaption = "Door Frame Color";
    if (services().selectColors) services().selectColors(r);
    doorColor = r.face;
    doorFrameColor = r.back;
}

void TraceReportStart(std::int32_t, const std::string&) {}
void TraceReportEnd(std::int32_t) {}
void TraceLog(const std::string&) {}

std::string GetLongFileName(const std::string& path)
{
    // Paths here have no short 8.3 forms: the long form is the path itself.
    return path;
}

bool ApiFunctionExists(const std::string& functionName, const std::string& libraryName)
{
    try {
        QLibrary lib(QString::fromStdString(libraryName));
        if (!lib.load()) return false;
        const bool found = lib.resolve(functionName.c_str()) != nullptr;
        lib.unload();
        return found;
    } catch (...) {
        return false;
    }
}

std::int32_t CountOccurrences(const std::string& text, const std::string& searched)
{
    if (searched.empty()) return 0;
    std::int32_t n = 0;
    std::size_t pos = text.find(searched);
    while (pos != std::string::npos) {
        ++n;
        pos = text.find(searched, pos + 1);
    }
    return n;
}

}   // namespace modGblProcs
