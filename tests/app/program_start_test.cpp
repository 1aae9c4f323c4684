// The program as a user starts it from a terminal without a display: what
// stops it is said on standard error with a failure code, never as an
// uncaught exception, and the help and version need no display at all.
#include "app/frmStartUp.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs a command with no display in its environment; bounded wait.
Outcome runWithoutDisplay(const QString& program, const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Outcome r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        r.err = "did not end";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// The program on a data folder; as root, without the capabilities that pass
// over file permissions, so a read-only folder is read-only for it too.
Outcome runProgram(const std::string& dataFolder)
{
    QStringList args{"--data-dir", QString::fromStdString(dataFolder)};
    if (::geteuid() != 0) return runWithoutDisplay(EQ_PROGRAM, args);
    return runWithoutDisplay("setpriv", QStringList{"--inh-caps=-all", "--bounding-set=-all", EQ_PROGRAM} + args);
}

TEST(ProgramStart, ReadOnlyDataFolderIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    namespace fs = std::filesystem;
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder, writable, fs::perm_options::remove);
    const Outcome r = runProgram(folder);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("The data folder " + folder + " cannot be written"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("terminate"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder + "/viverodu.fle"));
}

TEST(ProgramStart, SecondInstanceOnTheSameFolderSaysSo)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    frmStartUpLogic::SingleInstance first(folder);
    ASSERT_TRUE(first.isFirst());
    const Outcome r = runProgram(folder);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("eQuarro is already running on the data folder " + folder), std::string::npos) << r.err;
}

TEST(ProgramStart, WithoutADisplayTheProgramSaysWhatItNeeds)
{
    QTemporaryDir dir;
    const Outcome r = runProgram(dir.path().toStdString());
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}

TEST(ProgramStart, StartScriptPassesHelpAndVersionWithoutADisplay)
{
    const std::string script = std::string(EQ_SOURCE_ROOT) + "/scripts/start";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    const QString build =
        QString::fromStdString(std::filesystem::path(EQ_PROGRAM).parent_path().parent_path().string());
    struct Case {
        const char* arg;
        const char* startsWith;
    };
    const Case cases[] = {{"--help", "Usage: equarro"}, {"-h", "Usage: equarro"}, {"--version", "eQuarro "}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QProcess p;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        env.insert("EQ_BUILD_DIR", build);
        p.setProcessEnvironment(env);
        p.start(QString::fromStdString(script), {c.arg});
        ASSERT_TRUE(p.waitForFinished(60000)) << c.arg;
        const std::string out = p.readAllStandardOutput().toStdString();
        EXPECT_EQ(p.exitCode(), 0) << c.arg << ": " << p.readAllStandardError().toStdString();
        EXPECT_EQ(out.rfind(c.startsWith, 0), 0u) << c.arg << ": " << out;
    }
}

}   // namespace
