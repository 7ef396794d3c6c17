// The Kirlian streak walks on a 6-megapixel picture (3000 x 2000, a crop of
// the benchmark picture), straight, curved and at the operator's defaults,
// with one thread and with all threads, side by side in one run: the
// speed-up of the walk over row strips, then Fire's flame walk. The
// direction field is built once outside the timed loop; the Kirlian, Fire
// and Smoke operators whole follow. Besides the wall
// time each run gives the processor time of all threads of the process
// (cpu_ms): on a shared machine the wall time of one thread and of eight
// depends on what else runs, the processor time shows the work done.
#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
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
#include "operators/frame/light_common.h"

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
      std::memcpy(&sc.picture[size_t(y) * kW * 3], &big[size_t(y) * bench::kPictureWidth * 3], size_t(kW) * 6);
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

// Mode 0 and 1, the rows of the operator's reference table: length 0.5,
// glow 0.35, base 1; curved (1) adds cohesion 0.8 and noise 0.3. Mode 2, the
// defaults of its definition entry: every slider at 0.5, so that the base
// gives no direction and no bend and only the noise (0.01) moves a streak.
MP_KirlianStreaks Job(Scene& s, int mode) {
  const bool curved = mode == 1;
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
  if (mode == 2) {
    j.startWeight = 0.5f * 2.0f * 0.006f + 0.001f;
    j.directionScale = 0.0f;
    j.curvature = 0.0f;
    j.noiseStrength = 0.5f * 0.02f;
  }
  return j;
}

using bench::ProcessCpuMs;

// Runs a walk at the thread count of the first argument (0: all): before
// each timed run `prepare` (untimed), then `walk`, false when out of memory.
template <class Prepare, class Walk>
void TimeWalk(benchmark::State& state, Prepare&& prepare, Walk&& walk) {
  MP_UI_SetLogging(0);
  const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  MP_SetEngineThreadCount(threads);
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const double c0 = ProcessCpuMs();
    if (!walk()) state.SkipWithError("out of memory");
    cpu += ProcessCpuMs() - c0;
  }
  state.counters["threads"] = threads;
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  MP_SetEngineThreadCount(QThread::idealThreadCount());
}

void BM_KirlianStreaks(benchmark::State& state) {
  Scene& s = TheScene();
  const MP_KirlianStreaks job = Job(s, int(state.range(1)));
  TimeWalk(
      state, [&] { std::memset(s.glow.data(), 0, s.glow.size() * sizeof(int64_t)); },
      [&] { return MP_KirlianStreakPasses(job); });
}

