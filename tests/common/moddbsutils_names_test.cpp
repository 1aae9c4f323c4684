#include "common/modDbsUtils_names.h"
#include "common/NEW_UTILS.h"
#include "platform/files/files.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class WithScriptedUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ui = std::make_shared<ui::ScriptedBackend>();
        ui::setBackend(m_ui);
    }
    void TearDown() override
    {
        ui::setBackend(nullptr);
        modDbsUtils::setDriveReadyProbe(nullptr);
        modDbsUtils::setTimeOfDaySource(nullptr);
    }
    std::shared_ptr<ui::ScriptedBackend> m_ui;
};

using NameCheck = WithScriptedUi;

TEST_F(NameCheck, FirstForbiddenCharacterIsReported)
{
    struct {
        std::string name;
        bool colonAllowed;
        bool valid;
        std::string reported;
    } cases[] = {
        {"Project 1", false, true, ""},  {"", false, true, ""},     {"A*B", false, false, "*"},
        {"A.B:C", false, false, ":"},   // ":" is tried before "."
        {"A.B:C", true, false, "."},     {"C:", true, true, ""},    {"x\"y", false, false, "\""},
        {"back`tick", true, false, "`"}, {"A]", false, false, "]"},
    };
    for (const auto& c : cases) {
        m_ui->shownMessages.clear();
        const bool ok = c.colonAllowed ? modDbsUtils::IsValidNameWithColon(c.name) : modDbsUtils::IsValidName(c.name);
        EXPECT_EQ(ok, c.valid) << c.name;
        if (c.valid) {
            EXPECT_TRUE(m_ui->shownMessages.empty()) << c.name;
        } else {
            ASSERT_EQ(m_ui->shownMessages.size(), 1u) << c.name;
            EXPECT_EQ(m_ui->shownMessages[0],
                      c.reported + "  is not a valid character.  Please use a name without this character.");
            EXPECT_EQ(m_ui->shownTitles[0], ui::programTitle());
            EXPECT_EQ(m_ui->shownButtons[0], ui::vbExclamation);
        }
    }
}

TEST(LettersOnly, BlanksSkippedAccentsRefused)
{
    struct {
        std::string text;
        bool expected;
    } cases[] = {
        {"AB cd", true}, {"", true}, {"   ", true}, {"AB1", false}, {"Caf\xE9", false}, {"a-b", false},
    };
    for (const auto& c : cases) EXPECT_EQ(modDbsUtils::IsLettersOnly(c.text), c.expected) << c.text;
}

std::string bytes(std::initializer_list<int> v)
{
    std::string s;
    for (int b : v) s += static_cast<char>(b);
    return s;
}

struct Probe {
    std::int32_t width = -1, height = -1, kind = -1;
    std::uint8_t bits = 99;
};

Probe probe(const std::string& header)
{
    Probe p;
    modDbsUtils::imageInfoFromHeader(header, p.width, p.height, p.bits, p.kind);
    return p;
}

std::string png(int width, int height, int depth, int colourType)
{
    std::string h = bytes({137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'});
    h += bytes({0, 0, width >> 8, width & 255, 0, 0, height >> 8, height & 255, depth, colourType, 0, 0, 0});
    return h;
}

TEST(ImageInfo, SignaturesAndHeaders)
{
    Probe p = probe(png(300, 100, 8, 6));
    EXPECT_EQ(p.kind, 3);
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 100);
    EXPECT_EQ(p.bits, 32);
    EXPECT_EQ(probe(png(300, 100, 8, 3)).bits, 8);
    EXPECT_EQ(probe(png(300, 100, 16, 0)).bits, 16);
    p = probe(png(300, 100, 8, 5));
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.width, 0);
    EXPECT_EQ(p.bits, 0);

    p = probe(bytes({'G', 'I', 'F', '8', '9', 'a', 0x2C, 0x01, 0x64, 0x00, 0xF7}));
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 100);
    EXPECT_EQ(p.bits, 8);

    std::string bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[18] = 0x20;
    bmp[19] = 0x03;   // 800
    bmp[22] = static_cast<char>(0x38);
    bmp[23] = static_cast<char>(0xFF);   // -200 stored top-down: low 16 bits
    bmp[24] = static_cast<char>(0xFF);
    bmp[25] = static_cast<char>(0xFF);
    bmp[28] = 24;
    p = probe(bmp);
    EXPECT_EQ(p.kind, 4);
    EXPECT_EQ(p.width, 800);
    EXPECT_EQ(p.height, 65336);
    EXPECT_EQ(p.bits, 24);

    p = probe("");
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.width, 0);
}

