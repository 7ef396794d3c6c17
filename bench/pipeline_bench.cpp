// The post-processing pipeline with a five-operator preset: a preview run of
// a 1-megapixel image (the latency of a preset tile or the preview mode,
// refilling the alternate image included) and a full run of a 24-megapixel
// image (the result the main window shows and saves). Counter "MP/s":
// megapixels per second of the run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_app.h"
#include "bench_support.h"
#include "core/taskpool.h"
#include "postprocessing/post_processing.h"
#include "startup/engine_startup.h"

namespace {

std::vector<uint16_t> Picture(int width, int height) {
  std::vector<uint16_t> p(size_t(width) * size_t(height) * 3);
  uint32_t s = 12345;
  for (size_t i = 0; i < p.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    const size_t pixel = i / 3;
    const int x = int(pixel % size_t(width));
    p[i] = uint16_t((x * 50000 / width + (s >> 22)) & 0xFFFF);
  }
  return p;
}

using bench::Operator;
using bench::Row;

// Exposure, colour intensity, a gradation curve, UnderWater in an area and
// the black and white points.
CPostProcessing& Preset() {
  static CPostProcessing pp;
  if (pp.m_vOperators.isEmpty()) {
    const SPPParameter flat = Row(ePP_SPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1});
    const SPPParameter layer = Row(ePP_LAYER, {0.0f, 100.0f});
    const SPPParameter none = Row(ePP_GEO, {});
    const SPPParameter area = Row(ePP_GEO, {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    pp.m_vOperators = {
        Operator("MP_calcPixelSyntheticExposePicture", {Row(ePP_SLIDER, {0.6f}), none}),
        Operator("MP_calcPixelColorIntensity", {Row(ePP_SLIDER, {0.7f}), flat, layer, none}),
        Operator("MP_calcPixelGradationLagrange",
                 {Row(ePP_SPLINE, {0, 0, 0.2f, 0.15f, 0.4f, 0.37f, 0.6f, 0.64f, 0.8f, 0.85f, 1, 1}), layer, none}),
        Operator("MP_calcPixelUnderWater", {Row(ePP_SLIDER, {0.4f}), layer, area}),
        Operator("MP_calcPixelmanualbwpoint", {Row(ePP_SLIDER, {0.05f}), Row(ePP_SLIDER, {0.95f}), layer, none}),
    };
  }
  return pp;
}

void BM_PreviewRun1MP(benchmark::State& state) {
  const int w = 1224, h = 816;
  const std::vector<uint16_t> src = Picture(w, h);
  CPostProcessing& pp = Preset();
  for (auto _ : state) {
    CPostProcessing::AllocImageBuffer(src.data(), w, h, w, h, true);
    const SPPRunResult r = pp.Process(SPPRenderValues(), w, h, true);
    if (!r.completed()) state.SkipWithError("preview run did not complete");
  }
  state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FullRun24MP(benchmark::State& state) {
  const int w = 6000, h = 4000;
  const std::vector<uint16_t> src = Picture(w, h);
  CPostProcessing& pp = Preset();
  for (auto _ : state) {
    state.PauseTiming();
    CPostProcessing::AllocImageBuffer(src.data(), w, h, w, h, false);
    state.ResumeTiming();
    const SPPRunResult r = pp.Process(SPPRenderValues(), w, h, false);
    if (!r.completed()) state.SkipWithError("full run did not complete");
  }
  state.counters["MP/s"] = benchmark::Counter(double(w) * h * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_PreviewRun1MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullRun24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  StartEngine(QStringLiteral("/tmp"), QThread::idealThreadCount(), 1920, 1080);
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  CPostProcessing::FreeImageBuffers();
  StopEngine();
  return 0;
}
