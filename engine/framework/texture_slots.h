#pragma once
// What the texture operators share about their texture slots: the slot a
// variant slider picks, and a checked view of a slot's pixels.

#include <cstdint>

#include "core/buffers.h"
#include "framework/index_guard.h"
#include "mp_params.h"

// base + trunc(p[0][0] * (variants - 1) + 0.05), held to the family's slots.
inline int MP_VariantSlot(const MP_Params* params, int base, int variants) {
  const int last = variants > 1 ? variants - 1 : 0;
  return base + MP_TruncToRange(params->p[0][0] * float(last) + 0.05f, 0, last);
}

struct MP_TextureView {
  const void* pixels = nullptr;
  int width = 0;
  int height = 0;

  const uint8_t* rgb24() const { return static_cast<const uint8_t*>(pixels); }
  const uint16_t* rgb48() const { return static_cast<const uint16_t*>(pixels); }
};

// The slot's texture when it has pixels, both sides at least 1 and at least
// `bytesPerTexel` bytes per texel (3: RGB24 read, 6: RGB48 read); false for
// an empty slot or one whose layout the reader cannot address.
inline bool MP_TextureSlotView(int slot, int bytesPerTexel, MP_TextureView* view) {
  *view = MP_TextureView{};
  const void* pixels = MP_UI_GetTexturePixels(slot);
  const int w = MP_UI_GetTextureWidth(slot);
  const int h = MP_UI_GetTextureHeight(slot);
  if (!pixels || w < 1 || h < 1 || MP_UI_GetTextureBytesPerPixel(slot) < bytesPerTexel) return false;
  *view = MP_TextureView{pixels, w, h};
  return true;
}
