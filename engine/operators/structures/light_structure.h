#pragma once
// Light structure: half of a light texture, stretched over the image and
// centred on a chosen point, tinted and added to the source by a curve over
// the source luminance; an automatic black and white point on the result
// then restores the tonal range. Textures RGB48 in slots 110..139.
//   p[0][0] variant, p[1][0] amount, p[2][0] hue shift, p[3][0] saturation,
//   p[4][0..1] centre, p[5] curve, layer row 6, geometry row 7
// The after-pass rewrites rows p[0]..p[10], lummin and lummax of the block.

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot.
int MP_calcPixelStructureLight(int width, int height, uint16_t* src, uint16_t* dst,
                               int srcPixelBytes, int dstPixelBytes, MP_Params* params);

void MP_RegisterLightStructure();
