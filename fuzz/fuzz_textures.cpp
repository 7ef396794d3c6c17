// Texture slots: sizes and pixels as texture files give them go into the six
// grain slots, and the grain passes read them (masked grain in texture mode
// needs six squares of one size; anything else must leave the image alone).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "fuzz_support.h"
#include "superresolution/sr_grain.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  MP_SetEngineThreadCount(2);
  MP_UI_SetLogging(0);
  MP_UI_ClearAllTextures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::Reader in{data, size};
  for (int k = 0; k < SR_GRAIN_TEXTURE_COUNT; ++k) {
    const int slot = SR_GRAIN_TEXTURE_FIRST_SLOT + k;
    // Sizes beyond a few hundred pixels only cost time: fold the larger ones
    // (negative and zero sizes stay as they are).
    int w = in.Int(), h = in.Int();
    const int bpp = int(in.Byte() % 9);
    if (w > 64) w = 1 + w % 64;
    if (h > 64) h = 1 + h % 64;
    if (MP_UI_AllocTexture(slot, w, h, bpp, int(in.Byte())) != 0) continue;
    auto* pixels = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
    const size_t bytes = size_t(w) * size_t(h) * size_t(bpp);
    for (size_t i = 0; i < bytes; ++i) pixels[i] = in.Byte();
  }
  constexpr int kW = 17, kH = 11;
  std::vector<uint16_t> image(size_t(kW) * kH * 3);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 2654435761u >> 16);
  const float intensity = float(in.Byte()) / 255.0f;
  MP_SR_MT_AddMaskedGrain(image.data(), intensity, 1, kW, kH);
  MP_SR_MT_AddMaskedGrain(image.data(), intensity, 0, kW, kH);
  MP_SR_MT_AddGrain(image.data(), intensity, int(in.Byte() % 4), kW, kH);
  MP_UI_ReleaseAllTextures();
  return 0;
}
