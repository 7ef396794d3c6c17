#pragma once
// The soft-contrast scheme shared by the soft tonal operators: a half-scale
// luminance plane (0..32767, optionally inverted), box-smoothed, and the
// overlay gain of a pixel's luminance against the smoothed plane.

#include <cstdint>

#include "core/mathutil.h"

struct MP_Params;

inline constexpr float MP_SOFT_PLANE_TO_FLOAT = 3.051851e-5f;  // 1 / 32767

// The overlay gain of luminance L (0..1) against plane value m, at least 0.
inline float MP_SoftOverlayGain(float L, float m, float absS) {
  const float f = L < 0.5f ? 2.0f * L * m : 1.0f - 2.0f * (1.0f - L) * (1.0f - m);
  return MP_MaxF(f / (L + 0.001f) * absS + (1.0f - absS), 0.0f);
}

// Kernel size of the smoothing: 2 * trunc(max(width, height) * sigma * 0.5).
int MP_SoftKernelSize(int width, int height, float sigma);

// The half-scale luminance plane of `src`, (R*wr + G*wg + B*wb) >> 15 with
// w = trunc(lum * 16384), stored as 32767 - Y when `invert`; in row bands.
void MP_SoftLuminancePlane(int width, int height, const uint16_t* src, int16_t* plane, bool invert,
                           const MP_Params* params);

// Smooths a plane in place with `passes` box passes of kernel size ks: with
// the caller's temporary plane (or one of its own when null), wrapping the
// borders in panorama mode unless `noWrap`. A missing temporary leaves the
// plane as it is.
void MP_SoftSmooth(int width, int height, int16_t* plane, int16_t* temporary, int ks, int passes,
                   bool noWrap = false);
