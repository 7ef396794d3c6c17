#pragma once
// Stand-ins for the shipped grain textures of the enlargement: square RGB48
// noise of side n in every grain slot, the same bits on every call.

#include <gtest/gtest.h>

#include <cstdint>

#include "core/buffers.h"
#include "superresolution/sr_grain.h"

namespace srtest {

inline void LoadGrainTextures(int n) {
  uint32_t s = 11;
  for (int k = 0; k < SR_GRAIN_TEXTURE_COUNT; ++k) {
    const int slot = SR_GRAIN_TEXTURE_FIRST_SLOT + k;
    ASSERT_EQ(MP_UI_AllocTexture(slot, n, n, 6, 0), 0);
    auto* px = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
    for (int i = 0; i < n * n * 3; ++i) {
      s = s * 1664525u + 1013904223u;
      px[i] = uint16_t(s >> 16);
    }
  }
}

}  // namespace srtest
