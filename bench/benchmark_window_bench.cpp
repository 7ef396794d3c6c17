// The benchmark window's own score, a whole 25-second run per iteration, on
// the CPU path and on the OpenCL device (PoCL here). Two runs each show how
// well the score repeats on one machine: the counters give the score of each
// run and the spread (largest / smallest - 1, in %).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_types.h"
#include "opencl/opencl_manager.h"
#include "startup/engine_startup.h"
#include "windows/benchmark_window.h"

namespace {

double Run(HDRBenchmarkWindow& window) {
  window.show();
  window.runTimer()->stop();  // ticks back to back, as the 1 ms timer gives them
  while (!window.isFinished()) window.calcView();
  double rates[HDRBenchmarkWindow::kSteps];
  for (int k = 0; k < HDRBenchmarkWindow::kSteps; ++k)
    rates[k] = HDRBenchmarkWindow::StepRate(window.stepTimeMs(k), window.stepFrames(k));
  window.hide();
  return HDRBenchmarkWindow::Score(rates);
}

void BM_BenchmarkWindowScore(benchmark::State& state) {
  const int mode = int(state.range(0));
  if (mode == MP_CALCMODE_OPENCL_CPU) {
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->load() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 || m->init(MP_CALCMODE_OPENCL_CPU) != 0) {
      state.SkipWithError("no OpenCL device");
      return;
    }
  }
  MP_UI_SetCalcMode(mode);
  HDRBenchmarkWindow window(nullptr);
  std::vector<double> scores;
  for (auto _ : state) scores.push_back(Run(window));
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  for (size_t i = 0; i < scores.size(); ++i) state.counters["score" + std::to_string(i + 1)] = scores[i];
  const auto [lo, hi] = std::minmax_element(scores.begin(), scores.end());
  state.counters["spread_%"] = *lo > 0.0 ? (*hi / *lo - 1.0) * 100.0 : 0.0;
  state.SetLabel(mode == MP_CALCMODE_CPU ? "CPU" : "OpenCL (PoCL)");
}

}  // namespace

BENCHMARK(BM_BenchmarkWindowScore)
    ->Arg(MP_CALCMODE_CPU)
    ->Arg(MP_CALCMODE_OPENCL_CPU)
    ->Iterations(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}
