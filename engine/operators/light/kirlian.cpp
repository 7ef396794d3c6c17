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
#include "operators/frame/entry_check.h"
#include "operators/light/glow_field.h"
#include "operators/frame/light_common.h"
#include "operators/light/streak_strips.h"
#include "operators/smooth/bilateral_smooth.h"
#include "operators/families.h"
#include "operators/light/kirlian_args.h"
#include "operators/smooth/bilateral_smooth_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;
constexpr int kMaxStreakSteps = 5000;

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
  bool wide = false;  // the processor has AVX-512 (F, DQ, VL)
  float kNoise = 0.0f, kBend = 0.0f;
  // Red and blue field codes and the noise pair of every pixel side by side
  // (bending streaks on pictures of 32767 pixels or more): one cache line a
  // step instead of two.
  const uint16_t* moves = nullptr;
  // The fixed-point turn of a bending streak's step at every pixel, x and
  // y (smaller pictures).
  const int32_t* turns = nullptr;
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
  plan.wide = MP_LightWideVectors();
}

constexpr float kAhead = 24.0f;

// Pictures below 32767 pixels both ways keep a streak's position and step in
// fixed point, 1/32768 pixel a unit (kOne), in 32-bit unsigned integers: the
// pixel is the position shifted right by 15 bits, the floor of the position,
// and a step is one integer addition. They wrap, so that a position off
// either side of the picture gives a column or row of 32768 or more. A step
// never reaches 2^30 units while its streak stays in the picture, and a turn
// is below 2^25, so no addition loses a streak that goes on.
constexpr int kFix = 15;
constexpr float kOne = 32768.0f;
constexpr float kMaxTurn = 33554432.0f;  // 2^25

// v pixels in fixed point, rounded, limited to +-2^25 units.
inline uint32_t FixedOf(float v) {
  return uint32_t(int32_t(std::lrint(MP_LightFinite(v * kOne, -kMaxTurn, kMaxTurn))));
}

// The streak walk over strips (operators/light/streak_strips.h).
struct KirlianWalk {
  const MP_KirlianStreaks& j;
  const StreakPlan& plan;

  struct State {
    union {
      struct {
        float px, py, dx, dy;
      } f;  // pictures of 32767 pixels or more
      struct {
        uint32_t px, py, dx, dy;
      } q;  // smaller ones, fixed point
    };
    float kc[3], dk[3];
    int s, n;
  };

  bool Start(uint32_t x, uint32_t y, State& st) const {
    const size_t i0 = size_t(y) * size_t(j.width) + x;
    const uint16_t* d0 = j.field + i0 * 3;
    const float c = float(d0[1]) * MP_U16_TO_FLOAT;
    float len = (2.0f * MP_Fabs(c - 0.5f) - 0.005f) * plan.lenScale * 5000.0f;
    if (!(len >= 1.0f)) return false;
    len = MP_MinF(len, float(plan.maxSteps));
    st.n = int(len);
    if (st.n < 1) return false;
    st.s = 0;
    const float dx = (float(d0[0]) * MP_U16_TO_FLOAT - 0.5f) * j.directionScale;
    const float dy = (float(d0[2]) * MP_U16_TO_FLOAT - 0.5f) * j.directionScale;
    if (plan.small) {
      st.q.px = x << kFix, st.q.py = y << kFix;
      st.q.dx = FixedOf(dx), st.q.dy = FixedOf(dy);
    } else {
      st.f.px = float(x), st.f.py = float(y);
      st.f.dx = dx, st.f.dy = dy;
    }
    const uint16_t* a = j.picture + i0 * 3;
    for (int k = 0; k < 3; ++k) {
      st.kc[k] = float(a[k]) * MP_U16_TO_FLOAT;
      st.dk[k] = (j.target[k] - st.kc[k]) * (1.0f / len);
    }
    return true;
  }

  int Run(State& st, uint32_t y0, uint32_t y1) const;
};

using V4f = float __attribute__((vector_size(16)));
using V4l = int64_t __attribute__((vector_size(32)));

