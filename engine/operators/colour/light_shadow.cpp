// Brightness-weighted curves: light and shadow (with the iterative tone
// mapping's entry), colour light and shadow, exposure value, luminance
// adjustment and per-channel colour gradation.
#include "operators/colour/light_shadow.h"

#include <cmath>
#include <cstdlib>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/light_shadow_args.h"
#include "framework/operator_args_view.h"

namespace {

MP_FrameArgs Args(MP_COLOUR_DRIVER_ARGS, int layerRow, int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow};
}
inline uint32_t Idx(float v) { return uint32_t(MP_Int(v)) & 0xFFFFu; }

// --- Light and shadow ----------------------------------------------------------
// H (highlight curve) in MP_SharedFloatTable, S (shadow curve) in MP_CurveTable,
// both times 65535 for the plain worker.

struct LightShadowOp {
  float max, min;
  bool clip;
  const MP_Params* params;
  const uint16_t* smooth;  // pre-smoothed source, or null
  uint32_t width;

  const uint16_t* Row(int y) const { return smooth ? smooth + size_t(uint32_t(y)) * width * 3 : nullptr; }
  float Brightness(const uint16_t* row, int x, const float* c, float one) const {
    if (row) {
      const uint16_t* q = row + size_t(x) * 3;
      return (params->lumr * q[0] + params->lumg * q[1] + params->lumb * q[2]) / 65535.0f;
    }
    return (params->lumr * c[0] + params->lumg * c[1] + params->lumb * c[2]) / one;
  }
  // c in 0..one (1 or 65535); the tables on the same scale.
  void Curves(float L, float* c, float one) const {
    if (clip) {
      if (L > max) {
        const float f = max / L;
        for (int k = 0; k < 3; ++k) c[k] *= f;
      }
      if (L < min) c[0] = c[1] = c[2] = 0.0f;
    }
    const float k = L * L;
    const float j = (1.0f - L) * 0.5f;
    const float scale = one == 1.0f ? 65535.0f : 1.0f;
    for (int i = 0; i < 3; ++i) {
      const float c1 = k * MP_SharedFloatTable[Idx(c[i] * scale)] + (1.0f - k) * c[i];
      c[i] = j * MP_CurveTable[Idx(c1 * scale)] + (1.0f - j) * c1;
    }
  }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    float c[3] = {float(s[0]), float(s[1]), float(s[2])};
    Curves(Brightness(row, x, c, 65535.0f), c, 65535.0f);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(c[i]));
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    E[0] = S[0], E[1] = S[1], E[2] = S[2];
    Curves(Brightness(row, x, S, 1.0f), E, 1.0f);
  }
};

void LightShadowTables(const MP_Params* params, bool scaled) {
  const MP_ArgView<MP_LightShadowArgs> args(params);
  const float eh = (1.0f - args.get<"highlightsFit">()) * 1.9f + 0.05f;
  const float es = (1.0f - args.get<"shadowsFit">()) * 1.9f + 0.05f;
  const float f = scaled ? 65535.0f : 1.0f;
  MP_FillTableSlices([=](uint32_t first, uint32_t end) {
    for (uint32_t i = first; i < end; ++i) {
      const float x = float(i) / 65535.0f;
      MP_SharedFloatTable[i] = MP_ClampF(powf(x, eh * eh), 0.0f, 1.0f) * f;
      MP_CurveTable[i] = MP_ClampF(powf(0.999f * x + 0.001f, es), 0.0f, 1.0f) * f;
    }
  });
}

