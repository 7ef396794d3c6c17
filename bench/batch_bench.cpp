// The batch window on 24-megapixel photos, beside the peers on the same files.
//
// - Post-processing run: 20 JPEGs through a preset of brightness, contrast
//   and gamma followed by sharpening, enlargement 1x, JPEG quality 95, all
//   threads (VEXO_BENCH_THREADS, 6 unless set; the peers on as many), on the
//   sample photographs resampled to 24 MP. Peers: vips (linear, sharpen, jpegsave Q95; one chain of
//   processes per file, the files in parallel) and ImageMagick's mogrify
//   (-level, -unsharp, -quality 95). "single_sum_s" is the sum of 20 runs of
//   the same window on one file each, the wall time a run of 20 is held to.
// - Preview loading: scanning 200 JPEGs into series with their previews,
//   beside vipsthumbnail making thumbnails of the same preview size; the
//   peak resident memory of the scan of 20 and of 200 files and what the
//   series hold afterwards.
// - Fusion-only: 5 brackets of three frames fused to float ".hdr" files,
//   beside enfuse on the same brackets.
// Counters: "s" wall seconds, "files_per_min" / "series_per_min", and the
// ratio against each peer; the run of 20 also its peak resident memory above
// the window's and its stages per file as the processing thread timed them
// ("load_ms", "preset_ms", "write_ms" on that thread, "encode_ms" beside the
// next series, "wait_ms" for it), beside vips's stages one file after another
// (BM_PeerVipsStages20Photos); the load average is printed to standard error.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "sr_photos.h"
#include "core/buffers.h"
#include "core/parameters.h"
#include "exposure/exposure.h"
#include "files/decode_local.h"
#include "image/image_stats.h"
#include "kit/combobox.h"
#include "windows/batch/batch_window.h"
#include "postprocessing/post_processing.h"
#include "startup/engine_startup.h"
#include "support/fresh_gui_hosts.h"

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;  // 24 MP
constexpr int kPhotos = 20, kPreviewFiles = 200, kBrackets = 5;

