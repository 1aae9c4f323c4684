#include "app/frmStartUp.h"
#include "common/NEW_UTILS.h"
#include "fixtures.h"
#include "support/read_only.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <iterator>

using frmStartUpLogic::ParseEditionFile;

namespace {
const std::string E(1, static_cast<char>(250));
}

TEST(EditionFile, ReadsTheCodeBeforeTheFieldEndAndTheOption)
{
    struct Case {
        std::string bytes;
        std::string code;
        bool optionP;
    };
    const Case cases[] = {
        {fixtures::editionBytes("CBRENTAX" + E), "CBRENTAX", false},
        {fixtures::editionBytes("DRAL   " + E), "DRAL", false},             // trailing blanks dropped
        {fixtures::editionBytes("QVTMETAL", 'P'), "BRENTAX", true},         // no field end: empty code
        {fixtures::editionBytes(E), "BRENTAX", false},                      // empty code
        {fixtures::editionBytes("PELIMARE" + E, 'p'), "PELIMARE", false},   // option is exact
        {fixtures::editionBytes("MIRSO" + E + "JUNK" + E, 'P'), "MIRSO", true},
        {std::string(), "BRENTAX", false},                                         // empty file
        {fixtures::editionBytes("VELSTRAND" + E, 'P', 600), "VELSTRAND", false},   // short file: no byte 1302
        {std::string(520, ' '), "BRENTAX", false},                                 // code cut short
    };
    for (const auto& c : cases) {
        const auto f = ParseEditionFile(c.bytes);
        EXPECT_EQ(f.editionCode, c.code) << c.code;
        EXPECT_EQ(f.editionOptionP, c.optionP) << c.code;
    }
}

TEST(EditionFile, CodeFieldIsFiftyBytesLong)
{
    // A field end at byte 563 lies outside the code: the code is empty.
    std::string bytes(2000, 'A');
    bytes[562] = static_cast<char>(250);
    EXPECT_EQ(ParseEditionFile(bytes).editionCode, "BRENTAX");
    bytes[561] = static_cast<char>(250);
    EXPECT_EQ(ParseEditionFile(bytes).editionCode, std::string(49, 'A'));
}

TEST(EditionFile, FlagsFollowTheExactCode)
{
    struct Case {
        std::string code;
        std::int16_t cbrentax;
        std::string brand;
    };
    const Case cases[] = {
        {"CBRENTAX", -1, "eQuarro"}, {"cbrentax", 0, "eQuarro"}, {"BRENTAX", 0, ""},
        {"brentax", 0, "eQuarro"},   {"QVTMETAL", 0, "eQuarro"},
    };
    for (const auto& c : cases) {
        frmStartUpLogic::ApplyEdition({c.code, false});
        EXPECT_EQ(gbl::EditionCode, c.code);
        EXPECT_EQ(gbl::CbrentaxEdition, c.cbrentax) << c.code;
        EXPECT_EQ(gbl::ReportBrandName, c.brand) << c.code;
    }
    fixtures::resetState();
}

TEST(EditionFile, MissingFileIsCreatedEmptyAndGivesTheDefaultEdition)
{
    fixtures::DataFolder folder("DRAL", false, "");
    std::filesystem::remove(folder.file("viverodu.fle"));
    NEW_UTILS::closeAllFiles();
    frmStartUpLogic::ReadEdition();
    EXPECT_EQ(gbl::EditionCode, "BRENTAX");
    EXPECT_EQ(gbl::EditionOptionP, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.file("viverodu.fle")));
    EXPECT_EQ(std::filesystem::file_size(folder.file("viverodu.fle")), 0u);

    fixtures::writeFile(folder.file("viverodu.fle"), fixtures::editionBytes("CBRENTAX" + E, 'P'));
    NEW_UTILS::closeAllFiles();
    frmStartUpLogic::ReadEdition();
    EXPECT_EQ(gbl::EditionCode, "CBRENTAX");
    EXPECT_EQ(gbl::CbrentaxEdition, -1);
    EXPECT_EQ(gbl::EditionOptionP, -1);
    fixtures::resetState();
}

