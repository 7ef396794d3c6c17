#pragma once
// Displacement structures: a material texture, tiled over the image, shifts
// each pixel's colour sample along the diagonal and scales its brightness.
// Textures RGB24 in slots 4..10 (cloth), 11..17 (crack), 18..24 (paper),
// 46..52 (linen), 200..227 (stone).
//   Cloth, Linen, Crack: `variant`, `scaling`, `brightness` (the amount),
//     `shift` (the displacement), the layer row, `areas`
//   Stone: `variant`, `textureScale`, `brightnessAmount`, `displacement`,
//     `textureRotation`, `textureOffsetX` / `textureOffsetY`, the layer row,
//     `areas`
//   Paper: `variant`, `scaling`, `brightness` (amount and displacement),
//     `tintColourRed` .. `tintColourBlue`, the layer row, `areas`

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
