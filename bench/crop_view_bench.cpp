// The crop window's view: one render as every mouse move over it asks for
// (the fit query and the render with the selection greyed outside), about
// 1536 x 864 from a 50 MP photo (8660 x 5774). The peer is Qt's own drawing
// of the same photo into the view from an already converted 8-bit copy
// (QPainter::drawImage, plain scaling). Target: 8 ms, so drags run at 60 Hz.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "image/display.h"
#include "bench_app.h"
#include "views/framed_views.h"

namespace {

double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

constexpr int kW = 8660, kH = 5774;  // 50 MP
constexpr int kViewW = 1536, kViewH = 864;

struct SPhoto {
  std::vector<uint16_t> rgb;
  QImage rgb8;
  static SPhoto& Get() {
    static SPhoto p;
    return p;
  }

 private:
  SPhoto() {
    rgb.resize(size_t(kW) * kH * 3);
    MP_ParallelBands(uint32_t(kH), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
      for (uint32_t y = first; y < end; ++y) {
        uint16_t* row = rgb.data() + size_t(y) * kW * 3;
        for (int x = 0; x < kW; ++x) {
          row[x * 3] = uint16_t(x * 7 + y);
          row[x * 3 + 1] = uint16_t(y * 5 + x / 3);
          row[x * 3 + 2] = uint16_t((x ^ int(y)) * 11);
        }
      }
    });
    rgb8 = QImage(kW, kH, QImage::Format_ARGB32);
    MP_MT_ConvertRGB48ToARGB32(kW, kH, rgb.data(), reinterpret_cast<uint32_t*>(rgb8.bits()));
  }
};

void BM_CropViewRender(benchmark::State& state) {
  SPhoto& photo = SPhoto::Get();
  std::vector<uint32_t> view(size_t(kViewW) * kViewH);
  float l = 0, t = 0, r = 0, b = 0;
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    MP_MT_RenderCropView(kViewW, kViewH, view.data(), kW, kH, photo.rgb.data(), 0, 0, 1, 1, &l, &t, &r, &b);
    if (!MP_MT_RenderCropView(kViewW, kViewH, view.data(), kW, kH, photo.rgb.data(), 0.1f, 0.2f, 0.8f, 0.75f,
                              nullptr, nullptr, nullptr, nullptr))
      state.SkipWithError("the engine refused the render");
    benchmark::DoNotOptimize(view.data());
  }
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["bands"] = MP_UI_GetIdealThreadCount();
}

void BM_QtDrawImagePeer(benchmark::State& state) {
  SPhoto& photo = SPhoto::Get();
  QImage target(kViewW, kViewH, QImage::Format_ARGB32);
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(120, 0, 1296, 864), photo.rgb8);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
  state.SetLabel("Qt plain");
}

}  // namespace

BENCHMARK(BM_CropViewRender)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtDrawImagePeer)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return bench::RunOnProgramEngine(argc, argv);
}
