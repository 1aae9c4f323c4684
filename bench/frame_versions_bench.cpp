// The temporary frame file: storing and recalling one version of a frame of
// 60 sticks (part lists of 2,000 characters each), with 0 or 1,000 versions
// already in the file, and 1,000 versions stored in a row.
#include "support/sample_frame.h"

#include "common/NEW_UTILS.h"
#include "common/gbl.h"
#include "engine/frame_state.h"
#include "engine/vb_grsup.h"
#include "platform/files/files.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

namespace {

struct WorkFolder {
    QTemporaryDir dir;
    WorkFolder()
    {
        files::setDataDir(dir.path().toStdString());
        gbl::DefaultDataFolder = dir.path().toStdString() + "\\";
        NEW_UTILS::closeAllFiles();
        vb_grsup::ClearVersions();
        testsupport::fillSampleFrame(60, 1);
    }
    ~WorkFolder()
    {
        vb_grsup::ClearVersions();
        NEW_UTILS::closeAllFiles();
    }
};

void storeVersions(long n)
{
    for (long i = 0; i < n; ++i) vb_grsup::TEMP_STORE_FRAME(-1, i % 3 == 0, "Bench frame");
}

// One store, the file already holding state.range(0) versions.
void StoreOneVersion(benchmark::State& state)
{
    WorkFolder w;
    storeVersions(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the file at the asked size: start again every 100 stores.
        if (vb_grsup::frameTmpFile().lastVersion >= state.range(0) + 100) {
            vb_grsup::ClearVersions();
            storeVersions(state.range(0));
        }
        state.ResumeTiming();
        vb_grsup::TEMP_STORE_FRAME(-1, 1, "Bench frame");
    }
}
BENCHMARK(StoreOneVersion)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One recall of the latest version, and of the oldest, among state.range(0) + 1.
void RecallOneVersion(benchmark::State& state)
{
    WorkFolder w;
    storeVersions(state.range(0) + 1);
    for (auto _ : state) {
        std::int32_t v = state.range(1) ? 0 : -1, address = 0, size = 0;
        if (!vb_grsup::TEMP_RECALL_FRAME(v, address, size, 0, 0, "Bench frame")) state.SkipWithError("missing");
    }
}
BENCHMARK(RecallOneVersion)
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// 1,000 versions stored in a row into an empty file, then each recalled.
void ThousandVersions(benchmark::State& state)
{
    WorkFolder w;
    for (auto _ : state) {
        state.PauseTiming();
        vb_grsup::ClearVersions();
        state.ResumeTiming();
        storeVersions(1000);
        if (state.range(0)) {
            for (std::int32_t k = 0; k < 1000; ++k) {
                std::int32_t v = k, address = 0, size = 0;
                vb_grsup::TEMP_RECALL_FRAME(v, address, size, 0, 0, "Bench frame");
            }
        }
    }
}
BENCHMARK(ThousandVersions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}   // namespace
