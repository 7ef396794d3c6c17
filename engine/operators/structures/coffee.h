#pragma once
// Coffee structure: a coffee-ring texture, turned, slightly jittered and
// scaled, placed at a chosen point and multiplied into the image where the
// stain is bright. Textures in slots 1300..1309 (RGB24).
//   p[0][0] variant, p[1][0] size, p[2][0] rotation, p[3][0] amount,
//   p[4][0] hue shift, p[5][0] saturation, p[6][0] jitter, p[7][0..1] centre
//   layer row 8, geometry row 9

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty texture slot or
// missing work memory.
int MP_calcPixelStructureCoffee(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
