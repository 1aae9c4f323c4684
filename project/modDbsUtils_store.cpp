// Storing the editor's frame into its Frames row and loading it back.
#include "project/modDbsUtils_frames.h"

#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_private.h"
#include "project/modDbsUtils_projects.h"
#include "project/modDbsUtils_services.h"
#include "project/project_state.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace modDbsUtils {

using detail::Steps;

namespace {

const char kField = static_cast<char>(250);
const char kItem = static_cast<char>(255);

// The fifteen part-list columns and the trace tags of the take-off's lists.
struct PartList {
    const char* column;
    const char* tag;
};
constexpr PartList kPartLists[15] = {
    {"TotalCountData", "^TOTAL COUNTS ^"},
    {"TotalHardware", "^TOTAL HARDWARE^"},
    {"TotalSealants", "^TOTAL SEAL^"},
    {"BackMemberData", "^BACK MEMBERS^"},
    {"StopData", "^STOPS^"},
    {"AdapterData", "^ADAPT^"},
    {"VINYLDATA", "^VINYL^"},
    {"FaceMemberData", "^FACE^"},
    {"PressurePlateData", "^PRESS PLATES ^"},
    {"ReceptorData", "^RECPT^"},
    {"FlashingData", "^FLASH^"},
    {"StiffnerData", "^STIFF^"},
    {"FillerData", "^FILLERS^"},
    {"GlazingData", "^INFILL^"},
    {"MetalLaborData", "^METL LABOR^"},
};

}   // namespace

bool SaveFrame(bool dontShowScreen)
{
    std::int16_t dontShow = dontShowScreen ? -1 : 0;
    double n0 = 0, n1 = 0, n2 = 0, n3 = 0, n4 = 0, n5 = 0, n6 = 0, n7 = 0;
    std::string t0, t1, t2, t3, t4;
    std::int16_t f0 = 0, f1 = 0;
    return SaveFrame(dontShow, n0, n1, n2, n3, n4, n5, n6, n7, t0, t1, t2, t3, t4, f0, f1);
}

