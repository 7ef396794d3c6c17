#pragma once
// Double exposure: a second picture (a stored texture, or with variant 0 the
// photograph itself) shown at twice its size through a movable window, with
// a saturation and a contrast change, blended in by a curve over the source
// luminance. Textures RGB24 in slots 280..291.
//   p[0][0] variant, p[1][0] intensity, p[2][0] contrast, p[3][0]
//   saturation, p[4][0..1] window position, p[5] curve, layer row 6,
//   geometry row 7

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
// Variant 0 samples a reduced copy of the photograph in a buffer of its own;
// the texture table is only read.
int MP_calcPixelStructureDouble(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