std::string jpegFrame(int width, int height, int components)
{
    return bytes({0xFF, 0xC0, 0x00, 0x11, 0x08, height >> 8, height & 255, width >> 8, width & 255, components});
}

TEST(ImageInfo, JpegWalksSegmentsToTheFrame)
{
    std::string exif = bytes({0xFF, 0xE1, 0x00, 0x10}) + std::string(14, 'x');
    std::string j = bytes({0xFF, 0xD8}) + exif + jpegFrame(640, 480, 3);
    Probe p = probe(j);
    EXPECT_EQ(p.kind, 2);
    EXPECT_EQ(p.width, 640);
    EXPECT_EQ(p.height, 480);
    EXPECT_EQ(p.bits, 24);

    // A frame beyond the first 65,525 bytes is not seen.
    std::string big = bytes({0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xF0}) + std::string(65600, 'x') + jpegFrame(10, 10, 1);
    EXPECT_EQ(probe(big).kind, 0);
    // A segment length pointing past the window ends the walk without a read outside it.
    EXPECT_EQ(probe(bytes({0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF})).kind, 0);
    EXPECT_EQ(modDbsUtils::WordFromBytes(0x34, 0x12), 0x1234);
    EXPECT_EQ(modDbsUtils::WordFromBytes(0xFF, 0xFF), 65535);
}

class FolderFixture : public WithScriptedUi {
protected:
    void SetUp() override
    {
        WithScriptedUi::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path().toStdString();
        files::setDataDir(m_root);
    }
    void touch(const std::string& name, const std::string& content = "x")
    {
        std::ofstream(m_root + "/" + name, std::ios::binary) << content;
    }
    QTemporaryDir m_dir;
    std::string m_root;
};

TEST_F(FolderFixture, FileListMatchesIgnoringCase)
{
    fs::create_directory(m_root + "/Export");
    fs::create_directory(m_root + "/Export/sub.csv");
    for (int i = 0; i < 51; ++i) touch("Export/f" + std::to_string(100 + i) + ".CSV");
    touch("Export/readme.txt");
    auto list = modDbsUtils::GetFileList(m_root + "\\EXPORT\\*.csv", 0);
    EXPECT_EQ(list.LBound(), 1);
    ASSERT_EQ(list.UBound(), 51);
    EXPECT_EQ(list(1), "f100.CSV");
    auto none = modDbsUtils::GetFileList(m_root + "\\Export\\*.dwg", 0);
    EXPECT_EQ(none.UBound(), 0);
    EXPECT_EQ(modDbsUtils::GetFileList(m_root + "\\Export\\read?e.*", 0).UBound(), 1);
    EXPECT_EQ(modDbsUtils::GetFileList(m_root + "\\missing\\*.*", 0).UBound(), 0);

    EXPECT_TRUE(modDbsUtils::matchesPattern("A.B.C", "*.c"));
    EXPECT_FALSE(modDbsUtils::matchesPattern("abc", "a?"));
    EXPECT_TRUE(modDbsUtils::matchesPattern("anything", "*.*"));
}

TEST_F(FolderFixture, CopyIntoFileOrFolder)
{
    touch("a.txt", "hello");
    fs::create_directory(m_root + "/Out");
    EXPECT_TRUE(modDbsUtils::APIFileCopy2(m_root + "\\A.TXT", m_root + "\\out", "Copying"));
    EXPECT_TRUE(fs::exists(m_root + "/Out/a.txt"));
    EXPECT_TRUE(modDbsUtils::APIFileCopy2(m_root + "\\a.txt", m_root + "\\Out\\b.txt", "Copying"));
    EXPECT_TRUE(modDbsUtils::APIFileCopy2(m_root + "\\a.txt", m_root + "\\Out\\b.txt", "Copying"));   // no questions
    EXPECT_FALSE(modDbsUtils::APIFileCopy2(m_root + "\\none.txt", m_root + "\\Out\\c.txt", "Copying"));
    EXPECT_TRUE(m_ui->shownMessages.empty());
}

