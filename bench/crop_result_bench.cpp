// The crop result: a 50 MP exposure (8660 x 5774, RGB48) cut to a rectangle
// as the crop window's "Übernehmen" does it (CExposure::CropBuffers, without
// the preview rebuild), side by side with `vips crop` of the same rectangle
// on the same picture. The peer works on files: it is timed on vips' own
// uncompressed format (.v), whose load maps the file, so its time is the cut
// and the write. Before timing, the vips result (saved as a 16-bit TIFF) is
// compared with ours pixel for pixel. Target: at most 1.0x the peer's time.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "exposure/exposure.h"

namespace {

constexpr int kW = 8660, kH = 5774;
constexpr int kX0 = 1200, kY0 = 700, kX1 = 7600, kY1 = 4300;  // a 6400 x 3600 (16:9) crop

std::vector<uint16_t>& Photo() {
  static std::vector<uint16_t> rgb = [] {
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i * 2654435761u >> 11);
    return v;
  }();
  return rgb;
}

QString Folder() {
  static const QString dir = [] {
    const QString d = QDir::tempPath() + QStringLiteral("/vexo_crop_bench");
    QDir().mkpath(d);
    return d;
  }();
  return dir;
}

// A fresh exposure holding the photo.
std::unique_ptr<CExposure> MakeExposure() {
  auto e = std::make_unique<CExposure>();
  e->m_iWidth = kW;
  e->m_iHeight = kH;
  e->m_iPreviewWidth = 1200;
  e->m_iPreviewHeight = 800;
  if (!e->AllocateBuffers()) return nullptr;
  std::memcpy(e->m_pRGB48, Photo().data(), Photo().size() * 2);
  return e;
}

bool Crop(CExposure& e) { return e.CropBuffers(kX0, kY0, kX1, kY1, false); }

void BM_CropResult(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CExposure> e = MakeExposure();
    state.ResumeTiming();
    if (!e || !Crop(*e)) {
      state.SkipWithError("the crop failed");
      break;
    }
    benchmark::DoNotOptimize(e->m_pRGB48);
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
}

void BM_VipsCropPeer(benchmark::State& state) {
  const QString tif = Folder() + QStringLiteral("/photo.tif"), v = Folder() + QStringLiteral("/photo.v");
  const QString outTif = Folder() + QStringLiteral("/vips.tif"), outV = Folder() + QStringLiteral("/vips.v");
  if (!QFile::exists(v)) {
    if (!bench::SaveTiff16(tif, Photo().data(), kW, kH) ||
        bench::RunPeerMs(QStringLiteral("vips"), {QStringLiteral("copy"), tif, v}) < 0) {
      state.SkipWithError("vips could not prepare the picture");
      return;
    }
  }
  const QStringList cut = {QString::number(kX0), QString::number(kY0), QString::number(kX1 - kX0),
                           QString::number(kY1 - kY0)};
  // Bit for bit: the vips cut against ours.
  if (bench::RunPeerMs(QStringLiteral("vips"), QStringList{QStringLiteral("crop"), v, outTif} + cut) < 0) {
    state.SkipWithError("vips crop failed");
    return;
  }
  std::unique_ptr<CExposure> e = MakeExposure();
  bool same = e && Crop(*e);
  FIBITMAP* dib = FreeImage_Load(FIF_TIFF, QFile::encodeName(outTif).constData(), 0);
  same = same && dib && int(FreeImage_GetWidth(dib)) == kX1 - kX0 && int(FreeImage_GetHeight(dib)) == kY1 - kY0;
  for (int y = 0; same && y < kY1 - kY0; ++y) {
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(dib, unsigned(kY1 - kY0 - 1 - y)));
    const uint16_t* ours = e->m_pRGB48 + size_t(y) * size_t(kX1 - kX0) * 3;
    for (int x = 0; same && x < kX1 - kX0; ++x)
      same = row[x].red == ours[3 * x] && row[x].green == ours[3 * x + 1] && row[x].blue == ours[3 * x + 2];
  }
  if (dib) FreeImage_Unload(dib);
  state.counters["identical"] = same ? 1 : 0;
  e.reset();
  for (auto _ : state) {
    const double ms = bench::RunPeerMs(QStringLiteral("vips"), QStringList{QStringLiteral("crop"), v, outV} + cut);
    if (ms < 0) {
      state.SkipWithError("vips crop failed");
      break;
    }
    state.SetIterationTime(ms / 1000.0);
  }
}

}  // namespace

BENCHMARK(BM_CropResult)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_VipsCropPeer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

int main(int argc, char** argv) {
  {
    FILE* f = std::fopen("/proc/loadavg", "r");
    char line[128] = {};
    if (f && std::fgets(line, sizeof line, f)) std::fprintf(stderr, "load average: %s", line);
    if (f) std::fclose(f);
  }
  return bench::MainWithEngine(argc, argv);
}
