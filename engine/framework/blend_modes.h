#pragma once
// Layer blend modes: how an operator's result colour e is combined with the
// pixel's colour before the operator, the base colour c. Colours are three
// single-precision floats, nominally 0..1. Every CPU operator calls these per
// pixel, so they live here inline: one switch on the mode, no table, no
// allocation.
//
// The arithmetic is fixed to the bit: each formula is written in the order of
// operations the modes are defined with; the means use the float 0.333 (not a
// third) except mode 30, which uses 0.33333; 0.001 guards every denominator.

#include <cmath>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "core/mathutil.h"
#include "framework/index_guard.h"

inline constexpr float MP_BLEND_MEAN = 0.333f;            // mean factor of q0, qe, s0
inline constexpr float MP_BLEND_MEAN_OVERLAY = 0.33333f;  // mean factor of mode 30
inline constexpr float MP_BLEND_GUARD = 0.001f;           // added to every denominator

namespace MP_detail {

// Applies one channel formula f(c, e) to r, g and b.
template <class F>
inline float* PerChannel(const float* c, float* e, F f) {
  e[0] = f(c[0], e[0]);
  e[1] = f(c[1], e[1]);
  e[2] = f(c[2], e[2]);
  return e;
}

// Mixes e into c by one weight w for all channels.
inline float* MixBy(const float* c, float* e, float w) {
  for (int i = 0; i < 3; ++i) e[i] = (1.0f - w) * c[i] + w * e[i];
  return e;
}

inline float Mean(const float* v) { return (v[0] + v[1] + v[2]) * MP_BLEND_MEAN; }

// The colour spread of the base colour around its mean q0.
inline float Spread(const float* c, float q0) {
  return (MP_Fabs(q0 - c[0]) + MP_Fabs(q0 - c[1]) + MP_Fabs(q0 - c[2])) * MP_BLEND_MEAN;
}

inline float VividLight(float c, float e) {
  return c <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * c + MP_BLEND_GUARD) : e / (2.0f * (1.0f - c) + MP_BLEND_GUARD);
}

}  // namespace MP_detail