TEST(FileNameFromPath, AfterTheLastBackslash)
{
    EXPECT_EQ(modDbsUtils::GetFileNameFromPath("C:\\a\\b\\  my file.txt  "), "my file.txt");
    EXPECT_EQ(modDbsUtils::GetFileNameFromPath("  plain.txt "), "plain.txt");
    EXPECT_EQ(modDbsUtils::GetFileNameFromPath("C:\\a\\"), "");
}

TEST(RoundUpCount, SmallestWholeNumberNotBelow)
{
    struct {
        double in;
        std::int32_t out;
    } cases[] = {
        {2.0, 2}, {2.1, 3}, {2.5, 3}, {0.3, 1}, {0, 0}, {-0.3, 1}, {-2.3, -2}, {-2.7, -2}, {3.5, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(modDbsUtils::RoundUpCount(c.in), c.out) << c.in;
    EXPECT_THROW(modDbsUtils::RoundUpCount(1e12), vb::Error);
}

using DriveCheck = WithScriptedUi;

TEST_F(DriveCheck, RetriesUntilReadyOrCancelled)
{
    int probes = 0;
    modDbsUtils::setDriveReadyProbe([&](const std::string&) { return ++probes >= 3; });
    m_ui->msgBoxAnswers = {ui::vbOK, ui::vbOK};
    EXPECT_TRUE(modDbsUtils::CheckDriveReady("e:\\export"));
    ASSERT_EQ(m_ui->shownMessages.size(), 2u);
    EXPECT_EQ(m_ui->shownMessages[0], "Drive E:  is not ready or disk is bad.");
    EXPECT_EQ(m_ui->shownTitles[0], "Drive Not Ready");
    EXPECT_EQ(m_ui->shownButtons[0], ui::vbInformation | ui::vbOKCancel);

    // Drive A: the floppy message; after the third OK the damaged-disk note, then again.
    m_ui->shownMessages.clear();
    modDbsUtils::setDriveReadyProbe([](const std::string&) -> bool { throw std::runtime_error("no drive"); });
    m_ui->msgBoxAnswers = {ui::vbOK, ui::vbOK, ui::vbOK, ui::vbOK, ui::vbOK, ui::vbCancel};
    EXPECT_FALSE(modDbsUtils::CheckDriveReady("a:\\x"));
    const std::string floppy = "Please insert a floppy disk in drive A:";
    const std::string damaged = "Cannot detect disk.  Disk could be damaged.  Please try a different disk.";
    EXPECT_EQ(m_ui->shownMessages, (std::vector<std::string>{floppy, floppy, floppy, damaged, floppy, floppy}));
}

using Waits = WithScriptedUi;

TEST_F(Waits, WaitSecondsRestartsAtMidnight)
{
    // A clock that moves one second per pumped event, starting five seconds before midnight.
    float clock = 86395.0f;
    modDbsUtils::setTimeOfDaySource([&] { return clock; });
    m_ui->onPump = [&] { clock = clock + 1.0f >= 86400.0f ? clock + 1.0f - 86400.0f : clock + 1.0f; };
    modDbsUtils::WaitSeconds(10);
    EXPECT_GE(m_ui->pumps, 15);
    EXPECT_LE(m_ui->pumps, 16);

    m_ui->pumps = 0;
    modDbsUtils::WaitSeconds(0);
    EXPECT_EQ(m_ui->pumps, 0);
}

TEST_F(Waits, DelayLetsEventsRun)
{
    const auto begin = std::chrono::steady_clock::now();
    NEW_UTILS::DELAY(0.2);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_GE(elapsed, 0.2);
    EXPECT_GT(m_ui->pumps, 0);
    m_ui->pumps = 0;
    NEW_UTILS::DELAY(-1);
    NEW_UTILS::DELAY(0);
    EXPECT_EQ(m_ui->pumps, 0);
}

}   // namespace
