#include "project/modDbsUtils_frames.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_projects.h"
#include "project/modDbsUtils_services.h"
#include "project/project_state.h"

namespace modDbsUtils {

Services& services()
{
    static Services s;
    return s;
}

namespace {

const char kField = static_cast<char>(250);

dao::Database& openProject()
{
    auto& db = project_state::ProjectDB;
    if (!db) vb::raise(91, "Object variable or With block variable not set");
    return *db;
}

EditorFrame& editor()
{
    EditorFrame* e = services().editor;
    if (!e) vb::raise(91, "The graphics editor is not available");
    return *e;
}

// Runs one step of a procedure whose failures are reported and skipped: a
// database error ends the procedure (returns false), any other failure is
// reported and the procedure goes on.
bool dbStep(const std::string& context, const std::function<void()>& step, bool& dbFailed)
{
    try {
        step();
        return true;
    } catch (const dao::Error& e) {
        modGblProcs::ReportError(e, context);
        dbFailed = true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, context);
    }
    return false;
}

// The fields of a frame's row, each followed by chr(250) ("" when no row).
std::string defaultsText(std::int32_t frameSetId, std::int32_t frameId, std::initializer_list<const char*> columns,
                         const std::string& context)
{
    std::string out;
    bool dbFailed = false;
    std::unique_ptr<dao::Recordset> rs;
    bool found = false;
    dbStep(context, [&] {
        rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        found = SeekFrameRow(*rs, frameSetId, frameId);
    }, dbFailed);
    if (dbFailed || !found) return {};
    for (const char* c : columns) {
        dbStep(context, [&] { out += modGblProcs::NullToString(rs->field(c)); }, dbFailed);
        if (dbFailed) return {};
        out += kField;
    }
    return out;
}

}  // namespace

// ---- the Frames row --------------------------------------------------------------

std::string FrameKeyText(std::int32_t frameSetId, std::int32_t frameId)
{
    return std::to_string(frameSetId) + std::to_string(frameId);
}

bool SeekFrameRow(dao::Recordset& frames, std::int32_t frameSetId, std::int32_t frameId)
{
    try {
        frames.setIndex("FrameIds");
    } catch (const dao::Error& e) {
        if (e.number() != dao::ErrNotIndexed) throw;
        // A project database of an older layout: walk the rows of the key
        // text and take the one that carries both ids.
        frames.setIndex("FrameKey");
        const std::string key = FrameKeyText(frameSetId, frameId);
        frames.seek(dao::SeekOp::EQ, dao::Value(key));
        if (frames.noMatch()) return false;
        const long rows = frames.recordCount();
        for (long i = 0; i < rows && !frames.eof(); ++i) {
            if (modGblProcs::NullToString(frames.field("FrameKey")) != key) break;
            if (modGblProcs::NullToLong(frames.field("FRAMESETID")) == frameSetId &&
                modGblProcs::NullToLong(frames.field("FRAMEID")) == frameId)
                return true;
            frames.moveNext();
        }
        return false;
    }
    frames.seek(dao::SeekOp::EQ, dao::Value(frameSetId), dao::Value(frameId));
    return !frames.noMatch();
}

// ---- the editor's frame specification ------------------------------------------------

