#pragma once
// Glow structure: a glowing light shape placed at a chosen point and added
// as light twice, sharp and then blurred into a wide halo. Textures RGB24 in
// slots 600..623.
//   p[0][0] variant, p[1][0] size, p[2][0] rotation, p[3][0] intensity,
//   p[4][0] hue shift, p[5][0] saturation, p[6][0..1] centre, p[7] curve,
//   layer row 8, geometry row 9

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
