#pragma once
// Gradient tone and tone structures: a small colour-gradient texture, turned
// and stretched over the image, gives each pixel its hue and saturation while
// the source keeps its luminance. The two operators differ in their texture
// family only (RGB48, slots 1310..1359 and 140..171).
//   `texture` (the variant), `intensity` (the amount), `rotation`, `hue` (its
//   shift), `saturation`, `shadows` / `highlights` (the dark / bright
//   contrast pull), `masking` (the curve over the source luminance), the
//   layer row, `areas`

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelStructureGradientTone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                      int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureTone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