namespace MP_detail {

// The formulas of the modes, inlined wherever they are used: with a constant
// mode only that mode's formula remains.
[[gnu::always_inline]] inline float* LayerMethodBody(const float* c3, float* e3, int mode) {
  using MP_detail::MixBy;
  using MP_detail::PerChannel;
  switch (mode) {
    case 1: return PerChannel(c3, e3, [](float c, float e) { return MP_MaxF(c, e); });
    case 2: return PerChannel(c3, e3, [](float c, float e) { return MP_MinF(c, e); });
    case 3: return PerChannel(c3, e3, [](float c, float e) { return c * e; });
    case 4: return PerChannel(c3, e3, [](float c, float e) { return (c + e) * 0.5f; });
    case 5: return PerChannel(c3, e3, [](float c, float e) { return std::sqrt((e + c) * (e * c) * 0.5f); });
    case 6: return PerChannel(c3, e3, [](float c, float e) { return (e - c) * 2.0f + c; });
    case 7: return PerChannel(c3, e3, [](float c, float e) { return MP_Fabs(e - c); });
    case 8: return PerChannel(c3, e3, [](float c, float e) { return 1.0f - MP_Fabs(1.0f - e - c); });
    case 9: return PerChannel(c3, e3, [](float c, float e) { return 1.0f - (1.0f - c) * (1.0f - e); });
    case 10: return PerChannel(c3, e3, [](float c, float e) { return (c + e) - 2.0f * c * e; });
    case 11:
      return PerChannel(c3, e3, [](float c, float e) {
        return e > c ? c * c / (e + MP_BLEND_GUARD) : e * e / (c + MP_BLEND_GUARD);
      });
    case 12:
      return PerChannel(c3, e3, [](float c, float e) {
        if (e < 0.0f) e = 0.0f;  // a negative result channel counts as 0
        if (c <= 0.5f) return e + (e - e * e) * (2.0f * c - 1.0f);
        return e + (std::sqrt(e) - e) * (2.0f * c - 1.0f);
      });
    case 13:
      return PerChannel(c3, e3, [](float c, float e) {
        return c <= 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
      });
    case 14: return PerChannel(c3, e3, [](float c, float e) { return e / (1.0f - c + MP_BLEND_GUARD); });
    case 15: return PerChannel(c3, e3, [](float c, float e) { return 1.0f - (1.0f - e) / (c + MP_BLEND_GUARD); });
    case 16: return PerChannel(c3, e3, [](float c, float e) { return c + e; });
    case 17: return PerChannel(c3, e3, [](float c, float e) { return c + e - 1.0f; });
    case 18: return PerChannel(c3, e3, [](float c, float e) { return 2.0f * c + e - 1.0f; });
    case 19: return PerChannel(c3, e3, MP_detail::VividLight);
    case 20:
      return PerChannel(c3, e3, [](float c, float e) {
        const float lo = 2.0f * c - 1.0f;
        if (lo > e) return lo;
        const float hi = 2.0f * c;
        return e > hi ? hi : e;
      });
    case 21:
      return PerChannel(c3, e3, [](float c, float e) { return MP_detail::VividLight(c, e) < 0.5f ? 0.0f : 1.0f; });
    case 22: return PerChannel(c3, e3, [](float c, float e) { return e * e / (1.0f - c + MP_BLEND_GUARD); });
    case 23:
      return PerChannel(c3, e3,
                        [](float c, float e) { return c * c / (MP_MaxF(1.0f - e, 0.0f) + MP_BLEND_GUARD); });
    case 24: return PerChannel(c3, e3, [](float c, float e) { return MP_MinF(c, e) - MP_MaxF(c, e) + 1.0f; });
    case 25: return PerChannel(c3, e3, [](float c, float e) { return e / (c + MP_BLEND_GUARD); });
    case 26: return PerChannel(c3, e3, [](float c, float e) { return std::sqrt(c * c * c + e * e * e); });
    case 27: return PerChannel(c3, e3, [](float c, float e) { return std::sqrt((e * e + c * c) * 0.5f); });
    case 28:
    case 29: {
      const float qe = MP_detail::Mean(e3);
      if (mode == 28) return PerChannel(c3, e3, [qe](float c, float e) { return e - (qe - c) * 0.5f; });
      return PerChannel(c3, e3, [qe](float c, float e) { return e + (qe - c) * 0.5f; });
    }
    case 30: {
      // The test is on the mean of the result, once for all channels.
      if ((e3[0] + e3[1] + e3[2]) * MP_BLEND_MEAN_OVERLAY < 0.5f)
        return PerChannel(c3, e3, [](float c, float e) { return 2.0f * c * e; });
      return PerChannel(c3, e3, [](float c, float e) { return 1.0f - 2.0f * (1.0f - c) * (1.0f - e); });
    }
    case 31: return PerChannel(c3, e3, [](float c, float e) { return (1.0f - e) * e + c; });
    case 32: return MixBy(c3, e3, 1.0f - MP_detail::Mean(c3));
    case 33: return MixBy(c3, e3, 1.0f - MP_Fabs(0.5f - MP_detail::Mean(c3)) * 2.0f);
    case 34: return MixBy(c3, e3, MP_detail::Mean(c3));
    case 35: {
      const float t = 1.0f - MP_detail::Spread(c3, MP_detail::Mean(c3));
      return MixBy(c3, e3, t * t * t * t);
    }
    case 36: return MixBy(c3, e3, std::sqrt(std::sqrt(MP_detail::Spread(c3, MP_detail::Mean(c3)))));
    // Channel picks: 37..39 keep one channel of e, 40..42 take one of c.
    case 37:
      e3[1] = c3[1];
      e3[2] = c3[2];
      return e3;
    case 38:
      e3[0] = c3[0];
      e3[2] = c3[2];
      return e3;
    case 39:
      e3[0] = c3[0];
      e3[1] = c3[1];
      return e3;
    case 40: e3[0] = c3[0]; return e3;
    case 41: e3[1] = c3[1]; return e3;
    case 42: e3[2] = c3[2]; return e3;
    case 43: {
      const float q0 = MP_detail::Mean(c3);
      return MixBy(c3, e3, (1.0f - q0) * (1.0f - q0));
    }
    case 44: {
      const float q0 = MP_detail::Mean(c3);
      return MixBy(c3, e3, q0 * q0);
    }
    case 45: return PerChannel(c3, e3, [](float c, float e) { return MP_MinF(c + e, 1.0f); });
    case 46: {
      const float q0 = MP_detail::Mean(c3);
      return PerChannel(c3, e3, [q0](float c, float e) { return MP_MinF(e * (1.0f - q0) + c, 1.0f); });
    }
    case 47: return PerChannel(c3, e3, [](float c, float e) { return MP_MinF(MP_Fabs(e - c) + e, 1.0f); });
    case 82: return MixBy(c3, e3, std::sqrt(1.0f - MP_detail::Mean(c3)));
    case 83: return MixBy(c3, e3, std::sqrt(MP_detail::Mean(c3)));
    default: return e3;
  }
}

}  // namespace MP_detail

