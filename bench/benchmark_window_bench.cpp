// The benchmark window's own score, a whole 25-second run per iteration, on
// the CPU path and on the OpenCL device (PoCL here). Three runs each show how
// well the score repeats on one machine: the counters give the score of each
// run and the spread (largest / smallest - 1, in %). Beside each run stands
// how long the process's threads waited for a core (the scheduler's run-queue
// delay over the time they ran and waited): on a shared machine the score
// follows the share of the cores the other jobs leave.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>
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

// Nanoseconds all threads of the process ran and waited for a core so far.
struct SSchedTimes {
  double runNs = 0.0, waitNs = 0.0;
};
SSchedTimes SchedTimes() {
  SSchedTimes t;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile f(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2) continue;
    t.runNs += fields[0].toDouble();
    t.waitNs += fields[1].toDouble();
  }
  return t;
}

double Run(HDRBenchmarkWindow& window, const char* path, int run, double* waitShare) {
  window.show();
  window.runTimer()->stop();  // ticks back to back, as the 1 ms timer gives them
  const SSchedTimes before = SchedTimes();
  while (!window.isFinished()) window.calcView();
  const SSchedTimes after = SchedTimes();
  const double ran = after.runNs - before.runNs, waited = after.waitNs - before.waitNs;
  *waitShare = ran + waited > 0.0 ? waited / (ran + waited) * 100.0 : 0.0;
  double rates[HDRBenchmarkWindow::kSteps];
  std::fprintf(stderr, "%s run %d:", path, run);
  for (int k = 0; k < HDRBenchmarkWindow::kSteps; ++k) {
    rates[k] = HDRBenchmarkWindow::StepRate(window.stepTimeMs(k), window.stepFrames(k));
    std::fprintf(stderr, " %.1f MP/s (%d frames, %.2f ms)", rates[k], int(window.stepFrames(k)),
                 window.stepFrames(k) > 0 ? window.stepTimeMs(k) / window.stepFrames(k) : 0.0);
  }
  window.hide();
  const double score = HDRBenchmarkWindow::Score(rates);
  std::fprintf(stderr, " score %.0f, waited for a core %.1f %%\n", score, *waitShare);
  bench::PrintLoadAverage();
  return score;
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
  std::vector<double> scores, waits;
  const char* path = mode == MP_CALCMODE_CPU ? "CPU" : "OpenCL (PoCL)";
  for (auto _ : state) {
    double wait = 0.0;
    scores.push_back(Run(window, path, int(scores.size()) + 1, &wait));
    waits.push_back(wait);
  }
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  for (size_t i = 0; i < scores.size(); ++i) {
    state.counters["score" + std::to_string(i + 1)] = scores[i];
    state.counters["wait%" + std::to_string(i + 1)] = waits[i];
  }
  const auto [lo, hi] = std::minmax_element(scores.begin(), scores.end());
  state.counters["spread_%"] = *lo > 0.0 ? (*hi / *lo - 1.0) * 100.0 : 0.0;
  state.SetLabel(path);
}

}  // namespace

BENCHMARK(BM_BenchmarkWindowScore)
    ->Arg(MP_CALCMODE_CPU)
    ->Arg(MP_CALCMODE_OPENCL_CPU)
    ->Iterations(3)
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
