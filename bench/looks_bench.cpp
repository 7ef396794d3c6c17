// Style looks on a 24-megapixel RGB48 image (6000 x 4000), all threads:
// each look of the chain at strength 0.7 with its layer row at method 0 and
// 100 %, the kernel shapes prepared as the compute back-end does for a full
// preview scale (unit kernel multiplier 0.5, loop-step multiplier 4). One
// iteration each: a look runs five to eleven whole-image operators.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_support.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"
#include "operators/looks/style_looks.h"
#include "operators/smooth/bloom.h"

namespace {

constexpr int kW = bench::kPictureWidth, kH = bench::kPictureHeight;
constexpr double kMP = double(kW) * kH / 1e6;

struct LookEntry {
  const char* name;
  int (*driver)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
  int layerRow;
  int influence;  // the kernel the back-end prepares for the look
};
const LookEntry kLooks[] = {
    {"Buttercream", &MP_calcPixelStyleButtercream, 4, 50},
    {"Holga", &MP_calcPixelStyleHolga, 4, 80},
    {"Orton", &MP_calcPixelStyleOrton, 3, 100},
    {"Lomo", &MP_calcPixelStyleLomo, 4, 80},
    {"Dragan", &MP_calcPixelStyleDragan, 4, 50},
    {"LithPrint", &MP_calcPixelStyleLithPrint, 4, 50},
    {"Infrared", &MP_calcPixelStyleInfrared, 3, 50},
    {"HighKey", &MP_calcPixelStyleHighKey, 5, 50},
    {"LowKey", &MP_calcPixelStyleLowKey, 4, 50},
    {"Cross", &MP_calcPixelStyleCross, 6, 50},
    {"IndianSummer", &MP_calcPixelStyleIndianSummer, 5, 50},
};

void LookBlock(MP_Params& p, const LookEntry& e) {
  bench::DefaultBlock(p);
  p.unit_kernel_multiplier = 0.5f;
  p.cpu_loopstep_mulitplier = 4.0f;
  p.kernel_exponent = 2.0f;
  p.loopstep = 1;
  MP_CalcKernelGeometry(int(float(e.influence) * 0.5f), &p);
  for (int r = 0; r < e.layerRow; ++r) p.p[r][0] = 0.7f;
  p.p[3][1] = 0.5f;
  p.p[e.layerRow][0] = 0.0f;
  p.p[e.layerRow][1] = 100.0f;
}

void BM_Look(benchmark::State& state) {
  const LookEntry& e = kLooks[state.range(0)];
  state.SetLabel(e.name);
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_BuildLookupTables();
  std::vector<uint16_t> img = bench::Picture24MP();
  MP_Params p;
  double ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    img = bench::Picture24MP();
    LookBlock(p, e);
    state.ResumeTiming();
    ms += bench::TimeMs([&] { e.driver(kW, kH, img.data(), img.data(), 6, 6, &p); });
  }
  bench::ReportMsPerMP(state, ms, kMP);
}
BENCHMARK(BM_Look)
    ->DenseRange(0, int(std::size(kLooks)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The bloom alone, at the radius the lith print look gives it.
void BM_ImageBloom(benchmark::State& state) {
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  MP_BuildLookupTables();
  std::vector<uint16_t> img = bench::Picture24MP();
  MP_Params p;
  bench::DefaultBlock(p);
  p.unit_kernel_multiplier = 0.5f;
  p.cpu_loopstep_mulitplier = 4.0f;
  p.kernel_exponent = 2.0f;
  p.loopstep = 1;
  p.p[0][0] = 0.15f, p.p[1][0] = 0.7f, p.p[2][0] = 0.35f;
  for (int k = 0; k < 6; ++k) p.p[3][2 * k] = 0.2f * k, p.p[3][2 * k + 1] = 1.0f;
  p.p[4][1] = 100.0f;
  MP_CalcKernelGeometry(37, &p);
  double ms = 0;
  for (auto _ : state)
    ms += bench::TimeMs([&] { MP_calcPixelImageBloom(kW, kH, img.data(), img.data(), 6, 6, &p); });
  bench::ReportMsPerMP(state, ms, kMP);
}
BENCHMARK(BM_ImageBloom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
