#include "common/NEW_UTILS.h"
#include "support/temp_folder.h"
#include "support/vb_error.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::errorOf;

namespace fs = std::filesystem;

const std::string U = "\xFA";
const std::string Y = "\xFF";

std::string entry(const std::string& name, int n)
{
    return name + "=" + U + std::to_string(n) + U + Y;
}

using FilesByName = testsupport::DataFolderTest;

TEST_F(FilesByName, OpeningRegistersOncePerNumber)
{
    std::int32_t n = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("FRAME.TMP", n, "");
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(fs::exists(path("FRAME.TMP")));
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("FRAME.TMP", 1));

    std::int32_t again = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("FRAME.TMP", again, "");
    EXPECT_EQ(again, 1);
    std::int32_t same = 1;
    NEW_UTILS::OPEN_FILE_BY_NAME("FRAME.TMP", same, "");
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("FRAME.TMP", 1));

    std::int32_t five = 5;
    NEW_UTILS::OPEN_FILE_BY_NAME("FRAME.TMP", five, "");
    EXPECT_EQ(five, 5);
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("FRAME.TMP", 1) + entry("FRAME.TMP", 5));

    // The next free number skips those in use; an empty name does nothing.
    std::int32_t next = -3;
    NEW_UTILS::OPEN_FILE_BY_NAME("CADLIST.TXT", next, "");
    EXPECT_EQ(next, 2);
    std::int32_t none = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("", none, "");
    EXPECT_EQ(none, 0);
}

TEST_F(FilesByName, NamesFindTheFileWhateverItsCase)
{
    writeFile("tempdata.dat", "abc");
    std::int32_t n = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("TEMPDATA.DAT", n, "");
    EXPECT_EQ(NEW_UTILS::FILE_LENGTH(n), 3);
    EXPECT_FALSE(fs::exists(path("TEMPDATA.DAT")));   // no second file made
    // The registry compares names exactly: another spelling is another entry.
    std::int32_t m = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("tempdata.dat", m, "");
    EXPECT_NE(m, n);
    EXPECT_EQ(NEW_UTILS::FILE_NAME_OF(m), "tempdata.dat");
}

TEST_F(FilesByName, FolderArgumentAndNamesWithFolders)
{
    fs::create_directory(path("W"));
    std::int32_t n = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("B.DAT", n, m_root + "\\w\\");
    EXPECT_TRUE(fs::exists(path("W/B.DAT")));
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("B.DAT", n));

    std::int32_t k = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME(m_root + "\\W\\A.DAT", k, "");
    EXPECT_TRUE(fs::exists(path("W/A.DAT")));

    // A folder that does not exist fails and registers nothing.
    std::int32_t bad = 0;
    EXPECT_EQ(errorOf([&] { NEW_UTILS::OPEN_FILE_BY_NAME("C.DAT", bad, m_root + "\\nowhere\\"); }),
              vb::ErrPathNotFound);
    EXPECT_EQ(NEW_UTILS::FILE_NAME_OF(3), "");
    // A name never climbs out of its folder.
    EXPECT_EQ(errorOf([&] { NEW_UTILS::OPEN_FILE_BY_NAME("..\\..\\x.dat", bad, ""); }), 52);
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("B.DAT", n) + entry(m_root + "\\W\\A.DAT", k));
}

TEST_F(FilesByName, NumberInUseFailsWithoutRegistering)
{
    std::int32_t n = 4;
    NEW_UTILS::OPEN_FILE_BY_NAME("A.DAT", n, "");
    std::int32_t clash = 4;
    EXPECT_EQ(errorOf([&] { NEW_UTILS::OPEN_FILE_BY_NAME("B.DAT", clash, ""); }), vb::ErrFileAlreadyOpen);
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("A.DAT", 4));
}

