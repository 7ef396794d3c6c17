// The four per-pixel kernels on the OpenCL device (PoCL's CPU device on these
// machines, through the OpenCL CPU mode) against their CPU operators on a
// 24-megapixel RGB48 image, whole and in 500-row stripes, and the runner's
// overhead for a chain of 5 device steps with and without read-back between
// them. After the runs a table of device/CPU ratios is printed.
//
// SyntheticExposePicture and ColorSpaceConversion go through the runner;
// ReExposePicture and bwpoint are CPU-only there, so their kernels are
// launched directly (whole, or stripe by stripe like the runner).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>

#include "../tests/engine/opencl/kernel_test_support.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/dispatcher.h"
#include "mp_params.h"
#include "mp_types.h"
#include "opencl/opencl_manager.h"

namespace {

constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000;
constexpr size_t kValues = size_t(kWidth) * kHeight * 3;

uint16_t* NewImage() {
  const size_t bytes = kValues * sizeof(uint16_t);
  void* p = nullptr;
  if (posix_memalign(&p, 2 << 20, bytes) != 0) std::abort();
  madvise(p, bytes, MADV_HUGEPAGE);
  auto* px = static_cast<uint16_t*>(p);
  for (size_t i = 0; i < kValues; ++i) px[i] = uint16_t((i * 2654435761u) >> 16);
  return px;
}

uint16_t* g_source = nullptr;
uint16_t* g_image = nullptr;
double g_deviceLimit = 0.0;
bool g_device = false;

struct Case {
  const char* label;
  const char* kernel;
  bool viaRunner;
  void (*setup)(MP_Params&);
};

const Case kCases[] = {
    {"SyntheticExpose", "MP_calcPixelSyntheticExposePicture", true, [](MP_Params& p) { p.p[0][0] = 0.7f; }},
    {"ColorSpaceConversion", "MP_calcPixelColorSpaceConversion", true, [](MP_Params& p) { SetSRGBRoundTrip(p); }},
    {"ReExpose", "MP_calcPixelReExposePicture", false,
     [](MP_Params& p) {
       p.p[0][0] = 0.3f;
       p.p[1][0] = 0.7f;
     }},
    {"bwpoint", "MP_calcPixelbwpoint", false,
     [](MP_Params& p) {
       p.lummin = 0.1f;
       p.lummax = 0.9f;
     }},
};

void SetDeviceLimit(bool stripes) {
  MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, stripes ? 12.0 * kWidth * kHeight / 0.9 - 1.0 : g_deviceLimit);
}

// mode: 0 CPU operator, 1 device whole, 2 device stripes.
void BM_Kernel(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  const int mode = int(state.range(1));
  if (mode > 0 && !g_device) {
    state.SkipWithError("no OpenCL device");
    return;
  }
  MP_Params params = ZeroParams();
  c.setup(params);
  OpenCLManager* m = OpenCLManager::instance();
  SetDeviceLimit(mode == 2);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(g_image, g_source, kValues * sizeof(uint16_t));
    state.ResumeTiming();
    MP_Params block = params;
    if (mode == 0) {
      MP_calcPixelByName(c.kernel, kWidth, kHeight, g_image, g_image, 6, 6, &block, -1, 0, 0);
    } else if (c.viaRunner) {
      m->executeKernel(c.kernel, kWidth, kHeight, g_image, g_image, 6, 6, &block, -1, 0, 0, true, true);
    } else {
      MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
      RunKernelDirect(m, MP_CALCMODE_OPENCL_CPU, c.kernel, kWidth, kHeight, g_source, g_image, block,
                      mode == 2 ? MP_KERNELSTRIPE_HEIGHT : 0);
    }
  }
  SetDeviceLimit(false);
}

// Five device steps on one image; the flag says whether each step reads its
// result back (and the next uploads it again) or the image stays on the device.
void BM_Chain(benchmark::State& state) {
  if (!g_device) {
    state.SkipWithError("no OpenCL device");
    return;
  }
  const bool readBackEach = state.range(0) != 0;
  OpenCLManager* m = OpenCLManager::instance();
  MP_Params expose = ZeroParams();
  expose.p[0][0] = 0.55f;
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(g_image, g_source, kValues * sizeof(uint16_t));
    state.ResumeTiming();
    for (int step = 0; step < 5; ++step) {
      MP_Params block = expose;
      const bool upload = readBackEach || step == 0;
      const bool readBack = readBackEach || step == 4;
      m->executeKernel("MP_calcPixelSyntheticExposePicture", kWidth, kHeight, g_image, g_image, 6, 6, &block, -1,
                       0, 0, upload, readBack);
    }
  }
}

void Args(benchmark::internal::Benchmark* b) {
  for (int c = 0; c < 4; ++c)
    for (int mode = 0; mode < 3; ++mode) b->Args({c, mode});
}

BENCHMARK(BM_Kernel)->Apply(Args)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Chain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Keeps every run's real time so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  MP_InitParameterCells();
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  RegisterColourOperators();
  MP_UI_SetLogging(0);
  g_source = NewImage();
  g_image = NewImage();

  // The device: PoCL's CPU device through the OpenCL CPU mode.
  std::fflush(stdout);
  std::streambuf* previous = std::cout.rdbuf(nullptr);  // the manager's report is not needed here
  OpenCLManager* m = OpenCLManager::instance();
  g_device = m->load() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
             MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 && m->init(MP_CALCMODE_OPENCL_CPU) == 0;
  std::cout.rdbuf(previous);
  g_deviceLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);

  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nDevice / CPU time (24 MP RGB48, %d threads):\n", MP_UI_GetIdealThreadCount());
  for (int c = 0; c < 4; ++c) {
    auto t = [&](int mode) {
      const auto it = reporter.times.find("BM_Kernel/" + std::to_string(c) + "/" + std::to_string(mode) +
                                          "/iterations:3/real_time");
      return it == reporter.times.end() ? 0.0 : it->second;
    };
    if (t(0) > 0.0)
      std::printf("  %-22s whole %6.2f   stripes %6.2f\n", kCases[c].label, t(1) / t(0), t(2) / t(0));
  }
  const double with = reporter.times["BM_Chain/1/iterations:3/real_time"];
  const double without = reporter.times["BM_Chain/0/iterations:3/real_time"];
  if (without > 0.0)
    std::printf("Chain of 5 device steps: read-back each step / image kept on the device %.2f\n", with / without);
  OpenCLManager::destroyInstance();
  std::free(g_source);
  std::free(g_image);
  return 0;
}
