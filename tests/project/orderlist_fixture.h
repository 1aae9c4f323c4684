// A data folder for the project list: a master database with the tables the
// list reads, the project template built from its SQL, a "Projects" folder,
// a settings file of its own and scripted message boxes and prompts.
#pragma once

#include "common/gbl.h"
#include "common/modDbsUtils_menu.h"
#include "common/modDbsUtils_prompt.h"
#include "common/modDbsUtils_services.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/files/files.h"
#include "platform/seam.h"
#include "platform/settings/settings.h"
#include "platform/ui/mainWindowLink.h"
#include "platform/ui/ui.h"
#include "project/frmOrderList.h"
#include "project/projectDates.h"
#include "project/project_services.h"
#include "project/project_state.h"
#include "support/project_template.h"
#include "support/temp_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A project row of a test project.
struct ProjectRowSpec {
    std::string storedName;   // ProjectName inside the file; empty: the file's name
    std::string customer = "Acme Glass";
    std::optional<double> created = 45000.5, modified = 45001.25;
    long frameSets = 2, frames = 5;
    bool quickQuote = false;
};

inline ProjectRowSpec rowSpec(const std::function<void(ProjectRowSpec&)>& change)
{
    ProjectRowSpec s;
    change(s);
    return s;
}

// Records what the list asks of its window.
class RecordingOrderListView : public project::OrderListView {
public:
    int refreshes = 0;
    bool enabled = true, hidden = false, unloaded = false, ended = false;
    int generalInfos = 0;
    std::function<void()> onGeneralInfo;
    std::string openAnswer, saveAnswer;
    void rowsChanged() override { ++refreshes; }
    void setWindowEnabled(bool e) override { enabled = e; }
    bool windowVisible() const override { return !hidden; }
    void hideWindow() override { hidden = true; }
    void unloadWindow() override { unloaded = true; }
    void showGeneralInfo() override
    {
        ++generalInfos;
        if (onGeneralInfo) onGeneralInfo();
    }
    std::string openFileDialog(const std::string&, const std::string&) override { return openAnswer; }
    std::string saveFileDialog(const std::string&, const std::string&) override { return saveAnswer; }
    void focusEdit() override {}
    void endProgram() override { ended = true; }
};

class OrderListTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        settings::setStoreFile(path("settings.ini"));
        scripted = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(scripted);
        promptGuard = std::make_unique<seam::Guard<modDbsUtils::Services>>(modDbsUtils::services());
        modDbsUtils::services().quickScreenPrompt = [this](const std::string&, const std::string& spec, std::int16_t,
                                                           std::int16_t, std::int16_t) {
            prompts.push_back(spec);
            if (promptAnswers.empty()) return std::string();
            std::string a = promptAnswers.front();
            promptAnswers.pop_front();
            return a;
        };
        modDbsUtils::ClearMenuResponses();
        modGblProcs::SetErrorReportText({});
        project::calls().clear();
        master = dao::Database::create(path("Fnlx.mdb"));
        master->execute("CREATE TABLE ProjectPath (DefaultProjectPath TEXT(255))");
        master->execute(
            "CREATE TABLE \"FL_INSTALL DATA\" (\"CO NAME\" TEXT(255), Address TEXT(255), CITY TEXT(255), "
            "State TEXT(255), ZIP TEXT(255))");
        master->execute(
            "CREATE TABLE CUSTOMER (Name TEXT(255), O4 LONG, \"CUSTOMER ADDRESS1\" TEXT(255), "
            "\"CUSTOMER ADDRESS2\" TEXT(255), \"CUSTOMER CITY\" TEXT(255), \"CUSTOMER STATE\" TEXT(255), "
            "\"CUSTOMER ZIP\" TEXT(255))");
        master->execute("CREATE TABLE ARCHITECTS (Name TEXT(255), O4 LONG)");
        gbl::FnlxDB = master;
        buildProjectTemplate(path("Project.mdb"));
        QDir().mkpath(QString::fromStdString(projects()));
        gbl::CurrentProject.clear();
        gbl::ProjectFolder.clear();
        gbl::QuickQuoteProject = false;
    }
    void TearDown() override
    {
        list.reset();
        if (project_state::ProjectDB) project_state::ProjectDB.reset();
        gbl::FnlxDB.reset();
        master.reset();
        gbl::CurrentProject.clear();
        gbl::ProjectFolder.clear();
        gbl::QuickQuoteProject = false;
        gbl::OrderListOpen = false;
        promptGuard.reset();
        modDbsUtils::ClearMenuResponses();
        modGblProcs::SetErrorReportText({});
        project::calls().clear();
        ui::setBackend(nullptr);
        settings::setStoreFile({});
        DataFolderTest::TearDown();
    }

    std::string projects() const { return path("Projects"); }

    // A project file made from the template, with one Project row.
    void makeProject(const std::string& folder, const std::string& fileName, const ProjectRowSpec& spec = {})
    {
        QDir().mkpath(QString::fromStdString(folder));
        const std::string target = folder + "/" + fileName;
        QFile::remove(QString::fromStdString(target));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(path("Project.mdb")), QString::fromStdString(target)));
        auto db = dao::Database::open(target);
        const std::string name = spec.storedName.empty() ? project::projectNameOfFile(fileName) : spec.storedName;
        auto date = [](const std::optional<double>& d) { return d ? dao::Value(*d) : dao::Value(); };
        db->execute(
            "INSERT INTO Project (ProjectName, Customer, DateCreated, DateModified, FrameSetCount, FrameCount, "
            "QuickQuote) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {dao::Value(name), dao::Value(spec.customer), date(spec.created), date(spec.modified),
             dao::Value(static_cast<long long>(spec.frameSets)), dao::Value(static_cast<long long>(spec.frames)),
             dao::Value(spec.quickQuote)});
    }

    // The list's logic, loaded on this folder.
    project::frmOrderList& load()
    {
        list = std::make_unique<project::frmOrderList>(&view);
        list->Form_Load();
        return *list;
    }

    std::vector<std::string> rowNames() const
    {
        std::vector<std::string> out;
        for (const auto& r : list->rows()) out.push_back(r.cells[project::colProjectName]);
        return out;
    }

    long indexCount(const std::string& where = "1=1", const std::vector<dao::Value>& params = {}) const
    {
        auto db = dao::Database::open(path("OrderList.mdb"));
        auto rs =
            db->openRecordset("SELECT COUNT(*) FROM Project WHERE " + where, dao::RecordsetType::Snapshot, params);
        return static_cast<long>(rs->field(0).toInt64());
    }

    static std::string fileHash(const std::string& file)
    {
        QFile f(QString::fromStdString(file));
        if (!f.open(QIODevice::ReadOnly)) return "missing";
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
    }

    std::shared_ptr<ui::ScriptedBackend> scripted;
    std::shared_ptr<dao::Database> master;
    std::unique_ptr<seam::Guard<modDbsUtils::Services>> promptGuard;
    std::deque<std::string> promptAnswers;
    std::vector<std::string> prompts;
    RecordingOrderListView view;
    std::unique_ptr<project::frmOrderList> list;
};

}   // namespace testsupport
