#pragma once
// Displacement structures: a material texture, tiled over the image, shifts
// each pixel's colour sample along the diagonal and scales its brightness.
// Textures RGB24 in slots 4..10 (cloth), 11..17 (crack), 18..24 (paper),
// 46..52 (linen), 200..227 (stone).
//   Cloth, Linen, Crack: p[0][0] variant, p[1][0] scale, p[2][0] amount,
//     p[3][0] displacement, layer row 4, geometry row 5
//   Stone: as above plus p[4][0] rotation, p[5][0..1] texture offset,
//     layer row 6, geometry row 7
//   Paper: p[0][0] variant, p[1][0] scale, p[2][0] amount and displacement,
//     p[3] tint colour, layer row 4, geometry row 5

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureCloth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureLinen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureCrack(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureStone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructurePaper(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
