// The project explorer's file and database work: program databases are never
// touched, projects are copied, renamed and removed, frame sets and frames are
// renamed and deleted with bound values, the tree and the recent slots.
#include "common/modDbsUtils_services.h"
#include "platform/seam.h"
#include "platform/settings/settings.h"
#include "project/projectExplorer.h"
#include "support/project_fixture.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace pe = projectExplorer;

const std::string F(1, static_cast<char>(250));

class ExplorerTest : public testsupport::ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        // The explorer works on files: the project is not held open.
        project_state::ProjectDB->close();
        project_state::ProjectDB.reset();
        settings::setStoreFile(path("settings.ini"));
    }
    std::string projects() const { return path("Projects"); }
    void addFrameSet(int id, const std::string& name)
    {
        auto d = dao::Database::open(projectFile());
        d->execute("INSERT INTO FrameSets (FRAMESETID, FrameSetName) VALUES (?, ?)", {id, name});
    }
    void addFrame(int set, int id, const dao::Value& name, const std::string& printer = {})
    {
        auto d = dao::Database::open(projectFile());
        d->execute(
            "INSERT INTO Frames (FRAMESETID, FRAMEID, FrameName, FrameSetName, PrinterData) VALUES (?, ?, ?, "
            "'x', ?)",
            {set, id, name, printer});
        for (const char* t :
             {"StickArray", "AddBrakeMetal", "AddGlass", "AddHardware", "AddMetal", "AddVinyl", "DoorList"})
            d->execute(std::string("INSERT INTO ") + t + " (FrameSetId, FrameId) VALUES (?, ?)", {set, id});
    }
    long rows(const std::string& sql, const std::vector<dao::Value>& params = {})
    {
        auto d = dao::Database::open(projectFile());
        return count(*d, sql, params);
    }
};

TEST_F(ExplorerTest, NoProgramDatabaseCanBeDeletedRenamedOrReplaced)
{
    // The program databases of the data folder: named ones and a catalog.
    for (const char* name :
         {"Fnlx", "OrderList", "Recap", "CutList", "FrameSetLib", "SubmittalData", "Catalog1", "PurchaseOrders"}) {
        if (!fs::exists(path(std::string(name) + ".mdb")))
            dao::Database::create(path(std::string(name) + ".mdb"))->execute("CREATE TABLE T (A LONG)");
    }
    fs::copy_file(projectFile(), path("MyJob.mdb"));   // a project kept in the data folder is a project
    const std::string data = m_root;
    const std::vector<std::string> listed = pe::ProjectFileList(data);
    EXPECT_EQ(listed, std::vector<std::string>{"MyJob"});
    for (const char* name : {"Fnlx", "OrderList", "Recap", "CutList", "FrameSetLib", "SubmittalData", "Catalog1",
                             "PurchaseOrders", "Project", "fnlx", "PROJECT"}) {
        SCOPED_TRACE(name);
        const std::string file = pe::projectFile(data, name);
        const auto sizeBefore = fs::file_size(file);
        EXPECT_TRUE(pe::isProgramDatabase(data, name));
        EXPECT_THROW(pe::RemoveProject(data, name, true), vb::Error);
        EXPECT_THROW(pe::RemoveProject(data, name, false), vb::Error);
        EXPECT_THROW(pe::RenameProject(data, name, "Stolen"), vb::Error);
        EXPECT_THROW(pe::RenameProject(data, "MyJob", name), vb::Error);
        EXPECT_THROW(pe::CopyProject(data, "MyJob", name), vb::Error);
        EXPECT_THROW(pe::CopyProject(data, name, "Stolen"), vb::Error);
        EXPECT_TRUE(fs::exists(file));
        EXPECT_EQ(fs::file_size(file), sizeBefore);
        EXPECT_FALSE(fs::exists(path("Stolen.mdb")));
    }
    EXPECT_TRUE(fs::exists(path("MyJob.mdb")));
    // The system names are refused in any folder; "Recap" in a project folder is a project.
    fs::copy_file(projectFile(), path("Projects/Cutlist.mdb"));
    fs::copy_file(projectFile(), path("Projects/Recap.mdb"));
    EXPECT_THROW(pe::RemoveProject(projects(), "Cutlist", false), vb::Error);
    EXPECT_TRUE(fs::exists(path("Projects/Cutlist.mdb")));
    pe::RemoveProject(projects(), "Recap", false);
    EXPECT_FALSE(fs::exists(path("Projects/Recap.mdb")));
}

