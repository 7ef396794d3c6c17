// The presets dock's previews: 50 tile previews of a 24-megapixel photo,
// rendered by the dock's own preview timer handler (createOnePreview, at
// most two per firing) on the GUI thread. Like the program, a tile renders
// from the series' preview image of the photo (reduced once, when the photo
// is loaded, to the engine's preview megapixels): the preview is reduced to
// the tile's label and the tile's shipped preset runs on it. Counters:
// "max_firing_ms", the longest one firing held the GUI thread; "total_s",
// all 50 previews. The reduction alone is measured against Qt's smooth
// image scaling of the same preview image (the peer).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "core/parameters.h"
#include "windows/presets/presets_dock.h"
#include "core/taskpool.h"
#include "image/image_stats.h"
#include "postprocessing/post_processing.h"
#include "startup/engine_startup.h"
#include "support/fresh_gui_hosts.h"

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;  // 24 MP
constexpr int kTileW = 314, kTileH = 230;                             // the tile label on a small screen
constexpr int kTiles = 50;

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// The series' preview image of the photo.
const std::vector<uint16_t>& PreviewOfPhoto(int* w, int* h) {
  static std::vector<uint16_t> preview;
  static int pw = 0, ph = 0;
  if (preview.empty()) {
    float fw = 0.0f, fh = 0.0f;
    MP_FitSizeToMegapixels(float(kW), float(kH), MP_UI_GetPreviewMegapixels(), &fw, &fh, nullptr);
    CPostProcessing::AllocImageBuffer(bench::Picture24MP().data(), kW, kH, int(fw), int(fh), false);
    CPostProcessing::GetImageBufferSize(&pw, &ph);
    const uint16_t* p = CPostProcessing::GetImageBuffer();
    preview.assign(p, p + size_t(pw) * size_t(ph) * 3);
  }
  *w = pw;
  *h = ph;
  return preview;
}

// Hands the dock's tiles the preview image of the photo.
class CBenchHost : public testsupport::CFreshPresetsHost {
 public:
  bool previewSource(SPreviewSource* source) const override {
    int w = 0, h = 0;
    source->pRgb48 = PreviewOfPhoto(&w, &h).data();
    source->iWidth = w;
    source->iHeight = h;
    source->iFullWidth = kW;
    source->iFullHeight = kH;
    return true;
  }
  QString userFolder() const override { return QDir::tempPath() + QStringLiteral("/vexo-presets-bench/"); }
};

void BM_FiftyTilePreviews24MP(benchmark::State& state) {
  int pw = 0, ph = 0;
  PreviewOfPhoto(&pw, &ph);  // made when the photo is loaded, not by the previews
  // The dock finds the shipped presets in "settings/" of the current folder.
  const QString before = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(VEXO_PRESETS_SOURCE_DIR) + QStringLiteral("/.."));
  CBenchHost host;
  HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(), host);
  QDir::setCurrent(before);
  const size_t shipped = dock.m_pPresetGroupBoxes.size();
  if (shipped == 0) {
    state.SkipWithError("no shipped presets");
    return;
  }
  for (size_t i = shipped; i < size_t(kTiles); ++i)
    dock.addPresetGroupBox(dock.m_pPresetGroupBoxes[i % shipped]->m_pPostProcessing->m_strFilePath, false);
  dock.show();
  double maxFiring = 0.0, total = 0.0;
  int firings = 0;
  for (auto _ : state) {
    for (HDRPresetGroupBox* tile : dock.m_pPresetGroupBoxes) tile->m_bPreviewCalculated = false;
    const auto start = std::chrono::steady_clock::now();
    firings = 0;
    while (std::any_of(dock.m_pPresetGroupBoxes.begin(), dock.m_pPresetGroupBoxes.end(),
                       [](HDRPresetGroupBox* t) { return !t->m_bPreviewCalculated; })) {
      const auto firing = std::chrono::steady_clock::now();
      dock.createOnePreview();
      maxFiring = std::max(maxFiring, Ms(firing));
      ++firings;
    }
    total = Ms(start) / 1000.0;
  }
  dock.stopPreviewTimer();
  state.counters["max_firing_ms"] = maxFiring;
  state.counters["total_s"] = total;
  state.counters["firings"] = firings;
  state.counters["preview_MP"] = double(pw) * double(ph) / 1e6;
}

// Ours, the reduction alone: the step the peer below does.
void BM_TileReductionFifty(benchmark::State& state) {
  int pw = 0, ph = 0;
  const auto& preview = PreviewOfPhoto(&pw, &ph);
  for (auto _ : state)
    for (int k = 0; k < kTiles; ++k)
      CPostProcessing::AllocImageBuffer(preview.data(), pw, ph, kTileW, kTileH, true);
}

void BM_PeerQtScaleFifty(benchmark::State& state) {
  static QImage image;
  int pw = 0, ph = 0;
  const auto& preview = PreviewOfPhoto(&pw, &ph);
  if (image.isNull()) {
    image = QImage(pw, ph, QImage::Format_RGBX64);
    for (int y = 0; y < ph; ++y) {
      auto* line = reinterpret_cast<uint16_t*>(image.scanLine(y));
      for (int x = 0; x < pw; ++x) {
        const uint16_t* px = &preview[(size_t(y) * pw + x) * 3];
        line[4 * x] = px[0];
        line[4 * x + 1] = px[1];
        line[4 * x + 2] = px[2];
        line[4 * x + 3] = 0xFFFF;
      }
    }
  }
  for (auto _ : state)
    for (int k = 0; k < kTiles; ++k)
      benchmark::DoNotOptimize(image.scaled(kTileW, kTileH, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

BENCHMARK(BM_FiftyTilePreviews24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TileReductionFifty)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_PeerQtScaleFifty)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}
