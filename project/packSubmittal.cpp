#include "project/packSubmittal.h"

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/cabinet/cabinet.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/vb/vb.h"

#include <QTemporaryDir>

#include <filesystem>

namespace packSubmittal {

namespace fs = std::filesystem;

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

// The work folder: a fresh temporary folder, removed when it goes out of scope.
std::string workPath(const QTemporaryDir& work)
{
    if (!work.isValid()) throw vb::Error(vb::ErrPathNotFound, "Path not found: the temporary folder");
    return work.path().toStdString();
}

// Packs the files into a cabinet of that name in the work folder, then puts
// the finished cabinet in place; a cabinet half copied is removed.
void packInto(const std::string& workFolder, const std::string& target, const std::vector<std::string>& packed)
{
    const std::string built = (fs::path(workFolder) / fs::path(target).filename()).string();
    cabinet::Pack(built, packed);
    try {
        fs::copy_file(built, target, fs::copy_options::overwrite_existing);
    } catch (...) {
        std::error_code ec;
        fs::remove(target, ec);
        throw;
    }
}

}   // namespace

std::string uploadPackageName(const std::string& project)
{
    return "quendrix" + project + ".cab";
}

Result BuildSubmittal(const std::string& project, const std::string& projectFolder, const std::string& dataFolder,
                      const std::string& context)
{
    Result r;
    try {
        // Names from the user stay inside their folders.
        const std::string projectDb = files::resolve(files::insideFolder(projectFolder, project + ".mdb"));
        r.cabinetPath = files::resolve(files::insideFolder(dataFolder, project + ".cab"));
        const std::string tmpl = files::resolve("SubmittalData.mdb", dataFolder);
        if (!files::exists(tmpl)) throw vb::Error(vb::ErrFileNotFound, "File not found: SubmittalData.mdb");
        if (!gbl::FnlxDB || !gbl::DataDB) throw vb::Error(91, "Object variable or With block variable not set");

        // The work database is named after the project (the submittal program
        // reads the name from it) and lives only in the temporary folder, so
        // a project named like a program database replaces nothing.
        QTemporaryDir work;
        const std::string workFolder = workPath(work);
        const std::string workDb = (fs::path(workFolder) / (project + ".mdb")).string();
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
        packInto(workFolder, r.cabinetPath, {workDb});
        r.packed = true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, context);
        r.packed = false;
    }
    return r;
}

Result PackFiles(std::string& project, std::string& projectFolder, const std::string& dataFolder)
{
    const char* const context = "frmMain: PackSubmittal";
    if (project.size() >= 4 && vb::UCase(project.substr(project.size() - 4)) == ".MDB")
        project.erase(project.size() - 4);
    if (projectFolder.empty()) projectFolder = files::resolve("PROJECTS", dataFolder);
    Result r = BuildSubmittal(project, projectFolder, dataFolder, context);
    if (!r.packed) return r;
    try {
        const std::string orderList = files::resolve("OrderList.mdb", dataFolder);
        auto db = dao::Database::open(orderList);
        db->execute("UPDATE Project SET Submittals = ? WHERE ProjectName = ? AND Path = ?",
                    {dao::Value(true), dao::Value(project), dao::Value(projectFolder)});
        db->close();
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, context);
    }
    return r;
}

Result BuildUpload(const std::string& project, const std::string& projectFolder, const std::string& dataFolder,
                   const std::string& context)
{
    Result r;
    try {
        const std::string projectDb = files::resolve(files::insideFolder(projectFolder, project + ".mdb"));
        r.cabinetPath = files::resolve(files::insideFolder(dataFolder, uploadPackageName(project)));
        std::error_code ec;
        fs::remove(r.cabinetPath, ec);   // a failure to delete is ignored

        const std::string orders = files::resolve("PurchaseOrders.mdb", dataFolder);
        bool hasOrder = false;
        {
            dao::OpenOptions readOnly;
            readOnly.readOnly = true;
            auto db = dao::Database::open(orders, readOnly);
            auto rs = db->openRecordset("SELECT COUNT(*) FROM POHeader WHERE Project_Name = ?",
                                        dao::RecordsetType::Snapshot, {dao::Value(project)});
            hasOrder = rs->field(0).toInt64() > 0;
            rs.reset();
            db->close();
        }
        if (!hasOrder) return r;
        if (!files::exists(projectDb)) throw vb::Error(vb::ErrFileNotFound, "File not found: " + project + ".mdb");
        QTemporaryDir work;
        packInto(workPath(work), r.cabinetPath, {orders, projectDb});
        r.packed = true;
    } catch (const std::exception& e) {
        modGblProcs::ReportError(e, context);
        r.packed = false;
    }
    return r;
}

}   // namespace packSubmittal
