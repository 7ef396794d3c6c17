// The LUT panel's LUT on a 24 MP RGB48 frame, next to ffmpeg's lut3d filter
// (trilinear, rgb48le in and out) on the same frame and the same 33-point
// .cube file:
//   apply vexo   the pipeline's LUT step as the panel drives it: the adjusted
//                LUT (CalcAdjustedLUT at the panel's neutral adjustments) and
//                MP_calcLUTtoImage on all threads
//   apply peer   ffmpeg lut3d, minus an ffmpeg run that only reads and
//                writes the frame (its file and process costs)
// The counter max_diff is the largest difference of a channel between the
// two results, in 1/255 steps.
//   difference   the 64-point LUT from a 24 MP frame and its recoloured copy
//                (the budget is 3 s)
//   hald export  the 256-point Hald image (4096 x 4096) of the adjusted LUT,
//                written as a 16-bit PNG, beside ImageMagick writing its
//                identity `hald:16` the same way
//   hald import  that PNG read back into a LUT, beside ImageMagick reading it
// The peers' times are less a run that only starts them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "files/bitmap_decode.h"
#include "files/image_files.h"
#include "files/result_writer.h"
#include "operators/colour/lut.h"
#include "operators/colour/lut_create.h"
#include "services/pp_services.h"
#include "support/fresh_app_hosts.h"

namespace {

constexpr int kW = 6000, kH = 4000, kN = 33;

const std::vector<uint16_t>& Frame() {
  static const std::vector<uint16_t> f = [] {
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint16_t* p = &v[(size_t(y) * kW + x) * 3];
        p[0] = uint16_t(x * 65535 / (kW - 1));
        p[1] = uint16_t(y * 65535 / (kH - 1));
        p[2] = uint16_t(((x * 7 + y * 13) % 4096) * 16);
      }
    return v;
  }();
  return f;
}

// A colour look: channels mixed and curved, red index fastest.
const std::vector<float>& Lut() {
  static const std::vector<float> l = [] {
    std::vector<float> v(size_t(kN) * kN * kN * 3);
    for (int b = 0; b < kN; ++b)
      for (int g = 0; g < kN; ++g)
        for (int r = 0; r < kN; ++r) {
          const float fr = r / float(kN - 1), fg = g / float(kN - 1), fb = b / float(kN - 1);
          float* e = &v[3 * (size_t(b) * kN * kN + size_t(g) * kN + r)];
          e[0] = std::pow(fr, 0.8f) * 0.9f + fb * 0.1f;
          e[1] = fg * 0.85f + fr * 0.1f + 0.02f;
          e[2] = std::sqrt(fb) * 0.8f + fg * 0.15f;
        }
    return v;
  }();
  return l;
}

std::vector<uint16_t> g_vexo, g_peer;

