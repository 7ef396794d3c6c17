// Geometry and artistic operators on a 24-megapixel RGB48 image (6000 x
// 4000), all threads: Rotate (a 10-degree turn with zoom) against cv::remap
// (INTER_LINEAR) of the same source map, and Posterize against cv::LUT of
// the luminance factor (8-bit: cv::LUT has no 16-bit form).
#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench_support.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/geometry/rotate.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;

void Setup() {
  MP_UI_SetLogging(0);
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_BuildLookupTables();
#ifdef VEXO_HAVE_OPENCV
  cv::setNumThreads(QThread::idealThreadCount());
#endif
}

void RotateBlock(MP_Params& p) {
  bench::DefaultBlock(p);
  p.p[0][0] = 0.5f + 10.0f / 360.0f;
  p.p[1][0] = 0.5f;
  p.p[2][0] = 0.2f;
  p.p[3][0] = 0.5f;
  p.p[3][1] = 0.5f;
  p.p[4][1] = 100.0f;
}

void BM_Rotate(benchmark::State& state) {
  Setup();
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  RotateBlock(p);
  MP_Params q = p;
  MP_calcPixelRotate(kW, kH, src.data(), dst.data(), 6, 6, &q);
  for (auto _ : state) {
    q = p;
    MP_calcPixelRotate(kW, kH, src.data(), dst.data(), 6, 6, &q);
  }
}

void BM_Posterize(benchmark::State& state) {
  Setup();
  std::vector<uint16_t> src = bench::Picture24MP(), dst(src.size());
  MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.3f;
  p.p[1][1] = 100.0f;
  MP_Params q = p;
  MP_calcPixelPosterize(kW, kH, src.data(), dst.data(), 6, 6, &q);
  for (auto _ : state) {
    q = p;
    MP_calcPixelPosterize(kW, kH, src.data(), dst.data(), 6, 6, &q);
  }
}

BENCHMARK(BM_Rotate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Posterize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#ifdef VEXO_HAVE_OPENCV
// The same inverse map as Rotate's: source point of every destination pixel.
void RotateMaps(cv::Mat& mx, cv::Mat& my) {
  mx.create(kH, kW, CV_32F);
  my.create(kH, kW, CV_32F);
  const float angle = ((1.0f - (0.5f + 10.0f / 360.0f)) - 0.75f) * 2.0f * 3.1415927f;
  const float inv = 1.0f / 1.2f * 0.9995f, cx = kW * 0.5f, cy = kH * 0.5f;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy) * inv;
      const float t = std::atan2(dy, dx) + angle;
      mx.at<float>(y, x) = cx - r * std::sin(t);
      my.at<float>(y, x) = cy + r * std::cos(t);
    }
}

void BM_OpenCVRemapLinear(benchmark::State& state) {
  Setup();
  cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(bench::Picture24MP().data())), out, mx, my;
  RotateMaps(mx, my);
  cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
  for (auto _ : state) cv::remap(in, out, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
}

void BM_OpenCVLUT(benchmark::State& state) {
  Setup();
  cv::Mat in8, out;
  cv::Mat(kH, kW, CV_16UC3, const_cast<uint16_t*>(bench::Picture24MP().data())).convertTo(in8, CV_8U, 1.0 / 257.0);
  cv::Mat lut(1, 256, CV_8U);
  for (int i = 0; i < 256; ++i) lut.at<uint8_t>(i) = uint8_t(i - i % 64);
  cv::LUT(in8, lut, out);
  for (auto _ : state) cv::LUT(in8, lut, out);
}

BENCHMARK(BM_OpenCVRemapLinear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCVLUT)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