TEST_F(ExplorerTest, FileListIsSortedAndSkipsOtherFiles)
{
    fs::copy_file(projectFile(), path("Projects/alpha.mdb"));
    fs::copy_file(projectFile(), path("Projects/Zed.mdb"));
    fs::copy_file(projectFile(), path("Projects/Project.mdb"));   // a system name in a project folder
    writeFile("Projects/notes.txt", "x");
    EXPECT_EQ(pe::ProjectFileList(projects()), (std::vector<std::string>{"alpha", "Job", "Project", "Zed"}));
    EXPECT_TRUE(pe::ProjectFileList(path("missing")).empty());
}

TEST_F(ExplorerTest, TypedNames)
{
    struct Case {
        std::string name;
        bool ok;
    };
    const Case cases[] = {{"Job 2", true},
                          {"Job:2", true},
                          {"", false},
                          {"a/b", false},
                          {"a\\b", false},
                          {"..", false},
                          {"a..b", false},
                          {std::string(50, 'x'), true},
                          {std::string(51, 'x'), false},
                          {"a\xF9", false},
                          {"a\xFF", false},
                          {"tab\t", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pe::typedNameProblem(c.name).empty(), c.ok);
    }
}

TEST_F(ExplorerTest, CopyMakesANewProjectAndReplacesATarget)
{
    pe::CopyProject(projects(), "Job", "Copy of Job");
    ASSERT_TRUE(fs::exists(path("Projects/Copy of Job.mdb")));
    {
        auto d = dao::Database::open(path("Projects/Copy of Job.mdb"));
        EXPECT_EQ(count(*d, "SELECT * FROM Project WHERE ProjectName = 'Copy of Job'"), 1);
    }
    // Replacing: the old target is removed, then the copy is made.
    addFrameSet(1, "Set A");
    pe::CopyProject(projects(), "Job", "Copy of Job");
    {
        auto d = dao::Database::open(path("Projects/Copy of Job.mdb"));
        EXPECT_EQ(count(*d, "SELECT * FROM FrameSets"), 1);
    }
    // Onto itself in another letter case: refused, the source untouched.
    EXPECT_THROW(pe::CopyProject(projects(), "Job", "JOB"), vb::Error);
    EXPECT_EQ(rows("SELECT * FROM Project WHERE ProjectName = 'Job'"), 1);
    EXPECT_THROW(pe::CopyProject(projects(), "Missing", "Other"), vb::Error);
    EXPECT_FALSE(fs::exists(path("Projects/Other.mdb")));
    EXPECT_FALSE(fs::exists(path("Projects/Other.mdb.copying")));
}

TEST_F(ExplorerTest, RenameMovesTheFileAndItsProjectRows)
{
    fs::copy_file(projectFile(), path("Projects/Other.mdb"));
    EXPECT_THROW(pe::RenameProject(projects(), "Job", "OTHER"), vb::Error);   // taken in another case
    EXPECT_THROW(pe::RenameProject(projects(), "Job", "job"), vb::Error);     // itself
    EXPECT_TRUE(fs::exists(projectFile()));
    pe::RenameProject(projects(), "Job", "Renamed");
    EXPECT_FALSE(fs::exists(projectFile()));
    auto d = dao::Database::open(path("Projects/Renamed.mdb"));
    EXPECT_EQ(count(*d, "SELECT * FROM Project WHERE ProjectName = 'Renamed'"), 1);
}

TEST_F(ExplorerTest, RemoveToTheRecycleBinOrAtOnce)
{
    fs::copy_file(projectFile(), path("Projects/Gone.mdb"));
    project_state::ProjectDB = dao::Database::open(projectFile());   // held open: released first
    pe::RemoveProject(projects(), "Job", true);
    EXPECT_FALSE(fs::exists(projectFile()));
    EXPECT_FALSE(project_state::ProjectDB);
    pe::RemoveProject(projects(), "Gone", false);
    EXPECT_FALSE(fs::exists(path("Projects/Gone.mdb")));
    EXPECT_NO_THROW(pe::RemoveProject(projects(), "Gone", false));   // already gone
    EXPECT_THROW(pe::RemoveProject(projects(), "../Project", false), vb::Error);
    EXPECT_TRUE(fs::exists(path("Project.mdb")));
}