bool SaveFrame(std::int16_t& DONT_SHOW_SCREEN, double&, double& LINE_ITEM_WEIGHT, double&, double&, double&, double&,
               double&, double&, std::string& INFO_STR, std::string&, std::string&, std::string&, std::string&,
               std::int16_t&, std::int16_t&)
{
    Steps step("modDbsUtils: SaveFrame");
    bool result = false;
    Services& sv = services();
    EditorFrame* ed = sv.editor;
    if (!ed) {
        step.run([] { vb::raise(91, "The graphics editor is not available"); });
        return false;
    }

    // 1-2: fix the frame state as a new version and reload it.
    gbl::PricedPartList.clear();
    step.run([&] {
        if (!sv.PUT_FRAME || !sv.GET_LAST_FRAME) vb::raise(91, "The frame engine is not available");
        sv.PUT_FRAME(-1, 0, "");
        sv.GET_LAST_FRAME(ed->FrameName);
    });

    // The project database, opened when the editor runs without it.
    dao::Database* db = nullptr;
    step.run([&] { db = &ProjectDatabase(); });

    // 3: the door data, read from the row and written back with the frame.
    project_state::FrameDoorData.clear();
    project_state::FrameDoorFabData.clear();
    if (db) {
        RecallDoorData(ed->FRAMESETID, ed->FRAMEID, project_state::FrameDoorData, project_state::FrameDoorFabData);
    }

    // 4: the take-off, which also redraws the frame and rebuilds its drawing,
    // fabrication and submittal data.
    FrameTotals totals;
    step.run([&] {
        if (!sv.GET_FRAME_TOTALS) vb::raise(91, "The frame take-off is not available");
        sv.GET_FRAME_TOTALS(totals, DONT_SHOW_SCREEN);
    });
    // 5: the part lists go to the trace log with their tags.
    for (int i = 0; i < 15; ++i) modGblProcs::TraceLog(std::string(kPartLists[i].tag) + totals.lists[i]);

    if (!db) return false;
    // Everything the store writes into the project database is one
    // transaction: a failing step leaves the frame stored before as it was.
    bool inTransaction = step.run([&] { db->beginTrans(); });
    if (!project_state::FrameDoorData.empty()) {
        if (!StoreDoorData(ed->FRAMESETID, ed->FRAMEID, project_state::FrameDoorData, project_state::FrameDoorFabData))
            step.dbFailed = true;
    }

    // 7-13: the frame's row.
    std::unique_ptr<dao::Recordset> rs;
    bool found = false;
    step.run([&] {
        rs = db->openRecordset("Frames", dao::RecordsetType::Table);
        found = SeekFrameRow(*rs, ed->FRAMESETID, ed->FRAMEID);
    });
    if (!found) {
        if (inTransaction) step.run([&] { db->rollback(); });
        return false;
    }
    step.run([&] { rs->edit(); });
    auto set = [&](const char* column, const dao::Value& value) { step.run([&] { rs->setField(column, value); }); };
    const double perInch = gbl::ModelUnitsPerInch;
    FrameScalars scalars;
    step.run([&] {
        if (!sv.frameScalars) vb::raise(91, "The frame engine is not available");
        scalars = sv.frameScalars();
    });
    set("FrameSetName", ed->FrameSetName);
    set("FRAMESETID", ed->FRAMESETID);
    set("FrameName", ed->FrameName);
    set("FRAMEID", ed->FRAMEID);
    set("FrameWidth", scalars.FrameWidth);
    set("FrameHeight", scalars.FrameHeight);
    set("FramePanels", scalars.FramePanels);
    set("FrameRows", scalars.FrameRows);
    set("FrameOption", ed->FrameOption);
    set("MaxNumberOfSticks", scalars.StickCount);
    set("NumberThus", static_cast<int>(ed->NumberThus));
    set("MetalGrpName", ed->MetalGrpName);
    set("DoorGrpNames", ed->DoorGrpNames);
    set("BackMbrColor", ed->BackMbrColor);
    set("BackMbrFinishId", static_cast<int>(ed->BackMbrFinishId));
    set("FaceMbrColor", ed->FaceMbrColor);
    set("FaceMbrFinishId", static_cast<int>(ed->FaceMbrFinishId));
    set("DesignStyle", static_cast<int>(ed->DesignStyle));
    set("FrameNotes", ed->FRAME_NOTES);
    set("StandardFabs", ed->STD_FABS);
    set("UserFabs", ed->USER_DEFINED_FABS);
    set("PrinterData", ed->PRINTER_DATA);
    set("TEMPEREDSLOT", gbl::FrameGlassThickness);
    set("GlassType", gbl::FrameGlassThickness);
    set("SpliceData", gbl::FrameSpliceData);
    for (int i = 0; i < 15; ++i) set(kPartLists[i].column, totals.lists[i]);
    set("DOORCOST", totals.lists[15]);
    set("WINDLOAD", gbl::WindLoadAnalysis);
    set("DEADLOAD", gbl::DeadLoadAnalysis);
    set("ManualFrameDimensions", ed->TOTAL_DIMS);
    set("DoorFabRptData", gbl::DoorFabReportData);
    set("FrameFabRptData", gbl::FrameFabReportData);
    set("RO", gbl::RoughOpeningFlag);
    set("Extra Field 1", gbl::BrakeMetalList);
    set("Extra Field 2", gbl::FabRemarksData);
    set("Extra Field 3", gbl::GlassFabPrinterData);
    {
        // The stick fabrication drawing keeps the elevation's scale record in front.
        const std::size_t end = ed->PRINTER_DATA.find(kField);
        const std::string scale = vb::RTrim(ed->PRINTER_DATA.substr(0, end));
        gbl::FabPrinterData = scale + kField + gbl::FabPrinterData;
    }
    set("Extra Field 4", gbl::FabPrinterData);
    set("Extra Field 5", ed->FRAME_STRUCTURAL_PARAMETER_DATA);
    set("ItemType", "Frame");
    set("BottomShim", ed->FRAME_BOTTOM_SHIM / perInch);
    set("TopShim", ed->FRAME_TOP_SHIM / perInch);
    set("LeftShim", ed->FRAME_LEFT_SHIM / perInch);
    set("RightShim", ed->FRAME_RIGHT_SHIM / perInch);

    if (gbl::SavingWindowItem) {
        set("WINDOWLOCATIONS", gbl::WindowLocations);
        for (const char* c : {"SASH_TAG_INFO", "WINDOWSCREENNAME", "WINDOWBALANCE", "SCREEN_TAG_INFO", "GLASS_TAG_INFO",
                              "BUYOUTDATA", "WEIGHT_FACTOR"})
            set(c, "");
        set("SashQty", 0);
        set("LineItemWeight", LINE_ITEM_WEIGHT);
        // "PURE METAL WEIGHT  = <weight>" on the first line of the window text.
        const std::size_t lineEnd = INFO_STR.find("\r\n");
        const std::string line = lineEnd == std::string::npos ? std::string() : vb::RTrim(INFO_STR.substr(0, lineEnd));
        set("MetalWeight", line.size() >= 21 ? vb::Val(line.substr(20)) : 0.0);
        set("WINDOW_FAB_DATA", totals.WIN_FAB_DATA);
    }

    // 11: a frame without doors passes the direct-order validation.
    step.run([&] {
        const dao::Value valid = rs->field("VALIDBDEXPORT");
        if (gbl::DirectOrderValidation && !valid.isNull() && !valid.toBool() &&
            modGblProcs::NullToString(rs->field("BDExportError")).empty() && project_state::FrameDoorData.empty())
            rs->setField("VALIDBDEXPORT", true);
    });

    // 12: the stored frame record, last.
    std::string record;
    step.run([&] {
        if (!sv.recall_frame_data) vb::raise(91, "The frame engine is not available");
        record = sv.recall_frame_data(ed->FrameName);
    });
    if (record.empty()) {
        step.run([&] { rs->cancelUpdate(); });
        result = false;
    } else {
        set("FrameData", record);
        if (step.run([&] { rs->update(); }))
            result = true;
        else
            step.run([&] { rs->cancelUpdate(); });
    }
    step.run([&] { rs->close(); });

    // 15: the frame's submittal items.
    step.run([&] {
        db->execute("DELETE FROM SUBMITTAL WHERE FrameSetID = ? AND FrameID = ?",
                    {dao::Value(ed->FRAMESETID), dao::Value(ed->FRAMEID)});
        auto sub = db->openRecordset("SUBMITTAL", dao::RecordsetType::Table);
        const std::string& items = gbl::SubmittalItemList;
        std::size_t start = 0;
        for (std::size_t end; (end = items.find(kItem, start)) != std::string::npos; start = end + 1) {
            const std::string item = items.substr(start, end - start);
            sub->addNew();
            sub->setField("FrameSetName", ed->FrameSetName);
            sub->setField("FrameName", ed->FrameName);
            sub->setField("FRAMESETID", ed->FRAMESETID);
            sub->setField("FRAMEID", ed->FRAMEID);
            const char* columns[] = {"DOORNAME", "Function", "ProductCode", "Keywords",
                                     "Finish",   "Vendor",   "Description"};
            for (int f = 0; f < 7; ++f)
                sub->setField(columns[f], VBGENIN::FIELD_OF(item, f + 1, std::string_view(&kField, 1)));
            sub->update();
        }
        sub->close();
    });
    // 16: the submittal header, to the architect and to the customer.
    if (!gbl::SubmittalHeaderRecord.empty()) {
        step.run([&] {
            const std::string& h = gbl::SubmittalHeaderRecord;
            auto f = [&](int n) { return n ? VBGENIN::FIELD_OF(h, n, std::string_view(&kField, 1)) : std::string(); };
            db->execute("DELETE FROM SUBHEADER;");
            auto hdr = db->openRecordset("SUBHEADER", dao::RecordsetType::Table);
            const char* columns[] = {
                "Project",       "CUSTOMERNAME", "CUSTOMERADD1",    "CUSTOMERADD2",         "CUSTOMERCITY",
                "CUSTOMERSTATE", "CUSTOMERZIP",  "CUSTOMERCONTACT", "CUSTOMERCONTACTTITLE", "CUSTOMERPHONE",
                "CUSTOMERFAX",   "ArchitecHT",   "RETURNNAME",      "RETURNADD1",           "RETURNADD2",
                "RETURNCITY",    "RETURNSTATE",  "RETURNZIP",       "RETURNPHONE"};
            const int rows[2][19] = {{1, 27, 28, 29, 30, 31, 32, 35, 0, 33, 34, 27, 3, 4, 0, 5, 6, 7, 8},
                                     {1, 18, 19, 0, 21, 22, 23, 26, 0, 24, 25, 27, 3, 4, 0, 5, 6, 7, 8}};
            for (const auto& row : rows) {
                hdr->addNew();
                for (int c = 0; c < 19; ++c) hdr->setField(columns[c], f(row[c]));
                hdr->update();
            }
            hdr->close();
        });
    }

    if (inTransaction) {
        if (step.dbFailed) {
            step.run([&] { db->rollback(); });
            result = false;
        } else if (!step.run([&] { db->commitTrans(); })) {
            step.run([&] { db->rollback(); });
            result = false;
        }
    }

    // 14: the project index dates the project.
    step.run([&] {
        auto index = dao::Database::open(files::resolve("OrderList.mdb"));
        index->execute("UPDATE Project SET DateModified = ? WHERE ProjectName = ? AND Path = ?",
                       {dao::Value(vb::Date()), dao::Value(gbl::CurrentProject), dao::Value(gbl::ProjectFolder)});
        index->close();
    });
    if (step.dbFailed) result = false;

    // 17: the frame's picture is out of date.
    step.run([&] {
        const std::string picture =
            files::insideFolder(files::resolve(gbl::ProjectFolder),
                                gbl::CurrentProject + FrameKeyText(ed->FRAMESETID, ed->FRAMEID) + ".jpg");
        std::error_code ec;
        if (fs::exists(picture)) fs::remove(picture);
    });
    return result;
}

