#pragma once
// Light paint: the edges of the picture in their own colours, spread into a
// soft glow by a blur that grows a little at every step, laid over the
// picture as light.
//   p[0][0] light gain, p[1][0] edge threshold, p[2][0] light saturation,
//   p[3][0] glow spread (1..10 steps), p[4][0] share of the photograph
//   layer row 5, geometry row 6

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY with the destination untouched when its two image buffers
// cannot be had.
int MP_calcPixelLightPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
