#pragma once
// Spot structure: a coloured spotlight. A light-cone texture (RGB24, slots
// 740..763) gets a falloff curve, is turned about its light source, scaled,
// placed at a chosen point and added to the image in the light colour.
//   `texture` (the variant), `size`, `rotation`, `intensity`, `falloff`,
//   `centreX` / `centreY` (the position), `lightColourRed` ..
//   `lightColourBlue`, the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot, a texture larger
// than the 1099 x 1099 the turning canvas holds, or missing work memory.
int MP_calcPixelStructureSpot(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
