#pragma once
// Relief structures: a texture read as a relief (red and blue bytes the
// slopes in x and y, 128 flat) lit from a chosen direction, so the image
// looks embossed into metal, water waves or puzzle pieces. Textures RGB24 in
// slots 25..31 (metal), 33..39 (puzzle), 400..403 (wave).
//   Metal: p[0][0] variant, p[1][0] scale, p[2][0] amount, p[3][0]
//     displacement, p[4][0..1] light direction, layer row 5, geometry row 6
//   Wave: p[0][0] variant, p[1][0] amount, p[2][0] displacement, p[3][0..1]
//     light direction, layer row 4, geometry row 5
//   Puzzle: p[0][0] variant, p[1][0] repetitions, p[2][0] shading, p[3][0..1]
//     light direction, layer row 4, geometry row 5

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureMetal(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
