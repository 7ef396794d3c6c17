// The selective painter: one brush dab with its preview and the overlay
// update of the dab on a 24 MP mask (the painter's pointer-move path), and
// the mask's strong smoothing (radius 100 on 7000 x 4000) next to OpenCV's
// box filter of the same plane and radius.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_support.h"
#include "image/box_blur.h"
#include "framework/sp_mask_ops.h"
#include "windows/selectivepainter/sp_masks.h"
#include "windows/selectivepainter/sp_painter.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kDabW = 6000, kDabH = 4000;  // 24 MP
constexpr int kSmoothW = 7000, kSmoothH = 4000;

void BM_SPDabWithOverlay(benchmark::State& state) {
  std::vector<uint16_t> picture(size_t(kDabW) * kDabH * 3);
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint16_t((i * 2654435761u) >> 16);
  CSePa_MaskContainer masks;
  if (!masks.Allocate(kDabW, kDabH)) {
    state.SkipWithError("no memory for the masks");
    return;
  }
  CSePa_PaintParam brush;
  brush.m_iBrushSizeMin = brush.m_iBrushSizeMax = 200;
  CSePa_Painter painter(masks, [&brush] { return &brush; });
  painter.SetImage(picture.data(), kDabW, kDabH);
  masks.OnSelectMask(CSePa_MaskDescription(0, 2));
  masks.GetMaskBuffer(masks.Selected()).pState->bActive = true;
  masks.RefreshOverlay();
  painter.SetActive(1, -1);
  int x = 500;
  for (auto _ : state) {
    painter.SetStrokeState(0);
    painter.SetStrokeState(1);
    painter.PreviewBrush(QPoint(10, 10), QPoint(x, 2000));
    benchmark::DoNotOptimize(painter.PaintStroke());
    x = x >= 5500 ? 500 : x + 7;
  }
}
BENCHMARK(BM_SPDabWithOverlay)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<uint16_t> EdgePlane() {
  std::vector<uint16_t> plane(size_t(kSmoothW) * kSmoothH);
  for (int y = 0; y < kSmoothH; ++y)
    for (int x = 0; x < kSmoothW; ++x) plane[size_t(y) * kSmoothW + x] = uint16_t(((x / 97 + y / 89) & 1) * 65535);
  return plane;
}

double WallMsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double g_dOursSmoothMs = 0.0;
double g_dPassByPassMs = 0.0;

void BM_SPSmoothStrong(benchmark::State& state) {
  std::vector<uint16_t> plane = EdgePlane();
  const double cpu0 = bench::ProcessCpuMs();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MP_BlurSPMask(1, kSmoothW, kSmoothH, plane.data()));
  }
  g_dOursSmoothMs = WallMsSince(start) / double(state.iterations());
  // The processor time of all threads: the work done, steadier than the
  // wall time on a loaded machine.
  state.counters["cpu_ms"] = (bench::ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["wall_ms"] = g_dOursSmoothMs;
  bench::PrintLoadAverage();
}
BENCHMARK(BM_SPSmoothStrong)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same smoothing through the pass-by-pass blur (six trips through the
// plane), which the streamed blur replaces with the same result.
void BM_SPSmoothStrongPassByPass(benchmark::State& state) {
  std::vector<uint16_t> plane = EdgePlane();
  std::vector<uint16_t> work(plane.size());
  const int radius = std::max(kSmoothW, kSmoothH) / 70;
  const double cpu0 = bench::ProcessCpuMs();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(MP_MT_BlurUnsignedShortBufferKernelSizeEx(radius, 3, kSmoothW, kSmoothH, plane.data(),
                                                                       plane.data(), 2, 2, work.data()));
  }
  g_dPassByPassMs = WallMsSince(start) / double(state.iterations());
  state.counters["cpu_ms"] = (bench::ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["wall_ms"] = g_dPassByPassMs;
  bench::PrintLoadAverage();
}
BENCHMARK(BM_SPSmoothStrongPassByPass)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
void BM_SPSmoothStrongOpenCV(benchmark::State& state) {
  std::vector<uint16_t> plane = EdgePlane();
  cv::Mat m(kSmoothH, kSmoothW, CV_16UC1, plane.data());
  cv::Mat out;
  const double cpu0 = bench::ProcessCpuMs();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    cv::blur(m, out, cv::Size(201, 201));
    benchmark::DoNotOptimize(out.data);
  }
  const double wall = WallMsSince(start) / double(state.iterations());
  state.counters["cpu_ms"] = (bench::ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["wall_ms"] = wall;
  // Ours beside OpenCV's, wall time against wall time.
  if (g_dOursSmoothMs > 0.0 && wall > 0.0) state.counters["ours_vs_cv_blur"] = g_dOursSmoothMs / wall;
  if (g_dPassByPassMs > 0.0 && wall > 0.0) state.counters["pass_by_pass_vs_cv_blur"] = g_dPassByPassMs / wall;
  bench::PrintLoadAverage();
}
BENCHMARK(BM_SPSmoothStrongOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
