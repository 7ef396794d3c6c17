// The colour module on a 24-megapixel RGB48 picture (6000 x 4000), all
// threads: the selection table of one layer, one layer and ten layers of
// MP_UI_CalcCMEffects, and next to them OpenCV's route to the same
// selection: cvtColor to HSV_FULL, inRange, the colour change in HSV and
// the conversion back (on floats, since OpenCV's HSV has no 16-bit form).
// The load average is printed with every run.
#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "colormodule/cm_effects.h"
#include "colormodule/cm_tables.h"
#include "core/colormath.h"
#include "core/taskpool.h"

#ifdef VEXO_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;

// A hue sweep across, saturation and value bands down: every layer window
// finds pixels to move.
const std::vector<uint16_t>& Picture() {
  static std::vector<uint16_t> im = [] {
    std::vector<uint16_t> v(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float h = float(x) / kW, s = 0.2f + 0.8f * float(y % 400) / 400.0f,
                    val = 0.3f + 0.7f * float(y) / kH;
        float r, g, b;
        MP_HSVtoRGB(h, s, val, &r, &g, &b);
        uint16_t* p = &v[(size_t(y) * kW + x) * 3];
        p[0] = uint16_t(r * 65535.0f);
        p[1] = uint16_t(g * 65535.0f);
        p[2] = uint16_t(b * 65535.0f);
      }
    return v;
  }();
  return im;
}

void Setup() {
  static bool done = [] {
    MP_UI_SetLogging(0);
    MP_SetEngineThreadCount(QThread::idealThreadCount());
    MP_CM_InitRGBToHSVTable();
#ifdef VEXO_HAVE_OPENCV
    cv::setNumThreads(QThread::idealThreadCount());
#endif
    return true;
  }();
  (void)done;
}

void Load(benchmark::State& state) {
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
}

// Layer k: a 0.1-turn hue window at k / 10 whose colours keep their hue and
// saturation and get brighter, so no later layer takes them up again: each
// layer does the same work.
SCMCalcParams Layers(int count, const uint16_t* src, uint16_t* dst) {
  SCMCalcParams p{};
  p.width = kW;
  p.height = kH;
  p.source = const_cast<uint16_t*>(src);
  p.destination = dst;
  for (int k = 0; k < count; ++k) {
    p.active[k] = 1;
    p.hueMin[k] = float(k) / 10.0f;
    p.hueMax[k] = float(k) / 10.0f + 0.1f;
    p.satMin[k] = 0.4f;
    p.satMax[k] = 1.0f;
    p.srcVal[k] = 0.2f;
    p.softness[k] = 0.5f;
    p.dstHue[k] = p.hueMin[k] + 0.05f;
    p.dstSat[k] = 0.7f;  // the centre of the saturation window
    p.dstVal[k] = 0.6f;
    p.dstSatContrast[k] = 0.5f;
    p.dstValContrast[k] = 0.5f;
  }
  return p;
}

void BM_SelectionTable(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    MP_CM_CreateValueTable(0.2f);
    MP_CM_CreateRGBTable(0.3f, 0.4f, 0.4f, 1.0f, 0.2f, 0.5f, 0);
    benchmark::DoNotOptimize(MP_CM_SelectionTable[12345]);
  }
  Load(state);
}

void BM_Layers(benchmark::State& state) {
  Setup();
  const std::vector<uint16_t>& src = Picture();
  std::vector<uint16_t> dst(src.size());
  const SCMCalcParams p = Layers(int(state.range(0)), src.data(), dst.data());
  const double cpu0 = bench::ProcessCpuMs();
  for (auto _ : state) benchmark::DoNotOptimize(MP_UI_CalcCMEffects(&p));
  // Processor time of all threads per run: the steadier figure on a loaded machine.
  state.counters["cpu_ms"] = (bench::ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["MPix/s"] =
      benchmark::Counter(double(kW) * kH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  Load(state);
}

#ifdef VEXO_HAVE_OPENCV
// One layer's work the OpenCV way: HSV of every pixel, the window as a mask,
// the hue moved where the mask is set, back to RGB and 16 bits.
void BM_OpenCVHSVInRange(benchmark::State& state) {
  Setup();
  const std::vector<uint16_t>& src = Picture();
  const cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data()));
  cv::Mat f, hsv, mask, back, out;
  const double cpu0 = bench::ProcessCpuMs();
  for (auto _ : state) {
    in.convertTo(f, CV_32FC3, 1.0 / 65535.0);
    cv::cvtColor(f, hsv, cv::COLOR_RGB2HSV_FULL);
    cv::inRange(hsv, cv::Scalar(108.0, 0.4, 0.2), cv::Scalar(144.0, 1.0, 1.0), mask);
    cv::add(hsv, cv::Scalar(120.0, 0.0, 0.0), hsv, mask);
    cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB_FULL);
    back.convertTo(out, CV_16UC3, 65535.0);
    benchmark::DoNotOptimize(out.data);
  }
  state.counters["cpu_ms"] = (bench::ProcessCpuMs() - cpu0) / double(state.iterations());
  state.counters["MPix/s"] =
      benchmark::Counter(double(kW) * kH * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
  Load(state);
}
BENCHMARK(BM_OpenCVHSVInRange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
#endif

}  // namespace

BENCHMARK(BM_SelectionTable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Layers)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) { return bench::Main(argc, argv); }
