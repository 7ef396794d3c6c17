// Loading the always-loaded system textures (grain, micro-structure,
// super-resolution materials and grain, network materials) from the
// generated texture folder into the texture table, beside the peer `cat`
// reading the same files to /dev/null; warm cache (the first iteration
// warms it). Counters: the files' bytes, the table's bytes afterwards, the
// process's peak resident memory during the load, and the processor time
// (user and system, all threads) per iteration, which a loaded machine
// disturbs less than the wall-clock time. The last lines give the load's
// wall-clock and processor times as multiples of the peer's (means over every
// run of each; `--benchmark_enable_random_interleaving=true` alternates them).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>

#include "bench_support.h"
#include "content/texture_loader.h"
#include "core/buffers.h"

namespace {

// User and system time of this process (or of its finished children), in ms.
double CpuMs(int who) {
  rusage u{};
  getrusage(who, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-3;
}

const QString kFolder = QStringLiteral(VEXO_TEXTURES_DIR "/");

// Summed wall-clock and processor milliseconds and iterations of each side.
struct Sums {
  double wall = 0, cpu = 0;
  int64_t iterations = 0;
  void add(const benchmark::State& state, double wallMs, double cpuMs) {
    wall += wallMs;
    cpu += cpuMs;
    iterations += int64_t(state.iterations());
  }
};
Sums g_load, g_cat;

bool AlwaysLoaded(ETextureFamily f) {
  for (const STextureFamilyInfo& i : TextureFamilies())
    if (i.family == f) return !i.gated;
  return false;
}

QStringList Files(double* bytes) {
  QStringList files;
  *bytes = 0;
  for (const STextureEntry& e : TextureCatalogue()) {
    if (!AlwaysLoaded(e.family)) continue;
    const QString f = FindTextureFile({QString(), QString(), kFolder}, e.strFile);
    if (f.isEmpty()) continue;
    files << f;
    *bytes += double(QFileInfo(f).size());
  }
  return files;
}

void BM_LoadAlwaysLoadedTextures(benchmark::State& state) {
  double bytes = 0;
  if (Files(&bytes).isEmpty()) state.SkipWithError("no generated textures");
  const STextureFolders folders{QString(), QString(), kFolder};
  double peak = 0, cpu = 0, wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MP_UI_ReleaseAllTextures();
    bench::ResetPeakRss();
    const double before = CpuMs(RUSAGE_SELF);
    state.ResumeTiming();
    wall += bench::TimeMs([&] { LoadSystemTextures(folders, {}, 0); });
    state.PauseTiming();
    cpu += CpuMs(RUSAGE_SELF) - before;
    peak = std::max(peak, bench::StatusMiB("VmHWM:"));
    state.ResumeTiming();
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["file_MiB"] = bytes / 1048576.0;
  state.counters["table_MiB"] = MP_UI_GetTextureMemory() / 1048576.0;
  state.counters["peak_RSS_MiB"] = peak;
  g_load.add(state, wall, cpu);
  MP_UI_ReleaseAllTextures();
}

void BM_CatSameFiles(benchmark::State& state) {
  const QString cat = QStandardPaths::findExecutable(QStringLiteral("cat"));
  double bytes = 0;
  const QStringList files = Files(&bytes);
  if (cat.isEmpty() || files.isEmpty()) state.SkipWithError("no cat or no textures");
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double before = CpuMs(RUSAGE_CHILDREN);
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    wall += bench::TimeMs([&] {
      p.start(cat, files);
      p.waitForFinished(-1);
    });
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      state.SkipWithError("cat failed");
      return;
    }
    cpu += CpuMs(RUSAGE_CHILDREN) - before;
  }
  g_cat.add(state, wall, cpu);
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["file_MiB"] = bytes / 1048576.0;
}

BENCHMARK(BM_LoadAlwaysLoadedTextures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::MainWithEngine(argc, argv);
  if (g_load.iterations > 0 && g_cat.iterations > 0 && g_cat.wall > 0 && g_cat.cpu > 0) {
    const double lw = g_load.wall / double(g_load.iterations), lc = g_load.cpu / double(g_load.iterations);
    const double cw = g_cat.wall / double(g_cat.iterations), cc = g_cat.cpu / double(g_cat.iterations);
    std::printf("\nload %.0f ms wall, %.0f ms processor; cat %.0f ms wall, %.0f ms processor\n", lw, lc, cw, cc);
    std::printf("ratio load / cat: wall %.2f, processor %.2f\n", lw / cw, lc / cc);
  }
  return rc;
}
