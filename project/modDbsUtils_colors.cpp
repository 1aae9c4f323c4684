// Finish colours of the master database's FL_COLORS, and the quick-quote
// frame set and frame that take their default colours from it.
#include "project/modDbsUtils_frames.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_private.h"
#include "project/project_state.h"

namespace modDbsUtils {

using detail::openProject;

namespace {

dao::Database& master()
{
    if (!gbl::FnlxDB) vb::raise(91, "The master database is not open");
    return *gbl::FnlxDB;
}

// Reports a failure; true when it came from the database (the caller ends).
bool report(const std::exception& e, const std::string& context)
{
    modGblProcs::ReportError(e, context);
    return dynamic_cast<const dao::Error*>(&e) != nullptr;
}

// Writes the face and back colour columns from colour 1 of FL_COLORS (two
// look-ups, as the two columns are set apart).
void defaultColours(dao::Recordset& row, const std::string& context)
{
    std::unique_ptr<dao::Recordset> colors;
    modGblProcs::RunStep(context, [&] {
        colors = master().openRecordset("FL_COLORS", dao::RecordsetType::Table);
        colors->setIndex("PrimaryKey");
    });
    if (!colors) return;   // no colour table: reported above, the colours stay empty
    for (const char* side : {"Face", "Back"}) {
        const std::string s(side);
        modGblProcs::RunStep(context, [&] { colors->seek(dao::SeekOp::EQ, dao::Value(1)); });
        modGblProcs::RunStep(context, [&] {
            row.setField(s + "MbrColorName", modGblProcs::NullToString(colors->field("Description")));
        });
        modGblProcs::RunStep(context,
                             [&] { row.setField(s + "MbrColor", modGblProcs::NullToLong(colors->field("RGB"))); });
    }
}

}   // namespace

std::string GetCombinedColorDesc(std::int32_t colorId)
{
    const std::string ctx = "modDbsUtils: GetCombinedColorDesc";
    std::string out;
    try {
        auto rs = master().openRecordset("FL_COLORS", dao::RecordsetType::Table);
        rs->setIndex("PrimaryKey");
        rs->seek(dao::SeekOp::EQ, dao::Value(colorId));
        if (rs->noMatch()) return "NO COLOR FOUND";
        out = modGblProcs::NullToString(rs->field("Description"));
    } catch (const std::exception& e) {
        report(e, ctx);
    }
    return out;
}

std::int32_t GetFinishId(const std::string& colorText)
{
    const bool description = colorText.find(':') != std::string::npos;
    auto rs = master().openRecordset("SELECT * FROM FL_COLORS", dao::RecordsetType::Snapshot);
    const char* column = description ? "DESCRIPTION" : "FNLXFINISH";
    for (; !rs->eof(); rs->moveNext()) {
        // An exact comparison of the stored text, as the colour was written.
        if (modGblProcs::NullToString(rs->field(column)) == colorText)
            return modGblProcs::NullToLong(rs->field("FinishID"));
    }
    return 0;
}

std::string GetColor(const std::string& description)
{
    try {
        auto rs = master().openRecordset("SELECT FINISHGRP FROM FL_COLORS WHERE DESCRIPTION = ?",
                                         dao::RecordsetType::Snapshot, {dao::Value(description)});
        if (rs->eof()) return "NO COLOR FOUND";
        return modGblProcs::NullToString(rs->field(0));
    } catch (const std::exception& e) {
        report(e, "modDbsUtils: GetColor");
        return {};
    }
}

std::vector<ColorComboItem> ColorComboItems()
{
    std::vector<ColorComboItem> items;
    try {
        auto rs =
            master().openRecordset("SELECT * FROM FL_COLORS ORDER BY FinishType, LISTID", dao::RecordsetType::Snapshot);
        std::string previous;
        for (; !rs->eof(); rs->moveNext()) {
            const std::string type = modGblProcs::NullToString(rs->field("FinishType"));
            if (type != previous) {
                previous = type;
                ColorComboItem heading;
                heading.key = "Z" + std::to_string(items.size() + 1);
                heading.text = type;
                heading.image = "Z1";
                heading.heading = true;
                items.push_back(heading);
            }
            ColorComboItem c;
            const std::string id = std::to_string(modGblProcs::NullToLong(rs->field("FinishID")));
            c.key = c.image = "A" + id;
            c.text = modGblProcs::NullToString(rs->field("FL_COLORS"));
            c.indent = 2;
            c.rgb = modGblProcs::NullToLong(rs->field("RGB"));
            items.push_back(c);
        }
    } catch (const std::exception& e) {
        report(e, "BuildColorCombo");
    }
    return items;
}

// ---- quick-quote rows ---------------------------------------------------------------

bool AddQuickQuoteFrameSet(std::int32_t frameSetId)
{
    const std::string ctx = "modDbsUtils: AddQuickQuoteFrameSet";
    std::unique_ptr<dao::Recordset> rs;
    bool exists = false;
    modGblProcs::RunStep(ctx, [&] {
        rs = openProject().openRecordset("FrameSets", dao::RecordsetType::Dynaset);
        exists = rs->findFirst("FRAMESETID = ?", {dao::Value(frameSetId)});
    });
    if (exists || !rs) return false;
    auto set = [&](const char* column, const dao::Value& v) {
        modGblProcs::RunStep(ctx, [&] { rs->setField(column, v); });
    };
    modGblProcs::RunStep(ctx, [&] { rs->addNew(); });
    set("FRAMESETID", frameSetId);
    set("FrameSetName", "Quick Quote");
    set("DesignStyle", 1);
    set("GlassType", "2500");
    for (const char* c : {"TEMPERED", "ANNEALED", "Spandrel", "Panel", "InfillOther", "Catalog"}) set(c, "");
    set("MetalGrpName", "NULL METAL GROUP");
    set("FaceMbrFinishId", 1);
    set("BackMbrFinishId", 1);
    defaultColours(*rs, ctx);
    for (const char* c : {"OutsideCaulk", "OutsideBackerRod"}) set(c, "");
    for (const char* c : {"OutsideBeads", "OutsideQty"}) set(c, 0);
    for (const char* c : {"InsideCaulk", "InsideBackerRod"}) set(c, "");
    for (const char* c : {"InsideBeads", "InsideQty"}) set(c, 0);
    for (const char* c : {"LeftShim", "RightShim", "TopShim", "BottomShim"}) set(c, 0.0);
    modGblProcs::RunStep(ctx, [&] { rs->update(); });
    return true;
}

void AddQuickEstFrame(std::int32_t frameSetId, std::int32_t frameId, const std::string&)
{
    const std::string ctx = "modDbsUtils: AddQuickEstFrame";
    std::unique_ptr<dao::Recordset> rs;
    bool exists = false;
    modGblProcs::RunStep(ctx, [&] {
        rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        exists = SeekFrameRow(*rs, frameSetId, frameId);
    });
    if (exists || !rs) return;
    auto set = [&](const char* column, const dao::Value& v) {
        modGblProcs::RunStep(ctx, [&] { rs->setField(column, v); });
    };
    modGblProcs::RunStep(ctx, [&] { rs->addNew(); });
    set("FRAMESETID", frameSetId);
    set("FrameSetName", "Frame Set " + std::to_string(frameSetId));
    set("FRAMEID", frameId);
    set("FrameName", "Quick Quote Items " + std::to_string(frameId));
    set("FrameKey", FrameKeyText(frameSetId, frameId));
    set("FrameWidth", 0);
    set("FrameHeight", 0);
    set("RO", false);
    set("FramePanels", 0);
    set("FrameRows", 0);
    set("DesignStyle", 1);
    set("NumberThus", 1);
    set("FrameType", "STANDARD");
    set("GlassType", "2500");
    set("Catalog", gbl::EditionCode);
    set("MetalGrpName", "NULL METAL GROUP");
    set("FaceMbrFinishId", 1);
    set("BackMbrFinishId", 1);
    defaultColours(*rs, ctx);
    for (const char* c :
         {"TEMPERED", "ANNEALED", "Panel", "Spandrel", "InfillOther", "OutsideCaulk", "OutsideBackerRod"})
        set(c, "");
    for (const char* c : {"OutsideBeads", "OutsideQty"}) set(c, 1);
    for (const char* c : {"InsideCaulk", "InsideBackerRod"}) set(c, "");
    for (const char* c : {"InsideBeads", "InsideQty"}) set(c, 1);
    for (const char* c : {"LeftShim", "RightShim", "TopShim", "BottomShim"}) set(c, 0.0);
    modGblProcs::RunStep(ctx, [&] { rs->update(); });
}

std::string GetNextFrameName(const std::string& frameSetName, bool isFrame)
{
    dao::Database& db = openProject();
    const std::string word = isFrame ? "Frame" : "Window";
    std::int64_t n = 0;
    {
        auto rs = db.openRecordset("SELECT COUNT(*) FROM Frames WHERE FrameSetName = ? AND FRAMEID IS NOT NULL",
                                   dao::RecordsetType::Snapshot, {dao::Value(frameSetName)});
        n = rs->field(0).toInt64();
    }
    // Every taken name is a row of the set, so the search ends within them.
    const std::int64_t limit =
        n + 1 + db.openRecordset("SELECT COUNT(*) FROM Frames", dao::RecordsetType::Snapshot)->field(0).toInt64();
    std::string candidate;
    for (std::int64_t i = 0; i <= limit; ++i) {
        ++n;
        candidate = word + " " + std::to_string(n);
        auto rs = db.openRecordset("SELECT 1 FROM Frames WHERE FrameSetName = ? AND FrameName = ?",
                                   dao::RecordsetType::Snapshot, {dao::Value(frameSetName), dao::Value(candidate)});
        if (rs->eof()) break;
    }
    return candidate;
}

}   // namespace modDbsUtils