QString Root() { return QDir::tempPath() + QStringLiteral("/vexo-batch-bench"); }
QString Folder(const QString& name) {
  const QString path = Root() + QLatin1Char('/') + name;
  QDir().mkpath(path);
  return path;
}
void Empty(const QString& folder) {
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
}
QStringList Files(const QString& folder, const QString& pattern = QStringLiteral("*")) {
  QStringList out;
  for (const QString& n : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
    out << folder + QLatin1Char('/') + n;
  return out;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void SaveJpeg(const QString& path, FIBITMAP* bitmap) {
  const QString part = path + QStringLiteral(".part");
  FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(part).constData(), 95);
  FreeImage_Unload(bitmap);
  QFile::rename(part, path);
}

// The sample photographs scripts/setup-bench installs, each resampled to
// 24 MP once (RGB48); none when they are missing.
const std::vector<srtest::Picture>& Photographs() {
  static const std::vector<srtest::Picture> photos = [] {
    std::vector<srtest::Picture> v;
    for (const srphotos::Named& p : srphotos::Photos()) {
      srtest::Picture big = srphotos::Resized(srphotos::PhotoPath(p.name), kW, kH);
      if (big.w == kW) v.push_back(std::move(big));
    }
    return v;
  }();
  return photos;
}

// A photo: the scene's sample photograph at 24 MP (without them the test
// picture), shifted by the scene.
void WritePhoto(const QString& path, int scene) {
  if (QFileInfo::exists(path)) return;
  const std::vector<srtest::Picture>& photos = Photographs();
  const std::vector<uint16_t>& src =
      photos.empty() ? bench::Picture24MP() : photos[size_t(scene) % photos.size()].px;
  FIBITMAP* bitmap = FreeImage_Allocate(kW, kH, 24);
  const int shift = scene * 97;
  for (int y = 0; y < kH; ++y) {
    BYTE* line = FreeImage_GetScanLine(bitmap, kH - 1 - y);
    for (int x = 0; x < kW; ++x) {
      const uint16_t* p = &src[(size_t(y) * kW + size_t((x + shift) % kW)) * 3];
      line[3 * x + FI_RGBA_RED] = BYTE(p[0] >> 8);
      line[3 * x + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
      line[3 * x + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
    }
  }
  SaveJpeg(path, bitmap);
}

// One frame of a bracket: ramps that wrap at a place of the scene's own and
// a chequer, scaled by the gain (the frames of one scene match, the scenes
// do not).
void WriteBracketFrame(const QString& path, int scene, float gain) {
  if (QFileInfo::exists(path)) return;
  FIBITMAP* bitmap = FreeImage_Allocate(kW, kH, 24);
  auto c = [gain](int v) { return BYTE(std::min(255, int(float(v) * gain))); };
  for (int y = 0; y < kH; ++y) {
    BYTE* line = FreeImage_GetScanLine(bitmap, kH - 1 - y);
    for (int x = 0; x < kW; ++x) {
      line[3 * x + FI_RGBA_RED] = c((x * 200 / kW + scene * 37) % 200 + 20);
      line[3 * x + FI_RGBA_GREEN] = c((y * 200 / kH + scene * 53) % 200 + 20);
      line[3 * x + FI_RGBA_BLUE] = c(((x / 300 + y / 300 + scene) % 2) * 100 + 60);
    }
  }
  SaveJpeg(path, bitmap);
}

// The input folders, written once and kept between runs.
struct SInputs {
  QString photos, single, previews, brackets;
};
const SInputs& Inputs() {
  static const SInputs in = [] {
    // Photographs and the test picture in folders of their own.
    const QString kind = Photographs().empty() ? QStringLiteral("synthetic") : QStringLiteral("photographs");
    SInputs s{Folder(kind + QStringLiteral("/photos")), Folder(QStringLiteral("single")),
              Folder(kind + QStringLiteral("/previews")), Folder(QStringLiteral("brackets"))};
    std::vector<std::thread> writers;
    const int n = std::max(1, std::min(4, QThread::idealThreadCount()));
    for (int t = 0; t < n; ++t)
      writers.emplace_back([&s, t, n] {
        for (int i = t; i < kPhotos; i += n) WritePhoto(s.photos + QStringLiteral("/IMG_%1.jpg").arg(i + 1), i);
        for (int i = t; i < kBrackets * 3; i += n)
          WriteBracketFrame(s.brackets + QStringLiteral("/BR_%1_%2.jpg").arg(i / 3 + 1).arg(i % 3), 3 * (i / 3),
                            0.5f + 0.5f * float(i % 3));
      });
    for (std::thread& w : writers) w.join();
    // 200 names for the 20 photos (hard links: the same bytes, no copies).
    for (int i = 0; i < kPreviewFiles; ++i) {
      const QString name = s.previews + QStringLiteral("/P_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
      if (!QFileInfo::exists(name))
        (void)::link(QFile::encodeName(s.photos + QStringLiteral("/IMG_%1.jpg").arg(i % kPhotos + 1)).constData(),
                     QFile::encodeName(name).constData());
    }
    return s;
  }();
  return in;
}

using bench::Operator;
using bench::Row;

// Brightness +10 %, contrast 1.2, gamma 1.1, then sharpening at 0.5.
CPostProcessing& Preset() {
  static CPostProcessing pp;
  if (pp.m_vOperators.isEmpty()) {
    const SPPParameter full = Row(ePP_SPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
    const SPPParameter layer = Row(ePP_LAYER, {0.0f, 100.0f});
    const SPPParameter none = Row(ePP_GEO, {});
    pp.m_vOperators = {
        Operator("MP_calcPixelBasicTools",
                 {Row(ePP_SLIDER, {0.55f}), Row(ePP_SLIDER, {0.6f}), Row(ePP_SLIDER, {0.55f}), full, layer, none}),
        Operator("MP_calcPixelSharpen", {Row(ePP_SLIDER, {0.5f}), full, layer, none}),
    };
  }
  return pp;
}

// The preset as the window's one tile; results written as JPEG quality 95.
class CBenchHost : public testsupport::CFreshBatchHost {
 public:
  std::vector<std::pair<QString, int>> presetTiles() const override { return {{QStringLiteral("bench"), 0}}; }
  int presetInUse() const override { return 0; }
  CPostProcessing* presetPipeline(int) const override { return &Preset(); }
  SResultWriteOutcome renderAndSave(const QString& path, uint16_t* image, int width, int height,
                                    const QString& master) override {
    return testsupport::WriteFresh(path, image, 95, false, nullptr, width, height, master, nullptr);
  }
  std::unique_ptr<CPendingResultWrite> renderForSave(const QString& path, uint16_t* image, int width, int height,
                                                     const QString& master,
                                                     SResultWriteOutcome* outcome) override {
    return testsupport::PrepareFresh(path, image, 95, false, nullptr, width, height, master, nullptr, outcome);
  }
  QString productFolder() const override { return Folder(QStringLiteral("product")) + QLatin1Char('/'); }
};

// Runs the event loop until `done` or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (Seconds(start) * 1000.0 > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  return true;
}

// A shown batch window over the bench host.
std::unique_ptr<HDRBatchWindow> OpenWindow(bool fusionOnly) {
  auto w = std::make_unique<HDRBatchWindow>(nullptr, std::make_unique<CBenchHost>());
  w->setBrowserMode(0);
  w->setPresetSelectorHidden(fusionOnly);
  w->show();
  QCoreApplication::processEvents();
  return w;
}

// Scans the folder (0 automatic assignment, 1 single images); false when it
// did not end in time.
bool Scan(HDRBatchWindow& w, const QString& folder, int matchMode) {
  w.m_pSourcePathLineEdit->setText(QString());
  w.m_pMatchModeComboBox->setCurrentIndex(matchMode);
  w.m_pSourcePathLineEdit->setText(folder);
  return WaitFor([&] { return !w.m_bLoading && w.m_bPreviewsDone; }, 1800000);
}

// One run into `target`; the wall seconds, negative on a failure.
double Run(HDRBatchWindow& w, const QString& target, int expected) {
  Empty(target);
  w.m_pTargetPathLineEdit->setText(target);
  const auto start = std::chrono::steady_clock::now();
  w.startClicked();
  if (!WaitFor([&] { return !w.runActive(); }, 3600000)) return -1.0;
  const double s = Seconds(start);
  return int(Files(target).size()) == expected ? s : -1.0;
}

double g_dOursRunS = 0.0;

void BM_BatchRun20Photos(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_ours"));
  auto w = OpenWindow(false);
  double s = 0.0, peak = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!Scan(*w, in.photos, 1) || w->m_pSeriesWidgets.size() != size_t(kPhotos)) {
      state.SkipWithError("the scan did not find the 20 photos");
      break;
    }
    // The first run of the process makes the buffers the engine keeps for
    // good (grown to the largest picture): made once, unmeasured, so that
    // each measured run's peak is its own, whichever runs first.
    static bool warm = false;
    if (!warm) {
      if (Run(*w, out, kPhotos) < 0 || !Scan(*w, in.photos, 1) || w->m_pSeriesWidgets.size() != size_t(kPhotos)) {
        state.SkipWithError("the first run did not write 20 results");
        break;
      }
      warm = true;
    }
    state.ResumeTiming();
    // The heap's free memory back to the system first: a run after another
    // in this process would otherwise grow into what the first one freed.
    MP_ReturnFreeMemory();
    bench::ResetPeakRss();
    const double before = bench::StatusMiB("VmRSS:");
    s = Run(*w, out, kPhotos);
    peak = bench::StatusMiB("VmHWM:") - before;
    if (s < 0) {
      state.SkipWithError("the run did not write 20 results");
      break;
    }
    state.SetIterationTime(s);
  }
  g_dOursRunS = s;
  state.counters["s"] = s;
  state.counters["files_per_min"] = s > 0 ? 60.0 * kPhotos / s : 0.0;
  state.counters["peak_MiB"] = peak;
  // The stages per file, as the processing thread timed them.
  const SBatchStageTimes& t = w->m_runTimes;
  const double n = std::max(1, t.series);
  state.counters["load_ms"] = t.loadMs / n;
  state.counters["preset_ms"] = t.presetMs / n;
  state.counters["write_ms"] = t.writeMs / n;
  state.counters["encode_ms"] = t.encodeMs / n;
  state.counters["wait_ms"] = t.waitMs / n;
  bench::PrintLoadAverage();
}

// The same run with the decoders in the window's own process, as before the
// decode helper: "helper_vs_in_process" is what the helper costs.
void BM_BatchRun20PhotosDecodedInProcess(benchmark::State& state) {
  const double helped = g_dOursRunS;
  SetDecodeRunsHere(true);
  BM_BatchRun20Photos(state);
  SetDecodeRunsHere(false);
  if (helped > 0 && g_dOursRunS > 0) state.counters["helper_vs_in_process"] = helped / g_dOursRunS;
  g_dOursRunS = helped;
}

// The same window on one file at a time: the sum of 20 single runs.
void BM_BatchSingleRunsSum(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_single"));
  auto w = OpenWindow(false);
  double sum = 0.0;
  for (auto _ : state) {
    sum = 0.0;
    for (int i = 1; i <= kPhotos; ++i) {
      Empty(in.single);
      QFile::link(in.photos + QStringLiteral("/IMG_%1.jpg").arg(i),
                  in.single + QStringLiteral("/IMG_%1.jpg").arg(i));
      if (!Scan(*w, in.single, 1)) {
        state.SkipWithError("the scan of one photo did not end");
        return;
      }
      const double s = Run(*w, out, 1);
      if (s < 0) {
        state.SkipWithError("a single run did not write its result");
        return;
      }
      sum += s;
    }
    state.SetIterationTime(sum);
  }
  state.counters["single_sum_s"] = sum;
  if (g_dOursRunS > 0 && sum > 0) state.counters["run_vs_single_sum"] = g_dOursRunS / sum;
  bench::PrintLoadAverage();
}

// vips: linear (contrast x1.1, brightness +5), then sharpen with the JPEG saved at
// Q95; one chain per file, as many files at once as threads.
void BM_PeerVips20Photos(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_vips")), tmp = Folder(QStringLiteral("tmp_vips"));
  double s = 0.0;
  for (auto _ : state) {
    Empty(out);
    Empty(tmp);
    const QStringList files = Files(in.photos);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int> next{0}, failed{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < bench::BenchThreads(); ++t)
      workers.emplace_back([&] {
        for (int i = next++; i < files.size(); i = next++) {
          const QString base = QFileInfo(files[i]).completeBaseName();
          const QString v = tmp + QLatin1Char('/') + base + QStringLiteral(".v");
          if (bench::RunPeerMs(QStringLiteral("vips"), {QStringLiteral("linear"), files[i], v,
                                                        QStringLiteral("1.1"), QStringLiteral("5")}) < 0 ||
              bench::RunPeerMs(QStringLiteral("vips"),
                               {QStringLiteral("sharpen"), v,
                                out + QLatin1Char('/') + base + QStringLiteral(".jpg[Q=95]")}) < 0)
            ++failed;
          QFile::remove(v);
        }
      });
    for (std::thread& w : workers) w.join();
    s = Seconds(start);
    if (failed || Files(out).size() != kPhotos) {
      state.SkipWithError("vips did not write 20 results");
      return;
    }
    state.SetIterationTime(s);
  }
  state.counters["s"] = s;
  state.counters["files_per_min"] = 60.0 * kPhotos / s;
  if (g_dOursRunS > 0) state.counters["ours_vs_vips"] = g_dOursRunS / s;
  bench::PrintLoadAverage();
}

// vips's stages one file after another, each a process of its own on all
// threads through vips's own format: decode (jpegload), linear, sharpen and
// encode (jpegsave Q95); milliseconds per file, start-up included.
void BM_PeerVipsStages20Photos(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_vips")), tmp = Folder(QStringLiteral("tmp_vips"));
  double ms[4] = {};
  for (auto _ : state) {
    Empty(out);
    Empty(tmp);
    std::fill(std::begin(ms), std::end(ms), 0.0);
    const QString a = tmp + QStringLiteral("/a.v"), b = tmp + QStringLiteral("/b.v"),
                  c = tmp + QStringLiteral("/c.v");
    double total = 0.0;
    for (const QString& file : Files(in.photos)) {
      const QString target =
          out + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".jpg[Q=95]");
      const QStringList steps[4] = {{QStringLiteral("copy"), file, a},
                                    {QStringLiteral("linear"), a, b, QStringLiteral("1.1"), QStringLiteral("5")},
                                    {QStringLiteral("sharpen"), b, c},
                                    {QStringLiteral("copy"), c, target}};
      for (int k = 0; k < 4; ++k) {
        const double t = bench::RunPeerMs(QStringLiteral("vips"), steps[k]);
        if (t < 0) {
          state.SkipWithError("a vips stage failed");
          return;
        }
        ms[k] += t;
        total += t;
      }
    }
    state.SetIterationTime(total / 1000.0);
  }
  const char* names[4] = {"decode_ms", "linear_ms", "sharpen_ms", "encode_ms"};
  for (int k = 0; k < 4; ++k) state.counters[names[k]] = ms[k] / kPhotos;
  bench::PrintLoadAverage();
}

// mogrify: -level (black, white point and gamma), -unsharp, quality 95.
void BM_PeerMogrify20Photos(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_mogrify"));
  double s = 0.0;
  for (auto _ : state) {
    Empty(out);
    QStringList args{QStringLiteral("-path"),    out,
                     QStringLiteral("-level"),   QStringLiteral("5%,90%,1.1"),
                     QStringLiteral("-unsharp"), QStringLiteral("0x1+0.5+0"),
                     QStringLiteral("-quality"), QStringLiteral("95")};
    args << Files(in.photos);
    const double ms = bench::RunPeerMs(QStringLiteral("mogrify"), args);
    if (ms < 0 || Files(out).size() != kPhotos) {
      state.SkipWithError("mogrify did not write 20 results");
      return;
    }
    s = ms / 1000.0;
    state.SetIterationTime(s);
  }
  state.counters["s"] = s;
  state.counters["files_per_min"] = 60.0 * kPhotos / s;
  if (g_dOursRunS > 0) state.counters["ours_vs_mogrify"] = g_dOursRunS / s;
  bench::PrintLoadAverage();
}

double g_dOursPreviewS = 0.0;

// Scans the folder of `count` files; counters for the wall time, the
// scan's peak resident memory above the window's own and what the scanned
// series still hold when it has ended.
void ScanPreviews(benchmark::State& state, const QString& folder, size_t count) {
  auto w = OpenWindow(false);
  double s = 0.0, peak = 0.0, held = 0.0;
  for (auto _ : state) {
    w->m_pSourcePathLineEdit->setText(QString());
    QCoreApplication::processEvents();
    bench::ResetPeakRss();
    const double before = bench::StatusMiB("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    if (!Scan(*w, folder, 1) || w->m_pSeriesWidgets.size() != count) {
      state.SkipWithError("the scan did not find every file");
      return;
    }
    s = Seconds(start);
    peak = bench::StatusMiB("VmHWM:") - before;
    held = bench::StatusMiB("VmRSS:") - before;
    state.SetIterationTime(s);
  }
  state.counters["s"] = s;
  state.counters["peak_MiB"] = peak;
  state.counters["held_MiB"] = held;
  state.counters["files_per_s"] = double(count) / s;
}

void BM_PreviewLoading20Photos(benchmark::State& state) {
  ScanPreviews(state, Inputs().photos, kPhotos);
  bench::PrintLoadAverage();
}

void BM_PreviewLoading200Photos(benchmark::State& state) {
  ScanPreviews(state, Inputs().previews, kPreviewFiles);
  g_dOursPreviewS = state.counters["s"];
  bench::PrintLoadAverage();
}

// The same scan with the decoders in the window's own process.
void BM_PreviewLoading200PhotosDecodedInProcess(benchmark::State& state) {
  SetDecodeRunsHere(true);
  ScanPreviews(state, Inputs().previews, kPreviewFiles);
  SetDecodeRunsHere(false);
  const double s = state.counters["s"];
  if (g_dOursPreviewS > 0 && s > 0) state.counters["helper_vs_in_process"] = g_dOursPreviewS / s;
  bench::PrintLoadAverage();
}

// vipsthumbnail of the 200 files to the size of the exposures' preview image
// (about 1024 pixels), which lets it shrink on load as far as the scan does.
void BM_PeerVipsthumbnail200Photos(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_thumbs"));
  float fw = 0.0f, fh = 0.0f;
  MP_FitSizeToMegapixels(float(kW), float(kH), CExposureBatch::kPreviewMegapixels, &fw, &fh, nullptr);
  double s = 0.0;
  for (auto _ : state) {
    Empty(out);
    QStringList args{QStringLiteral("--size"), QStringLiteral("%1x%2").arg(int(fw)).arg(int(fh)),
                     QStringLiteral("-o"), out + QStringLiteral("/%s.jpg")};
    args << Files(in.previews);
    const double ms = bench::RunPeerMs(QStringLiteral("vipsthumbnail"), args);
    if (ms < 0 || Files(out).size() != kPreviewFiles) {
      state.SkipWithError("vipsthumbnail did not write 200 thumbnails");
      return;
    }
    s = ms / 1000.0;
    state.SetIterationTime(s);
  }
  state.counters["s"] = s;
  state.counters["preview_w"] = fw;
  state.counters["preview_h"] = fh;
  if (g_dOursPreviewS > 0) state.counters["ours_vs_vipsthumbnail"] = g_dOursPreviewS / s;
  bench::PrintLoadAverage();
}

double g_dOursFusionS = 0.0;

void BM_FusionOnly5Brackets(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_fusion"));
  auto w = OpenWindow(true);
  double s = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool scanned = Scan(*w, in.brackets, 0);
    size_t full = 0;
    for (HDRBatchExposureWidget* series : w->m_pSeriesWidgets)
      full += series && series->exposureCount() == 3 ? 1 : 0;
    if (!scanned || w->m_pSeriesWidgets.size() != size_t(kBrackets) || full != size_t(kBrackets)) {
      QStringList sizes;
      for (HDRBatchExposureWidget* series : w->m_pSeriesWidgets)
        sizes << QString::number(series ? series->exposureCount() : 0);
      std::fprintf(stderr, "series found: %s\n", qPrintable(sizes.join(QLatin1Char(' '))));
      state.SkipWithError("the scan did not group 5 brackets of three");
      break;
    }
    state.ResumeTiming();
    s = Run(*w, out, kBrackets);
    if (s < 0) {
      state.SkipWithError("the run did not write 5 results");
      break;
    }
    state.SetIterationTime(s);
  }
  g_dOursFusionS = s;
  state.counters["s"] = s;
  state.counters["series_per_min"] = s > 0 ? 60.0 * kBrackets / s : 0.0;
  bench::PrintLoadAverage();
}

