// Texture slots read by operators of the chain: sizes, bytes per pixel and
// pixels as texture files give them go into the first analog-grain slot and
// the first shape slot of each bokeh operator, and the operators run over a
// small image with parameters from the input. A texture the operators
// cannot read must make them fail without touching the image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "fuzz_support.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/grain/grain.h"
#include "operators/lens/lens.h"

namespace {

using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  MP_SetEngineThreadCount(2);
  MP_UI_SetLogging(0);
  MP_UI_ClearAllTextures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::Reader in{data, size};
  for (int slot : {900, 68, 660}) {
    // Sizes beyond a few hundred texels only cost time: fold the larger ones.
    int w = in.Int(), h = in.Int();
    const int bpp = int(in.Byte() % 9);
    if (w > 96) w = 1 + w % 96;
    if (h > 96) h = 1 + h % 96;
    if (MP_UI_AllocTexture(slot, w, h, bpp, 0) != MP_SUCCESS) continue;
    auto* pixels = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
    const size_t bytes = size_t(w) * size_t(h) * size_t(bpp);
    for (size_t i = 0; i < bytes; ++i) pixels[i] = in.Byte();
  }
  constexpr int kW = 19, kH = 13;
  MP_Params p{};
  p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
  p.previewscalingfactor = 1.0f;
  for (int r = 0; r < 6; ++r) p.p[r][0] = float(in.Byte()) / 255.0f;
  for (int k = 0; k < 12; ++k) p.p[4][k] = float(in.Byte()) / 255.0f;
  p.p[6][1] = 100.0f;
  std::vector<uint16_t> src(size_t(kW) * kH * 3), dst(src.size());
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 2654435761u >> 16);
  for (Driver d :
       {&MP_calcPixelAnalogGrain, &MP_calcPixelAnalogHSVGrain, &MP_calcPixelBokehBlur, &MP_calcPixelBokehLight}) {
    std::fill(dst.begin(), dst.end(), uint16_t(4242));
    const int rc = d(kW, kH, src.data(), dst.data(), 6, 6, &p);
    if (rc != MP_SUCCESS)
      for (uint16_t v : dst)
        if (v != 4242) __builtin_trap();  // a refused texture touched the image
  }
  MP_UI_ReleaseAllTextures();
  return 0;
}
