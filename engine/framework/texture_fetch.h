#pragma once
// Texel fetches of the texture-slot view and the panorama viewer: one texel of
// a texture at a float position, truncated toward zero. Inline: called per
// pixel. An empty texture (null or a side below 1) reads as black.

#include <climits>
#include <cstdint>

#include "framework/index_guard.h"
#include "mp_types.h"

// Three bytes per texel; the position is clamped into the texture; each byte
// is returned shifted left by 8 (0..65280).
inline void MP_tex2D8intClip16(float x, float y, int width, int height, const uint8_t* texture, uint32_t* r,
                               uint32_t* g, uint32_t* b) {
  if (!texture || width < 1 || height < 1) {
    *r = *g = *b = 0;
    return;
  }
  const int xi = MP_TruncToRange(x, 0, width - 1);
  const int yi = MP_TruncToRange(y, 0, height - 1);
  const uint8_t* t = texture + (int64_t(yi) * width + xi) * 3;
  *r = uint32_t(t[0]) << 8;
  *g = uint32_t(t[1]) << 8;
  *b = uint32_t(t[2]) << 8;
}

// The same for an RGB48 texture; the 16-bit values are returned unchanged.
inline void MP_tex2D16intClipInt(float x, float y, int width, int height, const uint16_t* texture, uint32_t* r,
                                 uint32_t* g, uint32_t* b) {
  if (!texture || width < 1 || height < 1) {
    *r = *g = *b = 0;
    return;
  }
  const int xi = MP_TruncToRange(x, 0, width - 1);
  const int yi = MP_TruncToRange(y, 0, height - 1);
  const uint16_t* t = texture + (int64_t(yi) * width + xi) * 3;
  *r = t[0];
  *g = t[1];
  *b = t[2];
}

namespace MP_texture_detail {
// trunc(v) brought into 0..size-1 by whole periods (the texture repeats).
inline int Wrap(float v, int size) {
  const int i = MP_TruncToRange(v, INT_MIN + 1, INT_MAX);
  const int m = i % size;
  return m < 0 ? m + size : m;
}
}  // namespace MP_texture_detail

// An RGB48 texture repeating in both directions; the texel times 1/65535 in
// out[0..2]. Returns out.
inline float* MP_tex2D16intSeemlessFloat(float* out, float x, float y, int width, int height,
                                         const uint16_t* texture) {
  if (!texture || width < 1 || height < 1) {
    out[0] = out[1] = out[2] = 0.0f;
    return out;
  }
  const int xi = MP_texture_detail::Wrap(x, width);
  const int yi = MP_texture_detail::Wrap(y, height);
  const uint16_t* t = texture + (int64_t(yi) * width + xi) * 3;
  out[0] = float(t[0]) * MP_U16_TO_FLOAT;
  out[1] = float(t[1]) * MP_U16_TO_FLOAT;
  out[2] = float(t[2]) * MP_U16_TO_FLOAT;
  return out;
}
