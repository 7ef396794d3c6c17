// The benchmark window's own score, a whole 25-second run per iteration, on
// the CPU path and on the OpenCL device (PoCL here). Three runs each show how
// well the score repeats on one machine: the counters give the score of each
// run and the spread (largest / smallest - 1, in %). Beside each run stands
// how long the process's threads waited for a core (the scheduler's run-queue
// delay over the time they ran and waited): on a shared machine the score
// follows the share of the cores the other jobs leave. On a virtual machine
// the host's other guests also take arithmetic and memory speed that the
// process never sees as waiting, so two fixed reference loads, each on as many
// threads as the engine has, are timed just before and after every run: a
// chain of multiply-adds (arithmetic) and a copy through blocks far larger
// than the caches (memory bandwidth). Their spreads beside the score's show
// how much of the score's spread the machine itself brought.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_types.h"
#include "opencl/opencl_manager.h"
#include "startup/engine_startup.h"
#include "windows/benchmark/benchmark_window.h"

namespace {

// Nanoseconds all threads of the process ran and waited for a core so far.
struct SSchedTimes {
  double runNs = 0.0, waitNs = 0.0;
};
SSchedTimes SchedTimes() {
  SSchedTimes t;
  for (const QString& task :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile f(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2) continue;
    t.runNs += fields[0].toDouble();
    t.waitNs += fields[1].toDouble();
  }
  return t;
}

// Seconds `body(t)` takes on every engine thread t at once.
double TimedOnEngineThreads(const std::function<void(int)>& body) {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::thread> pool;
  for (int t = 0; t < MP_UI_GetIdealThreadCount(); ++t) pool.emplace_back(body, t);
  for (std::thread& t : pool) t.join();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The machine's speed at one moment, by the two reference loads.
struct SMachineSpeed {
  double arithmetic = 0.0;  // multiply-add chains a second
  double memoryGBs = 0.0;   // GB read and written a second
};

SMachineSpeed MeasureMachine() {
  const int threads = MP_UI_GetIdealThreadCount();
  SMachineSpeed m;
  constexpr long kChain = 200'000'000;
  std::vector<double> sinks(size_t(threads), 0.0);
  const double chainSeconds = TimedOnEngineThreads([&sinks](int t) {
    double a = 1.0001, b = 0.0;
    for (long i = 0; i < kChain; ++i) {
      b = std::fma(b, a, 1e-9);
      a = a * 0.9999999 + 1e-7;
    }
    sinks[size_t(t)] = a + b;
  });
  benchmark::DoNotOptimize(sinks.data());
  m.arithmetic = chainSeconds > 0.0 ? threads / chainSeconds : 0.0;

  constexpr size_t kFloats = size_t(6) << 20;  // 24 MB a block, two a thread
  constexpr int kPasses = 8;
  std::vector<std::vector<float>> a(size_t(threads), std::vector<float>(kFloats, 1.0f));
  std::vector<std::vector<float>> b(size_t(threads), std::vector<float>(kFloats, 2.0f));
  const double copySeconds = TimedOnEngineThreads([&a, &b](int t) {
    for (int pass = 0; pass < kPasses; ++pass) {
      const float* src = (pass & 1 ? b : a)[size_t(t)].data();
      float* dst = (pass & 1 ? a : b)[size_t(t)].data();
      for (size_t i = 0; i < kFloats; ++i) dst[i] = src[i] * 0.5f + 1.0f;
    }
  });
  benchmark::DoNotOptimize(a[0].data());
  m.memoryGBs =
      copySeconds > 0.0 ? double(threads) * kPasses * 2.0 * kFloats * sizeof(float) / copySeconds / 1e9 : 0.0;
  return m;
}

double Spread(const std::vector<double>& v) {
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return *lo > 0.0 ? (*hi / *lo - 1.0) * 100.0 : 0.0;
}

double Run(HDRBenchmarkWindow& window, const char* path, int run, double* waitShare,
           std::vector<double>* arithmetic, std::vector<double>* memory) {
  const SMachineSpeed machineBefore = MeasureMachine();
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
  const SMachineSpeed machineAfter = MeasureMachine();
  for (const SMachineSpeed& m : {machineBefore, machineAfter}) {
    arithmetic->push_back(m.arithmetic);
    memory->push_back(m.memoryGBs);
  }
  const double score = HDRBenchmarkWindow::Score(rates);
  std::fprintf(stderr,
               " score %.0f, waited for a core %.1f %%; machine before / after: arithmetic %.2f / %.2f, "
               "memory %.1f / %.1f GB/s\n",
               score, *waitShare, machineBefore.arithmetic, machineAfter.arithmetic, machineBefore.memoryGBs,
               machineAfter.memoryGBs);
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
  std::vector<double> scores, waits, arithmetic, memory;
  const char* path = mode == MP_CALCMODE_CPU ? "CPU" : "OpenCL (PoCL)";
  for (auto _ : state) {
    double wait = 0.0;
    scores.push_back(Run(window, path, int(scores.size()) + 1, &wait, &arithmetic, &memory));
    waits.push_back(wait);
  }
  MP_UI_SetCalcMode(MP_CALCMODE_CPU);
  for (size_t i = 0; i < scores.size(); ++i) {
    state.counters["score" + std::to_string(i + 1)] = scores[i];
    state.counters["wait%" + std::to_string(i + 1)] = waits[i];
  }
  if (scores.empty()) return;
  state.counters["spread_%"] = Spread(scores);
  state.counters["arithmetic_spread_%"] = Spread(arithmetic);
  state.counters["memory_spread_%"] = Spread(memory);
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
