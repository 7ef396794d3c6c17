// The compare dock's view: one complete render of a 400 x 400 view (what
// every mouse move over it asks for) of a 24 MP before and after pair, with
// the split line vertical or diagonal and the luminance overlay off or on.
// The peer is Qt's own drawing of the same picture into the view from an
// already converted 8-bit copy (QPainter::drawImage, plain scaling), which
// is what a viewer without the two-image compare does. Target: 4 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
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
#include "windows/compare/compare_views.h"

namespace {

double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

constexpr int kW = 6000, kH = 4000;  // 24 MP
constexpr int kView = 400;

struct SImages {
  std::vector<uint16_t> before, after;
  QImage after8;
  static SImages& Get() {
    static SImages images;
    return images;
  }

 private:
  SImages() {
    auto fill = [](std::vector<uint16_t>& v, int salt) {
      v.resize(size_t(kW) * kH * 3);
      MP_ParallelBands(uint32_t(kH), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
        for (uint32_t y = first; y < end; ++y) {
          uint16_t* row = v.data() + size_t(y) * kW * 3;
          for (int x = 0; x < kW; ++x) {
            row[x * 3] = uint16_t(x * 5 + y + salt);
            row[x * 3 + 1] = uint16_t(y * 7 + x / 3);
            row[x * 3 + 2] = uint16_t((x ^ int(y)) * 13 + salt);
          }
        }
      });
    };
    fill(before, 0);
    fill(after, 9000);
    after8 = QImage(kW, kH, QImage::Format_ARGB32);
    MP_MT_ConvertRGB48ToARGB32(kW, kH, after.data(), reinterpret_cast<uint32_t*>(after8.bits()));
  }
};

void BM_CompareViewRender(benchmark::State& state) {
  const int orientation = int(state.range(0)), mode = int(state.range(1));
  SImages& images = SImages::Get();
  CCompareLabel view(nullptr);
  view.resize(kView, kView);
  CLuminanceLabel bar(nullptr);
  view.SetImageSource([&] { return SCompareImages{images.before.data(), kW, kH, images.after.data(), kW, kH}; });
  view.m_pSplit->eOrientation = orientation;
  view.m_pSplit->SetSplit(0.4f);
  view.Render(mode, false, false, bar);  // the buffer grows once, as in the dock
  if (view.pixmap().isNull()) {
    state.SkipWithError("nothing rendered");
    return;
  }
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    view.Render(mode, false, false, bar);
    benchmark::DoNotOptimize(view.m_viewBuffer.HandleClearPolicy());
  }
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
  state.SetLabel(std::string(orientation == CCompareSplit::eVERTICAL ? "vertical" : "diagonal") +
                 (mode ? ", luminance marks" : ""));
}

void BM_QtDrawImagePeer(benchmark::State& state) {
  SImages& images = SImages::Get();
  QImage target(kView, kView, QImage::Format_ARGB32);
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(0, 67, kView, kView * 2.0 / 3.0), images.after8);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
  state.SetLabel("Qt plain");
}

}  // namespace

BENCHMARK(BM_CompareViewRender)
    ->ArgsProduct({{CCompareSplit::eVERTICAL, CCompareSplit::eDIAGONAL1}, {0, 3}})
    ->ArgNames({"orientation", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_QtDrawImagePeer)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunOnProgramEngine(argc, argv);
}
