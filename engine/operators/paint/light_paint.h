#pragma once
// Light paint: the edges of the picture in their own colours, spread into a
// soft glow by a blur that grows a little at every step, laid over the
// picture as light.
//   `lightStrength` (the light gain), `edgeThreshold`, `lightSaturation`,
//   `glowReach` (1..10 steps), `photoShare`, the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY with the destination untouched when its two image buffers
// cannot be had.
int MP_calcPixelLightPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
