// The engine over the demo catalog: the master and catalog databases are
// built from the merge files once per suite, the catalog reads go to them,
// and the engine starts through the editor's chain with the master database
// as the program's.
#pragma once

#include "engine_fixture.h"

#include "catalog/generator/frmVornikMerge.h"
#include "catalog/partdata/FLDATUTILS.h"
#include "catalog/store/catalogstore_services.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "common/modGblProcs.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "platform/dao/dao.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace enginetest {

class DemoFrameTest : public EngineTest {
protected:
    static inline QTemporaryDir* s_dir = nullptr;
    static inline std::shared_ptr<dao::Database> s_master;
    static inline std::shared_ptr<dao::Database> s_catalog;
    static inline int s_buildResult = -1;
    static inline std::string s_report;

    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        modGblProcs::SetErrorReportText("");
        s_buildResult = generator::buildDatabases(EQ_DEMO_CSVS, s_dir->path().toStdString());
        s_report = modGblProcs::ErrorReportText();
        if (s_buildResult != 0) return;
        s_master = dao::Database::open(s_dir->path().toStdString() + "/Fnlx.mdb");
        s_catalog = dao::Database::open(s_dir->path().toStdString() + "/BRENTAX.mdb");
    }
    static void TearDownTestSuite()
    {
        for (auto* db : {&s_master, &s_catalog}) {
            if (*db) (*db)->close();
            db->reset();
        }
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        ASSERT_EQ(s_buildResult, 0) << s_report;
        gbl::EditionCode = "BRENTAX";
        catalogstore::resetStoreState();
        gbl::FnlxDB = s_master;
        gbl::DataDB = s_catalog;
        FLDATUTILS::FLDATUTILS_PROLOGUE();
        m_savedFnlx = gbl::FnlxDB;
        gbl::FnlxDB = s_master;
        EngineTest::SetUp();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        gbl::FnlxDB = m_savedFnlx;
        catalogstore::resetStoreState();
        catalogstore::services() = catalogstore::Services{};
        gbl::FnlxDB.reset();
        gbl::DataDB.reset();
    }

    // The grid parts of the demo metal group (head BX-200H, sill BX-200S,
    // jambs BX-200J, mullion BX-200V, horizontal BX-200T, all 2" wide) as the
    // frame's part list.
    static void useDemoGridParts()
    {
        using namespace VBGEOUT1;
        frame_state::PartListOfFrame.clear();
        const std::pair<NamedFunction, std::int32_t> parts[] = {
            {HEAD, 1}, {SILL, 2}, {LEFT_JAMB, 3}, {RIGHT_JAMB, 3}, {INTERIOR_VERTICAL, 4}, {INTERIOR_HORIZONTAL, 5}};
        for (const auto& [f, o4] : parts) {
            std::string code, item;
            VBGENIN::ENCODE_3(FunctionCode(f), code);
            VBGENIN::ENCODE_4(o4, item);
            frame_state::PartListOfFrame += code.substr(0, 3) + std::string(1, '\0') + item.substr(0, 4);
        }
    }

    std::shared_ptr<dao::Database> m_savedFnlx;
};

// A frame 120" wide and 96" high whose lower left corner is (1, 1), with the
// demo grid parts.
class GridFrameTest : public DemoFrameTest {
protected:
    void SetUp() override
    {
        DemoFrameTest::SetUp();
        useDemoGridParts();
        frame_state::PerimeterX(98) = 1;
        frame_state::PerimeterY(98) = 1;
        frame_state::FrameRightX = 1200001;
        frame_state::FrameTopY = 960001;
    }
    // A new frame: no sticks yet, as the frame builder leaves the tables
    // before it generates the grid.
    static void newFrame()
    {
        using namespace frame_state;
        SizeStickArrays(100);
        StickRecordString.clear();
        LeftEndButtList.clear();
        RightEndButtList.clear();
        FixedButtList.clear();
    }
};

}   // namespace enginetest
