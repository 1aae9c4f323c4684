// Small helpers of the frame records: door counts, frame names of closed
// projects, yes/no texts, option-list keys, standard shapes, prompt ranges
// and the printer-data preview.
#include "project/modDbsUtils_frames.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_projects.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace modDbsUtils {

namespace {

std::vector<std::string> itemsOf(const std::string& list, char delimiter)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t end; (end = list.find(delimiter, start)) != std::string::npos; start = end + 1)
        items.push_back(list.substr(start, end - start));
    return items;
}

struct Shape {
    int number;
    const char* key;
    const char* caption;
    std::vector<const char*> dimensions;
};

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> table = {
        {0, "RECTANGLE", "Rectangle", {"Width,144", "Height,96"}},
        {1, "RIGHTTRAP", "Right Trap", {"Base,40", "Height,38", "Side,15"}},
        {2, "LEFTTRAP", "Left Trap", {"Base,40", "Height,38", "Side,15"}},
        {3, "RIGHTTRIANGLE", "Right Triangle", {"Base,40", "Height,38"}},
        {4, "LEFTRIGHTTRIANGLE", "Left Triangle", {"Base,40", "Height,38"}},
        {5, "ISOSCELESTRIANGLE", "Isosceles Triangle", {"Base,40", "Height,38"}},
        {6, "EQUILATERALTRIANGLE", "Equilateral Triangle", {"Base,40"}},
        {7, "GENERALTRIANGLE", "General Triangle", {"Base,40", "Height,38", "Offset,10"}},
        {8, "SYMETRICTRAP", "Symetric Trap", {"Base,40", "Height,38", "Top,20"}},
        {9, "ASYMETRICTRAP", "Asymetric Trap", {"Base,40", "Height,38", "Top,20", "Offset,5"}},
        {10, "GENERALTRAP", "General Trap", {"Base,40", "Left Side,30", "Right Side,30", "Offset,5", "Top,15"}},
        {11, "DOME", "Dome", {"Base,40", "Height,30", "Side,30", "Radius,5"}},
        {12, "CONE", "Cone", {"Width,30", "Height,42.0192", "Radius,30", "Angle(DEG),43.0820", "Offset,38"}},
        {13, "PENTAGON", "Pentagon", {"Width,42.0584", "Height,42.0192", "Side,25.9936", "Radius,22.1115"}},
        {14, "HEXAGON", "Hexagon", {"Width,46.1879", "Height,40", "Side,23.0940", "Radius,23.0940"}},
        {15, "HEPTAGON", "Heptagon", {"Width,41.0286", "Height,40", "Side,18.2595", "Radius,21.0419"}},
        {16, "OCTAGON", "Octagon", {"Width,38", "Height,38", "Side,15.7401", "Radius,20.5655"}},
        {17, "CIRCLE", "Circle", {"Radius,20"}},
        {18, "HALFCIRCLE", "Half Circle", {"Radius,30"}},
        {19, "QTRCIRCLE", "Quarter Circle", {"Width,40"}},
        {20, "CHORD", "Chord", {"Width,30", "Height,10", "Radius,16.2500", "Angle(DEG),134.7603"}},
        {21, "CUSP", "Cusp", {"Inner Radius,17", "Outer Radius,35", "Angle(DEG),90"}},
        {22,
         "HALFDOME",
         "Partial Half Dome",
         {"Base,30", "Height,60", "Side,30", "Radius,60", "Radius CX,54.6863", "Radius CY,5.3137"}},
        {23, "DOGHOUSE", "Dog House", {"Base,40", "Height,38", "Side,20", "Top,20"}},
        {24, "HOUSE", "House", {"Base,40", "Height,38", "Side,20"}},
        {25, "PARALLELAGRAM", "Parallel Sides", {"Base,40", "Height,38", "Offset,20", "Angle(DEG),27.7585"}},
        {26, "DIAMOND", "Diamond", {"Base,40", "Height,38", "Angle(DEG),46.4688"}},
        {27, "CHOPPEDRECTANGLE", "Chopped Rectangle", {"Base,40", "Height,38", "Side,20", "Top,20"}},
        {28, "ONECORNERROUND", "One Corner Rounded", {"Base,40", "Height,38", "Radius,20"}},
        {29, "CHURCHWINDOW", "Church Window", {"Base,40", "Height,48", "Side,8", "Radius,50"}},
        {30, "TWOCORNERROUND", "Two Corners Rounded", {"Base,40", "Height,38", "Radius,10"}},
        {31, "FOURCORNERROUND", "Four Corners Rounded", {"Base,40", "Height,38", "Radius,10"}},
        {35, "SYMETRICAL POLYGON SKYLIGHT", "Symetrical Polygon Skylight", {"Base,40", "Height,38", "Radius,10"}},
        {36, "STRAIGHT EAVE LEAN-TO", "Straight Eave Lean-To", {"Base,40", "Height,38", "Radius,10"}},
        {37, "SINGLEPITCH", "Single Pitch", {"Base,40", "Height,38", "Radius,10"}},
        {38, "RIDGE SKYLIGHT", "Ridge Skylight", {"Base,40", "Height,38", "Radius,10"}},
        {39, "PYRAMID SKYLIGHT", "Pyramid Skylight", {"Base,40", "Height,38", "Radius,10"}},
        {40, "LEANTOSKYLIGHT", "Lean To Skylight", {"Base,40", "Height,38", "Radius,10"}},
        {41, "DOUBLE PITCH SKYLIGHTHIPS", "Double Pitch Skylight Hips", {"Base,40", "Height,38", "Radius,10"}},
        {42, "DOUBLE PITCH SKYLIGHT", "Double Pitch Skylight", {"Base,40", "Height,38", "Radius,10"}},
        {43, "CURVED EAVE LEAN-TO", "Curved Eave Lean-To", {"Base,40", "Height,38", "Radius,10"}},
        {44, "1QTR RADIUS SKYLITE", "1 Qtr Radius Skylite", {"Base,40", "Height,38", "Radius,10"}},
    };
    return table;
}

}   // namespace

