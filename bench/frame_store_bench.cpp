// Storing one frame of 60 sticks with full part lists into its project row
// (SaveFrame: new version, take-off lists, row, submittal rows, one
// transaction) and loading it back (LoadSavedFrame: row, record check and
// restore, door data, glass list).  The take-off gives sixteen lists of
// about 6,000 characters; the frame's own lists hold 2,000 characters each.
#include "support/project_template.h"
#include "support/sample_frame.h"

#include "common/gbl.h"
#include "common/modDbsUtils_services.h"
#include "editor/GRAPHICSFR1_frame.h"
#include "engine/engine_register.h"
#include "engine/frame_state.h"
#include "platform/files/files.h"
#include "project/modDbsUtils_frames.h"
#include "project/modDbsUtils_projects.h"
#include "project/project_state.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <random>

namespace {

struct Project {
    QTemporaryDir dir;
    Project()
    {
        const std::string root = dir.path().toStdString();
        files::setDataDir(root);
        testsupport::buildProjectTemplate(root + "/Project.mdb");
        dao::Database::create(root + "/OrderList.mdb")
            ->execute("CREATE TABLE Project (ProjectName TEXT(50), Path TEXT(255), DateModified DATETIME)");
        gbl::ProjectFolder = root + "/Projects";
        gbl::CurrentProject = "Bench";
        modDbsUtils::CreateProjectDbs();
        project_state::ProjectDB = dao::Database::open(modDbsUtils::CurrentProjectFilePath());
        project_state::ProjectDB->execute("INSERT INTO Frames (FRAMESETID, FRAMEID, FrameKey) VALUES (1, 1, '11')");

        engine::registerServices();
        auto& s = modDbsUtils::services();
        s.editor = &GRAPHICSFR1::FrameValues;
        s.GET_FRAME_TOTALS = [](modDbsUtils::FrameTotals& t, std::int16_t&) {
            std::mt19937 rng(3);
            for (auto& list : t.lists) list = testsupport::randomBytes(rng, 6000);
        };
        testsupport::fillSampleFrame(60, 1);
        frame_state::CurrentFrameName = "Frame 1";
        GRAPHICSFR1::FRAMESETID = 1;
        GRAPHICSFR1::FRAMEID = 1;
        GRAPHICSFR1::FrameName = "Frame 1";
        std::mt19937 rng(5);
        GRAPHICSFR1::PRINTER_DATA = testsupport::randomBytes(rng, 20000);
        gbl::SubmittalItemList.clear();
        for (int i = 0; i < 20; ++i)
            for (int f = 0; f < 7; ++f)
                gbl::SubmittalItemList += "item" + std::string(1, static_cast<char>(250)) +
                                          (f == 6 ? std::string(1, static_cast<char>(255)) : std::string());
        const std::string doors = std::string{'\1', '\1', '\0', '\144'} + std::string(100, 'd');
        modDbsUtils::StoreDoorData(1, 1, doors, "");
    }
    ~Project()
    {
        project_state::ProjectDB->close();
        project_state::ProjectDB.reset();
    }
};

void SaveFrame(benchmark::State& state)
{
    Project p;
    for (auto _ : state) {
        if (!modDbsUtils::SaveFrame()) state.SkipWithError("SaveFrame failed");
    }
}
BENCHMARK(SaveFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

void LoadSavedFrame(benchmark::State& state)
{
    Project p;
    if (!modDbsUtils::SaveFrame()) state.SkipWithError("SaveFrame failed");
    for (auto _ : state) {
        if (!modDbsUtils::LoadSavedFrame(1, 1)) state.SkipWithError("LoadSavedFrame failed");
    }
}
BENCHMARK(LoadSavedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}   // namespace
