// A temporary folder that is the program's data folder for one test: the
// files layer and gbl::DefaultDataFolder point at it, numbered files are
// closed before and after, and the previous default folder is put back.
#pragma once

#include "common/NEW_UTILS.h"
#include "common/gbl.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path().toStdString();
        files::setDataDir(m_root);
        m_savedFolder = gbl::DefaultDataFolder;
        gbl::DefaultDataFolder = m_root + "\\";
        NEW_UTILS::closeAllFiles();
    }
    void TearDown() override
    {
        NEW_UTILS::closeAllFiles();
        gbl::DefaultDataFolder = m_savedFolder;
    }

    std::string path(const std::string& name) const { return m_root + "/" + name; }
    std::string readFile(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeFile(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    QTemporaryDir m_dir;
    std::string m_root;
    std::string m_savedFolder;
};

}   // namespace testsupport