// Blends e over c by `mode` (1..47, 82, 83), not clamped. Any other mode,
// 0 included, leaves e unchanged. Overwrites e and returns it.
inline float* MP_calcLayerMethod(const float* c3, float* e3, int mode) {
  return MP_detail::LayerMethodBody(c3, e3, mode);
}

// The form with a separate output colour: out = blend of e over c.
inline float* MP_calcLayerMethod(float* out, const float* c, const float* e, int mode) {
  float t[3] = {e[0], e[1], e[2]};
  MP_calcLayerMethod(c, t, mode);
  out[0] = t[0];
  out[1] = t[1];
  out[2] = t[2];
  return out;
}

// Blend by mode (when mode > 0), then the opacity mix (when opacity < 1),
// then every channel clamped to 0..1. Overwrites e and returns it.
inline float* MP_calcLayerMethodOpacity(const float* c, float* e, int mode, float opacity) {
  if (mode > 0) MP_calcLayerMethod(c, e, mode);
  if (opacity < 1.0f) {
    for (int i = 0; i < 3; ++i) e[i] = (1.0f - opacity) * c[i] + opacity * e[i];
  }
  for (int i = 0; i < 3; ++i) e[i] = MP_ClampF(e[i], 0.0f, 1.0f);
  return e;
}

// The same with the mode fixed at compile time: the mode's formula inlines
// into the caller's pixel loop, so a loop that chose its mode once per call
// selects nothing per pixel. The same result to the bit.
template <int Mode>
[[gnu::always_inline]] inline float* MP_calcLayerMethodOpacityFixed(const float* c, float* e, float opacity) {
  if constexpr (Mode > 0) MP_detail::LayerMethodBody(c, e, Mode);
  if (opacity < 1.0f) {
    for (int i = 0; i < 3; ++i) e[i] = (1.0f - opacity) * c[i] + opacity * e[i];
  }
  for (int i = 0; i < 3; ++i) e[i] = MP_ClampF(e[i], 0.0f, 1.0f);
  return e;
}

// Layer method from the first value of a layer row: truncated toward zero.
// NaN and values beyond the int range would be undefined conversions; they
// become "no mode" (NaN, -1 and below) or an undefined mode number that
// leaves the result unchanged (1000 and above), as any mode outside the table.
inline int MP_LayerMethodFromFloat(float v) { return MP_TruncToRange(v, -1, 1000); }

// A float colour channel back to 16 bits: trunc(f * 65535), saturated. Values
// at or above 1 give 65535, values at or below 0 and NaN give 0, so a result
// a little outside the range never wraps round to the other end of the scale.
inline uint16_t MP_FloatToU16(float f) {
#if defined(__SSE2__)
  // maxss and minss keep the store free of branches; maxss gives its second
  // operand (0) for NaN.
  __m128 v = _mm_set_ss(f * 65535.0f);
  v = _mm_min_ss(_mm_max_ss(v, _mm_setzero_ps()), _mm_set_ss(65535.0f));
  return uint16_t(_mm_cvttss_si32(v));
#else
  float v = f * 65535.0f;
  v = v > 0.0f ? v : 0.0f;  // NaN too
  v = v < 65535.0f ? v : 65535.0f;
  return uint16_t(int32_t(v));
#endif
}