TEST_F(ExplorerTest, TreeListsFrameSetsAndFramesInIdOrder)
{
    addFrameSet(2, "Second");
    addFrameSet(1, "First");
    addFrameSet(3, "Empty");
    addFrame(1, 12, "Twelve");
    addFrame(1, 2, "Two");
    addFrame(2, 1, "Two");
    addFrame(2, 5, dao::Value());   // no name: not shown
    const auto tree = pe::ProjectTree(projects(), "Job");
    std::vector<std::string> keys;
    for (const auto& n : tree) keys.push_back(n.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "AJob", "FS" + F + "First" + F + "1" + F, "FR" + F + "First" + F + "1" + F + "Two" + F + "2" + F,
                  "FR" + F + "First" + F + "1" + F + "Twelve" + F + "12" + F, "FS" + F + "Second" + F + "2" + F,
                  "FR" + F + "Second" + F + "2" + F + "Two" + F + "1" + F, "FS" + F + "Empty" + F + "3" + F}));
    EXPECT_EQ(tree[3].text, "Twelve");
    EXPECT_EQ(tree[3].level, 2);
    EXPECT_EQ(pe::keyId(tree[3].key, 3), 1);
    EXPECT_EQ(pe::keyId(tree[3].key, 5), 12);
    // Not a project database: the project node alone, reported.
    writeFile("Projects/Bad.mdb", "not a database");
    EXPECT_EQ(pe::ProjectTree(projects(), "Bad").size(), 1u);
    EXPECT_NE(reports(), "");
    EXPECT_FALSE(pe::isProjectDatabase(path("Projects/Bad.mdb")));
    EXPECT_TRUE(pe::isProjectDatabase(projectFile()));
}

TEST_F(ExplorerTest, FrameSetAndFrameRenamesAndDeletesUseBoundValues)
{
    addFrameSet(1, "A");
    addFrameSet(2, "B");
    addFrame(1, 1, "F1");
    addFrame(1, 2, "F2");
    addFrame(2, 1, "G1");
    {
        auto d = dao::Database::open(projectFile());
        pe::RenameFrameSet(*d, 1, "It's; DROP TABLE Frames");
        pe::RenameFrame(*d, 2, 1, "O'Brien");
    }
    EXPECT_EQ(rows("SELECT * FROM FrameSets WHERE FrameSetName = ?", {"It's; DROP TABLE Frames"}), 1);
    EXPECT_EQ(rows("SELECT * FROM Frames WHERE FrameSetName = ?", {"It's; DROP TABLE Frames"}), 2);
    EXPECT_EQ(rows("SELECT * FROM Frames WHERE FrameName = ?", {"O'Brien"}), 1);
    {
        auto d = dao::Database::open(projectFile());
        pe::DeleteFrame(*d, 1, 1);
    }
    for (const char* t :
         {"Frames", "StickArray", "AddBrakeMetal", "AddGlass", "AddHardware", "AddMetal", "AddVinyl", "DoorList"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(rows(std::string("SELECT * FROM ") + t + " WHERE FrameId = 1"), 1);   // set 2's frame 1 stays
        EXPECT_EQ(rows(std::string("SELECT * FROM ") + t + " WHERE FrameSetId = 1"), 1);
    }
    {
        auto d = dao::Database::open(projectFile());
        pe::DeleteFrameSet(*d, 1);
    }
    EXPECT_EQ(rows("SELECT * FROM FrameSets"), 1);
    EXPECT_EQ(rows("SELECT * FROM DoorList WHERE FrameSetId = 1"), 0);
    EXPECT_EQ(rows("SELECT * FROM DoorList WHERE FrameSetId = 2"), 1);
    // An older project without one of the tables: nothing is deleted.
    {
        auto d = dao::Database::open(projectFile());
        d->execute("DROP TABLE AddVinyl");
        EXPECT_ANY_THROW(pe::DeleteFrameSet(*d, 2));
    }
    EXPECT_EQ(rows("SELECT * FROM Frames WHERE FrameSetId = 2"), 1);
}

TEST_F(ExplorerTest, RecentProjectsKeepTenNewestFirst)
{
    std::vector<pe::RecentProject> listed;
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "P" + std::to_string(i);
        fs::copy_file(projectFile(), path("Projects/" + name + ".mdb"));
        pe::UpdateRecentFiles(name, projects(), pe::LoadRecentFiles());
    }
    listed = pe::LoadRecentFiles();
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed.front().name, "P11");
    EXPECT_EQ(listed.back().name, "P2");
    // Reopening the third puts it first; a removed file drops out.
    pe::UpdateRecentFiles("P9", projects(), listed);
    fs::remove(path("Projects/P11.mdb"));
    listed = pe::LoadRecentFiles();
    ASSERT_EQ(listed.size(), 9u);
    EXPECT_EQ(listed[0].name, "P9");
    EXPECT_EQ(listed[1].name, "P10");
    // A stored folder with a trailing separator and a duplicate show once.
    pe::UpdateRecentFiles("P1", projects() + "/", {{"P1", projects()}, {"P1", projects()}});
    listed = pe::LoadRecentFiles();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].folder, projects());
}