// A streak often stays on one pixel for many steps: in fixed point the
// checks, the prefetch and the turn are taken when it reaches a new pixel,
// then its steps run while the position stays in that pixel's box, their
// deposits summed before one addition. The three channels are one
// vector (a fourth lane of zeroes): with AVX-512 the truncations of a step
// are one instruction, elsewhere they are taken one by one; the values are
// the same.
//
// The walk in fixed point (pictures below 32767 pixels both ways); Turn:
// the streak bends or jitters, adding the turn of its pixel to its step.
template <bool Turn>
[[gnu::always_inline]] inline int StreakRunFixed(const MP_KirlianStreaks& j, const StreakPlan& plan,
                                                 KirlianWalk::State& st, uint32_t y0, uint32_t y1) {
  const uint32_t w = uint32_t(j.width), h = uint32_t(j.height);
  const uint32_t rows = y1 - y0;
  uint32_t px = st.q.px, py = st.q.py, dx = st.q.dx, dy = st.q.dy;
  V4f kc = {st.kc[0], st.kc[1], st.kc[2], 0.0f};
  const V4f dk = {st.dk[0], st.dk[1], st.dk[2], 0.0f};
  const float* scaled = plan.scaled;
  const int n = st.n;
  int s = st.s;
  uint32_t tx = 0, ty = 0;  // the pixel's turn
  while (s < n) {
    const uint32_t ix = px >> kFix, iy = py >> kFix;
    if (ix >= w || iy >= h) break;
    if (iy - y0 >= rows) {
      st.q.px = px, st.q.py = py, st.q.dx = dx, st.q.dy = dy, st.s = s;
      for (int k = 0; k < 3; ++k) st.kc[k] = kc[k];
      return int(iy);
    }
    const size_t i = size_t(iy) * w + ix;
    // As in the float walk below: fetch the glow pixel about kAhead steps on.
    const uint32_t jx = (px + dx * uint32_t(kAhead)) >> kFix, jy = (py + dy * uint32_t(kAhead)) >> kFix;
    if (jx < w && jy - y0 < rows) {
      const size_t q = size_t(jy) * w + jx;
      __builtin_prefetch(j.glow + q * 3, 1);
      if constexpr (Turn) __builtin_prefetch(plan.turns + q * 2);
    }
    if constexpr (Turn) tx = uint32_t(plan.turns[2 * i]), ty = uint32_t(plan.turns[2 * i + 1]);
    const uint32_t bx0 = ix << kFix, by0 = iy << kFix;
    V4l sum = {0, 0, 0, 0};
    do {
      sum += __builtin_convertvector(kc * scaled[s], V4l);
      kc += dk;
      if constexpr (Turn) dx += tx, dy += ty;
      px += dx;
      py += dy;
      ++s;
    } while (s < n && px - bx0 < (1u << kFix) && py - by0 < (1u << kFix));
    int64_t* g = j.glow + i * 3;
    g[0] += sum[0], g[1] += sum[1], g[2] += sum[2];
  }
  return -1;
}

// The walk in float, for pictures of 32767 pixels or more: positions
// truncate, so that (-1, 0) still lands on 0, and every step is tested.
template <bool Jitter, bool Bend>
[[gnu::always_inline]] inline int StreakRun(const MP_KirlianStreaks& j, const StreakPlan& plan,
                                            KirlianWalk::State& st, uint32_t y0, uint32_t y1) {
  constexpr bool Moves = Jitter || Bend;
  const int w = j.width, h = j.height;
  const uint32_t rows = y1 - y0;
  float px = st.f.px, py = st.f.py, dx = st.f.dx, dy = st.f.dy;
  V4f kc = {st.kc[0], st.kc[1], st.kc[2], 0.0f};
  const V4f dk = {st.dk[0], st.dk[1], st.dk[2], 0.0f};
  const float* scaled = plan.scaled;
  const int n = st.n;
  int s = st.s;
  float nx = 0.0f, ny = 0.0f, bx = 0.0f, by = 0.0f;  // the pixel's noise and bend terms
  while (s < n) {
    const int ix = int(px), iy = int(py);
    if (uint32_t(ix) >= uint32_t(w) || uint32_t(iy) >= uint32_t(h)) break;
    if (uint32_t(iy) - y0 >= rows) {
      st.f.px = px, st.f.py = py, st.f.dx = dx, st.f.dy = dy, st.s = s;
      for (int k = 0; k < 3; ++k) st.kc[k] = kc[k];
      return iy;
    }
    const size_t i = size_t(iy) * size_t(w) + size_t(ix);
    // Neighbouring streaks soon part, so the glow pixels a streak reaches
    // are seldom cached: fetch the one about kAhead steps on (a guess on a
    // bending path, which is harmless), in the strip's own rows only, which
    // no other core writes.
    const int jx = int(px + dx * kAhead), jy = int(py + dy * kAhead);
    if (uint32_t(jx) < uint32_t(w) && uint32_t(jy) - y0 < rows) {
      const size_t q = size_t(jy) * size_t(w) + size_t(jx);
      __builtin_prefetch(j.glow + q * 3, 1);
      if constexpr (Moves) __builtin_prefetch(plan.moves + q * 4);
    }
    if constexpr (Moves) {
      const uint16_t* m = plan.moves + i * 4;
      if constexpr (Jitter) {
        nx = float(int16_t(m[2])) * plan.kNoise;
        ny = float(int16_t(m[3])) * plan.kNoise;
      }
      if constexpr (Bend) {
        bx = float(int(m[0]) - 32767) * plan.kBend;
        by = float(int(m[1]) - 32767) * plan.kBend;
      }
    }
    // One step, tested as above before the next.
    const V4l sum = __builtin_convertvector(kc * scaled[s], V4l);
    kc += dk;
    // A rule that is off adds no term (adding its +0 could only turn a
    // zero step's sign, which no position sees).
    if constexpr (Jitter) dx += nx, dy += ny;
    if constexpr (Bend) dx += bx, dy += by;
    px += dx;
    py += dy;
    ++s;
    int64_t* g = j.glow + i * 3;
    g[0] += sum[0], g[1] += sum[1], g[2] += sum[2];
  }
  return -1;
}