bool GetFrameSpecs(std::int32_t frameSetId, std::int32_t frameId)
{
    const std::string ctx = "GetFrameSpecs";
    bool result = false, dbFailed = false;
    std::unique_ptr<dao::Recordset> rs;
    bool found = false;
    dbStep(ctx, [&] {
        rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        found = SeekFrameRow(*rs, frameSetId, frameId);
    }, dbFailed);
    if (!found) return false;
    auto text = [&](const char* c, std::string& target) {
        dbStep(ctx, [&] { target = modGblProcs::NullToString(rs->field(c)); }, dbFailed);
    };
    auto whole16 = [&](const char* c, std::int16_t& target, std::int16_t ifNull) {
        dbStep(ctx, [&] {
            const dao::Value v = rs->field(c);
            target = v.isNull() ? ifNull : vb::CInt(static_cast<double>(modGblProcs::NullToLong(v)));
        }, dbFailed);
    };
    auto whole32 = [&](const char* c, std::int32_t& target, std::int32_t ifNull) {
        dbStep(ctx, [&] {
            const dao::Value v = rs->field(c);
            target = v.isNull() ? ifNull : modGblProcs::NullToLong(v);
        }, dbFailed);
    };
    auto real = [&](const char* c, double& target, double ifNull) {
        dbStep(ctx, [&] {
            const dao::Value v = rs->field(c);
            target = v.isNull() ? ifNull : modGblProcs::NullToDouble(v);
        }, dbFailed);
    };
    EditorFrame* e = nullptr;
    dbStep(ctx, [&] { e = &editor(); }, dbFailed);
    if (!e) return false;
    text("FrameSetName", e->FrameSetName);
    text("FrameName", e->FrameName);
    text("MetalGrpName", e->MetalGrpName);
    whole16("NumberThus", e->NumberThus, 1);
    whole16("DesignStyle", e->DesignStyle, 1);
    text("FrameType", e->FrameType);
    text("FrameOption", e->FrameOption);
    e->FRAMEID = frameId;
    e->FRAMESETID = frameSetId;
    whole32("FaceMbrColor", e->FaceMbrColor, 99);
    whole32("BackMbrColor", e->BackMbrColor, 99);
    whole16("BackMbrFinishId", e->BackMbrFinishId, 1);
    whole16("FaceMbrFinishId", e->FaceMbrFinishId, 1);
    whole16("FramePanels", e->m_Panels, 4);
    whole16("FrameRows", e->m_Rows, 2);
    real("FrameWidth", e->FWIDTH, 2);
    real("FrameHeight", e->FHEIGHT, 2);
    // Rows keep sizes in model units, the editor in inches.
    const double perInch = gbl::ModelUnitsPerInch;
    if (e->FWIDTH > perInch) e->FWIDTH /= perInch;
    if (e->FHEIGHT > perInch) e->FHEIGHT /= perInch;
    result = true;
    return result;
}

// ---- frame-set defaults --------------------------------------------------------------

bool InitFrameRec(dao::Recordset& frame, std::int32_t frameSetId)
{
    const std::string ctx = "modDbsUtils: InitFrameRec";
    std::unique_ptr<dao::Recordset> set;
    bool found = false;
    modGblProcs::RunStep(ctx, [&] {
        set = openProject().openRecordset("FrameSets", dao::RecordsetType::Dynaset);
        found = set->findFirst("FRAMESETID = ?", {dao::Value(frameSetId)});
    });
    if (!found) {
        ui::MsgBox("Error: Frame Set record not found.", ui::vbOKOnly);
        return false;
    }
    enum Kind { Text, Whole, Real };
    static const std::pair<const char*, Kind> kColumns[] = {
        {"FrameSetName", Text},     {"Catalog", Text},         {"MetalGrpName", Text},    {"BackMbrColor", Whole},
        {"BackMbrFinishId", Whole}, {"BackMbrColorName", Text}, {"FaceMbrColor", Whole},  {"FaceMbrFinishId", Whole},
        {"FaceMbrColorName", Text}, {"DesignStyle", Whole},    {"TEMPERED", Text},        {"ANNEALED", Text},
        {"Panel", Text},            {"Spandrel", Text},        {"InfillOther", Text},     {"OutsideCaulk", Text},
        {"OutsideBackerRod", Text}, {"OutsideBeads", Whole},   {"OutsideQty", Whole},     {"InsideCaulk", Text},
        {"InsideBackerRod", Text},  {"InsideBeads", Whole},    {"InsideQty", Whole},      {"LeftShim", Real},
        {"RightShim", Real},        {"TopShim", Real},         {"BottomShim", Real},      {"InsideVinyl", Text},
        {"OutsideVinyl", Text},     {"PerimeterVinyl", Text},  {"LaborType", Text},       {"GlassType", Text},
        {"SpliceData", Text},
    };
    for (const auto& [column, kind] : kColumns) {
        modGblProcs::RunStep(ctx, [&, column = column, kind = kind] {
            const dao::Value v = set->field(column);
            switch (kind) {
            case Text: frame.setField(column, modGblProcs::NullToString(v)); break;
            case Whole: frame.setField(column, modGblProcs::NullToLong(v)); break;
            case Real: frame.setField(column, modGblProcs::NullToDouble(v)); break;
            }
        });
    }
    return true;
}