void BM_ApplyVexo(benchmark::State& state) {
  std::vector<float> adjusted(Lut().size());
  std::vector<uint16_t> image;
  double ms = 0;
  for (auto _ : state) {
    image = Frame();
    ms += bench::TimeMs([&] {
      CalcAdjustedLUT(kN, Lut().data(), adjusted.data(), SLUTAdjustments());
      MP_calcLUTtoImage(kW, kH, kN, adjusted.data(), 0, image.data());
    });
  }
  g_vexo = image;
  state.counters["ms"] = ms / double(state.iterations());
}
BENCHMARK(BM_ApplyVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ApplyFfmpeg(benchmark::State& state) {
  QTemporaryDir dir;
  const QString in = dir.filePath(QStringLiteral("in.raw")), out = dir.filePath(QStringLiteral("out.raw"));
  const QString cube = dir.filePath(QStringLiteral("look.cube"));
  {
    QFile f(in);
    if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the frame");
    f.write(reinterpret_cast<const char*>(Frame().data()), qint64(Frame().size() * 2));
    QFile c(cube);
    if (!c.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the LUT");
    c.write("LUT_3D_SIZE 33\n");
    char line[96];
    for (size_t i = 0; i < Lut().size(); i += 3) {
      const int n = std::snprintf(line, sizeof line, "%8.6f %8.6f %8.6f\n", double(Lut()[i]), double(Lut()[i + 1]),
                                  double(Lut()[i + 2]));
      c.write(line, n);
    }
  }
  const auto run = [&](const QString& filter) {
    return bench::RunPeerMs(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
         QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
         QStringLiteral("rgb48le"), QStringLiteral("-s"), QStringLiteral("%1x%2").arg(kW).arg(kH),
         QStringLiteral("-i"), in, QStringLiteral("-vf"), filter, QStringLiteral("-pix_fmt"),
         QStringLiteral("rgb48le"), QStringLiteral("-f"), QStringLiteral("rawvideo"), out});
  };
  const QString lut3d = QStringLiteral("lut3d=file=%1:interp=trilinear").arg(cube);
  if (run(QStringLiteral("null")) < 0 || run(lut3d) < 0)
    return state.SkipWithError("ffmpeg is not installed or has no lut3d (scripts/setup-bench)");
  double ms = 0;
  for (auto _ : state) ms += run(lut3d) - run(QStringLiteral("null"));
  run(lut3d);
  QFile f(out);
  if (f.open(QIODevice::ReadOnly)) {
    g_peer.resize(Frame().size());
    f.read(reinterpret_cast<char*>(g_peer.data()), qint64(g_peer.size() * 2));
  }
  state.counters["ms"] = ms / double(state.iterations());
  if (g_vexo.size() == g_peer.size()) {
    int diff = 0;
    for (size_t i = 0; i < g_peer.size(); ++i) diff = std::max(diff, std::abs(int(g_vexo[i]) - int(g_peer[i])));
    state.counters["max_diff"] = diff / 257.0;
  }
}
BENCHMARK(BM_ApplyFfmpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_DifferenceVexo(benchmark::State& state) {
  std::vector<uint16_t> result = Frame();
  MP_calcLUTtoImage(kW, kH, kN, Lut().data(), 0, result.data());
  std::vector<float> lut(64 * 64 * 64 * 3);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] {
      if (MP_LUTFromImageDifference(Frame().data(), result.data(), kW, kH, lut.data()) != 0)
        state.SkipWithError("no memory for the difference");
    });
  state.counters["ms"] = ms / double(state.iterations());
  state.counters["budget_ms"] = 3000;
}
BENCHMARK(BM_DifferenceVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The Hald files both sides write and read.
QTemporaryDir& HaldDir() {
  static QTemporaryDir dir;
  return dir;
}
QString HaldPath() { return HaldDir().filePath(QStringLiteral("hald256.png")); }

void BM_HaldExportVexo(benchmark::State& state) {
  const int Z = MP_HaldSide(256);
  std::vector<uint16_t> image(size_t(Z) * Z * 3);
  std::vector<float> adjusted(Lut().size());
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] {
      MP_HaldIdentityImage(256, image.data());
      CalcAdjustedLUT(kN, Lut().data(), adjusted.data(), SLUTAdjustments());
      MP_calcLUTtoImage(Z, Z, kN, adjusted.data(), 0, image.data());
      if (!testsupport::WriteFresh(HaldPath(), image.data(), 100, false, nullptr, Z, Z, QString(), nullptr)
               .bWritten)
        state.SkipWithError("the Hald image was not written");
    });
  state.counters["ms"] = ms / double(state.iterations());
}
BENCHMARK(BM_HaldExportVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

double MagickMs(const QStringList& args) { return bench::RunPeerMs(QStringLiteral("convert"), args); }

void BM_HaldExportMagick(benchmark::State& state) {
  const QString out = HaldDir().filePath(QStringLiteral("magick256.png"));
  const QStringList idle{QStringLiteral("xc:black"), QStringLiteral("null:")};
  const QStringList hald{QStringLiteral("hald:16"), QStringLiteral("-depth"), QStringLiteral("16"), out};
  if (MagickMs(idle) < 0 || MagickMs(hald) < 0)
    return state.SkipWithError("ImageMagick's convert is not installed (scripts/setup-bench)");
  double ms = 0;
  for (auto _ : state) ms += MagickMs(hald) - MagickMs(idle);
  state.counters["ms"] = ms / double(state.iterations());
}
BENCHMARK(BM_HaldExportMagick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_HaldImportVexo(benchmark::State& state) {
  if (!QFile::exists(HaldPath())) return state.SkipWithError("run the export first");
  std::vector<float> lut(64 * 64 * 64 * 3);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] {
      FIBITMAP* bitmap = LoadImageToFiBitmap(HaldPath(), nullptr);
      if (!bitmap) return state.SkipWithError("the Hald image does not load");
      const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
      std::vector<uint16_t> image(size_t(w) * h * 3);
      FiBitmapToRGB48(bitmap, image.data(), true);
      FreeImage_Unload(bitmap);
      if (MP_LUTFromHaldImage(image.data(), w, h, lut.data()) != 64) state.SkipWithError("not a Hald image");
    });
  state.counters["ms"] = ms / double(state.iterations());
}
BENCHMARK(BM_HaldImportVexo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_HaldImportMagick(benchmark::State& state) {
  if (!QFile::exists(HaldPath())) return state.SkipWithError("run the export first");
  const QStringList idle{QStringLiteral("xc:black"), QStringLiteral("null:")};
  const QStringList read{HaldPath(), QStringLiteral("null:")};
  if (MagickMs(idle) < 0 || MagickMs(read) < 0)
    return state.SkipWithError("ImageMagick's convert is not installed (scripts/setup-bench)");
  double ms = 0;
  for (auto _ : state) ms += MagickMs(read) - MagickMs(idle);
  state.counters["ms"] = ms / double(state.iterations());
}
BENCHMARK(BM_HaldImportMagick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  bench::PrintLoadAverage();
  return bench::MainWithEngine(argc, argv);
}
