// Opening a 24-megapixel camera RAW file (a 6000 x 4000 Bayer DNG written
// here, with an embedded JPEG preview), all threads:
//  - BM_LoadDng and BM_LoadDngWithoutPreview (the same file with no embedded
//    preview): the program's loader (series load of the file) beside
//    BM_DcrawEmu, "dcraw_emu -4 -T" of the same file (libraw-bin, the same
//    LibRaw; target: at most 1.2x its time);
//  - BM_LoadDngWithProfile: the load with a profile chosen for loading that
//    sets white balance, denoise, exposure and clarity, and the result
//    written as a 16-bit TIFF (target: at most 8 s), beside BM_DarktableCli,
//    darktable-cli exporting the same DNG to a TIFF with its default
//    processing (decode to written file on both sides; target at most 1.0x).
// The load average is printed with every run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/exposure/dng_fixture.h"
#include "bench_support.h"
#include "exposure/exposure_services.h"
#include "series/exposure_series.h"
#include "series/raw_profiles.h"
#include "series/raw_value_tables.h"
#include "services/app_services.h"

namespace {

constexpr int kW = 6000, kH = 4000;

void Load(benchmark::State& state) {
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
}

QTemporaryDir& Home() {
  static QTemporaryDir dir;
  return dir;
}

// The same DNG without an embedded preview: the loader then measures the
// brightness on the mosaic itself.
QString DngWithoutPreview() {
  static const QString path = [] {
    const QString p = Home().path() + QStringLiteral("/nopreview.dng");
    extest::SDngFixture dng;
    dng.width = kW;
    dng.height = kH;
    return extest::WriteDng(p, dng) ? p : QString();
  }();
  return path;
}

QString Dng() {
  static const QString path = [] {
    const QString p = Home().path() + QStringLiteral("/photo.dng");
    extest::SDngFixture dng;
    dng.width = kW;
    dng.height = kH;
    dng.previewWidth = 1500;
    dng.previewHeight = 1000;
    dng.previewJpeg = extest::FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
    if (!extest::WriteDng(p, dng)) return QString();
    // The profile the loading develops with: warm, lightly denoised, +1 EV, clearer.
    CRawModuleProfile profile;
    profile.strBaseName = QStringLiteral("Bench Edit");
    profile.Data = RawModuleDefaultData();
    using D = SRawModuleData;
    *profile.Data.GetFloatValue(D::eWHITEBALANCE_TEMPERATURE) = (8000.0f - 1000.0f) / 13500.0f;
    *profile.Data.GetFloatValue(D::eDENOISE_NOISE) = 0.11f;
    *profile.Data.GetFloatValue(D::eDENOISE_COLOR) = 0.15f;
    *profile.Data.GetFloatValue(D::eEXPOSE_EV) = 0.55f;
    *profile.Data.GetFloatValue(D::eDETAIL_CLARITY) = 0.65f;
    profile.Data.strName = QStringLiteral("Bench Edit");
    profile.Data.strHash = CRawModuleProfiles::GetProfileHash(profile.GetFileName());
    CRawAllValuesActive all;
    profile.Save(Home().path());
    return p;
  }();
  return path;
}

bool LoadOnce(const QString& profile, const QString& tiff, const QString& dng = Dng()) {
  SOpenRequest request;
  request.raw.rawProfileName = profile;
  CExposureSeries series;
  series.SetRequest(request);
  VecSExp files(1);
  files[0].strPath = dng;
  series.LoadExposures(files);
  if (series.Count() != 1) return false;
  const CExposure* e = series.GetExposure(0);
  if (!tiff.isEmpty()) return bench::SaveTiff16(tiff, e->m_pRGB48, e->m_iWidth, e->m_iHeight);
  return e->m_iWidth == kW;
}

void BM_LoadDng(benchmark::State& state) {
  if (Dng().isEmpty()) return state.SkipWithError("the DNG could not be written");
  for (auto _ : state)
    if (!LoadOnce(QString(), QString())) return state.SkipWithError("the DNG did not load at full size");
  Load(state);
}

void BM_LoadDngWithoutPreview(benchmark::State& state) {
  if (DngWithoutPreview().isEmpty()) return state.SkipWithError("the DNG could not be written");
  for (auto _ : state)
    if (!LoadOnce(QString(), QString(), DngWithoutPreview()))
      return state.SkipWithError("the DNG did not load at full size");
  Load(state);
}

void BM_DcrawEmu(benchmark::State& state) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("dcraw_emu"));
  if (program.isEmpty()) return state.SkipWithError("dcraw_emu is not installed (scripts/setup-bench)");
  if (Dng().isEmpty()) return state.SkipWithError("the DNG could not be written");
  for (auto _ : state) {
    QByteArray log;
    const double ms = bench::RunPeerMs(program, {QStringLiteral("-4"), QStringLiteral("-T"), Dng()}, &log);
    if (ms < 0.0) return state.SkipWithError(("dcraw_emu failed: " + log.left(300).toStdString()).c_str());
    state.SetIterationTime(ms / 1000.0);
  }
  Load(state);
}

void BM_LoadDngWithProfile(benchmark::State& state) {
  if (Dng().isEmpty()) return state.SkipWithError("the DNG could not be written");
  const QString out = Home().path() + QStringLiteral("/ours.tif");
  for (auto _ : state)
    if (!LoadOnce(QStringLiteral("Bench_Edit"), out)) return state.SkipWithError("the developed load failed");
  Load(state);
}

void BM_DarktableCli(benchmark::State& state) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("darktable-cli"));
  if (program.isEmpty()) return state.SkipWithError("darktable-cli is not installed (scripts/setup-bench)");
  if (Dng().isEmpty()) return state.SkipWithError("the DNG could not be written");
  for (auto _ : state) {
    const QString out = Home().path() + QStringLiteral("/dt.tif");
    QFile::remove(out);
    QByteArray log;
    const double ms = bench::RunPeerMs(
        program,
        {Dng(), out, QStringLiteral("--core"), QStringLiteral("--configdir"),
         Home().path() + QStringLiteral("/dt"), QStringLiteral("--library"), QStringLiteral(":memory:")},
        &log);
    if (ms < 0.0 || !QFile::exists(out))
      return state.SkipWithError(("darktable-cli failed: " + log.left(300).toStdString()).c_str());
    state.SetIterationTime(ms / 1000.0);
  }
  Load(state);
}

}  // namespace

BENCHMARK(BM_LoadDng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoadDngWithoutPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DcrawEmu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_LoadDngWithProfile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DarktableCli)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

int main(int argc, char** argv) {
  // Profiles are read from the home folder: a throw-away one.
  qputenv("HOME", Home().path().toLocal8Bit());
  bench::PrintLoadAverage();
  return bench::MainWithEngine(argc, argv);
}
