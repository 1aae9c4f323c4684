// Cabinet files through the outside packer: what is packed lists back under
// its own names, and every way the packer can fail raises an error and leaves
// no cabinet behind.
#include "platform/cabinet/cabinet.h"
#include "platform/seam.h"
#include "platform/vb/vb.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class CabinetTest : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& bytes = "data")
    {
        const std::string p = dir.path().toStdString() + "/" + name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    QTemporaryDir dir;
};

TEST_F(CabinetTest, PackedFilesListBackUnderTheirOwnNames)
{
    // Names with blanks or a leading dash reach the packer as plain names.
    fs::create_directories(path("sub folder"));
    const std::string a = file("sub folder/Job 1.mdb");
    const std::string b = file("-dash.mdb");
    cabinet::Pack(path("-out put.cab"), {a, b});
    EXPECT_EQ(cabinet::List(path("-out put.cab")), (std::vector<std::string>{"Job 1.mdb", "-dash.mdb"}));
    // Packing again replaces the cabinet.
    cabinet::Pack(path("-out put.cab"), {b});
    EXPECT_EQ(cabinet::List(path("-out put.cab")), std::vector<std::string>{"-dash.mdb"});
}

TEST_F(CabinetTest, FailuresRaiseAndLeaveNoCabinet)
{
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> files;
        const char* says;
    };
    const std::string failing = file("failing-packer", "#!/bin/sh\necho 'disk full'\nexit 3\n");
    fs::permissions(failing, fs::perms::owner_all);
    const std::string silent = file("silent-packer", "#!/bin/sh\nexit 0\n");
    fs::permissions(silent, fs::perms::owner_all);
    const std::string real = file("real.mdb");
    const std::vector<Case> cases = {
        {"a file that is not there", "gcab", {path("missing.mdb")}, "failed"},
        {"no packer", path("no-such-packer"), {real}, "cannot be started"},
        {"a packer that fails", failing, {real}, "disk full"},
        {"a packer that writes nothing", silent, {real}, "no cabinet"},
    };
    for (const Case& c : cases) {
        seam::Guard<std::string> program(cabinet::packerProgram(), c.program);
        file("out.cab", "an older cabinet");
        try {
            cabinet::Pack(path("out.cab"), c.files);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const vb::Error& e) {
            EXPECT_NE(e.description().find(c.says), std::string::npos) << c.what << ": " << e.description();
        }
        EXPECT_FALSE(fs::exists(path("out.cab"))) << c.what;
    }
    EXPECT_THROW(cabinet::List(path("missing.cab")), vb::Error);
}

}   // namespace
