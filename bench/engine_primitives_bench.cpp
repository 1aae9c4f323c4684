// The geometry primitives every frame operation repeats, on a frame of 61
// sticks (6 panels by 8 rows, design style 1, 2" members):
//
//   LineIntersection   two crossing lines
//   PointOnSegment     the point-on-segment test
//   StickOutline       a stick outline from a five-point side
//   RayCastFrame       a horizontal and a diagonal ray against every stick
//   StickIndexWrite    an attribute write through the attribute setter
//
// None of them allocates per call.
#include "common/VBGENIN.h"
#include "engine/VBFACEMM.h"
#include "engine/VBFRMPRT.h"
#include "engine/VBGEOUT1.h"
#include "engine/VBGEOUTE.h"
#include "engine/frame_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void startEngine()
{
    static bool started = false;
    if (started) return;
    started = true;
    VBGEOUTE::PROLOGUE_VBGEOUTE();
    VBGEOUT1::prologue_VBGEOUT1();
    VBFRMPRT::prologue_VBFRMPRT();
    using namespace frame_state;
    // The grid parts with their 2" framing widths already known.
    PartListOfFrame.clear();
    FramingWidthCache.clear();
    const VBGEOUT1::NamedFunction fs[] = {
        VBGEOUT1::LEFT_JAMB, VBGEOUT1::RIGHT_JAMB,        VBGEOUT1::SILL,
        VBGEOUT1::HEAD,      VBGEOUT1::INTERIOR_VERTICAL, VBGEOUT1::INTERIOR_HORIZONTAL};
    std::int32_t o4 = 1;
    for (VBGEOUT1::NamedFunction f : fs) {
        std::string code, item, width;
        VBGENIN::ENCODE_3(VBGEOUT1::FunctionCode(f), code);
        VBGENIN::ENCODE_4(o4, item);
        VBGENIN::ENCODE_3(20000, width);
        PartListOfFrame += code.substr(0, 3) + std::string(1, '\0') + item.substr(0, 4);
        FramingWidthCache += item.substr(0, 4) + std::string(1, static_cast<char>(250)) + width.substr(0, 3);
        ++o4;
    }
    PerimeterX(98) = 1;
    PerimeterY(98) = 1;
    FrameRightX = 1200001;
    FrameTopY = 960001;
    VBGEOUT1::GENERATE_GRID_STICKS(1200000, 960000, 6, 8, 1);
}

void LineIntersection(benchmark::State& state)
{
    std::int32_t ix = 0, iy = 0;
    double t1 = 0, t2 = 0;
    std::int32_t k = 0;
    for (auto _ : state) {
        VBGEOUTE::LINE_INTERSECTION(0, 0, 10000 + (k & 7), 0, 5000, -5000, 5000, 5000, ix, iy, t1, t2);
        benchmark::DoNotOptimize(ix);
        ++k;
    }
}
BENCHMARK(LineIntersection);

void PointOnSegment(benchmark::State& state)
{
    std::int32_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VBGEOUTE::POINT_ON_SEGMENT_(0, 0, 10000, 7000, 5000 + (k & 7), 3500));
        ++k;
    }
}
BENCHMARK(PointOnSegment);

void StickOutline(benchmark::State& state)
{
    startEngine();
    VBGEOUTE::LongList x(0, 100), y(0, 100), z(0, 100);
    for (auto _ : state) {
        const std::int32_t px[] = {1, 10000, 20000, 30000, 40000}, py[] = {20000, 22000, 23000, 22000, 20000};
        for (int i = 0; i < 5; ++i) {
            x(i + 1) = px[i];
            y(i + 1) = py[i];
        }
        std::int32_t n = 0;
        VBGEOUTE::GENERATE_STICK_OUTLINE(x, y, z, n, 20000, 0, 5, 2, 2, 0, 1);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(StickOutline);

void RayCastFrame(benchmark::State& state)
{
    startEngine();
    const std::int32_t sticks = frame_state::StickCount();
    std::int64_t casts = 0;
    for (auto _ : state) {
        for (std::int32_t s = 1; s <= sticks; ++s) {
            std::int32_t k = 0, hx = 0, hy = 0;
            double d = 0;
            VBGEOUT1::INTERSECT_RAY_WITH_STICK(s, 300000, 300000, 1, 0, 0, 0, k, hx, hy, d, 0, 0, 0);
            benchmark::DoNotOptimize(hx);
            VBGEOUT1::INTERSECT_RAY_WITH_STICK(s, 300000, 300000, 0.6, 0.8, 0, 0, k, hx, hy, d, 0, 0, 0);
            benchmark::DoNotOptimize(hy);
            casts += 2;
        }
    }
    state.counters["casts"] = benchmark::Counter(static_cast<double>(casts), benchmark::Counter::kIsRate);
}
BENCHMARK(RayCastFrame);

void StickIndexWrite(benchmark::State& state)
{
    startEngine();
    std::int32_t v = 0;
    for (auto _ : state) {
        VBFACEMM::stick_index_(10, frame_state::STK_LEFT_EXTEND, 1 + (v & 1));
        VBFACEMM::stick_index_(10, frame_state::STK_PANEL, 1 + (v & 1));
        ++v;
    }
}
BENCHMARK(StickIndexWrite);

}   // namespace