TEST_F(ExplorerTest, CreateFromTheTemplateAndItsFailures)
{
    ASSERT_TRUE(pe::CreateProject(projects(), "New One", pe::kNoLibraryFrameSet));
    EXPECT_TRUE(pe::isProjectDatabase(path("Projects/New One.mdb")));
    EXPECT_EQ(gbl::CurrentProject, "New One");
    {
        auto d = dao::Database::open(path("Projects/New One.mdb"));
        EXPECT_EQ(count(*d, "SELECT * FROM Project WHERE ProjectName = 'New One'"), 1);
    }
    // A library that cannot be read: reported, the begun file removed.
    writeFile("FrameSetLib.mdb", "damaged");
    EXPECT_FALSE(pe::CreateProject(projects(), "Half", "Nowhere"));
    EXPECT_FALSE(fs::exists(path("Projects/Half.mdb")));
    EXPECT_FALSE(fs::exists(path("Projects/Half.mdb.creating")));
    // Refused names and program databases create nothing.
    EXPECT_FALSE(pe::CreateProject(projects(), "a/b", ""));
    EXPECT_FALSE(pe::CreateProject(m_root, "OrderList", ""));
    EXPECT_EQ(fs::file_size(path("OrderList.mdb")) > 0, true);
    // A missing template.
    fs::remove(path("Project.mdb"));
    m_ui->shownMessages.clear();
    EXPECT_FALSE(pe::CreateProject(projects(), "NoTemplate", ""));
    EXPECT_FALSE(fs::exists(path("Projects/NoTemplate.mdb")));
    EXPECT_EQ(m_ui->shownMessages,
              (std::vector<std::string>{"Error: locating Project database", "Error creating project database"}));
}

TEST_F(ExplorerTest, LibraryListAndDelete)
{
    EXPECT_EQ(pe::LibraryFrameSetNames(), std::vector<std::string>{pe::kNoLibraryFrameSet});
    auto lib = dao::Database::create(path("FrameSetLib.mdb"));
    lib->execute("CREATE TABLE FrameSets (FrameSetName TEXT(50))");
    lib->execute("CREATE TABLE Frames (FrameSetName TEXT(50))");
    lib->execute("INSERT INTO FrameSets VALUES ('Store''s front')");
    lib->execute("INSERT INTO FrameSets VALUES ('Other')");
    lib->execute("INSERT INTO Frames VALUES ('Store''s front')");
    lib->close();
    EXPECT_EQ(pe::LibraryFrameSetNames(), (std::vector<std::string>{pe::kNoLibraryFrameSet, "Store's front", "Other"}));
    pe::DeleteLibraryFrameSet("Store's front");
    EXPECT_EQ(pe::LibraryFrameSetNames(), (std::vector<std::string>{pe::kNoLibraryFrameSet, "Other"}));
}

TEST_F(ExplorerTest, NamePromptCycle)
{
    const std::string I(1, static_cast<char>(255));
    std::vector<std::string> answers{F + I, "  " + std::string(51, 'n') + F + I, "Taken" + F + I, "a.b" + F + I,
                                     " Fine " + F + I};
    std::vector<std::string> specs;
    seam::Guard<modDbsUtils::Services> guard(modDbsUtils::services());
    modDbsUtils::services().quickScreenPrompt = [&](const std::string&, const std::string& spec, std::int16_t,
                                                    std::int16_t, std::int16_t) {
        specs.push_back(spec);
        if (answers.empty()) return std::string();
        std::string a = answers.front();
        answers.erase(answers.begin());
        return a;
    };
    pe::NamePrompt p;
    p.caption = "Change Project Name";
    p.label = "Enter New Name For:  \"Job\"";
    p.firstDefault = "first";
    p.tooLongMessage = "too long";
    p.blankMessage = "blank";
    const std::string name = pe::AskName(p, [](const std::string& n) { return vb::UCase(n) == "TAKEN"; });
    EXPECT_EQ(name, "Fine");
    ASSERT_EQ(specs.size(), 5u);
    EXPECT_EQ(pe::keyField(specs[0], 6), "first");
    EXPECT_EQ(pe::keyField(specs[1], 6), "");                     // a rename empties it after a blank
    EXPECT_EQ(pe::keyField(specs[2], 6), std::string(50, 'n'));   // first 50 after too long
    EXPECT_EQ(pe::keyField(specs[3], 6), "Taken");                // the taken name
    EXPECT_EQ(m_ui->shownTitles[1], "Name Is Too Long");
    // Cancel ends with nothing.
    EXPECT_EQ(pe::AskName(p, nullptr), "");
}

}   // namespace