int LightShadow(const MP_FramePolicy& policy, MP_COLOUR_DRIVER_ARGS, bool clip, uint16_t* smoothBuffer) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const bool smoothing = MP_UI_GetPrecalcSmooth() > 0 && width > 0 && height > 0;
  uint16_t* smooth = smoothBuffer;
  bool owned = false;
  if (smoothing && !smooth) {
    smooth = static_cast<uint16_t*>(MP_AllocLarge(uint64_t(width) * uint64_t(height), 6));
    if (!smooth) return MP_SUCCESS;  // nothing written, as the callers expect
    owned = true;
  }
  if (smoothing) MP_CalcPrecalcSmooth(0.25f, src, smooth, width, height, srcPixelBytes, dstPixelBytes);
  using Named = MP_ArgView<MP_LightShadowArgs>;
  const Named args(params);
  const int rc = MP_RunColourFrame(
      policy,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      [params](const MP_FrameRun& run) { LightShadowTables(params, !run.blend); },
      [&](const MP_FrameRun&) {
        return LightShadowOp{0.5f + 0.5f * args.get<"highlightsClip">(),
                             0.5f * args.get<"shadowsClip">(),
                             clip,
                             params,
                             smoothing ? smooth : nullptr,
                             uint32_t(width)};
      });
  if (owned) MP_FreeLarge(smooth);
  (void)rc;  // always 0: the direct callers ignore the result
  return MP_SUCCESS;
}

// --- Colour light and shadow ------------------------------------------------------

float Strength(float p) {
  const float q = 0.99f * p + 0.01f;
  return q < 0.5f ? 2.5f * q : (q - 0.375f) * 10.0f;
}

struct ColorLightShadowOp {
  uint32_t wr, wg, wb;
  void Apply(const uint16_t* s, float* out) const {
    const uint32_t Y = (wr * s[0] + wg * s[1] + wb * s[2]) >> 14;
    const float* T;
    float k;
    if (Y < 32767u) {
      T = MP_CurveTable;
      k = (0.5f - float(Y) / 65535.0f) * 2.0f;
    } else {
      T = MP_SharedFloatTable;
      k = (float(Y) / 65535.0f - 0.5f) * 2.0f;
    }
    const float t[3] = {T[s[0]], T[s[1]], T[s[2]]};
    const float c[3] = {float(s[0]) / 65535.0f, float(s[1]) / 65535.0f, float(s[2]) / 65535.0f};
    const float st = t[0] + t[1] + t[2];
    const float f = st > 0.0f ? (c[0] + c[1] + c[2]) / st : 1.0f;
    for (int i = 0; i < 3; ++i) out[i] = (1.0f - k) * c[i] + k * f * t[i];
  }
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    float o[3];
    Apply(s, o);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(MP_ClampF(o[i], 0.0f, 1.0f) * 65535.0f));
  }
  void Effect(int, int, const uint16_t* s, const float*, float* E) const { Apply(s, E); }
};

// --- Exposure value -----------------------------------------------------------------

struct ExposureJob {
  const uint16_t* source;
  float* F;
  uint32_t width;
};

void ExposureMapWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const ExposureJob*>(t.pJob);
  for (uint32_t y = t.iFirstRow; y < t.iEndRow; ++y) {
    const size_t base = size_t(y) * j.width * 3;
    for (size_t i = 0; i < size_t(j.width) * 3; ++i) j.F[base + i] = MP_SharedFloatTable[j.source[base + i]];
  }
}

struct ExposureStretchOp {
  const float* F;
  uint32_t width;
  float k, lo, hi;
  const float* Row(int y) const { return F + size_t(uint32_t(y)) * width * 3; }
  void Effect(const float* row, int x, const uint16_t*, const float*, float* E) const {
    const float* f = row + size_t(x) * 3;
    for (int i = 0; i < 3; ++i) E[i] = (f[i] - lo) * k / (hi - lo) + f[i] * (1.0f - k);
  }
  void Plain(const float* row, int x, const uint16_t* s, uint16_t* d) const {
    float E[3];
    Effect(row, x, s, nullptr, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(MP_ClampF(E[i], 0.0f, 1.0f) * 65535.0f));
  }
};

float ExposureOf(const MP_Params* p) {
  const MP_ArgView<MP_ExposureValueArgs> args(p);
  const float E = (args.get<"exposure">() - 0.5f) * 2.0f, A = (args.get<"adjust">() - 0.5f) * 2.0f;
  return (A * 0.1f + E) / 1.1f;
}

