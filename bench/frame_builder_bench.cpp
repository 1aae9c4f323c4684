// The frame builder on a grid of 2" members: generating a 10-panel by 4-row
// frame, and inserting one mullion into frames of 2 to 10 panels by 4 rows,
// with and without the reconfiguration that follows an editor insertion.
// The insertion alone should grow with the sticks it meets, not with the
// frame.
#include "common/NEW_UTILS.h"
#include "common/VBGENIN.h"
#include "common/gbl.h"
#include "editor/GRAPHICSFR1.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/frame_state.h"
#include "engine/vb_gr.h"
#include "engine/vb_grsup.h"
#include "platform/files/files.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace frame_state;

// A fresh engine in a work folder with the grid parts (item addresses 1-5,
// each 2" wide in the metal part table) as the frame's part list.
struct Engine {
    QTemporaryDir dir;
    Engine()
    {
        files::setDataDir(dir.path().toStdString());
        gbl::DefaultDataFolder = dir.path().toStdString() + "\\";
        NEW_UTILS::closeAllFiles();
        GRAPHICSFR1::StartEngine();
        using namespace VBGEOUT1;
        PartListOfFrame.clear();
        MetalPartTable.clear();
        const std::pair<NamedFunction, std::int32_t> parts[] = {
            {HEAD, 1}, {SILL, 2}, {LEFT_JAMB, 3}, {RIGHT_JAMB, 3}, {INTERIOR_VERTICAL, 4}, {INTERIOR_HORIZONTAL, 5}};
        for (const auto& [f, o4] : parts) {
            std::string code, item;
            VBGENIN::ENCODE_3(FunctionCode(f), code);
            VBGENIN::ENCODE_4(o4, item);
            PartListOfFrame += code.substr(0, 3) + std::string(1, '\0') + item.substr(0, 4);
            MetalPartTable += VBFRMPRT::packedCode(FunctionCode(f)) + '\0' + '\xfb' +
                              VBFRMPRT::packedCode(FunctionCode(f)) + '\0' + '\xfc' + VBFRMPRT::packedO4(o4) + '\xfd' +
                              '\xfa' + "0" + '\xfa' + "20000" + '\xfa' + '\xff';
        }
        CurrentFrameName = "BENCH";
        FrameXOffset = FrameYOffset = 0;
        FrameTypeName = "STANDARD";
        MaximumFramingWidth = 20000;
        DesignStyle = 2;
    }
    ~Engine()
    {
        vb_grsup::ClearVersions();
        NEW_UTILS::closeAllFiles();
    }
    bool ready() const
    {
        std::int32_t none = 0;
        return VBFRMPRT::FR_WID(4, none) == 20000;
    }
    static void generate(std::int32_t panels, std::int32_t rows)
    {
        FrameWidth = 1200000;
        FrameHeight = 960000;
        vb_gr::generate_frame(panels, rows, 0);
        vb_gr::GET_FRAME(-1, "");
    }
};

void Generate10x4(benchmark::State& state)
{
    Engine e;
    if (!e.ready()) state.SkipWithError("no framing widths");
    for (auto _ : state) Engine::generate(10, 4);
    state.counters["sticks"] = StickCount();
}
BENCHMARK(Generate10x4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One mullion into the middle of the first panel's lowest opening, the frame
// stored; with range(1) the reconfiguration of the whole frame as well.
void InsertMullion(benchmark::State& state)
{
    Engine e;
    if (!e.ready()) state.SkipWithError("no framing widths");
    const auto panels = static_cast<std::int32_t>(state.range(0));
    const bool reconfigure = state.range(1) != 0;
    const std::int32_t x = 1200000 / panels / 2 + 30000;
    for (auto _ : state) {
        state.PauseTiming();
        vb_grsup::ClearVersions();
        Engine::generate(panels, 4);
        state.ResumeTiming();
        std::int32_t vPart = 0, hPart = 0, stick = 0;
        if (!vb_gr::insert_sticks("BENCH", x, 100000, 0, 0, 1, 0, vPart, hPart, 0, stick))
            state.SkipWithError("not inserted");
        if (reconfigure) vb_gr::reconfig_frame("BENCH", 0, 0, 0, 1, 0, 1);
    }
    state.counters["sticks"] = StickCount();
}
BENCHMARK(InsertMullion)
    ->ArgsProduct({{2, 5, 10}, {0, 1}})
    ->ArgNames({"panels", "reconfig"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}   // namespace
