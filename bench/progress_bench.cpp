// 10,000 value reports into an active progress scope whose window is shown,
// side by side with the same reports into a scope without a window: the
// window's share of a report is the ratio (the window may add at most
// 0.5 s to 10,000 reports).
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "progress/progress_scope.h"
#include "windows/progress_window.h"

namespace {

constexpr int kReports = 10000;

void Reports(benchmark::State& state, bool window) {
  SetProgressWindowFactory(window ? &HDRProgressWindow::create : nullptr);
  for (auto _ : state) {
    HDRProgressThread scope(1, 0);
    ProgressAddStep(1);
    for (int i = 0; i < kReports; ++i) ProgressSetValue(1, float(i) / float(kReports));
    if (window && !scope.window()) state.SkipWithError("no window");
  }
  SetProgressWindowFactory(nullptr);
}

void BM_ProgressReports_NoWindow(benchmark::State& state) { Reports(state, false); }
void BM_ProgressReports_WindowShown(benchmark::State& state) { Reports(state, true); }
BENCHMARK(BM_ProgressReports_NoWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgressReports_WindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  return 0;
}