// enfuse of each bracket of three into a TIFF, one bracket after another.
void BM_PeerEnfuse5Brackets(benchmark::State& state) {
  const SInputs& in = Inputs();
  const QString out = Folder(QStringLiteral("out_enfuse"));
  double s = 0.0;
  for (auto _ : state) {
    Empty(out);
    const auto start = std::chrono::steady_clock::now();
    for (int b = 1; b <= kBrackets; ++b) {
      QStringList args{QStringLiteral("-o"), out + QStringLiteral("/BR_%1.tif").arg(b)};
      args << Files(in.brackets, QStringLiteral("BR_%1_*.jpg").arg(b));
      if (bench::RunPeerMs(QStringLiteral("enfuse"), args) < 0) {
        state.SkipWithError("enfuse failed");
        return;
      }
    }
    s = Seconds(start);
    state.SetIterationTime(s);
  }
  state.counters["s"] = s;
  state.counters["series_per_min"] = 60.0 * kBrackets / s;
  if (g_dOursFusionS > 0) state.counters["ours_vs_enfuse"] = g_dOursFusionS / s;
  bench::PrintLoadAverage();
}

}  // namespace

BENCHMARK(BM_BatchRun20Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_BatchRun20PhotosDecodedInProcess)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_BatchSingleRunsSum)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PeerVips20Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PeerVipsStages20Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PeerMogrify20Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PreviewLoading20Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PreviewLoading200Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PreviewLoading200PhotosDecodedInProcess)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PeerVipsthumbnail200Photos)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FusionOnly5Brackets)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PeerEnfuse5Brackets)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), bench::BenchThreads(), 1920, 1080);
  // The peers on as many threads.
  qputenv("VIPS_CONCURRENCY", QByteArray::number(bench::BenchThreads()));
  qputenv("MAGICK_THREAD_LIMIT", QByteArray::number(bench::BenchThreads()));
  MP_UI_SetLogging(0);
  std::fprintf(stderr, "%s, %d threads\n", Photographs().empty() ? "synthetic picture" : "photographs",
               bench::BenchThreads());
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  CPostProcessing::FreeImageBuffers();
  StopEngine();
  return 0;
}
