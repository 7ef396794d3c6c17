// Multi-scale Retinex and its recursive Gaussian: MP_calcPixelRetinex and
// MP_calcPixelLumRetinex with five scales on a 24 MP image (6000 x 4000),
// and the recursive Gaussian of a 24 MP float plane against OpenCV's
// GaussianBlur at the same sigma (time, and the L1 difference of the two
// results relative to the L1 of OpenCV's, away from the borders).
#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/tonemap/recursive_gaussian.h"
#include "operators/tonemap/retinex.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A photograph-like picture: gradients, a bright window, dark corners and
// fine texture.
const std::vector<uint16_t>& Picture() {
  static std::vector<uint16_t> im;
  if (!im.empty()) return im;
  im.resize(size_t(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const float u = float(x) / kW, v = float(y) / kH;
      float base = 2000.0f + 30000.0f * u * v;
      if (u > 0.6f && u < 0.8f && v > 0.2f && v < 0.5f) base = 62000.0f;
      base += 1500.0f * std::sin(float(x) * 0.37f) * std::sin(float(y) * 0.23f);
      uint16_t* p = &im[(size_t(y) * kW + x) * 3];
      for (int c = 0; c < 3; ++c) {
        const float f = base * (0.8f + 0.2f * float(c));
        p[c] = uint16_t(f < 0 ? 0 : (f > 65535 ? 65535 : f));
      }
    }
  return im;
}

void RunRetinex(benchmark::State& state, bool lum) {
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  std::vector<uint16_t> img = Picture();
  static MP_Params p;
  bench::DefaultBlock(p);
  p.p[0][0] = 1.0f;  // five scales
  p.p[1][0] = lum ? 0.35f : 0.30f;
  p.p[2][0] = 0.5f;
  for (int k = 0; k < 6; ++k) p.p[5][2 * k] = 0.2f * k, p.p[5][2 * k + 1] = 1.0f;
  p.p[6][1] = 100.0f;
  double ms = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    img = Picture();
    state.ResumeTiming();
    const double c0 = CpuSeconds();
    ms += bench::TimeMs([&] {
      if (lum) MP_calcPixelLumRetinex(kW, kH, img.data(), img.data(), 6, 6, &p);
      else MP_calcPixelRetinex(kW, kH, img.data(), img.data(), 6, 6, &p);
    });
    cpu += CpuSeconds() - c0;
  }
  bench::ReportMsPerMP(state, ms, double(kW) * kH / 1e6);
  // On a loaded machine the wall time says little: the processor time of
  // all threads per call, and that time spread over the machine's cores.
  state.counters["cpu_s_per_call"] = cpu / double(state.iterations());
  state.counters["cpu_s_per_core"] = cpu / double(state.iterations()) / QThread::idealThreadCount();
  state.SetLabel("6000x4000, 5 scales");
}
void BM_Retinex24MP(benchmark::State& state) { RunRetinex(state, false); }
void BM_LumRetinex24MP(benchmark::State& state) { RunRetinex(state, true); }
BENCHMARK(BM_Retinex24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_LumRetinex24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

const std::vector<float>& Plane() {
  static std::vector<float> plane;
  if (!plane.empty()) return plane;
  const std::vector<uint16_t>& im = Picture();
  plane.resize(size_t(kW) * kH);
  for (size_t i = 0; i < plane.size(); ++i) plane[i] = float(im[3 * i + 1]) * 0.00390625f + 1.0f;
  return plane;
}

// Both passes of the recursive Gaussian over the plane, rows then columns.
void Recursive(std::vector<float>& P, std::vector<float>& Q, float sigma) {
  MP_GaussRecursiveCoefs coefs;
  MP_CalcGaussRecursiveCoefs(&coefs, sigma);
  const int bands = MP_UI_GetIdealThreadCount();
  static std::vector<double> lines;
  const uint64_t n = MP_GaussLineBufferValues(kW, kH);
  lines.resize(size_t(n) * 2 * size_t(bands));
  MP_GaussLinesJob rows{1, kW, kW, P.data(), Q.data(), &coefs};
  MP_GaussLinesJob cols{kW, kH, 1, Q.data(), P.data(), &coefs};
  for (MP_GaussLinesJob* job : {&rows, &cols})
    MP_ParallelBands(uint32_t(job == &rows ? kH : kW), bands, [&](uint32_t first, uint32_t end, uint32_t band) {
      TaskFuncParams t{};
      t.iFirstRow = first;
      t.iEndRow = end;
      t.pUserA = reinterpret_cast<uintptr_t>(lines.data() + 2 * band * n);
      t.pUserB = reinterpret_cast<uintptr_t>(lines.data() + (2 * band + 1) * n);
      t.pJob = job;
      MP_MT_GaussRecursiveLinesWorker(t);
    });
}

constexpr float kSigmas[3] = {2.0f, 33.25f, 127.0f};

void BM_RecursiveGaussian24MP(benchmark::State& state) {
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  const float sigma = kSigmas[state.range(0)];
  std::vector<float> P = Plane(), Q(P.size());
  double ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    P = Plane();
    state.ResumeTiming();
    ms += bench::TimeMs([&] { Recursive(P, Q, sigma); });
  }
  bench::ReportMsPerMP(state, ms, double(kW) * kH / 1e6);
#ifdef VEXO_HAVE_OPENCV
  // L1 difference to OpenCV's exact kernel, relative, 4 sigma from the borders.
  cv::setNumThreads(QThread::idealThreadCount());
  cv::Mat in(kH, kW, CV_32F, const_cast<float*>(Plane().data())), ref;
  cv::GaussianBlur(in, ref, cv::Size(0, 0), sigma, sigma);
  const int m = int(4 * sigma) + 1;
  double l1 = 0, norm = 0;
  for (int y = m; y < kH - m; ++y)
    for (int x = m; x < kW - m; ++x) {
      const double r = ref.at<float>(y, x);
      l1 += std::abs(double(P[size_t(y) * kW + x]) - r);
      norm += std::abs(r);
    }
  state.counters["L1_vs_opencv_pct"] = 100.0 * l1 / norm;
#endif
  char label[48];
  std::snprintf(label, sizeof(label), "sigma %.2f", sigma);
  state.SetLabel(label);
}
BENCHMARK(BM_RecursiveGaussian24MP)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef VEXO_HAVE_OPENCV
void BM_OpenCVGaussianBlur24MP(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const float sigma = kSigmas[state.range(0)];
  cv::Mat in(kH, kW, CV_32F, const_cast<float*>(Plane().data())), out;
  double ms = 0;
  for (auto _ : state) ms += bench::TimeMs([&] { cv::GaussianBlur(in, out, cv::Size(0, 0), sigma, sigma); });
  bench::ReportMsPerMP(state, ms, double(kW) * kH / 1e6);
  char label[48];
  std::snprintf(label, sizeof(label), "sigma %.2f", sigma);
  state.SetLabel(label);
}
BENCHMARK(BM_OpenCVGaussianBlur24MP)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::MainWithEngine(argc, argv); }