bool LoadSavedFrame(std::int32_t frameSetId, std::int32_t frameId)
{
    Steps step("modDbsUtils: LoadSavedFrame");
    Services& sv = services();
    EditorFrame* ed = sv.editor;
    if (!ed) {
        step.run([] { vb::raise(91, "The graphics editor is not available"); });
        return false;
    }
    bool result = false;
    dao::Database* db = nullptr;
    step.run([&] { db = &ProjectDatabase(); });
    if (!db) return false;
    std::unique_ptr<dao::Recordset> rs;
    bool found = false;
    step.run([&] {
        rs = db->openRecordset("Frames", dao::RecordsetType::Table);
        found = SeekFrameRow(*rs, frameSetId, frameId);
    });
    if (!found) return false;

    // What a damaged record puts back.
    const EditorFrame savedEditor = *ed;
    FrameScalars scalars, savedScalars;
    step.run([&] {
        if (sv.frameScalars) savedScalars = scalars = sv.frameScalars();
    });
    const std::int32_t savedThickness = gbl::FrameGlassThickness;
    const std::string savedSplice = gbl::FrameSpliceData;
    const bool savedRO = gbl::RoughOpeningFlag;

    std::int32_t setId = ed->FRAMESETID, frame = ed->FRAMEID;
    detail::RowReader row(*rs, step);
    row.whole("FrameWidth", scalars.FrameWidth, 1440000);
    row.whole("FrameHeight", scalars.FrameHeight, 960000);
    row.whole("FramePanels", scalars.FramePanels, 4);
    row.whole("FrameRows", scalars.FrameRows, 2);
    row.whole("TEMPEREDSLOT", gbl::FrameGlassThickness, 2500);
    row.text("FrameSetName", ed->FrameSetName);
    row.whole("FRAMESETID", setId, 1);
    row.text("FrameName", ed->FrameName);
    row.whole("FRAMEID", frame, 1);
    row.whole("NumberThus", ed->NumberThus, 1);
    row.text("MetalGrpName", ed->MetalGrpName);
    row.text("DoorGrpNames", ed->DoorGrpNames);
    row.whole("BackMbrColor", ed->BackMbrColor, 0);
    row.whole("BackMbrFinishId", ed->BackMbrFinishId, 1);
    row.whole("FaceMbrColor", ed->FaceMbrColor, 0);
    row.whole("FaceMbrFinishId", ed->FaceMbrFinishId, 1);
    row.whole("DesignStyle", ed->DesignStyle, 0);
    row.text("FrameNotes", ed->FRAME_NOTES);
    row.text("UserFabs", ed->USER_DEFINED_FABS);
    row.text("StandardFabs", ed->STD_FABS);
    row.text("SpliceData", gbl::FrameSpliceData);
    row.text("ManualFrameDimensions", ed->TOTAL_DIMS);
    row.text("Extra Field 5", ed->FRAME_STRUCTURAL_PARAMETER_DATA);
    step.run([&] { gbl::RoughOpeningFlag = modGblProcs::NullToBoolean(rs->field("RO")) != 0; });
    ed->FRAMESETID = setId;
    ed->FRAMEID = frame;
    step.run([&] {
        if (sv.setFrameScalars) sv.setFrameScalars(scalars);
    });

    dao::Value frameData;
    step.run([&] { frameData = rs->field("FrameData"); });
    if (frameData.isNull()) return false;
    std::string record = modGblProcs::NullToString(frameData);

    std::string doorData = project_state::FrameDoorData, doorFabData = project_state::FrameDoorFabData;
    RecallDoorData(ed->FRAMESETID, ed->FRAMEID, doorData, doorFabData);
    const std::string doorCopy = doorData;

    // The stored record becomes the current frame; a damaged one changes nothing.
    try {
        if (!sv.restore_frame_data || !sv.startEngine) vb::raise(91, "The frame engine is not available");
        sv.startEngine();
        std::string work = record;
        sv.restore_frame_data(ed->FrameName, work, "");
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "modDbsUtils: LoadSavedFrame");
        *ed = savedEditor;
        gbl::FrameGlassThickness = savedThickness;
        gbl::FrameSpliceData = savedSplice;
        gbl::RoughOpeningFlag = savedRO;
        step.run([&] {
            if (sv.setFrameScalars) sv.setFrameScalars(savedScalars);
        });
        return false;
    }
    project_state::LoadedFrameData = record;
    project_state::FrameDoorData = doorData;
    project_state::FrameDoorFabData = doorFabData;
    if (!doorCopy.empty() && project_state::FrameDoorData.empty()) {
        project_state::FrameDoorData = doorCopy;
        step.run([&] {
            if (!sv.PUT_FRAME) vb::raise(91, "The frame engine is not available");
            sv.PUT_FRAME(-1, 0, "");
        });
    }

    // The glass list, sized from the restored frame.
    step.run([&] {
        if (sv.frameScalars) scalars = sv.frameScalars();
        project_state::GlassListArray.ReDim({{0, scalars.FramePanels}, {0, scalars.FrameRows}, {0, 1}});
    });
    try {
        LoadLongArray("GlassListArray", frameSetId, frameId);
        result = true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "modDbsUtils: LoadSavedFrame");
        ui::MsgBox("LoadLongArray failed", ui::vbOKOnly);
        result = false;
    }
    step.run([&] { rs->close(); });
    return result;
}

bool LoadLongArray(const std::string&, std::int32_t frameSetId, std::int32_t frameId)
{
    auto& db = project_state::ProjectDB;
    if (!db) vb::raise(91, "Object variable or With block variable not set");
    auto rs = db->openRecordset("SELECT * FROM StickArray WHERE FrameSetId = ? AND FrameId = ?;",
                                dao::RecordsetType::Snapshot, {dao::Value(frameSetId), dao::Value(frameId)});
    auto whole = [&](const char* column) {
        const dao::Value v = rs->field(column);
        if (v.isNull()) vb::raise(94, "Invalid use of Null");
        return vb::CLng(modGblProcs::NullToDouble(v));
    };
    for (; !rs->eof(); rs->moveNext()) {
        if (vb::UCase(modGblProcs::NullToString(rs->field("ArrayName"))) != "GLASSLISTARRAY") continue;
        const std::int32_t c1 = whole("Col1"), c2 = whole("COL2"), c3 = whole("COL3");
        project_state::GlassListArray(c1, c2, c3) = whole("Value");
    }
    rs->close();
    return true;
}

}   // namespace modDbsUtils