std::int16_t CountDoors(const std::string& partsList)
{
    // Take-off items: fields ended by chr(250), items by chr(255).
    const char kField = static_cast<char>(250);
    double total = 0;
    for (const std::string& item : itemsOf(partsList, static_cast<char>(255))) {
        const std::string function = vb::UCase(VBGENIN::FIELD_OF(item, 19, std::string_view(&kField, 1)));
        if (function != "DOOR" && function != "ENTRANCE") continue;
        total = std::nearbyint(total + vb::Val(VBGENIN::FIELD_OF(item, 9, std::string_view(&kField, 1))));
    }
    return vb::CInt(total);
}

std::string GetFrameName(const std::string& projectName, std::int32_t frameSetId, std::int32_t frameId)
{
    try {
        const std::string file = ProjectFilePath(gbl::ProjectFolder, projectName);
        if (!std::filesystem::exists(file)) return {};
        auto db = OpenProjectFile(file);
        auto rs = db->openRecordset("SELECT FrameName FROM Frames WHERE FrameSetID = ? AND FrameID = ?",
                                    dao::RecordsetType::Snapshot, {dao::Value(frameSetId), dao::Value(frameId)});
        if (rs->eof()) return {};
        return modGblProcs::NullToString(rs->field(0));
    } catch (const std::exception&) {
        return {};
    }
}

bool IsTrueText(const std::string& text)
{
    const std::string t = vb::UCase(vb::Trim(text));
    return t == "Y" || t == "TRUE" || t == "-1" || t == "1" || t == "YES";
}