// The walk with the rules that are on.
[[gnu::always_inline]] inline int StreakRunOf(const MP_KirlianStreaks& j, const StreakPlan& plan,
                                              KirlianWalk::State& st, uint32_t y0, uint32_t y1) {
  if (plan.small)
    return plan.turns ? StreakRunFixed<true>(j, plan, st, y0, y1) : StreakRunFixed<false>(j, plan, st, y0, y1);
  if (plan.jitter)
    return plan.bend ? StreakRun<true, true>(j, plan, st, y0, y1) : StreakRun<true, false>(j, plan, st, y0, y1);
  return plan.bend ? StreakRun<false, true>(j, plan, st, y0, y1) : StreakRun<false, false>(j, plan, st, y0, y1);
}

int RunPlain(const MP_KirlianStreaks& j, const StreakPlan& plan, KirlianWalk::State& st, uint32_t y0,
             uint32_t y1) {
  return StreakRunOf(j, plan, st, y0, y1);
}

MP_LIGHT_WIDE_TARGET int RunWide(const MP_KirlianStreaks& j, const StreakPlan& plan, KirlianWalk::State& st,
                                 uint32_t y0, uint32_t y1) {
  return StreakRunOf(j, plan, st, y0, y1);
}

int KirlianWalk::Run(State& st, uint32_t y0, uint32_t y1) const {
  return plan.wide ? RunWide(j, plan, st, y0, y1) : RunPlain(j, plan, st, y0, y1);
}

}  // namespace

bool MP_KirlianStreakPasses(const MP_KirlianStreaks& job) {
  StreakPlan plan;
  PlanStreaks(job, plan);
  const bool turning = plan.bend || plan.jitter;
  const uint64_t pixels = uint64_t(job.width) * uint64_t(job.height);
  MP_LightBuffer<uint16_t> moves(turning && !plan.small ? pixels * 4 : 0);
  MP_LightBuffer<int32_t> turns(turning && plan.small ? pixels * 2 : 0);
  if (turning && plan.small) {
    // Each pixel's turn: the noise and bend terms of a step there, summed in
    // float as the float walk adds them, then rounded to fixed point once.
    if (!turns) return false;
    int32_t* t = turns.get();
    const uint16_t* f = job.field;
    const int16_t* nz = plan.jitter ? job.noise : nullptr;
    const float kn = plan.kNoise, kb = plan.bend ? plan.kBend : 0.0f;
    const size_t w = size_t(job.width);
    MP_ParallelBands(uint32_t(job.height), MP_UI_GetIdealThreadCount(), [=](uint32_t a, uint32_t b, uint32_t) {
      for (size_t i = a * w; i < b * w; ++i) {
        const float nx = nz ? float(nz[2 * i]) * kn : 0.0f, ny = nz ? float(nz[2 * i + 1]) * kn : 0.0f;
        const float bx = float(int(f[3 * i]) - 32767) * kb, by = float(int(f[3 * i + 2]) - 32767) * kb;
        t[2 * i] = int32_t(FixedOf(nx + bx)), t[2 * i + 1] = int32_t(FixedOf(ny + by));
      }
    });
    plan.turns = t;
  } else if (turning) {
    if (!moves) return false;
    uint16_t* m = moves.get();
    const uint16_t* f = job.field;
    const int16_t* nz = plan.jitter ? job.noise : nullptr;
    const size_t w = size_t(job.width);
    MP_ParallelBands(uint32_t(job.height), MP_UI_GetIdealThreadCount(), [=](uint32_t a, uint32_t b, uint32_t) {
      for (size_t i = a * w; i < b * w; ++i) {
        m[4 * i] = f[3 * i], m[4 * i + 1] = f[3 * i + 2];
        m[4 * i + 2] = nz ? uint16_t(nz[2 * i]) : 0, m[4 * i + 3] = nz ? uint16_t(nz[2 * i + 1]) : 0;
      }
    });
    plan.moves = m;
  }
  const KirlianWalk walk{job, plan};
  return MP_StreakStripWalk(walk, job.width, job.height, MP_UI_GetIdealThreadCount(),
                            [](uint32_t rows, uint32_t total) { MP_LightProgress(rows, total); });
}

