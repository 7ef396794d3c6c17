#pragma once
// Small synthetic textures for the texture operators' tests: the content
// catalogue fills the real slots at start-up, tests install their own.

#include <cstdint>
#include <random>

#include "core/buffers.h"
#include "mp_types.h"

namespace optest {

// An RGB24 texture of w x h in `slot`, texel (x, y) channel c = f(x, y, c).
template <class F>
inline void InstallRGB24(int slot, int w, int h, F&& f) {
  MP_UI_ReleaseTexture(slot);
  if (MP_UI_AllocTexture(slot, w, h, 3, 0) != MP_SUCCESS) return;
  auto* t = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) t[(y * w + x) * 3 + c] = uint8_t(f(x, y, c));
}

// Seeded noise around mid-grey: a detail texture.
inline void InstallNoiseRGB24(int slot, int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> n(40, 215);
  InstallRGB24(slot, w, h, [&](int, int, int) { return n(rng); });
}

inline void InstallFlatRGB24(int slot, int w, int h, uint8_t v) {
  InstallRGB24(slot, w, h, [v](int, int, int) { return v; });
}

// A soft bright disc on black: a stain, light or spot shape.
inline void InstallDiscRGB24(int slot, int w, int h) {
  InstallRGB24(slot, w, h, [w, h](int x, int y, int c) {
    const int dx = x - w / 2, dy = y - h / 2, r = (w < h ? w : h) / 2 - 1;
    const int d2 = dx * dx + dy * dy;
    return d2 >= r * r ? 0 : 255 - (d2 * 200) / (r * r) - c * 20;
  });
}

// An RGB48 texture of w x h in `slot`, texel (x, y) channel c = f(x, y, c).
template <class F>
inline void InstallRGB48(int slot, int w, int h, F&& f) {
  MP_UI_ReleaseTexture(slot);
  if (MP_UI_AllocTexture(slot, w, h, 6, 0) != MP_SUCCESS) return;
  auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) t[(y * w + x) * 3 + c] = uint16_t(f(x, y, c));
}

inline void ReleaseSlots(int first, int count) {
  for (int s = first; s < first + count; ++s) MP_UI_ReleaseTexture(s);
}

}  // namespace optest
