// The data folder choice, case-insensitive path resolution and names kept
// inside their folder.
#include "platform/files/files.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the length of a test.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

TEST(FilesDataDir, ChoiceOrder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string root = tmp.path().toStdString();
    {
        EnvVar data("EQUARRO_DATA", (root + "/fromenv").c_str());
        EnvVar xdg("XDG_DATA_HOME", (root + "/xdg").c_str());
        EXPECT_EQ(files::chooseDataDir(root + "/given/"), root + "/given");
        EXPECT_EQ(files::chooseDataDir(""), root + "/fromenv");
    }
    {
        EnvVar data("EQUARRO_DATA", "");
        EnvVar xdg("XDG_DATA_HOME", (root + "/xdg").c_str());
        EXPECT_EQ(files::chooseDataDir(""), root + "/xdg/eQuarro");
    }
    {
        EnvVar data("EQUARRO_DATA", nullptr);
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", root.c_str());
        EXPECT_EQ(files::chooseDataDir(""), root + "/.local/share/eQuarro");
    }
}

TEST(FilesDataDir, RelativeChoiceBecomesAbsolute)
{
    const std::string chosen = files::chooseDataDir("build/data");
    EXPECT_EQ(chosen, (fs::current_path() / "build/data").lexically_normal().string());
}

class FilesInFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        dir = m_tmp.path().toStdString();
        fs::create_directories(dir + "/Projects/Job Two");
        touch(dir + "/Projects/Job1.mdb");
        touch(dir + "/TEMPDATA.DAT");
        touch(dir + "/a.txt");
        touch(dir + "/A.txt");
        files::setDataDir(dir);
    }
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }

    QTemporaryDir m_tmp;
    std::string dir;
};

TEST_F(FilesInFolder, ResolvesEachComponentIgnoringCase)
{
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"tempdata.dat", "/TEMPDATA.DAT"},
        {"TEMPDATA.DAT", "/TEMPDATA.DAT"},
        {"\\PROJECTS\\job1.MDB", "/Projects/Job1.mdb"},
        {"projects/JOB TWO", "/Projects/Job Two"},
        {"Projects\\\\job two\\", "/Projects/Job Two/"},      // doubled and trailing separators
        {"projects\\New Job.mdb", "/Projects/New Job.mdb"},   // missing: given spelling
        {"Missing\\Sub\\x.TXT", "/Missing/Sub/x.TXT"},
        {"Projects\\..\\tempdata.dat", "/TEMPDATA.DAT"},
        {".\\projects", "/Projects"},
        {"A.txt", "/A.txt"},   // the exact spelling wins
        {"a.txt", "/a.txt"},
        {"a.TXT", "/A.txt"},   // else the first in byte order
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files::resolve(c.path), dir + c.expected) << c.path;
}

TEST_F(FilesInFolder, ResolvesAbsolutePathsAndOtherBases)
{
    // The program's folder text followed by a Windows-style tail.
    EXPECT_EQ(files::resolve(dir + "\\PROJECTS\\Job1.MDB"), dir + "/Projects/Job1.mdb");
    EXPECT_EQ(files::resolve("job1.mdb", dir + "/projects"), dir + "/Projects/Job1.mdb");
    EXPECT_EQ(files::resolve("/"), "/");
}

TEST_F(FilesInFolder, OneFileWhateverTheSpelling)
{
    {
        std::ofstream(files::resolve("TEMPDATA.DAT")) << "written";
    }
    std::ifstream in(files::resolve("tempdata.dat"));
    std::string text;
    in >> text;
    EXPECT_EQ(text, "written");
    EXPECT_FALSE(fs::exists(dir + "/tempdata.dat"));
}

TEST_F(FilesInFolder, QueriesAndFolders)
{
    EXPECT_TRUE(files::exists("projects\\job1.mdb"));
    EXPECT_TRUE(files::exists(dir + "/TempData.dat"));
    EXPECT_FALSE(files::exists("nothing.here"));
    EXPECT_TRUE(files::isDirectory("PROJECTS"));
    EXPECT_FALSE(files::isDirectory("tempdata.dat"));

    EXPECT_TRUE(files::makeDirs("PROJECTS\\Export\\2024"));
    EXPECT_TRUE(fs::is_directory(dir + "/Projects/Export/2024"));
    EXPECT_FALSE(fs::exists(dir + "/PROJECTS"));          // no second folder in another case
    EXPECT_TRUE(files::makeDirs("projects"));             // already there
    EXPECT_FALSE(files::makeDirs("tempdata.dat\\sub"));   // a file is in the way
}

TEST_F(FilesInFolder, NamesFromOutsideStayInTheirFolder)
{
    const std::string refused[] = {
        "",     ".",   "..",          "..\\x",       "../x", "a/b",
        "a\\b", "C:x", "C:\\Windows", "/etc/passwd", "\\x",  std::string("a\0b", 3),
    };
    for (const std::string& name : refused) {
        EXPECT_FALSE(files::isSafeName(name)) << name;
        try {
            files::insideFolder(dir + "/Projects", name);
            ADD_FAILURE() << "accepted " << name;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrBadFileName);
            EXPECT_NE(e.description().find("\"" + name + "\""), std::string::npos) << e.description();
        }
    }
    const struct {
        const char* name;
        const char* expected;
    } accepted[] = {
        {"JOB1.MDB", "/Projects/Job1.mdb"},
        {"New Job.mdb", "/Projects/New Job.mdb"},
        {"a..b", "/Projects/a..b"},
        {".hidden", "/Projects/.hidden"},
    };
    for (const auto& c : accepted) {
        EXPECT_TRUE(files::isSafeName(c.name)) << c.name;
        EXPECT_EQ(files::insideFolder(dir + "/projects", c.name), dir + c.expected);
    }
    EXPECT_EQ(files::insideFolder("", "tempdata.dat"), dir + "/TEMPDATA.DAT");   // the data folder
}

}   // namespace
