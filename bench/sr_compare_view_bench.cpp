// The compare window's main render: the visible 1600 x 900 part of a 96 MP
// enlargement (12000 x 8000, its source 3000 x 2000) rendered by the view as
// a pan or a display change asks for it, nearest and bilinear, split and side
// by side. The peer is Qt's own drawing of the same part from an already
// converted 8-bit copy of the enlargement (QPainter::drawImage, plain and
// smooth-scaled), which is what a viewer without the two-image compare does.
// Targets: 16 ms nearest, 30 ms bilinear.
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
#include "windows/srcompare/sr_compare_view.h"
#include "windows/srcompare/sr_compare_window.h"

namespace {

// Processor milliseconds of all threads of this process.
double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

constexpr int kW = 12000, kH = 8000;        // 96 MP
constexpr int kSW = 3000, kSH = 2000;       // its source at a quarter
constexpr int kViewW = 1600, kViewH = 900;  // the visible part

struct SImages {
  std::vector<uint16_t> processed, source;
  QImage processed8;  // the peer's copy
  static SImages& Get() {
    static SImages images;
    return images;
  }

 private:
  SImages() {
    auto fill = [](std::vector<uint16_t>& v, int w, int h) {
      v.resize(size_t(w) * size_t(h) * 3);
      MP_ParallelBands(uint32_t(h), MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
        for (uint32_t y = first; y < end; ++y) {
          uint16_t* row = v.data() + size_t(y) * size_t(w) * 3;
          for (int x = 0; x < w; ++x) {
            row[x * 3] = uint16_t(x * 5 + y);
            row[x * 3 + 1] = uint16_t(y * 7 + x / 3);
            row[x * 3 + 2] = uint16_t((x ^ int(y)) * 13);
          }
        }
      });
    };
    fill(processed, kW, kH);
    fill(source, kSW, kSH);
    processed8 = QImage(kW, kH, QImage::Format_ARGB32);
    MP_MT_ConvertRGB48ToARGB32(kW, kH, processed.data(), reinterpret_cast<uint32_t*>(processed8.bits()));
  }
};

void BM_CompareViewRender(benchmark::State& state) {
  const int type = int(state.range(0)), quality = int(state.range(1));
  SImages& images = SImages::Get();
  CSRCompareWindow window(nullptr);
  window.m_pTopControls->m_eDisplayType = type;
  window.m_pTopControls->m_iQuality = quality;
  SSRCompareData d;
  d.request.pImage1 = images.source.data();
  d.request.iWidth1 = kSW;
  d.request.iHeight1 = kSH;
  d.request.pImage2 = images.processed.data();
  d.request.iWidth2 = kW;
  d.request.iHeight2 = kH;
  d.fCenterX = 0.37f;
  d.fCenterY = 0.61f;
  window.SetRequest(d);
  CSuRe_Image& view = *window.m_pImage;
  view.resize(kViewW + 12, kViewH + 12);  // the view area is the widget inset by 6
  view.Update(eUPD_LAYOUT | eUPD_REQUESTED_CENTER | eUPD_BACKGROUNDS);
  if (view.m_E.size() != QSize(kViewW, kViewH)) {
    state.SkipWithError("the visible part is not 1600 x 900");
    return;
  }
  view.Update(eUPD_MAIN);  // buffers are grown once, as in the window
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    view.Update(eUPD_MAIN);
    benchmark::DoNotOptimize(view.m_MainImage.constBits());
  }
  // Processor time of all threads per render: on a loaded machine the
  // steadier figure; divided by the band count it is the unloaded wall time.
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["bands"] = MP_UI_GetIdealThreadCount();
  if (view.m_iMainRenders < 2) state.SkipWithError("the engine refused the render");
  state.counters["MP/s"] =
      benchmark::Counter(double(kViewW) * kViewH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(std::string(type >= 2 ? "side by side" : "split") + (quality ? ", bilinear" : ", nearest"));
}

// The peer: the same part drawn by Qt from the converted 8-bit enlargement;
// smooth scaling over a source one pixel narrower, as the view samples.
void BM_QtDrawImagePeer(benchmark::State& state) {
  const bool smooth = state.range(0) != 0;
  SImages& images = SImages::Get();
  QImage target(kViewW, kViewH, QImage::Format_ARGB32);
  const QRectF from(4000.0, 3000.0, smooth ? kViewW - 1 : kViewW, smooth ? kViewH - 1 : kViewH);
  const double cpu0 = ProcessCpuMs();
  for (auto _ : state) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRectF(0, 0, kViewW, kViewH), images.processed8, from);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["cpu_ms"] = (ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["MP/s"] =
      benchmark::Counter(double(kViewW) * kViewH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(smooth ? "Qt smooth" : "Qt plain");
}

}  // namespace

BENCHMARK(BM_CompareViewRender)
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->ArgNames({"type", "bilinear"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_QtDrawImagePeer)->Arg(0)->Arg(1)->ArgName("smooth")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The view writes a line per buffer it grows; the log off keeps the
  // figures readable.
  return bench::RunOnProgramEngine(argc, argv);
}
