// Per-pixel cost of the layer blend modes and of the local-adjustment
// opacity on a 24-megapixel RGB48 image (6000 x 4000), in ns per pixel
// (counter "ns/px", one thread), plus the whole blending frame on all threads.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QThread>

#include <sys/mman.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_support.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/local_adjust.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr size_t kPixels = size_t(kWidth) * kHeight;

// One image allocated once (huge pages asked for) and reused by every run,
// so the figures measure pixels, not page faults.
uint16_t* NewImage() {
  {
    const size_t bytes = kPixels * 6;
    void* p = nullptr;
    if (posix_memalign(&p, 2 << 20, bytes) != 0) std::abort();
    madvise(p, bytes, MADV_HUGEPAGE);
    auto* px = static_cast<uint16_t*>(p);
    for (size_t i = 0; i < kPixels * 3; ++i) px[i] = uint16_t((i * 2654435761u) >> 16);
    return px;
  }
}

uint16_t* Image() {
  static uint16_t* img = NewImage();
  return img;
}

uint16_t* Output() {
  static uint16_t* img = NewImage();
  return img;
}

// Wall time of the iterations, for the ns-per-pixel counter.
struct PixelClock {
  double ns = 0.0;
  std::chrono::steady_clock::time_point start;
  void Start() { start = std::chrono::steady_clock::now(); }
  void Stop() { ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count(); }
  void Report(benchmark::State& state) const {
    state.counters["ns/px"] = ns / (double(state.iterations()) * double(kPixels));
  }
};

// The blend of a result (the inverted base colour) over the base colour, by
// mode at 70 % opacity, clamped and stored, as a blending worker does it per
// pixel (mode 0 is the cost of conversion, mix, clamp and store alone).
void BM_BlendMode(benchmark::State& state) {
  const int mode = int(state.range(0));
  const uint16_t* img = Image();
  uint16_t* out = Output();
  PixelClock clock;
  for (auto _ : state) {
    clock.Start();
    for (size_t i = 0; i < kPixels; ++i) {
      const uint16_t* s = img + 3 * i;
      const float c[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                          float(s[2]) * MP_U16_TO_FLOAT};
      float e[3] = {1.0f - c[1], 1.0f - c[2], 1.0f - c[0]};
      MP_calcLayerMethodOpacity(c, e, mode, 0.7f);
      uint16_t* d = out + 3 * i;
      d[0] = MP_FloatToU16(e[0]);
      d[1] = MP_FloatToU16(e[1]);
      d[2] = MP_FloatToU16(e[2]);
    }
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
    clock.Stop();
  }
  clock.Report(state);
  state.SetLabel(MP_BlendModeLabel(mode));
}

void AllModes(benchmark::internal::Benchmark* b) {
  for (const MP_BlendModeInfo& m : MP_BLEND_MODES) b->Arg(m.mode);
}

// Areas spread over the picture: positive ones with a negative one inside
// every fourth, soft edges, ellipses to rectangles.
MP_Params AreaBlock(int areas) {
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  for (int s = 0; s < areas; ++s) {
    float* a = p.p[3] + 8 * s;
    const bool negative = s % 4 == 3;
    a[0] = negative ? 2.0f : 1.0f;
    a[1] = negative ? 0.05f : 0.18f;
    a[2] = negative ? 0.05f : 0.22f;
    a[3] = 0.3f;
    a[4] = float(s % 3) * 0.5f;
    a[5] = negative ? 0.5f : 0.9f;
    a[6] = 0.1f + 0.8f * float((s * 37) % 32) / 31.0f;
    a[7] = 0.1f + 0.8f * float((s * 11) % 32) / 31.0f;
  }
  return p;
}

void BM_GeometryOpacity(benchmark::State& state) {
  const int areas = int(state.range(0));
  MP_Params p = AreaBlock(areas);
  MP_PrepareGeometry(kWidth, kHeight, 3, &p);
  float* row = new float[kWidth];
  PixelClock clock;
  for (auto _ : state) {
    clock.Start();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) row[x] = MP_calcGeometryMethodOpacity(x, y, kWidth, kHeight, 3, &p);
      benchmark::DoNotOptimize(row);
      benchmark::ClobberMemory();
    }
    clock.Stop();
  }
  delete[] row;
  clock.Report(state);
  state.SetLabel(std::to_string(areas) + " areas");
}

void BM_PrepareGeometry(benchmark::State& state) {
  const int areas = int(state.range(0));
  for (auto _ : state) {
    MP_Params p = AreaBlock(areas);
    MP_PrepareGeometry(kWidth, kHeight, 3, &p);
    benchmark::DoNotOptimize(p.geometry_needed);
  }
  state.SetLabel(std::to_string(areas) + " areas, " + std::to_string(MP_UI_GetIdealThreadCount()) + " threads");
}

// A whole driver call on every thread: geometry preparation and the passes
// of the blending worker (screen mode at 70 %, the areas above) over a cheap
// operator (the inverted colour), so the figure is the frame's own cost.
struct InvertOp {
  int Row(int y) const { return y; }
  void Effect(int, int, const uint16_t*, const float* s, float* e) const {
    e[0] = 1.0f - s[0];
    e[1] = 1.0f - s[1];
    e[2] = 1.0f - s[2];
  }
};

void BM_FrameBlend(benchmark::State& state) {
  const int areas = int(state.range(0));
  const uint16_t* img = Image();
  uint16_t* out = Output();
  PixelClock clock;
  for (auto _ : state) {
    MP_Params p = AreaBlock(areas);
    p.p[0][0] = 9.0f;
    p.p[0][1] = 70.0f;
    clock.Start();
    MP_RunFrame(MP_FRAME_ARTISTIC, {kWidth, kHeight, img, out, 6, 6, &p, 0, 3}, InvertOp{});
    clock.Stop();
  }
  clock.Report(state);
  state.SetLabel(std::to_string(areas) + " areas, " + std::to_string(MP_UI_GetIdealThreadCount()) + " threads");
}

// The blending worker's rows on one thread (no task pool), by layer mode at
// 70 % and area count: the frame's per-pixel cost without thread noise.
void BM_FrameRows(benchmark::State& state) {
  const int mode = int(state.range(0));
  const int areas = int(state.range(1));
  MP_Params p = AreaBlock(areas);
  MP_PrepareGeometry(kWidth, kHeight, 3, &p);
  MP_FrameJob job;
  job.width = kWidth;
  job.height = kHeight;
  job.source = Image();
  job.destination = Output();
  job.layerMethod = mode;
  job.opacity = 0.7f;
  job.geometryRow = 3;
  job.params = &p;
  PixelClock clock;
  for (auto _ : state) {
    clock.Start();
    MP_detail::FrameRows<InvertOp, true>(job, InvertOp{}, 0, kHeight, 0, 1);
    benchmark::ClobberMemory();
    clock.Stop();
  }
  clock.Report(state);
  state.SetLabel(std::string(MP_BlendModeLabel(mode)) + ", " + std::to_string(areas) + " areas");
}

}  // namespace

BENCHMARK(BM_FrameRows)->ArgsProduct({{0, 9, 12, 30}, {0, 8}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BlendMode)->Apply(AllModes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GeometryOpacity)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrepareGeometry)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameBlend)->Arg(0)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MP_SetEngineThreadCount(QThread::idealThreadCount());
  if (!bench::RunBenchmarks(argc, argv)) return 1;
  return 0;
}