// --- Luminance adjustment and colour gradation ----------------------------------------

struct GainOp {
  const float* gain;       // one table, or three after one another
  uint32_t stride;         // 0: one table for all channels, 65536: one per channel
  const uint16_t* smooth;  // AdjustLuminance's pre-smoothed copy, or null
  uint32_t width;
  const MP_Params* params;
  bool integerPlain;  // colour operators: int(min(gain * V, 65535))

  const uint16_t* Row(int y) const { return smooth ? smooth + size_t(uint32_t(y)) * width * 3 : nullptr; }
  uint32_t Index(const uint16_t* row, int x, const float* S) const {
    float Y;
    if (row) {
      const uint16_t* q = row + size_t(x) * 3;
      Y = (float(q[0]) / 32767.0f) * S[0] + (float(q[1]) / 32767.0f) * S[1] + (float(q[2]) / 32767.0f) * S[2];
    } else {
      Y = params->lumr * S[0] + params->lumg * S[1] + params->lumb * S[2];
    }
    return uint32_t(MP_Int(Y * 65535.0f)) & 0xFFFFu;
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint32_t i = Index(row, x, S);
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(gain[c * stride + i] * S[c], 1.0f);
  }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    if (integerPlain) {
      const uint32_t i =
          uint32_t(MP_Int(params->lumr * float(s[0]) + params->lumg * float(s[1]) + params->lumb * float(s[2]))) &
          0xFFFFu;
      uint16_t o[3];
      for (int c = 0; c < 3; ++c) o[c] = uint16_t(MP_Int(MP_MinF(gain[c * stride + i] * float(s[c]), 65535.0f)));
      d[0] = o[0], d[1] = o[1], d[2] = o[2];
      return;
    }
    float S[3], E[3];
    for (int c = 0; c < 3; ++c) S[c] = float(s[c]) * MP_U16_TO_FLOAT;
    Effect(row, x, s, S, E);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_Int(E[c] * 65535.0f));
  }
};

// The colour gradation by the red, green and blue curves of `curves` (the
// caller's block or its squared copy), blended by the caller's rows.
int ColorGradation(MP_COLOUR_DRIVER_ARGS, const MP_Params* curves) {
  using Named = MP_ArgView<MP_ColorGradationArgs>;
  static_assert(MP_SameArgLayout(MP_ColorGradationArgs, MP_LogColorGradationArgs));
  constexpr uint64_t kBytes = 3 * 65536 * sizeof(float);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  auto* table = static_cast<float*>(MP_GetScratchBuffer(kBytes));
  if (!table) return MP_OUTOFMEMORY;
  return MP_RunColourFrame(
      MP_FRAME_COLOUR,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      [=](const MP_FrameRun&) {
        const Named named(curves);
        MP_FillTableSlices([=](uint32_t first, uint32_t end) {
          for (int c = 0; c < 3; ++c) {
            float* t = table + c * 65536;
            MP_SplineRowLUT(first, end, t, named.seriesCells<"red", "blue">(c));
            for (uint32_t i = first; i < end; ++i) t[i] = i ? t[i] * (1.0f / (float(i) * MP_U16_TO_FLOAT)) : 0.0f;
          }
        });
      },
      [=](const MP_FrameRun&) { return GainOp{table, 65536, nullptr, uint32_t(width), params, true}; });
}

}  // namespace

int MP_calcPixelLightShadow(MP_COLOUR_DRIVER_ARGS) {
  return LightShadow(MP_FRAME_COLOUR, width, height, src, dst, srcPixelBytes, dstPixelBytes, params, true,
                     nullptr);
}

