// The Kirlian streak walks on a 6-megapixel picture (3000 x 2000, a crop of
// the benchmark picture), straight and curved, with one thread and with all
// threads, side by side in one run: the speed-up of the walk over row strips.
// The direction field is built once outside the timed loop. Besides the wall
// time each run gives the processor time of all threads of the process
// (cpu_ms): on a shared machine the wall time of one thread and of eight
// depends on what else runs, the processor time shows the work done.
#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench_support.h"
#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"
#include "operators/light/fire_smoke.h"
#include "operators/light/glow_field.h"
#include "operators/light/kirlian.h"
#include "operators/light/light_common.h"

namespace {

constexpr int kW = 3000, kH = 2000;

// The work images come from the engine's large-buffer allocator, as in the
// operator (huge pages where the system gives them).
template <class T>
struct Plane : MP_LightBuffer<T> {
  size_t count = 0;
  Plane() : MP_LightBuffer<T>(0) {}
  void resize(size_t n) {
    this->reset(MP_AllocLargeArray<T>(n));
    count = n;
  }
  T* data() const { return this->get(); }
  size_t size() const { return count; }
};

struct Scene {
  Plane<uint16_t> picture, field;
  Plane<int16_t> noise;
  Plane<int64_t> glow;
};

Scene& TheScene() {
  static Scene s = [] {
    Scene sc;
    const auto& big = bench::Picture24MP();
    sc.picture.resize(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
      std::memcpy(&sc.picture[size_t(y) * kW * 3], &big[size_t(y) * bench::kPictureWidth * 3],
                  size_t(kW) * 6);
    MP_BuildLookupTables();
    MP_SetEngineThreadCount(QThread::idealThreadCount());
    MP_Params p;
    bench::DefaultBlock(p);
    p.kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(3, &p);
    std::vector<float> plane(size_t(kW) * kH);
    sc.field.resize(sc.picture.size());
    MP_BuildGlowField(sc.picture.data(), kW, kH, 3, 2, plane.data(), sc.field.data(), &p);
    sc.noise.resize(size_t(kW) * kH * 2);
    MP_LightNoiseField(sc.noise.data(), uint64_t(kW) * kH);
    sc.glow.resize(sc.picture.size());
    return sc;
  }();
  return s;
}

// Rows of the defaults: length 0.5, glow 0.35, base 1; curved adds
// cohesion 0.8 and noise 0.3.
MP_KirlianStreaks Job(Scene& s, bool curved) {
  MP_KirlianStreaks j;
  j.width = kW;
  j.height = kH;
  j.picture = s.picture.data();
  j.field = s.field.data();
  j.noise = s.noise.data();
  j.glow = s.glow.data();
  j.decay = 0.70710678f * 0.01f + 0.989f;
  j.startWeight = 0.35f * 2.0f * 0.006f + 0.001f;
  j.directionScale = -5.0f;
  j.curvature = curved ? -1.0f * (0.8f * 2.0f - 1.0f) * -0.01f * 5.0f : 0.0f;
  j.noiseStrength = curved ? 0.3f * 0.02f : 0.0f;
  return j;
}

using bench::ProcessCpuMs;

void BM_KirlianStreaks(benchmark::State& state) {
  MP_UI_SetLogging(0);
  Scene& s = TheScene();
  const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  const MP_KirlianStreaks job = Job(s, state.range(1) != 0);
  MP_SetEngineThreadCount(threads);
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::memset(s.glow.data(), 0, s.glow.size() * sizeof(int64_t));
    state.ResumeTiming();
    const double c0 = ProcessCpuMs();
    if (!MP_KirlianStreakPasses(job)) state.SkipWithError("out of memory");
    cpu += ProcessCpuMs() - c0;
  }
  state.counters["threads"] = threads;
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  MP_SetEngineThreadCount(QThread::idealThreadCount());
}

// The machine's share: a fixed amount of arithmetic with no memory traffic
// cut into as many tasks as threads, so its speed-up from one thread to all
// is what the load of the machine leaves to a perfectly parallel job. The
// streak walks' speed-up is read against it.
void BM_MachineShare(benchmark::State& state) {
  const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  MP_SetEngineThreadCount(threads);
  constexpr uint32_t kSlices = 64;
  std::vector<double> out(kSlices);
  double cpu = 0;
  for (auto _ : state) {
    const double c0 = ProcessCpuMs();
    MP_ParallelBands(kSlices, threads, [&](uint32_t a, uint32_t b, uint32_t) {
      for (uint32_t i = a; i < b; ++i) {
        double v = 1.0 + i;
        for (int k = 0; k < 20000000; ++k) v = v * 0.9999999 + 1e-7;
        out[i] = v;
      }
    });
    cpu += ProcessCpuMs() - c0;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["threads"] = threads;
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  MP_SetEngineThreadCount(QThread::idealThreadCount());
}
BENCHMARK(BM_MachineShare)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Arguments: thread count (0: all), curved.
BENCHMARK(BM_KirlianStreaks)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Fire and Smoke whole on the same picture, one thread and all threads: the
// local-contrast stage, the direction field, the flame or plume walks over
// strips and the composition (rows as in the operators' tests: field blur
// 0.3 / 0.2, length 0.6, intensity or density 0.7 / 0.8, wind 0.7 / 0.3).
void BM_FireSmoke(benchmark::State& state) {
  MP_UI_SetLogging(0);
  Scene& s = TheScene();
  const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  const bool smoke = state.range(1) != 0;
  state.SetLabel(smoke ? "Smoke" : "Fire");
  MP_SetEngineThreadCount(threads);
  std::vector<uint16_t> out(s.picture.size());
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MP_Params p;
    bench::DefaultBlock(p);
    const float fire[6] = {0.3f, 0.6f, 0.7f, 0.4f, 0.7f, 0.4f};
    const float plumes[7] = {0.2f, 0.0f, 0.8f, 0.3f, 0.5f, 0.6f, 0.3f};
    for (int r = 0; r < (smoke ? 7 : 6); ++r) p.p[r][0] = smoke ? plumes[r] : fire[r];
    p.p[7][2] = 1.0f, p.p[7][3] = 0.7f, p.p[7][4] = 0.3f;
    p.p[8][0] = 0.0f, p.p[8][1] = 100.0f;
    p.unit_kernel_multiplier = 0.12f;
    p.kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(3, &p);
    state.ResumeTiming();
    const double c0 = ProcessCpuMs();
    const int rc = (smoke ? &MP_calcPixelSmoke : &MP_calcPixelFire)(kW, kH, s.picture.data(), out.data(), 6, 6, &p);
    cpu += ProcessCpuMs() - c0;
    if (rc != 0) state.SkipWithError("operator failed");
  }
  state.counters["threads"] = threads;
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  MP_SetEngineThreadCount(QThread::idealThreadCount());
}
BENCHMARK(BM_FireSmoke)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
