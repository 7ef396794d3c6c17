#pragma once
// Coffee structure: a coffee-ring texture, turned, slightly jittered and
// scaled, placed at a chosen point and multiplied into the image where the
// stain is bright. Textures in slots 1300..1309 (RGB24).
//   `texture` (the variant), `size`, `rotation`, `intensity` (the amount),
//   `hue` (its shift), `saturation`, `scatter` (the jitter), `centreX` /
//   `centreY`, the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty texture slot or
// missing work memory.
int MP_calcPixelStructureCoffee(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
