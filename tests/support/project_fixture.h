// A data folder with the project template, a project index, a recap and a
// purchase-order database, and one open project ("Job" in <data>/Projects)
// made from the template, as the project list leaves it.
#pragma once

#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/ui/ui.h"
#include "project/modDbsUtils_projects.h"
#include "project/project_state.h"
#include "support/project_template.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

class ProjectTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        ui::setBackend(m_ui);
        modGblProcs::SetErrorReportText("");
        buildProjectTemplate(path("Project.mdb"));
        auto index = dao::Database::create(path("OrderList.mdb"));
        index->execute(
            "CREATE TABLE Project (DateCreated DATETIME, ProjectName TEXT(50), Customer TEXT(255), "
            "FrameSetCount LONG, FrameCount LONG, DateModified DATETIME, OrderID SMALLINT, Path TEXT(255), "
            "Submittals BIT DEFAULT 0, BidRecap BIT DEFAULT 0)");
        index->close();
        gbl::ProjectFolder = path("Projects");
        gbl::CurrentProject = "Job";
        if (openProject) {
            ASSERT_TRUE(modDbsUtils::CreateProjectDbs());
            project_state::ProjectDB = dao::Database::open(projectFile());
            modDbsUtils::AddProjectRecord();
        }
    }
    void TearDown() override
    {
        if (project_state::ProjectDB) project_state::ProjectDB->close();
        project_state::ProjectDB.reset();
        gbl::ProjectFolder.clear();
        gbl::CurrentProject.clear();
        ui::setBackend(nullptr);
        modGblProcs::SetErrorReportText("");
        DataFolderTest::TearDown();
    }

    std::string projectFile() const { return path("Projects/Job.mdb"); }
    dao::Database& db() { return *project_state::ProjectDB; }
    std::string reports() const { return modGblProcs::ErrorReportText(); }
    long count(dao::Database& d, const std::string& sql, const std::vector<dao::Value>& params = {})
    {
        auto rs = d.openRecordset("SELECT COUNT(*) FROM (" + sql + ")", dao::RecordsetType::Snapshot, params);
        return static_cast<long>(rs->field(0).toInt64());
    }

    bool openProject = true;
    std::shared_ptr<ui::ScriptedBackend> m_ui = std::make_shared<ui::ScriptedBackend>();
};

}   // namespace testsupport
