#include "app/packSubmittal.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"
#include "server/modProcesses.h"

#include <QTemporaryDir>

#include <filesystem>

namespace packSubmittal {

namespace fs = std::filesystem;

std::string& PackerProgram()
{
    static std::string program = "gcab";
    return program;
}

namespace {

// A make-table copy: a new table of the given name with the columns of the
// query (their definitions taken from the source table), then its rows.
void copyTable(dao::Database& source, const std::string& sourceTable, const std::string& select, dao::Database& target,
               const std::string& newName)
{
    const dao::TableDef sourceDef = source.tableDef(source.checkedTableName(sourceTable));
    auto rs = source.openRecordset(select, dao::RecordsetType::Snapshot);
    dao::TableDef def;
    def.name = newName;
    for (int i = 0; i < rs->fieldCount(); ++i) {
        const std::string column = rs->fieldName(i);
        dao::FieldDef f;
        if (const dao::FieldDef* s = sourceDef.field(column)) f = *s;
        f.name = column;
        if (f.type == dao::FieldType::Counter) f.type = dao::FieldType::Long;
        f.required = false;
        def.fields.push_back(f);
    }
    target.createTable(def);
    auto out = target.openRecordset(newName, dao::RecordsetType::Table);
    while (!rs->eof()) {
        out->addNew();
        for (int i = 0; i < rs->fieldCount(); ++i) out->setField(i, rs->field(i));
        out->update();
        rs->moveNext();
    }
}

std::string selectAll(const std::string& table)
{
    return "SELECT * FROM " + dao::quoteIdentifier(table);
}

}   // namespace

Result PackFiles(std::string& project, std::string& projectFolder, const std::string& dataFolder)
{
    Result r;
    try {
        if (project.size() >= 4 && vb::UCase(project.substr(project.size() - 4)) == ".MDB")
            project.erase(project.size() - 4);
        if (projectFolder.empty()) projectFolder = files::resolve("PROJECTS", dataFolder);

        // Names from data stay inside their folders.
        const std::string projectDb = files::resolve(files::insideFolder(projectFolder, project + ".mdb"));
        r.cabinetPath = files::resolve(files::insideFolder(dataFolder, project + ".cab"));
        const std::string tmpl = files::resolve("SubmittalData.mdb", dataFolder);
        if (!files::exists(tmpl)) throw vb::Error(vb::ErrFileNotFound, "File not found: SubmittalData.mdb");
        if (!gbl::FnlxDB || !gbl::DataDB) throw vb::Error(91, "Object variable or With block variable not set");

        QTemporaryDir work;
        if (!work.isValid()) throw vb::Error(vb::ErrPathNotFound, "Path not found");
        const std::string workFolder = work.path().toStdString();
        const std::string workName = project + ".mdb";
        const std::string workDb = (fs::path(workFolder) / workName).string();
        fs::copy_file(tmpl, workDb, fs::copy_options::overwrite_existing);
        {
            auto target = dao::Database::open(workDb);
            copyTable(*gbl::FnlxDB, "FL_LABOR MATRIX", selectAll("FL_LABOR MATRIX"), *target, "FL_LABOR MATRIX");
            copyTable(*gbl::FnlxDB, "FL_RACK SCHEDULE 1", selectAll("FL_RACK SCHEDULE 1"), *target,
                      "FL_RACK SCHEDULE 1");
            copyTable(*gbl::DataDB, "FL_GLAZING PRICING",
                      selectAll("FL_GLAZING PRICING") + " WHERE PRICE IS NOT NULL AND PRICE <> '0' AND PRICE <> ''",
                      *target, "FL_GLAZING PRICING");
            dao::OpenOptions readOnly;
            readOnly.readOnly = true;
            auto prj = dao::Database::open(projectDb, readOnly);
            copyTable(*prj, "SUBMITTAL", selectAll("SUBMITTAL"), *target, "SUBMITTAL");
            copyTable(*prj, "SUBHEADER", selectAll("SUBHEADER"), *target, "SUBHEADER");
            copyTable(*prj, "Frames", "SELECT FrameSetID, FrameID, FrameSetName, FrameName, MetalLaborData FROM Frames",
                      *target, "MetalLaborData");
            prj->close();
            target->close();
        }

        std::error_code ec;
        fs::remove(r.cabinetPath, ec);   // a failure to delete is ignored
        const std::string cabName = project + ".cab";
        const bool finished = modProcesses::RunAndWait(PackerProgram(), {"-c", "-n", cabName, workName}, kPackerWaitMs,
                                                       false, true, workFolder);
        const std::string builtCab = (fs::path(workFolder) / cabName).string();
        if (finished && fs::exists(builtCab) && fs::file_size(builtCab) > 0) {
            fs::copy_file(builtCab, r.cabinetPath, fs::copy_options::overwrite_existing);
            r.packed = true;
        }
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmMain: PackSubmittal");
        r.packed = false;
        return r;
    }

    if (!r.packed) return r;
    try {
        const std::string orderList = files::resolve("OrderList.mdb", dataFolder);
        auto db = dao::Database::open(orderList);
        db->execute("UPDATE Project SET Submittals = ? WHERE ProjectName = ? AND Path = ?",
                    {dao::Value(true), dao::Value(project), dao::Value(projectFolder)});
        db->close();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, "frmMain: PackSubmittal");
    }
    return r;
}

}   // namespace packSubmittal
