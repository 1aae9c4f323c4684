#include "common/modGblProcs.h"
#include "platform/files/files.h"
#include "server/modNetDB.h"
#include "server/modProcesses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

TEST(RunAndWait, WaitsForTheProgramWithinItsBound)
{
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> args;
        int timeoutMs;
        bool ended;
    };
    const Case cases[] = {
        {"ends at once", "true", {}, 5000, true},
        {"ends with a failure code: the wait still succeeded", "false", {}, 5000, true},
        {"no such program", "/nonexistent/packer", {}, 1000, false},
        {"arguments are not interpreted by a shell", "test", {"a; exit 1", "=", "a; exit 1"}, 5000, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modProcesses::RunAndWait(c.program, c.args, c.timeoutMs, false, true), c.ended) << c.what;
}

// A program still running at the end of its time limit is not waited for: the
// wait fails and the program is ended (no longer there once the wait returns),
// so a hung packer never holds the caller.
TEST(RunAndWait, AProgramPastItsLimitIsEnded)
{
    QTemporaryDir dir;
    const std::string pidFile = dir.path().toStdString() + "/pid";
    // The shell writes its process id and becomes the long sleep.
    EXPECT_FALSE(modProcesses::RunAndWait("sh", {"-c", "echo $$ > \"$0\"; exec sleep 600", pidFile}, 300, false, true));
    std::ifstream in(pidFile);
    long pid = 0;
    ASSERT_TRUE(in >> pid) << "the program did not start";
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(RunAndWait, RunsInTheGivenFolder)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    EXPECT_TRUE(modProcesses::RunAndWait("touch", {"made-here"}, 5000, false, true, folder));
    EXPECT_TRUE(std::filesystem::exists(folder + "/made-here"));
}

TEST(NetworkSetting, ReadsTheFirstLineOrCreatesTheFile)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    files::setDataDir(folder);
    modNetDB::DetermineNetwork();
    EXPECT_EQ(modNetDB::NetworkSetting(), "");
    EXPECT_TRUE(std::filesystem::exists(folder + "/NetInfo.ini"));
    {
        std::ofstream out(folder + "/NetInfo.ini", std::ios::binary);
        out << "SERVER1\r\nsecond line\r\n";
    }
    modNetDB::DetermineNetwork();
    EXPECT_EQ(modNetDB::NetworkSetting(), "SERVER1");
    EXPECT_FALSE(modNetDB::Connected());
    modNetDB::NetDBDisconnect();
    EXPECT_FALSE(modNetDB::Connected());
    EXPECT_EQ(modGblProcs::ErrorReportText(), "");
}
