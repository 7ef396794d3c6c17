#pragma once
// Firework and sparkler structures: a burst of light, turned, jittered and
// placed at a chosen point, added as light three times, each time through a
// more blurred copy of the placement. Textures RGB24 in slots 720..737
// (firework) and 1290..1299 (sparkler).
//   p[0][0] variant, p[1][0] size, p[2][0] rotation, p[3][0] intensity,
//   p[4][0] hue shift, p[5][0] saturation, p[6][0] jitter, p[7][0..1]
//   centre, layer row 8, geometry row 9

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureFirework(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureSparkler(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
