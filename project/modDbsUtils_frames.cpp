#include "project/modDbsUtils_frames.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/gbl.h"
#include "common/modDbsUtils_services.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_private.h"
#include "project/modDbsUtils_projects.h"
#include "project/project_state.h"

namespace modDbsUtils {

using detail::openProject;

namespace {

const char kField = static_cast<char>(250);

EditorFrame& editor()
{
    EditorFrame* e = services().editor;
    if (!e) vb::raise(91, "The graphics editor is not available");
    return *e;
}

// The fields of a frame's row, each followed by chr(250) ("" when no row, and
// after a database failure).
std::string defaultsText(std::int32_t frameSetId, std::int32_t frameId, std::initializer_list<const char*> columns,
                         const std::string& context)
{
    detail::Steps step(context);
    std::string out;
    std::unique_ptr<dao::Recordset> rs;
    bool found = false;
    step.run([&] {
        rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        found = SeekFrameRow(*rs, frameSetId, frameId);
    });
    if (step.dbFailed || !found) return {};
    for (const char* c : columns) {
        step.run([&] { out += modGblProcs::NullToString(rs->field(c)); });
        if (step.dbFailed) return {};
        out += kField;
    }
    return out;
}

}   // namespace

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

// ---- the editor's frame values -------------------------------------------------------

bool GetFrameSpecs(std::int32_t frameSetId, std::int32_t frameId)
{
    detail::Steps step("GetFrameSpecs");
    std::unique_ptr<dao::Recordset> rs;
    bool found = false;
    step.run([&] {
        rs = openProject().openRecordset("Frames", dao::RecordsetType::Table);
        found = SeekFrameRow(*rs, frameSetId, frameId);
    });
    if (!found) return false;
    EditorFrame* e = nullptr;
    step.run([&] { e = &editor(); });
    if (!e) return false;
    detail::RowReader row(*rs, step);
    row.text("FrameSetName", e->FrameSetName);
    row.text("FrameName", e->FrameName);
    row.text("MetalGrpName", e->MetalGrpName);
    row.whole("NumberThus", e->NumberThus, 1);
    row.whole("DesignStyle", e->DesignStyle, 1);
    row.text("FrameType", e->FrameType);
    row.text("FrameOption", e->FrameOption);
    e->FRAMEID = frameId;
    e->FRAMESETID = frameSetId;
    row.whole("FaceMbrColor", e->FaceMbrColor, 99);
    row.whole("BackMbrColor", e->BackMbrColor, 99);
    row.whole("BackMbrFinishId", e->BackMbrFinishId, 1);
    row.whole("FaceMbrFinishId", e->FaceMbrFinishId, 1);
    row.whole("FramePanels", e->m_Panels, 4);
    row.whole("FrameRows", e->m_Rows, 2);
    row.real("FrameWidth", e->FWIDTH, 2);
    row.real("FrameHeight", e->FHEIGHT, 2);
    // Rows keep sizes in model units, the editor in inches.
    const double perInch = gbl::ModelUnitsPerInch;
    if (e->FWIDTH > perInch) e->FWIDTH /= perInch;
    if (e->FHEIGHT > perInch) e->FHEIGHT /= perInch;
    return true;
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
        {"FrameSetName", Text},  {"Catalog", Text},          {"MetalGrpName", Text},
        {"BackMbrColor", Whole}, {"BackMbrFinishId", Whole}, {"BackMbrColorName", Text},
        {"FaceMbrColor", Whole}, {"FaceMbrFinishId", Whole}, {"FaceMbrColorName", Text},
        {"DesignStyle", Whole},  {"TEMPERED", Text},         {"ANNEALED", Text},
        {"Panel", Text},         {"Spandrel", Text},         {"InfillOther", Text},
        {"OutsideCaulk", Text},  {"OutsideBackerRod", Text}, {"OutsideBeads", Whole},
        {"OutsideQty", Whole},   {"InsideCaulk", Text},      {"InsideBackerRod", Text},
        {"InsideBeads", Whole},  {"InsideQty", Whole},       {"LeftShim", Real},
        {"RightShim", Real},     {"TopShim", Real},          {"BottomShim", Real},
        {"InsideVinyl", Text},   {"OutsideVinyl", Text},     {"PerimeterVinyl", Text},
        {"LaborType", Text},     {"GlassType", Text},        {"SpliceData", Text},
    };
    for (const auto& [column, kind] : kColumns) {
        modGblProcs::RunStep(ctx, [&, column = column, kind = kind] {
            const dao::Value v = set->field(column);
            switch (kind) {
            case Text:
                frame.setField(column, modGblProcs::NullToString(v));
                break;
            case Whole:
                frame.setField(column, modGblProcs::NullToLong(v));
                break;
            case Real:
                frame.setField(column, modGblProcs::NullToDouble(v));
                break;
            }
        });
    }
    return true;
}

std::string GetSealantDefaults(std::int32_t frameSetId, std::int32_t frameId)
{
    return defaultsText(
        frameSetId, frameId,
        {"OutsideCaulk", "OutsideBackerRod", "OutsideBeads", "OutsideQty", "InsideCaulk", "InsideBackerRod",
         "InsideBeads", "InsideQty", "LeftShim", "RightShim", "TopShim", "BottomShim"},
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
            vb::raise(5,
                      std::string(what) + " is damaged: an entry is cut short at character " + std::to_string(p + 1));
        const std::size_t n =
            static_cast<unsigned char>(doorData[p + 2]) * 250u + static_cast<unsigned char>(doorData[p + 3]);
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
        auto rs =
            openProject().openRecordset("SELECT FrameData FROM Frames WHERE FrameName = ? AND FrameType = ?",
                                        dao::RecordsetType::Snapshot, {dao::Value(frameName), dao::Value("Utility")});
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

}   // namespace modDbsUtils
