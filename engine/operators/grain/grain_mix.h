#pragma once
// The final step the grain operators share: a signed grain value per pixel
// changes each channel (tinted), the value of the HSV model or the
// lightness of the HSL model, weighted by the masking curve of the
// operator's spline row. The plain form mixes in 14-bit fixed point through
// the integer curve table (MP_SharedIntLUT), the blend form through the
// float table (MP_CurveTable).

#include <cstdint>

#include "core/colormath.h"
#include "framework/index_guard.h"
#include "framework/splines.h"
#include "image/display.h"
#include "mp_params.h"
#include "mp_types.h"

enum class MP_GrainModel : uint8_t { RGB, HSV, HSL };

// Src gives the grain: Row(y) once per row, Value(row, x) the signed grain
// of a pixel, Shift(v, g) the grained HSV value or HSL lightness.
template <MP_GrainModel Model, class Src>
struct MP_GrainMixOp {
  Src src;
  int32_t tint14[3] = {16384, 16384, 16384};  // trunc(tint * 16384)
  float tint[3] = {1.0f, 1.0f, 1.0f};
  uint32_t Lr = 0, Lg = 0, Lb = 0;  // trunc(lum * 16383)
  bool masked = true;               // false: the plain form writes the grained colour

  void SetWeights(const MP_Params* p) {
    Lr = uint32_t(MP_TruncToRange(p->lumr * 16383.0f, 0, 16383));
    Lg = uint32_t(MP_TruncToRange(p->lumg * 16383.0f, 0, 16383));
    Lb = uint32_t(MP_TruncToRange(p->lumb * 16383.0f, 0, 16383));
  }

  auto Row(int y) const { return src.Row(y); }

  // The grained colour c'' (0..1) of a HSV or HSL pixel and its weight index.
  template <class R>
  uint32_t Model3(const R& row, int x, const float* S, float* out) const {
    const int g = src.Value(row, x);
    float h, s, v, n[3];
    if constexpr (Model == MP_GrainModel::HSV) {
      MP_RGBtoHSV(S[0], S[1], S[2], &h, &s, &v);
      MP_HSVtoRGB(h, s, src.Shift(v, g), &n[0], &n[1], &n[2]);
    } else {
      MP_RGBtoHSL(S[0], S[1], S[2], &h, &s, &v);
      MP_HSLtoRGB(h, s, src.Shift(v, g), &n[0], &n[1], &n[2]);
    }
    for (int k = 0; k < 3; ++k) out[k] = (1.0f - tint[k]) * S[k] + tint[k] * n[k];
    return uint32_t(MP_TruncToRange(v * 65535.0f, 0, 65535));
  }

  uint32_t LumIndex(const uint16_t* s) const {
    return ((uint32_t(s[0]) * Lr + uint32_t(s[1]) * Lg + uint32_t(s[2]) * Lb) >> 14) & 0xFFFFu;
  }

  int32_t Grained(int g, int k, int32_t c) const {
    const int64_t v = c + ((int64_t(g) * tint14[k]) >> 14);
    return int32_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
  }

  template <class R>
  void Plain(const R& row, int x, const uint16_t* s, uint16_t* d) const {
    if constexpr (Model == MP_GrainModel::RGB) {
      const int g = src.Value(row, x);
      if (!masked) {
        for (int k = 0; k < 3; ++k) d[k] = uint16_t(Grained(g, k, s[k]));
        return;
      }
      const int32_t M = MP_SharedIntLUT[LumIndex(s)];
      for (int k = 0; k < 3; ++k) d[k] = uint16_t(((16384 - M) * int32_t(s[k]) + M * Grained(g, k, s[k])) >> 14);
    } else {
      float S[3], n[3];
      for (int k = 0; k < 3; ++k) S[k] = float(s[k]) * MP_U16_TO_FLOAT;
      const int32_t M = MP_SharedIntLUT[Model3(row, x, S, n)];
      for (int k = 0; k < 3; ++k)
        d[k] = uint16_t(((16384 - M) * int32_t(s[k]) + M * MP_TruncToRange(n[k] * 65535.0f, 0, 65535)) >> 14);
    }
  }

  template <class R>
  void Effect(const R& row, int x, const uint16_t* s, const float* S, float* E) const {
    if constexpr (Model == MP_GrainModel::RGB) {
      const int g = src.Value(row, x);
      const float w = MP_CurveTable[LumIndex(s)];
      for (int k = 0; k < 3; ++k)
        E[k] = float(Grained(g, k, s[k])) * w * MP_U16_TO_FLOAT + (1.0f - w) * float(s[k]) * MP_U16_TO_FLOAT;
    } else {
      float n[3];
      const float w = MP_CurveTable[Model3(row, x, S, n)];
      for (int k = 0; k < 3; ++k) E[k] = (1.0f - w) * S[k] + w * n[k];
    }
  }
};

// The frame seed of the grain operators: the global generator seeded with
// 0x12345678 and reseeded once per elapsed video frame from two draws.
// Returns the generator state it leaves.
uint32_t MP_GrainFrameSeed(int discard);
// Seeds per-index generator k (0 .. count-1) from two draws of the global
// generator, then `extra` times from two draws of its own; the states are
// written to `states`.
void MP_GrainBandSeeds(int count, int extra, uint32_t* states);
// One step of a generator state: the 15-bit output.
inline uint32_t MP_GrainDraw(uint32_t& x) {
  x = x * 214013u + 2531011u;
  return (x >> 16) & 0x7FFFu;
}
