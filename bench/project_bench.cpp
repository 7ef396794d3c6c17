// Projects and the result writer at 24 megapixels, on a photograph (the
// colour sample photograph astronaut of scripts/setup-bench resampled to
// 6000 x 4000; the synthetic picture without it), all on VEXO_BENCH_THREADS
// threads (6 unless set), the peers on as many.
// - Saving and loading the project of a 24-megapixel series (the project
//   file with its data folder of compressed side files), beside the peer
//   `zstd -1 -T6` compressing and decompressing the same bytes the side files
//   hold (the exposure and its weight corrections).
// - The result writer's 16-bit TIFF and JPEG of a 24-megapixel image, beside
//   `vips tiffsave` and `vips jpegsave` of the same image (read from vips'
//   own memory-mapped format).
// - The same 16-bit TIFF with a master photo's metadata (camera EXIF, GPS,
//   XMP, IPTC and a colour profile: BM_WriterTiff16WithMaster), beside
//   `vips tiffsave` of the picture carrying the same metadata
//   (BM_VipsTiffsaveWithMetadata).
// - The 16-bit PNG, plain and with the master's metadata, beside `vips
//   pngsave` (its default filter none, and BM_VipsPngsaveSameFilters with the
//   writer's none, sub and Paeth) of the same pictures; compression 6 on
//   both sides, the options' default.
// Every writer's counter `peak_MiB` is the resident memory the save took
// above what the process held before it (the pixels among that); a peer's
// `peer_peak_MiB` its whole resident peak (GNU time). The writers sync the
// file before renaming it over the target, so the peers' files are synced
// after them (coreutils' sync). The peers run as whole programs through
// QProcess with an argument list and are skipped when not installed
// (scripts/setup-bench). Report each pair as a ratio, with the load average
// of the run.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "bench_support.h"
#include "sr_photos.h"
#include "core/parameters.h"
#include "files/result_writer.h"
#include "project/project_file.h"
#include "project/project_registry.h"
#include "series/exposure_series.h"
#include "startup/engine_startup.h"
#include "support/colour_profiles.h"
#include "support/fresh_app_hosts.h"

namespace {

QString Temp(const char* name) {
  return QDir::tempPath() + QStringLiteral("/vexo_project_bench_") + QLatin1String(name);
}

// The 24-megapixel photograph (RGB48), or the synthetic picture.
const std::vector<uint16_t>& Photo() {
  static const std::vector<uint16_t> photo =
      srphotos::Resized(srphotos::PhotoPath("astronaut"), bench::kPictureWidth, bench::kPictureHeight).px;
  return photo;
}

const std::vector<uint16_t>& Picture() { return Photo().empty() ? bench::Picture24MP() : Photo(); }

const char* PictureName() { return Photo().empty() ? "synthetic" : "astronaut"; }

// The 24-megapixel picture as a 16-bit TIFF, written once.
const QString& PictureTiff() {
  static QString path;
  if (path.isEmpty()) {
    path = Temp("picture.tif");
    const std::vector<uint16_t>& p = Picture();
    const int W = bench::kPictureWidth, H = bench::kPictureHeight;
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, W, H);
    for (int y = 0; y < H; ++y) {
      auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, H - 1 - y));
      for (int x = 0; x < W; ++x) {
        const uint16_t* s = &p[(size_t(y) * W + x) * 3];
        row[x] = FIRGB16{s[0], s[1], s[2]};
      }
    }
    FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(b);
  }
  return path;
}

bool Run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// "load N": the one-minute load average at the end of a run, since the
// machine may be shared and ratios drift with it.
std::string LoadLabel() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return std::string(PictureName()) + ", " + std::to_string(bench::BenchThreads()) + " threads, load " +
         f.readLine().split(' ').value(0).toStdString();
}

