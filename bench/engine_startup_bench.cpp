// Engine start-up (every table and start-up image included) and shutdown.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include "bench_support.h"
#include "colormodule/cm_tables.h"
#include "core/colorwheel.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "lifecycle/engine_lifecycle.h"

namespace {

int ThreadsFor(int arg) { return arg == 0 ? QThread::idealThreadCount() : arg; }

void BM_InitEngine(benchmark::State& state) {
  const int threads = ThreadsFor(int(state.range(0)));
  MP_UI_SetLogging(0);
  for (auto _ : state) {
    MP_UI_InitEngine("/tmp/textures/", threads, 1920, 1080);
    benchmark::DoNotOptimize(MP_ExpTable[1]);
  }
  MP_UI_ReleaseEngine();
  state.SetLabel(std::to_string(threads) + " threads");
}

// The parts of start-up that cost most, on their own.
void BM_LookupTables(benchmark::State& state) {
  for (auto _ : state) MP_BuildLookupTables();
}

void BM_RGBToHSVCube(benchmark::State& state) {
  MP_SetEngineThreadCount(ThreadsFor(int(state.range(0))));
  for (auto _ : state) MP_CM_InitRGBToHSVTable();
  state.SetLabel(std::to_string(MP_UI_GetIdealThreadCount()) + " threads");
}

void BM_DirectionTable(benchmark::State& state) {
  for (auto _ : state) MP_CalcDirectionTable();
}

void BM_ReleaseEngine(benchmark::State& state) {
  MP_UI_SetLogging(0);
  MP_UI_InitEngine("/tmp/textures/", ThreadsFor(0), 1920, 1080);
  for (auto _ : state) MP_UI_ReleaseEngine();
}

}  // namespace

BENCHMARK(BM_InitEngine)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LookupTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGBToHSVCube)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirectionTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReleaseEngine)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return bench::RunBenchmarks(argc, argv) ? 0 : 1;
}
