// The frame-set library "FrameSetLib.mdb": frame sets and frames copied into
// the current project.  Rows are copied column by column by name, so a
// library written by another layout of the tables still lands in the right
// columns; library columns the project's table lacks are left out.
#include "project/modDbsUtils_frames.h"

#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"
#include "platform/vb/vb.h"
#include "project/modDbsUtils_private.h"
#include "project/modDbsUtils_projects.h"
#include "project/project_state.h"

#include <map>

namespace modDbsUtils {

using detail::openProject;

namespace {

// Adds a row to `to` holding every column of the current row of `from` that
// `to` also has (matched by name, any letter case), with the given columns
// (upper-case names) replaced.
void copyRow(dao::Recordset& from, dao::Recordset& to, const std::map<std::string, dao::Value>& replaced)
{
    to.addNew();
    for (int i = 0; i < from.fieldCount(); ++i) {
        const std::string name = from.fieldName(i);
        const int target = to.fieldIndex(name);
        if (target < 0) continue;
        const auto r = replaced.find(vb::UCase(name));
        to.setField(target, r != replaced.end() ? r->second : from.field(i));
    }
    to.update();
}

std::shared_ptr<dao::Database> openLibrary()
{
    return dao::Database::open(files::resolve("FrameSetLib.mdb"));
}

}   // namespace

bool CopyLibraryFrameSet(const std::string& frameSetName)
{
    dao::Database& db = openProject();
    auto library = openLibrary();
    const std::int32_t newId = GetNextFrameSetId(true);
    auto libSets = library->openRecordset("SELECT * FROM FrameSets WHERE FrameSetName = ?",
                                          dao::RecordsetType::Snapshot, {dao::Value(frameSetName)});
    if (libSets->eof()) {
        ui::MsgBox("Error: Library frame not found?", ui::vbOKOnly);
        return false;
    }
    const std::int32_t libId = modGblProcs::NullToLong(libSets->field("FRAMESETID"));
    // The whole copy is one transaction: a failure leaves no half-copied set.
    db.beginTrans();
    try {
        auto sets = db.openRecordset("FrameSets", dao::RecordsetType::Table);
        copyRow(*libSets, *sets, {{"FRAMESETNAME", dao::Value(frameSetName)}, {"FRAMESETID", dao::Value(newId)}});
        auto libFrames = library->openRecordset("SELECT * FROM Frames WHERE FRAMESETID = ?",
                                                dao::RecordsetType::Snapshot, {dao::Value(libId)});
        auto frames = db.openRecordset("Frames", dao::RecordsetType::Table);
        auto props = db.openRecordset("StickProps", dao::RecordsetType::Table);
        for (; !libFrames->eof(); libFrames->moveNext()) {
            const std::int32_t frameId = modGblProcs::NullToLong(libFrames->field("FRAMEID"));
            copyRow(*libFrames, *frames,
                    {{"FRAMEKEY", dao::Value(FrameKeyText(newId, frameId))},
                     {"FRAMESETNAME", dao::Value(frameSetName)},
                     {"FRAMESETID", dao::Value(newId)}});
            auto libProps =
                library->openRecordset("SELECT * FROM StickProps WHERE FRAMESETID = ? AND FRAMEID = ?",
                                       dao::RecordsetType::Snapshot, {dao::Value(libId), dao::Value(frameId)});
            for (; !libProps->eof(); libProps->moveNext())
                copyRow(*libProps, *props, {{"FRAMESETID", dao::Value(newId)}});
        }
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
    library->close();
    return true;
}

bool CopyLibraryFrame(std::int32_t libraryFrameSetId, std::int32_t& libraryFrameId, std::int32_t projectFrameSetId,
                      std::int32_t& frameCount)
{
    try {
        dao::Database& db = openProject();
        auto sets = db.openRecordset("FrameSets", dao::RecordsetType::Dynaset);
        if (!sets->findFirst("FRAMESETID = ?", {dao::Value(projectFrameSetId)})) {
            ui::MsgBox("Error: Project frame set not found?", ui::vbOKOnly);
            return false;
        }
        const dao::Value count = sets->field("FrameCount");
        if (count.isNull()) vb::raise(94, "Invalid use of Null");
        std::int32_t n = vb::CLng(static_cast<double>(modGblProcs::NullToLong(count)) + 1);
        const std::string setName = modGblProcs::NullToString(sets->field("FrameSetName"));
        // The set's count may name a frame the set has already (frames are
        // numbered across the project): the copy takes the next free id.
        {
            auto taken = db.openRecordset("SELECT MAX(FRAMEID) FROM Frames WHERE FRAMESETID = ? AND FRAMEID >= ?",
                                          dao::RecordsetType::Snapshot, {dao::Value(projectFrameSetId), dao::Value(n)});
            if (!taken->eof() && !taken->field(0).isNull()) n = vb::CLng(taken->field(0).toDouble() + 1);
        }
        sets->edit();
        sets->setField("FrameCount", n);
        sets->update();
        sets->close();
        frameCount = n;
        db.execute("UPDATE Project SET FrameCount = FrameCount + 1;");
        db.execute("UPDATE Project SET TotalFrameCount = TotalFrameCount + 1;");

        auto library = openLibrary();
        auto libFrame = library->openRecordset("SELECT * FROM Frames WHERE FRAMESETID = ? AND FRAMEID = ?",
                                               dao::RecordsetType::Snapshot,
                                               {dao::Value(libraryFrameSetId), dao::Value(libraryFrameId)});
        if (libFrame->eof()) {
            ui::MsgBox("Error: Library frame not found?", ui::vbOKOnly);
            return false;
        }
        auto frames = db.openRecordset("Frames", dao::RecordsetType::Table);
        copyRow(*libFrame, *frames,
                {{"FRAMESETID", dao::Value(projectFrameSetId)},
                 {"FRAMEID", dao::Value(n)},
                 {"FRAMENAME", dao::Value("Frame " + std::to_string(n))},
                 {"FRAMESETNAME", dao::Value(setName)},
                 {"FRAMEKEY", dao::Value(FrameKeyText(projectFrameSetId, n))}});
        library->close();
        libraryFrameId = n;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}   // namespace modDbsUtils