// A peer program run once per iteration; skipped when it is not installed.
// `arguments` is called once, after the program was found. Under GNU time
// (when installed) its counter `peer_peak_MiB` is the peer's resident peak.
// With `synced`, the file it wrote is synced to the disk after it, as the
// program's writers sync theirs before the rename (coreutils' sync).
template <class Arguments>
void RunPeer(benchmark::State& state, const char* name, Arguments arguments, const QString& synced = QString()) {
  const QString program = QStandardPaths::findExecutable(QLatin1String(name));
  if (program.isEmpty()) {
    state.SkipWithError("peer is not installed (scripts/setup-bench)");
    return;
  }
  QStringList list = arguments(program);
  QString run = program;
  const QString time = QStandardPaths::findExecutable(QStringLiteral("time"), {QStringLiteral("/usr/bin")});
  const QString peak = Temp("peer_peak.txt");
  if (!time.isEmpty()) {
    list = QStringList{QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), peak, program} + list;
    run = time;
  }
  const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
  double peakMiB = 0.0;
  for (auto _ : state) {
    if (!Run(run, list) || (!synced.isEmpty() && !Run(sync, {synced}))) {
      state.SkipWithError("the peer failed");
      break;
    }
    QFile f(peak);
    if (f.open(QIODevice::ReadOnly)) peakMiB = std::max(peakMiB, f.readAll().trimmed().toDouble() / 1024.0);
  }
  if (!time.isEmpty()) state.counters["peer_peak_MiB"] = peakMiB;
  state.SetLabel(LoadLabel());
}

const QString kProject = Temp("series.vexoProject");

// The commit as it was before saves became crash-safe (three renames, the
// new project file last), kept here to measure what the single-rename
// commit costs beside it in the same run.
SProjectSaveResult LegacySaveProjectFiles(const QString& projectPath, const SProjectKeys& keys,
                                          const std::function<bool(QSettings&, const QString&)>& sections) {
  const SProjectPaths p = SplitProjectPath(projectPath);
  const QString dataFolder = p.folder + QLatin1Char('/') + p.baseName + QLatin1String(kProjectDataExtension);
  const QString newFile = p.folder + QStringLiteral("/.") + p.fileName + QStringLiteral(".saving");
  const QString newData = dataFolder + QStringLiteral(".saving");
  const QString oldData = dataFolder + QStringLiteral(".previous");
  SProjectSaveResult result;
  auto fail = [&](SProjectSaveResult::EFailure f) {
    QFile::remove(newFile);
    removeDir(newData);
    result.failure = f;
    return result;
  };
  if (!QDir().mkpath(p.folder)) return fail(SProjectSaveResult::eFileNotWritable);
  QFile::remove(newFile);
  removeDir(newData);
  {
    QFile probe(newFile);
    if (!probe.open(QIODevice::WriteOnly)) return fail(SProjectSaveResult::eFileNotWritable);
  }
  if (!QDir().mkdir(newData)) return fail(SProjectSaveResult::eDataFolderNotCreatable);
  bool written = false;
  {
    QSettings settings(newFile, QSettings::IniFormat);
    settings.clear();
    WriteProjectKeys(settings, keys);
    written = sections(settings, newData);
    settings.sync();
    written = written && settings.status() == QSettings::NoError;
  }
  if (!written) return fail(SProjectSaveResult::eSectionFailed);
  removeDir(oldData);
  const bool hadData = QFileInfo::exists(dataFolder);
  if (hadData && !QDir().rename(dataFolder, oldData)) return fail(SProjectSaveResult::eSwapFailed);
  if (!QDir().rename(newData, dataFolder)) return fail(SProjectSaveResult::eSwapFailed);
  if (std::rename(QFile::encodeName(newFile).constData(), QFile::encodeName(projectPath).constData()) != 0)
    return fail(SProjectSaveResult::eSwapFailed);
  if (hadData) removeDir(oldData);
  return result;
}

// Milliseconds the sections took in the saves so far: the rest of a save's
// time is its commit (temporaries, syncs, renames, clean-up).
double g_sectionsMs = 0.0;

bool SaveProject(bool crashSafe = true) {
  SProjectKeys keys;
  keys.iSaveMode = 8;
  auto sections = [](QSettings& settings, const QString& dataFolder) {
    QElapsedTimer t;
    t.start();
    const bool ok = IProject::SaveAllProjects(settings, dataFolder);
    g_sectionsMs += double(t.nsecsElapsed()) / 1e6;
    return ok;
  };
  return (crashSafe ? SaveProjectFiles(kProject, keys, sections)
                    : LegacySaveProjectFiles(kProject, keys, sections))
      .ok();
}

// The series of the picture; the raw bytes of its side files for the peer.
std::unique_ptr<CExposureSeries> OpenSeries() {
  auto series = std::make_unique<CExposureSeries>();
  VecSExp files{SExp{PictureTiff()}};
  series->LoadExposures(files);
  return series;
}

