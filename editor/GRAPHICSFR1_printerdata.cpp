#include "editor/GRAPHICSFR1_printerdata.h"

#include "platform/ui/ui.h"
#include "platform/vb/vb.h"

namespace GRAPHICSFR1 {

namespace {

const char kRecordEnd = static_cast<char>(250);
const char kFieldEnd = static_cast<char>(251);

double numberOf(const std::vector<std::string>& fields, std::size_t n)
{
    if (n >= fields.size()) return 0;
    double v = 0;
    if (!vb::parseNumber(fields[n], v)) vb::raise(vb::ErrTypeMismatch, "Type mismatch");
    return v;
}

std::vector<std::string> fieldsOf(std::string_view record)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < record.size()) {
        const std::size_t end = record.find(kFieldEnd, start);
        if (end == std::string_view::npos) {
            fields.emplace_back(record.substr(start));
            break;
        }
        fields.emplace_back(record.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

}   // namespace

std::vector<PrinterRecord> ReadPrinterData(std::string_view printerData)
{
    std::vector<PrinterRecord> records;
    std::size_t start = 0;
    while (start < printerData.size()) {
        std::size_t end = printerData.find(kRecordEnd, start);
        if (end == std::string_view::npos) end = printerData.size();
        PrinterRecord r;
        r.fields = fieldsOf(printerData.substr(start, end - start));
        start = end + 1;
        if (r.fields.empty()) continue;
        const std::string kind = vb::UCase(r.fields[0]);
        if (kind == "S") {
            r.kind = PrinterRecord::Kind::Scale;
        } else if (kind == "L" || kind == "DL") {
            r.kind = kind == "L" ? PrinterRecord::Kind::Line : PrinterRecord::Kind::BrokenLine;
            r.x1 = numberOf(r.fields, 1);
            r.y1 = numberOf(r.fields, 2);
            r.x2 = numberOf(r.fields, 3);
            r.y2 = numberOf(r.fields, 4);
            r.level = vb::CLng(numberOf(r.fields, 5));
        } else if (kind == "T") {
            r.kind = PrinterRecord::Kind::Text;
            r.x1 = numberOf(r.fields, 1);
            r.y1 = numberOf(r.fields, 2);
            r.text = r.fields.size() > 3 ? r.fields[3] : std::string();
            r.fontSize = numberOf(r.fields, 4);
            r.level = vb::CLng(numberOf(r.fields, 5));
        }
        records.push_back(std::move(r));
    }
    return records;
}

bool ReadPrinterScale(const std::vector<PrinterRecord>& records, PrinterScale& scale)
{
    if (records.empty() || records.front().kind != PrinterRecord::Kind::Scale) return false;
    const auto& f = records.front().fields;
    scale = PrinterScale{};
    scale.SCCX = numberOf(f, 1);
    scale.SCCY = numberOf(f, 2);
    scale.verticalTwips = numberOf(f, 3);
    scale.frameWidth = numberOf(f, 4);
    scale.frameHeight = numberOf(f, 5);
    scale.openings = vb::CLng(numberOf(f, 8));
    scale.stickCount = vb::CLng(numberOf(f, 9));
    for (std::size_t n = 10; n < f.size(); ++n) scale.extents.push_back(numberOf(f, n));
    return true;
}

std::string LineRecord(double x1, double y1, double x2, double y2, std::int32_t level, bool broken)
{
    std::string r = broken ? "DL" : "L";
    r += kFieldEnd;
    for (double v : {x1, y1, x2, y2}) r += vb::CStr(v) + kFieldEnd;
    return r + std::to_string(level) + kFieldEnd + kRecordEnd;
}

std::string TextRecord(double x, double y, const std::string& text, float fontSize, std::int32_t level)
{
    std::string r = std::string("T") + kFieldEnd + vb::CStr(x) + kFieldEnd + vb::CStr(y) + kFieldEnd + text + kFieldEnd;
    r += vb::CStr(static_cast<double>(fontSize)) + kFieldEnd;
    return r + std::to_string(level) + kFieldEnd + kRecordEnd;
}

bool DrawPrinterPreview(const std::string& printerData, modDbsUtils::PictureSurface& picture, float& scale)
{
    if (scale == 0) scale = static_cast<float>(picture.heightTwips() / 12000.0);
    if (printerData.empty()) return false;
    const double perPixel = ui::TwipsPerPixel;
    for (const PrinterRecord& r : ReadPrinterData(printerData)) {
        if (r.level != 0) continue;
        if (r.kind == PrinterRecord::Kind::Line) {
            auto px = [&](double v) { return vb::CLng(v * scale * (12.0 / perPixel)); };
            picture.line(px(r.x1), px(r.y1), px(r.x2), px(r.y2), 0);
        } else if (r.kind == PrinterRecord::Kind::Text) {
            picture.text(12.0 / perPixel * (scale * r.x1), 12.0 / perPixel * (scale * r.y1), "ARIAL", scale * 10.0,
                         r.text);
        }
    }
    return true;
}

}   // namespace GRAPHICSFR1
