// Reading and writing field n of a record string, over lists of growing
// length (each field 9 characters and its delimiter, so 10,000 fields make a
// 100,000-character list).
//
//   FieldOfOneCall     one FIELD_OF of the last field: linear in the list length
//   FieldOfEveryField  FIELD_OF of fields 1..N in turn: each call scans from the
//                      start, so the whole walk grows with N^2 (one fast pass each)
//   CursorEveryField   FieldCursor over fields 1..N: one pass over the list
//   SetFieldOneCall    one SET_FIELD of the last field
//   SetFieldEveryField SET_FIELD of fields 1..N in turn (N^2 like FieldOfEveryField)
#include "common/VBGENIN.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kDelimiter(1, static_cast<char>(250));

std::string makeList(int fields)
{
    std::string list;
    list.reserve(static_cast<std::size_t>(fields) * 10);
    for (int i = 0; i < fields; ++i) {
        std::string f = std::to_string(100000000 + i);   // 9 characters
        list += f;
        list += kDelimiter;
    }
    return list;
}

void FieldOfOneCall(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string list = makeList(n);
    for (auto _ : state) benchmark::DoNotOptimize(VBGENIN::FIELD_OF(list, n, kDelimiter));
    state.SetComplexityN(n);
}
BENCHMARK(FieldOfOneCall)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN);

void FieldOfEveryField(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string list = makeList(n);
    for (auto _ : state) {
        for (int k = 1; k <= n; ++k) benchmark::DoNotOptimize(VBGENIN::FIELD_OF(list, k, kDelimiter));
    }
    state.SetComplexityN(n);
}
BENCHMARK(FieldOfEveryField)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);

void CursorEveryField(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string list = makeList(n);
    for (auto _ : state) {
        VBGENIN::FieldCursor cursor(list, kDelimiter);
        for (int k = 1; k <= n; ++k) benchmark::DoNotOptimize(cursor.field(k));
    }
    state.SetComplexityN(n);
}
BENCHMARK(CursorEveryField)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMicrosecond);

void SetFieldOneCall(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::string list = makeList(n);
    for (auto _ : state) {
        VBGENIN::SET_FIELD("987654321", list, n, kDelimiter);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(n);
}
BENCHMARK(SetFieldOneCall)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN);

void SetFieldEveryField(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::string list = makeList(n);
    for (auto _ : state) {
        for (int k = 1; k <= n; ++k) VBGENIN::SET_FIELD("987654321", list, k, kDelimiter);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(n);
}
BENCHMARK(SetFieldEveryField)->RangeMultiplier(2)->Range(1250, 10000)->Complexity()->Unit(benchmark::kMillisecond);

}   // namespace