void ProjectSave(benchmark::State& state, bool crashSafe) {
  std::unique_ptr<CExposureSeries> series = OpenSeries();
  if (series->Count() != 1) {
    state.SkipWithError("the picture did not open");
    return;
  }
  {
    // The same bytes for the peer: the exposure's image and weight corrections.
    const CExposure* e = series->GetExposure(0);
    const size_t pixels = size_t(e->m_iWidth) * size_t(e->m_iHeight);
    QFile raw(Temp("sidefiles.raw"));
    if (raw.open(QIODevice::WriteOnly)) {
      raw.write(reinterpret_cast<const char*>(e->m_pRGB48), qint64(pixels * 6));
      if (e->m_pWeightAdjust) raw.write(reinterpret_cast<const char*>(e->m_pWeightAdjust), qint64(pixels * 2));
    }
  }
  g_sectionsMs = 0.0;
  QElapsedTimer total;
  total.start();
  for (auto _ : state)
    if (!SaveProject(crashSafe)) state.SkipWithError("the project was not written");
  // The commit's own share, apart from the compression that dominates (and
  // scatters) the whole save.
  state.counters["commit_ms"] =
      (double(total.nsecsElapsed()) / 1e6 - g_sectionsMs) / double(std::max<int64_t>(state.iterations(), 1));
  state.SetLabel(QStringLiteral("compress %1, parallel %2, ")
                     .arg(MP_UI_GetCompressData())
                     .arg(MP_UI_GetMultiThreadCompression())
                     .toStdString() +
                 LoadLabel());
}

// The crash-safe commit, and the earlier one beside it (for a ratio, run
// both with repetitions and --benchmark_enable_random_interleaving=true, so
// that the machine's load drifts alike for both).
void BM_ProjectSave(benchmark::State& state) { ProjectSave(state, true); }
void BM_ProjectSaveEarlierCommit(benchmark::State& state) { ProjectSave(state, false); }

// The stages apart: the same save and load with the side files stored
// uncompressed (writing, syncing and committing alone; the difference to
// the compressed save is the compression's share).
struct SStored {
  int saved = MP_UI_GetCompressData();
  SStored() { MP_UI_SetCompressData(0); }
  ~SStored() { MP_UI_SetCompressData(saved); }
};
void BM_ProjectSaveStored(benchmark::State& state) {
  SStored stored;
  ProjectSave(state, true);
}

void BM_ProjectLoad(benchmark::State& state) {
  const SProjectPaths paths = SplitProjectPath(kProject);
  if (!ProjectFilesExist(paths)) {
    state.SkipWithError("run BM_ProjectSave first");
    return;
  }
  // The load's resident peak above the process: the series' buffers (the
  // image, its weight maps and previews) and what the reading takes beside
  // them.
  double peak = 0.0;
  for (auto _ : state) {
    bench::ResetPeakRss();
    const double before = bench::StatusMiB("VmRSS:");
    {
      CExposureSeries series;
      QSettings settings(kProject, QSettings::IniFormat);
      IProject::LoadAllProjects(settings, paths.dataFolder);
      peak = std::max(peak, bench::StatusMiB("VmHWM:") - before);
      if (series.Count() != 1) state.SkipWithError("the project did not load");
    }
  }
  state.counters["peak_MiB"] = peak;
  state.SetLabel(LoadLabel());
}

QString Threads() { return QStringLiteral("-T%1").arg(bench::BenchThreads()); }

void BM_ProjectLoadStored(benchmark::State& state) {
  SStored stored;
  BM_ProjectLoad(state);
}

void BM_ZstdCompress(benchmark::State& state) {
  RunPeer(state, "zstd", [](const QString&) {
    return QStringList{QStringLiteral("-1"),  Threads(),
                       QStringLiteral("-q"),  QStringLiteral("-f"),
                       Temp("sidefiles.raw"), QStringLiteral("-o"),
                       Temp("sidefiles.zst")};
  });
}

void BM_ZstdDecompress(benchmark::State& state) {
  RunPeer(state, "zstd", [](const QString&) {
    return QStringList{QStringLiteral("-d"),  Threads(),
                       QStringLiteral("-q"),  QStringLiteral("-f"),
                       Temp("sidefiles.zst"), QStringLiteral("-o"),
                       Temp("sidefiles.out")};
  });
}

