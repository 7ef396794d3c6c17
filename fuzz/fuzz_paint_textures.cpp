// Brush and chalk textures: sizes, texel widths and pixels as texture files
// give them go into the paintbrush, aqua paintbrush and chalk slots, and the
// three painting operators read them with fuzzed sliders. A slot they cannot
// read must be refused, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "fuzz_support.h"
#include "mp_params.h"
#include "operators/paint/chalk_paint.h"
#include "operators/paint/paintbrush.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo_fuzz::EnsureCoreApplication();
  MP_SetEngineThreadCount(2);
  MP_UI_SetLogging(0);
  MP_UI_ClearAllTextures();
  MP_BuildLookupTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::Reader in{data, size};
  const int kSlots[3] = {440, 770, 510};
  for (int slot : kSlots) {
    int w = in.Int(), h = in.Int();
    const int bpp = int(in.Byte() % 9);
    if (w > 48) w = 1 + w % 48;
    if (h > 48) h = 1 + h % 48;
    if (MP_UI_AllocTexture(slot, w, h, bpp, 0) != 0) continue;
    auto* pixels = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
    const size_t bytes = size_t(w) * size_t(h) * size_t(bpp);
    for (size_t i = 0; i < bytes; ++i) pixels[i] = in.Byte();
  }
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
  p.previewscalingfactor = float(in.Byte() % 64 + 1) / 64.0f;
  for (int r = 0; r < 8; ++r) p.p[r][0] = float(in.Byte()) / 255.0f;
  p.p[1][0] *= 0.1f;  // few passes: each costs a full walk of the grid
  p.p[5][0] = 0.0f;   // no wax stage
  p.p[6][1] = p.p[7][1] = 100.0f;
  constexpr int kW = 23, kH = 17;
  std::vector<uint16_t> image(size_t(kW) * kH * 3), out(image.size());
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 2654435761u >> 16);
  MP_Params q = p;
  MP_calcPixelPaintbrush(kW, kH, image.data(), out.data(), 6, 6, &q);
  q = p;
  MP_calcPixelAquaPaintbrush(kW, kH, image.data(), out.data(), 6, 6, &q);
  q = p;
  MP_calcPixelChalkPaint(kW, kH, image.data(), out.data(), 6, 6, &q);
  MP_UI_ReleaseAllTextures();
  return 0;
}
