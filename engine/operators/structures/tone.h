#pragma once
// Gradient tone and tone structures: a small colour-gradient texture, turned
// and stretched over the image, gives each pixel its hue and saturation while
// the source keeps its luminance. The two operators differ in their texture
// family only (RGB48, slots 1310..1359 and 140..171).
//   p[0][0] variant, p[1][0] amount, p[2][0] rotation, p[3][0] hue shift,
//   p[4][0] saturation, p[5][0] / p[6][0] dark / bright contrast pull,
//   p[7] curve over the source luminance, layer row 8, geometry row 9

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelStructureGradientTone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                      int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureTone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