// Fire's flame walk alone on the same direction field, with the rows of the
// operator case below (length 0.6, intensity 0.7, wind 0.7, turbulence 0.4,
// tint 1, 0.7, 0.3). The walk rescales the field in place, so each run
// starts from a copy.
void BM_FireFlames(benchmark::State& state) {
  Scene& s = TheScene();
  Plane<uint16_t> field;
  Plane<int64_t> glow;
  field.resize(s.field.size());
  glow.resize(size_t(kW) * kH * 4);
  MP_Params p;
  bench::DefaultBlock(p);
  MP_FireFlames job;
  job.width = kW;
  job.height = kH;
  job.picture = s.picture.data();
  job.field = field.data();
  job.glow = glow.data();
  job.params = &p;
  const float tint[3] = {1.0f, 0.7f, 0.3f};
  MP_LightUnitColour(tint, job.tint);
  job.decay = std::sqrt(0.6f) * 0.01f + 0.989f;
  job.startWeight = 0.7f * 2.0f * 0.006f + 0.001f;
  job.wind = (0.7f * 2.0f - 1.0f) * 1.5f;
  job.turbulence = (0.4f + 0.1f) * 0.1f;
  TimeWalk(
      state, [&] { std::memcpy(field.data(), s.field.data(), s.field.size() * sizeof(uint16_t)); },
      [&] { return MP_FireFlamePasses(job); });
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

// Every case at one thread and at all threads, one timed run each.
template <int Cases>
void OneAndAllThreads(benchmark::internal::Benchmark* b) {
  for (int c = 0; c < Cases; ++c) b->Args({1, c})->Args({0, c});
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

// Arguments: thread count (0: all), 0 straight, 1 curved, 2 defaults.
BENCHMARK(BM_KirlianStreaks)->Apply(OneAndAllThreads<3>);
BENCHMARK(BM_FireFlames)->Apply(OneAndAllThreads<1>);

// The operators whole on the same picture, one thread and all threads: for
// Fire and Smoke the local-contrast stage, the direction field, the flame or
// plume walks over strips and the composition; for Kirlian the smoothing,
// the field, the streaks and the composition.
struct OperatorCase {
  const char* label;
  int (*driver)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
  float rows[7];
  float colour[3];
  float unitKernel;  // the kernel radius is 25 x this
};

constexpr OperatorCase kOperatorCases[] = {
    // Rows as in the operators' tests: field blur 0.3 / 0.2, length 0.6,
    // intensity or density 0.7 / 0.8, wind 0.7 / 0.3; kernel radius 3.
    {"Fire", &MP_calcPixelFire, {0.3f, 0.6f, 0.7f, 0.4f, 0.7f, 0.4f, 0.0f}, {1.0f, 0.7f, 0.3f}, 0.12f},
    {"Smoke", &MP_calcPixelSmoke, {0.2f, 0.0f, 0.8f, 0.3f, 0.5f, 0.6f, 0.3f}, {1.0f, 0.7f, 0.3f}, 0.12f},
    // What a user gets: Kirlian at the defaults of its definition entry
    // (every slider at 0.5, so no direction and no bend, noise 0.01; tint
    // grey), Fire (which has no definition entry) with every row at its
    // middle; the engine's default unit kernel multiplier 0.5 (radius 12).
    {"Kirlian defaults",
     &MP_calcPixelKirlian,
     {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     {0.5f, 0.5f, 0.5f},
     0.5f},
    {"Fire middle rows", &MP_calcPixelFire, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, 0.5f},
};

void RunOperator(benchmark::State& state, const OperatorCase& c) {
  MP_UI_SetLogging(0);
  Scene& s = TheScene();
  const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
  state.SetLabel(c.label);
  MP_SetEngineThreadCount(threads);
  std::vector<uint16_t> out(s.picture.size());
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MP_Params p;
    bench::DefaultBlock(p);
    for (int r = 0; r < 7; ++r) p.p[r][0] = c.rows[r];
    p.p[7][2] = c.colour[0], p.p[7][3] = c.colour[1], p.p[7][4] = c.colour[2];
    p.p[8][0] = 0.0f, p.p[8][1] = 100.0f;
    p.unit_kernel_multiplier = c.unitKernel;
    p.kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(int(25.0f * c.unitKernel), &p);
    state.ResumeTiming();
    const double c0 = ProcessCpuMs();
    const int rc = c.driver(kW, kH, s.picture.data(), out.data(), 6, 6, &p);
    cpu += ProcessCpuMs() - c0;
    if (rc != 0) state.SkipWithError("operator failed");
  }
  state.counters["threads"] = threads;
  state.counters["cpu_ms"] = cpu / double(state.iterations());
  MP_SetEngineThreadCount(QThread::idealThreadCount());
}

// Arguments: thread count (0: all), 0 Fire, 1 Smoke.
void BM_FireSmoke(benchmark::State& state) { RunOperator(state, kOperatorCases[state.range(1)]); }
BENCHMARK(BM_FireSmoke)->Apply(OneAndAllThreads<2>);

// Arguments: thread count (0: all), 0 Kirlian, 1 Fire.
void BM_LightDefaults(benchmark::State& state) { RunOperator(state, kOperatorCases[2 + state.range(1)]); }
BENCHMARK(BM_LightDefaults)->Apply(OneAndAllThreads<2>);

}  // namespace

int main(int argc, char** argv) { return bench::Main(argc, argv); }