int MP_CalcLightShadowIter(MP_COLOUR_DRIVER_ARGS, uint16_t* plane, uint16_t* smoothBuffer) {
  if (const MP_Entry entry = MP_CheckEntryPointers({plane, smoothBuffer}, width, height); !entry.run)
    return entry.code;
  constexpr MP_FramePolicy kOnePass = {MP_PassRule::Fixed, 1, MP_BandEndRule::SinglePrecision,
                                       MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};
  return LightShadow(kOnePass, width, height, src, dst, srcPixelBytes, dstPixelBytes, params, false, smoothBuffer);
}

int MP_calcPixelColorLightShadow(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorLightShadowArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3),
      [args](const MP_FrameRun&) {
        const float sh = Strength(args.get<"highlights">()), ss = Strength(args.get<"shadows">());
        const float l2 = MP_Log(2.0f);
        const float nh = powf(l2, sh), ns = powf(l2, ss);
        MP_FillTableSlices([=](uint32_t first, uint32_t end) {
          for (uint32_t i = first; i < end; ++i) {
            const float l = logf(1.0f + float(i) / 65535.0f);
            MP_SharedFloatTable[i] = powf(l, sh) / nh;
            MP_CurveTable[i] = powf(l, ss) / ns;
          }
        });
      },
      [params](const MP_FrameRun&) {
        return ColorLightShadowOp{uint32_t(MP_Int(params->lumr * 16384.0f)),
                                  uint32_t(MP_Int(params->lumg * 16384.0f)),
                                  uint32_t(MP_Int(params->lumb * 16384.0f))};
      });
  return MP_SUCCESS;
}

int MP_calcPixelExposureValue(MP_COLOUR_DRIVER_ARGS) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(12), &bytes)) return MP_OUTOFMEMORY;
  auto* F = static_cast<float*>(MP_GetScratchBuffer(bytes));
  if (!F) return MP_OUTOFMEMORY;
  const float e = ExposureOf(params);
  const float g = 1.0f / (MP_SignF(e) * 0.5f * e * e + 1.0f);
  const float me = e >= 0.0f ? 1.0f + 5.5f * MP_Fabs(e) : 1.0f + 3.75f * MP_Fabs(e);
  const float mult = e >= 0.0f ? me : 1.0f / me;
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [=](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i) MP_SharedFloatTable[i] = powf(float(i) * MP_U16_TO_FLOAT * mult, g);
  });
  // Stage 1: the curve into the float work image; the areas are prepared
  // only afterwards, for stage 2.
  const MP_FrameArgs mapArgs = Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, -1);
  MP_FrameRun map;
  MP_FrameBegin(map, MP_FRAME_COLOUR, mapArgs);
  ExposureJob job{src, F, uint32_t(width)};
  MP_FrameDispatch(map, &ExposureMapWorker, &job);
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  float k = 0.0f, lo = 0.0f, hi = 1.0f;
  if (e < 0.0f) {
    float mn = 1e9f, mx = 0.0f;
    const size_t n = size_t(width) * size_t(height);
    for (size_t i = 0; i < n; ++i) {
      const float m = (F[3 * i] + F[3 * i + 1] + F[3 * i + 2]) / 3.0f;
      mn = MP_MinF(mn, m);
      mx = MP_MaxF(mx, m);
    }
    k = MP_Fabs(e) * 0.1f;
    lo = MP_MaxF(mn, 0.0f);
    hi = MP_MinF(mx, 1.0f);
    if (lo >= hi) hi = lo + 0.001f;
  }
  constexpr MP_FramePolicy kQuiet = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                     MP_ProgressCadence::Never, MP_FrameOutput::Direct};
  return MP_RunColourFrame(
      kQuiet, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3), [](const MP_FrameRun&) {},
      [=](const MP_FrameRun&) {
        return ExposureStretchOp{F, uint32_t(width), k, lo, hi};
      });
}

