// Masks on a 24-megapixel picture: one mask operator of the chain (luminance
// plane, measure, stretch, two-pass box blur, intersection, stretch) against
// the same chain in OpenCV (luminance transform, normalise, cv::blur twice,
// normalise, cv::min, normalise), and the stencil search at radius 0.03,
// quality level 1 and scale 0.5 against cv::matchTemplate (TM_SQDIFF) of the
// stencil's disc box on the same reduced picture; and the painter's search on
// the whole picture (scale 1) against matchTemplate on the whole picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_support.h"
#include "core/buffers.h"
#include "core/taskpool.h"
#include "operators/masks/mask_operators.h"
#include "operators/masks/stencil_search.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int W = bench::kPictureWidth, H = bench::kPictureHeight;

void MaskBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.p[0][0] = 0.5f;  // linear response
  p.p[1][0] = 0.1f;  // "Maske glätten": radius 5
  p.p[2][0] = 0.5f;
}

void BM_MaskLuminance(benchmark::State& state) {
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  MaskBlock(p);
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  MP_calcPixelMaskLuminance(W, H, src.data(), dst.data(), 6, 6, &p);  // warm the planes
  for (auto _ : state) {
    state.PauseTiming();
    MP_UI_AllocOperatorMaskBuffer(W, H, 1);
    state.ResumeTiming();
    MP_calcPixelMaskLuminance(W, H, src.data(), src.data(), 6, 6, &p);
    benchmark::DoNotOptimize(MP_UI_GetOperatorMaskGrey1());
  }
  MP_UI_ReleaseOperatorMaskBuffer(1);
}
BENCHMARK(BM_MaskLuminance)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
void BM_MaskLuminanceOpenCV(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  cv::Mat src(H, W, CV_16UC3, const_cast<uint16_t*>(pic.data()));
  cv::Mat combined(H, W, CV_16U, cv::Scalar(65535)), lum, own;
  const cv::Matx13f weights(0.299f, 0.587f, 0.114f);
  for (auto _ : state) {
    cv::transform(src, lum, weights);
    cv::normalize(lum, own, 0, 65535, cv::NORM_MINMAX);
    cv::blur(own, own, cv::Size(5, 5));
    cv::blur(own, own, cv::Size(5, 5));
    cv::normalize(own, own, 0, 65535, cv::NORM_MINMAX);
    cv::min(combined, own, combined);
    cv::normalize(combined, combined, 0, 65535, cv::NORM_MINMAX);
    benchmark::DoNotOptimize(combined.data);
  }
}
BENCHMARK(BM_MaskLuminanceOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The stencil search: target at the picture's centre, radius 0.03, level 1,
// scale 0.5, no other stencils.
void BM_StencilSearch(benchmark::State& state) {
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  MP_SetStencilQuality(1);
  const float tx = 0.5f, ty = 0.5f, r = 0.03f;
  float sx = 0, sy = 0;
  for (auto _ : state) {
    MP_StencilFindBestMatch(0.5f, 1, 0, &tx, &ty, &r, W, H, pic.data(), &sx, &sy);
    benchmark::DoNotOptimize(sx);
  }
}
BENCHMARK(BM_StencilSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
// The same reduced picture (the search's 0.99 steps to 55 % of the pixels)
// and the stencil's disc box as the template, TM_SQDIFF over every position.
void BM_StencilSearchOpenCV(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  float ws = float(W), hs = float(H);
  const float budget = (0.5f * 0.9f + 0.1f) * float(W) * float(H);
  while (ws * hs > budget) ws *= 0.99f, hs *= 0.99f;
  cv::Mat full(H, W, CV_16UC3, const_cast<uint16_t*>(pic.data())), reduced, f32;
  cv::resize(full, reduced, cv::Size(int(ws), int(hs)), 0, 0, cv::INTER_AREA);
  reduced.convertTo(f32, CV_32FC3);
  const int R = int(0.03f * float(std::min(int(ws), int(hs))));
  const cv::Rect box(int(ws) / 2 - R, int(hs) / 2 - R, 2 * R + 1, 2 * R + 1);
  const cv::Mat templ = f32(box).clone();
  cv::Mat result;
  for (auto _ : state) {
    cv::matchTemplate(f32, templ, result, cv::TM_SQDIFF);
    double mn;
    cv::Point at;
    cv::minMaxLoc(result, &mn, nullptr, &at, nullptr);
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_StencilSearchOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The painter's search: the whole picture (scale 1), quality level 1, radius
// 0.03 at the centre, against cv::matchTemplate of the disc box on the whole
// picture.
void BM_StencilSearchPainter(benchmark::State& state) {
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  MP_SetStencilQuality(1);
  const float tx = 0.5f, ty = 0.5f, r = 0.03f;
  float sx = 0, sy = 0;
  for (auto _ : state) {
    MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, W, H, pic.data(), &sx, &sy);
    benchmark::DoNotOptimize(sx);
  }
}
BENCHMARK(BM_StencilSearchPainter)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VEXO_HAVE_OPENCV
void BM_StencilSearchPainterOpenCV(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const std::vector<uint16_t>& pic = bench::Picture24MP();
  cv::Mat full(H, W, CV_16UC3, const_cast<uint16_t*>(pic.data())), f32;
  full.convertTo(f32, CV_32FC3);
  const int R = int(0.03f * float(std::min(W, H)));
  const cv::Rect box(W / 2 - R, H / 2 - R, 2 * R + 1, 2 * R + 1);
  const cv::Mat templ = f32(box).clone();
  cv::Mat result;
  for (auto _ : state) {
    cv::matchTemplate(f32, templ, result, cv::TM_SQDIFF);
    double mn;
    cv::Point at;
    cv::minMaxLoc(result, &mn, nullptr, &at, nullptr);
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_StencilSearchPainterOpenCV)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
