// Progress reporting, two measures:
// - 10,000 value reports into an active progress scope whose window is
//   shown, side by side with the same reports into a scope without a window:
//   the window's share of a report is the ratio (the window may add at most
//   0.5 s to 10,000 reports).
// - The result writer saving a 24-megapixel 16-bit TIFF without a progress
//   scope and inside the main window's progress link with its window shown,
//   as the save slot runs it; the two alternate iteration by iteration in one
//   benchmark, so a change of the machine's load hits both alike, and the
//   ratio of their medians is the cost of the progress (at most 1.02). The
//   load average of the run is the label.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_support.h"
#include "core/parameters.h"
#include "files/result_writer.h"
#include "mainwindow/progress_link.h"
#include "progress/progress_scope.h"
#include "services/app_services.h"
#include "startup/engine_startup.h"
#include "windows/progress/progress_window.h"
#include "support/fresh_app_hosts.h"

namespace {

constexpr int kReports = 10000;

void Reports(benchmark::State& state, bool window) {
  AppServices().progressWindowFactory = window ? &HDRProgressWindow::create : nullptr;
  for (auto _ : state) {
    HDRProgressThread scope(1, 0);
    ProgressAddStep(1);
    for (int i = 0; i < kReports; ++i) ProgressSetValue(1, float(i) / float(kReports));
    if (window && !scope.window()) state.SkipWithError("no window");
  }
  AppServices().progressWindowFactory = nullptr;
}

void BM_ProgressReports_NoWindow(benchmark::State& state) { Reports(state, false); }
void BM_ProgressReports_WindowShown(benchmark::State& state) { Reports(state, true); }
BENCHMARK(BM_ProgressReports_NoWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProgressReports_WindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

// The fixed part: a scope opened with its window shown at once, one report,
// closed (the window deleted).
void BM_ProgressScopeWithWindowOpenReportClose(benchmark::State& state) {
  AppServices().progressWindowFactory = &HDRProgressWindow::create;
  for (auto _ : state) {
    HDRProgressThread scope(1, 0);
    ProgressAddStep(4);
    ProgressSetValue(4, 0.5f);
  }
  AppServices().progressWindowFactory = nullptr;
}
BENCHMARK(BM_ProgressScopeWithWindowOpenReportClose)->Unit(benchmark::kMillisecond)->Iterations(20);

std::string LoadLabel() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return "load " + f.readLine().split(' ').value(0).toStdString();
}

QString Target() { return QDir::tempPath() + QStringLiteral("/vexo_progress_bench.tiff"); }

// One save of the picture; inside the link as the save slot opens it.
bool Save(bool withProgress, int* percent) {
  const std::vector<uint16_t>& p = bench::Picture24MP();
  if (!withProgress)
    return testsupport::WriteFresh(Target(), p.data(), 100, false, nullptr, bench::kPictureWidth,
                                   bench::kPictureHeight, QString(), nullptr)
        .bWritten;
  CProgressWindowLink link;
  link.open(1, 0);
  link.addStep(4, false);
  link.setText(4, QStringLiteral("Speichern wird vorbereitet."), 0);
  link.setTitle(QStringLiteral("Bild speichern"));
  auto* scope = dynamic_cast<HDRProgressThread*>(ActiveProgressScope());
  const bool ok = scope && scope->window() &&
                  testsupport::WriteFresh(Target(), p.data(), 100, false, nullptr, bench::kPictureWidth,
                                          bench::kPictureHeight, QString(), nullptr)
                      .bWritten;
  if (scope && percent) *percent = int(scope->overallProgress() * 100.0f + 0.5f);
  link.close();
  return ok;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// Alternating saves; the reported time is the pair's.
void BM_WriterTiff24MP_WithoutAndWithProgress(benchmark::State& state) {
  AppServices().progressWindowFactory = &HDRProgressWindow::create;
  std::vector<double> without, with;
  int percent = 0;
  Save(false, nullptr);  // the picture built and the file system warm
  for (auto _ : state) {
    bool ok = true;
    const bool firstWith = (without.size() % 2) == 1;
    for (int k = 0; k < 2; ++k) {
      const bool progress = (k == 0) == firstWith;
      const double ms = bench::TimeMs([&] { ok = Save(progress, &percent) && ok; });
      (progress ? with : without).push_back(ms);
    }
    if (!ok) {
      state.SkipWithError("not written");
      break;
    }
  }
  AppServices().progressWindowFactory = nullptr;
  const double a = Median(without), b = Median(with);
  state.counters["ms_without"] = a;
  state.counters["ms_with"] = b;
  state.counters["ratio"] = a > 0.0 ? b / a : 0.0;
  state.counters["bar_percent"] = percent;
  state.SetLabel(LoadLabel());
}
BENCHMARK(BM_WriterTiff24MP_WithoutAndWithProgress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  const bool ran = bench::RunBenchmarks(argc, argv);
  StopEngine();
  QFile::remove(Target());
  return ran ? 0 : 1;
}
