// Pre-smoothing of a 24-megapixel image (6000 x 4000): channel weights alone,
// weights with one and with two blur passes, and the detail-preserving path.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/presmooth.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

std::vector<uint16_t>& Source() {
  static std::vector<uint16_t> src = [] {
    std::vector<uint16_t> s(size_t(kPixels) * 3);
    uint32_t state = 12345;
    for (auto& v : s) {
      state = state * 214013u + 2531011u;
      v = uint16_t(state >> 16);
    }
    return s;
  }();
  return src;
}

// Arguments: switch value, thread count (0: the machine's ideal count).
void BM_PrecalcSmooth(benchmark::State& state) {
  const int sw = int(state.range(0));
  const int threads = state.range(1) == 0 ? QThread::idealThreadCount() : int(state.range(1));
  MP_SetEngineThreadCount(threads);
  const int saved = MP_UI_GetPrecalcSmooth();
  MP_UI_SetPrecalcSmooth(sw);
  std::vector<uint16_t> weights(size_t(kPixels) * 3);
  MP_CalcPrecalcSmooth(0.5f, Source().data(), weights.data(), kWidth, kHeight, 0, 0);  // warm buffers
  for (auto _ : state) {
    MP_CalcPrecalcSmooth(0.5f, Source().data(), weights.data(), kWidth, kHeight, 0, 0);
    benchmark::DoNotOptimize(weights.data());
  }
  MP_UI_SetPrecalcSmooth(saved);
  state.counters["ns/pixel"] = benchmark::Counter(
      double(kPixels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel("switch 0x" +
                 [&] {
                   char b[16];
                   std::snprintf(b, sizeof b, "%X", sw);
                   return std::string(b);
                 }() +
                 ", " + std::to_string(threads) + " threads");
}

}  // namespace

BENCHMARK(BM_PrecalcSmooth)
    ->Args({0x100, 0})    // weights only
    ->Args({0x1100, 0})   // weights, one blur pass of 2.5 % of the shorter side times p
    ->Args({0x2120, 0})   // weights, two passes, 5 %
    ->Args({0x11100, 0})  // weights, blur and detail mask
    ->Args({0x11100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) { return bench::Main(argc, argv); }