int MP_calcPixelAdjustLuminance(MP_COLOUR_DRIVER_ARGS) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  auto* gain = static_cast<float*>(MP_GetScratchBuffer(65536 * sizeof(float)));
  const bool smoothing = MP_UI_GetPrecalcSmooth() > 0;
  uint16_t* copy = nullptr;
  if (gain && smoothing) copy = static_cast<uint16_t*>(MP_AllocLarge(uint64_t(width) * uint64_t(height), 6));
  if (!gain || (smoothing && !copy)) {
    MP_FreeLarge(copy);
    return MP_OUTOFMEMORY;
  }
  if (copy) MP_CalcPrecalcSmooth(0.25f, src, copy, width, height, srcPixelBytes, dstPixelBytes);
  const int rc = MP_RunColourFrame(
      MP_FRAME_COLOUR,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
           MP_ArgView<MP_AdjustLuminanceArgs>::LayerRow(), MP_ArgView<MP_AdjustLuminanceArgs>::AreasRow()),
      [=](const MP_FrameRun&) {
        const MP_ArgView<MP_AdjustLuminanceArgs> named(params);
        float xs[10], ys[10];
        for (int k = 0; k < 10; ++k) xs[k] = float(k) / 9.0f;
        ys[0] = 0.0f;
        ys[9] = 1.0f;
        for (int k = 1; k <= 8; ++k) ys[k] = named.series<"brightness1", "brightness8">(k - 1);
        MP_CalcCubicSplineTable(0.0f, 1.0f, 65535, gain, 10, xs, ys);
        gain[0] = 0.0f;
        for (uint32_t i = 1; i < 65536; ++i) gain[i] = MP_MaxF(gain[i], 0.0f) / (float(i) * MP_U16_TO_FLOAT);
      },
      [=](const MP_FrameRun&) { return GainOp{gain, 0, copy, uint32_t(width), params, false}; });
  MP_FreeLarge(copy);
  return rc;
}

int MP_calcPixelColorGradation(MP_COLOUR_DRIVER_ARGS) {
  return ColorGradation(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, params);
}

int MP_calcPixelLogColorGradation(MP_COLOUR_DRIVER_ARGS) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  // The curves from the squared knots; the caller's block keeps its rows.
  MP_Params* squared = static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)));
  if (!squared) return MP_OUTOFMEMORY;
  const MP_ArgView<MP_LogColorGradationArgs> named(params);
  const MP_ArgBlock<MP_LogColorGradationArgs> out(squared);
  for (int k = 0; k < 12; ++k) {
    out.cells<"red">()[k] = named.cellAt<"red">(k) * named.cellAt<"red">(k);
    out.cells<"green">()[k] = named.cellAt<"green">(k) * named.cellAt<"green">(k);
    out.cells<"blue">()[k] = named.cellAt<"blue">(k) * named.cellAt<"blue">(k);
  }
  const int rc = ColorGradation(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, squared);
  std::free(squared);
  return rc;
}

void MP_RegisterLightShadow() {
  MP_RegisterOperator("MP_calcPixelLightShadow", &MP_calcPixelLightShadow);
  MP_RegisterOperatorArgs("MP_calcPixelLightShadow", MP_LightShadowArgs);
  MP_RegisterOperator("MP_calcPixelColorLightShadow", &MP_calcPixelColorLightShadow);
  MP_RegisterOperatorArgs("MP_calcPixelColorLightShadow", MP_ColorLightShadowArgs);
  MP_RegisterOperator("MP_calcPixelExposureValue", &MP_calcPixelExposureValue);
  MP_RegisterOperatorArgs("MP_calcPixelExposureValue", MP_ExposureValueArgs);
  MP_RegisterOperator("MP_calcPixelAdjustLuminance", &MP_calcPixelAdjustLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelAdjustLuminance", MP_AdjustLuminanceArgs);
  MP_RegisterOperator("MP_calcPixelColorGradation", &MP_calcPixelColorGradation);
  MP_RegisterOperatorArgs("MP_calcPixelColorGradation", MP_ColorGradationArgs);
  MP_RegisterOperator("MP_calcPixelLogColorGradation", &MP_calcPixelLogColorGradation);
  MP_RegisterOperatorArgs("MP_calcPixelLogColorGradation", MP_LogColorGradationArgs);
}
