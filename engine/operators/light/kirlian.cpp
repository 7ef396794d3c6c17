#include "operators/light/kirlian.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/light/glow_field.h"
#include "operators/light/light_common.h"
#include "operators/smooth/bilateral_smooth.h"

namespace {

constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;
constexpr int kMaxStreakSteps = 5000;

inline int FloorI(float v) {
  const int i = int(v);
  return i - (float(i) > v ? 1 : 0);
}

// res = min(1, A * factor + G) per channel, blended by the frame.
struct KirlianComposeOp {
  const uint16_t* base;
  const int64_t* glow;
  float factor;
  uint32_t width;
  size_t Row(int y) const { return size_t(uint32_t(y)) * width; }
  void Effect(size_t row, int x, const uint16_t*, const float*, float* E) const {
    const size_t i = (row + size_t(x)) * 3;
    for (int c = 0; c < 3; ++c)
      E[c] = MP_MinF(1.0f, float(base[i + c]) * MP_U16_TO_FLOAT * factor + MP_GlowValue(glow[i + c]));
  }
};

}  // namespace

namespace {

// What every walk of a job shares: the step count, the per-step weights and
// the constants of the stepping rule.
struct StreakPlan {
  int maxSteps = 0;
  float lenScale = 0.0f;
  bool small = true, bend = false, jitter = false;
  float kNoise = 0.0f, kBend = 0.0f;
  // The weight after s decays, times 2^32: the fixed-point deposit of a
  // colour k is k * scaled[s] (a power-of-two scale does not change rounding).
  float scaled[kMaxStreakSteps];
};

void PlanStreaks(const MP_KirlianStreaks& j, StreakPlan& plan) {
  int steps = 0;
  if (j.startWeight >= 0.0001f) {
    float m = j.startWeight;
    while (m >= 0.0001f && steps < kMaxStreakSteps) {
      plan.scaled[steps] = m * 4294967296.0f;
      m *= j.decay;
      ++steps;
    }
  }
  plan.maxSteps = steps;
  plan.lenScale = 0.5f * std::sqrt(std::sqrt(float(j.height) * float(j.width)));
  plan.small = j.width < 32767 && j.height < 32767;
  plan.bend = MP_Fabs(j.curvature) >= 0.001f;
  plan.jitter = j.noiseStrength >= 0.001f && j.noise != nullptr;
  plan.kNoise = j.noiseStrength * MP_U16_TO_FLOAT;
  plan.kBend = j.curvature * MP_U16_TO_FLOAT;
}

// The streaks that start in rows [y0, y1), columns [x0, x1): deposit(ix, iy,
// kc, scaledWeight) for every step, one streak after the other.
constexpr float kAhead = 24.0f;

template <class Deposit>
void WalkStreaks(const MP_KirlianStreaks& j, const StreakPlan& plan, uint32_t y0, uint32_t y1,
                 uint32_t x0, uint32_t x1, Deposit&& deposit) {
  const int w = j.width, h = j.height;
  for (uint32_t y = y0; y < y1; ++y) {
    for (uint32_t x = x0; x < x1; ++x) {
      const size_t i0 = size_t(y) * size_t(w) + x;
      const uint16_t* d0 = j.field + i0 * 3;
      const float c = float(d0[1]) * MP_U16_TO_FLOAT;
      float len = (2.0f * MP_Fabs(c - 0.5f) - 0.005f) * plan.lenScale * 5000.0f;
      if (!(len >= 1.0f)) continue;
      len = MP_MinF(len, float(plan.maxSteps));
      const int n = int(len);
      if (n < 1) continue;
      float px = float(x), py = float(y);
      float dx = (float(d0[0]) * MP_U16_TO_FLOAT - 0.5f) * j.directionScale;
      float dy = (float(d0[2]) * MP_U16_TO_FLOAT - 0.5f) * j.directionScale;
      const uint16_t* a = j.picture + i0 * 3;
      float kc[3], dk[3];
      for (int k = 0; k < 3; ++k) {
        kc[k] = float(a[k]) * MP_U16_TO_FLOAT;
        dk[k] = (j.target[k] - kc[k]) * (1.0f / len);
      }
      for (int s = 0; s < n; ++s) {
        // Large pictures truncate: a position in (-1, 0) still lands on 0.
        const int ix = plan.small ? FloorI(px) : int(px);
        const int iy = plan.small ? FloorI(py) : int(py);
        if (uint32_t(ix) >= uint32_t(w) || uint32_t(iy) >= uint32_t(h)) break;
        // Neighbouring streaks soon part, so the glow pixels a streak reaches
        // are seldom cached: fetch the one about kAhead steps on while this
        // one is added (a guess on a bending path, which is harmless).
        const int jx = int(px + dx * kAhead), jy = int(py + dy * kAhead);
        if (uint32_t(jx) < uint32_t(w) && uint32_t(jy) < uint32_t(h)) {
          const size_t q = size_t(jy) * size_t(w) + size_t(jx);
          __builtin_prefetch(j.glow + q * 3, 1);
          if (plan.bend) __builtin_prefetch(j.field + q * 3);
          if (plan.jitter) __builtin_prefetch(j.noise + q * 2);
        }
        deposit(ix, iy, kc, plan.scaled[s]);
        for (int k = 0; k < 3; ++k) kc[k] += dk[k];
        if (plan.jitter || plan.bend) {
          const size_t i = size_t(iy) * size_t(w) + size_t(ix);
          if (plan.jitter) {
            dx += float(j.noise[2 * i]) * plan.kNoise;
            dy += float(j.noise[2 * i + 1]) * plan.kNoise;
          }
          if (plan.bend) {
            dx += float(int(j.field[i * 3]) - 32767) * plan.kBend;
            dy += float(int(j.field[i * 3 + 2]) - 32767) * plan.kBend;
          }
        }
        px += dx;
        py += dy;
      }
    }
  }
}

// Band b of B walks the b-th block of columns: neighbouring streaks run
// side by side, so bands seldom add into the same cache lines.
inline void ColumnBlock(int width, uint32_t band, uint32_t bands, uint32_t* x0, uint32_t* x1) {
  if (bands == 0) bands = 1;
  *x0 = uint32_t(uint64_t(width) * band / bands);
  *x1 = uint32_t(uint64_t(width) * (band + 1) / bands);
}

// Deposits straight into the glow image, merging a streak's successive
// deposits on one pixel; atomically when several bands run.
template <bool Atomic>
void DirectWalk(const MP_KirlianStreaks& j, const StreakPlan& plan, const TaskFuncParams& t) {
  uint32_t x0, x1;
  ColumnBlock(j.width, t.iBand, t.iUserC, &x0, &x1);
  const size_t w = size_t(j.width);
  MP_GlowSink<Atomic> sink{j.glow};
  WalkStreaks(j, plan, t.iFirstRow, t.iEndRow, x0, x1, [&](int ix, int iy, const float* kc, float sw) {
    sink.AddScaled((size_t(iy) * w + size_t(ix)) * 3, kc, sw);
  });
  sink.Flush();
}

// A job with its plan, made once for all bands.
struct PlannedStreaks {
  const MP_KirlianStreaks* job;
  const StreakPlan* plan;
};

void PlannedWorker(TaskFuncParams t) {
  const auto& p = *static_cast<const PlannedStreaks*>(t.pJob);
  if (t.iUserC > 1)
    DirectWalk<true>(*p.job, *p.plan, t);
  else
    DirectWalk<false>(*p.job, *p.plan, t);
}

}  // namespace