// The result writer on the picture, once per iteration. Like for like with
// `vips tiffsave`: both write the 16-bit TIFF uncompressed (the options'
// default), and both files are synced to the disk.
// Its counter `peak_MiB` is the resident memory the save took above what
// the process held before it (the pixels among that).
void WriteResult(benchmark::State& state, const char* file, int quality, const QString& master = QString()) {
  const std::vector<uint16_t>& p = Picture();
  double peak = 0.0;
  for (auto _ : state) {
    bench::ResetPeakRss();
    const double before = bench::StatusMiB("VmRSS:");
    const bool written = testsupport::WriteFresh(Temp(file), p.data(), quality, false, nullptr,
                                                 bench::kPictureWidth, bench::kPictureHeight, master, nullptr)
                             .bWritten;
    peak = std::max(peak, bench::StatusMiB("VmHWM:") - before);
    if (!written) {
      state.SkipWithError("not written");
      break;
    }
  }
  state.counters["peak_MiB"] = peak;
  state.SetLabel(LoadLabel());
}

void BM_WriterTiff16(benchmark::State& state) { WriteResult(state, "result.tiff", 100); }
void BM_WriterPng16(benchmark::State& state) { WriteResult(state, "result.png", 100); }

// A camera photo's metadata, as exiftool writes them: the master photo of
// the metadata runs (a small JPEG), made once; empty without exiftool.
const QString& MasterPhoto() {
  static QString path;
  if (!path.isEmpty()) return path;
  const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
  if (exiftool.isEmpty()) return path;
  const QString jpeg = Temp("master.jpg"), icc = Temp("master.icc");
  FIBITMAP* b = FreeImage_Allocate(640, 480, 24);
  const bool saved = b && FreeImage_Save(FIF_JPEG, b, QFile::encodeName(jpeg).constData(), 90);
  if (b) FreeImage_Unload(b);
  QFile profile(icc);
  const QByteArray bytes = testsupport::WideGamutProfile();
  if (!saved || !profile.open(QIODevice::WriteOnly) || profile.write(bytes) != bytes.size()) return path;
  profile.close();
  if (Run(exiftool,
          {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=VexoCam"),
           QStringLiteral("-Model=Model 7"), QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-FNumber=5.6"),
           QStringLiteral("-ISO=200"), QStringLiteral("-FocalLength=50"),
           QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"), QStringLiteral("-Artist=Ann Example"),
           QStringLiteral("-Copyright=(c) 2024 Ann Example"), QStringLiteral("-GPSLatitude=48.1"),
           QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-GPSLongitude=11.5"),
           QStringLiteral("-GPSLongitudeRef=E"), QStringLiteral("-XMP-dc:Title=Harbour"),
           QStringLiteral("-IPTC:Keywords=Boats"), QStringLiteral("-ICC_Profile<=") + icc, jpeg}))
    path = jpeg;
  return path;
}

void WriteWithMaster(benchmark::State& state, const char* file) {
  const QString& master = MasterPhoto();
  if (master.isEmpty()) {
    state.SkipWithError("exiftool is not installed");
    return;
  }
  WriteResult(state, file, 100, master);
}
void BM_WriterTiff16WithMaster(benchmark::State& state) { WriteWithMaster(state, "result_master.tiff"); }
void BM_WriterPng16WithMaster(benchmark::State& state) { WriteWithMaster(state, "result_master.png"); }
void BM_WriterJpeg(benchmark::State& state) { WriteResult(state, "result.jpg", 95); }

// The picture in vips' own format, made once.
QString VipsPicture(const QString& vips) {
  const QString v = Temp("picture.v");
  if (!QFile::exists(v)) Run(vips, {QStringLiteral("copy"), PictureTiff(), v});
  return v;
}

// The picture with the master photo's metadata in vips' own format, made
// once: exiftool copies them into the TIFF, vips keeps them.
QString VipsPictureWithMetadata(const QString& vips) {
  const QString v = Temp("picture_meta.v"), tiff = Temp("picture_meta.tif");
  if (QFile::exists(v)) return v;
  QFile::remove(tiff);
  const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
  if (MasterPhoto().isEmpty() || exiftool.isEmpty() || !QFile::copy(PictureTiff(), tiff) ||
      !Run(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-tagsFromFile"),
                      MasterPhoto(), QStringLiteral("-all:all"), tiff}) ||
      !Run(vips, {QStringLiteral("copy"), tiff, v}))
    return {};
  return v;
}

