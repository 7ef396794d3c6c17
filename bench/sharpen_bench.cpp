// Sharpening on a 24-megapixel RGB48 image (6000 x 4000): HD sharpening and
// kernel sharpening (camera-shake reduction) at their dock defaults, time per
// megapixel, with OpenCV's unsharp mask (GaussianBlur + addWeighted on
// CV_16UC3) as the reference.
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
#include "operators/sharpen/hd_sharpen.h"
#include "operators/sharpen/kernel_sharpen.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr double kMP = double(kW) * kH / 1e6;

const std::vector<uint16_t>& Picture() { return bench::Picture24MP(); }

MP_Params* DefaultBlock() {
  static MP_Params p;
  bench::DefaultBlock(p);
  return &p;
}

template <class Run>
void Timed(benchmark::State& state, Run run) {
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_BuildLookupTables();
  std::vector<uint16_t> img = Picture();
  double ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    img = Picture();
    state.ResumeTiming();
    ms += bench::TimeMs([&] { run(img); });
  }
  bench::ReportMsPerMP(state, ms, kMP);
}

void BM_HDSharpen(benchmark::State& state) {
  Timed(state, [](std::vector<uint16_t>& img) {
    MP_Params* p = DefaultBlock();
    p->p[0][0] = 0.5f;    // "Stärke"
    p->p[1][0] = 0.223f;  // "Qualität": patch radius 2, search radius 3
    bench::NLMNeutralRows(*p);
    MP_calcPixelHDSharpen(kW, kH, img.data(), img.data(), 6, 6, p);
  });
}

void BM_KernelSharpen(benchmark::State& state) {
  Timed(state, [](std::vector<uint16_t>& img) {
    MP_Params* p = DefaultBlock();
    p->p[0][0] = 0.5f;     // "Verwacklung": radii 25, 12, 6, 3, 1
    p->p[1][0] = 0.0f;     // "Typ"
    p->p[2][0] = 0.5f;     // "Stärke"
    p->p[3][0] = 0.499f;   // "Feinheit"
    p->p[4][0] = 0.4975f;  // "Qualität"
    p->p[5][0] = 0.75f;    // "Artefakte"
    p->p[6][0] = 0.5f;     // "Rauschreduktion"
    p->p[7][1] = 100.0f;
    MP_calcPixelKernelSharpen(kW, kH, img.data(), img.data(), 6, 6, p);
  });
}

BENCHMARK(BM_HDSharpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_KernelSharpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef VEXO_HAVE_OPENCV
// Unsharp mask: sharpened = 1.5 * image - 0.5 * GaussianBlur(image, sigma).
void BM_OpenCVUnsharpMask(benchmark::State& state) {
  cv::setNumThreads(QThread::idealThreadCount());
  const double sigma = double(state.range(0));
  std::vector<uint16_t> img = Picture();
  cv::Mat in(kH, kW, CV_16UC3, img.data()), blur, out;
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] {
      cv::GaussianBlur(in, blur, cv::Size(0, 0), sigma);
      cv::addWeighted(in, 1.5, blur, -0.5, 0.0, out);
    });
  bench::ReportMsPerMP(state, ms, kMP);
  state.SetLabel("sigma " + std::to_string(int(sigma)));
}
BENCHMARK(BM_OpenCVUnsharpMask)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