void MP_MT_KirlianStreakWorker(TaskFuncParams t) {
  StreakPlan plan;
  PlanStreaks(*static_cast<const MP_KirlianStreaks*>(t.pJob), plan);
  const PlannedStreaks p{static_cast<const MP_KirlianStreaks*>(t.pJob), &plan};
  t.pJob = const_cast<PlannedStreaks*>(&p);
  PlannedWorker(t);
}

void MP_KirlianStreakPasses(const MP_KirlianStreaks& job) {
  StreakPlan plan;
  PlanStreaks(job, plan);
  PlannedStreaks p{&job, &plan};
  MP_LightWalkPasses(&PlannedWorker, &p, job.height, 2);
}

int MP_calcPixelKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                        int dstPixelBytes, MP_Params* params) {
  if (!src || !dst || !params) return MP_ZEROPOINTER;
  if (width < 1 || height < 1) return MP_SUCCESS;
  const float psf = params->previewscalingfactor;
  const float sq = std::sqrt(MP_MaxF(psf, 0.0f));
  MP_KirlianStreaks job;
  job.width = width;
  job.height = height;
  job.decay = MP_LightFinite(std::sqrt(MP_MaxF(params->p[1][0], 0.0f)) * sq * 0.01f + 0.989f, 0.0f, 1.0f);
  job.startWeight = MP_LightFinite((params->p[2][0] / sq) * 2.0f * 0.006f + 0.001f, 0.0f, 1000.0f);
  const float factor = MP_LightFinite(params->p[3][0], -1000.0f, 1000.0f);
  const float b = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
  job.directionScale = MP_LightFinite(b * 5.0f, -1000.0f, 1000.0f);
  job.curvature = MP_LightFinite(MP_SignF(b) * (params->p[5][0] * 2.0f - 1.0f) * -0.01f * 5.0f, -1000.0f, 1000.0f);
  job.noiseStrength = MP_LightFinite(params->p[6][0] * 0.02f, -1000.0f, 1000.0f);
  MP_LightUnitColour(params->p[7] + 2, job.target);

  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  // 1. The smoothed copy A, through a private block.
  MP_LightBuffer<uint16_t> base(pixels * 3);
  if (!base) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
  if (!copy) return MP_OUTOFMEMORY;
  MP_CalcKernelGeometry(MP_TruncToRange(psf * 50.0f * params->unit_kernel_multiplier, 0, 501), copy.get());
  copy->p[0][0] = 0.1f;
  copy->p[1][0] = params->p[0][0];
  MP_LightFlatCurve(copy.get(), 2);
  copy->p[3][0] = 0.0f;
  copy->p[3][1] = 100.0f;
  std::memset(copy->p[4], 0, sizeof(copy->p[4]));
  g_fProgressScale *= 0.1f;
  const int smooth = MP_calcPixelImageSmooth(width, height, src, base.get(), srcPixelBytes,
                                             dstPixelBytes, copy.get());
  g_fProgressBase += g_fProgressScale;
  g_fProgressScale *= 9.0f;
  // A failed smoothing leaves A undefined: nothing may be composed from it.
  if (smooth != MP_SUCCESS) return MP_OUTOFMEMORY;

  // 2. Luminance plane, direction image, glow image, areas.
  auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
  MP_LightBuffer<uint16_t> field(pixels * 3);
  MP_LightBuffer<int64_t> glow(pixels * 3);
  if (!plane || !field || !glow) return MP_OUTOFMEMORY;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                          kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS, args);
  if (rc != MP_SUCCESS) return rc;

  // 3.-5. The direction field from A.
  MP_BuildGlowField(base.get(), width, height, MP_GlowKernelRadius(params),
                    MP_GlowBlurHalfWidth(params, params->p[0][0]), plane, field.get(), params);

  // 6. The noise field replaces the plane in the scratch buffer.
  if (job.noiseStrength >= 0.001f) {
    auto* noise = static_cast<int16_t*>(MP_GetScratchBuffer(pixels * 4));
    MP_LightNoiseField(noise, pixels);
    job.noise = noise;
  }
  MP_LightZero(glow.get(), pixels * 3, height);

  // 7. Streaks.
  job.picture = base.get();
  job.field = field.get();
  job.glow = glow.get();
  MP_KirlianStreakPasses(job);
  field.reset();

  // 8. Composition.
  const KirlianComposeOp op{base.get(), glow.get(), factor, uint32_t(width)};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterKirlian() { MP_RegisterOperator("MP_calcPixelKirlian", &MP_calcPixelKirlian); }