TEST_F(FilesByName, NameOfAndCloseByNumber)
{
    for (auto [name, number] : {std::pair{"A", 3}, {"B", 12}, {"C", 4}}) {
        std::int32_t n = number;
        NEW_UTILS::OPEN_FILE_BY_NAME(name, n, "");
    }
    const std::string all = entry("A", 3) + entry("B", 12) + entry("C", 4);
    ASSERT_EQ(NEW_UTILS::OpenFileRegistry(), all);
    EXPECT_EQ(NEW_UTILS::FILE_NAME_OF(12), "B");
    EXPECT_EQ(NEW_UTILS::FILE_NAME_OF(1), "");   // the number must match whole
    EXPECT_EQ(NEW_UTILS::FILE_NAME_OF(2), "");

    NEW_UTILS::CLOSE_FILE_NUMBER(7);
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), all);
    NEW_UTILS::CLOSE_FILE_NUMBER(12);
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("A", 3) + entry("C", 4));
    EXPECT_FALSE(NEW_UTILS::isOpen(12));
    NEW_UTILS::CLOSE_FILE_NUMBER(3);
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("C", 4));
    EXPECT_TRUE(NEW_UTILS::isOpen(4));

    // A number not registered stays open when "closed" by number.
    std::int32_t n = 11;
    NEW_UTILS::OPEN_FILE_BY_NAME("A", n, "");
    NEW_UTILS::CLOSE_FILE_NUMBER(1);
    EXPECT_TRUE(NEW_UTILS::isOpen(11));
    EXPECT_EQ(NEW_UTILS::FILE_NAME_OF(1), "");
}

TEST_F(FilesByName, KillByName)
{
    std::int32_t n = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("FRAME.TMP", n, "");
    NEW_UTILS::KILL_FILE_BY_NAME("FRAME.TMP");
    EXPECT_FALSE(fs::exists(path("FRAME.TMP")));
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), "");
    EXPECT_FALSE(NEW_UTILS::isOpen(n));

    writeFile("frames.prj", "x");
    NEW_UTILS::KILL_FILE_BY_NAME("FRAMES.PRJ");   // unregistered: only deleted, found whatever the case
    EXPECT_FALSE(fs::exists(path("frames.prj")));
    EXPECT_EQ(errorOf([] { NEW_UTILS::KILL_FILE_BY_NAME("FRAMES.PRJ"); }), vb::ErrFileNotFound);
}

TEST_F(FilesByName, LengthPositionAndSetLength)
{
    writeFile("W.DAT", "0123456789");
    std::int32_t n = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("W.DAT", n, "");
    EXPECT_EQ(NEW_UTILS::FILE_LENGTH(n), 10);
    EXPECT_EQ(NEW_UTILS::FILE_POSITION(n), 0);

    NEW_UTILS::SET_FILE_LENGTH(n, 16);
    EXPECT_EQ(NEW_UTILS::FILE_LENGTH(n), 16);
    EXPECT_EQ(readFile("W.DAT"), std::string("0123456789") + std::string(6, '\0'));

    NEW_UTILS::SET_FILE_LENGTH(n, 4);
    EXPECT_EQ(readFile("W.DAT"), "0123");
    EXPECT_TRUE(NEW_UTILS::isOpen(n));

    NEW_UTILS::SET_FILE_LENGTH(n, 0);
    EXPECT_EQ(NEW_UTILS::FILE_LENGTH(n), 0);
    EXPECT_TRUE(NEW_UTILS::isOpen(n));
    EXPECT_EQ(NEW_UTILS::OpenFileRegistry(), entry("W.DAT", n));

    NEW_UTILS::SET_FILE_LENGTH(0, 0);   // number 0: nothing
    EXPECT_EQ(errorOf([] { NEW_UTILS::FILE_LENGTH(99); }), 52);
    EXPECT_EQ(errorOf([] { NEW_UTILS::FILE_POSITION(99); }), 52);
    EXPECT_EQ(errorOf([] { NEW_UTILS::SET_FILE_LENGTH(99, 0); }), 52);
}

TEST_F(FilesByName, EmptyingAFileOpenedInAnotherFolderLeavesItsNamesakeAlone)
{
    fs::create_directory(path("sub"));
    writeFile("X.DAT", "keep");
    writeFile("sub/X.DAT", "work");
    std::int32_t n = 0;
    NEW_UTILS::OPEN_FILE_BY_NAME("X.DAT", n, m_root + "\\sub\\");
    NEW_UTILS::SET_FILE_LENGTH(n, 0);
    EXPECT_EQ(readFile("X.DAT"), "keep");
    EXPECT_EQ(readFile("sub/X.DAT"), "");
}

}   // namespace