// `vips <operation>` of the picture (with the master's metadata when asked)
// into `file`, with `options`; the file synced like the writer's when asked
// (the same work to the disk).
void VipsSave(benchmark::State& state, const char* operation, bool withMetadata, const char* file,
              const QStringList& options = {}, bool synced = true) {
  RunPeer(
      state, "vips",
      [&](const QString& vips) {
        return QStringList{QLatin1String(operation),
                           withMetadata ? VipsPictureWithMetadata(vips) : VipsPicture(vips), Temp(file)} +
               options;
      },
      synced ? Temp(file) : QString());
}

void BM_VipsTiffsave(benchmark::State& state) { VipsSave(state, "tiffsave", false, "vips.tif"); }
void BM_VipsTiffsaveWithMetadata(benchmark::State& state) { VipsSave(state, "tiffsave", true, "vips_meta.tif"); }
// vips' own PNG settings (compression 6, as the options' default).
void BM_VipsPngsave(benchmark::State& state) { VipsSave(state, "pngsave", false, "vips.png"); }
void BM_VipsPngsaveWithMetadata(benchmark::State& state) { VipsSave(state, "pngsave", true, "vips_meta.png"); }
// Like for like: vips with the writer's row filters (none, sub and Paeth,
// libpng's flags 0x98), whose choice per row makes the file a third smaller.
void BM_VipsPngsaveSameFilters(benchmark::State& state) {
  VipsSave(state, "pngsave", false, "vips.png", {QStringLiteral("--filter"), QStringLiteral("152")});
}
void BM_VipsJpegsave(benchmark::State& state) {
  VipsSave(state, "jpegsave", false, "vips.jpg", {QStringLiteral("--Q"), QStringLiteral("95")}, false);
}

// Every run: wall-clock milliseconds over three iterations.
void Timed(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3); }

}  // namespace

// Each program beside its peer, in this order.
BENCHMARK(BM_ProjectSave)->Apply(Timed);
BENCHMARK(BM_ProjectSaveEarlierCommit)->Apply(Timed);
BENCHMARK(BM_ZstdCompress)->Apply(Timed);
BENCHMARK(BM_ProjectLoad)->Apply(Timed);
BENCHMARK(BM_ZstdDecompress)->Apply(Timed);
BENCHMARK(BM_ProjectSaveStored)->Apply(Timed);
BENCHMARK(BM_ProjectLoadStored)->Apply(Timed);
BENCHMARK(BM_WriterTiff16)->Apply(Timed);
BENCHMARK(BM_VipsTiffsave)->Apply(Timed);
BENCHMARK(BM_WriterTiff16WithMaster)->Apply(Timed);
BENCHMARK(BM_VipsTiffsaveWithMetadata)->Apply(Timed);
BENCHMARK(BM_WriterPng16)->Apply(Timed);
BENCHMARK(BM_VipsPngsave)->Apply(Timed);
BENCHMARK(BM_VipsPngsaveSameFilters)->Apply(Timed);
BENCHMARK(BM_WriterPng16WithMaster)->Apply(Timed);
BENCHMARK(BM_VipsPngsaveWithMetadata)->Apply(Timed);
BENCHMARK(BM_WriterJpeg)->Apply(Timed);
BENCHMARK(BM_VipsJpegsave)->Apply(Timed);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), bench::BenchThreads(), 1920, 1080);
  // vips on as many threads.
  qputenv("VIPS_CONCURRENCY", QByteArray::number(bench::BenchThreads()));
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  for (const char* name :
       {"picture.tif", "picture.v",          "sidefiles.raw",    "sidefiles.zst",  "sidefiles.out",
        "result.tiff", "result.jpg",         "vips.tif",         "vips.jpg",       "master.jpg",
        "master.icc",  "result_master.tiff", "picture_meta.tif", "picture_meta.v", "vips_meta.tif",
        "result.png",  "result_master.png",  "vips.png",         "vips_meta.png",  "peer_peak.txt"})
    QFile::remove(Temp(name));
  removeDir(SplitProjectPath(kProject).dataFolder);
  QFile::remove(kProject);
  return 0;
}
