#include "project/modDbsUtils_frames.h"
#include "project/project_state.h"

#include "catalog/partdata/FLDATUTILS_services.h"
#include "common/modGblProcs.h"
#include "platform/dao/dao.h"
#include "platform/seam.h"
#include "platform/ui/ui.h"
#include "project/project_register.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

class InfillDefaults : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        auto db = dao::Database::create(m_dir.path().toStdString() + "/Job.mdb");
        dao::TableDef def;
        def.name = "Frames";
        for (const char* n :
             {"FrameKey", "FRAMESETID", "FRAMEID", "ANNEALED", "TEMPERED", "Spandrel", "Panel", "InfillOther"}) {
            dao::FieldDef f;
            f.name = n;
            f.type = (std::string(n) == "FRAMESETID" || std::string(n) == "FRAMEID") ? dao::FieldType::Integer
                                                                                     : dao::FieldType::Text;
            def.fields.push_back(f);
        }
        dao::IndexDef key;
        key.name = "FrameKey";
        key.fields = {"FrameKey"};
        def.indexes = {key};
        db->createTable(def);
        // Set 1 frame 23 and set 12 frame 3 share the key text "123".
        db->execute("INSERT INTO Frames VALUES ('123', 1, 23, 'A1', 'T1', 'S1', 'P1', 'O1')");
        db->execute("INSERT INTO Frames VALUES ('123', 12, 3, 'A2', NULL, 'S2', 'P2', 'O2')");
        project_state::ProjectDB = db;
    }
    void TearDown() override
    {
        project_state::ProjectDB.reset();
        FLDATUTILS::services().GetInfillDefaults = nullptr;
    }
};

TEST_F(InfillDefaults, FiveNamesOfTheFramesOwnRow)
{
    const std::string F(1, static_cast<char>(250));
    EXPECT_EQ(modDbsUtils::GetInfillDefaults(1, 23), "A1" + F + "T1" + F + "S1" + F + "P1" + F + "O1" + F);
    EXPECT_EQ(modDbsUtils::GetInfillDefaults(12, 3), "A2" + F + F + "S2" + F + "P2" + F + "O2" + F);
    EXPECT_EQ(modDbsUtils::GetInfillDefaults(4, 4), "");

    const seam::Guard<FLDATUTILS::Services> partData(FLDATUTILS::services());
    project::registerServices();
    ui::clearWindows();
    EXPECT_EQ(FLDATUTILS::services().GetInfillDefaults(12, 3).substr(0, 3), "A2" + F);
}

TEST_F(InfillDefaults, NoProjectDatabaseIsReported)
{
    project_state::ProjectDB.reset();
    modGblProcs::SetErrorReportText("");
    EXPECT_EQ(modDbsUtils::GetInfillDefaults(1, 23), "");
    EXPECT_NE(modGblProcs::ErrorReportText().find("GetInfillDefaults"), std::string::npos);
}

}   // namespace
