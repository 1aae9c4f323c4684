#include "app/frmStartUpLogic.h"
#include "common/NEW_UTILS.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        {fixtures::editionBytes("DRAL   " + E), "DRAL", false},                  // trailing blanks dropped
        {fixtures::editionBytes("QVTMETAL", 'P'), "BRENTAX", true},             // no field end: empty code
        {fixtures::editionBytes(E), "BRENTAX", false},                          // empty code
        {fixtures::editionBytes("PELIMARE" + E, 'p'), "PELIMARE", false},       // option is exact
        {fixtures::editionBytes("MIRSO" + E + "JUNK" + E, 'P'), "MIRSO", true},
        {std::string(), "BRENTAX", false},                                       // empty file
        {fixtures::editionBytes("VELSTRAND" + E, 'P', 600), "VELSTRAND", false}, // short file: no byte 1302
        {std::string(520, ' '), "BRENTAX", false},                               // code cut short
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
        {"CBRENTAX", -1, "eQuarro"},
        {"cbrentax", 0, "eQuarro"},
        {"BRENTAX", 0, ""},
        {"brentax", 0, "eQuarro"},
        {"QVTMETAL", 0, "eQuarro"},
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