std::string GetSealantDefaults(std::int32_t frameSetId, std::int32_t frameId)
{
    return defaultsText(frameSetId, frameId,
                        {"OutsideCaulk", "OutsideBackerRod", "OutsideBeads", "OutsideQty", "InsideCaulk",
                         "InsideBackerRod", "InsideBeads", "InsideQty", "LeftShim", "RightShim", "TopShim",
                         "BottomShim"},
                        "modDbsUtils: GetSealantDefaults");
}

std::string GetInfillDefaults(std::int32_t frameSetId, std::int32_t frameId)
{
    return defaultsText(frameSetId, frameId, {"ANNEALED", "TEMPERED", "Spandrel", "Panel", "InfillOther"},
                        "GetInfillDefaults");
}

// ---- door data ------------------------------------------------------------------------

void CheckDoorData(const std::string& doorData, const char* what)
{
    std::size_t p = 0;
    // Each entry takes at least 4 characters, so the walk ends.
    while (p < doorData.size()) {
        if (doorData.size() - p < 4)
            vb::raise(5, std::string(what) + " is damaged: an entry is cut short at character " + std::to_string(p + 1));
        const std::size_t n = static_cast<unsigned char>(doorData[p + 2]) * 250u +
                              static_cast<unsigned char>(doorData[p + 3]);
        if (static_cast<unsigned char>(doorData[p + 2]) > 249 || static_cast<unsigned char>(doorData[p + 3]) > 249 ||
            doorData.size() - p - 4 < n)
            vb::raise(5, std::string(what) + " is damaged: the record at character " + std::to_string(p + 1) +
                             " runs past the end of the text");
        p += 4 + n;
    }
}

bool StoreDoorData(std::int32_t frameSetId, std::int32_t frameId, const std::string& doorData,
                   const std::string& doorFabData)
{
    const std::string ctx = "modDbsUtils: StoreDoorData";
    try {
        // Door data whose entries do not fit their lengths would be misread by
        // every reader: it is refused and the stored texts are kept.
        CheckDoorData(doorData, "The door data");
        CheckDoorData(doorFabData, "The door fabrication data");
        auto rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        if (SeekFrameRow(*rs, frameSetId, frameId)) {
            rs->edit();
        } else {
            rs->addNew();
            rs->setField("FRAMESETID", frameSetId);
            rs->setField("FRAMEID", frameId);
        }
        rs->setField("DoorFabData", doorFabData);
        rs->setField("DOORDATA", doorData);
        rs->update();
        rs->close();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, ctx);
        return false;
    }
    if (gbl::DirectOrderValidation && services().StoreDoorFrameXML)
        modGblProcs::RunStep(ctx, [&] { services().StoreDoorFrameXML(frameSetId, frameId, doorData, doorFabData); });
    return true;
}

bool RecallDoorData(std::int32_t frameSetId, std::int32_t frameId, std::string& doorData, std::string& doorFabData)
{
    try {
        auto rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        if (!SeekFrameRow(*rs, frameSetId, frameId)) return false;
        doorData = modGblProcs::NullToString(rs->field("DOORDATA"));
        doorFabData = modGblProcs::NullToString(rs->field("DoorFabData"));
        rs->close();
        return true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "modDbsUtils: RecallDoorData");
        return false;
    }
}

bool RecallUtilityFrameData(const std::string& frameName, std::string& frameData)
{
    try {
        auto rs = openProject().openRecordset("SELECT FrameData FROM Frames WHERE FrameName = ? AND FrameType = ?",
                                              dao::RecordsetType::Snapshot,
                                              {dao::Value(frameName), dao::Value("Utility")});
        if (rs->eof()) {
            frameData.clear();
            return false;
        }
        frameData = modGblProcs::NullToString(rs->field("FrameData"));
        return true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "modDbsUtils: RecallUtilityFrameData");
        frameData.clear();
        return false;
    }
}

}  // namespace modDbsUtils

namespace project {

void registerPartDataServices()
{
    FLDATUTILS::services().GetInfillDefaults = [](std::int16_t set, std::int16_t frame) {
        return modDbsUtils::GetInfillDefaults(set, frame);
    };
}

}  // namespace project
