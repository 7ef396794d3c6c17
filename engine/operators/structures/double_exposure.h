#pragma once
// Double exposure: a second picture (a stored texture, or with variant 0 the
// photograph itself) shown at twice its size through a movable window, with
// a saturation and a contrast change, blended in by a curve over the source
// luminance. Textures RGB24 in slots 280..291.
//   `variant`, `intensity`, `contrast`, `saturation`, `cropX` / `cropY` (the
//   window position), `masking` (the curve), the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
// Variant 0 samples a reduced copy of the photograph in a buffer of its own;
// the texture table is only read.
int MP_calcPixelStructureDouble(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
