// Texture overlay operators: a texture of any size and layout, as a user or
// add-on texture file may give it, goes into the slot that the chosen
// operator's variant slider picks, and the operator runs on a small image
// with parameter rows from the input. A texture that breaks the operator's
// layout must be refused (-1, destination untouched), never read past.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "framework/local_adjust.h"
#include "fuzz_support.h"
#include "mp_params.h"
#include "operators/structures/displacement.h"
#include "operators/structures/double_exposure.h"
#include "operators/structures/film_frame.h"
#include "operators/structures/firework.h"
#include "operators/structures/glow.h"
#include "operators/structures/light_structure.h"
#include "operators/structures/light_texture_glows.h"
#include "operators/structures/light_window.h"
#include "operators/structures/relief.h"
#include "operators/structures/vignette.h"

namespace {

using Driver = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);

struct Target {
  Driver driver;
  int firstSlot;
};

const Target kTargets[] = {
    {&MP_calcPixelStructureLight, 110},      {&MP_calcPixelStructureGlow, 600},
    {&MP_calcPixelStructureFirework, 720},   {&MP_calcPixelStructureSparkler, 1290},
    {&MP_calcPixelLightBorder, 630},         {&MP_calcPixelBokehGlow, 1200},
    {&MP_calcPixelFaultExposure, 680},       {&MP_calcPixelStructureNeonLights, 1230},
    {&MP_calcPixelStructureLaser, 930},      {&MP_calcPixelLightWindow, 790},
    {&MP_calcPixelStructureDouble, 280},     {&MP_calcPixelStructureFilmframe, 300},
    {&MP_calcPixelStructureProjection, 340}, {&MP_calcPixelStructureVignette, 240},
    {&MP_calcPixelStructureCloth, 4},        {&MP_calcPixelStructureStone, 200},
    {&MP_calcPixelStructurePaper, 18},       {&MP_calcPixelStructureMetal, 25},
    {&MP_calcPixelStructureWave, 400},       {&MP_calcPixelStructurePuzzle, 33},
};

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
  const Target& t = kTargets[in.Byte() % (sizeof(kTargets) / sizeof(kTargets[0]))];
  // The variant slider stays at 0: the texture lies in the first slot.
  int w = in.Int(), h = in.Int();
  const int bpp = int(in.Byte() % 9);
  if (w > 48) w = 1 + w % 48;
  if (h > 48) h = 1 + h % 48;
  if (MP_UI_AllocTexture(t.firstSlot, w, h, bpp, int(in.Byte())) == 0) {
    auto* pixels = static_cast<uint8_t*>(MP_UI_GetTexturePixels(t.firstSlot));
    const size_t bytes = size_t(w) * size_t(h) * size_t(bpp);
    for (size_t i = 0; i < bytes; ++i) pixels[i] = in.Byte();
  }
  MP_Params p;
  std::memset(&p, 0, sizeof(p));
  p.lumr = 0.299f, p.lumg = 0.587f, p.lumb = 0.114f;
  p.previewscalingfactor = 1.0f;
  // Rows 1..10: the first twelve values each, in -1..2 so that values beyond
  // the sliders' range occur too.
  for (int r = 1; r < MP_MAX_PARAMETER; ++r)
    for (int k = 0; k < 12; ++k) p.p[r][k] = float(in.Byte()) / 85.0f - 1.0f;
  constexpr int kW = 19, kH = 13;
  std::vector<uint16_t> image(size_t(kW) * kH * 3), out(image.size(), 4242);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 2654435761u >> 16);
  const std::vector<uint16_t> before = out;
  if (t.driver(kW, kH, image.data(), out.data(), 6, 6, &p) != 0 && out != before) __builtin_trap();
  MP_UI_ReleaseAllTextures();
  return 0;
}
