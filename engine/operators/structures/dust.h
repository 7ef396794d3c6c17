#pragma once
// Dust structure: square patches of a dust-and-scratch texture (a 4 x 4 grid
// of 128 x 128 tiles, RGB48, slots 61..67) scattered over the image; where a
// tile is darker than 65000 the image is darkened (positive strength) or
// lightened (negative strength).
//   p[0][0] variant, p[1][0] patch count, p[2][0] patch size, p[3][0] strength,
//   p[4][0] reshuffle, p[5][0..1] shift of the patch centres
//   layer row 6, geometry row 7

#include <cstdint>

#include "mp_params.h"

// The patches are drawn on a copy of the source; MP_OUTOFMEMORY (destination
// untouched) for an empty slot, a texture smaller than its tile grid or
// missing work memory.
int MP_calcPixelStructureDust(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
