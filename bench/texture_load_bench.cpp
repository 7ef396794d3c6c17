// Loading the always-loaded system textures (grain, micro-structure,
// super-resolution materials and grain, network materials) from the
// generated texture folder into the texture table, beside the peer `cat`
// reading the same files to /dev/null; warm cache (the first iteration
// warms it). Counters: the files' bytes, the table's bytes afterwards and
// the process's peak resident memory during the load.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "bench_support.h"
#include "content/texture_loader.h"
#include "core/buffers.h"

namespace {

const QString kFolder = QStringLiteral(VEXO_TEXTURES_DIR "/");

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
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MP_UI_ReleaseAllTextures();
    bench::ResetPeakRss();
    state.ResumeTiming();
    LoadSystemTextures(folders, {}, 0);
    peak = std::max(peak, bench::StatusMiB("VmHWM:"));
  }
  state.counters["file_MiB"] = bytes / 1048576.0;
  state.counters["table_MiB"] = MP_UI_GetTextureMemory() / 1048576.0;
  state.counters["peak_RSS_MiB"] = peak;
  MP_UI_ReleaseAllTextures();
}

void BM_CatSameFiles(benchmark::State& state) {
  const QString cat = QStandardPaths::findExecutable(QStringLiteral("cat"));
  double bytes = 0;
  const QStringList files = Files(&bytes);
  if (cat.isEmpty() || files.isEmpty()) state.SkipWithError("no cat or no textures");
  for (auto _ : state) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(cat, files);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) state.SkipWithError("cat failed");
  }
  state.counters["file_MiB"] = bytes / 1048576.0;
}

BENCHMARK(BM_LoadAlwaysLoadedTextures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