// Blend modes as the post-processing dock lists them.
struct MP_BlendModeInfo {
  int mode;
  const char* label;  // source text of the list entry (translated by the dock)
};

inline constexpr MP_BlendModeInfo MP_BLEND_MODES[] = {
    {0, "Blendmode Normal"},
    {1, "Blendmode Aufhellen"},
    {2, "Blendmode Abdunkeln"},
    {3, "Blendmode Multiplizieren"},
    {4, "Blendmode Durchschnitt"},
    {5, "Blendmode L\u00e4nge"},
    {6, "Blendmode Doppelte St\u00e4rke"},
    {7, "Blendmode Differenz"},
    {8, "Blendmode Negation"},
    {9, "Blendmode Negativ Multiplizieren"},
    {10, "Blendmode Ausschluss"},
    {11, "Blendmode Quadratische Division"},
    {12, "Blendmode Weiches Licht"},
    {13, "Blendmode Hartes Licht"},
    {14, "Blendmode Farbig abwedeln"},
    {15, "Blendmode Farbig nachbelichten"},
    {16, "Blendmode Linear abwedeln"},
    {17, "Blendmode Linear nachbelichten"},
    {18, "Blendmode Lineares Licht"},
    {19, "Blendmode Strahlendes Licht"},
    {20, "Blendmode Lichtpunkt"},
    {21, "Blendmode Harte Mischung"},
    {22, "Blendmode Reflektieren"},
    {23, "Blendmode Leuchten"},
    {24, "Blendmode Phoenix"},
    {25, "Blendmode Division"},
    {26, "Blendmode Kubisch"},
    {27, "Blendmode Euklidisch"},
    {28, "Blendmode Farbe expandieren"},
    {29, "Blendmode Farbe komprimieren"},
    {30, "Blendmode \u00dcberblenden"},
    {31, "Blendmode Invers Addieren"},
    {32, "Blendmode Schatten dominieren"},
    {33, "Blendmode Mittelt\u00f6ne dominieren"},
    {34, "Blendmode Lichter dominieren"},
    {35, "Blendmode Graustufen dominieren"},
    {36, "Blendmode Farben dominieren"},
    {37, "Blendmode Rotkanal"},
    {38, "Blendmode Gr\u00fcnkanal"},
    {39, "Blendmode Blaukanal"},
    {40, "Blendmode kein Rotkanal"},
    {41, "Blendmode kein Gr\u00fcnkanal"},
    {42, "Blendmode kein Blaukanal"},
    {43, "Blendmode tiefe Schatten"},
    {44, "Blendmode helle Lichter"},
    {45, "Blendmode Addieren"},
    {46, "Blendmode begrenzt Addieren"},
    {47, "Blendmode Differenz Addieren"},
    {82, "Blendmode Schatten/Midtone dominieren"},
    {83, "Blendmode Midtone/Lichter dominieren"},
};

// The dock's order of the modes; -1 marks a separator between groups.
inline constexpr int MP_BLEND_MODE_DOCK_ORDER[] = {
    0,  1,  2,  4,  -1, 45, 46, 47, -1, 3,  5,  6,  26, 27, 30, -1, 7,  8,  10, 31, -1,
    9,  12, 13, 18, 19, 20, -1, 14, 15, 16, 17, -1, 22, 23, 28, 29, 21, -1, 11, 24, 25,
    -1, 43, 32, 82, 33, 83, 34, 44, -1, 35, 36, -1, 37, 38, 39, -1, 40, 41, 42,
};

// The label of a mode, or null for a number outside the table.
const char* MP_BlendModeLabel(int mode);
