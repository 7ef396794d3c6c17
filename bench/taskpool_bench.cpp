// Task-pool dispatch overhead and bandwidth of a memory-bound banded job.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr size_t kBytes = size_t(kWidth) * kHeight * 6;

int ThreadsFor(int arg) { return arg == 0 ? QThread::idealThreadCount() : arg; }

void BM_EmptyJob(benchmark::State& state) {
  const int bands = ThreadsFor(int(state.range(0)));
  for (auto _ : state) MP_ParallelBands(uint32_t(kHeight), bands, [](uint32_t, uint32_t, uint32_t) {});
  state.SetLabel(std::to_string(bands) + " bands");
}

void BM_PerPixelJob(benchmark::State& state) {
  const int bands = ThreadsFor(int(state.range(0)));
  std::vector<uint16_t> src(size_t(kWidth) * kHeight * 3, 1000), dst(src.size());
  for (auto _ : state) {
    MP_ParallelBands(uint32_t(kHeight), bands, [&](uint32_t first, uint32_t end, uint32_t) {
      const uint16_t* s = src.data() + size_t(first) * kWidth * 3;
      uint16_t* d = dst.data() + size_t(first) * kWidth * 3;
      const size_t n = size_t(end - first) * kWidth * 3;
      for (size_t i = 0; i < n; ++i) d[i] = uint16_t((uint32_t(s[i]) * 15000u) >> 14);
    });
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes) * 2);
  state.SetLabel(std::to_string(bands) + " bands");
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint16_t> src(size_t(kWidth) * kHeight * 3, 1000), dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), kBytes);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes) * 2);
}

}  // namespace

BENCHMARK(BM_EmptyJob)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PerPixelJob)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return bench::Main(argc, argv); }
