#pragma once
// Small pieces the light, nature and painting operators share: checked working
// buffers, value guards, the flat masking curve of their private blocks,
// the tint vector, the glow noise field and their progress report.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/cpu_features.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"

struct MP_LightFree {
  void operator()(void* p) const { MP_FreeLarge(p); }
};

// A working buffer of `count` elements (null when it cannot be had), freed
// with the owner.
template <class T>
struct MP_LightBuffer : std::unique_ptr<T[], MP_LightFree> {
  explicit MP_LightBuffer(uint64_t count) : std::unique_ptr<T[], MP_LightFree>(MP_AllocLargeArray<T>(count)) {}
};

// The AVX-512 parts (F, DQ, VL) that the streak walks' wide variants are
// compiled for, and whether the processor level allows them.
#define MP_LIGHT_WIDE_TARGET __attribute__((target("avx512f,avx512dq,avx512vl")))
inline bool MP_LightWideVectors() { return MP_CPU_Has(MP_CpuLevel::Avx512); }

// v limited to [lo, hi]; NaN gives lo.
inline float MP_LightFinite(float v, float lo, float hi) {
  if (!(v > lo)) return lo;
  return v < hi ? v : hi;
}

// (r, g, b) / sqrt(max(r^2 + g^2 + b^2, 0.001)): a tint of length 1.
inline void MP_LightUnitColour(const float* rgb, float* out) {
  const float n = std::sqrt(MP_MaxF(rgb[0] * rgb[0] + rgb[1] * rgb[1] + rgb[2] * rgb[2], 0.001f));
  for (int c = 0; c < 3; ++c) out[c] = MP_LightFinite(rgb[c] / n, -1.0f, 1.0f);
}

// The glow noise field: seed 0x12345678, then per pixel in row order two
// values (rand & 0x7FFF) * 2 - 0x7FFF for x and y.
inline void MP_LightNoiseField(int16_t* noise, uint64_t pixels) {
  MP_SetRandomSeed(0x12345678);
  for (uint64_t i = 0; i < 2 * pixels; ++i) noise[i] = int16_t((MP_GetRandom() & 0x7FFF) * 2 - 0x7FFF);
}

// Zeroes `count` elements in row bands on the task pool.
template <class T>
inline void MP_LightZero(T* data, uint64_t count, int rows) {
  const uint64_t perRow = count / uint64_t(rows > 0 ? rows : 1);
  MP_ParallelBands(uint32_t(rows), MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
    const uint64_t e = b == uint32_t(rows) ? count : b * perRow;
    std::memset(data + a * perRow, 0, size_t(e - a * perRow) * sizeof(T));
  });
}

// end / total of the operator's share of the progress range.
inline void MP_LightProgress(uint32_t end, uint32_t total) {
  ProgressUpdate(g_iProgressStepId, float(end) / float(total) * g_fProgressScale + g_fProgressBase);
}

// The blend step of the frame for a pixel whose operator colour E was
// computed by the caller: source s, the job's layer row and areas.
inline void MP_LightBlendPixel(const MP_FrameJob& job, int x, int y, const uint16_t* s, float* E, uint16_t* d) {
  const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT, float(s[2]) * MP_U16_TO_FLOAT};
  const float g = job.geometryRow >= 0 && job.params->geometry_needed != 0
                      ? MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow, job.params)
                      : 1.0f;
  if (!(g > 0.0f)) {
    MP_FrameStore(d, S);
    return;
  }
  MP_FrameBlendStep(S, E, job.layerMethod, job.opacity, g);
  MP_FrameStore(d, E);
}

// max(1, trunc(total / (threads * unit))) in single precision: the pass count
// of about `unit` rows (or columns) per thread and pass.
inline int MP_LightPassCount(int total, int threads, int unit) {
  const float q = float(total) / float(threads * unit);
  return q >= 1.0f ? int(q) : 1;
}

// The frame's row passes and bands (about 64 rows per thread a pass, single
// precision band ends) with body(firstRow, endRow, band), no progress.
template <class Body>
inline void MP_LightRowPasses(int height, Body&& body) {
  const int threads = MP_UI_GetIdealThreadCount();
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = threads;
  plan.passes = MP_LightPassCount(height, threads, 64);
  MP_ParallelPlan(plan, body);
}

// The staged walks of the glow operators: passes over [0, total) of about
// `unit` per thread, each pass j ending at trunc(j / P * total); every band
// b = 0 .. T - 1 gets the whole pass (iFirstRow, iEndRow) with iBand = b and
// iUserC = T; after every pass (also an empty one) afterPass() once the
// bands are done, then progress. Started here: every band gets the whole
// pass and the step between passes is the operator's.
template <class AfterPass>
inline void MP_LightWalkPasses(MP_TaskFunc worker, void* job, int total, int unit, AfterPass&& afterPass) {
  const int threads = MP_UI_GetIdealThreadCount();
  const int passes = MP_LightPassCount(total, threads, unit);
  TaskFuncParams t{};
  t.pJob = job;
  t.iUserC = uint32_t(threads);
  const uint32_t n = uint32_t(total);
  uint32_t first = 0;
  for (int p = 1; p <= passes; ++p) {
    const float e = float(p) / float(passes) * float(n);
    const uint32_t end = p == passes || e >= float(n) ? n : uint32_t(e);
    if (end > first) {
      t.iFirstRow = first;
      t.iEndRow = end;
      for (int b = 0; b < threads; ++b) {
        t.iBand = uint32_t(b);
        MP_StartTask(worker, &t);
      }
    }
    MP_WaitForTasks();
    afterPass();
    MP_LightProgress(end, n);
    if (end > first) first = end;
  }
}

inline void MP_LightWalkPasses(MP_TaskFunc worker, void* job, int total, int unit) {
  MP_LightWalkPasses(worker, job, total, unit, [] {});
}

// Begins a frame run with `bytes` of image-sized scratch (width x height x
// bytesPerPixel, 0 for none) after the frame's own; an impossible size is
// MP_OUTOFMEMORY with nothing written.
inline int MP_LightBegin(MP_FrameRun& run, const MP_FramePolicy& policy, const MP_FrameArgs& args,
                         uint64_t bytesPerPixel) {
  uint64_t bytes = 0;
  if (args.width > 0 && args.height > 0 &&
      __builtin_mul_overflow(uint64_t(args.width) * uint64_t(args.height), bytesPerPixel, &bytes))
    return MP_OUTOFMEMORY;
  return MP_FrameBegin(run, policy, args, bytes);
}