int MP_calcPixelKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  const MP_ArgView<MP_KirlianArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor;
  const float sq = std::sqrt(MP_MaxF(psf, 0.0f));
  MP_KirlianStreaks job;
  job.width = width;
  job.height = height;
  job.decay = MP_LightFinite(std::sqrt(MP_MaxF(named.get<"radius">(), 0.0f)) * sq * 0.01f + 0.989f, 0.0f, 1.0f);
  job.startWeight = MP_LightFinite((named.get<"strength">() / sq) * 2.0f * 0.006f + 0.001f, 0.0f, 1000.0f);
  const float factor = MP_LightFinite(named.get<"threshold">(), -1000.0f, 1000.0f);
  const float b = (1.0f - named.get<"smoothing">()) * 2.0f - 1.0f;
  job.directionScale = MP_LightFinite(b * 5.0f, -1000.0f, 1000.0f);
  job.curvature =
      MP_LightFinite(MP_SignF(b) * (named.get<"details">() * 2.0f - 1.0f) * -0.01f * 5.0f, -1000.0f, 1000.0f);
  job.noiseStrength = MP_LightFinite(named.get<"contrast">() * 0.02f, -1000.0f, 1000.0f);
  MP_LightUnitColour(named.cells<"hueRed">(), job.target);

  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  // 1. The smoothed copy A, through a private block.
  MP_LightBuffer<uint16_t> base(pixels * 3);
  if (!base) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
  if (!copy) return MP_OUTOFMEMORY;
  MP_CalcKernelGeometry(MP_TruncToRange(psf * 50.0f * params->unit_kernel_multiplier, 0, 501), copy.get());
  const MP_ArgBlock<MP_ImageSmoothArgs> smoothing(copy.get());
  smoothing.set<"radius">(0.1f), smoothing.set<"edgeSharpness">(named.get<"intensity">());
  smoothing.setCurve<"masking">({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  smoothing.setLayer(0.0f, 100.0f);
  smoothing.clearAreas();
  g_fProgressScale *= 0.1f;
  const int smooth =
      MP_calcPixelImageSmooth(width, height, src, base.get(), srcPixelBytes, dstPixelBytes, copy.get());
  g_fProgressBase += g_fProgressScale;
  g_fProgressScale *= 9.0f;
  // A failed smoothing leaves A undefined: nothing may be composed from it.
  if (smooth != MP_SUCCESS) return MP_OUTOFMEMORY;

  // 2. Luminance plane, direction image, glow image, areas.
  auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 4));
  MP_LightBuffer<uint16_t> field(pixels * 3);
  MP_LightBuffer<int64_t> glow(pixels * 3);
  if (!plane || !field || !glow) return MP_OUTOFMEMORY;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SINGLE_PASS, args);
  if (rc != MP_SUCCESS) return rc;

  // 3.-5. The direction field from A.
  MP_BuildGlowField(base.get(), width, height, MP_GlowKernelRadius(params),
                    MP_GlowBlurHalfWidth(params, named.get<"intensity">()), plane, field.get(), params);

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
  // An incomplete glow (no room to hand streaks on) composes nothing.
  if (!MP_KirlianStreakPasses(job)) return MP_OUTOFMEMORY;
  field.reset();

  // 8. Composition.
  const KirlianComposeOp op{base.get(), glow.get(), factor, uint32_t(width)};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterKirlian() {
  MP_RegisterOperator("MP_calcPixelKirlian", &MP_calcPixelKirlian);
  MP_RegisterOperatorArgs("MP_calcPixelKirlian", MP_KirlianArgs);
}
