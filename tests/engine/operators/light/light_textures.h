#pragma once
// The flake texture the snow tests install in its slot: in every shape tile
// a disc of green 60000, every mask tile at full green.

#include <cstdint>

#include "core/buffers.h"
#include "mp_types.h"
#include "operators/light/rain_snow.h"

inline void InstallSnowTexture() {
  const int slot = MP_SNOW_TEXTURE_SLOT;
  if (MP_UI_GetTexturePixels(slot) != nullptr) return;
  const int w = MP_SNOW_TEXTURE_WIDTH, h = MP_SNOW_TEXTURE_HEIGHT;
  if (MP_UI_AllocTexture(slot, w, h, 6, 0) != MP_SUCCESS) return;
  auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = x % 64 - 32, dy = y % 64 - 32;
      const bool mask = x >= 512;
      t[(size_t(y) * w + x) * 3 + 1] = uint16_t(mask ? 65535 : (dx * dx + dy * dy < 400 ? 60000 : 0));
    }
}
