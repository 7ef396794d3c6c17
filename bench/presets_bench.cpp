// The presets dock's previews: 50 tile previews of a 24-megapixel photo
// (each: the photo reduced to the tile's label, then the shipped preset run
// on it), as the preview timer renders them, two per firing. Counters:
// "max_firing_ms", the longest the GUI thread is held by one timer firing
// (two previews); "total_s", all 50 previews. The peer is Qt's smooth
// image scaling of the same photo to the tile size, the step a widget-based
// preview would need before any processing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/taskpool.h"
#include "postprocessing/post_processing.h"
#include "startup/engine_startup.h"

namespace {

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kTileW = 314, kTileH = 230;  // the tile label on a small screen
constexpr int kTiles = 50;

const std::vector<uint16_t>& Photo() {
  static std::vector<uint16_t> p;
  if (p.empty()) {
    p.resize(size_t(kW) * size_t(kH) * 3);
    uint32_t s = 12345;
    for (size_t i = 0; i < p.size(); ++i) {
      s = s * 1664525u + 1013904223u;
      const int x = int((i / 3) % size_t(kW));
      p[i] = uint16_t((x * 50000 / kW + (s >> 22)) & 0xFFFF);
    }
  }
  return p;
}

std::vector<std::unique_ptr<CPostProcessing>>& Presets() {
  static std::vector<std::unique_ptr<CPostProcessing>> presets;
  if (presets.empty()) {
    const QDir dir(QStringLiteral(VEXO_PRESETS_SOURCE_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("vexopp_v3_*.ini")}, QDir::Files, QDir::Name)) {
      auto p = std::make_unique<CPostProcessing>();
      p->SetFilePath(dir.filePath(name));
      if (p->LoadPreset()) presets.push_back(std::move(p));
    }
  }
  return presets;
}

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void BM_FiftyTilePreviews24MP(benchmark::State& state) {
  const auto& photo = Photo();
  auto& presets = Presets();
  if (presets.empty()) {
    state.SkipWithError("no shipped presets");
    return;
  }
  double maxFiring = 0.0, total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kTiles; k += 2) {
      const auto firing = std::chrono::steady_clock::now();
      for (int j = k; j < std::min(k + 2, kTiles); ++j) {
        CPostProcessing& p = *presets[size_t(j) % presets.size()];
        CPostProcessing::AllocImageBuffer(photo.data(), kW, kH, kTileW, kTileH, true);
        p.Process(kW, kH, true);
      }
      maxFiring = std::max(maxFiring, Ms(firing));
    }
    total = Ms(start) / 1000.0;
  }
  state.counters["max_firing_ms"] = maxFiring;
  state.counters["total_s"] = total;
}

void BM_PeerQtScaleFiftyTiles24MP(benchmark::State& state) {
  static QImage image;
  if (image.isNull()) {
    image = QImage(kW, kH, QImage::Format_RGB32);
    const auto& photo = Photo();
    for (int y = 0; y < kH; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < kW; ++x) {
        const uint16_t* px = &photo[(size_t(y) * kW + x) * 3];
        line[x] = qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8);
      }
    }
  }
  for (auto _ : state)
    for (int k = 0; k < kTiles; ++k)
      benchmark::DoNotOptimize(image.scaled(kTileW, kTileH, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

BENCHMARK(BM_FiftyTilePreviews24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PeerQtScaleFiftyTiles24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopEngine();
  return 0;
}
