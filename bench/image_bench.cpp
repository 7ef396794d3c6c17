// Image utilities on a 24-megapixel RGB48 picture (6000 x 4000): box blurs
// at growing radii (the cost must not grow with the radius), resampling to
// screen size and up, display conversion, mirrors and copy. Each runs with
// one engine thread and with all of them (argument 0). The memory-bound
// ones also report their bandwidth as a share of a plain memcpy.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/taskpool.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/display.h"
#include "image/image_stats.h"
#include "image/resample.h"

namespace {

constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr size_t kValues = size_t(kW) * kH * 3;
constexpr double kBytes = double(kValues) * 2.0;

const std::vector<uint16_t>& Picture() {
  static const std::vector<uint16_t> img = [] {
    std::vector<uint16_t> v(kValues);
    uint32_t s = 12345;
    for (auto& x : v) {
      s = s * 1664525u + 1013904223u;
      x = uint16_t(s >> 16);
    }
    return v;
  }();
  return img;
}

int SetThreads(const benchmark::State& state) {
  const int n = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  MP_SetEngineThreadCount(n);
  return n;
}

void Label(benchmark::State& state, int threads, const std::string& extra = "") {
  state.SetLabel(std::to_string(threads) + " thread" + (threads == 1 ? "" : "s") +
                 (extra.empty() ? "" : ", " + extra));
}

// Single-thread memcpy bandwidth of the picture's size, in bytes per second.
double MemcpyBandwidth() {
  static const double bw = [] {
    std::vector<uint16_t> dst(kValues);
    const auto& src = Picture();
    double best = 1e30;
    for (int i = 0; i < 4; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      std::memcpy(dst.data(), src.data(), kValues * 2);
      benchmark::DoNotOptimize(dst.data());
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return kBytes * 2.0 / best;  // read + write
  }();
  return bw;
}

using Clock = std::chrono::steady_clock;

// Bytes moved per iteration (read + write), reported as GB/s and as a share
// of memcpy's bandwidth (1.0: as fast as memcpy).
void Bandwidth(benchmark::State& state, double bytesPerIteration, Clock::time_point start) {
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.SetBytesProcessed(int64_t(double(state.iterations()) * bytesPerIteration));
  state.counters["of_memcpy"] = double(state.iterations()) * bytesPerIteration / seconds / MemcpyBandwidth();
}

void BM_BoxBlurRGB48(benchmark::State& state) {
  const int threads = SetThreads(state);
  const int radius = int(state.range(1));
  std::vector<uint16_t> dst(kValues), tmp(kValues);
  for (auto _ : state) {
    MP_MT_BlurRGB48KernelSizeEx(radius, 1, kW, kH, Picture().data(), dst.data(), 6, 6, tmp.data());
    benchmark::DoNotOptimize(dst.data());
  }
  Label(state, threads, "radius " + std::to_string(radius));
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BoxBlurGrey16(benchmark::State& state) {
  const int threads = SetThreads(state);
  const int radius = int(state.range(1));
  std::vector<uint16_t> plane(Picture().begin(), Picture().begin() + size_t(kW) * kH), tmp(plane.size());
  for (auto _ : state) {
    MP_MT_BlurUnsignedShortBufferKernelSizeEx(radius, 1, kW, kH, plane.data(), plane.data(), 2, 2, tmp.data());
    benchmark::DoNotOptimize(plane.data());
  }
  Label(state, threads, "radius " + std::to_string(radius));
  state.counters["Mpx/s"] =
      benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ZoomBoxToScreen(benchmark::State& state) {
  const int threads = SetThreads(state);
  std::vector<uint16_t> dst(size_t(1920) * 1280 * 3);
  for (auto _ : state) {
    MP_MT_zoomPictureRect(1920, 1280, 1920, kW, kH, 0, 0, kW, kH, Picture().data(), dst.data());
    benchmark::DoNotOptimize(dst.data());
  }
  Label(state, threads, "box 6000x4000 -> 1920x1280");
}

void BM_ZoomBilinear2x(benchmark::State& state) {
  const int threads = SetThreads(state);
  std::vector<uint16_t> dst(kValues * 4);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    MP_MT_zoomPictureRect(2 * kW, 2 * kH, 2 * kW, kW, kH, 0, 0, kW, kH, Picture().data(), dst.data());
    benchmark::DoNotOptimize(dst.data());
  }
  Label(state, threads, "bilinear 6000x4000 -> 12000x8000");
  Bandwidth(state, kBytes * 5.0, start);
}

void BM_ConvertToDisplay(benchmark::State& state) {
  const int threads = SetThreads(state);
  std::vector<uint32_t> dst(size_t(kW) * kH);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    MP_MT_ConvertRGB48ToARGB32(kW, kH, Picture().data(), dst.data());
    benchmark::DoNotOptimize(dst.data());
  }
  Label(state, threads, "RGB48 -> ARGB32");
  Bandwidth(state, kBytes + double(kW) * kH * 4.0, start);
}

void BM_MirrorHorizontal(benchmark::State& state) {
  const int threads = SetThreads(state);
  std::vector<uint16_t> img = Picture();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    MP_MT_MirrorHorizontal(img.data(), kW, kH);
    benchmark::DoNotOptimize(img.data());
  }
  Label(state, threads);
  Bandwidth(state, kBytes * 2.0, start);
}

void BM_MirrorVertical(benchmark::State& state) {
  const int threads = SetThreads(state);
  std::vector<uint16_t> img = Picture();
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    MP_MT_MirrorVertical(img.data(), kW, kH);
    benchmark::DoNotOptimize(img.data());
  }
  Label(state, threads);
  Bandwidth(state, kBytes * 2.0, start);
}

void BM_CopyImage(benchmark::State& state) {
  const int threads = SetThreads(state);
  std::vector<uint16_t> dst(kValues);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    MP_MT_CopyImage(Picture().data(), dst.data(), kW, kH);
    benchmark::DoNotOptimize(dst.data());
  }
  Label(state, threads);
  Bandwidth(state, kBytes * 2.0, start);
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint16_t> dst(kValues);
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    std::memcpy(dst.data(), Picture().data(), kValues * 2);
    benchmark::DoNotOptimize(dst.data());
  }
  state.SetLabel("single-thread reference");
  Bandwidth(state, kBytes * 2.0, start);
}

void BlurArgs(benchmark::internal::Benchmark* b) {
  for (int threads : {1, 0})
    for (int radius : {1, 5, 10, 50, 100, 400}) b->Args({threads, radius});
}

}  // namespace

BENCHMARK(BM_BoxBlurRGB48)->Apply(BlurArgs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BoxBlurGrey16)
    ->Args({0, 1})
    ->Args({0, 100})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ZoomBoxToScreen)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ZoomBilinear2x)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_ConvertToDisplay)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MirrorHorizontal)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_MirrorVertical)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_CopyImage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MP_UI_SetLogging(0);
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  return 0;
}
