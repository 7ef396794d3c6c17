#pragma once
// Glow structure: a glowing light shape placed at a chosen point and added
// as light twice, sharp and then blurred into a wide halo. Textures RGB24 in
// slots 600..623.
//   `texture` (the variant), `size`, `rotation`, `lightIntensity`, `hue` (its
//   shift), `saturation`, `centreX` / `centreY`, `masking` (the curve), the
//   layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
