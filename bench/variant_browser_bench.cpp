// The variant browser's animation frame (calcView: easing, the grid's
// layout, 30 previews drawn into a 1728 x 864 view on a 1920 x 1080 screen
// with captions and frames, the pixmap handed to the label) with 30
// variants of a 24 MP result: previews of 6000 x 4000, as a browse button
// hands them without the preview mode, and of 1500 x 1000. The whole grid
// and the grid zoomed to the previews' own pixel size (most of it culled).
// The peer is Qt's own drawing of the same 30 images into their cells
// (QPainter::drawImage, plain scaling) without captions, frames or pixmap.
// Target: the frame period the browser picks for it, 16.66 ms (60 Hz): the
// timer interval is 1.5 times the measured frame time, snapped to 16.66,
// 33.33, 50, 66.66 or 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/parameters.h"
#include "startup/engine_startup.h"
#include "windows/variantbrowser/variant_browser.h"

namespace {

constexpr int kVariants = 30;

struct SPreviews {
  int width, height;
  std::vector<std::vector<unsigned char>> rgb;
  QStringList names;
  static SPreviews& Get(int kind) {
    static SPreviews full(6000, 4000), preview(1500, 1000);
    return kind == 0 ? full : preview;
  }

 private:
  SPreviews(int w, int h) : width(w), height(h) {
    rgb.resize(kVariants);
    for (int v = 0; v < kVariants; ++v) {
      std::vector<unsigned char>& p = rgb[size_t(v)];
      p.resize(size_t(w) * size_t(h) * 3);
      for (int y = 0; y < h; ++y) {
        unsigned char* row = p.data() + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x) {
          row[x * 3] = uint8_t(x + v * 8);
          row[x * 3 + 1] = uint8_t(y * 3);
          row[x * 3 + 2] = uint8_t((x ^ y) + v);
        }
      }
      names << QStringLiteral("Variante %1").arg(v + 1);
    }
  }
};

void BM_VariantBrowserFrame(benchmark::State& state) {
  SPreviews& previews = SPreviews::Get(int(state.range(0)));
  const bool zoomed = state.range(1) != 0;
  HDRAlgorithmBrowser browser(nullptr);
  browser.setPreviewAmount(kVariants);
  for (int v = 0; v < kVariants; ++v)
    browser.setPreviewImage(previews.rgb[size_t(v)].data(), v, previews.width, previews.height);
  browser.setPreviewNames(previews.names);
  browser.m_fFramePeriodMs = 16.66f;
  browser.m_pScrollArea->m_current = QPoint(browser.m_iViewWidth / 2, browser.m_iViewHeight / 2);
  // Grown in, and at the zoom the frames eased to.
  for (int i = 0; i < 120; ++i) browser.calcView();
  if (zoomed) {
    browser.m_fZoom = browser.m_fShownZoom = browser.m_fMaxZoom;
    browser.calcView();
  }
  double sum = 0.0;
  for (auto _ : state) {
    browser.calcView();
    sum += double(browser.lastFrameMs());
    benchmark::DoNotOptimize(browser.m_iHoverIndex);
  }
  const double mean = sum / double(state.iterations());
  state.counters["frame_ms"] = mean;
  state.counters["timer_ms"] = CVariantGrid::FramePeriodFor(float(mean));
  state.counters["view_w"] = browser.m_iViewWidth;
  state.counters["view_h"] = browser.m_iViewHeight;
  state.SetLabel(std::to_string(previews.width) + "x" + std::to_string(previews.height) +
                 (zoomed ? ", zoomed to pixel size" : ", whole grid"));
}

void BM_QtDrawImagePeer(benchmark::State& state) {
  SPreviews& previews = SPreviews::Get(int(state.range(0)));
  constexpr int W = 1728, H = 864, columns = 6, rows = 5;
  std::vector<QImage> images;
  for (const auto& p : previews.rgb)
    images.emplace_back(p.data(), previews.width, previews.height, previews.width * 3, QImage::Format_RGB888);
  QImage canvas(W, H, QImage::Format_RGB32);
  const int cw = W / columns, ch = H / rows;
  const double fit = std::min(double(cw) / previews.width, double(ch) / previews.height) * 0.95;
  const int dw = int(previews.width * fit), dh = int(previews.height * fit);
  for (auto _ : state) {
    canvas.fill(QColor(46, 46, 46));
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int v = 0; v < kVariants; ++v) {
      const int x = (v % columns) * cw + (cw - dw) / 2, y = (v / columns) * ch + (ch - dh) / 2;
      painter.drawImage(QRect(x, y, dw, dh), images[size_t(v)]);
    }
    painter.end();
    benchmark::DoNotOptimize(canvas.constBits());
  }
  state.SetLabel(std::to_string(previews.width) + "x" + std::to_string(previews.height) + ", Qt plain");
}

}  // namespace

BENCHMARK(BM_VariantBrowserFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"quarter", "zoomed"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_QtDrawImagePeer)->Arg(0)->Arg(1)->ArgName("quarter")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  // A 1920 x 1080 screen: the view is 90 % of its width.
  bench::UseOffscreenFullHdScreen("variant-browser");
  QApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  bench::PrintLoadAverage();
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  StopEngine();
  return 0;
}
