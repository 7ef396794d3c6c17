// Colour operators on a 24-megapixel RGB48 image (6000 x 4000), all threads:
// the per-pixel operators against a memcpy of the image (bandwidth) and an
// OpenCV chain doing the same per-pixel work, the directional blur against
// cv::filter2D with a line kernel of the same length, and histogram
// equalisation against cv::equalizeHist per channel (8-bit: OpenCV has no
// 16-bit form).
#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/colour/colour_mix.h"
#include "operators/colour/lut.h"
#include "operators/colour/motion_blur.h"
#include "operators/colour/tone_colour.h"
#include "operators/colour/weighed_bw.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr int kLine = 31;  // samples of the directional blur and taps of the line kernel

std::vector<uint16_t>& Picture() {
  static std::vector<uint16_t> im = [] {
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        for (int c = 0; c < 3; ++c) {
          const float f = 0.1f + 0.6f * float(x) / kW + 0.1f * c + 0.2f * float((x * 7 + y * 13) % 97) / 97.0f;
          v[(size_t(y) * kW + x) * 3 + c] = uint16_t((f > 1 ? 1 : f) * 65535.0f);
        }
    return v;
  }();
  return im;
}

void Setup() {
  MP_UI_SetLogging(0);
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_BuildLookupTables();
#ifdef VEXO_HAVE_OPENCV
  cv::setNumThreads(QThread::idealThreadCount());
#endif
}

template <class Run>
void Timed(benchmark::State& state, Run run) {
  Setup();
  std::vector<uint16_t>& src = Picture();
  std::vector<uint16_t> dst(src.size());
  run(src.data(), dst.data());  // warm buffers and tables
  for (auto _ : state) run(src.data(), dst.data());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

void BM_Memcpy(benchmark::State& state) {
  Timed(state, [](uint16_t* s, uint16_t* d) { std::memcpy(d, s, size_t(kW) * kH * 6); });
}

void Flat(MP_Params& p, int row) {
  for (int k = 0; k < 6; ++k) p.p[row][2 * k] = 0.2f * k, p.p[row][2 * k + 1] = 1.0f;
}

void BM_GammaColor(benchmark::State& state) {
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[3][1] = 100.0f;
  Timed(state, [](uint16_t* s, uint16_t* d) { MP_calcPixelGammaColor(kW, kH, s, d, 6, 6, &p); });
}

void BM_ColorTemperature(benchmark::State& state) {
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.8f;
  Flat(p, 1);
  p.p[2][1] = 100.0f;
  Timed(state, [](uint16_t* s, uint16_t* d) { MP_calcPixelColorTemperature(kW, kH, s, d, 6, 6, &p); });
}

void BM_ColorExchange(benchmark::State& state) {
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f, p.p[3][1] = 100.0f;
  Timed(state, [](uint16_t* s, uint16_t* d) { MP_calcPixelColorExchange(kW, kH, s, d, 6, 6, &p); });
}

void BM_LUTToImage(benchmark::State& state) {
  static std::vector<float> lut = [] {
    const int n = 33;
    std::vector<float> l;
    for (int b = 0; b < n; ++b)
      for (int g = 0; g < n; ++g)
        for (int r = 0; r < n; ++r)
          for (int c : {r, g, b}) l.push_back(std::sqrt(float(c) / float(n - 1)));
    return l;
  }();
  Timed(state, [](uint16_t* s, uint16_t* d) {
    std::memcpy(d, s, size_t(kW) * kH * 6);
    MP_calcLUTtoImage(kW, kH, 33, lut.data(), 0, d);
  });
}

void BM_DirBlur(benchmark::State& state) {
  static MP_Params p;
  bench::DefaultBlock(p);
  // A horizontal segment of 4 * 31 pixels: 31 samples per pixel.
  p.p[1][0] = 0.3f, p.p[1][1] = 0.5f, p.p[1][2] = 0.3f + 4.0f * kLine / kW, p.p[1][3] = 0.5f;
  Flat(p, 2);
  p.p[3][1] = 100.0f;
  Timed(state, [](uint16_t* s, uint16_t* d) { MP_calcPixelDirBlur(kW, kH, s, d, 6, 6, &p); });
}

void BM_HistogramEqualize(benchmark::State& state) {
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 1.0f, p.p[1][1] = 100.0f;
  Timed(state, [](uint16_t* s, uint16_t* d) {
    MP_Params q = p;
    MP_calcPixelHistogramEqualize(kW, kH, s, d, 6, 6, &q);
  });
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_GammaColor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ColorTemperature)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ColorExchange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LUTToImage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DirBlur)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_HistogramEqualize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

#ifdef VEXO_HAVE_OPENCV
cv::Mat PictureMat() { return cv::Mat(kH, kW, CV_16UC3, Picture().data()); }

// The gamma colour's work: per channel a power curve, through float.
void BM_OpenCVGammaChain(benchmark::State& state) {
  Setup();
  cv::Mat in = PictureMat(), f, out;
  std::vector<cv::Mat> ch;
  const double e[3] = {1.4, 1.0, 0.6};
  auto run = [&] {
    in.convertTo(f, CV_32F, 1.0 / 65535.0);
    cv::split(f, ch);
    for (int c = 0; c < 3; ++c) cv::pow(ch[c], e[c], ch[c]);
    cv::merge(ch, f);
    f.convertTo(out, CV_16U, 65535.0);
  };
  run();
  for (auto _ : state) run();
}

// The colour exchange's work: a 3 x 3 channel mix.
void BM_OpenCVTransform(benchmark::State& state) {
  Setup();
  cv::Mat in = PictureMat(), out;
  const cv::Matx33f m(0.7f, 0.3f, 0.0f, 0.27f, 0.63f, 0.1f, 0.06f, 0.03f, 0.91f);
  cv::transform(in, out, m);
  for (auto _ : state) cv::transform(in, out, m);
}

void BM_OpenCVFilter2DLine(benchmark::State& state) {
  Setup();
  cv::Mat in = PictureMat(), out;
  const cv::Mat k = cv::Mat::ones(1, kLine, CV_32F) / float(kLine);
  cv::filter2D(in, out, -1, k);
  for (auto _ : state) cv::filter2D(in, out, -1, k);
}

void BM_OpenCVEqualizeHistPerChannel(benchmark::State& state) {
  Setup();
  cv::Mat in8;
  PictureMat().convertTo(in8, CV_8U, 1.0 / 257.0);
  std::vector<cv::Mat> ch;
  cv::Mat out;
  auto run = [&] {
    cv::split(in8, ch);
    for (auto& c : ch) cv::equalizeHist(c, c);
    cv::merge(ch, out);
  };
  run();
  for (auto _ : state) run();
}

BENCHMARK(BM_OpenCVGammaChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCVTransform)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_OpenCVFilter2DLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenCVEqualizeHistPerChannel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