std::string InsertOptionItemKeys(std::string& optionList, const std::string& name, std::int32_t number)
{
    const char kField = static_cast<char>(251);
    const char kItem = static_cast<char>(255);
    optionList = vb::RTrim(optionList);
    // The key: what stands before the first "\" of the first field, cleaned.
    std::string key = optionList.substr(0, optionList.find(kField));
    key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) >= 250; }),
              key.end());
    key = key.substr(0, key.find('\\'));
    key = key.substr(0, key.find('['));
    if (key.size() > 3 && key.compare(key.size() - 3, 3, "-NC") == 0) key.resize(key.size() - 3);

    std::string out;
    const std::vector<std::string> items = itemsOf(optionList, kItem);
    if (items.empty()) return optionList;
    for (std::string item : items) {
        item = vb::RTrim(item);
        auto setField = [&](long n, const std::string& value) {
            std::vector<std::string> fields = itemsOf(item, kField);
            while (static_cast<long>(fields.size()) < n) fields.emplace_back();
            fields[static_cast<std::size_t>(n - 1)] = value;
            item.clear();
            for (const std::string& f : fields) item += f + kField;
        };
        if (!name.empty()) setField(1, name);
        if (number != 0) setField(2, std::to_string(number));
        out += item + kItem;
    }
    return key + "\\" + out;
}

std::string GetStandardShapeData(const std::string& shapeName)
{
    const std::string F(1, static_cast<char>(250));
    for (const Shape& s : shapes()) {
        const bool byCaption = s.number != 20 && shapeName == s.caption;
        if (shapeName != s.key && !byCaption) continue;
        std::string record = std::to_string(s.number) + F + s.key + F + s.caption + F;
        for (const char* d : s.dimensions) record += std::string(d) + F;
        return record;
    }
    return {};
}

std::string GetPromptRange(const std::string& promptLabel)
{
    const std::string label = vb::UCase(promptLabel);
    if (label == "PANELS:" || label == "ROWS:") return "(Min: 1 Max: 50)";
    if (label == "NUMBER THUS:") return "(Min: 1 Max: 9999)";
    return gbl::MetricMode == 1 ? "(Min: 0 Max: 127000)" : "(Min: 0 Max: 5000)";
}

bool DrawPrinterData(const std::string& printerData, PictureSurface& picture, float& scale)
{
    if (scale == 0) scale = static_cast<float>(picture.heightTwips() / 12000.0);
    if (printerData.empty()) return false;
    const char kRecord = static_cast<char>(250);
    const char kField = static_cast<char>(251);
    const double perPixelX = ui::TwipsPerPixel, perPixelY = ui::TwipsPerPixel;
    const std::vector<std::string> records = itemsOf(printerData, kRecord);
    auto number = [](const std::string& text) {
        double v = 0;
        if (!vb::parseNumber(text, v)) vb::raise(13, "Type mismatch");
        return v;
    };
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::string& rec = records[r];
        if (number(VBGENIN::FIELD_OF(rec, 6, std::string_view(&kField, 1))) != 0) continue;
        const std::string kind = vb::UCase(rec.substr(0, 1));
        if (kind == "L") {
            auto px = [&](int n, double perPixel) {
                return vb::CLng(number(VBGENIN::FIELD_OF(rec, n, std::string_view(&kField, 1))) * scale *
                                (12.0 / perPixel));
            };
            picture.line(px(2, perPixelX), px(3, perPixelY), px(4, perPixelX), px(5, perPixelY), 0);
        } else if (kind == "T") {
            const double x =
                12.0 / perPixelX * (scale * number(VBGENIN::FIELD_OF(rec, 2, std::string_view(&kField, 1))));
            const double y =
                12.0 / perPixelY * (scale * number(VBGENIN::FIELD_OF(rec, 3, std::string_view(&kField, 1))));
            picture.text(x, y, "ARIAL", scale * 10.0, VBGENIN::FIELD_OF(rec, 4, std::string_view(&kField, 1)));
        }
    }
    return true;
}

}   // namespace modDbsUtils