TEST(StartUp, PreparesTheDataFolder)
{
    fixtures::DataFolder folder("BRENTAX", false, "");
    gbl::MetricMode = 1;
    gbl::MetricFactor = 25.4;
    frmStartUpLogic::PrepareDataFolder(folder.path);
    frmStartUpLogic::ResetUnitState();
    frmStartUpLogic::CreateProjectsFolder(folder.path);
    frmStartUpLogic::CreateProjectsFolder(folder.path);   // an existing folder is no error
    EXPECT_EQ(gbl::DefaultDataFolder, folder.path + "\\");
    EXPECT_EQ(gbl::MetricMode, 0);
    EXPECT_EQ(gbl::MetricFactor, 1.0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("Projects")));
}

TEST(StartUp, SecondInstanceOnTheSameDataFolderIsRefused)
{
    fixtures::DataFolder a("BRENTAX", false, "");
    fixtures::DataFolder b("BRENTAX", false, "");
    auto first = std::make_unique<frmStartUpLogic::SingleInstance>(a.path);
    EXPECT_TRUE(first->isFirst());
    frmStartUpLogic::SingleInstance second(a.path);
    EXPECT_FALSE(second.isFirst());
    frmStartUpLogic::SingleInstance other(b.path);
    EXPECT_TRUE(other.isFirst());
    first.reset();
    frmStartUpLogic::SingleInstance again(a.path);
    EXPECT_TRUE(again.isFirst());
}

TEST(StartUp, ReadOnlyEditionFileAndFolderStillGiveTheEdition)
{
    fixtures::DataFolder folder("DRAL", false, "");
    fixtures::writeFile(folder.file("viverodu.fle"), fixtures::editionBytes("CBRENTAX" + E, 'P'));
    NEW_UTILS::closeAllFiles();
    frmStartUpLogic::PrepareDataFolder(folder.path);
    {
        testsupport::ReadOnly readOnly({folder.file("viverodu.fle"), folder.path});
        EXPECT_NO_THROW(frmStartUpLogic::ReadEdition());
    }
    EXPECT_EQ(gbl::EditionCode, "CBRENTAX");
    EXPECT_EQ(gbl::EditionOptionP, -1);
    fixtures::resetState();
}

TEST(StartUp, RefusesASecondInstanceAndAFolderItCannotWrite)
{
    fixtures::DataFolder folder("BRENTAX", false, "");
    const auto count = [&] { return std::distance(std::filesystem::directory_iterator(folder.path), {}); };
    const auto before = count();
    EXPECT_EQ(frmStartUpLogic::StartRefusal(folder.path, true), "");
    EXPECT_EQ(frmStartUpLogic::StartRefusal(folder.path, false),
              "eQuarro is already running on the data folder " + folder.path +
                  ". Switch to that window, or start this one on another folder with --data-dir.");
    std::string readOnlyRefusal;
    {
        testsupport::ReadOnly readOnly({folder.path});
        EXPECT_FALSE(frmStartUpLogic::CanWriteFolder(folder.path));
        readOnlyRefusal = frmStartUpLogic::StartRefusal(folder.path, true);
    }
    EXPECT_EQ(readOnlyRefusal.rfind("The data folder " + folder.path + " cannot be written.", 0), 0u)
        << readOnlyRefusal;
    EXPECT_NE(readOnlyRefusal.find("--data-dir"), std::string::npos);
    // The write test leaves nothing behind.
    EXPECT_TRUE(frmStartUpLogic::CanWriteFolder(folder.path));
    EXPECT_EQ(count(), before);
}

TEST(StartUp, FailuresAreToldOnStandardErrorAndInABoxWhenWindowsCanShowOne)
{
    auto backend = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(backend);
    const std::string text = "The data folder /tmp/caf\xE9 cannot be written.";
    std::setlocale(LC_CTYPE, "C.UTF-8");
    testing::internal::CaptureStderr();
    frmStartUpLogic::ReportStartFailure(text, false);
    const std::string alone = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    frmStartUpLogic::ReportStartFailure(text, true);
    const std::string withBox = testing::internal::GetCapturedStderr();
    std::setlocale(LC_CTYPE, "C");
    ui::setBackend(nullptr);
    // In the terminal's character set (UTF-8 here), never the raw Windows-1252 byte.
    EXPECT_EQ(alone, "equarro: The data folder /tmp/caf\u00e9 cannot be written.\n");
    EXPECT_EQ(withBox, alone);
    ASSERT_EQ(backend->shownMessages.size(), 1u);
    EXPECT_EQ(backend->shownMessages[0], text);
    EXPECT_EQ(backend->shownButtons[0], ui::vbCritical | ui::vbOKOnly);
}
