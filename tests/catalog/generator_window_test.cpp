// The merge program window, offscreen: it opens or makes the master database,
// lists the merge files and runs the build and the empty-database command.
#include "catalog/generator/PRINTFILE_ui.h"
#include "catalog/generator/frmVornikMerge_ui.h"
#include "common/modGblProcs.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include "support/qt_app.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void writeFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

}   // namespace

TEST(MergeWindow, OpensOffscreenListsFilesAndBuilds)
{
    testsupport::application();
    auto backend = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(backend);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    fs::create_directories(folder + "/csvs");
    writeFile(folder + "/csvs/t.hed",
              {"SHOP\\T\\\\V", "FIELD TYPES\\CHARACTER INPUT,INTEGER INPUT,CHARACTER INPUT,", "SCREEN DEFINITION",
               "FIELD MAP\\NAME\\O4\\C3\\", "FIELD LABELS\\,", "FIELD SIZES\\10\\5\\10\\"});
    writeFile(folder + "/csvs/t.csv", {"SHOP", "T", "", "", "A,1,x,"});

    {
        frmVornikMerge w(folder);
        EXPECT_TRUE(fs::exists(folder + "/Fnlx.mdb"));   // made on load when missing
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Vornik Merge"));
        EXPECT_TRUE(ui::isFormLoaded("frmVornikMerge"));
        ASSERT_EQ(w.filMergeHeaders->count(), 1);
        EXPECT_EQ(w.filMergeHeaders->item(0)->text(), QStringLiteral("t.hed"));
        ASSERT_EQ(w.filMergeCsvs->count(), 1);
        for (const char* name :
             {"SScmdMnuBuilder", "SScmdScreenGen", "SScmdListBuilder", "SScmdGenMerge", "SSCmdMultiplier",
              "SScmdBigJoin", "SSCmdDBGen", "SScmdDatMaint", "SScmdIndexCheck", "SScmdKeywrdFix", "cmdDashStrip",
              "cmdCreateDBase_0", "cmdCreateMenus", "cmdPartPricing", "cmdBadO4Search", "cmdDupO4Search",
              "cmdClearCurrentData", "cmdCreateDBase_1"})
            EXPECT_NE(w.findChild<QPushButton*>(QString::fromLatin1(name)), nullptr) << name;

        backend->inputAnswers = {"Shop Two", "bad\\name"};
        w.findChild<QPushButton*>(QStringLiteral("SSCmdDBGen"))->click();
        w.findChild<QPushButton*>(QStringLiteral("SSCmdDBGen"))->click();
        EXPECT_TRUE(fs::exists(folder + "/Shop Two.mdb"));

        backend->msgBoxAnswers = {ui::vbNo};   // keep existing data
        modGblProcs::SetErrorReportText("");
        w.findChild<QPushButton*>(QStringLiteral("cmdCreateDBase_0"))->click();
        EXPECT_EQ(modGblProcs::ErrorReportText(), "");
        EXPECT_EQ(backend->shownMessages.at(0), "Would you clear out existing data?");
        EXPECT_EQ(w.filMergeHeaders->count(), 0);
        EXPECT_TRUE(fs::exists(folder + "/SHOP.mdb"));
    }
    EXPECT_FALSE(ui::isFormLoaded("frmVornikMerge"));
    ui::setBackend(nullptr);
}

TEST(SourceMergeWindow, OpensOffscreenAndListsTheFolder)
{
    testsupport::application();
    auto backend = std::make_shared<ui::ScriptedBackend>();
    ui::setBackend(backend);
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    writeFile(folder + "/MODULE.DOC", {"public sub  A()", "END SUB"});
    {
        PRINTFILE w(folder);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("PRINT FILE"));
        ASSERT_EQ(w.lstFile->count(), 1);
        EXPECT_EQ(w.lstFile->item(0)->text(), QStringLiteral("MODULE.DOC"));
        w.MERGE_DATA->click();   // the folder itself is no file
        EXPECT_EQ(backend->shownMessages.back(), "NO FILE WAS SELECTED");
        w.cboFileType->setEditText(QStringLiteral("*.TXT"));
        EXPECT_EQ(w.lstFile->count(), 0);
    }
    ui::setBackend(nullptr);
}
