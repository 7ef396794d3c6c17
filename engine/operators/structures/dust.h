#pragma once
// Dust structure: square patches of a dust-and-scratch texture (a 4 x 4 grid
// of 128 x 128 tiles, RGB48, slots 61..67) scattered over the image; where a
// tile is darker than 65000 the image is darkened (positive strength) or
// lightened (negative strength).
//   `texture` (the variant), `count` and `size` (of the patches), `strength`,
//   `variation` (the reshuffle), `shiftX` / `shiftY` (of the patch centres),
//   the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// The patches are drawn on a copy of the source; MP_OUTOFMEMORY (destination
// untouched) for an empty slot, a texture smaller than its tile grid or
// missing work memory.
int MP_calcPixelStructureDust(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
